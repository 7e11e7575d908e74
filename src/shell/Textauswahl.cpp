// Text on the source page under the modern rules: selected with the mouse
// (press and drag, Shift+click) or the keys (Shift+arrows, Shift+Home/End,
// Ctrl+A) and copied with Ctrl+C or the page's popup. The structure page's
// Ctrl+C copies the marked element's source lines.
#include "platform/qt/anzeigetext.h"
#include "shell/MDIEdit.h"
#include "shell/PaintBox.h"
#include "shell/Seite.h"
#include "source/browserzeilen.h"
#include "source/parser.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QPainter>
#include <QRegion>
#include <QScrollBar>
#include <QTabWidget>

#include <algorithm>

namespace {
// A UTF-8 line has characters of several bytes; a line that is not UTF-8
// (Windows-1252) has one byte per character.
bool istUtf8(const std::string& zeile) {
    return utf8Laenge(zeile) >= 0;
}

// The start of the character that byte lies in.
std::size_t zeichenanfang(const std::string& zeile, std::size_t byte, bool utf8) {
    if (!utf8) return byte;
    while (byte > 0 && byte < zeile.size() &&
           (static_cast<unsigned char>(zeile[byte]) & 0xC0) == 0x80)
        --byte;
    return byte;
}

// The start of the character after the one at byte.
std::size_t naechstesZeichen(const std::string& zeile, std::size_t byte, bool utf8) {
    if (byte >= zeile.size()) return zeile.size();
    std::size_t b = byte + 1;
    while (utf8 && b < zeile.size() && (static_cast<unsigned char>(zeile[b]) & 0xC0) == 0x80)
        ++b;
    return b;
}
} // namespace

// The place in zeile nearest to px pixels from its start on c: a point on a
// character's right half is behind it.
std::size_t TEditForm::byteBei(Canvas& c, const std::string& zeile, int px) {
    if (px <= 0) return 0;
    const bool utf8 = istUtf8(zeile);
    std::size_t b = 0;
    int links = 0;
    while (b < zeile.size()) {
        const std::size_t weiter = naechstesZeichen(zeile, b, utf8);
        const int rechts = c.textWidth(zeile.substr(0, weiter));
        if (px < (links + rechts) / 2) break;
        b = weiter;
        links = rechts;
    }
    return b;
}

TEditForm::TTextstelle TEditForm::TextstelleAm(int x, int y) {
    TTextstelle s;
    if (!Textansicht || !Quelle || Quelle->gibZeilenAnzahl() < 1) return s;
    const int zh = std::max(1, Textansicht->Zeilenhoehe);
    const int n = Quelle->gibZeilenAnzahl();
    const double oben = y / Massstab_ + ProgTVScrollBar->value();
    s.Zeile = oben < 0 ? 1 : std::clamp(static_cast<int>(oben / zh) + 1, 1, n);
    int nr = s.Zeile;
    std::string zeile;
    Quelle->gibZeile(nr, zeile);
    const int px = static_cast<int>(x / Massstab_) + ProgTHScrollBar->value() -
                   (Textansicht->Nummernspalte + 5);
    if (px <= 0) return s;
    s.Byte = byteBei(Leinwand2(), zeile, px);
    return s;
}

void TEditForm::QuelltextAuswahlDruck(int x, int y) {
    const TTextstelle s = TextstelleAm(x, y);
    if (s.Zeile == 0) return;
    Kopf = s;
    if (!(PaintBox2->Umschalter & Qt::ShiftModifier) || Anker.Zeile == 0) Anker = s;
    PaintBox2->update();
}

void TEditForm::QuelltextZiehen(int x, int y) {
    if (Anker.Zeile == 0) return;
    const TTextstelle s = TextstelleAm(x, y);
    if (s.Zeile == 0 || s == Kopf) return;
    Kopf = s;
    // Dragged beyond the page's top or bottom edge: the page follows.
    if (y < 0) ProgTVScrollBar->triggerAction(QAbstractSlider::SliderSingleStepSub);
    if (y > PaintBox2->height())
        ProgTVScrollBar->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    PaintBox2->update();
}

