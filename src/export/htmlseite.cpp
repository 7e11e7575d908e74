/*
 * Writes a source's diagram as an HTML page: a fixed frame of tabs, buttons and search, then the
 * settings, the element tree and the source lines as JSON inside script elements. Text for the
 * markup goes through alsHtml, JSON through alsSkriptDaten, since the two places need different
 * escapes. The data elements stand before the script that closes the page, so they are in the
 * document when it runs. A stand-alone page holds style and script itself; a page of a site links
 * to shared files, whose text Auftrittsstil and Auftrittsskript assemble.
 */
#include "export/htmlseite.h"

#include "export/web_einbettung.h"
#include "platform/kodierung.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <iterator>

std::string alsHtml(std::string_view s) {
    std::string z;
    z.reserve(s.size());
    haengeHtmlAn(z, s);
    return z;
}

namespace {

// A label of the settings is a single byte as the user typed it into the
// settings file; it is read as Windows-1252 and written as a JSON escape.
std::string alsJsonText(std::string_view s) {
    std::string z = "\"";
    for (const char c : s) {
        const auto b = static_cast<unsigned char>(c);
        if (b >= 0x20 && b < 0x7F && b != '"' && b != '\\' && b != '<') {
            z += c;
        } else {
            char puffer[8];
            std::snprintf(puffer, sizeof puffer, "\\u%04x", cp1252Zeichen(b));
            z += puffer;
        }
    }
    z += '"';
    return z;
}

// The lowest byte is red, so 0x0000FF becomes #ff0000; the seven characters and the closing zero
// fill the buffer exactly.
std::string alsCssFarbe(TFarbe f) {
    char puffer[8];
    std::snprintf(puffer, sizeof puffer, "#%02x%02x%02x", f & 0xFF, (f >> 8) & 0xFF,
                  (f >> 16) & 0xFF);
    return puffer;
}

void datenElement(std::ostream& aus, const char* id, std::string_view json) {
    aus << "<script type=\"application/json\" id=\"" << id << "\">" << alsSkriptDaten(json)
        << "</script>\n";
}

} // namespace

std::string alsSkriptDaten(std::string_view json) {
    std::string z;
    z.reserve(json.size() + json.size() / 64);
    auto hex = [&](std::size_t i) {
        unsigned v = 0;
        for (std::size_t k = i; k < i + 4 && k < json.size(); ++k) {
            const char c = json[k];
            v = v * 16 + static_cast<unsigned>(c >= 'a'   ? c - 'a' + 10
                                               : c >= 'A' ? c - 'A' + 10
                                                          : c - '0');
        }
        return v;
    };
    for (std::size_t i = 0; i < json.size(); ++i) {
        const char c = json[i];
        const auto b = static_cast<unsigned char>(c);
        if (c == '<') {
            z += "\\u003c";
        } else if (c == '\\' && i + 5 < json.size() && json[i + 1] == 'u' &&
                   unzeigbar(hex(i + 2))) {
            z += "\\ufffd";
            i += 5;
        } else if (c == '\\' && i + 1 < json.size()) {
            z += c; // an escape: its second character is never one of ours
            z += json[++i];
        } else if (b == 0xEF && i + 2 < json.size() && json[i + 1] == '\xBF' &&
                   (json[i + 2] == '\xBE' || json[i + 2] == '\xBF')) {
            z += "\xEF\xBF\xBD";
            i += 2;
        } else {
            z += c;
        }
    }
    return z;
}

