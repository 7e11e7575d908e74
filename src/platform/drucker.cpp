#include "platform/drucker.h"

namespace {
thread_local TDrucker* aktuellerDrucker = nullptr;
}

TDrucker* Printer() {
    return aktuellerDrucker;
}
void setzePrinter(TDrucker* d) {
    aktuellerDrucker = d;
}

const std::string& TDrucker::fehler() const {
    static const std::string keiner;
    return keiner;
}
