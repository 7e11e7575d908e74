/*
 * Makes the outline of a PDF file in two steps. Routinengliederung turns the routines of a source
 * into a tree of entries with sheet numbers; schreibeGliederung numbers such a tree and hands its
 * objects one by one to the caller's objekt, the root last. Numbers run on from erstes, and the
 * return value is the first one still free, where the caller can go on.
 */
#include "export/pdfgliederung.h"

#include "model/komplex.h"
#include "platform/kodierung.h"
#include "projekt/routinen.h"

#include <algorithm>

namespace {

void haengeHexAn(std::string& z, std::uint32_t einheit) {
    static const char* hex = "0123456789ABCDEF";
    for (int s = 12; s >= 0; s -= 4)
        z += hex[(einheit >> s) & 15];
}

std::string ref(std::uint64_t nr) {
    return std::to_string(nr) + " 0 R";
}

class TGliederungsSchreiber {
  public:
    TGliederungsSchreiber(const std::vector<std::uint64_t>& seiten, std::uint64_t naechste,
                          const std::function<void(std::uint64_t, const std::string&)>& objekt)
        : seiten_(seiten), naechste_(naechste), objekt_(objekt) {}

    // Writes the items of ebene below eltern; returns the numbers of the
    // first and the last.
    std::pair<std::uint64_t, std::uint64_t>
    schreibeEbene(const std::vector<TGliederungspunkt>& ebene, std::uint64_t eltern) {
        // A level gets its numbers before an item is written, since /Next names an item still to
        // come. With erstes 10 and two items, the first with one child, the items are 11 and 12,
        // the child 13, and 14 is left free.
        std::vector<std::uint64_t> nummern;
        for (std::size_t k = 0; k < ebene.size(); ++k)
            nummern.push_back(naechste_++);
        for (std::size_t k = 0; k < ebene.size(); ++k) {
            const TGliederungspunkt& p = ebene[k];
            std::pair<std::uint64_t, std::uint64_t> kinder{0, 0};
            if (!p.Unter.empty()) kinder = schreibeEbene(p.Unter, nummern[k]);
            std::string o = "<<\n/Title " + pdfTitel(p.Titel) + "\n/Parent " + ref(eltern) + "\n";
            if (k > 0) o += "/Prev " + ref(nummern[k - 1]) + "\n";
            if (k + 1 < ebene.size()) o += "/Next " + ref(nummern[k + 1]) + "\n";
            // A negative /Count means the item starts closed; the entries below it start closed
            // too, so only the direct ones count.
            if (!p.Unter.empty())
                o += "/First " + ref(kinder.first) + "\n/Last " + ref(kinder.second) +
                     "\n/Count -" + std::to_string(p.Unter.size()) + "\n";
            // An index outside the page list goes to the first or the last page; the list must not
            // be empty, since the upper bound would then be -1.
            const auto s = static_cast<std::size_t>(std::clamp<std::int64_t>(
                p.Seite, 0, static_cast<std::int64_t>(seiten_.size()) - 1));
            o += "/Dest [" + ref(seiten_[s]) + " /Fit]\n>>";
            objekt_(nummern[k], o);
        }
        // Needs at least one item: the recursion ensures it with its test of Unter, the caller
        // must for the top level.
        return {nummern.front(), nummern.back()};
    }

    std::uint64_t naechste() const { return naechste_; }

  private:
    const std::vector<std::uint64_t>& seiten_;
    std::uint64_t naechste_;
    const std::function<void(std::uint64_t, const std::string&)>& objekt_;
};

} // namespace

