#pragma once
// The frame window: the multiple-document area with the tool bar, progress
// bar and status bar, the menus shown while no document is active, the
// start-up checks and the commands that act on all or the active document.
#include "model/verlauf.h"
#include "platform/canvas.h"
#include "platform/seitenbereich.h"
#include "platform/sitzung.h"
#include "projekt/definition.h"
#include "shell/Ansicht.h"
#include "shell/Menuetafel.h"
#include "source/regelwerk.h"

#include <QMainWindow>
#include <QPointer>

#include <functional>
#include <memory>
#include <string>

class QMdiArea;
class QMdiSubWindow;
class QMenu;
class QPrinter;
class QProgressBar;
class QToolBar;
class TFortschritt;
class TQtDrucker;
class TDarstellungDialog;
class TEditForm;
class TFarbDialog;
class TGliederung;
class TProjektdock;
class TProjektroutinen;
class TDateisuche;
class TStrukDruckDialog;
struct TUebergabe;

// What the program entry hands to the frame.
struct TStartwerte {
    QString Programmverzeichnis;          // the installation files' folder, ending in "/"
    QString Einstellungsdatei;            // read at creation, written at close
    QString Quelldatei;                   // opened on the first activation; empty: none
    int Zeile = 0;                        // the line of Quelldatei shown then; 0: none
    Regelwerk Regeln = Regelwerk::modern; // the rule set every document is read by
};

// The folder that holds the installation files: the executable's own folder,
// or the installation's data folder once installed (../share/veltrano
// beside it by default). When neither holds the demo
// file the executable's folder is the answer (and the check reports it).
QString findeProgrammverzeichnis(const QString& programmOrdner);

// The display font of all document windows, in the canvas's terms: a
// positive height is the cell height in pixels, a negative one the
// character height.
struct TAnzeigeschrift {
    std::string Name = Standardschrift;
    int Hoehe = Standardschrifthoehe;
    std::uint8_t Stil = fsNormal;
    TFarbe Farbe = 0x000000;
};

class TFrameForm : public QMainWindow {
    Q_OBJECT
  public:
    explicit TFrameForm(const TStartwerte& start);
    ~TFrameForm() override;

    // False when an installation file is missing: the message has been shown
    // and the program is to end without showing the frame.
    bool Installiert() const { return Installiert_; }

    QString Programmverzeichnis;
    QString Demodatei;
    // The rule set every document of the frame is read by.
    Regelwerk Regeln = Regelwerk::modern;

    QMdiArea* ClientArea;
    QToolBar* EditorPanel;
    QAction* OeffnenButton;
    QAction* StrukDruckButton;
    QAction* ZNRButton;
    QProgressBar* ProgressBar1;
    std::unique_ptr<TFortschritt> Fortschritt; // drives ProgressBar1
    TAnzeigeschrift FontDialog1;               // the display font the font dialog edits

    TStrukDruckDialog* StrukDruckDialog;
    TDarstellungDialog* DarstellungDialog;
    TFarbDialog* FarbDialog;
    // The dock "Outline" of the active document; hidden until asked for.
    TGliederung* Gliederung;

    // The frame's menus, and its groups 0 .. 3 and their items. Only the
    // menu bar's groups are live, so the frame's and a document's menus never
    // claim a key at the same time.
    TMenues Menues;
    QMenu* MainMenu1[4];
    QAction* Oeffnen1;
    QAction* Schliessen1;
    QAction* Ende1;
    QAction* Monitor1;
    QAction* Druckoptionen1;
    QAction* Druckereinstellung1;
    QAction* Drucken1;
    QAction* Vorschau1;
    QAction* Vertikal1;
    QAction* Horizontal1;
    QAction* Ueberlappend1;
    QAction* Symbole1;
    QAction* Inhalt1;
    QAction* Demo1;
    // "&View", shown between groups 1 and 2; its items act on the active
    // document.
    QMenu* Ansicht1;
    TAnsichtBefehle Ansicht;
    // The view scale new document windows start with; the last one chosen.
    double Anzeigemassstab = 1.0;

