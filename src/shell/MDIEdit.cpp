/*
 * Builds and runs the window that shows one source file as numbered text and as a diagram. The
 * constructor makes pages, menus and the file watch; Open then loads the file, and the menus'
 * commands arrive in ausfuehren, which passes them to this window or the frame. Methods that
 * change font or scroll position leave a note in neueSchrift or gemerktX and gemerktY for the next
 * paint. Printing and PDF export hold a TArbeit, which freezes both pages and delays reloads from
 * the watch. Geschlossen, set on closing, ends both printing and such reloads.
 */
#include "shell/MDIEdit.h"

#include "ausgabe/Pdfdrucker.h"
#include "constructs/programm.h"
#include "export/arbeit.h"
#include "export/pdfgliederung.h"
#include "platform/einstellungen.h"
#include "platform/meldung.h"
#include "platform/qt/anzeigetext.h"
#include "platform/qt/dateiname.h"
#include "platform/qt/qtcanvas.h"
#include "printing/drucken.h"
#include "shell/Dateiwache.h"
#include "shell/Druckfortschritt.h"
#include "shell/Fortschrittsdialog.h"
#include "shell/Hilfe.h"
#include "shell/MDIFrame.h"
#include "shell/Markenzugang.h"
#include "shell/PaintBox.h"
#include "shell/Seite.h"
#include "shell/StrukturDruckDialog.h"
#include "shell/Suchleiste.h"

#include <QCloseEvent>
#include <QFileInfo>
#include <QKeyEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMessageBox>
#include <QScrollBar>
#include <QStatusBar>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

#include <sys/stat.h>

namespace {
constexpr int FensterKontext = 114;
} // namespace

// Members are initialised in the order the header declares them: first the two canvases, then
// Datei, which is given their raw pointers, then Quelle, Wurzel and Textansicht, which are
// references into Datei. That order of declarations must stay.
TEditForm::TEditForm(TFrameForm& rahmen)
    : QWidget(nullptr), Rahmen(rahmen), Strukturleinwand(std::make_unique<TQtCanvas>()),
      Textleinwand(std::make_unique<TQtCanvas>()),
      Datei(rahmen.Regeln, Strukturleinwand.get(), Textleinwand.get()),
      Quelle(Datei.Dokument.Parser), Wurzel(Datei.Dokument.Wurzel), Textansicht(Datei.Zeilen) {
    setWindowTitle(tr("Unbenannt"));
    setWindowIcon(rahmen.windowIcon());
    // Must be set before createPages, which copies the scale into each page. A frame scale of 5
    // becomes 4, one of 0.1 becomes 0.25.
    Massstab_ = std::clamp(rahmen.Anzeigemassstab, 0.25, 4.0);
    setzeHilfeKontext(this, FensterKontext);
    QFont f(QStringLiteral("System"));
    f.setPixelSize(13);
    setFont(f);
    // What the window is made of: the two pages with the find bar below
    // them, the menus, the watch on the file.
    createPages();
    createMenus();
    Wache = new TDateiwache(this);
    connect(Wache, &TDateiwache::geaendert, this, &TEditForm::NeuladenWennFrei);
    connect(Wache, &TDateiwache::geloescht, this, &TEditForm::DateiGeloescht);
}

// Defined here because TQtCanvas is complete here; the header only declares it, and a unique_ptr
// cannot delete an incomplete type.
TEditForm::~TEditForm() = default;

// Jobs may nest on one window. Both counters go up each time, but only the step of Arbeiten from 0
// to 1 takes the pictures; an inner job that grabbed again would paint the diagram under the outer
// one.
TEditForm::TArbeit::TArbeit(TEditForm& form) : Form(form) {
    ++ArbeitenUeberall;
    if (Form.Arbeiten++ > 0) return;
    // Painted now, before the job changes anything.
    Form.Standbild1 = Form.PaintBox1->isVisible() ? Form.PaintBox1->grab() : QPixmap();
    Form.Standbild2 = Form.PaintBox2->isVisible() ? Form.PaintBox2->grab() : QPixmap();
}

