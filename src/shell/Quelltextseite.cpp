// The source page of a document window: the numbered lines, painted with
// the lines marked, and a double click that shows a line's element.
#include "platform/einstellungen.h"
#include "platform/farbvorlagen.h"
#include "platform/qt/qtcanvas.h"
#include "shell/MDIEdit.h"
#include "shell/PaintBox.h"
#include "shell/Seite.h"
#include "source/browserzeilen.h"
#include "source/parser.h"

#include <QPainter>
#include <QScrollBar>

#include <algorithm>

void TEditForm::TextBereiche() {
    TGroesse g{};
    if (Textansicht) Textansicht->geoBerechnen(g);
    Programmtext->Bereiche(Leinwand2(), g);
    Grenzen();
}

void TEditForm::PaintBox2Paint(QPainter& p) {
    if (Arbeiten > 0) {
        p.drawPixmap(0, 0, Standbild2);
        return;
    }
    BalkenLegen();
    neueSchriftAnwenden();
    if (!Textansicht) return;
    Programmtext->Seitenschritte(Leinwand2());
    // The page is dark when the structure page is (light depth colours, not
    // under the classic rules): the text, the marked lines' band and the
    // number column's separator follow.
    const bool dunkel = !klassisch() && brauchtDunkleSeite(Einstellungen.Farben);
    if (dunkel) p.fillRect(PaintBox2->rect(), alsQColor(Dunkelseite));
    p.scale(Massstab_, Massstab_);
    // A match on this page is shown by itself, over its text.
    QRect fund;
    if (QuellmarkeErste > 0 && QuellmarkeErste == QuellmarkeLetzte && Quelle) {
        int nr = QuellmarkeErste;
        std::string zeile;
        Quelle->gibZeile(nr, zeile);
        std::size_t ab = 0, laenge = 0;
        const bool ist = Fundnummer >= 0 && !FundeAufStruktur &&
                         Quellfunde[static_cast<std::size_t>(Fundnummer)] == QuellmarkeErste;
        if (nr > 0 && ist && Fundstelle(zeile, false, ab, laenge)) {
            Canvas& c = Leinwand2();
            const int zh = Textansicht->Zeilenhoehe;
            const int oben = (QuellmarkeErste - 1) * zh - ProgTVScrollBar->value();
            const int links = Textansicht->Nummernspalte + 5 - ProgTHScrollBar->value() +
                              c.textWidth(zeile.substr(0, ab));
            fund =
                QRect(links - 1, std::max(1, oben), c.textWidth(zeile.substr(ab, laenge)) + 2, zh);
        }
    }
    if (QuellmarkeErste > 0 && fund.isNull()) {
        // The marked lines lie under the text, across the page.
        const int zh = Textansicht->Zeilenhoehe;
        const int oben = (QuellmarkeErste - 1) * zh - ProgTVScrollBar->value();
        const int hoehe = (QuellmarkeLetzte - QuellmarkeErste + 1) * zh;
        if (oben < Programmtext->Sichthoehe() && oben + hoehe > 0)
            p.fillRect(QRect(0, oben, Programmtext->Sichtbreite(), hoehe),
                       dunkel ? QColor(84, 70, 24) : QColor(255, 236, 160));
    }
    Textleinwand->setzeMaler(&p);
    const TFarbe schrift = Textleinwand->fontColor();
    const TFarbe stift = Textleinwand->penColor();
    const TPinselStil pinsel = Textleinwand->brushStyle();
    // The texts have no ground of their own (not under the classic rules),
    // so the marked lines' band runs on behind them.
    if (!klassisch()) Textleinwand->setBrushStyle(TPinselStil::clear);
    if (dunkel) {
        Textleinwand->setFontColor(DunklerText);
        Textleinwand->setPenColor(DunklerTrenner);
    }
    const int breite = Programmtext->Sichtbreite();
    const int hoehe = Programmtext->Sichthoehe();
    if (klassisch() || ProgTHScrollBar->value() == 0) {
        Textansicht->zeichne(-ProgTHScrollBar->value(), -ProgTVScrollBar->value(), breite, hoehe);
    } else {
        // Scrolled sideways, the text shows only right of the separator; the
        // number column is drawn on its own, unscrolled.
        const int trenner = Textansicht->Nummernspalte + 1;
        p.setClipRect(QRect(trenner, 0, std::max(0, breite - trenner), hoehe));
        Textansicht->zeichne(-ProgTHScrollBar->value(), -ProgTVScrollBar->value(), breite, hoehe);
        p.setClipRect(QRect(0, 0, trenner, hoehe));
        Textansicht->zeichne(0, -ProgTVScrollBar->value(), breite, hoehe);
        p.setClipping(false);
    }
    if (!klassisch()) {
        // The selection: its band over the text drawn, and the text in it
        // drawn again in the selection's text colour, the lines shown only.
        const int zh = std::max(1, Textansicht->Zeilenhoehe);
        const int erste = ProgTVScrollBar->value() / zh + 1;
        const QRegion auswahl =
            AuswahlZeichnen(p, erste, erste + Programmtext->Sichthoehe() / zh + 1);
        if (!auswahl.isEmpty()) {
            const QColor farbe = PaintBox2->palette().color(QPalette::HighlightedText);
            Textleinwand->setFontColor(static_cast<TFarbe>(farbe.red()) |
                                       static_cast<TFarbe>(farbe.green()) << 8 |
                                       static_cast<TFarbe>(farbe.blue()) << 16);
            p.setClipRegion(auswahl);
            Textansicht->zeichne(-ProgTHScrollBar->value(), -ProgTVScrollBar->value(), breite,
                                 hoehe);
            p.setClipping(false);
        }
    }
    Textleinwand->setFontColor(schrift);
    Textleinwand->setPenColor(stift);
    Textleinwand->setBrushStyle(pinsel);
    Textleinwand->setzeMaler(nullptr);
    if (!fund.isNull()) FundZeichnen(p, fund);
}

bool TEditForm::Doppelklick2(int, int y) {
    if (!Textansicht || !Wurzel) return false;
    const int zh = std::max(1, Textansicht->Zeilenhoehe);
    const auto nr = static_cast<std::int32_t>((y / Massstab_ + ProgTVScrollBar->value()) / zh) + 1;
    if (nr < 1 || nr > Quelle->gibZeilenAnzahl()) return false;
    QuellmarkeErste = QuellmarkeLetzte = nr;
    InStrukturZeigen(nr);
    return true;
}
