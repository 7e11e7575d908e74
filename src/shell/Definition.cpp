// Going through the code from a document window: Ctrl+click and F12 go to
// the definition of a name (projekt/definition finds it), Back and Forward
// walk the places visited (model/verlauf keeps them). A file is shown in
// its open window, or opened once.
#include "constructs/programm.h"
#include "platform/einstellungen.h"
#include "platform/qt/anzeigetext.h"
#include "platform/qt/dateiname.h"
#include "projekt/einheit.h"
#include "shell/MDIEdit.h"
#include "shell/MDIFrame.h"
#include "shell/PaintBox.h"
#include "shell/Projekt.h"
#include "shell/Seite.h"
#include "source/browserzeilen.h"
#include "source/parser.h"

#include <QCursor>
#include <QFileInfo>
#include <QMenu>
#include <QPointer>
#include <QScrollBar>
#include <QStatusBar>
#include <QTabWidget>

#include <algorithm>
#include <filesystem>

namespace {
// The byte of text at x pixels from its start on c; the text's length when
// x lies beyond it, -1 before it.
std::int64_t zeichenBei(Canvas& c, const std::string& text, int x) {
    if (x < 0) return -1;
    // Measures the text from its start up to and including byte i and stops at the first width
    // beyond x. With characters 8 pixels wide, x = 7 gives 0 and x = 8 gives 1.
    for (std::size_t i = 0; i < text.size(); ++i)
        if (c.textWidth(text.substr(0, i + 1)) > x) return static_cast<std::int64_t>(i);
    return static_cast<std::int64_t>(text.size());
}

// The same file, whatever way its path was written.
QString einerlei(const QString& pfad) {
    const QFileInfo f(pfad);
    // canonicalFilePath resolves links and dots but is empty for a file that does not exist; the
    // absolute path has to do then.
    const QString kanonisch = f.canonicalFilePath();
    return kanonisch.isEmpty() ? f.absoluteFilePath() : kanonisch;
}
} // namespace

// Turns a pixel of either page into the name there and the source lines it belongs to. Where there
// is no name the result's name stays empty, which is what the callers test; AufStruktur is set in
// either case.
TEditForm::TKlickname TEditForm::NameAmPunkt(bool aufStruktur, int x, int y) {
    TKlickname k;
    k.AufStruktur = aufStruktur;
    if (!Wurzel || !Quelle) return k;
    if (aufStruktur) {
        const QPoint p = Struktur->imInhalt(x, y);
        const TWeg weg = elementAm(*Wurzel, p.x(), p.y(), false);
        // Other elements than lines have no text of their own to read a name from.
        tZeile* z = weg.ziel() ? weg.ziel()->alsZeile() : nullptr;
        if (!z) return k;
        const std::string text = z->Zeilentext.str();
        const TRechteck r = zeilenRechteck(*z);
        // Where the text begins: with numbering on, it is moved right by the number column and a
        // gap of 5. With Links 100 and NummernBreite 30 it starts at 135, so a point at 140 lies 5
        // pixels into it.
        const int links =
            r.Links +
            (Einstellungen.Zeilennummerierung && !text.empty() ? z->NummernBreite + 5 : 0);
        const std::int64_t i = zeichenBei(Leinwand1(), text, p.x() - links);
        // -1 means left of the text and the text's length means right of it; neither has a byte
        // that nameAn could start from.
        if (i < 0 || i >= static_cast<std::int64_t>(text.size())) return k;
        k.Name = nameAn(text, static_cast<std::size_t>(i));
        const TZeilenbereich b = zeilenbereich(*z, *Quelle);
        k.Von = b.Erste;
        // Keeps the range from running backwards should the last line come out before the first.
        k.Bis = std::max(b.Erste, b.Letzte);
        return k;
    }
    if (!Textansicht) return k;
    // The height is a divisor below, so it must not be 0.
    const int zh = std::max(1, Textansicht->Zeilenhoehe);
    const auto nr = static_cast<std::int32_t>((y / Massstab_ + ProgTVScrollBar->value()) / zh) + 1;
    if (nr < 1 || nr > Quelle->gibZeilenAnzahl()) return k;
    int zeilennummer = nr;
    std::string zeile;
    Quelle->gibZeile(zeilennummer, zeile);
    const int px = static_cast<int>(x / Massstab_) + ProgTHScrollBar->value() -
                   (Textansicht->Nummernspalte + 5);
    const std::int64_t i = zeichenBei(Leinwand2(), zeile, px);
    if (i < 0 || i >= static_cast<std::int64_t>(zeile.size())) return k;
    k.Name = nameAn(zeile, static_cast<std::size_t>(i));
    k.Von = k.Bis = nr;
    return k;
}

