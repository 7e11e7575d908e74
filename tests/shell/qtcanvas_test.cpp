#include "platform/qt/anzeigetext.h"
#include "platform/qt/bild.h"
#include "platform/qt/qtcanvas.h"

#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <QTemporaryDir>
#include <QtTest>

#include <unistd.h>

#include "bildpruefung.h"

namespace {

QImage weissesBild(int b, int h) {
    QImage bild(b, h, QImage::Format_RGB32);
    bild.fill(Qt::white);
    return bild;
}

} // namespace

class QtCanvasTest : public QObject {
    Q_OBJECT
  private slots:
    void init() { Breitenspeicher().leere(); }

    void decodesUtf8ElseWindows1252_data();
    void decodesUtf8ElseWindows1252();
    void measuresDecodedTextsOnce();
    void widthStoreStaysBoundedAndKeepsTextsInUse();
    void textsNotedAheadAreMeasuredOnThreadsAsAlone();
    void widthBoundsHoldForEveryText_data();
    void widthBoundsHoldForEveryText();
    void missingFontFallsBackToInstalledSansSerif();
    void measuresWithoutPainterLikeWithPainter();
    void linesLeaveOutTheirEndPixelAndMoveThePosition();
    void rectangleOutlinesFillsAndFloodFillsItsInterior();
    void highDpiPensScaleAndOutlinesStay_data();
    void highDpiPensScaleAndOutlinesStay();
    void scaledDownLinesStayOneDevicePixel();
    void textTopIsAtYWithColourAndBackground();
    void dottedLinesHaveGaps();
    void writesPngWithDrawnPixels();
    void scalesHugePngDownToTheCap();
    void scalesATooTallPngDownToTheLongestSide();
    void bandedPngIsTheOnePassPng_data();
    void bandedPngIsTheOnePassPng();
    void bandsThatFailArePaintedInOnePass();
    void wideLinesBesideWhereBandsMeetReachIntoBoth();
    void whatLiesOutsideAMoveIsDrawnOnceItEnds();
    void aLowerBandThatFailsAfterTheFileWasBegunIsPaintedInOnePass();
    void writesSvgAndRefusesOtherNames();
};

void QtCanvasTest::decodesUtf8ElseWindows1252_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text");
    QTest::newRow("ascii") << QByteArray("begin x := 1;") << QString("begin x := 1;");
    QTest::newRow("utf-8") << QByteArray("Gr\xC3\xBC\xC3\x9F \xE2\x82\xAC")
                           << QString::fromUtf8("Grüß €");
    QTest::newRow("cp1252 umlaut") << QByteArray("f\xFCr") << QString::fromUtf8("für");
    QTest::newRow("cp1252 euro, quotes")
        << QByteArray("\x80 \x93x\x94") << QString::fromUtf8("€ “x”");
    QTest::newRow("cp1252 lead byte at end") << QByteArray("caf\xE9") << QString::fromUtf8("café");
    QTest::newRow("utf-8 cut at the end")
        << QByteArray("\xC3\xA4\xE2\x82") << QString::fromUtf8("ä");
    QTest::newRow("overlong is not utf-8") << QByteArray("\xC0\xAF") << QString::fromUtf8("À¯");
    QTest::newRow("surrogate is not utf-8")
        << QByteArray("\xED\xA0\x80") << QString::fromUtf8("í\u00A0€");
    QTest::newRow("mixed is cp1252") << QByteArray("\xC3\xA4 \xE4!") << QString::fromUtf8("Ã¤ ä!");
    // What XML forbids is shown as U+FFFD in every output; tab and DEL stay.
    QTest::newRow("cp1252 control bytes") << QByteArray("a\x01"
                                                        "b\x1B\t\x7F\xE4",
                                                        7)
                                          << QString::fromUtf8("a\uFFFDb\uFFFD\t\x7Fä");
    QTest::newRow("nul") << QByteArray("a\0b", 3) << QString::fromUtf8("a\uFFFDb");
    QTest::newRow("utf-8 control bytes and noncharacters")
        << QByteArray("\xC3\xA4\x02\xEF\xBF\xBE\xEF\xBF\xBF\xEF\xBF\xBD")
        << QString::fromUtf8("ä\uFFFD\uFFFD\uFFFD\uFFFD");
}

void QtCanvasTest::decodesUtf8ElseWindows1252() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);
    QCOMPARE(alsAnzeigetext(std::string_view(bytes.constData(), bytes.size())), text);
}

