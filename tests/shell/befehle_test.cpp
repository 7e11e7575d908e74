// The desktop's everyday commands: the usual keys, the print commands of a
// window without a diagram, files refused for their size, where new windows
// go.
#include "../meldungen.h"
#include "constructs/programm.h"
#include "dialogwarten.h"
#include "model/baumgang.h"
#include "model/komplex.h"
#include "model/navigation.h"
#include "model/programmwerte.h"
#include "platform/aufzeichnungsdrucker.h"
#include "platform/datei.h"
#include "platform/einstellungen.h"
#include "rahmenhilfen.h"
#include "shell/MDIEdit.h"
#include "shell/MDIFrame.h"
#include "shell/PaintBox.h"
#include "shell/StrukturDruckDialog.h"
#include "source/browserzeilen.h"
#include "source/parser.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QScrollBar>
#include <QStatusBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QWheelEvent>

#include <sys/stat.h>

namespace {
QAction* punkt(QMenu* menue, const QString& text) {
    for (QAction* a : menue->actions())
        if (a->text() == text) return a;
    return nullptr;
}

QMdiSubWindow* rahmenVon(TEditForm* d) {
    return qobject_cast<QMdiSubWindow*>(d->parentWidget());
}

// A unit of routines named as given, each with one statement.
QByteArray einheit(const QStringList& namen) {
    QByteArray text = "unit U;\r\ninterface\r\nimplementation\r\n";
    for (const QString& n : namen)
        text +=
            "procedure " + n.toLatin1() + ";\r\nbegin\r\n  Tue" + n.toLatin1() + ";\r\nend;\r\n";
    return text + "end.\r\n";
}

// The names R0, R1, ... of n routines.
QStringList routinen(int n) {
    QStringList namen;
    for (int i = 0; i < n; ++i)
        namen << QStringLiteral("R%1").arg(i);
    return namen;
}

// The command bar of the routine named so, or none.
TLeiste* routinenLeiste(TEditForm* d, const QString& name) {
    TLeiste* gefunden = nullptr;
    const std::string text = "procedure " + name.toStdString() + ";";
    besucheAlle(*d->Wurzel, [&](TStruk& e) {
        auto* k = dynamic_cast<TKomplex*>(&e);
        if (k && k->BefehlLeiste && std::string(k->Klassenname()) == "tProcKopf" &&
            k->BefehlLeiste->Beschriftung.find(text) != std::string::npos)
            gefunden = k->BefehlLeiste.get();
    });
    return gefunden;
}
} // namespace

class BefehleTest : public QObject {
    Q_OBJECT
  private slots:
    void init() { setzeProgrammwerteZurueck(); }

    void tastenStehenInDenMenues();
    void tastenWirken();
    void druckenOhneDiagrammAus();
    void zuGrosseDateiSchliesstDasFenster();
    void neueFensterVersetzt_data();
    void neueFensterVersetzt();
    void neuladenBehaeltOffeneBalken();
    void aenderungAufDerPlatteLaedtNeu();
    void neuladenOhneDateiBehaeltDasDiagramm();
    void neuladenBleibtBeiDerQuellzeile();
    void vorschauZeigtDieSeitenOhneDruck();
    void bildlaufBisZumEndeDesInhalts();
    void quelltextBleibtRechtsVomTrenner();
    void druckoptionenZeigenDieSeitenzahl();
    void keineDateiLaesstKeinFensterZurueck_data();
    void keineDateiLaesstKeinFensterZurueck();
    void heftrandAusserhalbSeinesBereichsDrucktNichts_data();
    void heftrandAusserhalbSeinesBereichsDrucktNichts();
};