// Returns true when the press is used up here and the caller must not act on it further. Under the
// classic rules no press is taken.
bool TEditForm::Sprungknopf(Qt::MouseButton knopf, bool aufStruktur, int x, int y) {
    if (klassisch()) return false;
    if (knopf == Qt::BackButton) {
        Rahmen.Zurueck();
        return true;
    }
    if (knopf == Qt::ForwardButton) {
        Rahmen.Vor();
        return true;
    }
    if (knopf != Qt::LeftButton) return false;
    TPaintBox* box = aufStruktur ? PaintBox1 : PaintBox2;
    const TKlickname k = NameAmPunkt(aufStruktur, x, y);
    // Ctrl+click is used up even where there is no name, so a near miss does not start a
    // selection.
    if (box->Umschalter & Qt::ControlModifier) {
        if (!k.Name.Name.empty()) GeheZuDefinition(k.Name, k.Von, k.Bis);
        return true;
    }
    // A plain click is remembered for DefinitionClick and then goes on to its usual work. A click
    // beside a name replaces the earlier one with an empty name.
    Klickname = k;
    return false;
}

void TEditForm::QuelltextMausDown(Qt::MouseButton knopf, int x, int y) {
    // The second test is needed because Sprungknopf returns false under the classic rules, where
    // neither a selection nor the popup is wanted.
    if (Sprungknopf(knopf, false, x, y) || klassisch()) return;
    if (knopf == Qt::LeftButton) QuelltextAuswahlDruck(x, y);
    if (knopf == Qt::RightButton) QuellpopupZeigen(x, y);
}

// Unlike Ctrl+click, which stays silent on an empty spot, this command tells the user that there
// is no name.
void TEditForm::DefinitionAmPunkt(bool aufStruktur, int x, int y) {
    const TKlickname k = NameAmPunkt(aufStruktur, x, y);
    if (k.Name.Name.empty()) {
        Meldung(tr("There is no name here to go to."));
        return;
    }
    GeheZuDefinition(k.Name, k.Von, k.Bis);
}

// Takes its name from the point where the popup was opened, or else from the last plain click that
// Sprungknopf remembered.
void TEditForm::DefinitionClick() {
    if (PopupGefragt) {
        // The popup's point is in the diagram's units; the page's pixels
        // are those scaled.
        DefinitionAmPunkt(true, qRound(Popuppunkt.x() * Massstab_),
                          qRound(Popuppunkt.y() * Massstab_));
        return;
    }
    const bool struktur = PageControl1->currentWidget() == Struktur;
    // The remembered click counts only on the page it was made on; after a change of page the user
    // is asked to click again.
    if (Klickname.AufStruktur != struktur || Klickname.Name.Name.empty()) {
        Meldung(tr("Click a name first, or Ctrl+click it."));
        return;
    }
    GeheZuDefinition(Klickname.Name, Klickname.Von, Klickname.Bis);
}

