#pragma once
// The diagram as one self-contained web page: the element tree and the source
// lines are embedded as JSON data, and the page's own script lays them out as
// nested boxes in the browser, folding and unfolding the command bars there.
// Nothing of the page is fetched from elsewhere: no script, style or font.
#include "platform/einstellungen.h"

#include <ostream>
#include <string>
#include <string_view>

struct THtmlInhalt {
    std::string Titel;     // the page's title, UTF-8: usually the file name
    std::string Baum;      // the element tree, exactly as the tree dump writes it
    std::string Quelltext; // the source lines as a JSON array of strings
    // A page of a site: the way from the page up to the site's folder ("",
    // "../", "../../" ...), with Auftritt set. Such a page takes its style
    // and script from the site's shared files and offers the site's search;
    // otherwise the page holds its own and stands alone.
    bool Auftritt = false;
    std::string Wurzel;
    // The page's names that lead elsewhere, by source line, as a JSON object
    // {"LINE": [[NAME, HREF], ...], ...}, and its routines as a JSON array
    // [{"n": ANCHOR, "l": LINE, "c": [[CALLER, HREF], ...]}, ...]; "{}" and
    // "[]" when there are none.
    std::string Verweise = "{}";
    std::string Routinen = "[]";
    // A page of its own (not of a site) whose texts the browser draws
    // character by character, without ligatures, as the screen does under
    // the default rules (see Zeichenweisestil).
    bool Zeichenweise = false;
};

// Writes the whole page. The display settings (line numbers, the then and
// else labels, the depth colours) come from e, so the page looks like the
// screen diagram under the same settings.
void schreibeHtmlSeite(std::ostream& aus, const THtmlInhalt& inhalt, const TEinstellungen& e);

// The shared files of a site: its style (the page's and the site's own) and
// its script (the page's, then the site's: index, search, find in all files).
// With zeichenweise the style ends in Zeichenweisestil.
std::string Auftrittsstil(bool zeichenweise = false);

// The style rule that has the browser draw every character as a glyph of
// its own: no "fi" or "ffi" ligature in a name or a keyword, as the screen,
// the PDF and the pictures draw them under the default rules.
extern const char* const Zeichenweisestil;
std::string Auftrittsskript();

// Text for HTML character data and attribute values (UTF-8 in, UTF-8 out).
std::string alsHtml(std::string_view s);

// JSON text made safe inside a <script> element: every "<" becomes \u003c, so
// that neither "</script" nor "<!--" can occur in it. JSON data holds "<" only
// inside strings, where the escape reads back as the same character. What the
// page shows must be what every other output shows: a character that XML
// forbids (see unzeigbar), escaped or not, becomes U+FFFD.
std::string alsSkriptDaten(std::string_view json);

// The settings the page reads, as a JSON object:
// {"numbers":B,"then":"S","else":"S","colours":["#RRGGBB" x 12]}.
std::string einstellungenAlsJson(const TEinstellungen& e);
