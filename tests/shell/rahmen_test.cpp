// The frame window: start-up checks, commands with and without documents,
// menus and hints, window arrangement.
#include "../meldungen.h"
#include "dialogwarten.h"
#include "model/programmwerte.h"
#include "platform/einstellungen.h"
#include "platform/qt/dateiname.h"
#include "platform/qt/qtschrift.h"
#include "shell/Darstellung.h"
#include "shell/Gliederung.h"
#include "shell/Hilfe.h"
#include "shell/Hinweis.h"
#include "shell/MDIEdit.h"
#include "shell/MDIFrame.h"
#include "shell/PaintBox.h"
#include "shell/Projekt.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFontDialog>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QStatusBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>
#include <filesystem>

#include <sys/stat.h>

namespace {
// An installation folder holding the named files (copies of the real ones).
void installiere(const QString& ordner, const QStringList& dateien) {
    // QFile::copy refuses to overwrite, so a name can be installed only once into a given folder.
    // QVERIFY leaves this helper, not the calling test, when a copy fails; the failure is still
    // recorded for that test.
    for (const QString& d : dateien)
        QVERIFY(QFile::copy(QStringLiteral(DATA_DIR "/") + d, ordner + u'/' + d));
}

// The rules are set to classic here so that the expected menu texts do not depend on a default;
// the tests for the modern rules overwrite Regeln before they build the frame. With quelle left
// out, the frame starts without a document.
TStartwerte startwerte(const QString& ordner, const QString& quelle = {}) {
    TStartwerte s;
    s.Programmverzeichnis = ordner;
    s.Quelldatei = quelle;
    s.Regeln = Regelwerk::klassisch;
    return s;
}

// The texts keep their "&" mnemonics, so the expected lists must contain them too.
QStringList titel(QMenuBar* leiste) {
    QStringList t;
    for (QAction* a : leiste->actions())
        t << a->text();
    return t;
}

// Separators are left out, so a position in this list is not a position in menue->actions(). A
// submenu counts as one entry under its own title.
QStringList punkte(QMenu* menue) {
    QStringList t;
    for (QAction* a : menue->actions())
        if (!a->isSeparator()) t << a->text();
    return t;
}
} // namespace

// QTest calls each private slot as a test of its own, except init() and the functions ending in
// _data, which supply rows to the test of the same name. The tests build their own TFrameForm from
// startwerte() and drive it through its public actions and members. What they share is global
// state such as Einstellungen, so a test must not rely on what another one left there.
class RahmenTest : public QObject {
    Q_OBJECT
  private slots:
    // QTest runs this before each test function and before each data row. Several tests change the
    // global Einstellungen, which outlives their frame; without the reset the outcome would depend
    // on the order of the tests.
    void init() { setzeProgrammwerteZurueck(); }

    void installationspruefung_data();
    void installationspruefung();
    void programmverzeichnis();
    void befehleNurMitDokument();
    void dokumentOeffnen();
    void befehlszeilendateiBeiErsterAktivierung();
    void befehlszeilendateiDieKeineDateiIst();
    void befehlszeilendateiMitBytesAusserhalbVonUtf8();
    void sichtbarerRahmenMitDokumentenVergeht();
    void menuesDesAktivenDokuments();
    void menuesDerHeutigenRegeln();
    void dockpunkteSchaltenDieDocks();
    void hinweise();
    void fensterliste();
    void kacheln();
    void zeilennummernKnopfZeigtEinstellung_data();
    void zeilennummernKnopfZeigtEinstellung();
    void einstellungenVonDerStartBisZumSchluss();
    void dateienFallenLassen();
    void hilfetasteZeigtDasPassendeThema();
    void darstellungsdialogSchaltetZeilennummern();
    void schriftdialogUnveraendertBestaetigt();
    void druckereinstellungVersprichtKeinenDruck();
};

// The rows go through the four combinations of the two files. Only the folder with both counts as
// installed.
void RahmenTest::installationspruefung_data() {
    QTest::addColumn<QStringList>("dateien");
    QTest::addColumn<bool>("installiert");
    QTest::newRow("both") << QStringList{"demo.pas", "quorbix.hlp"} << true;
    QTest::newRow("no help") << QStringList{"demo.pas"} << false;
    QTest::newRow("no demo") << QStringList{"quorbix.hlp"} << false;
    QTest::newRow("empty") << QStringList{} << false;
}

void RahmenTest::installationspruefung() {
    QFETCH(QStringList, dateien);
    QFETCH(bool, installiert);
    QTemporaryDir ordner;
    installiere(ordner.path(), dateien);
    // The list has to exist before the frame is built: the check has already reported once the
    // constructor and Installiert() are done, with no show() and no event loop in between.
    TMeldungsliste meldungen;
    TFrameForm rahmen(startwerte(ordner.path()));
    QCOMPARE(rahmen.Installiert(), installiert);
    if (installiert) {
        QVERIFY(meldungen.Texte.empty());
        QCOMPARE(rahmen.Demodatei, ordner.path() + QStringLiteral("/demo.pas"));
    } else {
        // The whole vector is compared, so exactly one message is expected, even in the "empty"
        // row where both files are absent.
        QCOMPARE(meldungen.Texte,
                 std::vector<std::string>{"Installation incomplete. File missing."});
    }
}