// ArbeitenUeberall drops before the early return, so it stays balanced for nested jobs too. Only
// when Arbeiten is back at 0 do the pages get their own painting again.
TEditForm::TArbeit::~TArbeit() {
    --ArbeitenUeberall;
    if (--Form.Arbeiten > 0) return;
    Form.Standbild1 = Form.Standbild2 = QPixmap();
    // The pages may have changed their size meanwhile, unpainted.
    Form.BalkenLegen();
    Form.PaintBox1->update();
    Form.PaintBox2->update();
}

// While a job runs in any window this asks again every 100 ms, so a change seen during a print is
// read after it. Geschlossen is tested first on each round, which ends the polling for a closed
// window.
void TEditForm::NeuladenWennFrei() {
    if (Geschlossen) return;
    if (ArbeitenUeberall > 0) {
        QTimer::singleShot(100, this, &TEditForm::NeuladenWennFrei);
        return;
    }
    Neuladen(true);
}

Canvas& TEditForm::Leinwand1() {
    return *Strukturleinwand;
}

Canvas& TEditForm::Leinwand2() {
    return *Textleinwand;
}

void TEditForm::createPages() {
    PageControl1 = new QTabWidget(this);
    auto* lage = new QVBoxLayout(this);
    lage->setContentsMargins(0, 0, 0, 0);
    lage->addWidget(PageControl1);
    createFindBar();
    lage->addWidget(Suchleiste);

    const auto seite = [this](const QString& titel, int dicke) {
        auto* s = new TSeite(PageControl1, dicke, klassisch());
        s->Massstab = Massstab_;
        s->OnZoomrad = [this](QWheelEvent* e) { Zoomrad(e); };
        PageControl1->addTab(s, titel);
        return s;
    };
    Programmtext = seite(tr("Source code"), 16);
    PaintBox2 = Programmtext->Box;
    ProgTHScrollBar = Programmtext->Waagrecht;
    ProgTVScrollBar = Programmtext->Senkrecht;
    Struktur = seite(tr("Structure"), 17);
    PaintBox1 = Struktur->Box;
    // Assistive technology knows the structure page by it (shell/Markenzugang).
    PaintBox1->setObjectName(QStringLiteral("PaintBox1"));
    installiereMarkenzugang();
    HorizontalBar = Struktur->Waagrecht;
    VertikalBar = Struktur->Senkrecht;
    // The currentChanged handler is connected only after both pages exist. Adding the first tab
    // already emits that signal, and the handler would read PaintBox2 before it is set.
    PageControl1->setCurrentWidget(Programmtext);
    // The keys scroll the page shown without a click into it first.
    connect(PageControl1, &QTabWidget::currentChanged, this, [this] {
        (PageControl1->currentWidget() == Struktur ? PaintBox1 : PaintBox2)->setFocus();
    });

    PaintBox1->OnPaint = [this](QPainter& p) {
        PaintBox1Paint(p);
        Struktur->deckeEcke(p);
    };
    PaintBox2->OnPaint = [this](QPainter& p) {
        PaintBox2Paint(p);
        Programmtext->deckeEcke(p);
    };
    PaintBox1->OnKey = [this](QKeyEvent* e) {
        // Ctrl+C reaches the page itself when the menus' shortcut does not
        // (the window not active).
        if (!klassisch() && e->matches(QKeySequence::Copy)) {
            KopierenClick();
            return true;
        }
        return StrukturTaste(e) || Struktur->Taste(e);
    };
    PaintBox1->OnMouseDown = [this](Qt::MouseButton k, int x, int y) {
        PaintBox1MouseDown(k, x, y);
    };
    PaintBox2->OnMouseDown = [this](Qt::MouseButton k, int x, int y) {
        QuelltextMausDown(k, x, y);
    };
    PaintBox1->OnDoubleClick = [this](int x, int y) { return Doppelklick1(x, y); };
    PaintBox2->OnDoubleClick = [this](int x, int y) { return Doppelklick2(x, y); };
    // Under the classic rules these two handlers stay unset, so selection by keys or dragging
    // never starts from here.
    if (!klassisch()) {
        PaintBox2->OnKey = [this](QKeyEvent* e) {
            return QuelltextTaste(e) || Programmtext->Taste(e);
        };
        PaintBox2->OnMouseMove = [this](int x, int y) { QuelltextZiehen(x, y); };
    }
}