void BefehleTest::tastenStehenInDenMenues() {
    TFrameForm rahmen(startwerte());
    rahmen.show();
    TEditForm* d = rahmen.oeffneDokument(QStringLiteral(DATA_DIR "/demo.pas"));
    const QKeySequence strgW(Qt::CTRL | Qt::Key_W);
    const QKeySequence strgF4(Qt::CTRL | Qt::Key_F4);
    // The frame's menu and the document's merged one carry the same keys.
    for (QMenu* datei : {rahmen.MainMenu1[0], d->MainMenu1[0]}) {
        QCOMPARE(punkt(datei, "&Open")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_O));
        QCOMPARE(punkt(datei, "&Close")->shortcuts(), (QList<QKeySequence>{strgW, strgF4}));
        QCOMPARE(punkt(datei, "&End")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Q));
    }
    for (QMenu* struktur : {rahmen.MainMenu1[1], d->MainMenu1[1]})
        QCOMPARE(punkt(struktur, "&Print")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_P));
}

void BefehleTest::tastenWirken() {
    Einstellungen.DialogEinbl = false;
    TAufzeichnungsDrucker drucker(nullptr, false);
    TDruckerWahl wahl(drucker);
    TFrameForm rahmen(startwerte());
    rahmen.show();
    QVERIFY(QTest::qWaitForWindowActive(&rahmen));
    int gefragt = 0;
    rahmen.Dateiwahl = [&gefragt] {
        ++gefragt;
        return QStringLiteral(DATA_DIR "/demo.pas");
    };
    // Without a document the frame's menu takes the keys.
    QTest::keyClick(&rahmen, Qt::Key_O, Qt::ControlModifier);
    QCOMPARE(gefragt, 1);
    QCOMPARE(rahmen.Dokumente().size(), 1);
    // With one, its merged menu does, and no key is claimed twice.
    TEditForm* d = rahmen.aktivesDokument();
    QTest::keyClick(d->PaintBox1, Qt::Key_O, Qt::ControlModifier);
    QCOMPARE(gefragt, 2);
    QCOMPARE(rahmen.Dokumente().size(), 2);
    QTest::keyClick(rahmen.aktivesDokument()->PaintBox1, Qt::Key_P, Qt::ControlModifier);
    QCOMPARE(drucker.Auftraege, 1);
    // Ctrl+Tab still moves between the documents.
    TEditForm* zweites = rahmen.aktivesDokument();
    QVERIFY(zweites != d);
    QTest::keyClick(zweites->PaintBox1, Qt::Key_Tab, Qt::ControlModifier);
    QTRY_COMPARE(rahmen.aktivesDokument(), d);
    QTest::keyClick(rahmen.aktivesDokument()->PaintBox1, Qt::Key_W, Qt::ControlModifier);
    QTRY_COMPARE(rahmen.Dokumente().size(), 1);
    QTest::keyClick(rahmen.aktivesDokument()->PaintBox1, Qt::Key_F4, Qt::ControlModifier);
    QTRY_COMPARE(rahmen.Dokumente().size(), 0);
    QTest::keyClick(&rahmen, Qt::Key_Q, Qt::ControlModifier);
    QTRY_VERIFY(!rahmen.isVisible());
}

void BefehleTest::druckenOhneDiagrammAus() {
    QTemporaryDir ordner;
    TMeldungsliste meldungen;
    TFrameForm rahmen(startwerte());
    rahmen.show();
    // A file that cannot be read leaves its window open without a diagram.
    TEditForm* leer = rahmen.oeffneDokument(ordner.path() + QStringLiteral("/fehlt.pas"));
    QCoreApplication::processEvents();
    QCOMPARE(rahmen.aktivesDokument(), leer);
    QVERIFY(!leer->Drucken1->isEnabled());
    QVERIFY(!leer->PopupDrucken->isEnabled());
    QVERIFY(!rahmen.StrukDruckButton->isEnabled());
    // Others still may be printed, and the button follows the active one.
    TEditForm* demo = rahmen.oeffneDokument(QStringLiteral(DATA_DIR "/demo.pas"));
    QVERIFY(demo->Drucken1->isEnabled());
    QVERIFY(rahmen.StrukDruckButton->isEnabled());
    rahmen.ClientArea->setActiveSubWindow(rahmenVon(leer));
    QVERIFY(!rahmen.StrukDruckButton->isEnabled());
    QVERIFY(rahmen.ZNRButton->isEnabled());
}