    // Asks for a file and opens it in a new document window.
    void OpenChild();
    // Creates a document window, opens the file in it and shows it. The
    // window may be gone again by the next event (a file that was empty).
    TEditForm* oeffneDokument(const QString& pfad);
    // Enables the commands that need a document; alle is false while a
    // closing document still counts among the windows.
    void BefehleFreigeben(bool alle);
    // Runs the font dialog on the display font; true when a font was chosen.
    bool FontDialog();
    // The display font changed: every document measures and paints anew.
    void SchriftAnwenden();
    // The line-number setting from the button, and every diagram refreshed.
    void ZNRButtonClick();

    void SchliessenClick();
    void TileVertical();
    void TileHorizontal();
    void Cascade();
    void ArrangeIcons();
    void DruckenClick();
    void VorschauClick();
    void DruckoptionenClick();
    void DarstellungClick();
    void PrinterSetupDialog1();
    // The printer dialog of PrinterSetupDialog1; true when it was closed with
    // OK (its settings are then the printer's).
    bool Druckerwahl();
    // The file a print into a PDF is offered first: the active document's
    // name with ".pdf", in the folder printed into last (else the one opened
    // from last, else the home folder).
    QString Druckdateivorschlag() const;
    void InhaltClick();
    void DemoClick();

    // The open document windows in the order they were opened, without those
    // already closed.
    QList<TEditForm*> Dokumente() const;
    TEditForm* aktivesDokument() const;
    // Shows the active document's menu groups in place of the frame's.
    void menuesMischen();
    // The printer that printing and the printer set-up dialogs use; the
    // program's printer (Printer()) from its first use on.
    QPrinter& Drucker();
    // Makes sure there is a program's printer; one installed by someone else
    // (a test's) is kept.
    void Druckerbereit();
    // The pages chosen in the printer dialog ("Pages 5-6,9"): those of a job
    // on the frame's printer; every page for any other printer.
    TSeitenbereich Seitenauswahl() const;
    // Shows what went wrong in the last print job on the Qt printer, if
    // anything did.
    void Druckfehlermelden();

    // What this run remembers for the next one; read at creation from
    // veltrano.conf beside the settings file, written at close.
    TSitzung Sitzung;
    QMenu* Zuletzt1; // "Recent files" of the frame's menu
    // Opens a file of the recent list; one that is gone is reported and
    // leaves the list.
    void ZuletztOeffnen(const QString& pfad);

    // Going through the code: the units read for go to definition, the
    // places visited for Back and Forward (see shell/Definition.cpp).
    TEinheitenvorrat Einheitenvorrat;
    TVerlauf Verlauf;
    // The window of the file: the open one raised (a file is never open
    // twice), else a new one; none when it cannot be shown.
    TEditForm* DateiZeigen(const QString& pfad);
    // Back and Forward over the places visited.
    void Zurueck();
    void Vor();
    void geheZuOrt(const TOrt& ort);
    // "&About Veltrano": the version, Qt's version and the licence.
    void UeberClick();
    // "Editor co&mmand...": asks for the command of "Open in editor".
    void EditorBefehlClick();
    // What a second start handed over: its files opened (or raised), the
    // line shown in the first, the frame brought to the front.
    void Uebernimm(const TUebergabe& u);

    // The dock "Project" (modern rules only; null under the classic ones).
    TProjektdock* Projektdock = nullptr;
    // Asks for a folder and lists its sources in the dock Project.
    void OrdnerOeffnen();
    // Lists the sources of a folder or project file (.lpi .lpk .dpr .lpr
    // .dproj) in the dock Project and remembers it with the recent
    // projects; false when there is nothing of that name (reported) or no
    // dock.
    bool oeffneProjekt(const QString& pfad);
    // Opens a project of the recent list; one that is gone is reported and
    // leaves the list.
    void ProjektZuletztOeffnen(const QString& pfad);
    // Whether pfad is opened as a project rather than as a source: a folder,
    // or a project file that is no Pascal source (.lpi .lpk .dproj).
    bool istProjekt(const QString& pfad) const;
    // The dock "Routines of the project" (modern rules only).
    TProjektroutinen* Routinentafel = nullptr;
    // Shows the routines of the project opened (asking for a folder when
    // none is), read anew when the project is not the one shown.
    void ProjektroutinenZeigen();
    // The dock "Find in files" (modern rules only).
    TDateisuche* Dateisuche = nullptr;
    // Shows it for a text over the project opened (asking for a folder when
    // none is).
    void InDateienSuchen();

