#include "platform/drucker.h"

namespace {
// Per thread, so that jobs printed side by side on worker threads each have
// their own (see drucker.h).
thread_local TDrucker* aktuellerDrucker = nullptr;
} // namespace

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
