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

    bool operator==(const TEinstellungen&) const = default;
};

// The settings of this run. Tests reset them, with the other program-wide
// values, through setzeProgrammwerteZurueck() (model/programmwerte.h).
extern TEinstellungen Einstellungen;

// The colour of a depth 0 .. 11 (other values are reduced into range).
TFarbe Tiefenfarbe(int tiefe);

// Reads every setting from the initialisation file at pfad; a missing file,
// section or key, or a value that is not a number, leaves that setting at
// its default. The labels keep their first character only. A file larger
// than 1 MB is not read: every setting keeps its default, and a message says
// so.
void ladeEinstellungen(const std::string& pfad);
// Writes every setting into the file at pfad, keeping the file's other lines.
// A failure is shown through the message sink as "Unable to write to <pfad>:
// <reason>" and returns false; the file is then as it was. With verzeichnisAnlegen the
// missing directories of pfad are created first. A file at pfad larger than
// 1 MB is left as it is (false, without a further message).
bool speichereEinstellungen(const std::string& pfad, bool verzeichnisAnlegen = false);
// Where the settings live unless the command line names a file:
// $XDG_CONFIG_HOME/veltrano/Struk.ini, by default ~/.config/veltrano/Struk.ini.
std::string standardEinstellungsPfad();