// The same call is made three times while the folders fill up, so the order of the steps is the
// test. The result ends in a slash each time, although the argument has none.
void RahmenTest::programmverzeichnis() {
    QTemporaryDir wurzel;
    const QString bin = wurzel.path() + QStringLiteral("/bin");
    const QString share = wurzel.path() + QStringLiteral("/share/veltrano");
    QVERIFY(QDir().mkpath(bin));
    QVERIFY(QDir().mkpath(share));
    // Nothing installed: the executable's folder, where the check fails.
    QCOMPARE(findeProgrammverzeichnis(bin), bin + u'/');
    // The second candidate is found relative to the executable's folder: from <root>/bin the
    // search reaches <root>/share/veltrano.
    installiere(share, {"demo.pas", "quorbix.hlp"});
    QCOMPARE(findeProgrammverzeichnis(bin), share + u'/');
    // Files beside the executable (a build tree) come first.
    installiere(bin, {"demo.pas", "quorbix.hlp"});
    // The share folder still holds its files here, so this result shows precedence and not merely
    // that bin was searched.
    QCOMPARE(findeProgrammverzeichnis(bin), bin + u'/');
}

void RahmenTest::befehleNurMitDokument() {
    TFrameForm rahmen(startwerte(QStringLiteral(DATA_DIR)));
    rahmen.show();
    // These commands act on an open document or arrange document windows. The list is checked with
    // no document, with two, with one and again with none, because the state must change only at
    // the step between none and one.
    QList<QAction*> befehle = {rahmen.StrukDruckButton, rahmen.ZNRButton,  rahmen.Drucken1,
                               rahmen.Horizontal1,      rahmen.Vertikal1,  rahmen.Ueberlappend1,
                               rahmen.Symbole1,         rahmen.Schliessen1};
    for (QAction* a : befehle)
        QVERIFY2(!a->isEnabled(), qPrintable(a->text()));
    QVERIFY(rahmen.OeffnenButton->isEnabled());

    // Opening the same path twice gives two separate documents; the second call does not just
    // bring the first to the front.
    TEditForm* eins = rahmen.oeffneDokument(QStringLiteral(DATA_DIR "/demo.pas"));
    TEditForm* zwei = rahmen.oeffneDokument(QStringLiteral(DATA_DIR "/demo.pas"));
    QVERIFY(eins && zwei);
    for (QAction* a : befehle)
        QVERIFY2(a->isEnabled(), qPrintable(a->text()));

    rahmen.SchliessenClick();
    // Events queued by the closing are delivered before the state is read; otherwise the checks
    // could see the frame halfway through the change.
    QCoreApplication::processEvents();
    for (QAction* a : befehle)
        QVERIFY2(a->isEnabled(), qPrintable(a->text()));
    QCOMPARE(rahmen.Dokumente().size(), 1);

    // This closes the last document, after which the commands must be disabled again and
    // aktivesDokument() must return null.
    rahmen.SchliessenClick();
    QCoreApplication::processEvents();
    for (QAction* a : befehle)
        QVERIFY2(!a->isEnabled(), qPrintable(a->text()));
    QVERIFY(rahmen.Dokumente().isEmpty());
    QVERIFY(!rahmen.aktivesDokument());
}

void RahmenTest::dokumentOeffnen() {
    TFrameForm rahmen(startwerte(QStringLiteral(DATA_DIR)));
    rahmen.show();
    // Dateiwahl is a replaceable function that supplies the chosen path. Replacing it keeps a
    // modal file dialog from opening, which would block the test.
    rahmen.Dateiwahl = [] { return QStringLiteral(DATA_DIR "/demo.pas"); };
    rahmen.OeffnenButton->trigger();
    QCOMPARE(rahmen.Dokumente().size(), 1);
    TEditForm* d = rahmen.aktivesDokument();
    QVERIFY(d);
    QCOMPARE(d->windowTitle(), QStringLiteral("demo.pas"));
    QCOMPARE(d->PageControl1->currentWidget(), d->Struktur);
    QCOMPARE(d->PageControl1->tabText(0), QStringLiteral("Source code"));
    QCOMPARE(d->PageControl1->tabText(1), QStringLiteral("Structure"));
    // A cancelled open dialog opens nothing.
    rahmen.Dateiwahl = [] { return QString(); };
    // An empty string stands for a cancelled choice. The button was used above and the menu item
    // is used here, so both ways into the open command are exercised.
    rahmen.Oeffnen1->trigger();
    QCOMPARE(rahmen.Dokumente().size(), 1);
}