void TEditForm::createMenus() {
    // The callback brings every command of these menus to ausfuehren. Drucken1, Vorschau1 and
    // PopupDrucken are kept below because DruckbarStellen switches them.
    Menues = baueMenues(TBesitzer::Dokument, this, Rahmen, [this](TBefehl b) { ausfuehren(b); });
    for (int g = 0; g < 4; ++g)
        MainMenu1[g] = Menues.Gruppen[g];
    Ansicht1 = Menues.menue(TGruppe::Ansicht);
    Ansicht = ansichtsBefehle(Menues);
    PopupMenu1 = Menues.menue(TGruppe::Popup);
    Rahmen.verbindeDockpunkte(Menues);
    Neuladen1 = Menues.aktion(TGruppe::Datei, TBefehl::Neuladen);
    Drucken1 = Menues.aktion(TGruppe::Struktur, TBefehl::Drucken);
    Vorschau1 = Menues.aktion(TGruppe::Struktur, TBefehl::Vorschau);
    PopupDrucken = Menues.aktion(TGruppe::Popup, TBefehl::Drucken);
    HierAuf1 = Menues.aktion(TGruppe::Popup, TBefehl::HierAuf);
    HierZu1 = Menues.aktion(TGruppe::Popup, TBefehl::HierZu);
    // The popup's "Show in source" means the element under the mouse; the
    // menu's the element marked.
    connect(PopupMenu1, &QMenu::aboutToShow, this, [this] { PopupGefragt = true; });
    connect(PopupMenu1, &QMenu::aboutToHide, this, [this] {
        // The item's triggered signal comes after the menu hides.
        QMetaObject::invokeMethod(
            this, [this] { PopupGefragt = false; }, Qt::QueuedConnection);
    });
}