bool TEditForm::QuelltextTaste(QKeyEvent* e) {
    if (!Quelle || !Textansicht || Quelle->gibZeilenAnzahl() < 1) return false;
    const int n = Quelle->gibZeilenAnzahl();
    const auto zeileVon = [this](std::int32_t nr) {
        std::string z;
        Quelle->gibZeile(nr, z);
        return z;
    };
    const Qt::KeyboardModifiers m = e->modifiers();
    if (e->matches(QKeySequence::SelectAll)) {
        Anker = {1, 0};
        Kopf = {n, zeileVon(n).size()};
        PaintBox2->update();
        return true;
    }
    if (e->matches(QKeySequence::Copy)) {
        KopierenClick();
        return true;
    }
    if (!(m & Qt::ShiftModifier) || (m & Qt::AltModifier)) return false;
    const int taste = e->key();
    if (taste != Qt::Key_Left && taste != Qt::Key_Right && taste != Qt::Key_Up &&
        taste != Qt::Key_Down && taste != Qt::Key_Home && taste != Qt::Key_End)
        return false;
    if (Anker.Zeile == 0) {
        // No selection yet: it starts at the marked line, else the top line shown.
        const int zh = std::max(1, Textansicht->Zeilenhoehe);
        const std::int32_t nr =
            QuellmarkeErste > 0 ? QuellmarkeErste : std::min(n, ProgTVScrollBar->value() / zh + 1);
        Anker = Kopf = {nr, 0};
    }
    const bool strg = m & Qt::ControlModifier;
    std::string zeile = zeileVon(Kopf.Zeile);
    const bool utf8 = istUtf8(zeile);
    Kopf.Byte = std::min(Kopf.Byte, zeile.size());
    switch (taste) {
    case Qt::Key_Left:
        if (Kopf.Byte > 0)
            Kopf.Byte = zeichenanfang(zeile, Kopf.Byte - 1, utf8);
        else if (Kopf.Zeile > 1)
            Kopf = {Kopf.Zeile - 1, zeileVon(Kopf.Zeile - 1).size()};
        break;
    case Qt::Key_Right:
        if (Kopf.Byte < zeile.size())
            Kopf.Byte = naechstesZeichen(zeile, Kopf.Byte, utf8);
        else if (Kopf.Zeile < n)
            Kopf = {Kopf.Zeile + 1, 0};
        break;
    case Qt::Key_Up:
    case Qt::Key_Down: {
        const std::int32_t nr = std::clamp(Kopf.Zeile + (taste == Qt::Key_Up ? -1 : 1), 1, n);
        if (nr == Kopf.Zeile) break;
        // The place below or above as the eye sees it: at the same width.
        Canvas& c = Leinwand2();
        const int px = c.textWidth(zeile.substr(0, Kopf.Byte));
        Kopf = {nr, byteBei(c, zeileVon(nr), px)};
        break;
    }
    case Qt::Key_Home:
        Kopf = strg ? TTextstelle{1, 0} : TTextstelle{Kopf.Zeile, 0};
        break;
    case Qt::Key_End:
        Kopf = strg ? TTextstelle{n, zeileVon(n).size()} : TTextstelle{Kopf.Zeile, zeile.size()};
        break;
    default:
        break;
    }
    // The moving end stays in view.
    const int zh = std::max(1, Textansicht->Zeilenhoehe);
    const int oben = (Kopf.Zeile - 1) * zh;
    if (oben < ProgTVScrollBar->value()) ProgTVScrollBar->setValue(oben);
    if (oben + zh > ProgTVScrollBar->value() + Programmtext->Sichthoehe())
        ProgTVScrollBar->setValue(oben + zh - Programmtext->Sichthoehe());
    PaintBox2->update();
    return true;
}

QString TEditForm::Quellzeilen(std::int32_t erste, std::int32_t letzte) {
    std::string text;
    for (std::int32_t nr = erste; nr <= letzte; ++nr) {
        std::int32_t i = nr;
        std::string zeile;
        Quelle->gibZeile(i, zeile);
        if (nr > erste) text += '\n';
        text += zeile;
    }
    return alsAnzeigetext(text);
}