void BefehleTest::zuGrosseDateiSchliesstDasFenster() {
    QTemporaryDir ordner;
    const QString pfad = schreibe(ordner, QStringLiteral("gross.pas"),
                                  QByteArray(static_cast<qsizetype>(MaxTextLaenge) + 1, ' '));
    QVERIFY(!pfad.isEmpty());
    TMeldungsliste meldungen;
    TFrameForm rahmen(startwerte());
    rahmen.show();
    QPointer<TEditForm> d = rahmen.oeffneDokument(pfad);
    QTRY_VERIFY(!d);
    QVERIFY(rahmen.Dokumente().isEmpty());
    QVERIFY(!rahmen.Drucken1->isEnabled());
    QCOMPARE(meldungen.Texte.size(), std::size_t{1});
    QVERIFY(QString::fromStdString(meldungen.Texte[0]).contains(pfad + " is too large"));
}

void BefehleTest::neueFensterVersetzt_data() {
    QTest::addColumn<QSize>("rahmengroesse");
    QTest::newRow("large frame") << QSize(900, 700);
    // The frame's first size leaves room for a step or two only.
    QTest::newRow("small frame") << QSize(731, 640);
}

void BefehleTest::neueFensterVersetzt() {
    QFETCH(QSize, rahmengroesse);
    TFrameForm rahmen(startwerte());
    rahmen.resize(rahmengroesse);
    rahmen.show();
    const QRect innen = rahmen.ClientArea->viewport()->rect();
    QList<QPoint> lagen;
    for (int i = 0; i < 5; ++i) {
        QMdiSubWindow* f = rahmenVon(rahmen.oeffneDokument(QStringLiteral(DATA_DIR "/demo.pas")));
        // Every window lies wholly in the area, and none exactly on an
        // earlier one.
        QVERIFY2(innen.contains(f->geometry()), qPrintable(QString::number(i)));
        QVERIFY2(!lagen.contains(f->pos()), qPrintable(QString::number(i)));
        lagen << f->pos();
    }
    // The first is centred.
    QCOMPARE(lagen[0].x(), (innen.width() - rahmenVon(rahmen.Dokumente()[0])->width()) / 2);
}

void BefehleTest::neuladenBehaeltOffeneBalken() {
    QTemporaryDir ordner;
    const QString pfad = schreibe(ordner, QStringLiteral("u.pas"), einheit({"A", "B", "C"}));
    TFrameForm rahmen(startwerte());
    rahmen.show();
    TEditForm* d = rahmen.oeffneDokument(pfad);
    QVERIFY(d->Wurzel);
    QCOMPARE(d->Neuladen1->shortcut(), QKeySequence(Qt::Key_F5));
    // Every bar starts folded; B is opened by a click's worth of change.
    for (const char* n : {"A", "B", "C"})
        QVERIFY(routinenLeiste(d, n)->gefaltet);
    routinenLeiste(d, "B")->gefaltet = false;
    d->Auffrischen();
    const int hoeheVorher = d->VertikalBar->maximum();

    // A routine is added above B: B is still open, the new one and the
    // others folded as the capture leaves them.
    QVERIFY(!schreibe(ordner, QStringLiteral("u.pas"), einheit({"A", "Neu", "B", "C"})).isEmpty());
    const TParser* alt = d->Quelle.get();
    d->Neuladen1->trigger();
    QVERIFY(d->Quelle.get() != alt);
    QVERIFY(routinenLeiste(d, "Neu"));
    QVERIFY(routinenLeiste(d, "Neu")->gefaltet);
    QVERIFY(routinenLeiste(d, "A")->gefaltet);
    QVERIFY(!routinenLeiste(d, "B")->gefaltet);
    QVERIFY(routinenLeiste(d, "C")->gefaltet);
    QVERIFY(d->VertikalBar->maximum() >= hoeheVorher);
    // The source page shows the new text.
    QCOMPARE(d->Quelle->gibZeilenAnzahl(), 3 + 4 * 4 + 2);
}

