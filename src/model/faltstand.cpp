#include "model/faltstand.h"

#include "model/komplex.h"
#include "model/kopf.h"
#include "model/rumpf.h"
#include "source/parser.h"

#include <string_view>

namespace {

// The first source line of e from its first byte on, without blanks at
// either end; the bar's caption when the element has no text of its own.
std::string_view ersteZeile(const TKomplex& e) {
    std::string_view text;
    if (e.Parser && e.TextAnfang >= 1 &&
        static_cast<std::size_t>(e.TextAnfang) <= e.Parser->text().size()) {
        text = std::string_view(e.Parser->text()).substr(static_cast<std::size_t>(e.TextAnfang - 1));
        text = text.substr(0, text.find_first_of("\r\n"));
    } else {
        text = e.BefehlLeiste->Beschriftung;
    }
    const std::size_t a = text.find_first_not_of(" \t");
    if (a == std::string_view::npos) return {};
    return text.substr(a, text.find_last_not_of(" \t") - a + 1);
}

// Walks every element below e (chains in a loop, nesting recursing) and calls
// besuch(leiste, key, ordinal) for each command bar. The key of a bar holds
// those of the bars around it, so that equal constructs in different places
// stay apart.
template <class Besuch> class TLeistengang {
  public:
    explicit TLeistengang(Besuch& besuch) : Besuch_(besuch) {}

    void gehe(TStruk& e, const std::string& umgebung) {
        for (TStruk* z = &e; z; z = z->Naechster.get()) {
            if (z->alsZeile()) continue;
            auto* komplex = dynamic_cast<TKomplex*>(z);
            if (!komplex) continue;
            const std::string* innen = &umgebung;
            std::string schluessel;
            if (komplex->BefehlLeiste) {
                schluessel = umgebung;
                schluessel += '\x1f';
                schluessel += komplex->Klassenname();
                schluessel += ' ';
                schluessel += std::to_string(komplex->Anfangssymbol);
                schluessel += ' ';
                schluessel += ersteZeile(*komplex);
                Besuch_(*komplex->BefehlLeiste, schluessel, Zaehler_[schluessel]++);
                innen = &schluessel;
            }
            if (auto* kopf = dynamic_cast<TKopf*>(komplex)) {
                if (kopf->KopfZeilen) gehe(*kopf->KopfZeilen, *innen);
                if (kopf->Rumpf) gehe(*kopf->Rumpf, *innen);
                if (TStruk* sonst = kopf->gibElseRumpf()) gehe(*sonst, *innen);
            }
            if (komplex->K)
                for (tKnoten* k = komplex->K->erster; k; k = k->weiter)
                    if (k->Objekt) gehe(*k->Objekt, *innen);
        }
    }

  private:
    Besuch& Besuch_;
    std::unordered_map<std::string, std::size_t> Zaehler_;
};

template <class Besuch> void jedeLeiste(TStruk& wurzel, Besuch besuch) {
    TLeistengang<Besuch> gang(besuch);
    gang.gehe(wurzel, std::string());
}

} // namespace

TFaltstand merkeFaltstand(TStruk& wurzel) {
    TFaltstand stand;
    jedeLeiste(wurzel, [&stand](TLeiste& l, const std::string& schluessel, std::size_t) {
        stand.Leisten[schluessel].push_back(l.gefaltet);
    });
    return stand;
}

std::size_t setzeFaltstand(TStruk& wurzel, const TFaltstand& stand) {
    std::size_t gesetzt = 0;
    jedeLeiste(wurzel, [&](TLeiste& l, const std::string& schluessel, std::size_t nr) {
        const auto it = stand.Leisten.find(schluessel);
        if (it == stand.Leisten.end() || nr >= it->second.size()) return;
        l.gefaltet = it->second[nr];
        ++gesetzt;
    });
    return gesetzt;
}
