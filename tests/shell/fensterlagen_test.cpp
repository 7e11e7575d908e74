// Where the frame and the document windows go: the frame's first size on
// small and large screens, cascaded windows of one size, the file a print
// into a PDF is offered.
#include "dialogwarten.h"
#include "platform/einstellungen.h"
#include "platform/farbvorlagen.h"
#include "rahmenhilfen.h"
#include "shell/MDIEdit.h"
#include "shell/MDIFrame.h"
#include "shell/PaintBox.h"

#include <QApplication>
#include <QDialog>
#include <QGuiApplication>
#include <QImage>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPalette>
#include <QTemporaryDir>
#include <QTest>

class FensterlagenTest : public QObject {
    Q_OBJECT
  private slots:
    void ersteGroesse_data();
    void ersteGroesse();
    void ersterStartAufDemSchirm();
    void ueberlappendGleichGross();
    void druckdateiNachDemDokument();
    void dunkleFarbenAufDunklerSeite();
    void ersterStartAufDunklemDesktop();
};

void FensterlagenTest::ersteGroesse_data() {
    QTest::addColumn<QSize>("frei");
    QTest::addColumn<QSize>("groesse");
    QTest::newRow("1024x768") << QSize(1024, 768) << QSize(1024, 768);
    QTest::newRow("1366x768, too low") << QSize(1366, 768) << QSize(1366, 768);
    QTest::newRow("1280x800") << QSize(1280, 800) << QSize(853, 533);
    QTest::newRow("1920x1050") << QSize(1920, 1050) << QSize(1280, 700);
    QTest::newRow("3840x2100") << QSize(3840, 2100) << QSize(2560, 1400);
}

void FensterlagenTest::ersteGroesse() {
    QFETCH(QSize, frei);
    QFETCH(QSize, groesse);
    QCOMPARE(ersteRahmengroesse(frei), groesse);
}

// The offscreen screen (800 x 600) is a small one: the modern first start
// fills it, the classic one keeps the original size where it fits.
void FensterlagenTest::ersterStartAufDemSchirm() {
    TFrameForm modern(startwerte(Regelwerk::modern));
    TFrameForm klassisch(startwerte(Regelwerk::klassisch));
    const QRect frei = modern.screen()->availableGeometry();
    QVERIFY(frei.width() < KleinerSchirm.width());
    QCOMPARE(klassisch.width(), 731);
    QVERIFY(modern.width() > 731 && modern.width() <= frei.width());
    QVERIFY(modern.height() >= klassisch.height() && modern.height() <= frei.height());
}

void FensterlagenTest::ueberlappendGleichGross() {
    TFrameForm rahmen(startwerte());
    rahmen.show();
    for (int i = 0; i < 3; ++i)
        rahmen.oeffneDokument(QStringLiteral(DATA_DIR "/demo.pas"));
    const QList<QMdiSubWindow*> fenster = rahmen.ClientArea->subWindowList();
    QCOMPARE(fenster.size(), 3);
    fenster[1]->resize(250, 180);
    fenster[2]->resize(fenster[2]->size() + QSize(40, 30));
    rahmen.Cascade();
    QCOMPARE(fenster[1]->size(), fenster[0]->size());
    QCOMPARE(fenster[2]->size(), fenster[0]->size());
    QVERIFY(fenster[0]->pos() != fenster[1]->pos());
    // The size of a document window opened now.
    TEditForm* neu = rahmen.oeffneDokument(QStringLiteral(DATA_DIR "/demo.pas"));
    QCOMPARE(fenster[0]->widget()->size(), neu->size());
}

// A print into a file is offered the document's name with ".pdf" in the
// folder printed into last, without the job title's "Veltrano:".
void FensterlagenTest::druckdateiNachDemDokument() {
    TFrameForm rahmen(startwerte(Regelwerk::modern));
    rahmen.show();
    rahmen.Sitzung.Oeffnungsordner = "/srv/quellen";
    QCOMPARE(rahmen.Druckdateivorschlag(), QStringLiteral("/srv/quellen/Veltrano.pdf"));
    rahmen.oeffneDokument(QStringLiteral(DATA_DIR "/demo.pas"));
    QCOMPARE(rahmen.Druckdateivorschlag(), QStringLiteral("/srv/quellen/demo.pdf"));
    rahmen.Sitzung.Druckdatei = "/tmp/ausdrucke/alt.pdf";
    QCOMPARE(rahmen.Druckdateivorschlag(), QStringLiteral("/tmp/ausdrucke/demo.pdf"));
    // The printer set-up dialog shows it.
    QString gezeigt;
    wennDialogDa<QDialog>(&rahmen, [&gezeigt](QDialog* d) {
        if (auto* feld = d->findChild<QLineEdit*>(QStringLiteral("filename")))
            gezeigt = feld->text();
        d->reject();
    });
    rahmen.PrinterSetupDialog1();
    QCOMPARE(gezeigt, QStringLiteral("/tmp/ausdrucke/demo.pdf"));
}

