/*
 * Builds the main window and steers the documents inside its multiple-document area. The
 * constructor loads settings and session first, then creates actions, menus, tool bar, dialogs and
 * docks in that order, because later steps use what earlier ones made. Menu commands go through
 * one dispatcher, which calls the frame's own handlers or passes the command on to the active
 * document. Activating the frame for the first time opens the project and source named at the
 * start; activating a document swaps the menu bar and the outline. Closing the frame writes
 * settings and session back.
 */
#include "shell/MDIFrame.h"

#include "model/kollection.h"
#include "platform/einstellungen.h"
#include "platform/farbvorlagen.h"
#include "platform/meldung.h"
#include "platform/qt/dateiname.h"
#include "platform/qt/qtdrucker.h"
#include "platform/qt/qtmeldung.h"
#include "shell/Darstellung.h"
#include "shell/FarbenDialog.h"
#include "shell/Gliederung.h"
#include "shell/Hilfe.h"
#include "shell/Hinweis.h"
#include "shell/MDIEdit.h"
#include "shell/Projekt.h"
#include "shell/StrukturDruckDialog.h"
#include "shell/Symbolbilder.h"
#include "source/fehlermeldung.h"

#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPrinter>
#include <QProgressBar>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>
#include <algorithm>

namespace {
constexpr int RahmenKontext = 102;
} // namespace

bool dunklerDesktop() {
    const QColor fenster = QGuiApplication::palette().color(QPalette::Window);
    // QColor gives lightness as 0 to 255, so this splits the range in half: 127 counts as dark,
    // 128 does not.
    return fenster.lightness() < 128;
}

// Raises the stand so that sizes measured under the old one no longer match. A count that comes
// round to 0 moves on to 1, the same value the constructor puts in place of 0.
void GeometrieVeraltet() {
    if (++Geometriestand == 0) Geometriestand = 1;
}

// The data folder of an installation as seen from the program's folder; the
// build passes the one its install rules use.
#ifndef VELTRANO_DATEN_INSTALLIERT
#define VELTRANO_DATEN_INSTALLIERT "../share/veltrano"
#endif

QString findeProgrammverzeichnis(const QString& programmOrdner) {
    const QDir ordner(programmOrdner);
    // cleanPath takes out the "..": with the default, a program in /opt/v/bin gives
    // /opt/v/share/veltrano. An absolute path from the build is used as it stands, because
    // filePath does not prefix those.
    const QString installiert =
        QDir::cleanPath(ordner.filePath(QStringLiteral(VELTRANO_DATEN_INSTALLIERT)));
    // The program's own folder comes first and wins when both hold demo.pas. Both results end in
    // "/", since callers append file names directly.
    for (const QString& kandidat : {ordner.absolutePath(), installiert})
        if (QFileInfo::exists(QDir(kandidat).filePath(QStringLiteral("demo.pas"))))
            return kandidat + u'/';
    return ordner.absolutePath() + u'/';
}

TFrameForm::TFrameForm(const TStartwerte& start) : QMainWindow(nullptr) {
    // Every fold change in the desktop program comes from a click and every
    // other change of sizes raises the stand, so geometry may keep what did
    // not change.
    if (Geometriestand == 0) Geometriestand = 1;
    // Must run first: createActions reads the line-number setting loaded here. It may return early
    // with Installiert_ false, yet the remaining steps still run, so the object is fully built
    // when the caller asks Installiert().
    FormCreate(start);
    createActions();
    createMenus();
    createToolBar();
    createStatusBar();
    createDialogs();
    createDocks();
    zustandAnwenden();
    menuesMischen();
    BefehleFreigeben(true);
}

