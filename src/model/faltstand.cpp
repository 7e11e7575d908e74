#include "model/faltstand.h"

#include "model/navigation.h"
#include "source/parser.h"

#include <string_view>

namespace {

// The first source line of e from its first byte on, without blanks at
// either end; the bar's caption when the element has no text of its own.
std::string_view ersteZeile(const TKomplex& e) {
    std::string_view text;
    if (e.Parser && e.TextAnfang >= 1 &&
        static_cast<std::size_t>(e.TextAnfang) <= e.Parser->text().size()) {
        text =
            std::string_view(e.Parser->text()).substr(static_cast<std::size_t>(e.TextAnfang - 1));
        text = text.substr(0, text.find_first_of("\r\n"));
    } else {
        text = e.BefehlLeiste->Beschriftung;
    }
    const std::size_t a = text.find_first_not_of(" \t");
    if (a == std::string_view::npos) return {};
    return text.substr(a, text.find_last_not_of(" \t") - a + 1);
}

// What tells a bar's construct apart: class, keyword and first line.
void kennung(std::string& aus, TKomplex& e) {
    aus += '\x1f';
    aus += e.Klassenname();
    aus += ' ';
    aus += std::to_string(e.Anfangssymbol);
    aus += ' ';
    aus += ersteZeile(e);
}

// Calls besuch(leiste, key) for each command bar below wurzel, in diagram
// order. The key of a bar holds those of the bars around it, so that equal
// constructs in different places stay apart. The keys of the way's elements
// are kept from one bar to the next, so that each bar adds only what lies
// below the way it shares with the bar before.
template <class Besuch> void jedeLeiste(TStruk& wurzel, Besuch besuch) {
    std::string schluessel;
    // Per step of the way last keyed: its element and the key's length up
    // to and with it.
    struct TStufe {
        const TStruk* element;
        std::size_t laenge;
    };
    std::vector<TStufe> stufen;
    auto gang = [&](TStruk& e, const TWeg& weg) {
        TKomplex* k = e.alsKomplex();
        if (!k || !k->BefehlLeiste) return TGang::Weiter;
        std::size_t gleich = 0;
        while (gleich < stufen.size() && gleich < weg.Schritte.size() &&
               stufen[gleich].element == weg.Schritte[gleich].Element)
            ++gleich;
        stufen.resize(gleich);
        schluessel.resize(gleich ? stufen.back().laenge : 0);
        for (std::size_t i = gleich; i < weg.Schritte.size(); ++i) {
            TStruk* schritt = weg.Schritte[i].Element;
            if (TKomplex* aussen = schritt->alsKomplex(); aussen && aussen->BefehlLeiste)
                kennung(schluessel, *aussen);
            stufen.push_back({schritt, schluessel.size()});
        }
        besuch(*k->BefehlLeiste, schluessel);
        return TGang::Weiter;
    };
    TWeg weg;
    durchlaufe(wurzel, weg, gang);
}

} // namespace

TFaltstand merkeFaltstand(TStruk& wurzel) {
    TFaltstand stand;
    jedeLeiste(wurzel, [&stand](TLeiste& l, const std::string& schluessel) {
        stand.Leisten[schluessel].push_back(l.gefaltet);
    });
    return stand;
}

std::size_t setzeFaltstand(TStruk& wurzel, const TFaltstand& stand) {
    std::size_t gesetzt = 0;
    // How many bars of each kept key came so far; a key kept for no bar
    // needs no count, since no bar of it takes a state.
    std::unordered_map<const std::vector<bool>*, std::size_t> gezaehlt;
    jedeLeiste(wurzel, [&](TLeiste& l, const std::string& schluessel) {
        const auto it = stand.Leisten.find(schluessel);
        if (it == stand.Leisten.end()) return;
        const std::size_t nr = gezaehlt[&it->second]++;
        if (nr >= it->second.size()) return;
        l.gefaltet = it->second[nr];
        ++gesetzt;
    });
    return gesetzt;
}