void RahmenTest::befehlszeilendateiBeiErsterAktivierung() {
    TFrameForm rahmen(startwerte(QStringLiteral(DATA_DIR), QStringLiteral(DATA_DIR "/demo.pas")));
    // The start file is only remembered by the constructor. It is opened after show(), once events
    // run, which is why the next check polls with QTRY_COMPARE instead of reading the count at
    // once.
    QVERIFY(rahmen.Dokumente().isEmpty());
    rahmen.show();
    QTRY_COMPARE(rahmen.Dokumente().size(), 1);
    QCOMPARE(rahmen.Dokumente()[0]->windowTitle(), QStringLiteral("demo.pas"));
    // Later activations do not open it again.
    rahmen.hide();
    rahmen.show();
    QCoreApplication::processEvents();
    QCOMPARE(rahmen.Dokumente().size(), 1);
}

// A FIFO as the start file is refused with a message instead of waiting for
// a writer, and the program goes on.
void RahmenTest::befehlszeilendateiDieKeineDateiIst() {
    QTemporaryDir ordner;
    const QString fifo = ordner.filePath(QStringLiteral("fifo.pas"));
    // Opening a FIFO for reading normally blocks until some process opens it for writing, and
    // nothing here does. A frame that simply opened the path would hang this test rather than fail
    // it.
    QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    TMeldungsliste meldungen;
    TFrameForm rahmen(startwerte(QStringLiteral(DATA_DIR), fifo));
    rahmen.show();
    QTRY_COMPARE(meldungen.Texte.size(), std::size_t(1));
    // The search is case-sensitive and the file is called "fifo.pas", so a match on "FIFO" must
    // come from the wording of the message and not from the path quoted in it.
    QVERIFY2(QString::fromStdString(meldungen.Texte[0]).contains(QStringLiteral("FIFO")),
             meldungen.Texte[0].c_str());
}

// A file name that is not UTF-8 opens as every command-line mode opens it,
// and the settings are saved under their exact name.
void RahmenTest::befehlszeilendateiMitBytesAusserhalbVonUtf8() {
    QTemporaryDir ordner;
    const std::string basis = QFile::encodeName(ordner.path()).toStdString();
    // Neither name is valid UTF-8: 0xE4 would need continuation bytes but is followed by "r", and
    // 0xFF occurs nowhere in UTF-8. The names are kept as std::string because the exact bytes
    // matter.
    const std::string quelle = basis + "/\xE4rger\xFF.pas", ini = basis + "/S\xFF.ini";
    // QTemporaryDir cannot name these files to remove them.
    struct TAufraeumen {
        std::vector<std::string> Dateien;
        ~TAufraeumen() {
            for (const std::string& d : Dateien)
                std::remove(d.c_str());
        }
    } aufraeumen{{quelle, ini}};
    {
        // The file is created through the C library with the raw bytes, so no conversion by Qt can
        // influence the name on disk. The block closes it before the frame reads it.
        std::FILE* f = std::fopen(quelle.c_str(), "wb");
        QVERIFY(f);
        std::fputs("program P;\r\nbegin\r\n  x := 1;\r\nend.\r\n", f);
        std::fclose(f);
    }
    TMeldungsliste meldungen;
    {
        // dateinameAusBytes carries the bytes into the QString fields of the start values. The
        // frame has to turn them back into the same bytes to find the file.
        TStartwerte s = startwerte(QStringLiteral(DATA_DIR), dateinameAusBytes(quelle));
        s.Einstellungsdatei = dateinameAusBytes(ini);
        TFrameForm rahmen(s);
        rahmen.show();
        QTRY_COMPARE(rahmen.Dokumente().size(), 1);
        // The count alone would also be satisfied by a window without content, so the document
        // must have its Wurzel as well.
        QVERIFY(rahmen.Dokumente()[0]->Wurzel);
        // The title shows the bytes as Windows-1252, as the diagram does.
        QCOMPARE(rahmen.Dokumente()[0]->windowTitle(), QStringLiteral("\u00E4rger\u00FF.pas"));
        rahmen.close();
    }
    QVERIFY2(meldungen.Texte.empty(), meldungen.Texte.empty() ? "" : meldungen.Texte[0].c_str());
    // The settings file did not exist before, so finding it shows that the frame wrote it. The
    // lookup uses the raw bytes; a name with replacement characters in it would be a different
    // file.
    QVERIFY(std::filesystem::is_regular_file(ini));
}

