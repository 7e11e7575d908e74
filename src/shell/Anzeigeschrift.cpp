// The display font on both pages of a document window, and the measuring
// ahead of a large document's texts.
#include "export/arbeit.h"
#include "platform/qt/qtcanvas.h"
#include "shell/MDIEdit.h"
#include "shell/MDIFrame.h"
#include "source/browserzeilen.h"
#include "source/parser.h"

#include <QScrollBar>

#include <algorithm>
#include <string>
#include <unordered_set>

namespace {
// Whether most source lines differ from each other, judged from a thousand
// of them spread over the text: only then is measuring texts most of the
// geometry's work (a generated unit that repeats its lines finds its widths
// remembered after the first few).
bool meistVerschieden(TParser& quelle) {
    const int n = quelle.gibZeilenAnzahl();
    const int schritt = std::max(1, n / 1000);
    std::unordered_set<std::string> gesehen;
    int gezogen = 0;
    std::string zeile;
    for (int i = 1; i <= n; i += schritt, ++gezogen) {
        int nr = i;
        quelle.gibZeile(nr, zeile);
        gesehen.insert(zeile);
    }
    return 2 * gesehen.size() >= static_cast<std::size_t>(gezogen);
}
} // namespace

void TEditForm::messeTexteVoraus() {
    const unsigned kerne = Arbeitskerne();
    if (kerne < 2 || !Quelle || !Wurzel || Quelle->gibZeilenAnzahl() < VorausmessenAbZeilen ||
        !meistVerschieden(*Quelle))
        return;
    TBreitenVorlauf vorlauf;
    TGroesse egal{};
    notiereTexte(*Strukturleinwand, vorlauf, [&] { Wurzel->geoBerechnen(egal); });
    // The collections keep the sizes of that run under the current stand;
    // the real run must not take them.
    GeometrieVeraltet();
    vorlauf.messe(kerne);
}

bool TEditForm::gibSchrift(Canvas& c) {
    const TAnzeigeschrift& s = Rahmen.FontDialog1;
    const bool anders =
        c.fontName() != s.Name || c.fontHeight() != s.Hoehe || c.fontStyle() != s.Stil;
    c.setFontName(s.Name);
    c.setFontHeight(s.Hoehe);
    c.setFontStyle(s.Stil);
    c.setFontColor(s.Farbe);
    if (anders) GeometrieVeraltet();
    return anders;
}

void TEditForm::neueSchriftAnwenden() {
    // Both pages take the font together, whichever is painted first; their
    // ranges are measured again only when the font really changed.
    if (!neueSchrift || !Wurzel || !Textansicht) return;
    neueSchrift = false;
    const bool struktur = gibSchrift(Leinwand1());
    const bool text = gibSchrift(Leinwand2());
    if (struktur) {
        const TStelle stelle = Blickpunkt();
        const int x = HorizontalBar->value();
        messeTexteVoraus();
        StrukturBereiche();
        if (stelle.Zeile) {
            gemerktX = x;
            stelleWieder(stelle);
        }
    }
    if (text) TextBereiche();
}