void BefehleTest::aenderungAufDerPlatteLaedtNeu() {
    QTemporaryDir ordner;
    const QString pfad = schreibe(ordner, QStringLiteral("u.pas"), einheit({"A"}));
    TFrameForm rahmen(startwerte());
    rahmen.show();
    TEditForm* d = rahmen.oeffneDokument(pfad);
    routinenLeiste(d, "A")->gefaltet = false;
    // Written by an editor that replaces the file: a new file renamed over
    // the old one.
    const QString neu = schreibe(ordner, QStringLiteral("u.pas.neu"), einheit({"A", "B"}));
    QVERIFY(QFile::remove(pfad));
    QVERIFY(QFile::rename(neu, pfad));
    QTRY_VERIFY_WITH_TIMEOUT(routinenLeiste(d, "B"), 5000);
    QVERIFY(!routinenLeiste(d, "A")->gefaltet);
    QCOMPARE(rahmen.statusBar()->currentMessage(),
             QStringLiteral("u.pas changed on disk and is shown anew."));
    // The new file is watched in turn, also while other files of its folder
    // change all the time.
    QTimer laerm;
    int n = 0;
    connect(&laerm, &QTimer::timeout, this, [&] {
        // A file made and removed: the folder changes.
        QFile::remove(schreibe(ordner, QStringLiteral("anderes%1.txt").arg(++n), "x"));
    });
    laerm.start(50);
    QVERIFY(!schreibe(ordner, QStringLiteral("u.pas"), einheit({"A", "B", "C"})).isEmpty());
    QTRY_VERIFY_WITH_TIMEOUT(routinenLeiste(d, "C"), 5000);
    QVERIFY(!routinenLeiste(d, "A")->gefaltet);
    QVERIFY(n > 3);
}

void BefehleTest::neuladenOhneDateiBehaeltDasDiagramm() {
    QTemporaryDir ordner;
    const QString pfad = schreibe(ordner, QStringLiteral("u.pas"), einheit({"A"}));
    TFrameForm rahmen(startwerte());
    rahmen.show();
    TEditForm* d = rahmen.oeffneDokument(pfad);
    const TProgrammRumpf* wurzel = d->Wurzel.get();
    TMeldungsliste meldungen;
    // Emptied (as an editor does before it writes): by hand the user learns
    // why, and the diagram stays either way.
    QVERIFY(!schreibe(ordner, QStringLiteral("u.pas"), {}).isEmpty());
    d->Neuladen(true);
    QVERIFY(meldungen.Texte.empty());
    d->Neuladen1->trigger();
    QCOMPARE(meldungen.Texte.size(), std::size_t{1});
    QVERIFY(QString::fromStdString(meldungen.Texte[0]).contains("is empty"));
    QVERIFY(QFile::remove(pfad));
    d->Neuladen1->trigger();
    QCOMPARE(meldungen.Texte.size(), std::size_t{2});
    QCOMPARE(d->Wurzel.get(), wurzel);
    QVERIFY(d->Drucken1->isEnabled());
    QCOMPARE(rahmen.Dokumente().size(), 1);
}

