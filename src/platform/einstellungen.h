#pragma once
// The user settings: program-wide values read directly by every layer, loaded
// once at start-up and saved once when the frame closes.
#include "platform/canvas.h"

#include <cstdint>
#include <string>

struct TEinstellungen {
    // section "Moni"
    bool Zeilennummerierung = true; // line numbers on screen
    bool gefBeiStart = true;        // command bars start folded
    bool ZKommAusbl = true;         // hide line comments in captured text
    std::string ThenZweig = "Y";    // at most one character; may be empty
    std::string ElseZweig = "N";
    // section "Druck"
    std::int32_t Zeichenhoehe = 30; // print character height, tenths of a mm
    std::int32_t Heftrand = 200;    // filing margin, tenths of a mm
    bool Zeilennum = true;          // line numbers on paper
    bool Inhaltsverz = true;        // print the contents list
    bool DialogEinbl = true;        // show the print options dialog first
    // section "Farben": keys "1" .. "12", the colours of depths 0 .. 11
    TFarbe Farben[12] = {0x000000, 0x008000, 0x0000FF, 0xFF0000, 0x00FF00, 0x000080,
                         0x800000, 0x008080, 0x800080, 0xFF00FF, 0xFFFF00, 0x808000};
};

// The settings of this run. Tests reset them with Einstellungen = TEinstellungen{}.
extern TEinstellungen Einstellungen;

// The colour of a depth 0 .. 11 (other values are reduced into range).
TFarbe Tiefenfarbe(int tiefe);