void QtCanvasTest::measuresDecodedTextsOnce() {
    TQtCanvas c;
    int w = c.textWidth("Hello");
    QVERIFY(w > 0);
    QCOMPARE(Breitenspeicher().groesse(), std::size_t{1});
    QCOMPARE(c.textWidth("Hello"), w);
    QCOMPARE(Breitenspeicher().groesse(), std::size_t{1});
    QVERIFY(c.textWidth("Hello, world") > w);
    QCOMPARE(c.textWidth(""), 0);
    // The same characters in either encoding measure the same.
    QCOMPARE(c.textWidth("f\xFCr"), c.textWidth("f\xC3\xBCr"));
    // Widths are per font: bold is another entry, and wider.
    std::size_t vorher = Breitenspeicher().groesse();
    c.setFontStyle(fsBold);
    QVERIFY(c.textWidth("WWWWWWWW") > 0);
    c.setFontStyle(fsNormal);
    int normal = c.textWidth("WWWWWWWW");
    c.setFontStyle(fsBold);
    QVERIFY(c.textWidth("WWWWWWWW") > normal);
    QCOMPARE(Breitenspeicher().groesse(), vorher + 2);
    // The height is the cell height asked for.
    c.setFontStyle(fsNormal);
    QVERIFY(qAbs(c.textHeight("x") - 13) <= 1);
    c.setFontHeight(26);
    QVERIFY(qAbs(c.textHeight("x") - 26) <= 1);
    QVERIFY(c.textWidth("Hello") > w);
}

void QtCanvasTest::widthStoreStaysBoundedAndKeepsTextsInUse() {
    TBreitenspeicher s(4000);
    int messungen = 0;
    auto messe = [&] { return double(++messungen); };
    QCOMPARE(s.hole(1, "oft", messe), 1.0);
    for (int i = 0; i < 1000; ++i) {
        s.hole(1, "text " + std::to_string(i), messe);
        // Used again and again: never measured twice.
        QCOMPARE(s.hole(1, "oft", messe), 1.0);
        QVERIFY(s.groesse() < 300);
    }
    QCOMPARE(messungen, 1001);
    // The same bytes in another font are another text.
    s.hole(2, "oft", messe);
    QCOMPARE(messungen, 1002);
    // Long gone texts are measured again.
    s.hole(1, "text 0", messe);
    QCOMPARE(messungen, 1003);
}

// A geometry run ahead of the real one notes texts without measuring them
// (and guesses widths no element may keep); the widths then measured on
// several threads are the ones the canvas measures alone, so that the real
// run finds every text and measures nothing.
void QtCanvasTest::textsNotedAheadAreMeasuredOnThreadsAsAlone() {
    struct TProbe {
        std::uint8_t stil;
        int hoehe;
        std::string text;
    };
    std::vector<TProbe> proben;
    for (int i = 0; i < 700; ++i)
        proben.push_back({std::uint8_t(i % 3 == 0 ? fsBold : fsNormal), i % 5 == 0 ? 20 : 13,
                          "x := Tabelle[" + std::to_string(i * 7919) + "] + f\xFCr"});
    proben.push_back({fsNormal, 13, "Gr\xC3\xBC\xC3\x9F AV To Wa fi"});
    proben.push_back(proben.front()); // noted twice, measured once
    TQtCanvas c;
    const auto stelle = [&](const TProbe& p) {
        c.setFontStyle(p.stil);
        c.setFontHeight(p.hoehe);
    };
    std::vector<int> allein;
    for (const TProbe& p : proben) {
        stelle(p);
        allein.push_back(c.textWidth(p.text));
    }
    Breitenspeicher().leere();

    TBreitenVorlauf vorlauf;
    c.merkeVor(&vorlauf);
    for (const TProbe& p : proben) {
        stelle(p);
        c.textWidth(p.text);
        QCOMPARE(c.breitenStand(), std::uint32_t{0});
    }
    c.merkeVor(nullptr);
    QCOMPARE(Breitenspeicher().groesse(), std::size_t{0});
    QCOMPARE(vorlauf.anzahl(), proben.size() - 1);
    vorlauf.messe(4);
    QCOMPARE(Breitenspeicher().groesse(), proben.size() - 1);
    for (std::size_t i = 0; i < proben.size(); ++i) {
        stelle(proben[i]);
        QCOMPARE(c.textWidth(proben[i].text), allein[i]);
    }
    QCOMPARE(Breitenspeicher().groesse(), proben.size() - 1);
    QVERIFY(c.breitenStand() != 0);
}