// Each case returns and there is no default, so a compiler that checks enum switches can report a
// TBefehl added without a case.
void TEditForm::ausfuehren(TBefehl b) {
    switch (b) {
    case TBefehl::Oeffnen:
        return Rahmen.OpenChild();
    case TBefehl::Neuladen:
        return Neuladen();
    case TBefehl::Schliessen:
        return Rahmen.SchliessenClick();
    case TBefehl::Ende:
        Rahmen.close();
        return;
    case TBefehl::Darstellung:
        return Rahmen.DarstellungClick();
    case TBefehl::Druckoptionen:
        return Rahmen.DruckoptionenClick();
    case TBefehl::Druckereinstellung:
        return Rahmen.PrinterSetupDialog1();
    case TBefehl::Drucken:
        return Drucken1Click();
    case TBefehl::Vorschau:
        return Vorschau1Click();
    case TBefehl::Vertikal:
        return Rahmen.TileVertical();
    case TBefehl::Horizontal:
        return Rahmen.TileHorizontal();
    case TBefehl::Ueberlappend:
        return Rahmen.Cascade();
    case TBefehl::Symbole:
        return Rahmen.ArrangeIcons();
    case TBefehl::Inhalt:
        return Rahmen.InhaltClick();
    case TBefehl::Demo:
        return Rahmen.DemoClick();
    case TBefehl::OrdnerOeffnen:
        return Rahmen.OrdnerOeffnen();
    case TBefehl::ProjektRoutinen:
        return Rahmen.ProjektroutinenZeigen();
    case TBefehl::InDateienSuchen:
        return Rahmen.InDateienSuchen();
    case TBefehl::Suchen:
        return SuchenClick();
    case TBefehl::WeiterSuchen:
        return WeiterSuchen(false);
    case TBefehl::ZurueckSuchen:
        return WeiterSuchen(true);
    case TBefehl::GeheZu:
        return GeheZuClick();
    case TBefehl::ImQuelltext:
        return ImQuelltextClick();
    case TBefehl::InStruktur:
        return InStrukturClick();
    case TBefehl::AllesAuf:
        return AllesAufClick();
    case TBefehl::AllesZu:
        return AllesZuClick();
    case TBefehl::Vergroessern:
        return Vergroessern();
    case TBefehl::Verkleinern:
        return Verkleinern();
    case TBefehl::Originalgroesse:
        return setzeMassstab(1.0);
    case TBefehl::HierAuf:
        return HierSetzen(false);
    case TBefehl::HierZu:
        return HierSetzen(true);
    case TBefehl::Definition:
        return DefinitionClick();
    case TBefehl::Zurueck:
        return Rahmen.Zurueck();
    case TBefehl::Vor:
        return Rahmen.Vor();
    case TBefehl::ImEditor:
        return ImEditorClick();
    case TBefehl::EditorBefehl:
        return Rahmen.EditorBefehlClick();
    case TBefehl::BildKopieren:
        return BildKopierenClick();
    case TBefehl::Kopieren:
        return KopierenClick();
    case TBefehl::ProjektdockZeigen:
    case TBefehl::GliederungZeigen:
        return Rahmen.DockUmschalten(b);
    case TBefehl::BildExportieren:
        return BildExportierenClick();
    case TBefehl::Ueber:
        return Rahmen.UeberClick();
    case TBefehl::Keiner:
        return;
    }
}

// Leaves a margin inside the document area, with a least size: a viewport of 1000 by 700 gives 950
// by 600, one of 220 by 200 gives 200 by 150.
void TEditForm::FormCreate() {
    const QSize innen = Rahmen.ClientArea->viewport()->size();
    Grundgroesse = QSize(std::max(200, innen.width() - 50), std::max(150, innen.height() - 100));
    resize(Grundgroesse);
}

// Before FormCreate has run, Grundgroesse is a default QSize, which is invalid, so Qt's own hint
// serves.
QSize TEditForm::sizeHint() const {
    return Grundgroesse.isValid() ? Grundgroesse : QWidget::sizeHint();
}

void TEditForm::Open(const QString& dateiname) {
    Dateiname = dateiname;
    // A name that is not UTF-8 shows as the diagram's texts do.
    Beschriftung = alsAnzeigetext(dateinameAlsBytes(QFileInfo(dateiname).fileName()));
    setWindowTitle(Beschriftung);
    if (!klassisch() && !TextOderGewollt()) {
        schliessen();
        return;
    }
    // std::exception must stay the last handler, as it would also take types derived from it. A
    // handler that closes the window does not leave the method: the lines after the handlers still
    // run.
    try {
        Laden();
    } catch (const TArbeitsabbruch&) {
        // Nothing of the file is kept: the window goes as it came.
        schliessen();
        Meldung(tr("Opening %1 was cancelled.").arg(Beschriftung));
    } catch (const TDateiZuGross& fehler) {
        // Nothing of it can be shown, as of an empty file: the window goes.
        Meldungsziel().zeige(TMeldungsArt::Fehler, fehler.what());
        schliessen();
    } catch (const std::exception& fehler) {
        Meldungsziel().zeige(TMeldungsArt::Fehler, fehler.what());
        // A FIFO, device or folder has nothing to show either: its window
        // goes too. A file that is missing or unreadable keeps its window,
        // which reloads it once it can be read.
        struct stat st {};
        // stat follows links, so a link to a regular file keeps its window. For a missing file
        // stat returns -1, which keeps it too; a folder gives 0 and a mode that is not regular, so
        // its window closes.
        if (::stat(dateinameAlsBytes(dateiname).c_str(), &st) == 0 && !S_ISREG(st.st_mode))
            schliessen();
    }
    PageControl1->setCurrentWidget(Struktur);
    DruckbarStellen();
}

