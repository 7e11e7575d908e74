#pragma once
// Ready-made sets of the twelve depth colours that the colour dialog offers.
// A set is stored as the settings' twelve colours, so choosing one needs no
// setting of its own.
#include "platform/canvas.h"

#include <array>

struct TFarbvorlage {
    const char* Name; // the text the dialog shows (translated there)
    std::array<TFarbe, 12> Farben;
};

// "Classic": the program's original colours; "High contrast": each depth
// colour at least 4.5:1 against the white page; "Dark": light colours, each
// at least 4.5:1 against the dark page Dunkelseite.
const std::array<TFarbvorlage, 3>& Farbvorlagen();

// The page a diagram of light depth colours is drawn on in the desktop
// program (the modern rules): light colours need a dark page, so the page
// follows the colours, and the settings need no key of their own for it.
inline constexpr TFarbe Dunkelseite = 0x1E1E1E;
// True when the colours are light ones (their mean relative luminance above
// 0.4): the page is then Dunkelseite.
bool brauchtDunkleSeite(const TFarbe (&farben)[12]);

// Whether the screen drawing on this thread goes onto the dark page: only
// while the desktop program paints one. The colours the diagram does not
// take from the depths follow it: line numbers, the tree's stem and the fold
// boxes' fill. Per thread, not a parameter: the elements' zeichne has a
// fixed form with no room for the page it draws on.
extern thread_local bool AufDunklerSeite;
// The colour of line numbers on the screen: black, light on the dark page.
inline TFarbe Nummernfarbe() {
    return AufDunklerSeite ? 0xC8C8C8 : 0x000000;
}
// The tree's stem on the dark page (a light blue in place of pure blue).
inline constexpr TFarbe DunklerStamm = 0xFFB478;
// The source page follows the structure page onto the dark page: its text
// and numbers (about 11:1 against it) and its number column's separator.
inline constexpr TFarbe DunklerText = 0xD4D4D4;
inline constexpr TFarbe DunklerTrenner = 0x6E6E6E;

// The contrast ratio of two colours (1 .. 21), from their relative
// luminances as the accessibility guidelines define them.
double Kontrast(TFarbe a, TFarbe b);