void TFrameForm::FormCreate(const TStartwerte& start) {
    setWindowTitle(tr("Veltrano 1.06E for Pascal and Delphi"));
    setWindowIcon(ProgrammSymbol());
    setzeHilfeKontext(this, RahmenKontext);
    setAcceptDrops(true);

    ClientArea = new QMdiArea(this);
    ClientArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    ClientArea->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setRange(0, 100);
    ProgressBar1->setFixedHeight(16);
    ProgressBar1->setTextVisible(false);
    ProgressBar1->hide();
    // The progress object keeps working on ProgressBar1, so the bar has to exist before this line.
    Fortschritt = std::make_unique<TQtFortschritt>(*ProgressBar1);
    auto* mitte = new QWidget(this);
    auto* spalte = new QVBoxLayout(mitte);
    spalte->setContentsMargins(0, 0, 0, 0);
    spalte->setSpacing(0);
    spalte->addWidget(ClientArea);
    spalte->addWidget(ProgressBar1);
    setCentralWidget(mitte);
    connect(ClientArea, &QMdiArea::subWindowActivated, this, &TFrameForm::dokumentAktiviert);

    // The folder may arrive without its final slash; it is added here because demo.pas and the
    // help file are appended as plain text below. An empty folder stays empty instead of turning
    // into the root "/".
    Programmverzeichnis = start.Programmverzeichnis;
    if (!Programmverzeichnis.isEmpty() && !Programmverzeichnis.endsWith(u'/'))
        Programmverzeichnis += u'/';
    Einstellungsdatei = start.Einstellungsdatei;
    Quelldatei = start.Quelldatei;
    Startzeile = start.Zeile;
    Regeln = start.Regeln;
    // Without a settings file nothing is loaded and Sitzungsdatei stays empty, which in turn makes
    // closeEvent write neither file.
    if (!Einstellungsdatei.isEmpty()) {
        const std::string einstellungen = dateinameAlsBytes(Einstellungsdatei);
        const bool ersterStart = !QFileInfo::exists(Einstellungsdatei);
        ladeEinstellungen(einstellungen);
        // The first start on a dark desktop takes the dark colours; they are
        // then kept in the settings' colour keys like any choice.
        if (ersterStart && Regeln != Regelwerk::klassisch && dunklerDesktop())
            std::copy(Farbvorlagen()[2].Farben.begin(), Farbvorlagen()[2].Farben.end(),
                      std::begin(Einstellungen.Farben));
        // The session's path is derived from the settings' path, so the two files move together
        // when another settings file is given.
        Sitzungsdatei = dateinameAusBytes(sitzungsPfad(einstellungen));
        Sitzung = ladeSitzung(dateinameAlsBytes(Sitzungsdatei));
    }
    sitzungAnwenden();

    Demodatei = Programmverzeichnis + QStringLiteral("demo.pas");
    const QString hilfedatei = Programmverzeichnis + QStringLiteral("quorbix.hlp");
    // Both files are required. If either is missing the message appears, the help file is not set,
    // and Installiert_ tells the program entry to end without showing the frame.
    if (!QFileInfo::exists(Demodatei) || !QFileInfo::exists(hilfedatei)) {
        Fehlermeldung(6);
        Installiert_ = false;
        return;
    }
    Hilfe().setzeDatei(hilfedatei);
}

void TFrameForm::createActions() {
    OeffnenButton = new QAction(OeffnenSymbol(), tr("File open"), this);
    setzeHinweis(OeffnenButton, tr("File open | Opens a file"));
    connect(OeffnenButton, &QAction::triggered, this, &TFrameForm::OpenChild);

    StrukDruckButton = new QAction(DruckSymbol(), tr("Structure print"), this);
    setzeHinweis(StrukDruckButton, tr("Structure print | Prints the structure diagram"));
    connect(StrukDruckButton, &QAction::triggered, this, &TFrameForm::DruckenClick);

    ZNRButton = new QAction(ZeilennummerSymbol(), tr("Line numbers"), this);
    setzeHinweis(ZNRButton, tr("Switch on/off  page numbers | Switches over the depiction of the "
                               "structure diagram with or without page numbers."));
    ZNRButton->setCheckable(true);
    // The button shows the loaded setting from the start.
    ZNRButton->setChecked(Einstellungen.Zeilennummerierung);
    // Connected to triggered, not toggled: a click runs the handler, while setChecked from code
    // only changes the button's look.
    connect(ZNRButton, &QAction::triggered, this, &TFrameForm::ZNRButtonClick);
}