void QtCanvasTest::widthBoundsHoldForEveryText_data() {
    QTest::addColumn<QString>("familie");
    QTest::addColumn<int>("stil");
    QTest::addColumn<int>("hoehe");
    QTest::newRow("display font") << QString() << int(fsNormal) << 13;
    QTest::newRow("bold, small") << QString() << int(fsBold) << 8;
    QTest::newRow("italic, large") << QString() << int(fsItalic) << 40;
    QTest::newRow("monospace") << QStringLiteral("DejaVu Sans Mono") << int(fsNormal) << 13;
    QTest::newRow("monospace bold") << QStringLiteral("DejaVu Sans Mono") << int(fsBold) << 17;
}

// The source page measures only the lines whose bound reaches past the widest
// one measured: a bound below a text's width would make the page too narrow.
void QtCanvasTest::widthBoundsHoldForEveryText() {
    QFETCH(QString, familie);
    QFETCH(int, stil);
    QFETCH(int, hoehe);
    if (!familie.isEmpty() && !QFontDatabase::hasFamily(familie)) QSKIP("font not installed");
    TQtCanvas c;
    if (!familie.isEmpty()) c.setFontName(familie.toStdString());
    c.setFontStyle(static_cast<std::uint8_t>(stil));
    c.setFontHeight(hoehe);
    // Every pair of printable characters side by side (kerning), the widest
    // letters, tabs at every column, ligatures.
    std::string paare;
    for (char a = ' '; a < 0x7F; ++a)
        for (char b = ' '; b < 0x7F; ++b)
            paare += {a, b};
    std::vector<std::string> texte{paare,
                                   std::string(400, 'W'),
                                   std::string(300, '@'),
                                   "\t\t\tx",
                                   "ab\tcd\t\tefg\th",
                                   "x\t",
                                   "fi ffl ffi AV To Wa LT",
                                   "",
                                   "'\"'\"'\"..,,"};
    for (int i = 0; i < 12; ++i)
        texte.push_back(std::string(static_cast<std::size_t>(i), 'm') + "\t|");
    for (const std::string& t : texte) {
        const int schranke = c.breiteHoechstens(t);
        QVERIFY2(schranke >= c.textWidth(t), t.substr(0, 40).c_str());
        QVERIFY(schranke < INT32_MAX);
    }
    // A character from outside ASCII may be shaped from another font.
    QCOMPARE(c.breiteHoechstens("f\xFCr"), INT32_MAX);
    QCOMPARE(c.breiteHoechstens("\xE4\xB8\xAD"), INT32_MAX);
    // While texts are noted ahead every one of them is to be measured.
    TBreitenVorlauf vorlauf;
    c.merkeVor(&vorlauf);
    QCOMPARE(c.breiteHoechstens("x"), INT32_MAX);
    c.merkeVor(nullptr);
}

void QtCanvasTest::missingFontFallsBackToInstalledSansSerif() {
    if (QFontDatabase::hasFamily("MS Sans Serif")) QSKIP("MS Sans Serif is installed here");
    TQtCanvas c;
    QCOMPARE(c.fontName(), std::string("MS Sans Serif"));
    QCOMPARE(c.fontHeight(), 13);
    QString familie = c.schrift().font.family();
    QVERIFY(QFontDatabase::hasFamily(familie));
    QCOMPARE(familie, qtSchriftfamilie("No Such Font 123"));
    QCOMPARE(c.schrift().font.pixelSize() > 8 && c.schrift().font.pixelSize() <= 13, true);
    int w = c.textWidth("procedure Tabelle;");
    c.setFontName(familie.toStdString());
    QCOMPARE(c.textWidth("procedure Tabelle;"), w);
    // An installed font is kept.
    c.setFontName("DejaVu Sans Mono");
    if (!QFontDatabase::hasFamily("DejaVu Sans Mono"))
        QSKIP("DejaVu Sans Mono is not installed: that an installed font is kept was not checked");
    QCOMPARE(c.schrift().font.family(), QString("DejaVu Sans Mono"));
}

void QtCanvasTest::measuresWithoutPainterLikeWithPainter() {
    TQtCanvas ohne;
    QImage bild = weissesBild(50, 50);
    QPainter p(&bild);
    TQtCanvas mit(&p);
    QCOMPARE(mit.textWidth("while i < 10 do"), ohne.textWidth("while i < 10 do"));
    // Drawing without a painter does nothing, and does not fail.
    ohne.moveTo(0, 0);
    ohne.lineTo(10, 10);
    ohne.rectangle(0, 0, 5, 5);
    ohne.textOut(0, 0, "x");
    ohne.floodFill(1, 1, 0);
    ohne.roundRect(0, 0, 9, 9, 3, 3);
}

