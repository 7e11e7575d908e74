#include "model/navigation.h"

#include "platform/einstellungen.h"
#include "source/parser.h"

#include <algorithm>

namespace {
char klein(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool wortzeichen(char c) {
    const auto b = static_cast<unsigned char>(c);
    return b >= 0x80 || b == '_' || (b >= '0' && b <= '9') || (b >= 'a' && b <= 'z') ||
           (b >= 'A' && b <= 'Z');
}

bool gesetzt(const TStruk& e) {
    return e.Zeichenstand == Zeichenlauf;
}

// A bar on the way changed: the nodes on it are measured again by the next
// geometry pass.
void neuVermessen(const TWeg& weg) {
    for (const TWegSchritt& s : weg.Schritte)
        if (s.Knoten) s.Knoten->GeoStand = 0;
}
} // namespace

std::size_t findeText(std::string_view text, const TSuchmuster& muster, std::size_t ab) {
    const std::string_view m = muster.Text;
    if (m.empty() || m.size() > text.size()) return std::string_view::npos;
    const char erstes = klein(m[0]);
    const char ERSTES =
        erstes >= 'a' && erstes <= 'z' ? static_cast<char>(erstes - 'a' + 'A') : erstes;
    for (std::size_t i = ab; i + m.size() <= text.size(); ++i) {
        if (muster.Gross) {
            if (text[i] != m[0] || text.compare(i, m.size(), m) != 0) continue;
        } else {
            if (text[i] != erstes && text[i] != ERSTES) continue;
            std::size_t j = 1;
            while (j < m.size() && klein(text[i + j]) == klein(m[j]))
                ++j;
            if (j < m.size()) continue;
        }
        if (muster.Wort && ((i > 0 && wortzeichen(text[i - 1])) ||
                            (i + m.size() < text.size() && wortzeichen(text[i + m.size()]))))
            continue;
        return i;
    }
    return std::string_view::npos;
}

std::vector<tZeile*> findeZeilen(TStruk& e, const TSuchmuster& muster, std::size_t grenze) {
    std::vector<tZeile*> funde;
    if (muster.Text.empty() || grenze == 0) return funde;
    TWeg weg;
    auto pruefe = [&](TStruk& z, const TWeg&) {
        if (tZeile* zeile = z.alsZeile();
            zeile && findeText(zeile->Zeilentext, muster) != std::string_view::npos) {
            funde.push_back(zeile);
            if (funde.size() >= grenze) return TGang::Ende;
        }
        return TGang::Weiter;
    };
    durchlaufe(e, weg, pruefe);
    return funde;
}

std::vector<std::int32_t> findeQuellzeilen(TParser& quelle, const TSuchmuster& muster,
                                           std::size_t grenze) {
    std::vector<std::int32_t> funde;
    if (muster.Text.empty()) return funde;
    std::string zeile;
    for (int i = 1; i <= quelle.gibZeilenAnzahl() && funde.size() < grenze; ++i) {
        int nr = i;
        quelle.gibZeile(nr, zeile);
        if (nr == 0) break;
        if (findeText(zeile, muster) != std::string_view::npos) funde.push_back(i);
    }
    return funde;
}

TWeg wegZu(TStruk& root, const TStruk* ziel) {
    TWeg weg;
    auto suche = [ziel](TStruk& z, const TWeg&) {
        return &z == ziel ? TGang::Ende : TGang::Weiter;
    };
    if (ziel && !durchlaufe(root, weg, suche)) return weg;
    return {};
}

tZeile* zeileZu(TStruk& root, std::int32_t nr) {
    tZeile* beste = nullptr;
    tZeile* erste = nullptr;
    TWeg weg;
    auto suche = [&](TStruk& z, const TWeg&) {
        tZeile* zeile = z.alsZeile();
        if (!zeile || zeile->Zeilennummer <= 0) return TGang::Weiter;
        if (!erste || zeile->Zeilennummer < erste->Zeilennummer) erste = zeile;
        if (zeile->Zeilennummer <= nr && (!beste || zeile->Zeilennummer > beste->Zeilennummer))
            beste = zeile;
        return beste && beste->Zeilennummer == nr ? TGang::Ende : TGang::Weiter;
    };
    durchlaufe(root, weg, suche);
    return beste ? beste : erste;
}

TZeilenbereich zeilenbereich(TStruk& e, const TParser& quelle) {
    TZeilenbereich b;
    const std::string& text = quelle.text();
    TWeg weg;
    auto miss = [&](TStruk& z, const TWeg&) {
        const tZeile* zeile = z.alsZeile();
        if (!zeile || zeile->Zeilennummer <= 0) return TGang::Weiter;
        // The line of the last byte: the first line and the line ends up to it.
        std::int32_t letzte = zeile->Zeilennummer;
        const auto von = static_cast<std::size_t>(std::max(1, zeile->TextAnfang)) - 1;
        auto bis = std::min(text.size(), static_cast<std::size_t>(std::max(0, zeile->TextEnde)));
        // A line's text may end with its line end.
        const auto leer = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
        while (bis > von && leer(text[bis - 1]))
            --bis;
        if (von < bis)
            letzte += static_cast<std::int32_t>(
                std::count(text.begin() + static_cast<std::ptrdiff_t>(von),
                           text.begin() + static_cast<std::ptrdiff_t>(bis), '\r'));
        if (b.Erste == 0 || zeile->Zeilennummer < b.Erste) b.Erste = zeile->Zeilennummer;
        b.Letzte = std::max(b.Letzte, letzte);
        return TGang::Weiter;
    };
    durchlaufeElement(e, weg, miss);
    return b;
}

bool oeffneWeg(const TWeg& weg) {
    bool geaendert = false;
    for (const TWegSchritt& s : weg.Schritte) {
        TKomplex* k = s.Element->alsKomplex();
        if (k && k->BefehlLeiste && k->BefehlLeiste->gefaltet) {
            k->BefehlLeiste->gefaltet = false;
            geaendert = true;
        }
    }
    if (geaendert) neuVermessen(weg);
    return geaendert;
}

bool setzeLeisten(const TWeg& weg, bool gefaltet) {
    TStruk* e = weg.ziel();
    if (!e) return false;
    bool geaendert = false;
    TWeg unten = weg;
    auto setze = [&](TStruk& z, const TWeg& w) {
        if (w.Schritte.back().Knoten) w.Schritte.back().Knoten->GeoStand = 0;
        if (z.alsZeile()) return TGang::Weiter;
        TKomplex* k = z.alsKomplex();
        if (k && k->BefehlLeiste && k->BefehlLeiste->gefaltet != gefaltet) {
            k->BefehlLeiste->gefaltet = gefaltet;
            geaendert = true;
        }
        return TGang::Weiter;
    };
    durchlaufeElement(*e, unten, setze);
    if (geaendert) neuVermessen(weg);
    return geaendert;
}

namespace {
// Where the element of step s of the way probably starts, from what the last
// drawing placed: a node of the same collection that was placed, and the
// sizes of the nodes between; without one, the top of oben (the innermost
// placed element above) and the nodes before.
std::int64_t schaetzeKnoten(const TWegSchritt& s, std::int64_t oben, std::int64_t fenster) {
    const bool nebeneinander = dynamic_cast<const tKollectionNE*>(s.Kollektion) != nullptr;
    std::int64_t versatz = 0, ziel = 0;
    bool zielGesehen = false;
    // The last placed node up to the sought one, else the first after it.
    bool hat = false;
    std::int64_t bezug = 0, bezugVersatz = 0;
    for (const tKnoten* k = s.Kollektion->erster; k; k = k->weiter) {
        if (k == s.Knoten) {
            ziel = versatz;
            zielGesehen = true;
        }
        if (k->Objekt && k->sichtbar && gesetzt(*k->Objekt)) {
            if (zielGesehen && hat && k != s.Knoten) break;
            hat = true;
            bezug = fenster + k->Objekt->Oben;
            bezugVersatz = versatz;
            if (zielGesehen) break;
        }
        if (!nebeneinander) versatz += static_cast<std::int64_t>(k->Hoehe) + k->Abstand;
    }
    return hat ? bezug + (ziel - bezugVersatz) : oben + ziel;
}
} // namespace

bool findeLage(TStruk& root, const TWeg& weg, std::int32_t breite, std::int32_t hoehe,
               std::int32_t& y) {
    const TStruk* ziel = weg.ziel();
    if (!ziel || hoehe <= 0) return false;
    const auto& S = weg.Schritte;
    std::int64_t fenster = 0;
    std::size_t vorigeTiefe = 0;
    // The innermost composite on the way that a drawing placed, with its
    // rectangle in diagram units: later windows draw it alone, as its owner
    // did, instead of the whole diagram down to it.
    std::size_t anker = 0; // 0: none; else the step after it
    std::int64_t ankerOben = 0, ankerUnten = 0;
    std::int32_t ankerLinks = 0, ankerRechts = 0;
    const int runden = 256 + 4 * static_cast<int>(S.size());
    for (int runde = 0; runde < runden; ++runde) {
        if (anker == 0) {
            root.zeichne(0, static_cast<std::int32_t>(-fenster), breite, hoehe);
        } else {
            Zeichengrenze = hoehe;
            if (++Zeichenlauf == 0) Zeichenlauf = 1;
            S[anker - 1].Element->zeichne(
                ankerLinks, static_cast<std::int32_t>(ankerOben - fenster), ankerRechts,
                static_cast<std::int32_t>(ankerUnten - fenster));
        }
        if (gesetzt(*ziel)) {
            y = static_cast<std::int32_t>(fenster + ziel->Oben);
            return true;
        }
        std::size_t d = S.size();
        while (d > anker && !gesetzt(*S[d - 1].Element))
            --d;
        for (std::size_t i = d; i > anker; --i)
            if (const TKomplex* k = S[i - 1].Element->alsKomplex(); k && gesetzt(*k)) {
                anker = i;
                ankerLinks = k->Links;
                ankerRechts = k->Rechts;
                ankerOben = fenster + k->Oben;
                ankerUnten = fenster + k->Unten;
                break;
            }
        // d: the steps before it hold the innermost placed element.
        const std::int64_t oben = d > 0 ? fenster + S[d - 1].Element->Oben : 0;
        std::int64_t schaetzung = oben;
        for (std::size_t j = d; j < S.size(); ++j) {
            if (S[j].Knoten) {
                schaetzung = schaetzeKnoten(S[j], oben, fenster);
                break;
            }
            const tZeile* z = S[j].Element->alsZeile();
            const tZeile* vor = d > 0 ? S[d - 1].Element->alsZeile() : nullptr;
            if (z && vor) {
                // A later line of the chain the placed line belongs to.
                schaetzung = oben + static_cast<std::int64_t>(z->KettenNr - vor->KettenNr) *
                                        std::max(1, vor->Hoehe);
                break;
            }
        }
        // No deeper element placed and the estimate does not move the window
        // on: what is sought lies further down than the estimate says (below
        // tall head lines), and the windows go on down from here.
        if (runde > 0 && d <= vorigeTiefe && schaetzung <= fenster)
            schaetzung = fenster + hoehe / 2 + 1;
        vorigeTiefe = d;
        fenster = std::clamp<std::int64_t>(schaetzung, 0, INT32_MAX);
    }
    return false;
}

TRechteck zeilenRechteck(const tZeile& z) {
    TRechteck r;
    r.Links = z.Links;
    r.Oben = z.Oben;
    const std::int32_t breite =
        Einstellungen.Zeilennummerierung ? z.Breite + z.NummernBreite + 5 : z.Breite;
    r.Rechts = z.Links + breite;
    r.Unten = z.Oben + z.Hoehe;
    return r;
}

TWeg elementAm(TStruk& root, std::int32_t x, std::int32_t y, bool mitLeiste) {
    TWeg gefunden;
    TWeg weg;
    auto pruefe = [&](TStruk& z, const TWeg& w) {
        if (tZeile* zeile = z.alsZeile()) {
            if (mitLeiste || !gesetzt(*zeile)) return TGang::Weiter;
            const TRechteck r = zeilenRechteck(*zeile);
            if (x >= r.Links && x < r.Rechts && y >= r.Oben && y < r.Unten) {
                gefunden = w;
                return TGang::Ende;
            }
            return TGang::Weiter;
        }
        TKomplex* k = z.alsKomplex();
        if (!k) return TGang::Weiter;
        // An element in a collection is current only when the last drawing
        // placed it; bodies and the root never place themselves.
        if (!gesetzt(*k)) {
            if (w.Schritte.back().Knoten) return TGang::Auslassen;
            // A body: its owner, placed, drew it and its bar just now.
            if (const TLeiste* l = k->BefehlLeiste.get();
                l && x >= l->Links && x <= l->Rechts && y >= l->Oben && y <= l->Unten) {
                gefunden = w;
                if (l->gefaltet) return TGang::Auslassen;
            }
            return TGang::Weiter;
        }
        if (x < k->Links || x > k->Rechts || y < k->Oben || y > k->Unten) return TGang::Auslassen;
        if (k->BefehlLeiste) gefunden = w;
        return k->BefehlLeiste && k->BefehlLeiste->gefaltet ? TGang::Auslassen : TGang::Weiter;
    };
    durchlaufe(root, weg, pruefe);
    return gefunden;
}
