#pragma once
// The printed page: the page set-up of the printer canvas, the values that
// pagination derives from the page metrics and the print settings, and the
// page footer. Everything here works on the current printer (Printer()).
//
// Print units are tenths of a millimetre. After the set-up the printer canvas
// has y growing upwards, so that points on the page have y <= 0.
#include "platform/canvas.h"
#include "platform/drucker.h"

#include <cstdint>
#include <string>
#include <vector>

// What pagination needs from one page. All three must be positive, or
// pagination would not advance.
struct TSeitenschritte {
    // Height for elements on one page; the band below it holds the footer.
    std::int64_t Nutzhoehe = 0;
    // How far each further slice of an element taller than a page moves it
    // up: consecutive slices overlap by one character height.
    std::int64_t Scheibenschritt = 0;
    // How far each further strip of a page wider than the paper moves the
    // content to the left: strips overlap by the width of "N".
    std::int64_t Streifenschritt = 0;
};

// The steps for a page of the given metrics with the given print character
// height and filing margin.
TSeitenschritte Seitenschritte(std::int64_t blattbreite, std::int64_t blatthoehe,
                               std::int64_t nBreite, std::int64_t zeichenhoehe,
                               std::int64_t heftrand);
// The steps for the current page metrics and print settings.
TSeitenschritte Seitenschritte();

// The filing margin's range in print units, as the print options offer it.
constexpr std::int64_t HeftrandMin = 0, HeftrandMax = 500;

// Why pages of these metrics cannot be composed with these settings, as a
// message for the user that names the setting to change; empty when they
// can.
std::string Druckhindernis(std::int64_t blattbreite, std::int64_t blatthoehe, std::int64_t nBreite,
                           std::int64_t zeichenhoehe, std::int64_t heftrand);

// Checks the current print settings against the printer before a job begins.
// The width of "N" is measured on the printer canvas with the print font, so
// the canvas already carries the print font afterwards (the page set-up sets
// it again). A refusal is shown through the message sink; false then, and
// nothing must be printed.
bool DruckMoeglich(TDrucker& drucker, Canvas* paintBox);

// Prepares the printer canvas for a page: a blank at (0, 0), the metric
// mapping, the print font at the print character height in the font of
// paintBox (the structure page's canvas), pen and brush of paintBox, and the
// page metrics Blattbreite, Blatthoehe and NBreite. Without paintBox the font
// name, style and colours are left as they are.
void DruckEinrichten(Canvas* paintBox);

// Completes a page: covers everything below the usable height in white,
// writes the label "<titel> <seite><buchstabe>" in black centred in the footer
// band and draws the filing mark. Pen, brush and font colour are as before
// afterwards.
void Seitenfuss(const std::string& titel, std::int32_t seite, char buchstabe);

// While set, every page footer written on this thread appends its page number
// to liste, so that a caller knows which page number each sheet of a job
// carries (strips and contents list included). nullptr stops it. The print
// call drucke sets it for its job and returns the list; outputs use that.
void setzeSeitenliste(std::vector<std::int32_t>* liste);

// The text of a page label, e.g. "Unit1.pas 3A".
std::string Seitenbeschriftung(const std::string& titel, std::int32_t seite, char buchstabe);