void QtCanvasTest::linesLeaveOutTheirEndPixelAndMoveThePosition() {
    QImage bild = weissesBild(60, 40);
    {
        QPainter p(&bild);
        TQtCanvas c(&p);
        c.setPenColor(0x0000FF); // red
        c.moveTo(10, 5);
        c.lineTo(20, 5);
        c.lineTo(20, 15); // from the current position
        c.moveTo(40, 30);
        c.lineTo(30, 30); // leftwards
        c.moveTo(50, 30);
        c.lineTo(50, 20); // upwards
        c.moveTo(5, 35);
        c.lineTo(5, 35); // nothing
    }
    QCOMPARE(bild.pixel(10, 5), qRgb(255, 0, 0));
    QCOMPARE(bild.pixel(19, 5), qRgb(255, 0, 0));
    QCOMPARE(bild.pixel(20, 5), qRgb(255, 0, 0)); // start of the second line
    QCOMPARE(bild.pixel(20, 14), qRgb(255, 0, 0));
    QCOMPARE(bild.pixel(20, 15), qRgb(255, 255, 255));
    QCOMPARE(bild.pixel(21, 5), qRgb(255, 255, 255));
    QCOMPARE(bild.pixel(40, 30), qRgb(255, 0, 0));
    QCOMPARE(bild.pixel(31, 30), qRgb(255, 0, 0));
    QCOMPARE(bild.pixel(30, 30), qRgb(255, 255, 255));
    QCOMPARE(bild.pixel(50, 30), qRgb(255, 0, 0));
    QCOMPARE(bild.pixel(50, 21), qRgb(255, 0, 0));
    QCOMPARE(bild.pixel(50, 20), qRgb(255, 255, 255));
    QCOMPARE(bild.pixel(5, 35), qRgb(255, 255, 255));
}

void QtCanvasTest::highDpiPensScaleAndOutlinesStay_data() {
    QTest::addColumn<double>("dpr");
    QTest::newRow("1") << 1.0;
    QTest::newRow("1.5") << 1.5;
    QTest::newRow("2") << 2.0;
    QTest::newRow("3") << 3.0;
}

void QtCanvasTest::highDpiPensScaleAndOutlinesStay() {
    QFETCH(double, dpr);
    const int b = 60, h = 40;
    QImage bild(qRound(b * dpr), qRound(h * dpr), QImage::Format_RGB32);
    bild.fill(Qt::white);
    bild.setDevicePixelRatio(dpr);
    {
        QPainter p(&bild);
        TQtCanvas c(&p);
        // A box at the left edge, as the first element of a diagram.
        c.rectangle(0, 0, 20, 20);
        // A fold box: outline, then the interior filled.
        c.rectangle(30, 5, 45, 20);
        c.setBrushColor(0x00FFFF);
        c.floodFill(31, 6, 0x000000);
        // A line across, one pixel thin at the plain scale.
        c.moveTo(0, 30);
        c.lineTo(50, 30);
    }
    const auto dunkel = [&bild](int x, int y) { return qGray(bild.pixel(x, y)) < 100; };
    const int d = qRound(dpr);
    // A canvas pixel covers dpr device pixels: exactly so at whole ratios,
    // one or two of them at 1.5 - never none.
    const auto dick = [&](int n) {
        return dpr == std::floor(dpr) ? n == d : n >= 1 && n <= static_cast<int>(std::ceil(dpr));
    };
    // The left edge of the first box shows, as thick as the pen scaled.
    int links = 0;
    for (int x = 0; x < 3 * d; ++x)
        links += dunkel(x, qRound(10 * dpr));
    QVERIFY2(dick(links), qPrintable(QString::number(links)));
    // The fold box keeps its outline on all four sides.
    const int mx = qRound(37 * dpr), my = qRound(12 * dpr);
    const auto kante = [&](int x0, int y0, int dx, int dy) {
        int n = 0;
        for (int i = -2 * d; i <= 2 * d; ++i)
            n += dunkel(x0 + i * dx, y0 + i * dy);
        return n;
    };
    QVERIFY(dick(kante(qRound(30 * dpr), my, 1, 0)));
    QVERIFY(dick(kante(qRound(44 * dpr), my, 1, 0)));
    QVERIFY(dick(kante(mx, qRound(5 * dpr), 0, 1)));
    QVERIFY(dick(kante(mx, qRound(19 * dpr), 0, 1)));
    QCOMPARE(bild.pixel(mx, my), qRgb(255, 255, 0));
    // The line is as thick as the pen scaled.
    QVERIFY(dick(kante(qRound(25 * dpr), qRound(30 * dpr), 0, 1)));
}