// Collects the folders to search, lets findeDefinition look the name up, asks the user if there
// are several targets, then shows the chosen one and records the jump. Leaving before the end, for
// want of a target, a choice or a window, records nothing.
void TEditForm::GeheZuDefinition(const TNamensstelle& name, std::int32_t von, std::int32_t bis) {
    if (!Wurzel || !Quelle) return;
    const TEinheit& hier = alsEinheit();
    // Units are looked for beside this file, then in the folders of the
    // project's sources, then beside every open file.
    std::vector<std::string>& ordner = Rahmen.Einheitenvorrat.Ordner;
    // The list belongs to the frame and is shared by its windows, so it is built anew for each
    // jump; project and open files may have changed since.
    ordner.clear();
    const auto nimm = [&ordner](const std::string& o) {
        // A folder already listed keeps its earlier place, which preserves the order of search.
        if (std::find(ordner.begin(), ordner.end(), o) == ordner.end()) ordner.push_back(o);
    };
    if (Rahmen.Projektdock)
        for (const std::string& datei : Rahmen.Projektdock->Projekt().Dateien)
            nimm(std::filesystem::path(datei).parent_path().string());
    for (TEditForm* d : Rahmen.Dokumente())
        nimm(dateinameAlsBytes(QFileInfo(einerlei(d->Dateiname)).absolutePath()));
    const std::vector<TDefinition> ziele =
        findeDefinition(hier, von, bis, name.Name, name.Vorne, Rahmen.Einheitenvorrat);
    const QString gesucht = alsAnzeigetext(name.Name);
    if (ziele.empty()) {
        Meldung(tr("No definition of \"%1\" found").arg(gesucht));
        return;
    }
    std::size_t wahl = 0;
    if (ziele.size() > 1) {
        QStringList liste;
        for (const TDefinition& z : ziele)
            liste << tr("%1 (%2, line %3)")
                         .arg(alsAnzeigetext(z.Name),
                              QFileInfo(dateinameAusBytes(z.Pfad)).fileName())
                         .arg(z.Zeile);
        int i = -1;
        // If the frame has a Zielwahl, it chooses in place of the menu; a negative index means no
        // choice.
        if (Rahmen.Zielwahl) {
            i = Rahmen.Zielwahl(liste);
        } else {
            QMenu menue(this);
            for (const QString& eintrag : liste)
                menue.addAction(eintrag);
            // exec gives null when the menu is dismissed, so i stays -1. The actions were added in
            // the order of liste, so an action's index is also the target's.
            if (QAction* a = menue.exec(QCursor::pos())) i = menue.actions().indexOf(a);
        }
        if (i < 0 || i >= liste.size()) return;
        wahl = static_cast<std::size_t>(i);
    }
    const TDefinition& ziel = ziele[wahl];
    // Taken before anything moves: the target may lie in this same window, and GeheZuZeile would
    // then have changed the place to come back to.
    const TOrt von_ = Ort();
    const int seite = PageControl1->currentIndex();
    QPointer<TEditForm> dort = Rahmen.DateiZeigen(dateinameAusBytes(ziel.Pfad));
    if (!dort || !dort->Wurzel) return;
    // The target opens on the page, diagram or text, from which the jump was made.
    dort->PageControl1->setCurrentIndex(seite);
    dort->GeheZuZeile(ziel.Zeile);
    // Comes after the move, so that dort->Ort() gives the place reached.
    Rahmen.Verlauf.springe(von_, dort->Ort());
    Rahmen.statusBar()->showMessage(
        ziel.Einheit ? tr("Unit %1").arg(alsAnzeigetext(ziel.Name))
                     : tr("%1, line %2").arg(alsAnzeigetext(ziel.Name)).arg(ziel.Zeile));
}

// Returns this file's entry for the definition search, built once per tree and kept. Wurzel and
// Quelle must be set, as both are dereferenced here; GeheZuDefinition checks them first.
const TEinheit& TEditForm::alsEinheit() {
    // A reload makes a new tree: the entry is made again from that.
    if (Einheitsbaum != Wurzel.get() || Einheit.Pfad.empty()) {
        Einheit = erfasseEinheit(dateinameAlsBytes(einerlei(Dateiname)), *Wurzel, *Quelle);
        Einheitsbaum = Wurzel.get();
    }
    return Einheit;
}

