// Finding, going to a line and showing an element or its source lines in a
// document window. What is found where is worked out by model/navigation.
#include "model/navigation.h"
#include "constructs/programm.h"
#include "platform/qt/anzeigetext.h"
#include "shell/MDIEdit.h"
#include "shell/MDIFrame.h"
#include "shell/PaintBox.h"
#include "shell/Seite.h"
#include "shell/Suchleiste.h"
#include "source/parser.h"

#include <QCheckBox>
#include <QInputDialog>
#include <QLineEdit>
#include <QPainter>
#include <QScrollBar>
#include <QStatusBar>
#include <QTabWidget>

#include <algorithm>

// Creates the bar hidden and connects it to the search. Changes in the bar or of the page only
// mark the matches as out of date; the next WeiterSuchen collects them anew.
void TEditForm::createFindBar() {
    Suchleiste = new TSuchleiste(this);
    Suchleiste->hide();
    connect(Suchleiste, &TSuchleiste::suche, this, &TEditForm::WeiterSuchen);
    connect(Suchleiste, &TSuchleiste::geaendert, this, [this] { FundeVeraltet = true; });
    connect(Suchleiste, &TSuchleiste::geschlossen, this, [this] {
        (PageControl1->currentWidget() == Struktur ? PaintBox1 : PaintBox2)->setFocus();
        // What the bar said goes with it.
        if (!klassisch()) Rahmen.statusBar()->clearMessage();
    });
    // Under the modern rules a changed option counts at once: the search
    // starts again from the top.
    for (QCheckBox* option : {Suchleiste->Gross, Suchleiste->Wort})
        connect(option, &QCheckBox::toggled, this, [this] {
            if (!klassisch() && !Suchleiste->Suchfeld->text().isEmpty()) WeiterSuchen(false);
        });
    // Matches are counted on the page shown.
    connect(PageControl1, &QTabWidget::currentChanged, this, [this] { FundeVeraltet = true; });
}

// Drops everything that refers to the present diagram or source. The matches, Markiert and
// Schreibmarke point into the diagram, so they must not outlive it; QuelleUtf8 goes back to -1 so
// that the next search tests the encoding again.
void TEditForm::NavigationVergessen() {
    Strukturfunde.clear();
    Quellfunde.clear();
    FundeVeraltet = true;
    Fundnummer = -1;
    Markiert = nullptr;
    Schreibmarke = nullptr;
    Markenweg = {};
    QuellmarkeErste = QuellmarkeLetzte = 0;
    QuelleUtf8 = -1;
}

void TEditForm::SuchenClick() {
    Suchleiste->zeige();
}