void QtCanvasTest::scaledDownLinesStayOneDevicePixel() {
    // An image scaled down to its cap, a page zoomed out: thin lines must
    // not vanish between the device pixels.
    QImage bild = weissesBild(40, 40);
    {
        QPainter p(&bild);
        p.scale(0.3, 0.3);
        TQtCanvas c(&p);
        c.setBrushStyle(TPinselStil::clear);
        c.rectangle(0, 0, 120, 120);
        c.moveTo(0, 61);
        c.lineTo(120, 61);
    }
    int oben = 0, mitte = 0;
    for (int x = 5; x < 30; ++x) {
        oben += qGray(bild.pixel(x, 0)) < 100;
        for (int y = 15; y < 22; ++y)
            mitte += qGray(bild.pixel(x, y)) < 100;
    }
    QCOMPARE(oben, 25);
    QCOMPARE(mitte, 25);
}

void QtCanvasTest::rectangleOutlinesFillsAndFloodFillsItsInterior() {
    QImage bild = weissesBild(80, 60);
    {
        QPainter p(&bild);
        TQtCanvas c(&p);
        c.setBrushColor(0x00FF00); // green
        c.rectangle(10, 10, 25, 25);
        // The fold box: a box given bottom-up, then filled from inside.
        c.setBrushColor(0xFFFFFF);
        c.rectangle(40, 50, 55, 35);
        c.setBrushColor(0x00FFFF); // yellow
        c.floodFill(41, 48, 0x000000);
        // A fill from outside the last box paints nothing.
        c.floodFill(70, 5, 0x000000);
        // A clear brush leaves what is below.
        c.setBrushStyle(TPinselStil::clear);
        c.rectangle(12, 12, 20, 20);
    }
    QCOMPARE(bild.pixel(10, 10), qRgb(0, 0, 0));
    QCOMPARE(bild.pixel(24, 24), qRgb(0, 0, 0));
    QCOMPARE(bild.pixel(24, 17), qRgb(0, 0, 0));
    QCOMPARE(bild.pixel(25, 17), qRgb(255, 255, 255));
    QCOMPARE(bild.pixel(17, 25), qRgb(255, 255, 255));
    QCOMPARE(bild.pixel(17, 11), qRgb(0, 255, 0));
    QCOMPARE(bild.pixel(12, 16), qRgb(0, 0, 0)); // the clear-brush outline
    QCOMPARE(bild.pixel(16, 16), qRgb(0, 255, 0));
    // The fold box: border black, interior yellow, nothing outside.
    QCOMPARE(bild.pixel(40, 35), qRgb(0, 0, 0));
    QCOMPARE(bild.pixel(54, 49), qRgb(0, 0, 0));
    QCOMPARE(bild.pixel(47, 40), qRgb(255, 255, 0));
    QCOMPARE(bild.pixel(41, 36), qRgb(255, 255, 0));
    QCOMPARE(bild.pixel(53, 48), qRgb(255, 255, 0));
    QCOMPARE(bild.pixel(55, 40), qRgb(255, 255, 255));
    QCOMPARE(bild.pixel(70, 5), qRgb(255, 255, 255));
}

void QtCanvasTest::textTopIsAtYWithColourAndBackground() {
    QImage bild = weissesBild(120, 60);
    bild.fill(qRgb(200, 200, 200));
    int w, h;
    {
        QPainter p(&bild);
        TQtCanvas c(&p);
        c.setFontColor(0xFF0000); // blue
        w = c.textWidth("Tip");
        h = c.textHeight("Tip");
        c.textOut(20, 10, "Tip");
        c.setBrushStyle(TPinselStil::clear);
        c.textOut(20, 40, "Tip");
    }
    QRect zelle(20, 10, w, h);
    QRect ink = tinte(bild, QRect(0, 0, 120, 35));
    QVERIFY(!ink.isEmpty());
    QVERIFY2(zelle.contains(ink), "ink outside the text cell");
    // Upright: the bar of the T is at the top of the ink.
    QVERIFY(ink.top() <= 10 + h / 3);
    int blau = 0;
    for (int x = ink.left(); x <= ink.right(); ++x)
        if (qBlue(bild.pixel(x, ink.top())) > 150 && qRed(bild.pixel(x, ink.top())) < 100) ++blau;
    QVERIFY(blau >= 3);
    // With a solid brush the cell is filled white; with a clear one the grey stays.
    QCOMPARE(bild.pixel(20 + w - 1, 10), qRgb(255, 255, 255));
    QCOMPARE(bild.pixel(20 + w, 10), qRgb(200, 200, 200));
    QCOMPARE(bild.pixel(20 + w - 1, 40), qRgb(200, 200, 200));
    QVERIFY(!tinte(bild, QRect(20, 40, w, h)).isEmpty());
}

