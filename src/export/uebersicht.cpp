/*
 * Prints a paged list of names with right-aligned page numbers, and computes the box of each line
 * with the same arithmetic, so that boxes and print agree. Line step and lines per page are worked
 * out anew in each call from the page metrics and print settings, so page count, print and boxes
 * match only while those stay unchanged. The names come from a separate step on paths alone, which
 * needs no printer.
 */
#include "export/uebersicht.h"

#include "model/seitenmasse.h"
#include "platform/drucker.h"
#include "platform/einstellungen.h"
#include "printing/seite.h"

#include <algorithm>
#include <filesystem>

namespace {

// One and a half character heights in whole units: a height of 35 gives 35 + 17 = 52. The minimum
// of 1 keeps the division in ZeilenProSeite() from dividing by zero.
std::int64_t Zeilenschritt() {
    return std::max<std::int64_t>(1, Einstellungen.Zeichenhoehe + Einstellungen.Zeichenhoehe / 2);
}

// The lines below the heading (which takes two line steps) on one page.
std::size_t ZeilenProSeite() {
    // With a usable height of 2700 and a step of 52 this leaves 2596, which makes 49 lines. A page
    // too low for any line still counts one, so the page count can be divided by it.
    const std::int64_t frei = Seitenschritte().Nutzhoehe - 2 * Zeilenschritt();
    return static_cast<std::size_t>(std::max<std::int64_t>(1, frei / Zeilenschritt()));
}

int alsInt(std::int64_t v) {
    return static_cast<int>(std::clamp<std::int64_t>(v, -2147483647, 2147483647));
}

// text cut at its front until it is at most breite wide, "..." standing for
// what was cut; the cut never splits a UTF-8 character.
std::string passend(Canvas& c, const std::string& text, int breite) {
    if (c.textWidth(text) <= breite) return text;
    // Cutting byte by byte from the front makes the first fit the one that keeps the longest tail.
    for (std::size_t ab = 1; ab < text.size(); ++ab) {
        if ((static_cast<unsigned char>(text[ab]) & 0xC0) == 0x80) continue;
        std::string kurz = "..." + text.substr(ab);
        if (c.textWidth(kurz) <= breite) return kurz;
    }
    return "...";
}

} // namespace

std::int32_t Uebersichtsseiten(std::size_t zeilen) {
    const std::size_t n = ZeilenProSeite();
    // Rounds up: at 49 lines a page, 49 lines take one page and 50 take two. An empty list still
    // takes one, for its heading.
    return static_cast<std::int32_t>(std::max<std::size_t>(1, (zeilen + n - 1) / n));
}

void druckeUebersicht(const std::string& kopf, const std::vector<TUebersichtszeile>& zeilen,
                      Canvas* paintBox) {
    TDrucker* drucker = Printer();
    if (!drucker) return;
    const std::int32_t seiten = Uebersichtsseiten(zeilen.size());
    const std::size_t proSeite = ZeilenProSeite();
    const std::int64_t schritt = Zeilenschritt();
    for (std::int32_t s = 0; s < seiten; ++s) {
        if (s > 0) drucker->newPage();
        DruckEinrichten(paintBox);
        Canvas& c = drucker->canvas();
        const int links = alsInt(Einstellungen.Heftrand);
        c.textOut(links, 0, kopf);
        const std::size_t ab = static_cast<std::size_t>(s) * proSeite;
        const std::size_t bis = std::min(zeilen.size(), ab + proSeite);
        for (std::size_t i = ab; i < bis; ++i) {
            // y counts downwards from the heading and is negated for the printer canvas; a step of
            // 52 puts the first line at -104.
            const std::int64_t y = (2 + static_cast<std::int64_t>(i - ab)) * schritt;
            const std::string seite = std::to_string(zeilen[i].Seite);
            const int rechts = Blattbreite - c.textWidth(seite);
            // Keeps a gap two "N" wide between the name and its number.
            const int platz = rechts - links - 2 * c.textWidth("N");
            c.textOut(links, alsInt(-y), passend(c, zeilen[i].Name, platz));
            c.textOut(rechts, alsInt(-y), seite);
        }
        Seitenfuss("Overview", s + 1, 'A');
    }
}

std::vector<TUebersichtsfeld> Uebersichtsfelder(std::size_t zeilen) {
    const std::size_t proSeite = ZeilenProSeite();
    const std::int64_t schritt = Zeilenschritt();
    std::vector<TUebersichtsfeld> felder;
    for (std::size_t i = 0; i < zeilen; ++i) {
        const std::int64_t y = (2 + static_cast<std::int64_t>(i % proSeite)) * schritt;
        felder.push_back({static_cast<std::int32_t>(i / proSeite), alsInt(Einstellungen.Heftrand),
                          alsInt(y), Blattbreite, alsInt(y + schritt)});
    }
    return felder;
}

std::vector<std::string> Uebersichtsnamen(const std::vector<std::string>& quellen) {
    namespace fs = std::filesystem;
    std::vector<fs::path> pfade;
    for (const std::string& q : quellen)
        pfade.push_back(fs::path(q).lexically_normal());
    // The folder every source lies in: the longest run of leading parts that
    // all parent folders share.
    std::vector<fs::path> gemeinsam;
    if (!pfade.empty())
        for (const fs::path& teil : pfade.front().parent_path())
            gemeinsam.push_back(teil);
    // The prefix can only shrink: a/b/x.pas and a/c/y.pas leave "a", giving b/x.pas and c/y.pas.
    // File names are not compared, so a single source keeps its file name.
    for (const fs::path& p : pfade) {
        const fs::path ordner = p.parent_path();
        std::size_t n = 0;
        for (auto it = ordner.begin();
             it != ordner.end() && n < gemeinsam.size() && *it == gemeinsam[n]; ++it)
            ++n;
        gemeinsam.resize(n);
    }
    // Sources that share no folder but the root are shown as they were named.
    if (gemeinsam.size() == 1 && gemeinsam.front() == gemeinsam.front().root_path()) return quellen;
    std::vector<std::string> namen;
    for (const fs::path& p : pfade) {
        fs::path rest;
        std::size_t n = 0;
        for (const fs::path& teil : p) {
            if (n++ >= gemeinsam.size()) rest /= teil;
        }
        namen.push_back(rest.string());
    }
    return namen;
}
