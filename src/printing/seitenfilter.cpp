/*
 * Holds pen, brush, font and position itself and decides for each drawing call whether its figure
 * meets the page area. A call that passes first brings Ziel up to date with the settings that
 * figure needs, then forwards the figure. Text is measured by Ziel too, after the font has been
 * matched. The outcome of the last rectangle() is remembered, because floodFill() depends on it.
 */
#include "printing/seitenfilter.h"

#include "model/seitenmasse.h"

#include <algorithm>

void TSeitenfilter::setLometric() {
    Ziel.setLometric();
    Metrisch = true;
}

// A width or height of 0 counts as having no page metrics, so sichtbar() then lets everything
// through.
bool TSeitenfilter::begrenzt() const {
    return Metrisch && Blattbreite > 0 && Blatthoehe > 0;
}

bool TSeitenfilter::sichtbar(long long x1, long long y1, long long x2, long long y2) const {
    if (!begrenzt()) return true;
    // The whole pen width serves as margin, and at least 1 for a pen of width 0. With Blattbreite
    // 2000 and a pen of 5, a line at x = 2004 stays (2004 - 5 = 1999), one at 2006 goes (2001).
    // The sums run in long long so that coordinates near the int limits cannot overflow.
    const long long rand = std::max(1, Zustand.StiftBreite);
    return std::max(x1, x2) + rand >= 0 && std::min(x1, x2) - rand <= Blattbreite &&
           std::max(y1, y2) + rand >= -static_cast<long long>(Blatthoehe) &&
           std::min(y1, y2) - rand <= 0;
}

// Compares with what Ziel reports, so no second record of the values last sent has to be kept in
// step.
void TSeitenfilter::stiftAbgleichen() {
    if (Ziel.penColor() != Zustand.Stift) Ziel.setPenColor(Zustand.Stift);
    if (Ziel.penStyle() != Zustand.StiftStil) Ziel.setPenStyle(Zustand.StiftStil);
    if (Ziel.penWidth() != Zustand.StiftBreite) Ziel.setPenWidth(Zustand.StiftBreite);
}

void TSeitenfilter::pinselAbgleichen() {
    if (Ziel.brushColor() != Zustand.Pinsel) Ziel.setBrushColor(Zustand.Pinsel);
    if (Ziel.brushStyle() != Zustand.PinselStil) Ziel.setBrushStyle(Zustand.PinselStil);
}

// The font colour is left out because measuring does not need it; textOut() sends it itself.
void TSeitenfilter::schriftAbgleichen() {
    if (Ziel.fontHeight() != Zustand.Schrifthoehe) Ziel.setFontHeight(Zustand.Schrifthoehe);
    if (Ziel.fontName() != Zustand.Schriftname) Ziel.setFontName(Zustand.Schriftname);
    if (Ziel.fontStyle() != Zustand.Schriftstil) Ziel.setFontStyle(Zustand.Schriftstil);
}

void TSeitenfilter::moveTo(int x, int y) {
    PosX = x;
    PosY = y;
}

void TSeitenfilter::lineTo(int x, int y) {
    // The position moves on even when the line is dropped, or the next line would start at the
    // wrong point. Since moveTo() is not forwarded, Ziel's own position may be stale and is set
    // before each line drawn.
    const int vonX = PosX, vonY = PosY;
    PosX = x;
    PosY = y;
    if (!sichtbar(vonX, vonY, x, y)) return;
    stiftAbgleichen();
    Ziel.moveTo(vonX, vonY);
    Ziel.lineTo(x, y);
}

void TSeitenfilter::textOut(int x, int y, const std::string& s) {
    if (begrenzt()) {
        // The cell reaches down from y by about the font's height and to the
        // right by the text's width. Most texts left out lie above or below
        // the page or right of it, and those need no width.
        const int h = Zustand.Schrifthoehe > 0 ? Zustand.Schrifthoehe : Standardschrifthoehe;
        // Twice the height leaves room for parts below the nominal cell. With height 40 and pen 1,
        // a text at y = 100 ends at 20 and is dropped, one at y = 50 ends at -30 and stays.
        const long long unten = static_cast<long long>(y) - 2LL * h;
        if (!sichtbar(x, y, Blattbreite, unten)) return;
        // Only a start left of the page makes the width matter. At x = -300 a text 200 wide ends
        // at -100 and is dropped.
        if (x < 0 && !sichtbar(x, y, static_cast<long long>(x) + textWidth(s), unten)) return;
    }
    schriftAbgleichen();
    if (Ziel.fontColor() != Zustand.Schriftfarbe) Ziel.setFontColor(Zustand.Schriftfarbe);
    pinselAbgleichen();
    Ziel.textOut(x, y, s);
}

int TSeitenfilter::textWidth(const std::string& s) {
    schriftAbgleichen();
    return Ziel.textWidth(s);
}

int TSeitenfilter::textHeight(const std::string& s) {
    schriftAbgleichen();
    return Ziel.textHeight(s);
}

void TSeitenfilter::rectangle(int x1, int y1, int x2, int y2) {
    LetzterKastenFehlt = !sichtbar(x1, y1, x2, y2);
    if (LetzterKastenFehlt) return;
    stiftAbgleichen();
    pinselAbgleichen();
    Ziel.rectangle(x1, y1, x2, y2);
}

void TSeitenfilter::roundRect(int x1, int y1, int x2, int y2, int w, int h) {
    if (!sichtbar(x1, y1, x2, y2)) return;
    stiftAbgleichen();
    pinselAbgleichen();
    Ziel.roundRect(x1, y1, x2, y2, w, h);
}

void TSeitenfilter::floodFill(int x, int y, TFarbe grenze) {
    // The fill paints the inside of the last rectangle: of none, when that
    // one was left out.
    if (LetzterKastenFehlt) return;
    pinselAbgleichen();
    Ziel.floodFill(x, y, grenze);
}

TSeitenfilter::TSeitenfilter(Canvas& ziel) : Ziel(ziel) {
    Zustand.Stift = ziel.penColor();
    Zustand.StiftStil = ziel.penStyle();
    Zustand.StiftBreite = ziel.penWidth();
    Zustand.Pinsel = ziel.brushColor();
    Zustand.PinselStil = ziel.brushStyle();
    Zustand.Schriftfarbe = ziel.fontColor();
    Zustand.Schrifthoehe = ziel.fontHeight();
    Zustand.Schriftname = ziel.fontName();
    Zustand.Schriftstil = ziel.fontStyle();
}

// The canvas is asked for once, here, and the filter keeps a reference to it. So ziel must outlive
// this object and go on drawing through that same canvas on later pages.
TSeitendrucker::TSeitendrucker(TDrucker& ziel) : Ziel(ziel), Filter(ziel.canvas()) {}
