// A long print, preview or page count shows a progress dialog, whose Cancel
// stops it cleanly: a cancelled print into a file leaves the older file, a
// cancelled preview closes.
#include "../meldungen.h"
#include "platform/einstellungen.h"
#include "rahmenhilfen.h"
#include "shell/MDIEdit.h"
#include "shell/MDIFrame.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QProgressDialog>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

// Drives a real frame window through long and short print jobs and watches for the progress dialog
// with a polling timer. The click handlers return only when the job is over, so the timer must be
// started before them and can find the dialog only while the job lets events run. Two tests cancel
// a generated unit of 4000 routines, then look at the status bar and the temporary folder. The
// third prints the small demo file under the same timer, which must find nothing.
class DruckfortschrittTest : public QObject {
    Q_OBJECT
  private slots:
    void abbruchLaesstDieAlteDatei();
    void abbruchSchliesstDieVorschau();
    void kurzerDruckZeigtKeinenDialog();
};

namespace {

// Each routine takes 43 lines: two to open it, 40 assignments and its end. With the four lines
// around them, 4000 routines make 172,004 lines.
QByteArray routinen(int anzahl) {
    QByteArray s = "unit A;\r\ninterface\r\nimplementation\r\n";
    for (int i = 0; i < anzahl; ++i) {
        s += "procedure P" + QByteArray::number(i) + ";\r\nbegin\r\n";
        for (int z = 0; z < 40; ++z)
            s += "  x" + QByteArray::number(z) + " := " + QByteArray::number(i) + ";\r\n";
        s += "end;\r\n";
    }
    return s + "end.\r\n";
}

// Presses Cancel in the progress dialog as soon as it shows; gesehen tells
// whether it did.
void brichAbSobaldGezeigt(QObject* kontext, bool& gesehen) {
    // The timer belongs to kontext and goes with it if no dialog ever shows. gesehen is held by
    // reference, so the caller's variable must still exist whenever the timer fires.
    auto* uhr = new QTimer(kontext);
    QObject::connect(uhr, &QTimer::timeout, kontext, [uhr, &gesehen] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* p = qobject_cast<QProgressDialog*>(w); p && p->isVisible()) {
                gesehen = true;
                p->cancel();
                // deleteLater takes effect only once control is back in an event loop, so the
                // timer is stopped first and cannot fire again until then.
                uhr->stop();
                uhr->deleteLater();
                return;
            }
    });
    uhr->start(20);
}

} // namespace

void DruckfortschrittTest::abbruchLaesstDieAlteDatei() {
    Einstellungen.DialogEinbl = false;
    QTemporaryDir ordner;
    const QString quelle = schreibe(ordner, QStringLiteral("lang.pas"), routinen(4000));
    const QString pdf = ordner.path() + "/lang.pdf";
    {
        // The block ends the QFile's life, which flushes and closes it: "old" is on the disk
        // before the print begins.
        QFile alt(pdf);
        QVERIFY(alt.open(QIODevice::WriteOnly));
        alt.write("old");
    }
    TMeldungsliste meldungen;
    TFrameForm rahmen(startwerte(Regelwerk::modern));
    rahmen.show();
    TEditForm* d = rahmen.oeffneDokument(quelle);
    QVERIFY(d);
    rahmen.Drucker().setOutputFormat(QPrinter::PdfFormat);
    rahmen.Drucker().setOutputFileName(pdf);
    bool gesehen = false;
    brichAbSobaldGezeigt(&rahmen, gesehen);
    d->Drucken1Click();
    QVERIFY(gesehen);
    QFile f(pdf);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), QByteArray("old"));
    QCOMPARE(rahmen.statusBar()->currentMessage(), QStringLiteral("Printing was cancelled."));
    // A cancel is told in the status bar alone, never as a message.
    QVERIFY(meldungen.Texte.empty());
    // No temporary file is left beside it.
    QCOMPARE(QDir(ordner.path()).entryList(QDir::Files).size(), 2);
}

void DruckfortschrittTest::abbruchSchliesstDieVorschau() {
    QTemporaryDir ordner;
    const QString quelle = schreibe(ordner, QStringLiteral("lang.pas"), routinen(4000));
    TMeldungsliste meldungen;
    TFrameForm rahmen(startwerte(Regelwerk::modern));
    rahmen.show();
    TEditForm* d = rahmen.oeffneDokument(quelle);
    QVERIFY(d);
    rahmen.Drucker().setOutputFormat(QPrinter::PdfFormat);
    rahmen.Drucker().setOutputFileName(ordner.path() + "/nie.pdf");
    bool gesehen = false;
    brichAbSobaldGezeigt(&rahmen, gesehen);
    // The preview returns by itself once cancelled: no one closes it here.
    d->Vorschau1Click();
    QVERIFY(gesehen);
    QCOMPARE(rahmen.statusBar()->currentMessage(), QStringLiteral("Printing was cancelled."));
    // No older file was laid here, so a preview that wrote to the printer's output file would show
    // by its mere existence.
    QVERIFY(!QFile::exists(ordner.path() + "/nie.pdf"));
}

void DruckfortschrittTest::kurzerDruckZeigtKeinenDialog() {
    Einstellungen.DialogEinbl = false;
    QTemporaryDir ordner;
    TFrameForm rahmen(startwerte(Regelwerk::modern));
    rahmen.show();
    TEditForm* d = rahmen.oeffneDokument(QStringLiteral(DATA_DIR "/demo.pas"));
    QVERIFY(d);
    rahmen.Drucker().setOutputFormat(QPrinter::PdfFormat);
    rahmen.Drucker().setOutputFileName(ordner.path() + "/demo.pdf");
    bool gesehen = false;
    brichAbSobaldGezeigt(&rahmen, gesehen);
    d->Drucken1Click();
    QVERIFY(!gesehen);
    // The size of a missing file is 0, so this also proves that the job ran to its end without a
    // dialog.
    QVERIFY(QFile(ordner.path() + "/demo.pdf").size() > 2000);
}

QTEST_MAIN(DruckfortschrittTest)
#include "druckfortschritt_test.moc"
