/*
 * Keeps the page metrics, the print window and the resume points of print walks, separately for
 * each thread. While the window is bounded, walks store points through merkeDruckmarke and look
 * them up through Druckmarke. Setting or lifting the window empties the table, so a point lasts
 * for one window only.
 */
#include "model/seitenmasse.h"

#include <limits>
#include <unordered_map>

thread_local std::int32_t Blattbreite = 2000;
thread_local std::int32_t Blatthoehe = 2800;
thread_local std::uint16_t NBreite = 15;

namespace {

constexpr TDruckfenster Unbegrenzt{std::numeric_limits<std::int64_t>::min(),
                                   std::numeric_limits<std::int64_t>::max()};
thread_local TDruckfenster Fenster = Unbegrenzt;

struct TEintrag {
    TDruckmarke Marke;
    // The window's top seen from the walk's origin when the point was recorded.
    std::int64_t Schwelle = 0;
};
std::unordered_map<const void*, TEintrag>& Marken() {
    thread_local std::unordered_map<const void*, TEintrag> m;
    return m;
}

} // namespace

void setzeSeitenmasseZurueck() {
    Blattbreite = 2000;
    Blatthoehe = 2800;
    NBreite = 15;
    hebeDruckfensterAuf();
}

const TDruckfenster& Druckfenster() {
    return Fenster;
}

void setzeDruckfenster(std::int64_t oben, std::int64_t unten) {
    Fenster = {oben, unten};
    Marken().clear();
}

void hebeDruckfensterAuf() {
    setzeDruckfenster(Unbegrenzt.Oben, Unbegrenzt.Unten);
}

const TDruckmarke* Druckmarke(const void* wer, std::int64_t y) {
    // The unbounded top is the smallest 64-bit value; leaving here keeps Fenster.Oben - y from
    // overflowing.
    if (Fenster.Oben == Unbegrenzt.Oben) return nullptr;
    const auto it = Marken().find(wer);
    // With the top at 1000, a point recorded from y 200 has Schwelle 800. A walk from y 100 gets
    // 900 and may use it; one from y 300 gets 700 and may not.
    if (it == Marken().end() || Fenster.Oben - y < it->second.Schwelle) return nullptr;
    return &it->second.Marke;
}

void merkeDruckmarke(const void* wer, std::int64_t y, void* stelle, std::int64_t versatz,
                     std::int32_t halbe, std::int32_t schritt) {
    if (Fenster.Oben == Unbegrenzt.Oben) return;
    Marken()[wer] = {{stelle, versatz, halbe, schritt}, Fenster.Oben - y};
}