void BefehleTest::neuladenBleibtBeiDerQuellzeile() {
    Einstellungen.gefBeiStart = false;
    QTemporaryDir ordner;
    const QString pfad = schreibe(ordner, QStringLiteral("u.pas"), einheit(routinen(80)));
    TFrameForm rahmen(startwerte());
    rahmen.resize(800, 600);
    rahmen.show();
    TEditForm* d = rahmen.oeffneDokument(pfad);
    QVERIFY(QTest::qWaitForWindowExposed(d->PaintBox1));
    const auto oben = [d] {
        d->PaintBox1->grab(); // draws, and so places the lines shown
        tZeile* z = obersteZeile(*d->Wurzel, d->PaintBox1->width());
        return z ? z->Zeilennummer : 0;
    };
    d->VertikalBar->setValue(d->VertikalBar->maximum() / 2);
    const std::int32_t vorher = oben();
    QVERIFY(vorher > 100);
    // Ten routines more at the end change nothing above; the lines at the top
    // stay there, though the diagram grew.
    QVERIFY(!schreibe(ordner, QStringLiteral("u.pas"), einheit(routinen(90))).isEmpty());
    const int maxVorher = d->VertikalBar->maximum();
    d->Neuladen1->trigger();
    QVERIFY(d->VertikalBar->maximum() > maxVorher);
    QCOMPARE(oben(), vorher);
    // Routines folded above, then empty lines added at the start: the same
    // source line comes to the top again, at another place of the diagram.
    for (const char* n : {"R0", "R1", "R2", "R3", "R4"})
        routinenLeiste(d, n)->gefaltet = true;
    GeometrieVeraltet();
    d->Auffrischen();
    const std::int32_t gefaltet = oben();
    const int wertVorher = d->VertikalBar->value();
    QVERIFY(gefaltet > vorher);
    QByteArray text = einheit(routinen(90));
    text.insert(text.indexOf("implementation"), QByteArray(40, '\r').replace("\r", "\r\n"));
    QVERIFY(!schreibe(ordner, QStringLiteral("u.pas"), text).isEmpty());
    d->Neuladen1->trigger();
    QCOMPARE(oben(), gefaltet);
    QVERIFY(d->VertikalBar->value() < wertVorher);
}

void BefehleTest::vorschauZeigtDieSeitenOhneDruck() {
    QTemporaryDir ordner;
    const QString pfad = schreibe(ordner, QStringLiteral("lang.pas"), einheit(routinen(150)));
    Einstellungen.DialogEinbl = false;
    TAufzeichnungsDrucker drucker(nullptr, false);
    TDruckerWahl wahl(drucker);
    TFrameForm rahmen(startwerte());
    rahmen.show();
    TEditForm* d = rahmen.oeffneDokument(pfad);
    const int seiten = d->Seitenzahl();
    QVERIFY(seiten > 2);
    int gezeigt = -1;
    QString titel;
    QStringList knoepfe;
    // Ready once its pages are made: the title then names their number.
    const auto seitenGemacht = [](QPrintPreviewDialog* dialog) {
        return dialog->windowTitle().endsWith(u')');
    };
    wennDialogDa<QPrintPreviewDialog>(
        &rahmen,
        [&](QPrintPreviewDialog* dialog) {
            if (auto* w = dialog->findChild<QPrintPreviewWidget*>()) gezeigt = w->pageCount();
            titel = dialog->windowTitle();
            for (QToolBar* l : dialog->findChildren<QToolBar*>())
                for (QAction* a : l->actions())
                    if (a->isVisible()) knoepfe << a->text().remove(u'&');
            dialog->reject();
        },
        seitenGemacht);
    QVERIFY(d->Vorschau1->isEnabled());
    QCOMPARE(punkt(d->MainMenu1[1], "Print pre&view...")->statusTip(),
             QStringLiteral("Shows the printed pages before anything is printed."));
    rahmen.Vorschau1->trigger();
    // The preview shows every page the print would take, and says how many;
    // it offers printing and the page set-up, and closed without printing
    // nothing went to the printer.
    QCOMPARE(gezeigt, seiten);
    QCOMPARE(titel, QStringLiteral("Print preview - lang.pas (%1 pages)").arg(seiten));
    QVERIFY(knoepfe.contains(QStringLiteral("Print")));
    QVERIFY(knoepfe.contains(QStringLiteral("Page setup")));
    QVERIFY(knoepfe.contains(QStringLiteral("Next page")));
    QCOMPARE(drucker.Auftraege, 0);

    // "Print" closes the preview and prints, after the printer dialog.
    bool druckerdialog = false;
    wennDialogDa<QPrintPreviewDialog>(
        &rahmen,
        [&](QPrintPreviewDialog* dialog) {
            for (QToolBar* l : dialog->findChildren<QToolBar*>())
                for (QAction* a : l->actions())
                    if (a->text().remove(u'&') == QStringLiteral("Print")) {
                        wennDialogDa<QPrintDialog>(&rahmen, [&](QPrintDialog* pd) {
                            druckerdialog = true;
                            pd->accept();
                        });
                        a->trigger();
                        return;
                    }
            dialog->reject();
        },
        seitenGemacht);
    rahmen.Vorschau1->trigger();
    QVERIFY(druckerdialog);
    QCOMPARE(drucker.Auftraege, 1);
    QCOMPARE(drucker.Seiten, seiten);
}

