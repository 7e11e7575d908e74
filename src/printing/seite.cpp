#include "printing/seite.h"

#include "model/seitenmasse.h"
#include "platform/einstellungen.h"
#include "platform/meldung.h"

#include <algorithm>
#include <limits>

namespace {

constexpr TFarbe Weiss = 0xFFFFFF;
constexpr TFarbe Schwarz = 0x000000;
// How far below the page the footer's white band reaches, so that nothing an
// element drew under the page's end shows on a device with a larger page.
constexpr std::int64_t BandUeberstand = 500;

// Values beyond the range of int stop at its limits instead of wrapping to the other sign.
int alsInt(std::int64_t v) {
    return static_cast<int>(std::clamp<std::int64_t>(v, std::numeric_limits<int>::min(),
                                                     std::numeric_limits<int>::max()));
}

// Millimetres of the printer's area as print units.
std::int32_t zehntel(int mm) {
    // Multiplies in 64 bits so that the product cannot overflow before it is limited; 210 mm gives
    // 2100.
    return alsInt(static_cast<std::int64_t>(mm) * 10);
}

} // namespace

// With a page of 2000 x 2900, "N" 20 wide, character height 30 and margin 100, the usable height
// is 2810, the slice step 2780 and the strip step 1880. The results may be zero or negative;
// Druckhindernis tests for that.
TSeitenschritte Seitenschritte(std::int64_t blattbreite, std::int64_t blatthoehe,
                               std::int64_t nBreite, std::int64_t zeichenhoehe,
                               std::int64_t heftrand) {
    TSeitenschritte s;
    s.Nutzhoehe = blatthoehe - 3 * zeichenhoehe;
    s.Scheibenschritt = s.Nutzhoehe - zeichenhoehe;
    s.Streifenschritt = blattbreite - nBreite - heftrand;
    return s;
}

TSeitenschritte Seitenschritte() {
    return Seitenschritte(Blattbreite, Blatthoehe, NBreite, Einstellungen.Zeichenhoehe,
                          Einstellungen.Heftrand);
}

std::string Druckhindernis(std::int64_t blattbreite, std::int64_t blatthoehe, std::int64_t nBreite,
                           std::int64_t zeichenhoehe, std::int64_t heftrand) {
    const std::string nichts = " Nothing is printed.";
    if (blattbreite <= 0 || blatthoehe <= 0)
        return "The printer reports no printable area." + nichts;
    const TSeitenschritte s =
        Seitenschritte(blattbreite, blatthoehe, nBreite, zeichenhoehe, heftrand);
    // A negative height would make every element's print height negative:
    // the pages never advance past it.
    if (zeichenhoehe < 0)
        return "The print character height " + std::to_string(zeichenhoehe) +
               " is negative: it must be at least 0 and at most " +
               std::to_string(std::max<std::int64_t>(0, (blatthoehe - 1) / 4)) + "." + nichts;
    // A negative margin moves every page's content to the left of the paper,
    // where it is cut off; beyond the print options' range it leaves strips
    // too narrow to read, thousands of pages of them.
    if (heftrand < HeftrandMin || heftrand > HeftrandMax)
        return "The filing margin " + std::to_string(heftrand) +
               " is outside its range: it must be at least " + std::to_string(HeftrandMin) +
               " and at most " + std::to_string(HeftrandMax) + " tenths of a millimetre." + nichts;
    if (s.Nutzhoehe <= 0 || s.Scheibenschritt <= 0)
        // Both hold exactly when the page is more than four character heights high.
        return "The print character height " + std::to_string(zeichenhoehe) +
               " is too large for a printable height of " + std::to_string(blatthoehe) +
               " tenths of a millimetre: it must be at most " +
               std::to_string((blatthoehe - 1) / 4) + "." + nichts;
    if (s.Streifenschritt <= 0) {
        if (nBreite >= blattbreite)
            return "The print character height " + std::to_string(zeichenhoehe) +
                   " is too large for a printable width of " + std::to_string(blattbreite) +
                   " tenths of a millimetre." + nichts;
        return "The filing margin " + std::to_string(heftrand) +
               " is too wide for a printable width of " + std::to_string(blattbreite) +
               " tenths of a millimetre: it must be at most " +
               std::to_string(blattbreite - nBreite - 1) + "." + nichts;
    }
    return {};
}

