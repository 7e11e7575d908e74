// Go to definition from both pages and Back / Forward over the places
// visited, on a unit that uses two others in the same folder.
#include "constructs/programm.h"
#include "model/navigation.h"
#include "platform/qt/qtcanvas.h"
#include "rahmenhilfen.h"
#include "shell/MDIEdit.h"
#include "shell/MDIFrame.h"
#include "shell/PaintBox.h"
#include "source/browserzeilen.h"
#include "source/parser.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScrollBar>
#include <QStatusBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

namespace {
const QByteArray EinheitA = "unit UnitA;\r\n"              // 1
                            "interface\r\n"                // 2
                            "uses UnitB, UnitC;\r\n"       // 3
                            "implementation\r\n"           // 4
                            "procedure Local;\r\n"         // 5
                            "  procedure Inner;\r\n"       // 6
                            "  begin end;\r\n"             // 7
                            "begin\r\n"                    // 8
                            "  Inner; Shared; Only_C;\r\n" // 9
                            "  Nowhere;\r\n"               // 10
                            "end;\r\n"                     // 11
                            "end.\r\n";

const QByteArray EinheitB = "unit UnitB;\r\ninterface\r\nprocedure Shared;\r\n"
                            "implementation\r\nprocedure Shared; begin end;\r\nend.\r\n";

const QByteArray EinheitC = "unit UnitC;\r\ninterface\r\nprocedure Shared;\r\n"
                            "procedure Only_C;\r\nimplementation\r\n"
                            "procedure Shared; begin end;\r\n" // 6
                            "procedure Only_C; begin end;\r\n" // 7
                            "end.\r\n";

// The middle of the first place of wort in source line nr, in the source
// page's pixels (scrolled to the top, at actual size).
QPoint imQuelltext(TEditForm* d, int nr, const char* wort) {
    std::string zeile;
    d->Quelle->gibZeile(nr, zeile);
    const std::size_t ab = zeile.find(wort);
    const int links =
        d->Textansicht->Nummernspalte + 5 + d->Leinwand2().textWidth(zeile.substr(0, ab));
    const int breite = d->Leinwand2().textWidth(wort);
    return {links + breite / 2,
            (nr - 1) * d->Textansicht->Zeilenhoehe + d->Textansicht->Zeilenhoehe / 2};
}
} // namespace

class GeheZuTest : public QObject {
    Q_OBJECT
  private:
    QTemporaryDir ordner;
    QString a, b, c;

  private slots:
    void initTestCase() {
        a = schreibe(ordner, QStringLiteral("unita.pas"), EinheitA);
        b = schreibe(ordner, QStringLiteral("unitb.pas"), EinheitB);
        c = schreibe(ordner, QStringLiteral("UnitC.pp"), EinheitC);
        QVERIFY(!a.isEmpty() && !b.isEmpty() && !c.isEmpty());
    }

    // Ctrl+click on the source page: the nested routine in the same file,
    // a routine of a used unit in its own window, a list for two
    // candidates, a message for none; a file open already is raised, not
    // opened again.
    void strgKlickImQuelltext() {
        TFrameForm rahmen(startwerte(Regelwerk::modern));
        rahmen.resize(900, 700);
        rahmen.show();
        TEditForm* d = rahmen.oeffneDokument(a);
        QVERIFY(d && d->Wurzel);
        d->PageControl1->setCurrentWidget(d->Programmtext);
        QTest::mouseClick(d->PaintBox2, Qt::LeftButton, Qt::ControlModifier,
                          imQuelltext(d, 9, "Inner"));
        QCOMPARE(rahmen.aktivesDokument(), d);
        QCOMPARE(d->QuellmarkeErste, 6);
        QCOMPARE(d->PageControl1->currentWidget(), d->Programmtext);

        QTest::mouseClick(d->PaintBox2, Qt::LeftButton, Qt::ControlModifier,
                          imQuelltext(d, 9, "Only_C"));
        TEditForm* dc = rahmen.aktivesDokument();
        QVERIFY(dc && dc != d);
        QCOMPARE(QFileInfo(dc->Dateiname).fileName(), QStringLiteral("UnitC.pp"));
        QCOMPARE(dc->QuellmarkeErste, 7);
        QCOMPARE(dc->PageControl1->currentWidget(), dc->Programmtext);

        // Two candidates: the list offers both, in the order of the uses
        // clause; the second one chosen is shown in the window open already.
        QStringList angeboten;
        rahmen.Zielwahl = [&angeboten](const QStringList& ziele) {
            angeboten = ziele;
            return 1;
        };
        rahmen.ClientArea->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(d->parentWidget()));
        QTest::mouseClick(d->PaintBox2, Qt::LeftButton, Qt::ControlModifier,
                          imQuelltext(d, 9, "Shared"));
        QCOMPARE(angeboten,
                 (QStringList{"Shared (unitb.pas, line 5)", "Shared (UnitC.pp, line 6)"}));
        QCOMPARE(rahmen.aktivesDokument(), dc);
        QCOMPARE(dc->QuellmarkeErste, 6);
        QCOMPARE(rahmen.Dokumente().size(), 2);

