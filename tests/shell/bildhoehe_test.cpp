// Pictures of diagrams taller than the +-32000 that element coordinates are
// clamped to.
#include "ausgabe/Dateiausgabe.h"
#include "constructs/laden.h"
#include "platform/qt/qtcanvas.h"

#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <fstream>

class BildhoeheTest : public QObject {
    Q_OBJECT
  private slots:
    void dieLinienReichenBisZumFussDesBildes();
    void inBaendernMitVorausGemessenenTextenEntstehtDasselbeBild_data();
    void inBaendernMitVorausGemessenenTextenEntstehtDasselbeBild();
};

namespace {

// A program whose block is about 40,000 pixels tall on screen, with loops
// at its end, far below row 32000.
std::string hoherBlock() {
    std::string s = "program Hoch;\r\nbegin\r\n";
    for (int i = 0; i < 2700; ++i)
        s += "  a := " + std::to_string(i) + ";\r\n";
    for (int i = 0; i < 3; ++i)
        s += "  while a < 10 do\r\n    a := a + 1;\r\n";
    return s + "end.\r\n";
}

bool weiss(QRgb p) {
    return (p & 0xFFFFFF) == 0xFFFFFF;
}

// The leftmost column that is drawn on every row from oben to unten - 1: the
// left edge of the block's frame.
// The longest run of drawn pixels along row y: a line across the row.
int laengsterLauf(const QImage& bild, int y) {
    int bester = 0, lauf = 0;
    for (int x = 0; x < bild.width(); ++x) {
        lauf = weiss(bild.pixel(x, y)) ? 0 : lauf + 1;
        bester = std::max(bester, lauf);
    }
    return bester;
}

} // namespace

void BildhoeheTest::dieLinienReichenBisZumFussDesBildes() {
    QTemporaryDir ordner;
    const std::string quelle = ordner.filePath(QStringLiteral("hoch.pas")).toStdString();
    std::ofstream(quelle, std::ios::binary) << hoherBlock();
    TQtCanvas seite;
    std::optional<TDokument> geladen =
        ladeDokument(quelle, {.Regeln = Regelwerk::modern, .PaintBox = &seite, .Aufklappen = true});
    QVERIFY(geladen);
    TDokument& d = *geladen;
    const std::string png = ordner.filePath(QStringLiteral("hoch.png")).toStdString();
    QCOMPARE(schreibeDiagrammbild(d, seite, png), std::string());

    QImage bild(QString::fromStdString(png));
    QVERIFY(!bild.isNull());
    QVERIFY2(bild.height() > 36000, qPrintable(QString::number(bild.height())));
    // The loops at the foot draw their boxes there, with lines across the
    // picture, instead of piling them onto row 32000 as clamped coordinates
    // would; texts alone never make a run that long.
    int linien = 0;
    for (int y = bild.height() - 400; y < bild.height(); ++y)
        linien += laengsterLauf(bild, y) >= 60;
    QVERIFY2(linien >= 6, qPrintable(QString::number(linien)));
}

void BildhoeheTest::inBaendernMitVorausGemessenenTextenEntstehtDasselbeBild_data() {
    QTest::addColumn<bool>("modern");
    QTest::addColumn<bool>("offen");
    QTest::newRow("classic, folded") << false << false;
    QTest::newRow("classic, unfolded") << false << true;
    QTest::newRow("modern, unfolded") << true << true;
}

// Painted in bands, with the texts measured ahead on several threads, the
// picture of a real diagram is the file of one pass that measures as it
// goes, under either rule set.
void BildhoeheTest::inBaendernMitVorausGemessenenTextenEntstehtDasselbeBild() {
    QFETCH(bool, modern);
    QFETCH(bool, offen);
    QTemporaryDir ordner;
    const std::string quelle = ordner.filePath(QStringLiteral("hoch.pas")).toStdString();
    std::ofstream(quelle, std::ios::binary) << hoherBlock();
    const Regelwerk regeln = modern ? Regelwerk::modern : Regelwerk::klassisch;
    QByteArray bilder[2];
    for (int i = 0; i < 2; ++i) {
        Breitenspeicher().leere();
        TQtCanvas seite;
        std::optional<TDokument> geladen =
            ladeDokument(quelle, {.Regeln = regeln, .PaintBox = &seite, .Aufklappen = offen});
        QVERIFY(geladen);
        TDokument& d = *geladen;
        const QString png = ordner.filePath(QStringLiteral("bild%1.png").arg(i));
        QCOMPARE(schreibeDiagrammbild(d, seite, png.toStdString(), i == 0 ? 5 : 1), std::string());
        QFile f(png);
        QVERIFY(f.open(QIODevice::ReadOnly));
        bilder[i] = f.readAll();
    }
    QVERIFY(bilder[0].size() > 1000);
    QVERIFY(bilder[0] == bilder[1]);
}

QTEST_MAIN(BildhoeheTest)
#include "bildhoehe_test.moc"