// Destroying a visible frame with open documents: the area reports a new
// active window while ~QWidget removes them, when the frame is no longer a
// TFrameForm (the sanitizers of tools/sanitize.sh report any call into it).
void RahmenTest::sichtbarerRahmenMitDokumentenVergeht() {
    // The frame is on the heap so that the test decides when it is destroyed and can look at the
    // results afterwards.
    auto* rahmen = new TFrameForm(startwerte(QStringLiteral(DATA_DIR)));
    rahmen->show();
    QVERIFY(QTest::qWaitForWindowExposed(rahmen));
    rahmen->oeffneDokument(QStringLiteral(DATA_DIR "/demo.pas"));
    rahmen->oeffneDokument(QStringLiteral(DATA_DIR "/demo.pas"));
    QCOMPARE(rahmen->Dokumente().size(), 2);
    // QPointer becomes null when the area is destroyed, so the test can check below that the area
    // went with the frame without touching a dangling pointer.
    QPointer<QMdiArea> flaeche = rahmen->ClientArea;
    int meldungen = 0;
    // Connected only after both documents are open, so activations from opening them are not
    // counted. The lambda refers to a local counter; that holds because the connection ends with
    // the area, while the counter is still in scope.
    QObject::connect(flaeche, &QMdiArea::subWindowActivated, [&meldungen] { ++meldungen; });
    delete rahmen;
    QVERIFY(!flaeche);
    // Without at least one signal during the delete, the situation this test is about would not
    // have occurred, and passing would prove nothing.
    QVERIFY(meldungen > 0); // the area did report while the frame went
}

void RahmenTest::menuesDesAktivenDokuments() {
    TFrameForm rahmen(startwerte(QStringLiteral(DATA_DIR)));
    rahmen.show();
    // The titles are the same with and without a document, so they cannot tell whose menus are
    // showing. The later checks therefore compare the menu actions themselves.
    const QStringList menues = {"&File", "&Structure", "&View", "&Window", "&Help"};
    const QStringList ansicht = {"&Find...",       "Find &next",      "Find &previous",
                                 "&Go to line...", "Show in &source", "Show in s&tructure",
                                 "&Unfold all",    "&Fold all",       "Zoom &in",
                                 "Zoom &out",      "&Actual size"};
    QCOMPARE(punkte(rahmen.Ansicht1), ansicht);
    // Without a document the view commands have nothing to act on.
    QVERIFY(!rahmen.Ansicht.Suchen->isEnabled());
    QCOMPARE(titel(rahmen.menuBar()), menues);
    // Texts are compared character for character, dots and trailing spaces included. The frame's
    // and the document's lists differ in places: "&Reload", for instance, is found only in the
    // document's File menu.
    QCOMPARE(punkte(rahmen.MainMenu1[0]), (QStringList{"&Open", "Recent files", "&Close", "&End"}));
    QCOMPARE(punkte(rahmen.MainMenu1[1]),
             (QStringList{"&Monitor depiction..", "Print &optiones...", "Printer se&ttings...",
                          "&Print", "Print pre&view..."}));
    QCOMPARE(punkte(rahmen.MainMenu1[2]),
             (QStringList{"Tile &vertical", "Tile &horizontaly", "&Cascade", "&Arrange icons "}));

    TEditForm* d = rahmen.oeffneDokument(QStringLiteral(DATA_DIR "/demo.pas"));
    QCOMPARE(titel(rahmen.menuBar()), menues);
    // The document's "&View" stands in the frame's place, between groups 1 and 2.
    const auto menueleiste = [&rahmen] {
        // Works on a copy of the action list, so the menu bar itself is unchanged. Once "&View" at
        // position 2 is taken out, the positions match the groups of MainMenu1: "&Window" moves
        // from 3 to 2 and "&Help" from 4 to 3.
        QList<QAction*> l = rahmen.menuBar()->actions();
        l.removeAt(2);
        return l;
    };
    QCOMPARE(rahmen.menuBar()->actions()[2], d->Ansicht1->menuAction());
    QCOMPARE(punkte(d->Ansicht1), ansicht);
    QCOMPARE(d->Ansicht.Suchen->shortcut(), QKeySequence(QKeySequence::Find));
    // Two key sequences serve one command because on many keyboards "+" is Shift and "=", and
    // Ctrl+= lets the user zoom without Shift.
    QCOMPARE(d->Ansicht.Vergroessern->shortcuts(),
             (QList<QKeySequence>{QKeySequence("Ctrl++"), QKeySequence("Ctrl+=")}));
    QList<QAction*> leiste = menueleiste();
    for (int g = 0; g < 4; ++g)
        QCOMPARE(leiste[g], d->MainMenu1[g]->menuAction());
    QCOMPARE(punkte(d->MainMenu1[0]),
             (QStringList{"&Open", "Recent files", "&Reload", "&Close", "&End"}));
    QCOMPARE(punkte(d->MainMenu1[1]),
             (QStringList{"&Monitor depiction...", "Print &optiones", "Printer se&ttings...",
                          "&Print", "Print pre&view..."}));
    QCOMPARE(punkte(d->MainMenu1[2]),
             (QStringList{"Tile &vertical", "Tile &horizontaly", "&Cascade", "Arrange &icons "}));
    QCOMPARE(punkte(d->MainMenu1[3]), (QStringList{"&Contents", "&Demo printout"}));
    QCOMPARE(punkte(d->PopupMenu1),
             (QStringList{"&Monitor depiction", "Print &options", "&Print", "Print pre&view...",
                          "Show in &source", "Unfold here", "Fold here"}));

    // When the last document closes, the frame's own menus must return to the bar, again checked
    // by identity and not by title.
    rahmen.SchliessenClick();
    QCoreApplication::processEvents();
    QCOMPARE(rahmen.menuBar()->actions()[2], rahmen.Ansicht1->menuAction());
    leiste = menueleiste();
    for (int g = 0; g < 4; ++g)
        QCOMPARE(leiste[g], rahmen.MainMenu1[g]->menuAction());
}

