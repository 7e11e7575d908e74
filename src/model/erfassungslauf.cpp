/*
 * Keeps one pointer per thread to the installed run; nested installations must end in reverse
 * order, because each destructor restores the pointer it found.
 */
#include "model/erfassungslauf.h"

namespace {
thread_local TErfassungslauf standardLauf;
thread_local TErfassungslauf* aktuellerLauf = nullptr;
} // namespace

TErfassungslauf& Erfassungslauf() {
    return aktuellerLauf ? *aktuellerLauf : standardLauf;
}

TErfassungslaufWahl::TErfassungslaufWahl(TErfassungslauf& lauf) : vorher_(aktuellerLauf) {
    aktuellerLauf = &lauf;
}

TErfassungslaufWahl::~TErfassungslaufWahl() {
    aktuellerLauf = vorher_;
}
