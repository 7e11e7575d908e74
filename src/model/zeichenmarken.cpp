#include "model/zeichenmarken.h"

#include <unordered_map>

namespace {

struct TEintrag {
    TZeichenmarke Marke;
    // The walk's origin when the point was recorded.
    std::int64_t Ursprung = 0;
};

// Per thread, not a parameter: the element family's zeichne has a fixed form
// with no room for the picture being drawn.
thread_local bool Aktiv = false;
thread_local std::int32_t Spaltenbreite = INT32_MAX;

// How far an element's drawing may stand beside its width.
constexpr std::int64_t Seitenrand = 64;

std::unordered_map<const void*, TEintrag>& Marken() {
    thread_local std::unordered_map<const void*, TEintrag> m;
    return m;
}

} // namespace

TScheibenzeichnung::TScheibenzeichnung(std::int32_t breite) {
    Marken().clear();
    Aktiv = true;
    Spaltenbreite = breite;
}

TScheibenzeichnung::~TScheibenzeichnung() {
    Aktiv = false;
    Spaltenbreite = INT32_MAX;
    Marken().clear();
}

bool Scheibenzeichnung() {
    return Aktiv;
}

bool nebenDerScheibe(std::int64_t links, std::int64_t rechts) {
    return Aktiv && (rechts + Seitenrand < 0 || links - Seitenrand > Spaltenbreite);
}

const TZeichenmarke* Zeichenmarke(const void* wer, std::int64_t y) {
    if (!Aktiv) return nullptr;
    const auto it = Marken().find(wer);
    if (it == Marken().end() || y > it->second.Ursprung) return nullptr;
    return &it->second.Marke;
}

void merkeZeichenmarke(const void* wer, std::int64_t y, const TZeichenmarke& marke) {
    if (Aktiv) Marken()[wer] = {marke, y};
}