QString TEditForm::Quelltextauswahl() {
    if (!Quelle) return {};
    if (Anker.Zeile == 0 || Anker == Kopf)
        return QuellmarkeErste > 0 ? Quellzeilen(QuellmarkeErste, QuellmarkeLetzte) : QString();
    const TTextstelle von = std::min(Anker, Kopf);
    const TTextstelle bis = std::max(Anker, Kopf);
    std::string text;
    for (std::int32_t nr = von.Zeile; nr <= bis.Zeile; ++nr) {
        std::int32_t i = nr;
        std::string zeile;
        Quelle->gibZeile(i, zeile);
        const std::size_t ab = nr == von.Zeile ? std::min(von.Byte, zeile.size()) : 0;
        const std::size_t bisByte =
            nr == bis.Zeile ? std::min(bis.Byte, zeile.size()) : zeile.size();
        if (nr > von.Zeile) text += '\n';
        if (bisByte > ab) text += zeile.substr(ab, bisByte - ab);
    }
    // Converted as a whole, as the page shows the file: UTF-8 or Windows-1252.
    return alsAnzeigetext(text);
}

void TEditForm::KopierenClick() {
    QString text;
    if (PageControl1->currentWidget() == Struktur) {
        TStruk* e = Markiert ? Markiert : Schreibmarke;
        if (!e || !Quelle) {
            Meldung(tr("Mark an element first: its source lines are copied."));
            return;
        }
        const TZeilenbereich b = zeilenbereich(*e, *Quelle);
        text = Quellzeilen(b.Erste, std::max(b.Erste, b.Letzte));
    } else {
        text = Quelltextauswahl();
        if (text.isEmpty()) {
            Meldung(tr("Select text first (drag the mouse, Shift+arrows or Ctrl+A)."));
            return;
        }
    }
    QGuiApplication::clipboard()->setText(text);
}

QRegion TEditForm::AuswahlZeichnen(QPainter& p, int erste, int letzte) {
    QRegion flaeche;
    if (Anker.Zeile == 0 || Anker == Kopf || !Quelle) return flaeche;
    const TTextstelle von = std::min(Anker, Kopf);
    const TTextstelle bis = std::max(Anker, Kopf);
    Canvas& c = Leinwand2();
    const int zh = std::max(1, Textansicht->Zeilenhoehe);
    const int links = Textansicht->Nummernspalte + 5 - ProgTHScrollBar->value();
    const int rand = Textansicht->Nummernspalte + 1;
    // The number column stays clear of it, also scrolled sideways.
    const QRect seite(rand, 0, std::max(0, Programmtext->Sichtbreite() - rand),
                      Programmtext->Sichthoehe());
    // Only the lines shown are measured.
    for (std::int32_t nr = std::max(erste, von.Zeile); nr <= std::min(letzte, bis.Zeile); ++nr) {
        std::int32_t i = nr;
        std::string zeile;
        Quelle->gibZeile(i, zeile);
        const std::size_t ab = nr == von.Zeile ? std::min(von.Byte, zeile.size()) : 0;
        const std::size_t ende = nr == bis.Zeile ? std::min(bis.Byte, zeile.size()) : zeile.size();
        const int x0 = links + c.textWidth(zeile.substr(0, ab));
        int x1 = links + c.textWidth(zeile.substr(0, ende));
        // A line end inside the selection shows as a space's width.
        if (nr < bis.Zeile) x1 += std::max(1, c.textWidth(" "));
        if (x1 > x0)
            flaeche += QRect(x0, (nr - 1) * zh - ProgTVScrollBar->value(), x1 - x0, zh) & seite;
    }
    for (const QRect& r : flaeche)
        p.fillRect(r, PaintBox2->palette().color(QPalette::Highlight));
    return flaeche;
}

void TEditForm::QuellpopupZeigen(int x, int y) {
    if (!Quellpopup) {
        Quellpopup = new QMenu(this);
        for (QAction* a : {Menues.aktion(TGruppe::Struktur, TBefehl::Kopieren),
                           Menues.aktion(TGruppe::Ansicht, TBefehl::Definition),
                           Menues.aktion(TGruppe::Datei, TBefehl::ImEditor)})
            if (a) Quellpopup->addAction(a);
        connect(Quellpopup, &QMenu::aboutToHide, this, [this] {
            // The item's triggered signal comes after the menu hides.
            QMetaObject::invokeMethod(
                this, [this] { Popupzeile = 0; }, Qt::QueuedConnection);
        });
    }
    // Go to definition takes the name under the popup point, Open in editor
    // its line; a press outside the selection does not drop it (Copy copies it).
    Klickname = NameAmPunkt(false, x, y);
    Popupzeile = TextstelleAm(x, y).Zeile;
    Quellpopup->popup(PaintBox2->mapToGlobal(QPoint(x, y)));
}