// Collects the matches of the page shown if the old ones no longer hold, then steps to the next or
// previous one and shows it. Without a text or a document it opens the bar instead.
void TEditForm::WeiterSuchen(bool rueckwaerts) {
    const QString text = Suchleiste->Suchfeld->text();
    if (text.isEmpty() || !Wurzel || !Quelle) {
        Suchleiste->zeige();
        return;
    }
    const bool struktur = PageControl1->currentWidget() == Struktur;
    if (FundeVeraltet || FundeAufStruktur != struktur) {
        // The pattern in the file's own bytes: the pages show a file that is
        // valid UTF-8 as UTF-8, others as Windows-1252.
        if (QuelleUtf8 < 0) QuelleUtf8 = utf8Laenge(Quelle->text()) >= 0 ? 1 : 0;
        TSuchmuster& m = Fundmuster;
        m.Text = QuelleUtf8 ? text.toStdString() : text.toLatin1().toStdString();
        m.Gross = Suchleiste->Gross->isChecked();
        m.Wort = Suchleiste->Wort->isChecked();
        Strukturfunde.clear();
        Quellfunde.clear();
        if (struktur)
            Strukturfunde = findeZeilen(*Wurzel, m);
        else
            Quellfunde = findeQuellzeilen(*Quelle, m);
        FundeVeraltet = false;
        FundeAufStruktur = struktur;
        // -1 means that no match has been shown yet; the step below then starts at the first
        // match, or at the last when going backwards.
        Fundnummer = -1;
    }
    const int n = static_cast<int>(struktur ? Strukturfunde.size() : Quellfunde.size());
    if (n == 0) {
        Meldung(tr("No match for \"%1\"").arg(text));
        return;
    }
    bool herum = false; // passed an end and went on from the other
    if (Fundnummer < 0) {
        Fundnummer = rueckwaerts ? n - 1 : 0;
    } else {
        // The wrap has to be noted before the number moves on. Going back adds n - 1 instead of
        // subtracting 1, as % would give a negative result: with 5 matches, 0 leads to (0 + 4) % 5
        // = 4, and forwards 4 leads to 0.
        herum = rueckwaerts ? Fundnummer == 0 : Fundnummer == n - 1;
        Fundnummer = (Fundnummer + (rueckwaerts ? n - 1 : 1)) % n;
    }
    if (struktur)
        zeigeInStruktur(Strukturfunde[static_cast<std::size_t>(Fundnummer)]);
    else
        zeigeQuellzeilen(Quellfunde[static_cast<std::size_t>(Fundnummer)],
                         Quellfunde[static_cast<std::size_t>(Fundnummer)]);
    // A single match wraps at every step, so there the plain count is reported.
    if (herum && n > 1 && !klassisch())
        Meldung(rueckwaerts ? tr("Passed the top, continued from the end")
                            : tr("Passed the end, continued from the top"));
    else
        Meldung(tr("Match %1 of %2").arg(Fundnummer + 1).arg(n));
}

// The two results count only when true is returned: the early exit leaves them untouched, and a
// text without a match sets ab to npos. Whether text belongs to the current match is not checked
// here.
bool TEditForm::Fundstelle(std::string_view text, bool aufStruktur, std::size_t& ab,
                           std::size_t& laenge) const {
    if (klassisch() || Fundnummer < 0 || FundeAufStruktur != aufStruktur || Fundmuster.Text.empty())
        return false;
    ab = findeText(text, Fundmuster);
    laenge = Fundmuster.Text.size();
    return ab != std::string_view::npos;
}

void TEditForm::FundZeichnen(QPainter& p, const QRect& kasten) {
    p.fillRect(kasten, QColor(255, 170, 0, 90));
    p.setPen(QPen(QColor(255, 120, 0), 2));
    p.setBrush(Qt::NoBrush);
    p.drawRect(kasten);
}

// Unfolds the way to z, marks it and scrolls it into view. A null z, or one not found in the
// diagram, changes nothing.
void TEditForm::zeigeInStruktur(tZeile* z) {
    if (!Wurzel || !z) return;
    const TWeg weg = wegZu(*Wurzel, z);
    if (!weg.ziel()) return;
    // This comes before the scrolling, because a scroll bar clamps a new value to the range it has
    // at that moment.
    if (oeffneWeg(weg)) StrukturBereiche();
    Markiert = z;
    std::int32_t y = 0;
    const int breite = Struktur->Sichtbreite();
    const int hoehe = Struktur->Sichthoehe();
    if (findeLage(*Wurzel, weg, breite, hoehe, y)) {
        gemerktX = gemerktY = 0;
        // A third of the page above the line, and the line's start in view.
        const int oben = std::max(0, y - hoehe / 3);
        VertikalBar->setValue(oben);
        const TRechteck r = zeilenRechteck(*z);
        const int links = HorizontalBar->value();
        // The page moves sideways only when the line's start, with 20 pixels to spare, is out of
        // view: for a start at 300 in a view from 0 to 310 the bar goes to 280.
        if (r.Links < links || r.Links + 20 > links + breite)
            HorizontalBar->setValue(std::max(0, r.Links - 20));
    }
    PaintBox1->update();
}