// GeheZuZeile with an entry in the history, so that Back returns to the place left.
void TEditForm::SpringeZuZeile(std::int32_t nr) {
    if (!Wurzel) return;
    const TOrt von = Ort();
    GeheZuZeile(nr);
    Rahmen.Verlauf.springe(von, Ort());
}

// Describes the current view for the history: file, page, scroll position and marked line, where 0
// stands for no marked line on the diagram. X and Y come from the scroll bars of the page shown,
// so they mean something only together with Seite.
TOrt TEditForm::Ort() const {
    TOrt o;
    o.Pfad = dateinameAlsBytes(einerlei(Dateiname));
    o.Seite = PageControl1->currentIndex();
    if (PageControl1->currentWidget() == Struktur) {
        o.X = HorizontalBar->value();
        o.Y = VertikalBar->value();
        o.Zeile = Markiert ? Markiert->Zeilennummer : 0;
    } else {
        o.X = ProgTHScrollBar->value();
        o.Y = ProgTVScrollBar->value();
        o.Zeile = QuellmarkeErste;
    }
    return o;
}

void TEditForm::stelleOrt(const TOrt& o) {
    if (!Wurzel) return;
    // The page comes first, because the test below decides by it which scroll bars and which mark
    // the values belong to.
    PageControl1->setCurrentIndex(o.Seite);
    if (PageControl1->currentWidget() == Struktur) {
        // Finds the line anew in the present tree by its number, since a place keeps no pointer
        // into a tree that a reload would replace.
        Markiert = o.Zeile > 0 ? zeileZu(*Wurzel, o.Zeile) : nullptr;
        HorizontalBar->setValue(o.X);
        VertikalBar->setValue(o.Y);
        // A range measured again before the next paint puts the bars back
        // to 0: the paint restores these then.
        gemerktX = o.X;
        gemerktY = o.Y;
    } else {
        QuellmarkeErste = QuellmarkeLetzte = o.Zeile;
        ProgTHScrollBar->setValue(o.X);
        ProgTVScrollBar->setValue(o.Y);
    }
    PaintBox1->update();
    PaintBox2->update();
}

TEditForm* TFrameForm::DateiZeigen(const QString& pfad) {
    // Under the modern rules, which alone jump, the window open already is
    // raised.
    QPointer<TEditForm> d = oeffneDokument(pfad);
    // A window may be closed already and still exist as an object; callers get null for it, as for
    // a file that could not be opened.
    return d && !d->Geschlossen ? d.data() : nullptr;
}

// Shows a place without recording it: Back and Forward walk the history and must not add to it.
void TFrameForm::geheZuOrt(const TOrt& ort) {
    // What the status bar said belongs to the place left.
    statusBar()->clearMessage();
    if (TEditForm* d = DateiZeigen(dateinameAusBytes(ort.Pfad))) d->stelleOrt(ort);
}

// The place being left is handed to Verlauf along with the request; an empty answer means there is
// nothing further back. Without an active document there is no such place, and nothing happens.
void TFrameForm::Zurueck() {
    TEditForm* d = aktivesDokument();
    if (!d) return;
    if (const std::optional<TOrt> o = Verlauf.zurueck(d->Ort()))
        geheZuOrt(*o);
    else
        statusBar()->showMessage(tr("There is no place to go back to."));
}

// The counterpart of Zurueck, with the same conditions.
void TFrameForm::Vor() {
    TEditForm* d = aktivesDokument();
    if (!d) return;
    if (const std::optional<TOrt> o = Verlauf.vor(d->Ort()))
        geheZuOrt(*o);
    else
        statusBar()->showMessage(tr("There is no place to go forward to."));
}
