// The structure page of a document window: its painting, its ranges, and the
// mouse and commands that fold and unfold the diagram.
#include "constructs/programm.h"
#include "model/navigation.h"
#include "model/schreibmarke.h"
#include "platform/einstellungen.h"
#include "platform/farbvorlagen.h"
#include "platform/qt/qtcanvas.h"
#include "shell/Fortschrittsdialog.h"
#include "shell/MDIEdit.h"
#include "shell/MDIFrame.h"
#include "shell/Markenzugang.h"
#include "shell/PaintBox.h"
#include "shell/Seite.h"

#include <QKeyEvent>
#include <QMenu>
#include <QPainter>
#include <QScrollBar>
#include <QSignalBlocker>

#include <algorithm>

void TEditForm::StrukturBereiche() {
    TGroesse g{};
    if (Wurzel) Wurzel->geoBerechnen(g);
    // Setting the ranges puts both positions back to 0; callers that keep
    // the view fill gemerktX and gemerktY first.
    Struktur->Bereiche(Leinwand1(), g);
    Grenzen();
}

void TEditForm::PaintBox1Paint(QPainter& p) {
    if (Arbeiten > 0) {
        p.drawPixmap(0, 0, Standbild1);
        return;
    }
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
    // Light depth colours are drawn on a dark page (not under the classic
    // rules): the page, the boxes' fill and the line numbers follow.
    const bool dunkel = !klassisch() && brauchtDunkleSeite(Einstellungen.Farben);
    if (dunkel) p.fillRect(PaintBox1->rect(), alsQColor(Dunkelseite));
    p.scale(Massstab_, Massstab_);
    Strukturleinwand->setzeMaler(&p);
    const TFarbe pinsel = Strukturleinwand->brushColor();
    if (dunkel) {
        Strukturleinwand->setBrushColor(Dunkelseite);
        AufDunklerSeite = true;
    }
    Wurzel->zeichne(-HorizontalBar->value(), -VertikalBar->value(), Struktur->Sichtbreite(),
                    Struktur->Sichthoehe());
    if (dunkel) {
        Strukturleinwand->setBrushColor(pinsel);
        AufDunklerSeite = false;
    }
    Strukturleinwand->setzeMaler(nullptr);
    if (Schreibmarke && Schreibmarke->Zeichenstand == Zeichenlauf) {
        // The caret in the desktop's focus colour, a dashed frame while the
        // page has not the keyboard.
        p.save();
        p.resetTransform();
        QPen stift(PaintBox1->palette().color(QPalette::Highlight), 2);
        if (!PaintBox1->hasFocus()) stift.setStyle(Qt::DashLine);
        p.setPen(stift);
        p.setBrush(Qt::NoBrush);
        QRect k = Markenkasten();
        if (k.top() < 1) k.setTop(1);
        p.drawRect(k);
        p.restore();
    }
    if (Markiert && Markiert->Zeichenstand == Zeichenlauf) {
        const TRechteck r = zeilenRechteck(*Markiert);
        const bool ist = Fundnummer >= 0 && FundeAufStruktur &&
                         Strukturfunde[static_cast<std::size_t>(Fundnummer)] == Markiert;
        const std::string text = Markiert->Zeilentext.str();
        std::size_t ab = 0, laenge = 0;
        if (ist && Fundstelle(text, true, ab, laenge)) {
            // A match: a box around the matching text alone.
            Canvas& c = Leinwand1();
            const int links = r.Links +
                              (Einstellungen.Zeilennummerierung ? Markiert->NummernBreite + 5 : 0) +
                              c.textWidth(text.substr(0, ab));
            const int breite = c.textWidth(text.substr(ab, laenge));
            FundZeichnen(p, QRect(QPoint(links - 1, std::max(1, r.Oben - 1)),
                                  QPoint(links + breite + 1, r.Unten)));
        } else {
            // The mark: a box around the line, in the highlight colour; the
            // first line's is not cut off at the top.
            p.setPen(QPen(QColor(255, 120, 0), 2));
            p.setBrush(Qt::NoBrush);
            const int oben = klassisch() ? r.Oben - 1 : std::max(1, r.Oben - 1);
            p.drawRect(QRect(QPoint(r.Links - 2, oben), QPoint(r.Rechts + 1, r.Unten)));
        }
    }
}

