/*
 * Turns a set of sources into a folder of linked HTML pages with a search index and full-text
 * parts. The work passes through stages that share vectors indexed by source number: each source
 * is loaded and captured, names are resolved across all units, callers are gathered for each
 * routine, and then the pages and shared files are written. A stage relies on what the one before
 * left in the same slot, so their order is fixed. Within a stage the work on source i, handed to
 * verteile, writes only to slot i, while messages and the exit status are left to the second
 * function given to verteile.
 */
#include "export/webauftritt.h"

#include "constructs/laden.h"
#include "export/arbeit.h"
#include "export/htmlseite.h"
#include "export/quellen.h"
#include "export/uebersicht.h"
#include "platform/aufzeichnung.h"
#include "platform/einstellungen.h"
#include "platform/ersetzung.h"
#include "platform/kodierung.h"
#include "platform/meldung.h"
#include "projekt/codebasis.h"
#include "projekt/namen.h"
#include "source/parser.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <system_error>

namespace fs = std::filesystem;

namespace {

// Exit statuses of schreibeWebauftritt. Failed writes are noted after unusable sources, so 3
// replaces 1 when both happen.
constexpr int Unbrauchbar = 1, NichtGemacht = 3;

// The site's own files, which no page may be named as.
const char* const EigeneDateien[] = {"index.html", "suche.html", "veltrano.css", "veltrano.js",
                                     "suchindex.js"};

// Gathers the messages of one source while it is loaded, so that they can be shown together
// afterwards. The kind of message is dropped; they are all passed on as errors.
class TSammelziel : public TMeldungsziel {
  public:
    void zeige(TMeldungsArt, const std::string& text) override { Texte.push_back(text); }
    std::vector<std::string> Texte;
};

// Lowers only A to Z. The bytes of multi-byte UTF-8 characters stay as they are, so a character is
// never damaged.
std::string klein(std::string s) {
    for (char& c : s)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return s;
}

// A JSON string of source bytes: UTF-8 as it is when utf8, otherwise read as
// Windows-1252; what XML forbids as U+FFFD; "<" escaped so that the data can
// stand in a script element.
std::string json(std::string_view s, bool utf8) {
    std::string z = "\"";
    for (std::size_t i = 0; i < s.size();) {
        const auto b = static_cast<unsigned char>(s[i]);
        if (b == '"' || b == '\\') {
            z += '\\';
            z += static_cast<char>(b);
            ++i;
        } else if (b == '<') {
            z += "\\u003c";
            ++i;
        } else if (b < 0x20 || b == 0x7F) {
            // The last case of the chain below takes whatever is left as 0x7F. This holds only
            // while unzeigbar() lets no control byte through other than tab, line feed, carriage
            // return and 0x7F.
            if (unzeigbar(b))
                haengeUtf8An(z, Ersatzzeichen);
            else
                z += b == '\t' ? "\\t" : b == '\n' ? "\\n" : b == '\r' ? "\\r" : "\\u007f";
            ++i;
        } else if (b < 0x80) {
            z += static_cast<char>(b);
            ++i;
        } else if (utf8) {
            const int n = utf8Zeichen(s, i);
            // A byte that starts no valid character costs one U+FFFD and a step of one byte, so
            // the loop moves on and picks up again at the next valid character.
            if (n <= 0) {
                haengeUtf8An(z, Ersatzzeichen);
                ++i;
            } else {
                z.append(s, i, static_cast<std::size_t>(n));
                i += static_cast<std::size_t>(n);
            }
        } else {
            haengeUtf8An(z, cp1252Zeichen(b));
            ++i;
        }
    }
    return z + '"';
}

// A name as UTF-8 text (for titles and the index).
std::string alsText(std::string_view s) {
    // Goes through json() to get the same decoding and replacement of characters, then takes the
    // escapes off again. A new escape in json() needs its counterpart here.
    const std::string j = json(s, istUtf8(s));
    std::string z;
    // Undo the JSON escapes of json(): only \", \\, \u003c, \t, \n, \r and \u007f occur.
    for (std::size_t i = 1; i + 1 < j.size(); ++i) {
        // The loop runs from 1 to one before the end to leave out the quotes json() put around the
        // text.
        if (j[i] != '\\') {
            z += j[i];
            continue;
        }
        const char n = j[++i];
        if (n == 'u') {
            z += static_cast<char>(std::stoi(j.substr(i + 1, 4), nullptr, 16));
            i += 4;
        } else {
            z += n == 't' ? '\t' : n == 'n' ? '\n' : n == 'r' ? '\r' : n;
        }
    }
    return z;
}

const char* artName(TEinheitsArt a) {
    switch (a) {
    case TEinheitsArt::Unit:
        return "unit";
    case TEinheitsArt::Programm:
        return "program";
    case TEinheitsArt::Bibliothek:
        return "library";
    case TEinheitsArt::Paket:
        return "package";
    case TEinheitsArt::Include:
        return "include file";
    }
    return "";
}

// The way up from a page to the site's folder.
std::string wurzelVon(const std::string& seite) {
    // One step up for each slash: "a/b/x.html" gives "../../", and a page directly in the site's
    // folder gives an empty string.
    std::string w;
    for (char c : seite)
        if (c == '/') w += "../";
    return w;
}

// What one source hands from stage to stage. When Ok is false the other fields stay mostly empty
// and no page is written, but the slot remains, since sources are referred to by their position.
struct TSeite {
    std::string Baum, Quelltext;
    std::string Text; // the parser's text, for the names that lead elsewhere
    bool Utf8 = false;
    bool Ok = false;
    std::vector<std::string> Meldungen;
    std::vector<TVerweis> Verweise;
    // Callers of each routine of the page: [label, href] pairs as JSON.
    std::vector<std::vector<std::string>> Aufrufer;
};

// An empty result of the replacement means success; otherwise it is the message, which goes to the
// caller's list. The pages each have a list of their own, so writing them shares none.
bool schreibe(const std::string& pfad, const std::string& inhalt,
              std::vector<std::string>& fehler) {
    const std::string f = ersetzeDateiMitMeldung(pfad, inhalt);
    if (f.empty()) return true;
    fehler.push_back(f);
    return false;
}

// The frame of index.html and suche.html. Its links carry no "../", so it fits only pages directly
// in the site's folder. The title is escaped here, but inhalt goes in as it is and must be
// finished HTML. suchindex.js stands before veltrano.js so that the index exists when the script
// runs.
std::string einfacheSeite(const std::string& titel, const char* art, const std::string& inhalt) {
    return "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n"
           "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n"
           "<meta name=\"generator\" content=\"Veltrano\">\n<title>" +
           alsHtml(titel) +
           "</title>\n<link rel=\"stylesheet\" href=\"veltrano.css\">\n</head>\n<body "
           "data-auftritt=\"" +
           art + "\">\n" + inhalt +
           "<noscript><p>This page is built by its script; allow scripts to see it.</p>"
           "</noscript>\n<script src=\"suchindex.js\"></script>\n<script "
           "src=\"veltrano.js\"></script>\n</body>\n</html>\n";
}

// Leaves the header element open: the page using it adds its heading and closes it.
const std::string Kopfleiste =
    "<header class=\"leiste-oben\">\n<nav class=\"auftritt\" aria-label=\"Site\"><a "
    "href=\"index.html\">Index</a><span class=\"suchfeld\"><input type=\"search\" "
    "id=\"auftrittssuche\" placeholder=\"Routine or unit\" aria-label=\"Find a routine or unit\" "
    "role=\"combobox\" aria-expanded=\"false\" aria-controls=\"vorschlaege\" "
    "aria-autocomplete=\"list\" autocomplete=\"off\"><ul id=\"vorschlaege\" role=\"listbox\" "
    "aria-label=\"Routines and units\" hidden></ul></span><a href=\"suche.html\" "
    "id=\"alle-dateien\">Find in all files</a></nav>\n";

} // namespace