bool TEditForm::Druckbar() const {
    return Wurzel != nullptr && !Geschlossen;
}

// Open calls this even after closing the window. closeEvent has then switched the frame's commands
// off, and the test of Geschlossen keeps them off.
void TEditForm::DruckbarStellen() {
    Drucken1->setEnabled(Druckbar());
    Vorschau1->setEnabled(Druckbar());
    PopupDrucken->setEnabled(Druckbar());
    if (!Geschlossen) Rahmen.BefehleFreigeben(true);
}

// The order matters: both canvases get their font first, since every width depends on it, then the
// texts are measured ahead, and the ranges come last.
void TEditForm::zeigeErfasst(TFortschrittsdialog& dialog, bool abbrechen) {
    const auto text = [this] { return tr("Measuring %1").arg(Beschriftung); };
    const TMessfortschritt struktur(*Strukturleinwand, dialog, text, abbrechen);
    const TMessfortschritt quelltext(*Textleinwand, dialog, text, abbrechen);
    gibSchrift(Leinwand1());
    gibSchrift(Leinwand2());
    messeTexteVoraus();
    StrukturBereiche();
    TextBereiche();
}

void TEditForm::beobachte() {
    Wache->beobachte(Dateiname);
}

bool TEditForm::klassisch() const {
    return Rahmen.Regeln == Regelwerk::klassisch;
}

void TEditForm::Grenzen() {
    Struktur->Grenzen();
    Programmtext->Grenzen();
}

void TEditForm::BalkenLegen() {
    Struktur->BalkenLegen();
    Programmtext->BalkenLegen();
    // The ranges follow the view's size.
    Grenzen();
}

// The bars are read before measuring, because new ranges can move their values. Whoever made the
// sizes of the elements stale calls GeometrieVeraltet first, as Drucken does.
void TEditForm::Auffrischen() {
    gemerktX = HorizontalBar->value();
    gemerktY = VertikalBar->value();
    StrukturBereiche();
    PaintBox1->update();
    PaintBox2->update();
}

void TEditForm::SchriftGeaendert() {
    // The page painted next gives both pages the font and measures them.
    neueSchrift = true;
    PaintBox1->update();
    PaintBox2->update();
}

void TEditForm::FormActivate() {
    BalkenLegen();
    VertikalBar->setRange(0, 10000);
    VertikalBar->setValue(0);
    VertikalBar->setPageStep(100);
    VertikalBar->setSingleStep(10);
    HorizontalBar->setRange(0, 1000);
    HorizontalBar->setValue(0);
    HorizontalBar->setPageStep(100);
    HorizontalBar->setSingleStep(10);
    Rahmen.BefehleFreigeben(true);
    // The diagram's size cannot have changed while another window was
    // active, unless the font did: every other change refreshes all windows.
    if (gibSchrift(Leinwand1()) || !Wurzel) {
        // gibSchrift stands left of the ||, so the canvas gets its font even when there is no
        // tree.
        StrukturBereiche();
    } else {
        Struktur->Bereiche(Leinwand1(), Struktur->Groesse);
        Grenzen();
    }
    // Only the structure page's canvas was given the font above; the flag leaves the source page's
    // to the next paint.
    neueSchrift = true;
    PaintBox1->update();
    PaintBox2->update();
}

void TEditForm::Drucken1Click() {
    // The print follows the dialog whichever button closed it.
    if (Einstellungen.DialogEinbl) Rahmen.StrukDruckDialog->exec();
    Drucken();
}

