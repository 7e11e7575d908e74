// Captures arbitrary bytes and drives the tree as the windows and the print
// job do: geometry, drawing at scroll positions, clicks that fold, print
// geometry, printing, the contents list and the tree dump, all on recording
// canvases. Nothing may crash, hang or lose text: every token that is not a
// blank or a line end must lie in the text range of some line of the tree.
#include "app/baumdump.h"
#include "constructs/programm.h"
#include "model/erfassungslauf.h"
#include "platform/aufzeichnung.h"
#include "platform/aufzeichnungsdrucker.h"
#include "platform/einstellungen.h"
#include "platform/meldung.h"
#include "regelwahl.h"
#include "source/symbolmengen.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

namespace {

class Stumm : public TMeldungsziel {
  public:
    void zeige(TMeldungsArt, const std::string&) override {}
};

// Stops at a broken rule, saying which.
void pruefe(bool bedingung, const char* regel) {
    if (bedingung) return;
    std::fprintf(stderr, "capture_fuzz: %s\n", regel);
    std::abort();
}

// Depths in range, texts within the limit, chains numbered 1, 2, 3 ...
// and every significant token inside a line's range.
void pruefeBaum(TDokument& d) {
    const TParser& p = *d.Parser;
    std::vector<char> gedeckt(p.TextLaenge + 2, 0);
    besucheAlle(*d.Wurzel, [&](TStruk& e) {
        pruefe(e.Tiefe <= 11, "depth within 0 .. 11");
        tZeile* z = e.alsZeile();
        if (!z) return;
        pruefe(z->Zeilentext.size() <= 255, "texts of at most 255 bytes");
        if (tZeile* n = z->naechsteZeile())
            pruefe(n->KettenNr == z->KettenNr + 1, "chains numbered one after the other");
        if (z->TextAnfang >= 1 && z->TextEnde >= z->TextAnfang)
            for (std::int32_t b = z->TextAnfang;
                 b <= z->TextEnde && static_cast<std::uint32_t>(b) <= p.TextLaenge; ++b)
                gedeckt[static_cast<std::size_t>(b)] = 1;
    });
    for (tKnoten* k = d.Wurzel->K->erster; k; k = k->weiter)
        if (tZeile* z = k->Objekt->alsZeile()) pruefe(z->KettenNr == 1, "chains start at 1");
    // Bytes that a line shows: not blanks, line-end bytes, or hidden line
    // comments (from "//" to the next CR while the setting hides them). The
    // modern rules read a tab as a blank, so a line may end before trailing
    // tabs as it does before trailing blanks.
    const std::string& t = p.text();
    const bool tabIstLeer = p.regelwerk() == Regelwerk::modern;
    std::vector<char> gezeigt(t.size() + 2, 0);
    bool verborgen = false;
    for (std::size_t b = 0; b < t.size(); ++b) {
        const char c = t[b];
        if (c == '/' && Einstellungen.ZKommAusbl && b + 1 < t.size() && t[b + 1] == '/')
            verborgen = true;
        if (c == '\r') verborgen = false;
        gezeigt[b + 1] = !verborgen && c != ' ' && c != '\r' && c != '\n' && c != '\0' &&
                         !(tabIstLeer && c == '\t');
    }
    // Comments after the last other token may be left out when a then
    // branch closes the text (its "end" is the last token it takes).
    std::int32_t letztes = p.SymbolAnzahl - 1;
    while (letztes > 0 && Fuellsymbole.contains(p.Code(letztes)))
        --letztes;
    for (std::int32_t i = 1; i <= letztes; ++i) {
        const TSymbol& s = p.Symbol(i);
        // The repeat figure shows its keyword as the fixed "Repeat " of its
        // footer.
        if (s.Code == syRepeat) continue;
        for (std::int32_t b = s.Anfang; b <= s.Ende; ++b) {
            if (!gezeigt[static_cast<std::size_t>(b)] || gedeckt[static_cast<std::size_t>(b)])
                continue;
            std::fprintf(stderr, "token %d code %d at %d..%d, byte %d\n", i, s.Code, s.Anfang,
                         s.Ende, b);
            pruefe(false, "every shown byte of the text in a line");
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Stumm stumm;
    static TAufzeichnungsDrucker drucker(nullptr, false);
    setzeMeldungsziel(&stumm);
    setzePrinter(&drucker);
    if (size < 2 || size > 200000) return 0;
    // The first two bytes choose the settings, the rule set and the scroll
    // positions.
    const std::uint8_t a = data[0], b = data[1];
    Einstellungen = TEinstellungen{};
    Einstellungen.gefBeiStart = a & 1;
    Einstellungen.Zeilennummerierung = a & 2;
    Einstellungen.Zeilennum = a & 4;
    Einstellungen.ZKommAusbl = a & 8;
    drucker.Flaeche.setFontHeight(Einstellungen.Zeichenhoehe);

    TAufzeichnungsCanvas leinwand(nullptr, false);
    const std::string text(reinterpret_cast<const char*>(data) + 2, size - 2);
    TDokument d = erfasseText(text, waehleRegeln(a & 32), &leinwand);
    if (!d.Ok) return 0;
    pruefeBaum(d);
    if (a & 64) {
        // Captured with routines and sections captured ahead on workers, the
        // tree is the same.
        TErfassungslauf lauf;
        lauf.Helfer = 3;
        lauf.HelferAb = 0;
        std::ostringstream eins, viele;
        schreibeBaum(eins, "fuzz", d);
        {
            const TErfassungslaufWahl wahl(lauf);
            TDokument v = erfasseText(text, waehleRegeln(a & 32), &leinwand);
            schreibeBaum(viele, "fuzz", v);
            pruefe(v.Elemente == d.Elemente, "as many elements captured with workers ahead");
        }
        pruefe(eins.str() == viele.str(), "the same tree captured with workers ahead");
    }
    if (a & 16) oeffneAlleLeisten(*d.Wurzel);

    TGroesse g = bildschirmGeometrie(d, false);
    const std::int32_t x = -(b & 15) * 37, y = -(b >> 4) * 53;
    d.Wurzel->zeichne(x, y, 640, 480);
    // Clicks at a few points of the drawing, each followed by what the
    // window does: scroll correction, geometry, drawing.
    for (int k = 0; k < 4; ++k) {
        std::int32_t dx = 0, dy = 0;
        d.Wurzel->Maus((a * 7 + k * 131) % 640, (b * 5 + k * 97) % 480, dx, dy);
        pruefe(dx >= 0 && dy >= 0, "scroll corrections not negative");
        g = bildschirmGeometrie(d, false);
        d.Wurzel->zeichne(x + dx, y + dy, 640, 480);
    }
    d.Wurzel->zeichne(0, 0, static_cast<std::int32_t>(g.Breite), g.Hoehe);

    TGroesse p{0, 0};
    d.Wurzel->initInhalt();
    d.Wurzel->DruckBerechnen(p);
    d.Wurzel->Drucken(0, -(b * 11), 2000, 2800, 1);
    TGroesse i{0, 0};
    d.Wurzel->K->InhaltBerechnen(i);
    d.Wurzel->K->InhaltDrucken(0, 0, 2000, 2800);

    std::ostringstream baum;
    schreibeBaum(baum, "fuzz", d);
    pruefe(!baum.str().empty(), "a tree dump");
    return 0;
}
