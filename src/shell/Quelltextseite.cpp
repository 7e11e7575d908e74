// The source page of a document window: the numbered lines, painted with
// the lines marked, and a double click that shows a line's element.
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
    BalkenLegen();
    neueSchriftAnwenden();
    if (!Textansicht) return;
    Programmtext->Seitenschritte(Leinwand2());
    p.scale(Massstab_, Massstab_);
    if (QuellmarkeErste > 0) {
        // The marked lines lie under the text, across the page.
        const int zh = Textansicht->Zeilenhoehe;
        const int oben = (QuellmarkeErste - 1) * zh - ProgTVScrollBar->value();
        const int hoehe = (QuellmarkeLetzte - QuellmarkeErste + 1) * zh;
        if (oben < Programmtext->Sichthoehe() && oben + hoehe > 0)
            p.fillRect(QRect(0, oben, Programmtext->Sichtbreite(), hoehe), QColor(255, 236, 160));
    }
    Textleinwand->setzeMaler(&p);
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
    Textleinwand->setzeMaler(nullptr);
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