void TFrameForm::createMenus() {
    // Each item of these menus reports its TBefehl to the lambda, so ausfuehren is the one place
    // where the frame's menu commands are carried out. The members filled below are shortcuts to
    // items that Menues already holds.
    Menues = baueMenues(TBesitzer::Rahmen, this, *this, [this](TBefehl b) { ausfuehren(b); });
    for (int g = 0; g < 4; ++g)
        MainMenu1[g] = Menues.Gruppen[g];
    Ansicht1 = Menues.menue(TGruppe::Ansicht);
    Ansicht = ansichtsBefehle(Menues);
    Zuletzt1 = Menues.Zuletzt;
    const auto punkt = [this](TGruppe g, TBefehl b) { return Menues.aktion(g, b); };
    Oeffnen1 = punkt(TGruppe::Datei, TBefehl::Oeffnen);
    Schliessen1 = punkt(TGruppe::Datei, TBefehl::Schliessen);
    Ende1 = punkt(TGruppe::Datei, TBefehl::Ende);
    Monitor1 = punkt(TGruppe::Struktur, TBefehl::Darstellung);
    Druckoptionen1 = punkt(TGruppe::Struktur, TBefehl::Druckoptionen);
    Druckereinstellung1 = punkt(TGruppe::Struktur, TBefehl::Druckereinstellung);
    Drucken1 = punkt(TGruppe::Struktur, TBefehl::Drucken);
    Vorschau1 = punkt(TGruppe::Struktur, TBefehl::Vorschau);
    Vertikal1 = punkt(TGruppe::Fenster, TBefehl::Vertikal);
    Horizontal1 = punkt(TGruppe::Fenster, TBefehl::Horizontal);
    Ueberlappend1 = punkt(TGruppe::Fenster, TBefehl::Ueberlappend);
    Symbole1 = punkt(TGruppe::Fenster, TBefehl::Symbole);
    Inhalt1 = punkt(TGruppe::Hilfe, TBefehl::Inhalt);
    Demo1 = punkt(TGruppe::Hilfe, TBefehl::Demo);
}

// Maps a command to its handler. Commands without a case of their own are looked up in the active
// document's view menu and triggered there; with no active document, or no such item, nothing
// happens.
void TFrameForm::ausfuehren(TBefehl b) {
    switch (b) {
    case TBefehl::Oeffnen:
        return OpenChild();
    case TBefehl::Schliessen:
        return SchliessenClick();
    case TBefehl::Ende:
        // Goes through closeEvent, so ending by menu saves the settings and session just as the
        // window's close button does.
        close();
        return;
    case TBefehl::Darstellung:
        return DarstellungClick();
    case TBefehl::Druckoptionen:
        return DruckoptionenClick();
    case TBefehl::Druckereinstellung:
        return PrinterSetupDialog1();
    case TBefehl::Drucken:
        return DruckenClick();
    case TBefehl::Vorschau:
        return VorschauClick();
    case TBefehl::Vertikal:
        return TileVertical();
    case TBefehl::Horizontal:
        return TileHorizontal();
    case TBefehl::Ueberlappend:
        return Cascade();
    case TBefehl::Symbole:
        return ArrangeIcons();
    case TBefehl::Inhalt:
        return InhaltClick();
    case TBefehl::Demo:
        return DemoClick();
    case TBefehl::OrdnerOeffnen:
        return OrdnerOeffnen();
    case TBefehl::EditorBefehl:
        return EditorBefehlClick();
    case TBefehl::ProjektRoutinen:
        return ProjektroutinenZeigen();
    case TBefehl::Ueber:
        return UeberClick();
    case TBefehl::InDateienSuchen:
        return InDateienSuchen();
    // Both docks share one handler, which needs b to tell which of them is meant.
    case TBefehl::ProjektdockZeigen:
    case TBefehl::GliederungZeigen:
        return DockUmschalten(b);
    default:
        // The frame shows its own "&View" only while no document is active;
        // its items hand the command to the active document all the same.
        if (TEditForm* d = aktivesDokument())
            if (QAction* a = d->Menues.aktion(TGruppe::Ansicht, b)) a->trigger();
    }
}