// The modern rules' menus hold the classic items and the new ones.
// View > Project and Outline show and hide their docks, checked while they
// show, in the frame's and the documents' menus alike; the outline's
// Ctrl+Shift+O and the dock's own close change the checks too.
void RahmenTest::dockpunkteSchaltenDieDocks() {
    TStartwerte s = startwerte(QStringLiteral(DATA_DIR));
    s.Regeln = Regelwerk::modern;
    TFrameForm rahmen(s);
    rahmen.show();
    TEditForm* d = rahmen.oeffneDokument(QStringLiteral(DATA_DIR "/demo.pas"));
    QVERIFY(d);
    // One action is taken from the document's menu and the other from the frame's. Triggering in
    // one and checking in the other shows that the two sets of menus stay in step.
    QAction* gliederung = d->Menues.aktion(TGruppe::Ansicht, TBefehl::GliederungZeigen);
    QAction* projekt = rahmen.Menues.aktion(TGruppe::Ansicht, TBefehl::ProjektdockZeigen);
    QVERIFY(gliederung && projekt);
    QVERIFY(gliederung->isCheckable() && !gliederung->isChecked());
    gliederung->trigger();
    QVERIFY(rahmen.Gliederung->isVisible());
    QVERIFY(rahmen.Menues.aktion(TGruppe::Ansicht, TBefehl::GliederungZeigen)->isChecked());
    QVERIFY(gliederung->isChecked());
    rahmen.Gliederung->close();
    QVERIFY(!gliederung->isChecked());
    rahmen.Gliederung->toggleViewAction()->trigger(); // Ctrl+Shift+O
    QVERIFY(gliederung->isChecked());
    projekt->trigger();
    QVERIFY(rahmen.Projektdock->isVisible());
    QVERIFY(d->Menues.aktion(TGruppe::Ansicht, TBefehl::ProjektdockZeigen)->isChecked());
    // The dock was shown through the frame's item and is hidden through the document's, so each
    // item must toggle the dock's current state and not one it keeps for itself.
    d->Menues.aktion(TGruppe::Ansicht, TBefehl::ProjektdockZeigen)->trigger();
    QVERIFY(!rahmen.Projektdock->isVisible());
    QVERIFY(!projekt->isChecked());
}

// The View list keeps the eleven classic items in their order, with seven new ones placed among
// and after them. Complete lists are compared, so an item added to a menu has to be added here at
// the same position.
void RahmenTest::menuesDerHeutigenRegeln() {
    TStartwerte s = startwerte(QStringLiteral(DATA_DIR));
    s.Regeln = Regelwerk::modern;
    TFrameForm rahmen(s);
    rahmen.show();
    const QStringList ansicht = {
        "&Find...",          "Find &next",        "Find &previous",
        "&Go to line...",    "Go to &definition", "&Back",
        "For&ward",          "Show in &source",   "Show in s&tructure",
        "&Unfold all",       "&Fold all",         "Zoom &in",
        "Zoom &out",         "&Actual size",      "Routines of the pro&ject",
        "Find in fi&les...", "P&roject",          "Outline &view"};
    QCOMPARE(punkte(rahmen.Ansicht1), ansicht);
    TEditForm* d = rahmen.oeffneDokument(QStringLiteral(DATA_DIR "/demo.pas"));
    QCOMPARE(punkte(d->Ansicht1), ansicht);
    QCOMPARE(punkte(d->PopupMenu1),
             (QStringList{"&Monitor depiction", "Print &options", "&Print", "Print pre&view...",
                          "Show in &source", "Go to &definition", "Open in &editor",
                          "&Copy picture", "Unfold here", "Fold here"}));
    QCOMPARE(
        punkte(d->MainMenu1[1]),
        (QStringList{"&Monitor depiction...", "Print &optiones", "Printer se&ttings...", "&Print",
                     "Print pre&view...", "Cop&y", "&Copy picture", "E&xport picture..."}));
    QCOMPARE(punkte(d->MainMenu1[3]),
             (QStringList{"&Contents", "&Demo printout", "&About Veltrano"}));
    QCOMPARE(punkte(rahmen.MainMenu1[3]),
             (QStringList{"&Contents", "&Demo printout", "&About Veltrano"}));
}