void QtCanvasTest::dottedLinesHaveGaps() {
    QImage bild = weissesBild(40, 10);
    {
        QPainter p(&bild);
        TQtCanvas c(&p);
        c.setPenStyle(TStiftStil::dot);
        c.moveTo(0, 5);
        c.lineTo(40, 5);
    }
    int an = 0;
    for (int x = 0; x < 40; ++x)
        an += dunkel(bild.pixel(x, 5));
    QVERIFY(an >= 10 && an <= 30);
}

void QtCanvasTest::writesPngWithDrawnPixels() {
    QTemporaryDir dir;
    QString pfad = dir.filePath("bild.png");
    std::string fehler = schreibeBild(pfad.toStdString(), 100, 50, [](Canvas& c) {
        c.setPenColor(0xFF0000); // blue
        c.rectangle(10, 10, 30, 30);
        c.moveTo(50, 40);
        c.lineTo(90, 40);
        c.textOut(50, 5, "Ok");
    });
    QCOMPARE(QString::fromStdString(fehler), QString());
    QImage bild(pfad);
    QCOMPARE(bild.size(), QSize(100, 50));
    QCOMPARE(bild.pixel(10, 20), qRgb(0, 0, 255));
    QCOMPARE(bild.pixel(29, 20), qRgb(0, 0, 255));
    QCOMPARE(bild.pixel(20, 20), qRgb(255, 255, 255));
    QCOMPARE(bild.pixel(60, 40), qRgb(0, 0, 255));
    QCOMPARE(bild.pixel(5, 45), qRgb(255, 255, 255));
    QVERIFY(!tinte(bild, QRect(50, 5, 40, 20)).isEmpty());
}

void QtCanvasTest::scalesHugePngDownToTheCap() {
    QTemporaryDir dir;
    QString pfad = dir.filePath("gross.png");
    std::string fehler = schreibeBild(pfad.toStdString(), 4000, 32000, [](Canvas& c) {
        c.setBrushColor(0x000000);
        c.rectangle(2000, 16000, 4000, 32000); // the bottom-right quarter
    });
    QCOMPARE(QString::fromStdString(fehler), QString());
    QImage bild(pfad);
    QVERIFY(double(bild.width()) * bild.height() <= BildMaxPixel);
    QVERIFY(bild.width() >= 1900 && bild.height() >= 15000);
    QVERIFY(qAbs(bild.height() - 8 * bild.width()) <= 8);
    QCOMPARE(bild.pixel(bild.width() / 4, bild.height() / 4), qRgb(255, 255, 255));
    QCOMPARE(bild.pixel(bild.width() * 3 / 4, bild.height() * 3 / 4), qRgb(0, 0, 0));
    QCOMPARE(bild.pixel(bild.width() / 4, bild.height() * 3 / 4), qRgb(255, 255, 255));
}

// Taller than a PNG can be, though small in pixels: scaled down until the
// height fits, as for the pixel cap.
void QtCanvasTest::scalesATooTallPngDownToTheLongestSide() {
    QTemporaryDir dir;
    QString pfad = dir.filePath("hoch.png");
    std::string fehler = schreibeBild(pfad.toStdString(), 9, 3'000'000, [](Canvas& c) {
        c.setBrushColor(0x000000);
        c.rectangle(0, 1'500'000, 9, 3'000'000); // the lower half
    });
    QCOMPARE(QString::fromStdString(fehler), QString());
    QImageReader leser(pfad);
    leser.setAllocationLimit(0);
    QImage bild = leser.read();
    QVERIFY2(!bild.isNull(), qPrintable(leser.errorString()));
    QCOMPARE(bild.height(), BildMaxSeite);
    QCOMPARE(bild.width(), 3);
    QCOMPARE(bild.pixel(1, BildMaxSeite / 4), qRgb(255, 255, 255));
    QCOMPARE(bild.pixel(1, BildMaxSeite * 3 / 4), qRgb(0, 0, 0));
}