void TFrameForm::createToolBar() {
    EditorPanel = addToolBar(tr("Tools"));
    // QMainWindow identifies tool bars by object name when it saves and restores its state;
    // changing the name would lose the remembered state.
    EditorPanel->setObjectName(QStringLiteral("EditorPanel"));
    EditorPanel->setMovable(false);
    EditorPanel->setFloatable(false);
    // Takes the tool bar out of the frame's context menu; together with the next line this leaves
    // the user no menu entry for hiding it.
    EditorPanel->toggleViewAction()->setVisible(false);
    EditorPanel->setContextMenuPolicy(Qt::PreventContextMenu);
    EditorPanel->setIconSize(QSize(21, 21));
    EditorPanel->setFixedHeight(41);
    EditorPanel->setContentsMargins(12, 0, 0, 0);
    EditorPanel->addAction(OeffnenButton);
    EditorPanel->addAction(StrukDruckButton);
    EditorPanel->addAction(ZNRButton);
}

void TFrameForm::createStatusBar() {
    statusBar()->setFixedHeight(20);
    statusBar()->setSizeGripEnabled(true);
}

void TFrameForm::createDialogs() {
    StrukDruckDialog = new TStrukDruckDialog(this);
    // Evaluated when the dialog asks, so it counts the pages of the document active at that
    // moment. The answer is -1 when there is none or it has no diagram to print.
    StrukDruckDialog->Seitenzaehler = [this] {
        TEditForm* d = aktivesDokument();
        return d && d->Druckbar() ? d->Seitenzahl() : -1;
    };
    FarbDialog = new TFarbDialog(this);
    // The dialogs show their original controls under the classic rules.
    FarbDialog->Vorlagen->setVisible(Regeln != Regelwerk::klassisch);
    // Takes FarbDialog as an argument, so the colour dialog must be created before it.
    DarstellungDialog = new TDarstellungDialog(FarbDialog, this);
    // This only sets the button's check mark, which does not emit triggered. The diagrams are
    // refreshed by the separate ZNRButtonClick signal connected next, which reads the mark set
    // here.
    connect(DarstellungDialog, &TDarstellungDialog::ZNRButtonStellen, ZNRButton,
            &QAction::setChecked);
    connect(DarstellungDialog, &TDarstellungDialog::ZNRButtonClick, this,
            &TFrameForm::ZNRButtonClick);
    connect(DarstellungDialog, &TDarstellungDialog::SchriftWaehlen, this, [this] {
        FontDialog();
        SchriftAnwenden();
    });
}

void TFrameForm::showEvent(QShowEvent* e) {
    QMainWindow::showEvent(e);
    // Without a window manager the frame may never be activated; the first
    // activation's work then runs once the event loop starts.
    if (ersteAktivierung) QTimer::singleShot(0, this, &TFrameForm::FormActivate);
}

void TFrameForm::changeEvent(QEvent* e) {
    QMainWindow::changeEvent(e);
    // The event comes on losing activation as well as on gaining it; isActiveWindow lets only the
    // gain through.
    if (e->type() == QEvent::ActivationChange && isActiveWindow()) FormActivate();
}

