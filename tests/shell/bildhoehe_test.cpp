// Pictures of diagrams taller than the +-32000 that element coordinates are
// clamped to.
#include "ausgabe/Dateiausgabe.h"
#include "constructs/laden.h"
#include "platform/qt/qtcanvas.h"

#include <QFile>
#include <QImage>

#include <QTemporaryDir>
#include <QtTest>
#include <iterator>

#include <algorithm>
#include <fstream>

class BildhoeheTest : public QObject {
    Q_OBJECT
  private slots:
    void dieLinienReichenBisZumFussDesBildes();
    void dieArmeReichenBisZumRandDesBildes();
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

// A case of 300 arms side by side: about 51,000 pixels wide unfolded.
std::string breiterFall() {
    std::string s = "program Breit;\r\nbegin\r\n  case k of\r\n";
    for (int i = 0; i < 300; ++i)
        s += "    " + std::to_string(i) + ": Arm" + std::to_string(i) + " := " + std::to_string(i) +
             ";\r\n";
    return s + "  end;\r\nend.\r\n";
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

// Far right of column 32000 the arms still have their boxes: every arm's
// vertical edges stand where the arms are, instead of piling at 32000.
void BildhoeheTest::dieArmeReichenBisZumRandDesBildes() {
    QTemporaryDir ordner;
    const std::string quelle = ordner.filePath(QStringLiteral("breit.pas")).toStdString();
    std::ofstream(quelle, std::ios::binary) << breiterFall();
    TQtCanvas seite;
    std::optional<TDokument> geladen =
        ladeDokument(quelle, {.Regeln = Regelwerk::modern, .PaintBox = &seite, .Aufklappen = true});
    QVERIFY(geladen);
    const std::string svg = ordner.filePath(QStringLiteral("breit.svg")).toStdString();
    const std::string png = ordner.filePath(QStringLiteral("breit.png")).toStdString();
    QCOMPARE(schreibeDiagrammbild(*geladen, seite, svg), std::string());
    QCOMPARE(schreibeDiagrammbild(*geladen, seite, png, 1, TSvgWeg::Strom, 100), std::string());
    QImage bild(QString::fromStdString(png));
    QVERIFY2(bild.width() > 40000, qPrintable(QString::number(bild.width())));
    // Along the row through the arms' texts, the arms' edges: dark columns
    // that run down the arm. Count them right of the clamp's reach.
    const int y = bild.height() / 2 + 20;
    int kanten = 0;
    for (int x = static_cast<int>(bild.width() * 0.75); x < bild.width() - 1; ++x)
        kanten += !weiss(bild.pixel(x, y)) && !weiss(bild.pixel(x, y + 3)) &&
                  weiss(bild.pixel(x + 1, y)) && weiss(bild.pixel(x + 1, y + 3));
    QVERIFY2(kanten >= 40, qPrintable(QString::number(kanten)));
    // The SVG writes each arm's text once.
    std::ifstream ein(svg, std::ios::binary);
    const std::string inhalt((std::istreambuf_iterator<char>(ein)),
                             std::istreambuf_iterator<char>());
    for (const char* arm : {"Arm0 :=", "Arm150 :=", "Arm299 :="}) {
        const std::size_t erst = inhalt.find(arm);
        QVERIFY2(erst != std::string::npos, arm);
        QVERIFY2(inhalt.find(arm, erst + 1) == std::string::npos, arm);
    }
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