bool DruckMoeglich(TDrucker& drucker, Canvas* paintBox) {
    Canvas& c = drucker.canvas();
    // Mapping and font must be set before textWidth, so that "N" is measured in print units and in
    // the print font. Without paintBox the canvas keeps its font name and style for this.
    c.setLometric();
    c.setFontHeight(Einstellungen.Zeichenhoehe);
    if (paintBox) {
        c.setFontName(paintBox->fontName());
        c.setFontStyle(paintBox->fontStyle());
    }
    const std::string grund =
        Druckhindernis(zehntel(drucker.horzSizeMM()), zehntel(drucker.vertSizeMM()),
                       c.textWidth("N"), Einstellungen.Zeichenhoehe, Einstellungen.Heftrand);
    if (grund.empty()) return true;
    Meldungsziel().zeige(TMeldungsArt::Fehler, grund);
    return false;
}

void DruckEinrichten(Canvas* paintBox) {
    TDrucker* drucker = Printer();
    // Without a printer the shared page metrics keep their earlier values.
    if (!drucker) return;
    Canvas& c = drucker->canvas();
    c.textOut(0, 0, " ");
    // The mapping comes before the font height, which is given in print units.
    c.setLometric();
    c.setFontHeight(Einstellungen.Zeichenhoehe);
    if (paintBox) {
        c.setFontName(paintBox->fontName());
        c.setFontColor(paintBox->fontColor());
        c.setFontStyle(paintBox->fontStyle());
        c.setPenWidth(paintBox->penWidth());
        c.setPenColor(paintBox->penColor());
        c.setPenStyle(paintBox->penStyle());
        c.setBrushColor(paintBox->brushColor());
        c.setBrushStyle(paintBox->brushStyle());
    }
    // The canvas anchors every text at its top-left corner already.
    Blattbreite = zehntel(drucker->horzSizeMM());
    Blatthoehe = zehntel(drucker->vertSizeMM());
    // Limiting the width first keeps the narrowing from wrapping: 70000 would otherwise become
    // 4464.
    NBreite = static_cast<std::uint16_t>(std::clamp(c.textWidth("N"), 0, 65535));
}

// The letter tells apart the strips that share a page number, as in 3A and 3B.
std::string Seitenbeschriftung(const std::string& titel, std::int32_t seite, char buchstabe) {
    return titel + " " + std::to_string(seite) + buchstabe;
}

namespace {
// The page list of the print call running on this thread (drucke sets it);
// per thread, not a parameter, because Seitenfuss has a fixed form.
thread_local std::vector<std::int32_t>* Seitenliste = nullptr;
} // namespace

void setzeSeitenliste(std::vector<std::int32_t>* liste) {
    Seitenliste = liste;
}

void Seitenfuss(const std::string& titel, std::int32_t seite, char buchstabe) {
    TDrucker* drucker = Printer();
    if (!drucker) return;
    if (Seitenliste) Seitenliste->push_back(seite);
    Canvas& c = drucker->canvas();
    const TPinselStil pinselStil = c.brushStyle();
    const TFarbe pinselFarbe = c.brushColor();
    const TStiftStil stiftStil = c.penStyle();
    const TFarbe stiftFarbe = c.penColor();
    const TFarbe schriftFarbe = c.fontColor();
    c.setBrushStyle(TPinselStil::solid);
    c.setBrushColor(Weiss);
    c.setPenStyle(TStiftStil::solid);
    c.setPenColor(Weiss);

    const std::int64_t zh = Einstellungen.Zeichenhoehe;
    c.rectangle(0, alsInt(-Seitenschritte().Nutzhoehe), Blattbreite,
                alsInt(-(static_cast<std::int64_t>(Blatthoehe) + BandUeberstand)));
    const std::string text = Seitenbeschriftung(titel, seite, buchstabe);
    drucker->beschrifteSeite({seite, text});
    // Black, whatever the elements wrote last: the label belongs to the page.
    c.setFontColor(Schwarz);
    c.textOut(Blattbreite / 2 - c.textWidth(text) / 2, alsInt(-(Blatthoehe - 2 * zh)), text);

    c.setPenColor(Schwarz);
    const int mitte = -(Blatthoehe / 2);
    c.moveTo(0, mitte);
    c.lineTo(alsInt(Einstellungen.Heftrand / 2), mitte);

    c.setBrushStyle(pinselStil);
    c.setBrushColor(pinselFarbe);
    c.setPenStyle(stiftStil);
    c.setPenColor(stiftFarbe);
    c.setFontColor(schriftFarbe);
}