// The first lines run on every activation, the rest once. Both showEvent's timer and changeEvent
// may call this, in either order, and ersteAktivierung makes the later call stop early.
void TFrameForm::FormActivate() {
    ProgressBar1->hide();
    BefehleFreigeben(true);
    if (!ersteAktivierung) return;
    // Cleared before the work below, because opening files can show dialogs and activate the frame
    // again; that nested call must not open everything a second time.
    ersteAktivierung = false;
    // The dock Project shown at the end of the last run shows the project
    // opened last again, unless the command line names another.
    const bool projektGenannt =
        !Quelldatei.isEmpty() &&
        (istProjekt(Quelldatei) ||
         Projektart(dateinameAlsBytes(Quelldatei)) == TProjektart::Programm);
    // The tests run left to right: the list is checked for entries before front() is used, and
    // oeffneProjekt runs only for a path that exists. If any step fails, the dock is hidden rather
    // than shown without a project.
    if (Projektdock && !Projektdock->isHidden() && !projektGenannt &&
        (Sitzung.Projekte.empty() ||
         !QFileInfo::exists(dateinameAusBytes(Sitzung.Projekte.front())) ||
         !oeffneProjekt(dateinameAusBytes(Sitzung.Projekte.front()))))
        Projektdock->hide();
    if (Quelldatei.isEmpty()) return;
    // A program opens as a project and as a source.
    if (istProjekt(Quelldatei) ||
        (Projektdock && Projektart(dateinameAlsBytes(Quelldatei)) == TProjektart::Programm))
        oeffneProjekt(Quelldatei);
    // A folder or a file such as an .lpi is finished here. A program's main source passes on and
    // is opened as a document too.
    if (istProjekt(Quelldatei)) return;
    // The window can close while its file is being opened. The QPointer turns null once the window
    // is deleted, and Geschlossen covers the time between closing and deletion.
    QPointer<TEditForm> d = oeffneDokument(Quelldatei);
    if (d && !d->Geschlossen && Startzeile > 0) d->GeheZuZeile(Startzeile);
}

void TFrameForm::closeEvent(QCloseEvent* e) {
    if (!Einstellungsdatei.isEmpty())
        speichereEinstellungen(dateinameAlsBytes(Einstellungsdatei), true);
    if (!Sitzungsdatei.isEmpty()) {
        // Collects the current state into Sitzung and therefore has to come before the write.
        sitzungMerken();
        speichereSitzung(dateinameAlsBytes(Sitzungsdatei), Sitzung);
    }
    e->accept();
}

// A closed document can remain in the area until it is deleted, so it is filtered out here, as is
// a subwindow whose widget is no TEditForm.
QList<QMdiSubWindow*> TFrameForm::Unterfenster() const {
    QList<QMdiSubWindow*> offen;
    for (QMdiSubWindow* s : ClientArea->subWindowList(QMdiArea::CreationOrder)) {
        auto* d = qobject_cast<TEditForm*>(s->widget());
        if (d && !d->Geschlossen) offen << s;
    }
    return offen;
}

QList<TEditForm*> TFrameForm::Dokumente() const {
    QList<TEditForm*> liste;
    for (QMdiSubWindow* s : Unterfenster())
        liste << static_cast<TEditForm*>(s->widget());
    return liste;
}

TEditForm* TFrameForm::aktivesDokument() const {
    // Unlike activeSubWindow, currentSubWindow still names the document while the application is
    // inactive, so commands keep their target then.
    QMdiSubWindow* s = ClientArea->currentSubWindow();
    auto* d = s ? qobject_cast<TEditForm*>(s->widget()) : nullptr;
    return d && !d->Geschlossen ? d : nullptr;
}

void TFrameForm::BefehleFreigeben(bool alle) {
    qsizetype n = Unterfenster().size();
    // A closing document is still counted: with one window open and alle false, n goes from 1 to 0
    // and the commands are switched off. The signed type keeps 0 minus 1 at -1, which also
    // switches them off.
    if (!alle) --n;
    const bool e = n > 0;
    for (QAction* a : {StrukDruckButton, ZNRButton, Drucken1, Horizontal1, Vertikal1, Ueberlappend1,
                       Symbole1, Schliessen1})
        a->setEnabled(e);
    // A document window without a diagram has nothing to print.
    Vorschau1->setEnabled(e);
    // Runs after the general enabling and takes back just the print commands; done earlier, the
    // loop above would switch them on again.
    if (TEditForm* d = aktivesDokument(); d && !d->Druckbar()) {
        StrukDruckButton->setEnabled(false);
        Drucken1->setEnabled(false);
        Vorschau1->setEnabled(false);
    }
    for (QAction* a : Ansicht.alle())
        a->setEnabled(e);
    for (TBefehl b : {TBefehl::Definition, TBefehl::Zurueck, TBefehl::Vor})
        if (QAction* a = Menues.aktion(TGruppe::Ansicht, b)) a->setEnabled(e);
}