void BefehleTest::druckoptionenZeigenDieSeitenzahl() {
    QTemporaryDir ordner;
    const QString pfad = schreibe(ordner, QStringLiteral("lang.pas"), einheit(routinen(60)));
    TFrameForm rahmen(startwerte());
    rahmen.show();
    TStrukDruckDialog* dialog = rahmen.StrukDruckDialog;
    // Without a document there is nothing to count.
    dialog->show();
    QCoreApplication::processEvents();
    QVERIFY(!dialog->Seitenangabe->isVisible());
    dialog->reject();

    TEditForm* d = rahmen.oeffneDokument(pfad);
    const int seiten = d->Seitenzahl();
    dialog->show();
    QTRY_COMPARE(dialog->Seitenangabe->text(), QStringLiteral("Pages: %1").arg(seiten));
    QVERIFY(dialog->Seitenangabe->isVisible());
    // Larger print takes more pages: the count follows the values shown,
    // which are not stored until OK.
    dialog->Zeichenhoehe->setText(QStringLiteral("60"));
    QTRY_VERIFY(dialog->Seitenangabe->text() != QStringLiteral("Pages: %1").arg(seiten));
    QVERIFY(dialog->Seitenangabe->text().mid(7).toInt() > seiten);
    QCOMPARE(Einstellungen.Zeichenhoehe, 30);
    dialog->Zeichenhoehe->setText(QStringLiteral("x"));
    QTRY_VERIFY(dialog->Seitenangabe->text().contains("no numbers"));
    dialog->reject();
    QCOMPARE(Einstellungen.Zeichenhoehe, 30);
}

