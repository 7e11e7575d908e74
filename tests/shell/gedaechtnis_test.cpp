// What the desktop remembers from one start to the next in veltrano.conf:
// the recent files, the frame's place, the display font, the open dialog's
// folder; and that a missing or broken file is no error.
#include "../meldungen.h"
#include "model/programmwerte.h"
#include "platform/einstellungen.h"
#include "rahmenhilfen.h"
#include "shell/MDIEdit.h"
#include "shell/MDIFrame.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

namespace {
// A frame whose settings live in ordner.
TStartwerte mitEinstellungen(const QTemporaryDir& ordner) {
    // The folder is taken by reference and its QTemporaryDir deletes it on destruction, so a test
    // declares the folder before the frames that save into it.
    TStartwerte s = startwerte(Regelwerk::modern);
    s.Einstellungsdatei = ordner.path() + QStringLiteral("/Struk.ini");
    return s;
}

// The texts of a recent-files menu after its File menu was about to show.
QStringList eintraege(QMenu* datei, QMenu* zuletzt) {
    // Emitting the signal by name runs its slots without popping up the menu. The entries must be
    // read after it: a test that sets Sitzung.Zuletzt directly sees its path here too.
    QMetaObject::invokeMethod(datei, "aboutToShow");
    QStringList t;
    for (QAction* a : zuletzt->actions())
        t << a->text();
    return t;
}

// An unreadable or missing file reads as an empty array, so a check that some text is contained
// also proves that the file exists.
QByteArray lies(const QString& pfad) {
    QFile f(pfad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
} // namespace

// A restart is played within one process: one frame is ended or closed, then a second is built on
// the same temporary folder and must find what the first one saved.
class GedaechtnisTest : public QObject {
    Q_OBJECT
  private slots:
    // Qt Test runs this before each test function and each data row, but not between the two
    // frames of one test.
    void init() { setzeProgrammwerteZurueck(); }

    void zuletztGeoeffnetUeberZweiStarts();
    void fehlendeDateiVerlaesstDieListe();
    void keineGewoehnlicheDateiNenntIhrenGrund_data();
    void keineGewoehnlicheDateiNenntIhrenGrund();
    void ohneOderMitKaputterDateiDieVorgaben_data();
    void ohneOderMitKaputterDateiDieVorgaben();
    void lageSchriftZoomUndDruckdateiBleiben();
    void zuGrosseLagePasstInDenBildschirm();
    void oeffnungsdialogBehaeltFilterUndOrdner();
};

void GedaechtnisTest::zuletztGeoeffnetUeberZweiStarts() {
    QTemporaryDir ordner;
    QStringList dateien;
    // Ten files are two more than the list holds, so the oldest ones have to drop out.
    for (int i = 1; i <= 10; ++i)
        dateien << schreibe(ordner, QStringLiteral("d%1.pas").arg(i),
                            "program P;\r\nbegin\r\nend.\r\n");
    const QByteArray strukVorher = "[Moni]\r\nZeilennummerierung=0\r\n";
    QVERIFY(!schreibe(ordner, QStringLiteral("Struk.ini"), strukVorher).isEmpty());
    {
        TFrameForm rahmen(mitEinstellungen(ordner));
        rahmen.show();
        // With nothing remembered yet, the submenu's entry in the File menu is disabled.
        QVERIFY(!rahmen.Zuletzt1->menuAction()->isEnabled());
        for (const QString& d : dateien)
            rahmen.oeffneDokument(d);
        rahmen.oeffneDokument(dateien[3]); // again: to the top, not twice
        // Ending through the menu is what saves; the files are looked at only after the frame is
        // gone.
        rahmen.Ende1->trigger();
    }
    // Struk.ini keeps its keys; the new file lies beside it.
    QVERIFY(!lies(ordner.path() + "/Struk.ini").contains("Recent"));
    QVERIFY(lies(ordner.path() + "/veltrano.conf").contains("[Recent]"));

    TFrameForm rahmen(mitEinstellungen(ordner));
    rahmen.show();
    // Opening d1 to d10 and then d4 again gives the order 4, 10, 9, 8, 7, 6, 5, 3, 2, 1. The list
    // is cut after eight, so d2 and d1 are missing, and d4 stands only at the top.
    const QStringList erwartet = {"&1 " + dateien[3], "&2 " + dateien[9], "&3 " + dateien[8],
                                  "&4 " + dateien[7], "&5 " + dateien[6], "&6 " + dateien[5],
                                  "&7 " + dateien[4], "&8 " + dateien[2]};
    QCOMPARE(eintraege(rahmen.MainMenu1[0], rahmen.Zuletzt1), erwartet);
    QVERIFY(rahmen.Zuletzt1->menuAction()->isEnabled());
    // Choosing one opens it; a document's merged menu shows the same list.
    rahmen.Zuletzt1->actions()[2]->trigger();
    TEditForm* d = rahmen.aktivesDokument();
    QVERIFY(d);
    QCOMPARE(d->Dateiname, dateien[8]);
    // This takes the first submenu found in the document's File menu, so another submenu placed
    // before the recent files would break the test.
    QMenu* dokZuletzt = d->MainMenu1[0]->findChild<QMenu*>();
    QVERIFY(dokZuletzt);
    // Choosing the third entry opened d9, which has thereby moved from place 3 to place 1.
    QCOMPARE(eintraege(d->MainMenu1[0], dokZuletzt).first(), "&1 " + dateien[8]);
}

void GedaechtnisTest::fehlendeDateiVerlaesstDieListe() {
    QTemporaryDir ordner;
    const QString bleibt = schreibe(ordner, QStringLiteral("bleibt.pas"), "program P;\r\nend.\r\n");
    const QString geht =
        schreibe(ordner, QStringLiteral("geht & weg.pas"), "program P;\r\nend.\r\n");
    TFrameForm rahmen(mitEinstellungen(ordner));
    rahmen.show();
    rahmen.oeffneDokument(bleibt);
    rahmen.oeffneDokument(geht);
    // The file goes while its document is still open. The menu lists it all the same; that it is
    // missing comes out only when the entry is chosen.
    QVERIFY(QFile::remove(geht));
    // An ampersand of the name is shown, not taken for a shortcut.
    QCOMPARE(eintraege(rahmen.MainMenu1[0], rahmen.Zuletzt1),
             (QStringList{"&1 " + QString(geht).replace("&", "&&"), "&2 " + bleibt}));
    // Set up just before the entry is chosen, so the single message counted below comes from that
    // choice.
    TMeldungsliste meldungen;
    const qsizetype offen = rahmen.Dokumente().size();
    rahmen.Zuletzt1->actions()[0]->trigger();
    QCOMPARE(rahmen.Dokumente().size(), offen);
    QCOMPARE(meldungen.Texte.size(), std::size_t{1});
    QVERIFY(QString::fromStdString(meldungen.Texte[0]).contains(geht + " no longer exists"));
    // The dead entry is dropped and the remaining one moves up, now numbered 1 instead of 2.
    QCOMPARE(eintraege(rahmen.MainMenu1[0], rahmen.Zuletzt1), QStringList{"&1 " + bleibt});
}

void GedaechtnisTest::keineGewoehnlicheDateiNenntIhrenGrund_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("grund");
    // The FIFO must be named as such; for the folder only the general part of the message is
    // checked.
    QTest::newRow("FIFO") << QStringLiteral("rohr.pas")
                          << QStringLiteral("is not a regular file but a FIFO");
    QTest::newRow("folder") << QStringLiteral("ordner.pas")
                            << QStringLiteral("is not a regular file");
}

// A name that is there but no file to read is not said to be gone.
void GedaechtnisTest::keineGewoehnlicheDateiNenntIhrenGrund() {
    QFETCH(QString, name);
    QFETCH(QString, grund);
    QTemporaryDir ordner;
    const QString pfad = ordner.filePath(name);
    // The row's name decides what is created: "rohr.pas" becomes a FIFO, any other name a folder.
    // No one writes to the FIFO, so a plain blocking open for reading would hang the test; its
    // kind has to be found out before opening.
    if (name.startsWith(QStringLiteral("rohr")))
        QCOMPARE(::mkfifo(QFile::encodeName(pfad).constData(), 0600), 0);
    else
        QVERIFY(QDir().mkdir(pfad));
    TFrameForm rahmen(mitEinstellungen(ordner));
    rahmen.show();
    // The path is put into the list by hand, since it cannot get there by being opened as a
    // document.
    rahmen.Sitzung.Zuletzt = {QFile::encodeName(pfad).toStdString()};
    QCOMPARE(eintraege(rahmen.MainMenu1[0], rahmen.Zuletzt1), QStringList{"&1 " + pfad});
    TMeldungsliste meldungen;
    rahmen.Zuletzt1->actions()[0]->trigger();
    QCOMPARE(rahmen.Dokumente().size(), qsizetype{0});
    QCOMPARE(meldungen.Texte.size(), std::size_t{1});
    const QString text = QString::fromStdString(meldungen.Texte[0]);
    QVERIFY2(text.contains(pfad + " " + grund) &&
                 !text.contains(QStringLiteral("no longer exists")),
             qPrintable(text));
    // As with a deleted file, the entry leaves the list once it has failed to open.
    QCOMPARE(eintraege(rahmen.MainMenu1[0], rahmen.Zuletzt1), QStringList{});
}

void GedaechtnisTest::ohneOderMitKaputterDateiDieVorgaben_data() {
    QTest::addColumn<QByteArray>("inhalt");
    // A null array, unlike an empty one, tells the test to write no file at all.
    QTest::newRow("missing") << QByteArray();
    // The length is given because the text begins with a zero byte, at which a plain C string
    // would end. It counts 2 bytes, "[Window" with 7, the line break, "Geometry=" with 9 and 3
    // more bytes: 22.
    QTest::newRow("binary") << QByteArray("\0\xFF[Window\nGeometry=\x01\x02\x03", 22);
    // Well-formed sections whose values cannot be used: no valid geometry, no truth value, an
    // empty font name, a height that is no number, an empty recent file and a zoom of 0.
    QTest::newRow("bad values") << QByteArray("[Window]\nGeometry=!!!kein base64!!!\nState=AAA\n"
                                              "Maximized=vielleicht\n[Font]\nName=\nHeight=x\n"
                                              "[Recent]\n1=\n[View]\nZoom=0\n");
}

void GedaechtnisTest::ohneOderMitKaputterDateiDieVorgaben() {
    QFETCH(QByteArray, inhalt);
    QTemporaryDir ordner;
    if (!inhalt.isNull())
        QVERIFY(!schreibe(ordner, QStringLiteral("veltrano.conf"), inhalt).isEmpty());
    // This has to exist before the frame, so that a complaint made while the settings are loaded
    // is caught as well.
    TMeldungsliste meldungen;
    TFrameForm rahmen(mitEinstellungen(ordner));
    QVERIFY(rahmen.Installiert());
    rahmen.show();
    QVERIFY(meldungen.Texte.empty());
    // The defaults are taken from a fresh TAnzeigeschrift, so the test need not change when they
    // do.
    QCOMPARE(rahmen.FontDialog1.Name, TAnzeigeschrift{}.Name);
    QCOMPARE(rahmen.FontDialog1.Hoehe, TAnzeigeschrift{}.Hoehe);
    QVERIFY(rahmen.Sitzung.Zuletzt.empty());
    // The first size fits the screen, and a small screen is filled by
    // maximising the frame.
    const QRect frei = rahmen.screen()->availableGeometry();
    QCOMPARE(rahmen.isMaximized(),
             frei.width() < KleinerSchirm.width() || frei.height() < KleinerSchirm.height());
    QVERIFY(rahmen.width() <= frei.width() && rahmen.height() <= frei.height());
    rahmen.Ende1->trigger();
    // The end writes a good file in its place.
    QVERIFY(meldungen.Texte.empty());
    // In the "binary" row the old content has "[Window" without its closing bracket, so finding
    // "[Window]" shows that the file was written anew.
    QVERIFY(lies(ordner.path() + "/veltrano.conf").contains("[Window]"));
}

// A geometry in veltrano.conf far larger than the screen is fitted into the
// screen's available area before the frame is shown, and saved so.
void GedaechtnisTest::zuGrosseLagePasstInDenBildschirm() {
    QTemporaryDir ordner;
    QByteArray riesig;
    {
        // A plain widget that is never shown supplies a geometry in Qt's own valid format. Only
        // its size and place are absurd, so it is not rejected as broken.
        QWidget w;
        w.setGeometry(-5000, -5000, 100000, 100000);
        riesig = w.saveGeometry();
    }
    QVERIFY(!schreibe(ordner, QStringLiteral("veltrano.conf"),
                      "[Window]\nGeometry=" + riesig.toBase64() + "\n")
                 .isEmpty());
    {
        TFrameForm rahmen(mitEinstellungen(ordner));
        const QRect frei = rahmen.screen()->availableGeometry();
        // Checked before show(), so the fitting must already have happened in the constructor.
        QVERIFY2(frei.contains(rahmen.geometry()),
                 qPrintable(QStringLiteral("%1x%2").arg(rahmen.width()).arg(rahmen.height())));
        rahmen.show();
        rahmen.Ende1->trigger();
    }
    // What was saved is within the screen too.
    TFrameForm wieder(mitEinstellungen(ordner));
    const QRect frei = wieder.screen()->availableGeometry();
    QVERIFY(frei.contains(wieder.geometry()));
    // The oversized value itself must have been replaced in the file, not merely corrected again
    // at each start.
    QVERIFY(!lies(ordner.path() + "/veltrano.conf").contains(riesig.toBase64()));
}

void GedaechtnisTest::lageSchriftZoomUndDruckdateiBleiben() {
    QTemporaryDir ordner;
    QRect lage;
    {
        TFrameForm rahmen(mitEinstellungen(ordner));
        rahmen.show();
        rahmen.setGeometry(40, 50, 600, 450);
        // Stands in for the font dialog: it fills in the chosen font, and true means the choice
        // was accepted.
        rahmen.Schriftwahl = [](TAnzeigeschrift& s) {
            s.Name = "DejaVu Sans Mono";
            s.Hoehe = -17;
            s.Stil = fsBold;
            return true;
        };
        QVERIFY(rahmen.FontDialog());
        rahmen.oeffneDokument(QStringLiteral(DATA_DIR "/demo.pas"))->setzeMassstab(1.5);
        rahmen.Drucker().setOutputFileName(ordner.path() + "/aus.pdf");
        // Noted right before closing, so it is the geometry the frame has when it saves.
        lage = rahmen.geometry();
        // Here the window is closed instead of choosing the menu's end; this way has to save too.
        rahmen.close();
    }
    TFrameForm rahmen(mitEinstellungen(ordner));
    // Font and print file are compared before show(), so the constructor alone must have loaded
    // them.
    QCOMPARE(rahmen.FontDialog1.Name, std::string("DejaVu Sans Mono"));
    QCOMPARE(rahmen.FontDialog1.Hoehe, -17);
    QCOMPARE(rahmen.FontDialog1.Stil, std::uint8_t{fsBold});
    QCOMPARE(rahmen.Drucker().outputFileName(), ordner.path() + "/aus.pdf");
    rahmen.show();
    // Documents open at the zoom chosen last.
    QCOMPARE(rahmen.oeffneDokument(QStringLiteral(DATA_DIR "/demo.pas"))->Massstab(), 1.5);
    // Only the size is compared, as a window system may put the frame at another place than asked
    // for.
    QCOMPARE(rahmen.geometry().size(), lage.size());
    // A maximised frame starts maximised.
    rahmen.showMaximized();
    // The frame still exists when the next one is built, so the saving must be done by close() and
    // not wait for the destructor.
    rahmen.close();
    TFrameForm wieder(mitEinstellungen(ordner));
    wieder.show();
    QVERIFY(wieder.isMaximized());
}

void GedaechtnisTest::oeffnungsdialogBehaeltFilterUndOrdner() {
    // Qt separates the filters of a file dialog with two semicolons.
    const QStringList filter = Dateifilter().split(QStringLiteral(";;"));
    QCOMPARE(filter.size(), 4);
    QVERIFY(filter[0].contains("*.pas"));
    QVERIFY(filter[1].contains("*.*"));
    QCOMPARE(filter[2], QStringLiteral("Pascal sources (*.pas *.pp *.p *.dpr *.lpr *.inc)"));
    QCOMPARE(filter[3], QStringLiteral("All files (*)"));

    QTemporaryDir ordner;
    QVERIFY(QDir(ordner.path()).mkdir("quellen"));
    const QString datei =
        schreibe(ordner, QStringLiteral("quellen/a.pas"), "program P;\r\nend.\r\n");
    {
        TFrameForm rahmen(mitEinstellungen(ordner));
        rahmen.show();
        // Stands in for the open dialog and returns the path as if the user had picked it.
        rahmen.Dateiwahl = [datei] { return datei; };
        rahmen.OpenChild();
        rahmen.close();
    }
    TFrameForm rahmen(mitEinstellungen(ordner));
    // The folder of the chosen file is remembered, not the file itself, and it is there before the
    // frame is shown.
    QCOMPARE(QString::fromStdString(rahmen.Sitzung.Oeffnungsordner), ordner.path() + "/quellen");
}

// Supplies main() with a QApplication, which widgets need. The moc file is included below because
// the Q_OBJECT class is defined in this source file.
QTEST_MAIN(GedaechtnisTest)
#include "gedaechtnis_test.moc"