    // The dialogs that ask the user; tests put their own answers here.
    std::function<QString()> Dateiwahl;                        // empty: cancelled
    std::function<QString()> Ordnerwahl;                       // empty: cancelled
    std::function<int(int aktuell, int hoechste)> Zeilenwahl;  // 0: cancelled
    std::function<bool(TAnzeigeschrift&)> Schriftwahl;         // false: cancelled
    std::function<bool(const QString& frage)> Binaerfrage;     // show a binary file?
    std::function<int(const QStringList& ziele)> Zielwahl;     // which target; -1: none
    std::function<bool(QString& befehl)> Editorwahl;           // false: cancelled
    std::function<QString(const QString& vorschlag)> Bildwahl; // empty: cancelled

  protected:
    void closeEvent(QCloseEvent* e) override;
    void changeEvent(QEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void dragEnterEvent(QDragEnterEvent* e) override;
    void dropEvent(QDropEvent* e) override;

  private:
    void FormCreate(const TStartwerte& start);
    // The remembered place and font, or a first size that fits the screen.
    void sitzungAnwenden();
    void sitzungMerken();
    // The tool bar's remembered state, once the tool bar exists.
    void zustandAnwenden();
    void FormActivate();
    void createActions();
    void createMenus();
    // Gives a command of the frame's menus.
    void ausfuehren(TBefehl b);
    void createToolBar();
    void createStatusBar();
    void createDialogs();
    void createDocks();

  public:
    // View > "P&roject" and "Outline &view" (modern rules): checked while their
    // dock shows, in the frame's menus and in every document's; the command
    // shows or hides the dock.
    void verbindeDockpunkte(const TMenues& menues);
    void DockUmschalten(TBefehl b);

  private:
    void dokumentAktiviert(QMdiSubWindow* fenster);
    void kacheln(Qt::Orientation richtung);
    // Where a new document window of that size goes: offset from the one
    // opened before, or centred when it is the first.
    QPoint neueFensterlage(QSize groesse, const QList<QMdiSubWindow*>& vorige) const;
    QList<QMdiSubWindow*> Unterfenster() const;

    QString Einstellungsdatei;
    QString Sitzungsdatei; // empty: nothing is remembered (no settings file)
    QString Quelldatei;
    int Startzeile = 0;
    bool Installiert_ = true;
    bool ersteAktivierung = true;
    std::unique_ptr<QPrinter> Drucker_;
    std::unique_ptr<TQtDrucker> Druckerobjekt_;
    QPointer<QMdiSubWindow> letztesAktives;
};

// The frame's size on the first start (nothing remembered) under the modern
// rules, for a screen whose free area is frei: a small screen (less than
// KleinerSchirm either way) is filled whole; of a large one the frame takes
// two thirds each way.
inline constexpr QSize KleinerSchirm(1280, 800);
QSize ersteRahmengroesse(QSize frei);

// The text of "&About Veltrano" (rich text).
QString Ueberinhalt();

// Whether the desktop's palette is a dark one (its window colour).
bool dunklerDesktop();

// The open dialog's filters in Qt's form: the program's own two entries
// first, then all Pascal and Delphi sources and every file.
QString Dateifilter();

// Appends the "Recent files" item to a "&File" menu; its entries are those of
// Zuletztliste.
QMenu* neuesZuletztMenue(QMenu* datei, TFrameForm& rahmen);

// The "Recent files" entries of the frame's list, built anew each time the
// menu holding it is about to show; the item is off while the list is empty.
void Zuletztliste(QMenu* untermenue, TFrameForm& rahmen);

// Something every diagram size depends on changed (font, line numbers, the
// if labels): the next geometry pass measures everything.
void GeometrieVeraltet();

// The entries of the open documents at the end of a window menu, the active
// one checked; called each time the menu is about to show.
void Fensterliste(QMenu* menue, TFrameForm& rahmen);