std::string pdfTitel(std::string_view text) {
    // FEFF is the byte order mark that tells a PDF reader the string is big-endian UTF-16.
    std::string z = "<FEFF";
    const bool utf8 = istUtf8(text);
    for (std::size_t i = 0; i < text.size();) {
        std::uint32_t cp;
        const auto b = static_cast<unsigned char>(text[i]);
        if (!utf8 || b < 0x80) {
            cp = utf8 ? b : cp1252Zeichen(b);
            ++i;
        } else {
            const int n = utf8Zeichen(text, i);
            // The mask drops the length marks of the first byte: E2 82 AC has n 3, so 2 remains,
            // and the next bytes make 0x82 and then 0x20AC.
            cp = b & (0x7F >> n);
            for (int k = 1; k < n; ++k)
                cp = (cp << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
            i += static_cast<std::size_t>(n);
        }
        if (cp == '\t' || cp == '\n' || cp == '\r') cp = 0x20;
        if (unzeigbar(cp)) cp = Ersatzzeichen;
        if (cp >= 0x10000) {
            // A pair of surrogates: U+1F600 leaves 0xF600, written as D83D DE00.
            cp -= 0x10000;
            haengeHexAn(z, 0xD800 + (cp >> 10));
            haengeHexAn(z, 0xDC00 + (cp & 0x3FF));
        } else {
            haengeHexAn(z, cp);
        }
    }
    return z + ">";
}

std::uint64_t
schreibeGliederung(const std::vector<TGliederungspunkt>& punkte,
                   const std::vector<std::uint64_t>& seiten, std::uint64_t erstes,
                   const std::function<void(std::uint64_t, const std::string&)>& objekt) {
    TGliederungsSchreiber s(seiten, erstes + 1, objekt);
    const auto [erster, letzter] = s.schreibeEbene(punkte, erstes);
    objekt(erstes, "<<\n/Type /Outlines\n/First " + ref(erster) + "\n/Last " + ref(letzter) +
                       "\n/Count " + std::to_string(punkte.size()) + "\n>>");
    return s.naechste();
}

std::vector<TGliederungspunkt> Routinengliederung(TStruk& wurzel, const TParser& quelle,
                                                  const std::vector<std::int32_t>& seiten,
                                                  std::int32_t erstesBlatt) {
    const std::vector<TRoutinenEintrag> routinen = sammleRoutinen(wurzel, quelle);
    // The sheet of a page number: the first that carries it (its strips follow).
    auto blatt = [&](std::int32_t seite) {
        // With pages {1, 2, 2, 3} and erstesBlatt 4, page 2 gives sheet 5 and page 3 sheet 7; a
        // page not in the list falls back to erstesBlatt.
        const auto it = std::find(seiten.begin(), seiten.end(), seite);
        return erstesBlatt +
               static_cast<std::int32_t>(it == seiten.end() ? 0 : it - seiten.begin());
    };
    // Entries are made in source order, each enclosing routine before those
    // nested in it; a routine's entry sits below its nearest printed
    // enclosing one. The way to an entry is kept as indices, since the
    // vectors grow.
    std::vector<TGliederungspunkt> punkte;
    std::vector<std::vector<std::size_t>> wege(routinen.size());
    std::vector<bool> gedruckt(routinen.size(), false);
    for (std::size_t i = 0; i < routinen.size(); ++i) {
        TKomplex* k = routinen[i].Element ? routinen[i].Element->alsKomplex() : nullptr;
        // Such a routine stays unmarked in gedruckt, so those nested in it climb past it to the
        // next enclosing entry.
        if (!k || !k->BefehlLeiste) continue;
        std::int32_t e = routinen[i].Eltern;
        while (e >= 0 && !gedruckt[static_cast<std::size_t>(e)])
            e = routinen[static_cast<std::size_t>(e)].Eltern;
        // A nested routine is printed within its routine: without a page of
        // its own noted, its entry shows the page of the routine around it.
        std::int32_t seite = k->Seite;
        if (seite <= 0 && e >= 0)
            if (TKomplex* o = routinen[static_cast<std::size_t>(e)].Element->alsKomplex())
                seite = o->Seite;
        if (seite <= 0) continue;
        std::vector<TGliederungspunkt>* ebene = &punkte;
        std::vector<std::size_t> weg;
        if (e >= 0) {
            // A way of 0, 2 means punkte[0].Unter[2]; ebene is found anew for each routine,
            // because a push_back may move the entries it points to.
            weg = wege[static_cast<std::size_t>(e)];
            for (std::size_t schritt : weg)
                ebene = &(*ebene)[schritt].Unter;
        }
        weg.push_back(ebene->size());
        ebene->push_back({k->BefehlLeiste->Beschriftung, blatt(seite), {}});
        wege[i] = std::move(weg);
        gedruckt[i] = true;
    }
    return punkte;
}
