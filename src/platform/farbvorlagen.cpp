/*
 * Supplies the preset depth colours and the luminance arithmetic by which colours are judged. Each
 * channel is made linear and the three are weighted into one luminance; the contrast ratio and the
 * choice of a dark page both rest on it.
 */
#include "platform/farbvorlagen.h"

#include "platform/einstellungen.h"

#include <algorithm>
#include <cmath>

namespace {
double anteil(unsigned kanal) {
    const double c = kanal / 255.0;
    return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double leuchtdichte(TFarbe f) {
    // Red is the low byte: 0x0000FF gives 0.2126, white gives 1.
    return 0.2126 * anteil(f & 0xFF) + 0.7152 * anteil((f >> 8) & 0xFF) +
           0.0722 * anteil((f >> 16) & 0xFF);
}

std::array<TFarbe, 12> klassisch() {
    // A default-constructed object, not the loaded settings, so this set stays equal to the
    // defaults whatever the user chose.
    const TEinstellungen standard;
    std::array<TFarbe, 12> f{};
    std::copy(std::begin(standard.Farben), std::end(standard.Farben), f.begin());
    return f;
}
} // namespace

thread_local bool AufDunklerSeite = false;

const std::array<TFarbvorlage, 3>& Farbvorlagen() {
    // Colours are 0x00BBGGRR; the high-contrast set keeps the classic hues
    // where it can, darkened until they read on white.
    static const std::array<TFarbvorlage, 3> vorlagen = {{
        {"Classic", klassisch()},
        {"High contrast",
         {0x000000, 0x006E00, 0x0000C0, 0xE60000, 0x00468C, 0x800000, 0x000080, 0x6E6E00, 0x800080,
          0x8C00B4, 0x005A6E, 0x555555}},
        {"Dark",
         {0xE6E6E6, 0x78DC78, 0x8282FF, 0xFFAA8C, 0x64FFAA, 0xFFAAC8, 0x78AAFF, 0xDCDC64, 0xDC8CFF,
          0xFF78F0, 0x6EF0FF, 0x78C8C8}},
    }};
    return vorlagen;
}

bool brauchtDunkleSeite(const TFarbe (&farben)[12]) {
    double summe = 0;
    for (TFarbe f : farben)
        summe += leuchtdichte(f);
    return summe / 12 > 0.4;
}

double Kontrast(TFarbe a, TFarbe b) {
    const double la = leuchtdichte(a), lb = leuchtdichte(b);
    // The 0.05 keeps the divisor above zero: white against black is 1.05 / 0.05 = 21.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}