namespace {

// Turns an sRGB channel of 0 to 255 into linear light from 0 to 1; near black the curve is a
// straight line, above that a power.
double kanal(double c) {
    c /= 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

// The relative luminance of a colour 0x00BBGGRR, as the contrast rules of
// web accessibility define it.
double leuchtdichte(TFarbe f) {
    return 0.2126 * kanal(f & 0xFF) + 0.7152 * kanal((f >> 8) & 0xFF) +
           0.0722 * kanal((f >> 16) & 0xFF);
}

// The colour darkened, its hue kept, until text in it reads on white and on
// the yellow of a marked line at a contrast of at least 4.5 : 1 (luminance
// 0.15 at most). Dark colours stay as they are.
TFarbe lesbar(TFarbe f) {
    // A luminance of 0.15 stands against white at (1 + 0.05) / (0.15 + 0.05) = 5.25 : 1.
    if (leuchtdichte(f) <= 0.15) return f;
    auto mal = [f](double k) {
        auto t = [k](TFarbe c) { return static_cast<TFarbe>(static_cast<double>(c) * k); };
        return t(f & 0xFF) | (t((f >> 8) & 0xFF) << 8) | (t((f >> 16) & 0xFF) << 16);
    };
    // Bisection on the factor: unten meets the limit throughout, as black does at 0, and oben
    // misses it, as the unchanged colour does at 1. Thirty halvings are far finer than a channel
    // step. Lime, 0x00FF00, has luminance 0.7152 and ends at channel value 126, since 127 gives
    // about 0.152.
    double unten = 0, oben = 1;
    for (int i = 0; i < 30; ++i) {
        const double mitte = (unten + oben) / 2;
        (leuchtdichte(mal(mitte)) <= 0.15 ? unten : oben) = mitte;
    }
    return mal(unten);
}

} // namespace

std::string einstellungenAlsJson(const TEinstellungen& e) {
    // The page's own colours, when the settings keep the default ones: some
    // of those (lime, yellow, aqua) are too light to read as text on white.
    // Colours the user chose stay as they are.
    const TEinstellungen standard;
    // One changed colour marks the whole set as the user's, and then none of the twelve is
    // darkened.
    const bool eigene =
        !std::equal(std::begin(e.Farben), std::end(e.Farben), std::begin(standard.Farben));
    std::string z = "{\"numbers\":";
    z += e.Zeilennummerierung ? "true" : "false";
    z += ",\"then\":" + alsJsonText(e.ThenZweig) + ",\"else\":" + alsJsonText(e.ElseZweig) +
         ",\"colours\":[";
    for (int i = 0; i < 12; ++i) {
        if (i) z += ',';
        z += '"';
        z += alsCssFarbe(eigene ? e.Farben[i] : lesbar(e.Farben[i]));
        z += '"';
    }
    return z + "]}";
}

void schreibeHtmlSeite(std::ostream& aus, const THtmlInhalt& inhalt, const TEinstellungen& e) {
    const std::string titel = alsHtml(inhalt.Titel);
    const std::string wurzel = alsHtml(inhalt.Wurzel);
    aus << "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n"
           "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n"
           "<meta name=\"generator\" content=\"Veltrano\">\n"
        << "<title>" << titel << "</title>\n";
    // Zeichenweise has no effect here on a page of a site; there the shared style carries that
    // rule, by the argument of Auftrittsstil.
    if (inhalt.Auftritt)
        aus << "<link rel=\"stylesheet\" href=\"" << wurzel << "veltrano.css\">\n";
    else
        aus << "<style>\n"
            << SeitenStil << (inhalt.Zeichenweise ? Zeichenweisestil : "") << "</style>\n";
    aus << "</head>\n<body>\n"
        << "<header class=\"leiste-oben\">\n";
    if (inhalt.Auftritt)
        aus << "<nav class=\"auftritt\" aria-label=\"Site\"><a href=\"" << wurzel
            << "index.html\">Index</a>"
               "<span class=\"suchfeld\"><input type=\"search\" id=\"auftrittssuche\" "
               "placeholder=\"Routine or unit\" aria-label=\"Find a routine or unit\" "
               "role=\"combobox\" aria-expanded=\"false\" aria-controls=\"vorschlaege\" "
               "aria-autocomplete=\"list\" autocomplete=\"off\"><ul id=\"vorschlaege\" "
               "role=\"listbox\" aria-label=\"Routines and units\" hidden></ul></span>"
               "<a href=\""
            << wurzel << "suche.html\" id=\"alle-dateien\">Find in all files</a></nav>\n";
    // The start state is set in several places that must agree: the structure tab is selected, the
    // source tab is out of the tab order and its section is hidden.
    aus << "<h1>" << titel << "</h1>\n"
        << "<div role=\"tablist\" aria-label=\"Pages\">"
           "<button role=\"tab\" id=\"reiter-quelle\" aria-controls=\"seite-quelle\" "
           "aria-selected=\"false\" tabindex=\"-1\">Source code</button>"
           "<button role=\"tab\" id=\"reiter-struktur\" aria-controls=\"seite-struktur\" "
           "aria-selected=\"true\">Structure</button></div>\n"
           "<div class=\"befehle\"><button type=\"button\" id=\"alle-auf\">Unfold all</button>"
           "<button type=\"button\" id=\"alle-zu\">Fold all</button>"
           "<input type=\"search\" id=\"suche\" placeholder=\"Find\" aria-label=\"Find\">"
           "<span id=\"suchstand\" role=\"status\" aria-live=\"polite\"></span></div>\n"
           "</header>\n"
           "<main>\n"
           "<section role=\"tabpanel\" id=\"seite-struktur\" aria-labelledby=\"reiter-struktur\">"
           "<div id=\"diagramm\"></div></section>\n"
           "<section role=\"tabpanel\" id=\"seite-quelle\" aria-labelledby=\"reiter-quelle\" "
           "hidden><div id=\"quelltext\"></div></section>\n"
           "</main>\n"
           "<noscript><p>The diagram is drawn by the page's script; allow scripts to see "
           "it.</p></noscript>\n";
    datenElement(aus, "einstellungen", einstellungenAlsJson(e));
    datenElement(aus, "baum", inhalt.Baum);
    datenElement(aus, "quelle", inhalt.Quelltext);
    if (inhalt.Auftritt) {
        datenElement(aus, "verweise", inhalt.Verweise);
        datenElement(aus, "routinen", inhalt.Routinen);
        // Scripts without async or defer run in the order written, so the index is loaded before
        // the script after it starts.
        aus << "<script src=\"" << wurzel << "suchindex.js\"></script>\n<script src=\"" << wurzel
            << "veltrano.js\"></script>\n</body>\n</html>\n";
    } else {
        // The script goes in unescaped, so its text must not contain a closing script tag, which
        // would end the element early.
        aus << "<script>\n" << SeitenSkript << "</script>\n</body>\n</html>\n";
    }
}

const char* const Zeichenweisestil =
    "* { font-variant-ligatures: none; font-feature-settings: \"liga\" 0, \"clig\" 0; }\n";

std::string Auftrittsstil(bool zeichenweise) {
    // The order matters: among rules of equal weight the later one wins, so the site's style can
    // override the page's.
    std::string s(SeitenStil);
    s += AuftrittsStil;
    if (zeichenweise) s += Zeichenweisestil;
    return s;
}

// The page's script runs first, so the site's part can build on what it has set up.
std::string Auftrittsskript() {
    std::string s(SeitenSkript);
    s += AuftrittsSkript;
    return s;
}