void TEditForm::Drucken() {
    if (!Wurzel) return;
    Rahmen.Druckerbereit();
    // The program's printer: the frame's, or one put in its place. Without
    // one, the print says that there is none.
    std::string fehler;
    if (TDrucker* drucker = Printer()) {
        // Comes before the progress object, so the pages are frozen first. Being destroyed in
        // reverse order, it also releases them only after the progress object has gone.
        const TArbeit arbeit(*this);
        TDruckfortschritt fortschritt(*drucker, this, tr("Printing"));
        try {
            fehler = drucke(*Wurzel, fortschritt, Druckname().toStdString(),
                            TInhaltsliste::nachEinstellung, Rahmen.Seitenauswahl())
                         .Fehler;
        } catch (const TDruckAbbruch&) {
            fortschritt.abortDoc();
            Meldung(tr("Printing was cancelled."));
        }
    } else {
        Wurzel->Druck(Druckname().toStdString());
    }
    // The contents list clears the screen sizes of the elements it lists:
    // the page measures everything again and keeps its view.
    GeometrieVeraltet();
    // Stands after the block, where this job's TArbeit has ended, so the repaint shows the diagram
    // and not the frozen picture.
    Auffrischen();
    if (!fehler.empty()) Meldungsziel().zeige(TMeldungsArt::Fehler, fehler);
}

void TEditForm::PdfExportieren(const QString& pfad) {
    if (!Wurzel || !Quelle) return;
    std::string fehler;
    bool fertig = false;
    {
        // Declared first in the block and so destroyed last: fortschritt refers to it. The block
        // ends before any result is reported, so the printer is gone by then.
        TPdfDrucker pdf(dateinameAlsBytes(pfad), Arbeitskerne());
        pdf.setzeGliederung([this](const std::vector<std::int32_t>& nummern) {
            return Routinengliederung(*Wurzel, *Quelle, nummern);
        });
        const TArbeit arbeit(*this);
        TDruckfortschritt fortschritt(pdf, this, tr("Exporting"));
        try {
            const TDruckergebnis e = drucke(*Wurzel, fortschritt, Druckname().toStdString(),
                                            TInhaltsliste::nachEinstellung, TSeitenbereich{});
            fehler = e.Fehler;
            // A cancel skips this line and leaves fertig false and fehler empty, so neither
            // message below replaces the one about the cancelled export.
            fertig = e.Ok && fehler.empty();
        } catch (const TDruckAbbruch&) {
            // No endDoc: the unfinished file goes with the printer and the
            // old one stays.
            Meldung(tr("The export was cancelled; %1 is unchanged.").arg(pfad));
        }
    }
    GeometrieVeraltet();
    Auffrischen();
    if (!fehler.empty()) {
        // The warning runs an event loop in which the pages can paint, so the diagram must have
        // been measured again before it opens.
        QMessageBox::warning(this, tr("Export picture"), QString::fromStdString(fehler));
        return;
    }
    if (fertig) Meldung(tr("The printed pages are written to %1").arg(pfad));
}

QString TEditForm::Druckname() const {
    return Beschriftung.isEmpty() ? windowTitle() : Beschriftung;
}

void TEditForm::Meldung(const QString& text) {
    Rahmen.statusBar()->showMessage(text);
}

// closeEvent runs within this call, so Geschlossen is already set when it returns; Open relies on
// that in DruckbarStellen.
void TEditForm::schliessen() {
    // The window is the content of its frame in the document area.
    if (auto* fenster = qobject_cast<QMdiSubWindow*>(parentWidget()))
        fenster->close();
    else
        close();
}

void TEditForm::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    BalkenLegen();
}

// A further close event finds Geschlossen set and leaves the frame's commands alone, which may by
// then serve another window. The event is accepted either way, as the window only shows the file
// and has nothing to save.
void TEditForm::closeEvent(QCloseEvent* e) {
    if (!Geschlossen) {
        Rahmen.BefehleFreigeben(false);
        Geschlossen = true;
    }
    e->accept();
}