void BefehleTest::bildlaufBisZumEndeDesInhalts() {
    QTemporaryDir ordner;
    // Many routines, one of them with a name far wider than the page.
    const QString pfad =
        schreibe(ordner, QStringLiteral("u.pas"), einheit(routinen(80) << QString(200, u'W')));
    TFrameForm rahmen(startwerte(Regelwerk::modern));
    rahmen.resize(800, 600);
    rahmen.show();
    TEditForm* d = rahmen.oeffneDokument(pfad);
    d->PageControl1->setCurrentWidget(d->Programmtext);
    QVERIFY(QTest::qWaitForWindowExposed(d->PaintBox2));
    QVERIFY(d->ProgTHScrollBar->maximum() > 0);
    // The maximum shows the last part of the content at the bottom (right)
    // edge of the view, at every size and scale.
    const auto pruefe = [d] {
        const int zeilen = d->Quelle->gibZeilenAnzahl() * d->Textansicht->Zeilenhoehe;
        const int hoch = static_cast<int>((d->PaintBox2->height() - d->ProgTHScrollBar->height()) /
                                          d->Massstab());
        QCOMPARE(d->ProgTVScrollBar->maximum(), zeilen - hoch);
        TGroesse g;
        d->Wurzel->geoBerechnen(g);
        const int sicht =
            static_cast<int>((d->PaintBox1->height() - d->HorizontalBar->height()) / d->Massstab());
        QCOMPARE(d->VertikalBar->maximum(), std::max(0, g.Hoehe - sicht));
        const int breit =
            static_cast<int>((d->PaintBox1->width() - d->VertikalBar->width()) / d->Massstab());
        QCOMPARE(d->HorizontalBar->maximum(), std::max(0, static_cast<int>(g.Breite) - breit));
    };
    pruefe();
    rahmenVon(d)->resize(500, 350);
    QCoreApplication::processEvents();
    pruefe();
    d->setzeMassstab(2.0);
    pruefe();
    d->setzeMassstab(1.0);
    // End shows the last line at the bottom, not a blank page.
    QTest::keyClick(d->PaintBox2, Qt::Key_End);
    const int unten =
        d->ProgTVScrollBar->value() + (d->PaintBox2->height() - d->ProgTHScrollBar->height());
    QCOMPARE(unten, d->Quelle->gibZeilenAnzahl() * d->Textansicht->Zeilenhoehe);

    // Sideways an arrow and a wheel notch move three characters.
    const int zeichen = d->Leinwand2().textWidth("T");
    QScrollBar* h = d->ProgTHScrollBar;
    h->setValue(0);
    QTest::keyClick(d->PaintBox2, Qt::Key_Right);
    QCOMPARE(h->value(), 3 * zeichen);
    const QPointF mitte(50, 50);
    QWheelEvent seitlich(mitte, d->PaintBox2->mapToGlobal(mitte), QPoint(), QPoint(-120, 0),
                         Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(d->PaintBox2, &seitlich);
    QCOMPARE(h->value(), 6 * zeichen);
}

void BefehleTest::quelltextBleibtRechtsVomTrenner() {
    QTemporaryDir ordner;
    const QString pfad = schreibe(ordner, QStringLiteral("u.pas"),
                                  einheit(QStringList{QString(200, u'W')} << routinen(30)));
    TFrameForm rahmen(startwerte(Regelwerk::modern));
    rahmen.resize(800, 600);
    rahmen.show();
    TEditForm* d = rahmen.oeffneDokument(pfad);
    d->PageControl1->setCurrentWidget(d->Programmtext);
    QVERIFY(QTest::qWaitForWindowExposed(d->PaintBox2));
    // Between the first line's number "1:" and the separator there is room
    // into which text scrolled sideways would run.
    const int zh = d->Textansicht->Zeilenhoehe;
    const int von = d->Leinwand2().textWidth("1:") + 1;
    const int bis = d->Textansicht->Nummernspalte - 1;
    QVERIFY(bis - von > 5);
    const auto tinte = [&](const QImage& bild) {
        int n = 0;
        for (int y = 0; y < zh; ++y)
            for (int x = von; x < bis; ++x)
                n += qGray(bild.pixel(x, y)) < 160;
        return n;
    };
    QCOMPARE(tinte(d->PaintBox2->grab().toImage()), 0);
    for (int schritt = 1; schritt <= 6; ++schritt) {
        d->ProgTHScrollBar->setValue(schritt * d->Leinwand2().textWidth("T"));
        QCOMPARE(d->ProgTHScrollBar->value(), schritt * d->Leinwand2().textWidth("T"));
        const QImage bild = d->PaintBox2->grab().toImage();
        QVERIFY2(tinte(bild) == 0, qPrintable(QString::number(schritt)));
        // The numbers stay, and the text is still shown right of the separator.
        QVERIFY(qGray(bild.pixel(d->Textansicht->Nummernspalte, zh / 2)) < 160);
    }
}

void BefehleTest::keineDateiLaesstKeinFensterZurueck_data() {
    QTest::addColumn<bool>("fifo");    // else a file too large
    QTest::addColumn<bool>("zuletzt"); // through Recent files, else through Open
    QTest::addColumn<bool>("modern");
    for (bool modern : {false, true})
        for (bool zuletzt : {false, true})
            for (bool fifo : {false, true})
                QTest::newRow(QByteArray(fifo ? "fifo" : "too large") +
                              (zuletzt ? " from Recent files" : " from Open") +
                              (modern ? " modern" : " classic"))
                    << fifo << zuletzt << modern;
}

// What cannot be shown at all (a FIFO, a file too large) is refused with a
// message, and no empty window stays behind it, however it was opened.
void BefehleTest::keineDateiLaesstKeinFensterZurueck() {
    QFETCH(bool, fifo);
    QFETCH(bool, zuletzt);
    QFETCH(bool, modern);
    QTemporaryDir ordner;
    QString pfad = ordner.path() + QStringLiteral("/fifo.pas");
    if (fifo)
        QCOMPARE(::mkfifo(QFile::encodeName(pfad).constData(), 0600), 0);
    else
        pfad = schreibe(ordner, QStringLiteral("gross.pas"),
                        QByteArray(static_cast<qsizetype>(modern ? MaxDateiLaengeModern + 4
                                                                 : MaxTextLaenge + 1),
                                   ' '));
    TMeldungsliste meldungen;
    TFrameForm rahmen(startwerte(modern ? Regelwerk::modern : Regelwerk::klassisch));
    rahmen.show();
    if (zuletzt) {
        rahmen.Sitzung.Zuletzt = {QFile::encodeName(pfad).toStdString()};
        QMetaObject::invokeMethod(rahmen.MainMenu1[0], "aboutToShow");
        QVERIFY(!rahmen.Zuletzt1->actions().isEmpty());
        rahmen.Zuletzt1->actions()[0]->trigger();
    } else {
        rahmen.Dateiwahl = [&] { return pfad; };
        punkt(rahmen.MainMenu1[0], "&Open")->trigger();
    }
    QTRY_VERIFY(rahmen.Dokumente().isEmpty());
    QCOMPARE(meldungen.Texte.size(), std::size_t{1});
    const QString text = QString::fromStdString(meldungen.Texte[0]);
    QVERIFY2(text.contains(pfad) && text.contains(fifo ? "FIFO" : "too large"), qPrintable(text));
}

void BefehleTest::heftrandAusserhalbSeinesBereichsDrucktNichts_data() {
    QTest::addColumn<int>("heftrand");
    QTest::newRow("negative") << -200;
    QTest::newRow("the smallest integer") << int(INT32_MIN);
    QTest::newRow("above 500") << 501;
}

// A filing margin from the settings file that the print options would not
// offer is refused before the job begins, with the setting and its range.
void BefehleTest::heftrandAusserhalbSeinesBereichsDrucktNichts() {
    QFETCH(int, heftrand);
    Einstellungen.DialogEinbl = false;
    Einstellungen.Heftrand = heftrand;
    TAufzeichnungsDrucker drucker(nullptr, false);
    TDruckerWahl wahl(drucker);
    TMeldungsliste meldungen;
    TFrameForm rahmen(startwerte());
    rahmen.show();
    TEditForm* d = rahmen.oeffneDokument(QStringLiteral(DATA_DIR "/demo.pas"));
    d->Drucken1->trigger();
    QCOMPARE(drucker.Auftraege, 0);
    QCOMPARE(meldungen.Texte.size(), std::size_t{1});
    const QString text = QString::fromStdString(meldungen.Texte[0]);
    QVERIFY2(text.contains(QStringLiteral("filing margin %1 is outside its range").arg(heftrand)) &&
                 text.contains(QStringLiteral("at least 0 and at most 500")),
             qPrintable(text));
}

QTEST_MAIN(BefehleTest)
#include "befehle_test.moc"