// Texts, filled text cells, boxes and solid, dotted and wide lines every few
// rows of a breite x hoehe canvas, many of them across or beside the places
// where bands meet, the dotted ones starting at rows that shift their dots.
void zeichneMuster(Canvas& c, int breite, int hoehe, int schritt) {
    c.setFontHeight(std::clamp(schritt / 3, 8, 16));
    int i = 0;
    for (int y = -schritt; y < hoehe + schritt; y += schritt, ++i) {
        const int x = (i * 37) % std::max(1, breite - 60);
        c.setBrushStyle(i % 3 == 0 ? TPinselStil::solid : TPinselStil::clear);
        c.setBrushColor(0xC0FFC0);
        c.setFontColor(i % 2 ? 0x0000FF : 0x000000);
        c.textOut(x, y, "Zeile " + std::to_string(i) + " gr\xFC\xDF");
        c.setPenStyle(i % 2 ? TStiftStil::dot : TStiftStil::solid);
        c.setPenColor(0xFF0000 >> (i % 3 * 8));
        // Wide pens only drawn at full size: scaled far down, a wide pen is
        // thinner than a pixel, and Qt fills such a stroke differently under
        // a band's clip (screen diagrams draw no wide lines).
        c.setPenWidth(i % 5 == 0 && schritt < 100 ? 5 : 1);
        c.moveTo(x + 5, y + i % 7);
        c.lineTo(x + 5, y + 5 * schritt);
        c.moveTo(x, y + 3);
        c.lineTo(x + 3 * schritt, y + 2 * schritt);
        // Flat lines on many rows, some just above or below where bands meet.
        c.moveTo(x + 20, y + i % 11);
        c.lineTo(x + 60, y + i % 11);
        c.setPenStyle(TStiftStil::solid);
        if (i % 4 == 0) c.rectangle(x + 10, y, x + 50, y + 3 * schritt);
        if (i % 6 == 0) c.rectangle(x + 30, y + 1, x + 31, y + 2);
        c.setPenWidth(1);
    }
}

// The PNG files of muster on a breite x hoehe canvas painted in one pass and
// in baender bands; empty when one could not be written.
std::pair<QByteArray, QByteArray> einmalUndInBaendern(int breite, int hoehe,
                                                      const std::function<void(Canvas&)>& muster,
                                                      unsigned baender) {
    QTemporaryDir dir;
    QByteArray bytes[2];
    for (int i = 0; i < 2; ++i) {
        const QString pfad = dir.filePath(QStringLiteral("bild%1.png").arg(i));
        if (!schreibeBild(pfad.toStdString(), breite, hoehe, muster, i == 0 ? 1 : baender).empty())
            continue;
        QFile f(pfad);
        if (f.open(QIODevice::ReadOnly)) bytes[i] = f.readAll();
    }
    return {bytes[0], bytes[1]};
}

void QtCanvasTest::bandedPngIsTheOnePassPng_data() {
    QTest::addColumn<int>("breite");
    QTest::addColumn<int>("hoehe");
    QTest::addColumn<int>("schritt");
    QTest::addColumn<int>("baender");
    QTest::newRow("as drawn, 5 bands") << 300 << 2600 << 29 << 5;
    QTest::newRow("as drawn, 2 bands") << 120 << 1100 << 17 << 8;
    // Scaled down to 1/55: texts far below a pixel high.
    QTest::newRow("scaled down, 7 bands") << 28000 << 3'500'000 << 401 << 7;
}

// Bands painted apart give the very bytes of the picture painted in one
// pass, wherever texts and lines cross from one band into the next.
void QtCanvasTest::bandedPngIsTheOnePassPng() {
    QFETCH(int, breite);
    QFETCH(int, hoehe);
    QFETCH(int, schritt);
    QFETCH(int, baender);
    const auto [einmal, gebaendert] = einmalUndInBaendern(
        breite, hoehe, [&](Canvas& c) { zeichneMuster(c, breite, hoehe, schritt); }, baender);
    QVERIFY(einmal.size() > 1000);
    QVERIFY(einmal == gebaendert);
}

// A band passes over lines and boxes that lie wholly outside its rows; those
// a row or two beside it whose pen reaches in are drawn there all the same.
void QtCanvasTest::wideLinesBesideWhereBandsMeetReachIntoBoth() {
    constexpr int Breite = 200, Hoehe = 2048, Baender = 4; // bands meet at 512, 1024, 1536
    const auto muster = [](Canvas& c) {
        int x = 0;
        for (int kante = 512; kante < Hoehe; kante += 512)
            for (int abstand = -4; abstand <= 4; ++abstand) {
                for (int breite : {2, 3, 5}) {
                    c.setPenWidth(breite);
                    c.moveTo(x % 180, kante + abstand);
                    c.lineTo(x % 180 + 15, kante + abstand);
                    c.rectangle(x % 180 + 2, kante + abstand - 6, x % 180 + 12, kante + abstand);
                    x += 17;
                }
            }
    };
    const auto [einmal, gebaendert] = einmalUndInBaendern(Breite, Hoehe, muster, Baender);
    QVERIFY(!einmal.isEmpty());
    QVERIFY(einmal == gebaendert);
}