std::string alsUrl(std::string_view pfad) {
    static const char* hex = "0123456789ABCDEF";
    std::string u;
    for (const char c : pfad) {
        // Unsigned, so that bytes from 0x80 up give valid indexes into hex. The two bytes C3 A4
        // become "%C3%A4" and a space becomes "%20".
        const auto b = static_cast<unsigned char>(c);
        if ((b >= 'a' && b <= 'z') || (b >= 'A' && b <= 'Z') || (b >= '0' && b <= '9') ||
            b == '-' || b == '.' || b == '_' || b == '~' || b == '/') {
            u += c;
        } else {
            u += '%';
            u += hex[b >> 4];
            u += hex[b & 15];
        }
    }
    return u;
}

// Keeps the order and number of the sources, so that name i belongs to source i. The set holds
// lower-case names, which also keeps pages apart on file systems that ignore case.
std::vector<std::string> Seitennamen(const std::vector<std::string>& quellen) {
    std::set<std::string> vergeben;
    for (const char* d : EigeneDateien)
        vergeben.insert(d);
    std::vector<std::string> namen;
    for (const std::string& n : Uebersichtsnamen(quellen)) {
        fs::path sicher;
        // relative_path() drops a root, and ".." becomes "__" below, so joining the name to the
        // output folder cannot lead out of it.
        for (const fs::path& teil : fs::path(n).relative_path()) {
            const std::string t = teil.string();
            if (t.empty() || t == ".") continue;
            sicher /= t == ".." ? "__" : t;
        }
        std::string stamm = sicher.empty() ? "source" : sicher.generic_string();
        // Volltext parts are named volltext-N.js: a page ends in .html.
        std::string name = stamm + ".html";
        // Counts up until the lower-case name is new. After Main.pas.html, a source main.pas gets
        // main.pas-2.html; a source named just "index" gets index-2.html, because the site's own
        // index.html is already in the set.
        for (int k = 2; !vergeben.insert(klein(name)).second; ++k)
            name = stamm + "-" + std::to_string(k) + ".html";
        namen.push_back(std::move(name));
    }
    return namen;
}