void RahmenTest::hinweise() {
    // A hint holds a short and a long part separated by "|", and the spaces around the bar are
    // dropped. Without a bar the whole text serves as the long part.
    QCOMPARE(kurzerHinweis("File open | Opens a file"), QStringLiteral("File open"));
    QCOMPARE(langerHinweis("File open | Opens a file"), QStringLiteral("Opens a file"));
    QCOMPARE(langerHinweis("Prints the diagram."), QStringLiteral("Prints the diagram."));
    TFrameForm rahmen(startwerte(QStringLiteral(DATA_DIR)));
    QCOMPARE(rahmen.ZNRButton->toolTip(), QStringLiteral("Switch on/off  page numbers"));
    QCOMPARE(rahmen.ZNRButton->statusTip(),
             QStringLiteral("Switches over the depiction of the structure diagram with or "
                            "without page numbers."));
    QCOMPARE(rahmen.Ende1->statusTip(), QStringLiteral("Cancels the program"));
    // Hovering shows the long part in the status bar.
    rahmen.show();
    // No document is open, so the button is enabled by hand. showStatusText sends the frame the
    // same status tip event that hovering would cause, without moving a mouse.
    rahmen.StrukDruckButton->setEnabled(true);
    rahmen.StrukDruckButton->showStatusText(&rahmen);
    QCOMPARE(rahmen.statusBar()->currentMessage(), QStringLiteral("Prints the structure diagram"));
}

void RahmenTest::fensterliste() {
    TFrameForm rahmen(startwerte(QStringLiteral(DATA_DIR)));
    rahmen.show();
    QTemporaryDir ordner;
    // The copy has a name of its own so that the two entries in the window list can be told apart.
    QVERIFY(QFile::copy(QStringLiteral(DATA_DIR "/demo.pas"), ordner.path() + "/zwei.pas"));
    rahmen.oeffneDokument(QStringLiteral(DATA_DIR "/demo.pas"));
    TEditForm* zwei = rahmen.oeffneDokument(ordner.path() + "/zwei.pas");
    QMenu* fenster = zwei->MainMenu1[2];
    // Fensterliste fills the menu and is called directly, so the menu need not be opened on
    // screen.
    Fensterliste(fenster, rahmen);
    QStringList t = punkte(fenster);
    // The first four items are the fixed ones for arranging windows; the documents follow,
    // numbered from 1 in the order they were opened.
    QCOMPARE(t.mid(4), (QStringList{"&1 demo.pas", "&2 zwei.pas"}));
    QVERIFY(fenster->actions().last()->isChecked());
    // Choosing an entry activates that document; the list is built anew.
    fenster->actions()[fenster->actions().size() - 2]->trigger();
    QCOMPARE(rahmen.aktivesDokument()->windowTitle(), QStringLiteral("demo.pas"));
    Fensterliste(fenster, rahmen);
    // Four fixed items and two documents make 6. Had the second call appended to the old entries,
    // there would be 8.
    QCOMPARE(punkte(fenster).size(), 6);
}

void RahmenTest::kacheln() {
    TFrameForm rahmen(startwerte(QStringLiteral(DATA_DIR)));
    rahmen.show();
    for (int i = 0; i < 3; ++i)
        rahmen.oeffneDokument(QStringLiteral(DATA_DIR "/demo.pas"));
    const QRect innen = rahmen.ClientArea->viewport()->rect();
    // Takes a snapshot of the window positions. Creation order keeps index i on the same document
    // whichever window is active; the default order need not match it.
    const auto lagen = [&] {
        QList<QRect> l;
        for (QMdiSubWindow* s : rahmen.ClientArea->subWindowList(QMdiArea::CreationOrder))
            l << s->geometry();
        return l;
    };
    rahmen.TileVertical();
    QList<QRect> l = lagen();
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(l[i].height(), innen.height());
        // Multiplying before dividing spreads the rounding over the windows. With a width of 800
        // the left edges are 0, 266 and 533; dividing first would put the third at 532.
        QCOMPARE(l[i].left(), innen.width() * i / 3);
    }
    rahmen.TileHorizontal();
    l = lagen();
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(l[i].width(), innen.width());
        QCOMPARE(l[i].top(), innen.height() * i / 3);
    }
    rahmen.Cascade();
    l = lagen();
    QVERIFY(l[0].topLeft() != l[1].topLeft());
    // Cascaded windows keep the size of a new document window, not the
    // least size their pages could take.
    const QSize neu = rahmen.oeffneDokument(QStringLiteral(DATA_DIR "/demo.pas"))->size();
    for (int i = 0; i < 3; ++i)
        QVERIFY(l[i].width() >= neu.width() && l[i].height() >= neu.height());
}