void TFrameForm::dokumentAktiviert(QMdiSubWindow* fenster) {
    // The area also reports "no active window" while the frame itself is
    // inactive (a modal dialog, another program); the current document stays
    // the active child then, and its activation does not run again.
    if (!fenster && ClientArea->currentSubWindow()) return;
    // A repeated report for the same window must not rebuild the menus or run the document's
    // activation again.
    if (fenster == letztesAktives) return;
    letztesAktives = fenster;
    menuesMischen();
    auto* d = fenster ? qobject_cast<TEditForm*>(fenster->widget()) : nullptr;
    Gliederung->zeige(d && !d->Geschlossen ? d : nullptr);
    if (d && !d->Geschlossen) d->FormActivate();
}

// Clearing the bar removes only the entries; the menus themselves remain with the frame and the
// documents and can be added again. The loop yields group 0, group 1, View, group 2, group 3, all
// from the active document or all from the frame.
void TFrameForm::menuesMischen() {
    TEditForm* d = aktivesDokument();
    menuBar()->clear();
    for (int g = 0; g < 4; ++g) {
        // "&View" stands between "&Structure" and "&Window".
        if (g == 2) menuBar()->addMenu(d ? d->Ansicht1 : Ansicht1);
        menuBar()->addMenu(d ? d->MainMenu1[g] : MainMenu1[g]);
    }
}

void TFrameForm::DruckenClick() {
    if (TEditForm* d = aktivesDokument()) d->Drucken1Click();
}

void TFrameForm::VorschauClick() {
    if (TEditForm* d = aktivesDokument()) d->Vorschau1Click();
}

void TFrameForm::DruckoptionenClick() {
    StrukDruckDialog->exec();
}

void TFrameForm::DarstellungClick() {
    DarstellungDialog->exec();
}

TFrameForm::~TFrameForm() {
    // ~QWidget destroys the document windows after this frame has ceased to be
    // a TFrameForm, and the area reports each change of its active window:
    // nothing of the frame may answer that any more.
    disconnect(ClientArea, nullptr, this, nullptr);
    // Printer() would otherwise keep pointing at an object destroyed with this frame's members. A
    // printer installed by someone else is left in place.
    if (Druckerobjekt_ && Printer() == Druckerobjekt_.get()) setzePrinter(nullptr);
}

void TFrameForm::ZNRButtonClick() {
    // A click has already flipped the button, so its state is the new setting. Setting and stand
    // must change before the refresh, or the diagrams would be redrawn with the old sizes.
    Einstellungen.Zeilennummerierung = ZNRButton->isChecked();
    GeometrieVeraltet();
    const QList<TEditForm*> dokumente = Dokumente();
    // Refreshes from the last opened to the first: documents opened as A, B, C are done as C, B,
    // A.
    for (auto it = dokumente.rbegin(); it != dokumente.rend(); ++it)
        (*it)->Auffrischen();
}

void TFrameForm::InhaltClick() {
    Hilfe().zeigeThema(QStringLiteral("inhalt"));
}

void TFrameForm::DemoClick() {
    // Changes the working directory of the whole process, so relative paths resolve against the
    // program folder from then on. If that fails, the demo is not opened.
    if (!QDir::setCurrent(Programmverzeichnis)) {
        Meldungsziel().zeige(TMeldungsArt::Information,
                             tr("Directory can not be set.").toStdString());
        return;
    }
    // The demo goes straight on to printing, but only if its window is still there and not closed
    // after loading.
    QPointer<TEditForm> d = oeffneDokument(Demodatei);
    if (d && !d->Geschlossen) d->Drucken1Click();
}