int schreibeWebauftritt(const TAuftrittsauftrag& auftrag) {
    int status = 0;
    const TQuellenliste quellen = sammleQuellen(auftrag.Angaben, auftrag.MitInc);
    for (const std::string& f : quellen.Fehler)
        Meldungsziel().zeige(TMeldungsArt::Fehler, f);
    // An unusable argument does not end the run: the sources that were found are still written,
    // and the status tells of the rest.
    if (!quellen.Fehler.empty()) status = Unbrauchbar;
    if (quellen.Dateien.empty()) {
        // With errors already shown, this message would add nothing.
        if (quellen.Fehler.empty())
            Meldungsziel().zeige(TMeldungsArt::Fehler,
                                 "There is no Pascal source to write into " + auftrag.Ausgabe);
        return Unbrauchbar;
    }
    const std::size_t n = quellen.Dateien.size();
    // seiten, namen, basis.Einheiten and s all use the index of quellen.Dateien.
    const std::vector<std::string> seiten = Seitennamen(quellen.Dateien);
    const std::vector<std::string> namen = Uebersichtsnamen(quellen.Dateien);

    // 1. Every source captured, its page data and its unit.
    TCodebasis basis;
    // Sized before the work is handed out, so that each call can fill its own slot without the
    // vector moving.
    basis.Einheiten.resize(n);
    std::vector<TSeite> s(n);
    verteile(
        n, Arbeitskerne(),
        [&](std::size_t i) {
            TSammelziel ziel;
            // Declared after ziel and so destroyed before it: the chosen message sink outlives the
            // choice.
            const TMeldungszielWahl wahl(ziel);
            // Declared before d, because the document is given a pointer to this canvas and must
            // be gone before it.
            TAufzeichnungsCanvas leinwand(nullptr, false);
            std::optional<TDokument> d =
                ladeDokument(quellen.Dateien[i], {.Regeln = auftrag.Regeln,
                                                  .PaintBox = &leinwand,
                                                  .Aufklappen = auftrag.Aufklappen});
            if (d) {
                std::ostringstream baum, quelle;
                // The page names its source by the path below the shared
                // folder, never by where it lies on this machine.
                schreibeBaum(baum, namen[i], *d);
                schreibeQuelltext(quelle, *d->Parser);
                s[i].Baum = std::move(baum).str();
                s[i].Quelltext = std::move(quelle).str();
                // A copy, because the parser goes with the document at the end of this call, while
                // the next stages still cut names out of the text.
                s[i].Text = d->Parser->text();
                s[i].Utf8 = istUtf8(s[i].Text);
                basis.Einheiten[i] = erfasseEinheit(quellen.Dateien[i], *d->Wurzel, *d->Parser);
                s[i].Ok = true;
            } else {
                // A source that could not be loaded still gets a path and a name, so that the
                // index can list it, without routines.
                basis.Einheiten[i].Pfad = quellen.Dateien[i];
                basis.Einheiten[i].Name = fs::path(quellen.Dateien[i]).stem().string();
            }
            s[i].Meldungen = std::move(ziel.Texte);
        },
        [&](std::size_t i) {
            for (const std::string& m : s[i].Meldungen)
                Meldungsziel().zeige(TMeldungsArt::Fehler, m);
            if (!s[i].Ok) status = Unbrauchbar;
        });
    // Runs once all units are in their slots and before the first name is looked up in them.
    basis.ordne();

    // 2. The names that lead elsewhere, and from them who calls whom.
    verteile(
        n, Arbeitskerne(),
        [&](std::size_t i) {
            if (s[i].Ok) s[i].Verweise = basis.verweise(static_cast<std::int32_t>(i), s[i].Text);
        },
        [](std::size_t) {});
    // The fragment naming a routine on its page is its display name. Needs a routine number of 0
    // or more, since a negative one would turn into a huge index.
    auto anker = [&](TZiel z) {
        return Anzeigename(basis.Einheiten[static_cast<std::size_t>(z.Einheit)].Routinen,
                           static_cast<std::size_t>(z.Routine));
    };
    // The href of a target as seen from page von.
    auto href = [&](std::size_t von, TZiel z) {
        const auto e = static_cast<std::size_t>(z.Einheit);
        // From a/x.html, routine Foo of b/y.html becomes "../b/y.html#Foo", and a routine of the
        // page itself just "#Foo". A link to the page's own unit keeps its path, as it would
        // otherwise be empty.
        std::string h =
            e == von && z.Routine >= 0 ? std::string() : wurzelVon(seiten[von]) + alsUrl(seiten[e]);
        if (z.Routine >= 0) h += "#" + alsUrl(anker(z));
        return h;
    };
    // All lists are sized before any is filled, because a source can add callers to the routines
    // of any other.
    for (std::size_t i = 0; i < n; ++i) {
        s[i].Aufrufer.resize(basis.Einheiten[i].Routinen.size());
    }
    for (std::size_t i = 0; i < n; ++i) {
        // Made anew for each source, since VonRoutine is a number within that source only. Calls
        // from outside any routine that share one negative number are listed once per target, with
        // the line of the first.
        std::set<std::pair<std::int64_t, std::int64_t>> gesehen; // (target, caller) once each
        for (const TVerweis& v : s[i].Verweise) {
            // Only calls of routines count. This also guarantees that the routine number is not
            // negative where it is packed and used as an index below.
            if (v.Uses || v.Ziel.Routine < 0) continue;
            const auto ziel = static_cast<std::size_t>(v.Ziel.Einheit);
            // Unit in the upper and routine in the lower 32 bits: unit 3, routine 5 gives
            // 12884901893. A negative routine would overwrite the unit's bits.
            const std::int64_t zielNr =
                (static_cast<std::int64_t>(v.Ziel.Einheit) << 32) | v.Ziel.Routine;
            if (!gesehen.insert({zielNr, v.VonRoutine}).second) continue;
            // This link stands on the page of the called routine and leads back to the caller, so
            // the way up starts from the target's page, the reverse of href().
            std::string text, h = wurzelVon(seiten[ziel]) + alsUrl(seiten[i]);
            if (v.VonRoutine >= 0) {
                text = anker({static_cast<std::int32_t>(i), v.VonRoutine});
                h += "#" + alsUrl(text);
            } else {
                text = "line " + std::to_string(v.Zeile);
                h += "#L" + std::to_string(v.Zeile);
            }
            if (ziel != i) text = basis.Einheiten[i].Name + ": " + text;
            // Within one page the fragment is enough. The first "#" is surely the separator,
            // because alsUrl() writes one in a path as %23.
            if (ziel == i) h = h.substr(h.find('#'));
            // The label comes from source i and is read in that source's encoding; the link is
            // plain ASCII after alsUrl().
            s[ziel].Aufrufer[static_cast<std::size_t>(v.Ziel.Routine)].push_back(
                "[" + json(text, s[i].Utf8) + "," + json(h, true) + "]");
        }
    }

    // 3. The pages, the index, the search data and the shared files.
    std::error_code ec;
    fs::create_directories(auftrag.Ausgabe, ec);
    // Checked as well as ec, so that a path which is no folder is also caught. Nothing has been
    // written yet, so the run can simply end here.
    if (ec || !fs::is_directory(auftrag.Ausgabe)) {
        Meldungsziel().zeige(TMeldungsArt::Fehler, "Cannot make the folder " + auftrag.Ausgabe +
                                                       (ec ? ": " + ec.message() : ""));
        return NichtGemacht;
    }
    std::vector<std::vector<std::string>> fehler(n);
    verteile(
        n, Arbeitskerne(),
        [&](std::size_t i) {
            if (!s[i].Ok) return;
            const TEinheit& e = basis.Einheiten[i];
            THtmlInhalt inhalt;
            inhalt.Titel = alsText(namen[i]);
            inhalt.Baum = std::move(s[i].Baum);
            // Copied, not moved like Baum: the full-text parts below need the source text again.
            inhalt.Quelltext = s[i].Quelltext;
            inhalt.Auftritt = true;
            inhalt.Wurzel = wurzelVon(seiten[i]);
            std::map<std::int32_t, std::string> proZeile;
            for (const TVerweis& v : s[i].Verweise) {
                std::string& z = proZeile[v.Zeile];
                z += z.empty() ? "[" : ",";
                // Anfang and Laenge count bytes in the same text that was given to verweise(), so
                // the name is cut out before it is converted.
                z += "[" + json(std::string_view(s[i].Text).substr(v.Anfang, v.Laenge), s[i].Utf8) +
                     "," + json(href(i, v.Ziel), true) + "]";
            }
            std::string verweise = "{";
            for (const auto& [zeile, liste] : proZeile) {
                if (verweise.size() > 1) verweise += ',';
                verweise += "\"" + std::to_string(zeile) + "\":" + liste + "]";
            }
            inhalt.Verweise = verweise + "}";
            std::string routinen = "[";
            for (std::size_t r = 0; r < e.Routinen.size(); ++r) {
                if (r) routinen += ',';
                // The routines are written in the order of e.Routinen, the numbering Aufrufer is
                // indexed by.
                routinen += "{\"n\":" + json(Anzeigename(e.Routinen, r), s[i].Utf8) +
                            ",\"l\":" + std::to_string(e.Routinen[r].Zeile) + ",\"c\":[";
                for (std::size_t k = 0; k < s[i].Aufrufer[r].size(); ++k)
                    routinen += (k ? "," : "") + s[i].Aufrufer[r][k];
                routinen += "]}";
            }
            inhalt.Routinen = routinen + "]";
            std::ostringstream html;
            schreibeHtmlSeite(html, inhalt, Einstellungen);
            const fs::path ziel = fs::path(auftrag.Ausgabe) / seiten[i];
            std::error_code oe;
            // A page name can contain folders, which must exist before the file can be written.
            fs::create_directories(ziel.parent_path(), oe);
            schreibe(ziel.string(), std::move(html).str(), fehler[i]);
        },
        [&](std::size_t i) {
            for (const std::string& f : fehler[i])
                Meldungsziel().zeige(TMeldungsArt::Fehler, f);
            if (!fehler[i].empty()) status = NichtGemacht;
        });

    // The index data: the pages and every routine with its figures.
    std::string index = "var VeltranoIndex = {\"seiten\":[";
    for (std::size_t i = 0; i < n; ++i) {
        const TEinheit& e = basis.Einheiten[i];
        if (i) index += ',';
        // One row per source, failed ones included with a last field of 0: the routine rows and
        // full-text parts name a source by its position here, so leaving one out would shift all
        // that follow.
        index += "[" + json(alsUrl(seiten[i]), true) + "," + json(namen[i], istUtf8(namen[i])) +
                 "," + json(e.Name, s[i].Utf8) + ",\"" + artName(e.Art) + "\"," +
                 std::to_string(e.Routinen.size()) + "," + (s[i].Ok ? "1" : "0") + "]";
    }
    index += "],\"routinen\":[";
    bool erste = true;
    for (std::size_t i = 0; i < n; ++i) {
        const TEinheit& e = basis.Einheiten[i];
        for (std::size_t r = 0; r < e.Routinen.size(); ++r) {
            const TRoutinenEintrag& ro = e.Routinen[r];
            // The flag spans all sources. A comma chosen by r alone would be missing between the
            // routines of two units.
            index += erste ? "" : ",";
            erste = false;
            index += "[" + json(Anzeigename(e.Routinen, r), s[i].Utf8) + "," + std::to_string(i) +
                     "," + std::to_string(ro.Zeile) + "," + std::to_string(ro.Zeilen) + "," +
                     std::to_string(ro.Tiefe) + "," + std::to_string(ro.Entscheidungen) + "]";
        }
    }
    index += "],\"volltext\":";
    // The source texts for "Find in all files", in parts of about 4 MB that
    // the find page loads one after the other.
    std::vector<std::string> teile;
    std::string teil;
    for (std::size_t i = 0; i < n; ++i) {
        if (!s[i].Ok) continue;
        teil += (teil.empty() ? "" : ",") + ("[" + std::to_string(i) + "," + s[i].Quelltext + "]");
        // Swapping with an empty string releases the memory at once, so that the texts are not
        // held twice while the parts grow.
        std::string().swap(s[i].Quelltext);
        // Tested after adding, so a source is never split and a part can exceed the limit: 3 MB
        // followed by a source of 5 MB makes one part of 8 MB.
        if (teil.size() > (4u << 20)) {
            teile.push_back(std::move(teil));
            // A moved-from string has an unspecified value; clearing it makes the empty() test
            // above reliable for the next part.
            teil.clear();
        }
    }
    if (!teil.empty()) teile.push_back(std::move(teil));
    // The number of parts is known only now. They are numbered from 0 without gaps, so the count
    // is enough to name every volltext file.
    index += std::to_string(teile.size()) + "};\n";

    std::vector<std::string> rest;
    const fs::path o(auftrag.Ausgabe);
    // Each part is a script that calls VeltranoVolltext with its number and its texts, because a
    // page opened from the file system can load scripts without a server.
    for (std::size_t t = 0; t < teile.size(); ++t)
        schreibe((o / ("volltext-" + std::to_string(t) + ".js")).string(),
                 "VeltranoVolltext(" + std::to_string(t) + ",[" + teile[t] + "]);\n", rest);
    schreibe((o / "suchindex.js").string(), index, rest);
    schreibe((o / "veltrano.css").string(), Auftrittsstil(auftrag.Regeln == Regelwerk::modern),
             rest);
    schreibe((o / "veltrano.js").string(), Auftrittsskript(), rest);
    std::string titel = "Index";
    schreibe((o / "index.html").string(),
             einfacheSeite(titel, "index",
                           Kopfleiste + "<h1>Index</h1>\n</header>\n<main id=\"verzeichnis\">"
                                        "</main>\n"),
             rest);
    schreibe((o / "suche.html").string(),
             einfacheSeite("Find in all files", "suche",
                           Kopfleiste +
                               "<h1>Find in all files</h1>\n<form id=\"volltextsuche\" "
                               "role=\"search\"><input type=\"search\" id=\"volltext\" "
                               "aria-label=\"Text to find in all files\" placeholder=\"Text\">"
                               "<label><input type=\"checkbox\" id=\"gross\"> Match case</label>"
                               "<label><input type=\"checkbox\" id=\"wort\"> Whole word</label>"
                               "<button type=\"submit\">Find</button><span id=\"volltextstand\" "
                               "role=\"status\" aria-live=\"polite\"></span></form>\n</header>\n"
                               "<main><ol id=\"fundliste\"></ol></main>\n"),
             rest);
    // A failed write does not stop the others; all messages are shown together at the end.
    for (const std::string& f : rest)
        Meldungsziel().zeige(TMeldungsArt::Fehler, f);
    if (!rest.empty()) status = NichtGemacht;
    return status;
}
