// The pages chosen in the printer dialog are the pages printed, under both
// rule sets, and the dialog shows the choice again when it is opened next.
#include "../meldungen.h"
#include "platform/einstellungen.h"
#include "rahmenhilfen.h"
#include "shell/MDIEdit.h"
#include "shell/MDIFrame.h"
#include "werkzeuge.h"

#include <QAbstractButton>
#include <QApplication>
#include <QPrintDialog>
#include <QPrinter>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

class SeitenwahlTest : public QObject {
    Q_OBJECT
  private slots:
    void dialogWahlDrucktNurDieseSeiten_data();
    void dialogWahlDrucktNurDieseSeiten();
};

namespace {

// A unit of routines that prints on several pages.
QByteArray routinen() {
    QByteArray s = "unit A;\r\ninterface\r\nimplementation\r\n";
    for (int i = 0; i < 12; ++i) {
        s += "procedure P" + QByteArray::number(i) + ";\r\nbegin\r\n";
        for (int z = 0; z < 40; ++z)
            s += "  x" + QByteArray::number(z) + " := " + QByteArray::number(i) + ";\r\n";
        s += "end;\r\n";
    }
    return s + "end.\r\n";
}

int seiten(const QString& pdf) {
    const QString info = lies(QStringLiteral("pdfinfo"), {pdf});
    for (const QString& z : info.split(u'\n'))
        if (z.startsWith(QStringLiteral("Pages:"))) return z.mid(6).trimmed().toInt();
    return -1;
}

QString seitentext(const QString& pdf, int seite) {
    const QString s = QString::number(seite);
    return lies(QStringLiteral("pdftotext"),
                {QStringLiteral("-f"), s, QStringLiteral("-l"), s, pdf, QStringLiteral("-")});
}

// Opens the frame's printer dialog and, while it shows, chooses the pages
// von..bis (none: all) and closes it with OK. Returns whether the dialog
// showed a chosen range when it opened, and its first page.
std::pair<bool, int> waehleImDialog(TFrameForm& rahmen, int von, int bis) {
    std::pair<bool, int> vorher{false, 0};
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
        QVERIFY(dialog);
        auto* bereich = dialog->findChild<QAbstractButton*>(QStringLiteral("printRange"));
        auto* alle = dialog->findChild<QAbstractButton*>(QStringLiteral("printAll"));
        auto* ab = dialog->findChild<QSpinBox*>(QStringLiteral("from"));
        auto* bis_ = dialog->findChild<QSpinBox*>(QStringLiteral("to"));
        QVERIFY(bereich && alle && ab && bis_);
        vorher = {bereich->isChecked(), ab->value()};
        if (von > 0) {
            bereich->click();
            bis_->setValue(bis);
            ab->setValue(von);
        } else {
            alle->click();
        }
        dialog->accept();
    });
    rahmen.PrinterSetupDialog1();
    return vorher;
}

} // namespace

void SeitenwahlTest::dialogWahlDrucktNurDieseSeiten_data() {
    QTest::addColumn<bool>("modern");
    QTest::newRow("classic") << false;
    QTest::newRow("modern") << true;
}

void SeitenwahlTest::dialogWahlDrucktNurDieseSeiten() {
    QFETCH(bool, modern);
    QTemporaryDir ordner;
    const QString quelle = schreibe(ordner, QStringLiteral("a.pas"), routinen());
    const QString ganz = ordner.path() + "/ganz.pdf", teil = ordner.path() + "/teil.pdf";
    TMeldungsliste meldungen;
    TFrameForm rahmen(startwerte(modern ? Regelwerk::modern : Regelwerk::klassisch));
    rahmen.show();
    Einstellungen.DialogEinbl = false;
    TEditForm* d = rahmen.oeffneDokument(quelle);
    QVERIFY(d);

    rahmen.Drucker().setOutputFileName(ganz);
    d->Drucken1Click();
    const int alle = seiten(ganz);
    QVERIFY2(alle >= 5, qPrintable(QString::number(alle)));

    QCOMPARE(waehleImDialog(rahmen, 2, 3).first, false);
    rahmen.Drucker().setOutputFileName(teil);
    d->Drucken1Click();
    QCOMPARE(seiten(teil), 2);
    QCOMPARE(seitentext(teil, 1), seitentext(ganz, 2));
    QCOMPARE(seitentext(teil, 2), seitentext(ganz, 3));
    QVERIFY(meldungen.Texte.empty());

    // The dialog shows the choice again; "all" prints every page once more.
    QCOMPARE(waehleImDialog(rahmen, 0, 0), std::make_pair(true, 2));
    rahmen.Drucker().setOutputFileName(teil);
    d->Drucken1Click();
    QCOMPARE(seiten(teil), alle);
}

QTEST_MAIN(SeitenwahlTest)
#include "seitenwahl_test.moc"
