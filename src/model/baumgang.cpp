/*
 * Runs small jobs over besucheAlle; the screen geometry depends on order: bars opened first, then
 * initGroesse, then geoBerechnen adding onto a zeroed size.
 */
#include "model/baumgang.h"

void oeffneAlleLeisten(TStruk& e) {
    besucheAlle(e, [](TStruk& z) {
        if (TKomplex* k = z.alsKomplex(); k && k->BefehlLeiste) k->BefehlLeiste->gefaltet = false;
    });
}

std::int64_t zaehleElemente(TStruk& e) {
    std::int64_t n = 0;
    besucheAlle(e, [&n](TStruk&) { ++n; });
    return n;
}

TGroesse bildschirmGeometrie(TStruk& wurzel, bool aufklappen) {
    if (aufklappen) oeffneAlleLeisten(wurzel);
    TGroesse g{0, 0};
    wurzel.initGroesse();
    wurzel.geoBerechnen(g);
    return g;
}