void TEditForm::zeigeQuellzeilen(std::int32_t erste, std::int32_t letzte) {
    if (!Textansicht || erste <= 0) return;
    QuellmarkeErste = erste;
    // A last line before the first one is raised to it, so at least one line is marked.
    QuellmarkeLetzte = std::max(erste, letzte);
    const int zh = std::max(1, Textansicht->Zeilenhoehe);
    const int hoehe = Programmtext->Sichthoehe();
    const int oben = (erste - 1) * zh;
    const int unten = QuellmarkeLetzte * zh;
    // Lines in view stay where they are; others come a third down the page.
    if (oben < ProgTVScrollBar->value() || unten > ProgTVScrollBar->value() + hoehe)
        ProgTVScrollBar->setValue(std::max(0, oben - hoehe / 3));
    ProgTHScrollBar->setValue(0);
    PaintBox2->update();
}

void TEditForm::GeheZuClick() {
    if (!Quelle) return;
    const int hoechste = std::max(1, Quelle->gibZeilenAnzahl());
    const int aktuell = QuellmarkeErste > 0 ? QuellmarkeErste : 1;
    int nr = 0;
    // A Zeilenwahl set in the frame replaces the dialog; a result of 0 or less counts as
    // cancelled.
    if (Rahmen.Zeilenwahl) {
        nr = Rahmen.Zeilenwahl(aktuell, hoechste);
    } else {
        bool ok = false;
        nr = QInputDialog::getInt(this, tr("Go to line"), tr("Line number (1 - %1):").arg(hoechste),
                                  aktuell, 1, hoechste, 1, &ok);
        if (!ok) nr = 0;
    }
    if (nr > 0) SpringeZuZeile(nr);
}

void TEditForm::GeheZuZeile(std::int32_t nr) {
    if (!Wurzel || !Quelle) return;
    // The upper bound is kept at 1 or more, as std::clamp needs bounds in order even for an empty
    // source.
    nr = std::clamp(nr, 1, std::max(1, Quelle->gibZeilenAnzahl()));
    // A message of an earlier find would now speak of another place.
    Rahmen.statusBar()->clearMessage();
    zeigeQuellzeilen(nr, nr);
    zeigeInStruktur(zeileZu(*Wurzel, nr));
}

void TEditForm::ImQuelltextClick() {
    if (!Wurzel) return;
    TStruk* e = Markiert;
    if (PopupGefragt) {
        // An element under the popup's point takes precedence over the marked one. The second
        // lookup counts only if the first finds nothing, and if both fail Markiert remains.
        const TWeg weg = elementAm(*Wurzel, Popuppunkt.x(), Popuppunkt.y(), false);
        const TWeg bau =
            weg.ziel() ? weg : elementAm(*Wurzel, Popuppunkt.x(), Popuppunkt.y(), true);
        if (bau.ziel()) e = bau.ziel();
    }
    if (e) ImQuelltextZeigen(*e);
}

void TEditForm::ImQuelltextZeigen(TStruk& e) {
    if (!Quelle) return;
    const TZeilenbereich b = zeilenbereich(e, *Quelle);
    // Without source lines the user stays on the page shown.
    if (b.Erste <= 0) return;
    zeigeQuellzeilen(b.Erste, b.Letzte);
    PageControl1->setCurrentWidget(Programmtext);
}

void TEditForm::InStrukturClick() {
    if (!Textansicht) return;
    std::int32_t nr = QuellmarkeErste;
    // With no line marked, the top line in view is taken: scrolled to 320 at a height of 16, this
    // is 320 / 16 + 1 = 21.
    if (nr <= 0) nr = ProgTVScrollBar->value() / std::max(1, Textansicht->Zeilenhoehe) + 1;
    InStrukturZeigen(nr);
}

// The page is switched even if no element belongs to the line, since zeigeInStruktur ignores a
// null result.
void TEditForm::InStrukturZeigen(std::int32_t nr) {
    if (!Wurzel) return;
    PageControl1->setCurrentWidget(Struktur);
    zeigeInStruktur(zeileZu(*Wurzel, nr));
}
