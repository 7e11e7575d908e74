/*
 * Turns the words of a call into a TAufruf or into one line saying why they are wrong. A first
 * pass sorts the words into sources and options with the help of the option table, and refuses
 * unknown, repeated or badly valued options at once. Rules that depend on the mode wait until
 * every word is read, which is what lets options and sources come in any order. The first rule
 * broken ends the work, so a caller gets a single reason.
 */
#include "app/kommandozeile.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <optional>

namespace {

struct TOption {
    const char* Name;
    std::optional<TModus> Modus; // the mode the option names, if it names one
    // The option needs a value, after "=" or as the next word; without this flag a "=" is refused.
    bool MitWert;
};

// The desktop program has no entry, as it is the mode left when no option names one. A new option
// without a mode also needs its own branch where werteAus picks the "seen" flag, or it would share
// the flag of --include-inc.
const TOption Optionen[] = {
    {"--tokens", TModus::Tokens, false},    {"--tree", TModus::Baum, false},
    {"--trace", TModus::Spur, false},       {"--pdf", TModus::Pdf, true},
    {"--image", TModus::Bild, true},        {"--stats", TModus::Statistik, false},
    {"--html", TModus::Html, true},         {"--help", TModus::Hilfe, false},
    {"--version", TModus::Version, false},  {"--settings", std::nullopt, true},
    {"--print", std::nullopt, false},       {"--unfold", std::nullopt, false},
    {"--classic", std::nullopt, false},     {"--format", std::nullopt, true},
    {"--include-inc", std::nullopt, false}, {"--routines", TModus::Routinen, false},
    {"--csv", std::nullopt, false},         {"--pages", std::nullopt, true},
    {"--scale", std::nullopt, true},        {"--line", std::nullopt, true},
    {"--new-window", std::nullopt, false},
};

// Compares whole names, so a shortened option such as "--tok" is unknown. The result points into
// the static table and stays valid.
const TOption* findeOption(const std::string& name) {
    for (const TOption& o : Optionen)
        if (name == o.Name) return &o;
    return nullptr;
}

// Only s is lowered, so endung must be given in lower case: "A.PAS" ends in ".pas". The length
// test keeps the start of the comparison inside s.
bool endetAuf(const std::string& s, const std::string& endung) {
    if (s.size() < endung.size()) return false;
    return std::equal(
        endung.begin(), endung.end(), s.end() - static_cast<long>(endung.size()),
        [](char e, char c) { return e == std::tolower(static_cast<unsigned char>(c)); });
}

// Ok keeps its default false, which is what marks the result as an error.
TAuswertung falsch(std::string grund) {
    TAuswertung a;
    a.Fehler = std::move(grund);
    return a;
}

// Named as a Pascal source or include file, the endings folders are searched for.
bool istQuellname(const std::string& datei) {
    for (const char* e : {".pas", ".pp", ".p", ".dpr", ".lpr", ".inc"})
        if (endetAuf(datei, e)) return true;
    return false;
}

// A whole number from 1 to GroessterMassstab, with or without "%".
std::optional<int> leseProzent(std::string w) {
    // One "%" is dropped: "25%" reads as 25, while "25%%" fails the digit test below.
    if (!w.empty() && w.back() == '%') w.pop_back();
    // The length limit comes before std::stoi, which throws on numbers too large for an int.
    // Leading zeros count towards it: "0400" is 400, "00400" is refused.
    if (w.empty() || w.size() > 4 ||
        !std::all_of(w.begin(), w.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    const int p = std::stoi(w);
    if (p < 1 || p > GroessterMassstab) return std::nullopt;
    return p;
}

bool istEineDer(const std::string& datei, const std::vector<std::string>& quellen) {
    // Compares the spelling of the paths only: "./a.pas" matches "a.pas", but a link or an
    // absolute path to the same file does not. ersetztKeineQuelle in main covers links.
    const std::filesystem::path p = std::filesystem::path(datei).lexically_normal();
    return std::any_of(quellen.begin(), quellen.end(), [&](const std::string& q) {
        return std::filesystem::path(q).lexically_normal() == p;
    });
}

} // namespace

TAuswertung werteAus(const std::vector<std::string>& woerter) {
    TAufruf auf;
    // Points at a name in the option table, not at a word of the call; null as long as no mode was
    // named.
    const char* modusName = nullptr;
    bool einstellungenGesehen = false, druckGesehen = false, aufklappenGesehen = false,
         klassischGesehen = false, formatGesehen = false, incGesehen = false, csvGesehen = false,
         seitenGesehen = false, massstabGesehen = false, zeileGesehen = false,
         fensterGesehen = false;
    std::vector<std::string> quellen;
    bool nurQuellen = false;

    for (std::size_t i = 0; i < woerter.size(); ++i) {
        const std::string& w = woerter[i];
        // A lone "-" and an empty word count as sources, not as options.
        if (nurQuellen || w.size() < 2 || w[0] != '-') {
            quellen.push_back(w);
            continue;
        }
        if (w == "--") {
            nurQuellen = true;
            continue;
        }
        // Splits at the first "=", so "--pdf=a=b.pdf" gives the value "a=b.pdf". Without one, find
        // returns npos and substr takes the whole word.
        const std::size_t gleich = w.find('=');
        const std::string name = w.substr(0, gleich);
        const TOption* o = findeOption(name);
        if (!o) return falsch("unknown option " + name);
        std::string wert;
        if (o->MitWert) {
            if (gleich != std::string::npos) {
                wert = w.substr(gleich + 1);
            } else if (i + 1 < woerter.size() &&
                       !findeOption(woerter[i + 1].substr(0, woerter[i + 1].find('=')))) {
                // Takes the next word and steps over it, so the loop does not read it again as a
                // source. A word that names an option is not taken: "--pdf --tree" reports a
                // missing file name. "--pdf=--tree" still allows such a name.
                wert = woerter[++i];
            } else {
                wert.clear();
            }
            if (wert.empty())
                return falsch(name == "--pages"   ? "--pages needs a list of pages such as 5-6,9"
                              : name == "--scale" ? "--scale needs a percentage such as 25"
                              : name == "--line"  ? "--line needs a line number such as 120"
                                                  : name + " needs a file name");
        } else if (gleich != std::string::npos) {
            return falsch(name + " takes no value");
        }

        if (o->Modus) {
            // modusName holds the earlier mode, which separates a repeated option from two modes
            // that clash.
            if (modusName && name == modusName) return falsch(name + " is given twice");
            if (modusName)
                return falsch(std::string(modusName) + " and " + name + " cannot be combined");
            modusName = o->Name;
            auf.Modus = *o->Modus;
            auf.Ausgabe = wert;
        } else {
            // Binds to the one flag that belongs to this option, so the test for repeats is
            // written once. The last branch stands for --include-inc.
            bool& gesehen = name == "--settings"     ? einstellungenGesehen
                            : name == "--print"      ? druckGesehen
                            : name == "--classic"    ? klassischGesehen
                            : name == "--format"     ? formatGesehen
                            : name == "--unfold"     ? aufklappenGesehen
                            : name == "--csv"        ? csvGesehen
                            : name == "--pages"      ? seitenGesehen
                            : name == "--scale"      ? massstabGesehen
                            : name == "--line"       ? zeileGesehen
                            : name == "--new-window" ? fensterGesehen
                                                     : incGesehen;
            if (gesehen) return falsch(name + " is given twice");
            gesehen = true;
            if (name == "--settings") auf.Einstellungen = wert;
            if (name == "--format") auf.Format = wert;
            if (name == "--pages") {
                std::string grund;
                const auto bereich = leseSeitenbereich(wert, grund);
                if (!bereich) return falsch("--pages " + wert + ": " + grund);
                auf.Seiten = *bereich;
            }
            if (name == "--scale") {
                const auto massstab = leseProzent(wert);
                if (!massstab)
                    return falsch("--scale " + wert + ": give a whole percentage from 1 to " +
                                  std::to_string(GroessterMassstab));
                auf.Massstab = *massstab;
            }
            if (name == "--line") {
                const bool zahl =
                    wert.size() <= 9 && std::all_of(wert.begin(), wert.end(),
                                                    [](char c) { return c >= '0' && c <= '9'; });
                // Nine digits at most reach 999999999, which fits a 32-bit int, and an empty value
                // was refused above. Other text becomes 0 and fails the same test as a typed 0.
                auf.Zeile = zahl ? std::stoi(wert) : 0;
                if (auf.Zeile < 1)
                    return falsch("--line " + wert + ": give a line number from 1 on");
            }
        }
    }
    auf.Druck = druckGesehen;
    auf.Aufklappen = aufklappenGesehen;
    if (klassischGesehen) auf.Regeln = Regelwerk::klassisch;
    auf.MitInc = incGesehen;
    auf.Csv = csvGesehen;
    auf.NeuesFenster = fensterGesehen;

    const TModus m = auf.Modus;
    // The same trailing "/" means a folder of pictures for --image and a site for --html; both
    // allow many sources.
    const bool ordner = m == TModus::Bild && schreibtInOrdner(auf.Ausgabe);
    const bool auftritt = m == TModus::Html && schreibtInOrdner(auf.Ausgabe);
    if (auf.Druck && m != TModus::Spur) return falsch("--print belongs to --trace");
    if (auf.Aufklappen && m != TModus::Spur && m != TModus::Bild && m != TModus::Statistik &&
        m != TModus::Html)
        return falsch("--unfold belongs to --trace, --image, --stats and --html");
    if (m == TModus::Bild && !ordner && !endetAuf(auf.Ausgabe, ".png") &&
        !endetAuf(auf.Ausgabe, ".svg"))
        return falsch("--image writes a .png or a .svg file, or into a folder OUTDIR/");
    // Asks whether the option was given, since Format starts as "svg" and cannot tell that by
    // itself.
    if (formatGesehen && !ordner) return falsch("--format belongs to --image OUTDIR/");
    // Case matters here, unlike in the file endings: "PNG" is refused.
    if (auf.Format != "svg" && auf.Format != "png") return falsch("--format is svg or png");
    if (auf.MitInc && m != TModus::Pdf && m != TModus::Routinen && !ordner && !auftritt)
        return falsch("--include-inc belongs to --pdf and --image OUTDIR/, and to --routines");
    if (auf.Csv && m != TModus::Routinen) return falsch("--csv belongs to --routines");
    // No source at all passes here and is reported by the count check below. A single source that
    // is a folder is caught in laufePdf, because telling that needs the file system.
    if (seitenGesehen && (m != TModus::Pdf || quellen.size() > 1))
        return falsch("--pages belongs to --pdf OUT.pdf with one SOURCE");
    if ((zeileGesehen || fensterGesehen) && m != TModus::Fenster)
        return falsch(std::string(zeileGesehen ? "--line" : "--new-window") +
                      " belongs to the desktop program");
    if (zeileGesehen && quellen.empty()) return falsch("--line needs a SOURCE to show the line of");
    if (massstabGesehen && (m != TModus::Bild || ordner || !endetAuf(auf.Ausgabe, ".png")))
        return falsch("--scale belongs to --image OUT.png: an SVG keeps full size");

    if (m == TModus::Hilfe || m == TModus::Version) {
        // modusName is set here, since these two modes come only from an option.
        if (!quellen.empty()) return falsch(std::string(modusName) + " takes no SOURCE");
    } else if (m == TModus::Fenster) {
        if (quellen.size() > 1) return falsch("only one SOURCE can be given");
    } else if ((m == TModus::Pdf || m == TModus::Routinen || ordner || auftritt) &&
               !quellen.empty()) {
        // many sources in one run
    } else if (quellen.size() != 1) {
        // The desktop program was handled above, so a mode was named and modusName is not null.
        return falsch(std::string(modusName) +
                      (quellen.empty() ? " needs a SOURCE" : " takes exactly one SOURCE"));
    }
    // A forgotten OUT ("--pdf *.pas") must not turn the first source into
    // the output: a file named as a source is never written over.
    if ((m == TModus::Pdf || m == TModus::Html) &&
        (istQuellname(auf.Ausgabe) || istEineDer(auf.Ausgabe, quellen)))
        return falsch(std::string(modusName) + " would write over the source " + auf.Ausgabe +
                      ": the output comes first, as in " + modusName +
                      (m == TModus::Pdf ? " OUT.pdf" : " OUT.html") + " SOURCE");
    // Copied before the list is moved away in the next step. Quelle stays empty only for the
    // desktop program, --help and --version.
    if (!quellen.empty()) auf.Quelle = quellen.front();
    auf.Quellen = std::move(quellen);

    TAuswertung a;
    a.Ok = true;
    a.Aufruf = std::move(auf);
    return a;
}

// Goes by the text alone: "out/" is a folder even if it does not exist, and "out" is a file name
// even if a folder has that name.
bool schreibtInOrdner(const std::string& ausgabe) {
    return !ausgabe.empty() && ausgabe.back() == '/';
}

// One literal joined from adjacent pieces, so the pointer stays valid for the whole run. A changed
// option has to be changed here by hand too, as nothing ties this text to the table.
const char* Gebrauch() {
    return "usage: veltrano [--settings FILE] [--classic] [--new-window] [--line N] [SOURCE]\n"
           "                                                           the desktop program; a\n"
           "                                                           running one takes SOURCE\n"
           "       veltrano --tokens SOURCE                            the token table\n"
           "       veltrano --tree SOURCE                              the element tree as JSON\n"
           "       veltrano --trace [--print] [--unfold] SOURCE        the drawing calls\n"
           "       veltrano --pdf OUT.pdf [--pages LIST] SOURCE        the printed document, or\n"
           "                                                           its pages LIST (5-6,9)\n"
           "       veltrano --pdf OUT.pdf [--include-inc] SOURCE...    many files and folders in\n"
           "                                                           one PDF, an overview first\n"
           "       veltrano --image OUT.png|OUT.svg [--unfold] SOURCE  the diagram as an image;\n"
           "                [--scale PERCENT]                          a PNG at that size\n"
           "       veltrano --image OUTDIR/ [--format svg|png] [--unfold] [--include-inc] "
           "SOURCE...\n"
           "                                                           one image per source\n"
           "       veltrano --stats [--unfold] SOURCE                  figures of the diagram\n"
           "       veltrano --html OUT.html [--unfold] SOURCE          the diagram as a web page\n"
           "       veltrano --html OUTDIR/ [--unfold] [--include-inc] SOURCE...\n"
           "                                                           a site of a code base\n"
           "       veltrano --routines [--csv] [--include-inc] SOURCE...\n"
           "                                                           every routine with its\n"
           "                                                           lines, depth and decisions\n"
           "       veltrano --help | --version\n"
           "Every mode takes --settings FILE; --unfold opens every command bar first.\n"
           "Every mode takes --classic: the source is read by the classic rules of\n"
           "1990s Pascal instead of today's Free Pascal and Delphi.\n"
           "Folders are searched for *.pas *.pp *.p *.dpr *.lpr (and *.inc with --include-inc).\n"
           "Exit status: 0 done, 1 the source could not be used, 2 wrong arguments,\n"
           "3 the output could not be made.\n";
}