        rahmen.ClientArea->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(d->parentWidget()));
        QTest::mouseClick(d->PaintBox2, Qt::LeftButton, Qt::ControlModifier,
                          imQuelltext(d, 10, "Nowhere"));
        QCOMPARE(rahmen.aktivesDokument(), d);
        QCOMPARE(rahmen.statusBar()->currentMessage(),
                 QStringLiteral("No definition of \"Nowhere\" found"));

        // A name of the uses clause opens its unit.
        QTest::mouseClick(d->PaintBox2, Qt::LeftButton, Qt::ControlModifier,
                          imQuelltext(d, 3, "UnitB"));
        QCOMPARE(QFileInfo(rahmen.aktivesDokument()->Dateiname).fileName(),
                 QStringLiteral("unitb.pas"));
        QCOMPARE(rahmen.Dokumente().size(), 3);
    }

    // On the structure page a Ctrl+click on a diagram line goes there too
    // (and folds nothing); a plain click and F12 do the same.
    void strgKlickUndF12InDerStruktur() {
        TFrameForm rahmen(startwerte(Regelwerk::modern));
        rahmen.resize(900, 700);
        rahmen.show();
        TEditForm* d = rahmen.oeffneDokument(a);
        QVERIFY(d && d->Wurzel);
        QCOMPARE(d->PageControl1->currentWidget(), d->Struktur);
        d->AllesAufClick();
        // Where "Inner" of line 9 is drawn now.
        const auto inner = [d] {
            d->PaintBox1->grab();
            tZeile* z = zeileZu(*d->Wurzel, 9);
            const std::string text = z->Zeilentext.str();
            const TRechteck r = zeilenRechteck(*z);
            const int nummer = z->MitNummer ? z->NummernBreite + 5 : 0;
            return QPoint(r.Links + nummer +
                              d->Leinwand1().textWidth(text.substr(0, text.find("Inner"))) + 3,
                          (r.Oben + r.Unten) / 2);
        };
        QTest::mouseClick(d->PaintBox1, Qt::LeftButton, Qt::ControlModifier, inner());
        QVERIFY(d->Markiert);
        QCOMPARE(d->Markiert->Zeilennummer, 6);
        QCOMPARE(d->QuellmarkeErste, 6);
        QCOMPARE(rahmen.statusBar()->currentMessage(), QStringLiteral("Inner, line 6"));

        // F12 goes to the name clicked last on the page shown.
        d->Markiert = nullptr;
        QTest::mouseClick(d->PaintBox1, Qt::LeftButton, {}, inner());
        QAction* f12 = d->Menues.aktion(TGruppe::Ansicht, TBefehl::Definition);
        QVERIFY(f12);
        QCOMPARE(f12->shortcut(), QKeySequence(Qt::Key_F12));
        f12->trigger();
        QVERIFY(d->Markiert);
        QCOMPARE(d->Markiert->Zeilennummer, 6);
    }

    // Back and Forward walk the jumps: documents, page, scroll position and
    // the marked line come back as they were left.
    void zurueckUndVor() {
        TFrameForm rahmen(startwerte(Regelwerk::modern));
        rahmen.resize(900, 700);
        rahmen.show();
        TEditForm* d = rahmen.oeffneDokument(a);
        QVERIFY(d && d->Wurzel);
        d->PageControl1->setCurrentWidget(d->Programmtext);
        d->QuellmarkeErste = d->QuellmarkeLetzte = 2;
        QTest::mouseClick(d->PaintBox2, Qt::LeftButton, Qt::ControlModifier,
                          imQuelltext(d, 9, "Only_C"));
        TEditForm* dc = rahmen.aktivesDokument();
        QVERIFY(dc && dc != d);
        QAction* zurueck = dc->Menues.aktion(TGruppe::Ansicht, TBefehl::Zurueck);
        QAction* vor = dc->Menues.aktion(TGruppe::Ansicht, TBefehl::Vor);
        QVERIFY(zurueck && vor);
        QCOMPARE(zurueck->shortcut(), QKeySequence(Qt::ALT | Qt::Key_Left));
        QCOMPARE(vor->shortcut(), QKeySequence(Qt::ALT | Qt::Key_Right));
        dc->PageControl1->setCurrentWidget(dc->Struktur); // changed before going back

        zurueck->trigger();
        QCOMPARE(rahmen.aktivesDokument(), d);
        QCOMPARE(d->PageControl1->currentWidget(), d->Programmtext);
        QCOMPARE(d->QuellmarkeErste, 2);
        QCOMPARE(rahmen.Dokumente().size(), 2);
        d->Menues.aktion(TGruppe::Ansicht, TBefehl::Vor)->trigger();
        QCOMPARE(rahmen.aktivesDokument(), dc);
        QCOMPARE(dc->PageControl1->currentWidget(), dc->Struktur);
        // The mouse's back button does what Back does.
        QTest::mouseClick(dc->PaintBox1, Qt::BackButton, {}, QPoint(5, 5));
        QCOMPARE(rahmen.aktivesDokument(), d);
        // Nothing before the first place.
        d->Menues.aktion(TGruppe::Ansicht, TBefehl::Zurueck)->trigger();
        QCOMPARE(rahmen.aktivesDokument(), d);
        QCOMPARE(rahmen.statusBar()->currentMessage(),
                 QStringLiteral("There is no place to go back to."));
        // A closed document comes back with Forward.
        dc->schliessen();
        QCoreApplication::processEvents();
        QCOMPARE(rahmen.Dokumente().size(), 1);
        d->Menues.aktion(TGruppe::Ansicht, TBefehl::Vor)->trigger();
        QCOMPARE(QFileInfo(rahmen.aktivesDokument()->Dateiname).fileName(),
                 QStringLiteral("UnitC.pp"));
    }

    // Go to line is a jump too: Back returns to the line before it.
    void geheZuZeileIstEinSprung() {
        TFrameForm rahmen(startwerte(Regelwerk::modern));
        rahmen.show();
        TEditForm* d = rahmen.oeffneDokument(a);
        QVERIFY(d && d->Wurzel);
        d->GeheZuZeile(3);
        rahmen.Zeilenwahl = [](int, int) { return 10; };
        d->Menues.aktion(TGruppe::Ansicht, TBefehl::GeheZu)->trigger();
        QCOMPARE(d->Markiert->Zeilennummer, 10);
        d->Menues.aktion(TGruppe::Ansicht, TBefehl::Zurueck)->trigger();
        QVERIFY(d->Markiert);
        QCOMPARE(d->Markiert->Zeilennummer, 3);
    }

    // A unit in another folder is found once the project names it.
    void unitDesProjekts() {
        QTemporaryDir projekt;
        QVERIFY(QDir(projekt.path()).mkpath(QStringLiteral("src")) &&
                QDir(projekt.path()).mkpath(QStringLiteral("lib")));
        const QString haupt =
            schreibe(projekt, QStringLiteral("src/haupt.pas"),
                     "program Haupt;\r\nuses Weit;\r\nbegin\r\n  Fern;\r\nend.\r\n");
        QVERIFY(!schreibe(projekt, QStringLiteral("lib/weit.pas"),
                          "unit Weit;\r\ninterface\r\nprocedure Fern;\r\nimplementation\r\n"
                          "procedure Fern;\r\nbegin\r\nend;\r\nend.\r\n")
                     .isEmpty());
        TFrameForm rahmen(startwerte(Regelwerk::modern));
        rahmen.resize(900, 700);
        rahmen.show();
        TEditForm* d = rahmen.oeffneDokument(haupt);
        QVERIFY(d && d->Wurzel);
        d->PageControl1->setCurrentWidget(d->Programmtext);
        QTest::mouseClick(d->PaintBox2, Qt::LeftButton, Qt::ControlModifier,
                          imQuelltext(d, 4, "Fern"));
        QCOMPARE(rahmen.statusBar()->currentMessage(),
                 QStringLiteral("No definition of \"Fern\" found"));
        QVERIFY(rahmen.oeffneProjekt(projekt.path()));
        rahmen.ClientArea->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(d->parentWidget()));
        QTest::mouseClick(d->PaintBox2, Qt::LeftButton, Qt::ControlModifier,
                          imQuelltext(d, 4, "Fern"));
        TEditForm* w = rahmen.aktivesDokument();
        QVERIFY(w && w != d);
        QCOMPARE(QFileInfo(w->Dateiname).fileName(), QStringLiteral("weit.pas"));
        QCOMPARE(w->QuellmarkeErste, 5);
        // A name of the uses clause goes to the unit's heading.
        rahmen.ClientArea->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(d->parentWidget()));
        QTest::mouseClick(d->PaintBox2, Qt::LeftButton, Qt::ControlModifier,
                          imQuelltext(d, 2, "Weit"));
        QCOMPARE(rahmen.aktivesDokument(), w);
        QCOMPARE(w->QuellmarkeErste, 1);
    }

    // Under the classic rules Ctrl+click is a click: nothing opens.
    void klassischKeinSprung() {
        TFrameForm rahmen(startwerte(Regelwerk::klassisch));
        rahmen.resize(900, 700);
        rahmen.show();
        TEditForm* d = rahmen.oeffneDokument(a);
        QVERIFY(d && d->Wurzel);
        d->PageControl1->setCurrentWidget(d->Programmtext);
        QTest::mouseClick(d->PaintBox2, Qt::LeftButton, Qt::ControlModifier,
                          imQuelltext(d, 9, "Only_C"));
        QCOMPARE(rahmen.Dokumente().size(), 1);
        QVERIFY(!d->Menues.aktion(TGruppe::Ansicht, TBefehl::Definition));
    }
};

QTEST_MAIN(GeheZuTest)
#include "gehezu_test.moc"
