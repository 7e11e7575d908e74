#include "platform/drucker.h"

namespace {
TDrucker* aktuellerDrucker = nullptr;
}

TDrucker* Printer() { return aktuellerDrucker; }
void setzePrinter(TDrucker* d) { aktuellerDrucker = d; }
