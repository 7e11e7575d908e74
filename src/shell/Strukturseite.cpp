// The structure page of a document window: its painting, its ranges, and the
// mouse and commands that fold and unfold the diagram.
#include "constructs/programm.h"
#include "model/navigation.h"
#include "platform/qt/qtcanvas.h"
#include "shell/MDIEdit.h"
#include "shell/PaintBox.h"
#include "shell/Seite.h"

#include <QMenu>
#include <QPainter>
#include <QScrollBar>
#include <QSignalBlocker>

void TEditForm::StrukturBereiche() {
    TGroesse g{};
    if (Wurzel) Wurzel->geoBerechnen(g);
    // Setting the ranges puts both positions back to 0; callers that keep
    // the view fill gemerktX and gemerktY first.
    Struktur->Bereiche(Leinwand1(), g);
    Grenzen();
}

void TEditForm::PaintBox1Paint(QPainter& p) {
    BalkenLegen();
    neueSchriftAnwenden();
    if (!Wurzel) return;
    Struktur->Seitenschritte(Leinwand1());
    if (gemerktX != 0 || gemerktY != 0) {
        // This paint shows the restored view; the bars need not ask again.
        const QSignalBlocker h(HorizontalBar);
        const QSignalBlocker v(VertikalBar);
        HorizontalBar->setValue(gemerktX);
        VertikalBar->setValue(gemerktY);
        gemerktX = 0;
        gemerktY = 0;
    }
    p.scale(Massstab_, Massstab_);
    Strukturleinwand->setzeMaler(&p);
    Wurzel->zeichne(-HorizontalBar->value(), -VertikalBar->value(), Struktur->Sichtbreite(),
                    Struktur->Sichthoehe());
    Strukturleinwand->setzeMaler(nullptr);
    if (Markiert && Markiert->Zeichenstand == Zeichenlauf) {
        // The mark: a box around the line, in the highlight colour.
        const TRechteck r = zeilenRechteck(*Markiert);
        p.setPen(QPen(QColor(255, 120, 0), 2));
        p.setBrush(Qt::NoBrush);
        p.drawRect(QRect(QPoint(r.Links - 2, r.Oben - 1), QPoint(r.Rechts + 1, r.Unten)));
    }
}

void TEditForm::PaintBox1MouseDown(Qt::MouseButton knopf, int x, int y) {
    gemerktX = HorizontalBar->value();
    gemerktY = VertikalBar->value();
    if (Wurzel) {
        // The diagram is drawn at the negated scroll positions, so the
        // point is in the diagram's own coordinates.
        std::int32_t dX = 0;
        std::int32_t dY = 0;
        const QPoint p = Struktur->imInhalt(x, y);
        Wurzel->Maus(p.x(), p.y(), dX, dY);
        if (dX != 0) gemerktX -= dX;
        if (dY != 0) gemerktY -= dY;
        StrukturBereiche();
        PaintBox1->update();
    }
    if (knopf == Qt::RightButton) {
        Popuppunkt = Struktur->imInhalt(x, y);
        const QPoint punkt = PaintBox1->mapToGlobal(QPoint(x, y));
        PopupMenu1->popup(punkt - QPoint(PopupMenu1->sizeHint().width() / 2, 0));
    }
}

bool TEditForm::Doppelklick1(int x, int y) {
    if (!Wurzel) return false;
    const QPoint p = Struktur->imInhalt(x, y);
    const TWeg weg = elementAm(*Wurzel, p.x(), p.y(), false);
    tZeile* z = weg.ziel() ? weg.ziel()->alsZeile() : nullptr;
    if (!z) return false; // a fold box's second press folds as a click does
    Markiert = z;
    ImQuelltextZeigen(*z);
    return true;
}

void TEditForm::LeistenSetzen(const TWeg& weg, bool gefaltet) {
    if (!Wurzel || !setzeLeisten(weg, gefaltet)) return;
    gemerktX = HorizontalBar->value();
    gemerktY = VertikalBar->value();
    StrukturBereiche();
    PaintBox1->update();
}

void TEditForm::AllesAufClick() {
    if (Wurzel) LeistenSetzen(wegZu(*Wurzel, Wurzel.get()), false);
}

void TEditForm::AllesZuClick() {
    if (!Wurzel) return;
    LeistenSetzen(wegZu(*Wurzel, Wurzel.get()), true);
    // The whole diagram now fits where a part of it stood: it shows from
    // its start.
    gemerktX = gemerktY = 0;
    HorizontalBar->setValue(0);
    VertikalBar->setValue(0);
}

void TEditForm::HierSetzen(bool gefaltet) {
    if (!Wurzel) return;
    const TWeg weg = elementAm(*Wurzel, Popuppunkt.x(), Popuppunkt.y(), true);
    if (weg.ziel()) LeistenSetzen(weg, gefaltet);
}