void RahmenTest::zeilennummernKnopfZeigtEinstellung_data() {
    QTest::addColumn<bool>("gesetzt");
    QTest::newRow("on") << true;
    QTest::newRow("off") << false;
}

void RahmenTest::zeilennummernKnopfZeigtEinstellung() {
    QFETCH(bool, gesetzt);
    // Set before the frame exists, because the button takes its first state from the setting
    // during construction.
    Einstellungen.Zeilennummerierung = gesetzt;
    TFrameForm rahmen(startwerte(QStringLiteral(DATA_DIR)));
    QCOMPARE(rahmen.ZNRButton->isChecked(), gesetzt);
    // The button is disabled without a document, so one is opened before it is triggered.
    // Afterwards the setting and the button must both have flipped.
    rahmen.oeffneDokument(QStringLiteral(DATA_DIR "/demo.pas"));
    rahmen.ZNRButton->trigger();
    QCOMPARE(Einstellungen.Zeilennummerierung, !gesetzt);
    QCOMPARE(rahmen.ZNRButton->isChecked(), !gesetzt);
}

void RahmenTest::einstellungenVonDerStartBisZumSchluss() {
    QTemporaryDir ordner;
    const QString pfad = ordner.path() + QStringLiteral("/neu/Struk.ini");
    QVERIFY(QDir().mkpath(ordner.path() + QStringLiteral("/neu")));
    {
        QFile f(pfad);
        QVERIFY(f.open(QIODevice::WriteOnly));
        // Only two values are given, which leaves the others to the program. Both are checked
        // right after construction, so the file must be read by the constructor.
        f.write("[Moni]\r\nZeilennummerierung=0\r\n[Druck]\r\nHeftrand=150\r\n");
    }
    TStartwerte s = startwerte(QStringLiteral(DATA_DIR));
    s.Einstellungsdatei = pfad;
    TFrameForm rahmen(s);
    QVERIFY(!Einstellungen.Zeilennummerierung);
    QVERIFY(!rahmen.ZNRButton->isChecked());
    QCOMPARE(Einstellungen.Heftrand, 150);

    rahmen.show();
    // The value differs from the 150 in the file, so finding 123 afterwards shows that the
    // settings in memory were written, not that the old file survived.
    Einstellungen.Heftrand = 123;
    rahmen.Ende1->trigger();
    // The file is read straight after trigger() returns, so ending the program has to save before
    // it returns and not leave that to a later event or to the destructor.
    QFile f(pfad);
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QByteArray text = f.readAll();
    QVERIFY(text.contains("Heftrand=123"));
    QVERIFY(text.contains("Zeilennummerierung=0"));
    // This key was not in the file at the start: saving also writes settings the file did not
    // mention.
    QVERIFY(text.contains("DialogEinbl=1"));
}

void RahmenTest::dateienFallenLassen() {
    TFrameForm rahmen(startwerte(QStringLiteral(DATA_DIR)));
    rahmen.show();
    // Drop events keep only a pointer to the data, so it has to outlive both events below.
    QMimeData daten;
    daten.setUrls({QUrl::fromLocalFile(QStringLiteral(DATA_DIR "/demo.pas")),
                   QUrl::fromLocalFile(QStringLiteral(DATA_DIR)),
                   QUrl(QStringLiteral("https://example.org/x.pas"))});
    const QPoint punkt(100, 100);
    QDragEnterEvent hinein(punkt, Qt::CopyAction, &daten, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&rahmen, &hinein);
    // The drag is accepted as a whole as soon as it holds something usable; sorting out the single
    // entries is left to the drop.
    QVERIFY(hinein.isAccepted());
    QDropEvent fallen(punkt, Qt::CopyAction, &daten, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&rahmen, &fallen);
    // Only the local file opens; the folder and the web address do not.
    QCOMPARE(rahmen.Dokumente().size(), 1);
    QCOMPARE(rahmen.Dokumente()[0]->windowTitle(), QStringLiteral("demo.pas"));

    QMimeData text;
    text.setText(QStringLiteral("demo.pas"));
    QDragEnterEvent nurText(punkt, Qt::CopyAction, &text, Qt::LeftButton, Qt::NoModifier);
    // Cleared beforehand so that an accepted event could only be the frame's doing. Plain text is
    // refused even when it reads like a file name.
    nurText.setAccepted(false);
    QCoreApplication::sendEvent(&rahmen, &nurText);
    QVERIFY(!nurText.isAccepted());
}

