/*
 * Checks message boxes and a progress bar adapter on real Qt widgets. Boxes are built from a table
 * of message kinds, or shown by zeige and closed by a timer. The progress part drives a
 * QProgressBar through TQtFortschritt and reads the bar's own state back.
 */
#include "platform/qt/qtmeldung.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QProgressBar>
#include <QTimer>
#include <QtTest>

class QtMeldungTest : public QObject {
    Q_OBJECT
  private slots:
    void boxesHaveOneOkButtonTitleAndIcon_data();
    void boxesHaveOneOkButtonTitleAndIcon();
    void zeigeReturnsOnceTheBoxIsClosed();
    void progressBarRunsFromZeroToHundred();
};

void QtMeldungTest::boxesHaveOneOkButtonTitleAndIcon_data() {
    QTest::addColumn<int>("art");
    QTest::addColumn<QString>("titel");
    QTest::addColumn<int>("symbol");
    QTest::newRow("information") << int(TMeldungsArt::Information) << "Information"
                                 << int(QMessageBox::Information);
    QTest::newRow("confirmation") << int(TMeldungsArt::Bestaetigung) << "Confirm"
                                  << int(QMessageBox::Question);
    QTest::newRow("error") << int(TMeldungsArt::Fehler) << "Error" << int(QMessageBox::Critical);
}

void QtMeldungTest::boxesHaveOneOkButtonTitleAndIcon() {
    QFETCH(int, art);
    QFETCH(QString, titel);
    QFETCH(int, symbol);
    // The byte FC is the u umlaut in Windows-1252 and must reach the box as that letter.
    auto box = erzeugeMeldungsbox(TMeldungsArt(art), "Datei f\xFCr Tests");
    QCOMPARE(box->windowTitle(), titel);
    QCOMPARE(int(box->icon()), symbol);
    QCOMPARE(box->standardButtons(), QMessageBox::StandardButtons(QMessageBox::Ok));
    QCOMPARE(box->buttons().size(), 1);
    QCOMPARE(box->text(), QString::fromUtf8("Datei für Tests"));
}

void QtMeldungTest::zeigeReturnsOnceTheBoxIsClosed() {
    QString gesehen;
    QTimer schliesser;
    // zeige blocks until the box closes, so the click has to come from a timer running in the
    // event loop; ticks before the box is up find no modal widget and do nothing.
    connect(&schliesser, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) return;
        schliesser.stop();
        gesehen = box->text();
        box->button(QMessageBox::Ok)->click();
    });
    schliesser.start(10);
    TQtMeldungsziel ziel;
    ziel.zeige(TMeldungsArt::Information, "Installation incomplete. File missing.");
    QCOMPARE(gesehen, QString("Installation incomplete. File missing."));
}

void QtMeldungTest::progressBarRunsFromZeroToHundred() {
    QProgressBar balken;
    // QProgressBar starts with 0 to 100 by itself; this range shows that the constructor sets it.
    balken.setRange(5, 7);
    TQtFortschritt f(balken);
    QCOMPARE(balken.minimum(), 0);
    QCOMPARE(balken.maximum(), 100);
    f.zeige();
    QVERIFY(!balken.isHidden());
    f.setzePosition(50);
    QCOMPARE(balken.value(), 50);
    // QProgressBar ignores a value outside its range and would stay at 50, so the adapter must
    // clamp: 130 gives 100 and -4 gives 0.
    f.setzePosition(130);
    QCOMPARE(balken.value(), 100);
    f.setzePosition(-4);
    QCOMPARE(balken.value(), 0);
    f.verberge();
    QVERIFY(balken.isHidden());
}

QTEST_MAIN(QtMeldungTest)
#include "qtmeldung_test.moc"