void TEditForm::PaintBox1MouseDown(Qt::MouseButton knopf, int x, int y) {
    // Ctrl+click goes to a definition instead of folding.
    if (Sprungknopf(knopf, true, x, y)) return;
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

namespace {
// What shows the line now: the line itself, or the outermost construct whose
// bar now hides it.
TWeg sichtbarerWeg(TStruk& wurzel, tZeile* z) {
    TWeg weg = wegZu(wurzel, z);
    for (std::size_t i = 0; i + 1 < weg.Schritte.size(); ++i) {
        TKomplex* k = weg.Schritte[i].Element->alsKomplex();
        if (k && k->BefehlLeiste && k->BefehlLeiste->gefaltet) {
            weg.Schritte.resize(i + 1);
            break;
        }
    }
    return weg;
}
} // namespace

TEditForm::TStelle TEditForm::Blickpunkt() {
    if (klassisch() || !Wurzel) return {};
    if (Markiert && Markiert->Zeichenstand == Zeichenlauf) {
        const TRechteck r = zeilenRechteck(*Markiert);
        if (r.Unten > 0 && r.Oben < Struktur->Sichthoehe()) return {Markiert, r.Oben};
    }
    if (tZeile* z = obersteZeile(*Wurzel, Struktur->Sichtbreite()))
        return {z, zeilenRechteck(*z).Oben};
    return {};
}

void TEditForm::stelleWieder(const TStelle& stelle) {
    if (!stelle.Zeile || !Wurzel) return;
    std::int32_t y = 0;
    // 0 asks for no restore; the top is where the bars stand after
    // StrukturBereiche anyway.
    if (findeLage(*Wurzel, sichtbarerWeg(*Wurzel, stelle.Zeile), Struktur->Sichtbreite(),
                  Struktur->Sichthoehe(), y))
        gemerktY = std::max(0, y - stelle.Abstand);
}

void TEditForm::LeistenSetzen(const TWeg& weg, bool gefaltet) {
    if (!Wurzel) return;
    const TStelle stelle = Blickpunkt();
    if (!setzeLeisten(weg, gefaltet)) return;
    gemerktX = HorizontalBar->value();
    gemerktY = VertikalBar->value();
    StrukturBereiche();
    stelleWieder(stelle);
    PaintBox1->update();
}

void TEditForm::AllesAufClick() {
    if (!Wurzel) return;
    // A large diagram takes a while to measure with every level open: the
    // progress dialog shows meanwhile, and Cancel leaves the diagram as it
    // was, folded where it was folded and at the same place.
    TFortschrittsdialog dialog(this);
    std::vector<TLeiste*> gefaltet;
    auto merke = [&gefaltet](TStruk& e, const TWeg&) {
        if (TKomplex* k = e.alsKomplex(); k && k->BefehlLeiste && k->BefehlLeiste->gefaltet)
            gefaltet.push_back(k->BefehlLeiste.get());
        return TGang::Weiter;
    };
    TWeg weg;
    durchlaufe(*Wurzel, weg, merke);
    const int x = HorizontalBar->value();
    const int y = VertikalBar->value();
    try {
        const TArbeit arbeit(*this);
        const TMessfortschritt messen(*Strukturleinwand, dialog,
                                      [] { return tr("Unfolding all levels of the diagram"); });
        LeistenSetzen(wegZu(*Wurzel, Wurzel.get()), false);
    } catch (const TArbeitsabbruch&) {
        for (TLeiste* l : gefaltet)
            l->gefaltet = true;
        // Sizes measured before Cancel were for the open diagram.
        GeometrieVeraltet();
        gemerktX = x;
        gemerktY = y;
        StrukturBereiche();
        PaintBox1->update();
        Meldung(tr("Unfolding was cancelled."));
    }
}

void TEditForm::AllesZuClick() {
    if (!Wurzel) return;
    LeistenSetzen(wegZu(*Wurzel, Wurzel.get()), true);
    if (!klassisch()) return;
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

QRect TEditForm::Markenkasten() const {
    if (!Schreibmarke || Schreibmarke->Zeichenstand != Zeichenlauf) return {};
    QRect r;
    if (tZeile* z = Schreibmarke->alsZeile()) {
        const TRechteck z_r = zeilenRechteck(*z);
        r = QRect(QPoint(z_r.Links - 2, z_r.Oben - 1), QPoint(z_r.Rechts + 1, z_r.Unten));
    } else if (const TLeiste* l = leisteAn(*Schreibmarke)) {
        r = QRect(l->Links - 1, l->Oben - 1, l->Breite + 2, l->Hoehe + 2);
    }
    // Scaled as the page draws.
    return QRect(QPoint(qRound(r.left() * Massstab_), qRound(r.top() * Massstab_)),
                 QPoint(qRound(r.right() * Massstab_), qRound(r.bottom() * Massstab_)));
}

void TEditForm::SetzeSchreibmarke(TStruk* e) {
    if (Wurzel && e) SetzeSchreibmarke(wegZu(*Wurzel, e));
}

void TEditForm::SetzeSchreibmarke(TWeg weg) {
    if (!Wurzel || !weg.ziel()) return;
    Schreibmarke = weg.ziel();
    Markenweg = std::move(weg);
    std::int32_t y = 0;
    const int hoehe = Struktur->Sichthoehe();
    if (findeLage(*Wurzel, Markenweg, Struktur->Sichtbreite(), hoehe, y)) {
        gemerktX = gemerktY = 0;
        const int oben = VertikalBar->value();
        const int zeile = Leinwand1().textHeight("T") + 4;
        // A caret out of view comes a third down the page; one in view
        // leaves the page where it is.
        if (y < oben || y + zeile > oben + hoehe) VertikalBar->setValue(std::max(0, y - hoehe / 3));
    }
    PaintBox1->update();
    MarkeMelden();
}

bool TEditForm::StrukturTaste(QKeyEvent* e) {
    const bool menue = e->key() == Qt::Key_Menu ||
                       (e->key() == Qt::Key_F10 && e->modifiers() == Qt::ShiftModifier);
    if (menue) {
        // At the caret, else at the marked line, else at the page's top left.
        QRect bei = Markenkasten();
        if (bei.isNull() && Markiert && Markiert->Zeichenstand == Zeichenlauf) {
            const TRechteck r = zeilenRechteck(*Markiert);
            bei = QRect(qRound(r.Links * Massstab_), qRound(r.Oben * Massstab_), 1,
                        qRound((r.Unten - r.Oben) * Massstab_));
        }
        const QPoint punkt = bei.isNull() ? QPoint(8, 8) : bei.bottomLeft() + QPoint(4, 0);
        Popuppunkt = Struktur->imInhalt(punkt.x(), bei.isNull() ? 8 : bei.center().y());
        PopupMenu1->popup(PaintBox1->mapToGlobal(punkt));
        return true;
    }
    if (klassisch() || !Wurzel || e->modifiers() & (Qt::ControlModifier | Qt::AltModifier))
        return false;
    // The caret's keys; the page scrolls with the others.
    // The caret's way, found again only when it was set without one.
    if (Schreibmarke && Markenweg.ziel() != Schreibmarke) Markenweg = wegZu(*Wurzel, Schreibmarke);
    const auto gehe = [this](TMarkenschritt s) {
        SetzeSchreibmarke(bewegeMarke(*Wurzel, Schreibmarke ? Markenweg : TWeg{}, s));
        return true;
    };
    const auto falte = [this](bool gefaltet) {
        if (!Schreibmarke || !leisteAn(*Schreibmarke)) return true;
        if (setzeMarkenleiste(Markenweg, gefaltet)) {
            gemerktX = HorizontalBar->value();
            gemerktY = VertikalBar->value();
            StrukturBereiche();
        }
        PaintBox1->update();
        MarkeMelden();
        return true;
    };
    switch (e->key()) {
    case Qt::Key_Up:
        return gehe(TMarkenschritt::Auf);
    case Qt::Key_Down:
        return gehe(TMarkenschritt::Ab);
    case Qt::Key_Left:
        return gehe(TMarkenschritt::Links);
    case Qt::Key_Right:
        // A folded construct opens first, then the caret goes in.
        if (Schreibmarke && leisteAn(*Schreibmarke) && leisteAn(*Schreibmarke)->gefaltet)
            falte(false);
        return gehe(TMarkenschritt::Rechts);
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        if (!Schreibmarke) return gehe(TMarkenschritt::Ab);
        if (const TLeiste* l = leisteAn(*Schreibmarke)) return falte(!l->gefaltet);
        return true;
    case Qt::Key_Plus:
        return falte(false);
    case Qt::Key_Minus:
        return falte(true);
    case Qt::Key_Asterisk:
        if (Schreibmarke && leisteAn(*Schreibmarke)) LeistenSetzen(Markenweg, false);
        MarkeMelden();
        return true;
    default:
        return false;
    }
}

void TEditForm::MarkeMelden() {
    meldeMarke(*this, PaintBox1);
}