// The rows a picture paints change with the clip of a move even where the
// transform stays: lines outside the move's clip are passed over, those
// after its end drawn again.
void QtCanvasTest::whatLiesOutsideAMoveIsDrawnOnceItEnds() {
    QImage bild = weissesBild(100, 100);
    QPainter p(&bild);
    TQtCanvas c(&p);
    c.setPenColor(0x000000);
    const auto linie = [&](int y) {
        c.moveTo(0, y);
        c.lineTo(100, y);
    };
    c.verschiebe(0, QRect(0, 0, 100, 20));
    linie(10);
    linie(60); // outside the move's clip
    c.endeVerschiebung();
    linie(80);
    p.end();
    QVERIFY(dunkel(bild.pixel(50, 10)));
    QVERIFY(!dunkel(bild.pixel(50, 60)));
    QVERIFY(dunkel(bild.pixel(50, 80)));
}

// A worker that dies leaves its band unpainted: the picture is then painted
// again in one pass, and the file is still the whole picture.
void QtCanvasTest::bandsThatFailArePaintedInOnePass() {
    QTemporaryDir dir;
    const pid_t eltern = getpid();
    const auto muster = [](Canvas& c) { zeichneMuster(c, 200, 3000, 23); };
    const QString ganz = dir.filePath("ganz.png"), wieder = dir.filePath("wieder.png");
    QCOMPARE(QString::fromStdString(schreibeBild(ganz.toStdString(), 200, 3000, muster, 1)),
             QString());
    QCOMPARE(QString::fromStdString(schreibeBild(
                 wieder.toStdString(), 200, 3000,
                 [&](Canvas& c) {
                     if (getpid() != eltern) _exit(3);
                     muster(c);
                 },
                 4)),
             QString());
    QFile a(ganz), b(wieder);
    QVERIFY(a.open(QIODevice::ReadOnly) && b.open(QIODevice::ReadOnly));
    QVERIFY(a.readAll() == b.readAll());
}

// The upper bands are written while the lower ones are still painted: when
// the lowest then fails, the file begun is given up and the picture painted
// again in one pass and written whole.
void QtCanvasTest::aLowerBandThatFailsAfterTheFileWasBegunIsPaintedInOnePass() {
    QTemporaryDir dir;
    const pid_t eltern = getpid();
    constexpr int Breite = 200, Hoehe = 6000;
    const auto muster = [](Canvas& c) { zeichneMuster(c, Breite, Hoehe, 23); };
    const QString ganz = dir.filePath("ganz.png"), wieder = dir.filePath("wieder.png");
    QCOMPARE(QString::fromStdString(schreibeBild(ganz.toStdString(), Breite, Hoehe, muster, 1)),
             QString());
    QCOMPARE(QString::fromStdString(schreibeBild(
                 wieder.toStdString(), Breite, Hoehe,
                 [&](Canvas& c) {
                     QPainter* p = static_cast<TQtCanvasBasis&>(c).maler();
                     if (getpid() == eltern || p->clipBoundingRect().bottom() < Hoehe - 1) {
                         muster(c);
                     } else {
                         // The lowest band, late.
                         usleep(200'000);
                         _exit(3);
                     }
                 },
                 4)),
             QString());
    QFile a(ganz), b(wieder);
    QVERIFY(a.open(QIODevice::ReadOnly) && b.open(QIODevice::ReadOnly));
    QVERIFY(a.readAll() == b.readAll());
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 2);
}

void QtCanvasTest::writesSvgAndRefusesOtherNames() {
    QTemporaryDir dir;
    QString pfad = dir.filePath("bild.SVG");
    std::string fehler = schreibeBild(pfad.toStdString(), 200, 100, [](Canvas& c) {
        c.rectangle(1, 1, 50, 50);
        c.textOut(5, 5, "Gr\xFC\xDF");
    });
    QCOMPARE(QString::fromStdString(fehler), QString());
    QFile f(pfad);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QString inhalt = QString::fromUtf8(f.readAll());
    QVERIFY(inhalt.contains("<svg"));
    QVERIFY(inhalt.contains(QString::fromUtf8("Grüß")));

    QString alt = dir.filePath("bild.bmp");
    QVERIFY(!schreibeBild(alt.toStdString(), 10, 10, [](Canvas&) {}).empty());
    QVERIFY(!QFile::exists(alt));
    std::string kein =
        schreibeBild(dir.filePath("fehlt/bild.png").toStdString(), 10, 10, [](Canvas&) {});
    QVERIFY(QString::fromStdString(kein).contains("fehlt/bild.png"));
}

QTEST_MAIN(QtCanvasTest)
#include "qtcanvas_test.moc"