// F1 shows a topic that depends on where the key goes: one for the frame itself, another for the
// diagram area of a document.
void RahmenTest::hilfetasteZeigtDasPassendeThema() {
    TFrameForm rahmen(startwerte(QStringLiteral(DATA_DIR)));
    installiereHilfetaste();
    rahmen.show();
    QVERIFY(QTest::qWaitForWindowActive(&rahmen));
    QTest::keyClick(&rahmen, Qt::Key_F1);
    QCOMPARE(Hilfe().aktuellesThema(), QStringLiteral("context-102"));
    // The help window comes to the front in the platform's own time (on a
    // loaded machine while the document below is being read); the user
    // then goes back to the frame.
    QTRY_VERIFY(Hilfe().fenster()->isActiveWindow());
    rahmen.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&rahmen));
    TEditForm* d = rahmen.oeffneDokument(QStringLiteral(DATA_DIR "/demo.pas"));
    // The focus is moved to the diagram before the key is sent, so the topic must change from 102
    // to 114 although the same frame is in front.
    d->PaintBox1->setFocus();
    QTest::keyClick(d->PaintBox1, Qt::Key_F1);
    QCOMPARE(Hilfe().aktuellesThema(), QStringLiteral("context-114"));
    // The help window is reached through Hilfe() and not through this frame, so it is closed here
    // and does not stay open during the tests that follow.
    Hilfe().fenster()->close();
}

void RahmenTest::darstellungsdialogSchaltetZeilennummern() {
    TFrameForm rahmen(startwerte(QStringLiteral(DATA_DIR)));
    rahmen.show();
    TEditForm* d = rahmen.oeffneDokument(QStringLiteral(DATA_DIR "/demo.pas"));
    // Measured while the numbers are on, so the test depends on the reset in init() leaving them
    // on. The scroll range follows the width of the diagram and must shrink when the numbers go.
    const int breitMit = d->HorizontalBar->maximum();
    // show() does not block as a modal exec() would, so the test can operate the dialog itself.
    // The click on the button is what confirms the change.
    rahmen.DarstellungDialog->show();
    rahmen.DarstellungDialog->CheckBox2->setChecked(false);
    QTest::mouseClick(rahmen.DarstellungDialog->BitBtn1, Qt::LeftButton);
    QVERIFY(!Einstellungen.Zeilennummerierung);
    QVERIFY(!rahmen.ZNRButton->isChecked());
    QVERIFY(d->HorizontalBar->maximum() < breitMit);
}

void RahmenTest::schriftdialogUnveraendertBestaetigt() {
    TFrameForm rahmen(startwerte(QStringLiteral(DATA_DIR)));
    rahmen.show();
    const TAnzeigeschrift vorher = rahmen.FontDialog1;
    QFont angeboten;
    // The handler has to be registered before FontDialog() is called, because that call returns
    // only after the dialog has closed. The handler notes the font on offer and confirms without
    // changing anything.
    wennDialogDa<QFontDialog>(&rahmen, [&angeboten](QFontDialog* d) {
        angeboten = d->currentFont();
        d->accept();
    });
    QVERIFY(rahmen.FontDialog());
    // The dialog offers the upright face the pages show, and OK keeps it.
    QVERIFY(!angeboten.family().isEmpty());
    QVERIFY(!angeboten.italic());
    QVERIFY(!angeboten.bold());
    // Compares the pixel size that results for the screen instead of the stored Hoehe, so what
    // counts is that the text looks the same size after OK.
    const auto em = [](const TAnzeigeschrift& s) {
        return qtSchrift(s.Name, s.Stil, s.Hoehe, nullptr).font.pixelSize();
    };
    QCOMPARE(rahmen.FontDialog1.Stil, vorher.Stil);
    QCOMPARE(em(rahmen.FontDialog1), em(vorher));
}

void RahmenTest::druckereinstellungVersprichtKeinenDruck() {
    TFrameForm rahmen(startwerte(QStringLiteral(DATA_DIR)));
    rahmen.show();
    QStringList knoepfe;
    // Registered before the action is triggered, since the dialog holds up the trigger() call
    // until it is closed. Only visible buttons are noted, as a hidden one promises the user
    // nothing, and "&" is removed so that mnemonics do not spoil the comparison.
    wennDialogDa<QDialog>(&rahmen, [&knoepfe](QDialog* d) {
        for (QPushButton* k : d->findChildren<QPushButton*>())
            if (k->isVisible()) knoepfe << k->text().remove(u'&');
        d->reject();
    });
    rahmen.Druckereinstellung1->trigger();
    // Finding "OK" shows that the buttons really were collected; with an empty list the check for
    // "Print" would pass without meaning. contains() on a string list compares whole entries, so
    // only a button labelled exactly "Print" counts.
    QVERIFY(knoepfe.contains(QStringLiteral("OK")));
    QVERIFY(!knoepfe.contains(QStringLiteral("Print")));
}

// Creates the QApplication the widgets need and runs the tests. The moc output is included below
// because the Q_OBJECT class is defined in a source file and not in a header.
QTEST_MAIN(RahmenTest)
#include "rahmen_test.moc"
