// Pictures of diagrams taller than the +-32000 that element coordinates are
// clamped to.
#include "constructs/dokument.h"
#include "platform/qt/qtcanvas.h"
#include "shell/Dateiausgabe.h"

#include <QImage>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <fstream>

class BildhoeheTest : public QObject {
    Q_OBJECT
private slots:
    void dieLinienReichenBisZumFussDesBildes();
};

namespace {

// A program whose block is about 40,000 pixels tall on screen, with loops
// at its end, far below row 32000.
std::string hoherBlock() {
    std::string s = "program Hoch;\r\nbegin\r\n";
    for (int i = 0; i < 2700; ++i) s += "  a := " + std::to_string(i) + ";\r\n";
    for (int i = 0; i < 3; ++i) s += "  while a < 10 do\r\n    a := a + 1;\r\n";
    return s + "end.\r\n";
}

bool weiss(QRgb p) { return (p & 0xFFFFFF) == 0xFFFFFF; }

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
    TDokument d;
    QVERIFY(ladeDokument(quelle, Regelwerk::modern, &seite, d, true));
    const std::string png = ordner.filePath(QStringLiteral("hoch.png")).toStdString();
    QCOMPARE(schreibeDiagrammbild(d, seite, png), std::string());

    QImage bild(QString::fromStdString(png));
    QVERIFY(!bild.isNull());
    QVERIFY2(bild.height() > 36000, qPrintable(QString::number(bild.height())));
    // The loops at the foot draw their boxes there, with lines across the
    // picture, instead of piling them onto row 32000 as clamped coordinates
    // would; texts alone never make a run that long.
    int linien = 0;
    for (int y = bild.height() - 400; y < bild.height(); ++y) linien += laengsterLauf(bild, y) >= 60;
    QVERIFY2(linien >= 6, qPrintable(QString::number(linien)));
}

QTEST_MAIN(BildhoeheTest)
#include "bildhoehe_test.moc"