// Light depth colours are drawn on a dark page under the modern rules, with
// light line numbers; the classic rules keep the white page.
void FensterlagenTest::dunkleFarbenAufDunklerSeite() {
    const TEinstellungen vorher = Einstellungen;
    std::copy(Farbvorlagen()[2].Farben.begin(), Farbvorlagen()[2].Farben.end(),
              std::begin(Einstellungen.Farben));
    for (const Regelwerk r : {Regelwerk::modern, Regelwerk::klassisch}) {
        TFrameForm rahmen(startwerte(r));
        rahmen.show();
        TEditForm* d = rahmen.oeffneDokument(QStringLiteral(DATA_DIR "/demo.pas"));
        QVERIFY(d);
        const QImage bild = d->PaintBox1->grab().toImage();
        // Far right and low, below and beside the diagram.
        const QColor leer = bild.pixelColor(bild.width() - 40, bild.height() - 40);
        QCOMPARE(leer, r == Regelwerk::modern ? QColor(0x1E, 0x1E, 0x1E) : QColor(Qt::white));
        // The source page follows: its page dark, its text light (and the
        // other way round on the white page).
        d->PageControl1->setCurrentWidget(d->Programmtext);
        const QImage text = d->PaintBox2->grab().toImage();
        QCOMPARE(text.pixelColor(text.width() - 40, text.height() - 40), leer);
        int hell = 0, dunkel = 0;
        for (int y = 0; y < text.height(); ++y)
            for (int x = 0; x < text.width(); ++x)
                (text.pixelColor(x, y).lightness() > 128 ? hell : dunkel) += 1;
        QVERIFY2(r == Regelwerk::modern ? hell > 0 && hell < dunkel : dunkel > 0 && dunkel < hell,
                 qPrintable(QStringLiteral("%1 light, %2 dark pixels").arg(hell).arg(dunkel)));
        // A marked line's band runs on behind its texts (under the classic
        // rules each text keeps the page's colour behind it).
        d->GeheZuZeile(8);
        d->PageControl1->setCurrentWidget(d->Programmtext);
        const QImage band = d->PaintBox2->grab().toImage();
        const int zh = d->Textansicht->Zeilenhoehe;
        int grund = 0; // pixels of a ground of the texts' own: the page's or white
        for (int y = 7 * zh + 2; y < 8 * zh - 2; ++y)
            for (int x = 0; x < 200; ++x)
                grund += band.pixelColor(x, y) == leer || band.pixelColor(x, y) == Qt::white;
        QCOMPARE(grund > 0, r == Regelwerk::klassisch);
    }
    QVERIFY(!AufDunklerSeite);
    Einstellungen = vorher;
}

void FensterlagenTest::ersterStartAufDunklemDesktop() {
    const TEinstellungen vorher = Einstellungen;
    const QPalette hell = QGuiApplication::palette();
    QPalette dunkel = hell;
    dunkel.setColor(QPalette::Window, QColor(0x30, 0x30, 0x30));
    QGuiApplication::setPalette(dunkel);
    QTemporaryDir ordner;
    for (const Regelwerk r : {Regelwerk::modern, Regelwerk::klassisch}) {
        Einstellungen = TEinstellungen{};
        TStartwerte s = startwerte(r);
        s.Einstellungsdatei = ordner.filePath(r == Regelwerk::modern ? "m.ini" : "k.ini");
        TFrameForm rahmen(s);
        QCOMPARE(Einstellungen.Farben[0],
                 r == Regelwerk::modern ? Farbvorlagen()[2].Farben[0] : TEinstellungen{}.Farben[0]);
    }
    QGuiApplication::setPalette(hell);
    Einstellungen = vorher;
}

QTEST_MAIN(FensterlagenTest)
#include "fensterlagen_test.moc"
