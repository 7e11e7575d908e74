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
// colour at least 4.5:1 against the white page.
const std::array<TFarbvorlage, 2>& Farbvorlagen();

// The contrast ratio of two colours (1 .. 21), from their relative
// luminances as the accessibility guidelines define them.
double Kontrast(TFarbe a, TFarbe b);
