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

// The colour line numbers are drawn in: black, except while the desktop
// program paints a dark page on this thread.
extern thread_local TFarbe Nummernfarbe;

// The contrast ratio of two colours (1 .. 21), from their relative
// luminances as the accessibility guidelines define them.
double Kontrast(TFarbe a, TFarbe b);
