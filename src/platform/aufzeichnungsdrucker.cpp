/*
 * Counts jobs and pages while writing markers into the canvas trace; beginDoc also counts the
 * first page.
 */
#include "platform/aufzeichnungsdrucker.h"

void TAufzeichnungsDrucker::beginDoc() {
    ++Auftraege;
    ++Seiten;
    Flaeche.seite("begin");
}

void TAufzeichnungsDrucker::newPage() {
    ++Seiten;
    Flaeche.seite("new");
}

void TAufzeichnungsDrucker::endDoc() {
    Flaeche.seite("end");
}
