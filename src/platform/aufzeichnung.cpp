/*
 * Turns each drawing or state call into one text line and passes it to zeile, which counts it and
 * sends it to the stream, to Zeilen or nowhere. A setter also stores its value in the inherited
 * Zustand, from which the getters and the text metrics answer, so a font height must be set before
 * measuring with it. Measuring itself leaves no line.
 */
#include "platform/aufzeichnung.h"

#include <cstdio>

std::string farbText(TFarbe c) {
    char b[16];
    // The mask limits the value to six digits, so the text is 8 characters long and fits b; pure
    // red gives 0x0000FF.
    std::snprintf(b, sizeof b, "0x%06X", static_cast<unsigned>(c & 0xFFFFFFu));
    return b;
}

std::string zitiert(const std::string& s) {
    std::string r = "\"";
    for (char ch : s) {
        // The backslash is escaped too, since a text ending in one would otherwise seem to escape
        // the closing quote.
        if (ch == '"' || ch == '\\') r += '\\';
        r += ch;
    }
    r += '"';
    return r;
}

namespace {
std::string stilText(std::uint8_t s) {
    if (s == fsNormal) return "normal";
    std::string r;
    auto add = [&](std::uint8_t f, const char* n) {
        if (s & f) {
            if (!r.empty()) r += '+';
            r += n;
        }
    };
    // The fixed order gives equal flags equal text, however they were combined: 3 becomes
    // "bold+italic".
    add(fsBold, "bold");
    add(fsItalic, "italic");
    add(fsUnderline, "underline");
    add(fsStrikeOut, "strikeout");
    return r;
}
} // namespace

TAufzeichnungsCanvas::TAufzeichnungsCanvas(std::ostream* aus, bool keepLines)
    : aus_(aus), behalten_(keepLines) {}

void TAufzeichnungsCanvas::zeile(const std::string& s) {
    ++Anzahl;
    // A stream takes precedence, and Zeilen then stays empty whatever keepLines was. Anzahl has
    // gone up in either case.
    if (aus_) {
        *aus_ << s << '\n';
    } else if (behalten_) {
        Zeilen.push_back(s);
    }
}

void TAufzeichnungsCanvas::setPenColor(TFarbe c) {
    Zustand.Stift = c;
    zeile("pen color " + farbText(c));
}
void TAufzeichnungsCanvas::setPenStyle(TStiftStil s) {
    Zustand.StiftStil = s;
    zeile(s == TStiftStil::dot ? "pen style dot" : "pen style solid");
}
void TAufzeichnungsCanvas::setPenWidth(int w) {
    Zustand.StiftBreite = w;
    zeile("pen width " + std::to_string(w));
}
void TAufzeichnungsCanvas::setBrushColor(TFarbe c) {
    Zustand.Pinsel = c;
    zeile("brush color " + farbText(c));
}
void TAufzeichnungsCanvas::setBrushStyle(TPinselStil s) {
    Zustand.PinselStil = s;
    zeile(s == TPinselStil::clear ? "brush style clear" : "brush style solid");
}
void TAufzeichnungsCanvas::setFontColor(TFarbe c) {
    Zustand.Schriftfarbe = c;
    zeile("font color " + farbText(c));
}
void TAufzeichnungsCanvas::setFontHeight(int h) {
    Zustand.Schrifthoehe = h;
    zeile("font height " + std::to_string(h));
}
void TAufzeichnungsCanvas::setFontName(const std::string& n) {
    Zustand.Schriftname = n;
    zeile("font name " + zitiert(n));
}
void TAufzeichnungsCanvas::setFontStyle(std::uint8_t s) {
    Zustand.Schriftstil = s;
    zeile("font style " + stilText(s));
}
void TAufzeichnungsCanvas::moveTo(int x, int y) {
    zeile("moveto " + std::to_string(x) + " " + std::to_string(y));
}
void TAufzeichnungsCanvas::lineTo(int x, int y) {
    zeile("lineto " + std::to_string(x) + " " + std::to_string(y));
}
void TAufzeichnungsCanvas::textOut(int x, int y, const std::string& s) {
    zeile("text " + std::to_string(x) + " " + std::to_string(y) + " " + zitiert(s));
}
int TAufzeichnungsCanvas::textWidth(const std::string& s) {
    // Integer division rounds half the height up: at height 13 a byte is 7 wide, so "abc" measures
    // 21. Bytes count, not characters.
    return static_cast<int>(s.size()) * ((Zustand.Schrifthoehe + 1) / 2);
}
int TAufzeichnungsCanvas::textHeight(const std::string&) {
    // The text does not matter, so an empty one is as high as any other.
    return Zustand.Schrifthoehe;
}
void TAufzeichnungsCanvas::rectangle(int x1, int y1, int x2, int y2) {
    zeile("rect " + std::to_string(x1) + " " + std::to_string(y1) + " " + std::to_string(x2) + " " +
          std::to_string(y2));
}
void TAufzeichnungsCanvas::roundRect(int x1, int y1, int x2, int y2, int w, int h) {
    zeile("roundrect " + std::to_string(x1) + " " + std::to_string(y1) + " " + std::to_string(x2) +
          " " + std::to_string(y2) + " " + std::to_string(w) + " " + std::to_string(h));
}
void TAufzeichnungsCanvas::floodFill(int x, int y, TFarbe grenze) {
    zeile("fill " + std::to_string(x) + " " + std::to_string(y) + " " + farbText(grenze));
}
void TAufzeichnungsCanvas::setLometric() {
    zeile("mapping lometric");
}
// Page markers pass through zeile as well, so Anzahl includes them.
void TAufzeichnungsCanvas::seite(const char* was) {
    zeile(std::string("page ") + was);
}
