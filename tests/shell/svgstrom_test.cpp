// SVG files streamed as they are drawn are byte for byte the files that
// QSvgGenerator writes for the same drawing.
#include "ausgabe/Dateiausgabe.h"
#include "constructs/laden.h"
#include "platform/qt/bild.h"
#include "platform/qt/qtcanvas.h"
#include "platform/qt/svgstrom.h"

#include <QBuffer>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTextStream>
#include <QtTest>

#include <atomic>
#include <fstream>
#include <functional>

// Draws the same thing through two writers, TSvgWeg::Strom and TSvgWeg::Generator, and compares
// the resulting files as bytes. The small drawings are functions on a Canvas kept in a data table,
// and they run a third time through streameSvg, whose return value tells whether the drawing could
// be streamed. The diagrams take the longer path from Pascal source through ladeDokument to
// schreibeDiagrammbild, and xmllint reads their output too. The remaining tests look at a target
// that cannot be opened, at the number format on its own, and at how the bytes reach the device
// during drawing.
class SvgStromTest : public QObject {
    Q_OBJECT
  private slots:
    void zeichnungen_data();
    void zeichnungen();
    void diagramme_data();
    void diagramme();
    void einUnbrauchbaresZielWirdGemeldet();
    void zahlenWieQTextStream();
    void dieDateiWirdGeschriebenWaehrendGezeichnetWird();
};

namespace {

using TZeichnung = std::function<void(Canvas&)>;

// A file that cannot be read gives empty bytes, and two of those compare equal, so the tests also
// check that the generator's picture has content.
QByteArray lies(const QString& pfad) {
    QFile f(pfad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The first line where two files part, for the failure message.
QByteArray ersterUnterschied(const QByteArray& a, const QByteArray& b) {
    const QList<QByteArray> za = a.split('\n'), zb = b.split('\n');
    for (qsizetype i = 0; i < std::min(za.size(), zb.size()); ++i)
        if (za[i] != zb[i])
            return "line " + QByteArray::number(i + 1) + ":\n  " + za[i] + "\n  " + zb[i];
    return "lengths " + QByteArray::number(a.size()) + " / " + QByteArray::number(b.size());
}

// The first text is drawn with the brush as the canvas starts out, the second with a clear one, so
// both kinds of text background occur.
void zeichneText(Canvas& c) {
    c.textOut(2, 2, "a & b < c > d \"e\" 'f'");
    c.setBrushStyle(TPinselStil::clear);
    c.textOut(2, 20, "begin x := 1; end;");
}

// What xmllint says against the file as XML; empty when it is well-formed.
QByteArray xmlFehler(const QString& pfad) {
    QProcess p;
    p.start(QStringLiteral("xmllint"), {QStringLiteral("--noout"), pfad});
    // False covers a program that could not be started as well as one still running after a
    // minute.
    if (!p.waitForFinished(60000)) return "xmllint did not run";
    const QByteArray fehler = p.readAllStandardError();
    // Output on the error channel counts even with exit code 0, so a mere warning from xmllint
    // fails the test too.
    return p.exitCode() == 0 ? fehler : "exit " + QByteArray::number(p.exitCode()) + ": " + fehler;
}

// Lines whose texts hold every byte value but CR and LF, sixteen a line; the
// quote and the brace, which would open a string or a comment, inside a
// string of their own.
QByteArray jedesByte(const QByteArray& kopf) {
    QByteArray q = kopf + "begin\r\n";
    // Rows start at 0, 16, 32 and so on up to 240. In the row from 32 the closing parenthesis
    // falls between "(" and "*", and "/" occurs once, so no other Pascal comment opens by
    // accident.
    for (int i = 0; i < 256; i += 16) {
        q += "  x := ";
        for (int b = i; b < i + 16; ++b)
            if (b != '\r' && b != '\n' && b != '\'' && b != '{') q += char(b);
        q += ";\r\n";
    }
    // In Pascal a doubled quote inside a string is one quote character, so this line brings in the
    // quote and the brace left out above.
    return q + "  x := '{''}';\r\nend.\r\n";
}

} // namespace

// Lets the QTest table hold a std::function as a column. The macro specialises a Qt template and
// so stands outside the unnamed namespace.
Q_DECLARE_METATYPE(TZeichnung)

void SvgStromTest::zeichnungen_data() {
    QTest::addColumn<int>("breite");
    QTest::addColumn<int>("hoehe");
    QTest::addColumn<TZeichnung>("zeichnung");
    QTest::addColumn<bool>("gestreamt"); // false: written by the generator instead

    // Even an empty drawing has a header and a footer that must agree.
    QTest::newRow("nothing") << 10 << 10 << TZeichnung([](Canvas&) {}) << true;
    QTest::newRow("lines of every direction and length") << 120 << 120 << TZeichnung([](Canvas& c) {
        // Seen from (10, 10) the targets are horizontal, vertical, diagonal, steep to the left,
        // shallow upwards, and just two pixels away. The two-pixel line is still streamed; one of
        // a single pixel is not, as a later row shows.
        const int ziele[][2] = {{100, 10}, {10, 100}, {100, 100}, {3, 90}, {90, 3}, {12, 10}};
        for (const auto& z : ziele) {
            c.moveTo(10, 10);
            c.lineTo(z[0], z[1]);
        }
        c.moveTo(100, 100);
        c.lineTo(20, 30); // backwards
    }) << true;
    QTest::newRow("dotted lines over a solid and a clear brush")
        << 120 << 60 << TZeichnung([](Canvas& c) {
               c.setPenStyle(TStiftStil::dot);
               c.moveTo(0, 5);
               c.lineTo(100, 5);
               c.moveTo(5, 0);
               c.lineTo(5, 50);
               c.setBrushColor(0x00FFFF);
               c.moveTo(0, 7);
               c.lineTo(100, 40); // diagonal, opaque
               c.setBrushStyle(TPinselStil::clear);
               c.moveTo(0, 20);
               c.lineTo(100, 20);
               // Going back to a solid pen while the brush stays clear checks that the two
               // settings change independently.
               c.setPenStyle(TStiftStil::solid);
               c.moveTo(0, 30);
               c.lineTo(100, 30);
           })
        << true;
    QTest::newRow("wide pens, solid and dotted") << 120 << 60 << TZeichnung([](Canvas& c) {
        // The width is set once and stays in force for the boxes and, after the change of style,
        // for the dotted lines.
        c.setPenWidth(3);
        c.setPenColor(0x0000FF);
        c.moveTo(5, 5);
        c.lineTo(100, 5);
        c.rectangle(10, 10, 50, 40);
        c.roundRect(60, 10, 110, 50, 10, 10);
        c.setPenStyle(TStiftStil::dot);
        c.moveTo(5, 55);
        c.lineTo(100, 55);
        c.setBrushStyle(TPinselStil::clear);
        c.moveTo(5, 57);
        c.lineTo(100, 57);
    }) << true;
    QTest::newRow("boxes filled, outlined, rounded, flood-filled")
        << 200 << 100 << TZeichnung([](Canvas& c) {
               c.rectangle(10, 10, 60, 40);
               c.setBrushColor(0xFFFF00);
               c.floodFill(20, 20, 0);
               c.rectangle(80, 40, 70, 10); // corners in either order
               // The box above was given with its corners swapped and covers x 70 to 80 and y 10
               // to 40, so (75, 20) lies inside it. The fill must find the box whichever corner
               // came first.
               c.floodFill(75, 20, 0);
               c.floodFill(500, 500, 0); // outside: nothing
               c.roundRect(100, 10, 150, 50, 10, 16);
               c.roundRect(100, 60, 150, 90, 0, 0); // no corners: a plain box
               c.setBrushStyle(TPinselStil::clear);
               c.roundRect(160, 10, 190, 50, 7, 7);
               c.rectangle(160, 60, 190, 90);
               c.setPenStyle(TStiftStil::dot);
               c.rectangle(10, 60, 60, 90);
               c.roundRect(65, 60, 95, 90, 6, 6);
               // Left and right are both 5, so the box has no width.
               c.rectangle(5, 5, 5, 30); // empty
           })
        << true;
    QTest::newRow("texts with markup characters, on a brush and without")
        << 300 << 40 << TZeichnung(zeichneText) << true;
    QTest::newRow("texts in fonts of every style and size")
        << 300 << 200 << TZeichnung([](Canvas& c) {
               // Four styles times four heights make sixteen texts, 12 pixels apart, the last at y
               // = 180 and so within the picture's 200. As y grows by more than 10, y / 10 + 1
               // gives a new factor for each text (1, 2, 3 ...) and with it another colour value.
               const std::uint8_t stile[] = {fsNormal, fsBold, fsItalic, fsBold | fsItalic};
               int y = 0;
               for (std::uint8_t stil : stile)
                   for (int h : {0, 9, 13, 21}) {
                       c.setFontStyle(stil);
                       c.setFontHeight(h);
                       c.setFontColor(TFarbe(0x102030 * (y / 10 + 1)));
                       c.textOut(3, y, "If x < 10 then");
                       y += 12;
                   }
               c.setFontName("Courier New");
               c.textOut(150, 0, "var i: Integer;");
           })
        << true;
    QTest::newRow("texts of bytes beyond ASCII") << 400 << 200 << TZeichnung([](Canvas& c) {
        // The canvas gets bytes without any word on their encoding, so Windows-1252 and UTF-8
        // stand side by side here. In the last text the final two bytes begin a three-byte
        // character whose end is missing.
        const char* texte[] = {
            "caf\xE9 \xA9 1995 \xFC\xDF",              // Windows-1252 letters
            "\x80 \x84\x93quoted\x94 \x96 \x99",       // Windows-1252 beyond Latin-1
            "caf\xC3\xA9 \xE2\x82\xAC \xC3\xBC",       // UTF-8
            "\xCE\xB1\xCE\xB2\xCE\xB3 abc \xD0\xB4",   // Greek, Latin, Cyrillic runs
            "\xD7\xA9\xD7\x9C\xD7\x95\xD7\x9D x := 1", // right to left
            "a\tb\tc",                                 // tabs
            "\t",                                      // nothing but a tab
            "soft\xADhyphen \xA0nbsp",                 // invisible Latin-1
            "\x01\x02 ctrl \x7F",                      // control characters
            "\xE4\xB8\xAD\xE6\x96\x87",                // CJK
            "\xF0\x9F\x98\x80 emoji",                  // beyond the BMP
            "cut \xC3\xA9\xE2\x82",                    // UTF-8 cut short
        };
        int y = 0;
        for (const char* t : texte) {
            c.textOut(4, y, t);
            y += 15;
        }
    }) << true;
    // Streaming is expected to be declined here: streameSvg returns false. The file asked for with
    // TSvgWeg::Strom must match the generator's all the same.
    QTest::newRow("an underlined and a struck-out font") << 300 << 40 << TZeichnung([](Canvas& c) {
        c.setFontStyle(fsUnderline);
        c.textOut(2, 2, "underlined");
        c.setFontStyle(fsStrikeOut | fsBold);
        c.textOut(2, 20, "struck out");
    }) << false;
    // Horizontal, diagonal and dotted lines that advance by a single pixel, which streameSvg
    // declines as well.
    QTest::newRow("a line one pixel long") << 20 << 20 << TZeichnung([](Canvas& c) {
        c.moveTo(5, 5);
        c.lineTo(6, 5);
        c.moveTo(5, 8);
        c.lineTo(6, 9);
        c.setPenStyle(TStiftStil::dot);
        c.setBrushStyle(TPinselStil::clear);
        c.moveTo(5, 12);
        c.lineTo(6, 12);
    }) << false;
    QTest::newRow("coordinates of seven digits and fractions")
        << 200 << 3'000'000 << TZeichnung([](Canvas& c) {
               // Six significant digits, ties rounded away from zero.
               for (int y : {1'500'025, 1'500'015, 2'500'005, 999'999, 1'000'000, 2'999'985}) {
                   c.rectangle(3, y, 150, y + 15);
                   c.textOut(5, y + 1, "x");
                   c.roundRect(7, y, 190, y + 9, 5, 5);
               }
           })
        << true;
    QTest::newRow("slices moved into place") << 200 << 300 << TZeichnung([](Canvas& c) {
        // The shift belongs to TQtCanvas and not to Canvas. The cast to a reference throws if the
        // drawing is given another kind of canvas, so both writers must hand one over.
        auto& flaeche = dynamic_cast<TQtCanvas&>(c);
        for (int oben = 0; oben < 300; oben += 100) {
            flaeche.verschiebe(oben, QRect(0, 0, 200, 100));
            c.setBrushColor(0xFFFFFF - TFarbe(oben));
            // Relative to its slice the box lies at y 90 to 130, then -10 to 30, then -110 to -70.
            // Moved by oben that is 90 to 130 of the picture each time: it crosses the border
            // between the first two slices and misses the third.
            c.rectangle(10, -oben + 90, 100, -oben + 130);
            c.textOut(12, -oben + 95, "slice");
            c.setPenStyle(oben == 100 ? TStiftStil::dot : TStiftStil::solid);
            c.moveTo(0, 50);
            c.lineTo(190, 50);
            // Ends the shift begun at the top of the loop before the next slice starts its own.
            // The text after the loop shows whether the canvas is back at its plain coordinates.
            flaeche.endeVerschiebung();
        }
        c.textOut(0, 0, "after the slices");
    }) << true;
}

void SvgStromTest::zeichnungen() {
    QFETCH(int, breite);
    QFETCH(int, hoehe);
    QFETCH(TZeichnung, zeichnung);
    QFETCH(bool, gestreamt);
    QTemporaryDir ordner;
    const QString strom = ordner.filePath(QStringLiteral("strom.svg"));
    const QString generator = ordner.filePath(QStringLiteral("generator.svg"));
    // schreibeBild returns an error message, so an empty string means the file was written.
    QCOMPARE(schreibeBild(strom.toStdString(), breite, hoehe, zeichnung, 1, TSvgWeg::Strom),
             std::string());
    QCOMPARE(schreibeBild(generator.toStdString(), breite, hoehe, zeichnung, 1, TSvgWeg::Generator),
             std::string());
    const QByteArray a = lies(strom), b = lies(generator);
    // Makes sure there is a picture to compare; two files that could not be read would be equal
    // too.
    QVERIFY(b.contains("</svg>"));
    QVERIFY2(a == b, ersterUnterschied(a, b).constData());

    QBuffer puffer;
    puffer.open(QIODevice::WriteOnly);
    // Asks the streaming writer directly, without the file around it. When it returns false, the
    // contents of the buffer are not looked at, as the drawing then belongs to the generator.
    QCOMPARE(streameSvg(puffer, breite, hoehe, zeichnung), gestreamt);
    if (gestreamt) QVERIFY2(puffer.data() == b, ersterUnterschied(puffer.data(), b).constData());
}

void SvgStromTest::diagramme_data() {
    QTest::addColumn<QByteArray>("quelle");
    QTest::addColumn<bool>("modern");
    QTest::addColumn<bool>("aufklappen");

    QFile demo(QStringLiteral(DATA_DIR "/demo.pas"));
    // In a data function a failed check returns before any row has been added.
    QVERIFY(demo.open(QIODevice::ReadOnly));
    const QByteArray demoText = demo.readAll();
    // Brings together the branching, looping, with, try and conditional-compilation constructs.
    // Its strings hold characters that are markup in XML, and the byte E9 makes the text
    // Windows-1252 and not valid UTF-8.
    const QByteArray konstrukte =
        "program K;\r\n"
        "var s: string; i: Integer;\r\n"
        "procedure P(a: Integer);\r\nbegin\r\n  if a > 0 then P(a - 1) else Exit;\r\nend;\r\n"
        "begin\r\n"
        "  case i of\r\n    1: s := 'one & \"two\"';\r\n    2, 3: s := '<three>';\r\n"
        "  else s := 'caf\xE9';\r\n  end;\r\n"
        "  repeat Inc(i) until i > 10;\r\n"
        "  for i := 1 to 10 do\r\n    while i < 5 do begin s := s + 'x'; Break; end;\r\n"
        "  with s do ;\r\n"
        "  try\r\n    i := 1 div 0;\r\n  except\r\n    on E: Exception do Writeln(E.Message);\r\n"
        "  end;\r\n"
        "  {$ifdef X} i := 2; {$endif}\r\n"
        "end.\r\n";
    // Taller than the rows a picture is drawn at one scroll position under
    // the modern rules.
    QByteArray hoch = "program Hoch;\r\nbegin\r\n";
    for (int i = 0; i < 2500; ++i)
        hoch += "  a := " + QByteArray::number(i) + ";\r\n";
    // A loop behind the 2500 assignments puts a nested construct at the far end of the picture,
    // beyond the long plain run.
    hoch += "  while a < 10 do\r\n    a := a + 1;\r\nend.\r\n";

    // Control bytes, which XML forbids, in a Windows-1252 text and in a UTF-8
    // one (with the two noncharacters XML forbids as well).
    const QByteArray alleBytes = jedesByte("program B;\r\n");
    // The two bytes in the heading's comment form one UTF-8 letter. Of the control characters, XML
    // 1.0 forbids 01, 1F and 0B but allows the tab and 7F, so both kinds are mixed in one string.
    const QByteArray utf8 = "program U; { \xC3\xA4 }\r\nbegin\r\n  s := 'a\x01b\x1F\x7F"
                            "\xEF\xBF\xBE\xEF\xBF\xBF\xF0\x9F\x98\x80\tc\x0B';\r\nend.\r\n";

    // The demo and the constructs run in four combinations of rules and folding, the other three
    // sources just unfolded under either rule set, which makes fourteen rows.
    for (bool modern : {false, true})
        for (bool auf : {false, true}) {
            const QByteArray art =
                QByteArray(modern ? " modern" : " classic") + (auf ? " unfolded" : " folded");
            QTest::newRow("demo" + art) << demoText << modern << auf;
            if (auf) QTest::newRow("every byte" + art) << alleBytes << modern << auf;
            if (auf) QTest::newRow("utf-8 with control bytes" + art) << utf8 << modern << auf;
            QTest::newRow("constructs" + art) << konstrukte << modern << auf;
            if (auf) QTest::newRow("tall" + art) << hoch << modern << auf;
        }
}

void SvgStromTest::diagramme() {
    QFETCH(QByteArray, quelle);
    QFETCH(bool, modern);
    QFETCH(bool, aufklappen);
    QTemporaryDir ordner;
    const std::string pfad = ordner.filePath(QStringLiteral("q.pas")).toStdString();
    // Binary mode keeps the CR LF pairs and control bytes as they are. The stream is a temporary,
    // so the file is closed at the end of this statement and complete before it is loaded.
    std::ofstream(pfad, std::ios::binary) << quelle.toStdString();
    QByteArray bilder[2];
    for (TSvgWeg weg : {TSvgWeg::Strom, TSvgWeg::Generator}) {
        // Each writer gets a fresh canvas and a freshly loaded document, so nothing left over from
        // the first pass can affect the second. The canvas is declared before the document because
        // the options carry its address and it must outlive the document.
        TQtCanvas seite;
        std::optional<TDokument> geladen =
            ladeDokument(pfad, {.Regeln = modern ? Regelwerk::modern : Regelwerk::klassisch,
                                .PaintBox = &seite,
                                .Aufklappen = aufklappen});
        QVERIFY(geladen);
        TDokument& d = *geladen;
        const QString svg = ordner.filePath(weg == TSvgWeg::Strom ? "s.svg" : "g.svg");
        QCOMPARE(schreibeDiagrammbild(d, seite, svg.toStdString(), 1, weg), std::string());
        bilder[weg == TSvgWeg::Strom ? 0 : 1] = lies(svg);
        // Well-formed whatever bytes the source holds.
        const QByteArray fehler = xmlFehler(svg);
        QVERIFY2(fehler.isEmpty(), fehler.constData());
    }
    // A diagram without texts would make the comparison below say little.
    QVERIFY(bilder[1].count("<text") > 3);
    QVERIFY2(bilder[0] == bilder[1], ersterUnterschied(bilder[0], bilder[1]).constData());
    // The default rules' texts have no ligatures in the viewer either; the
    // classic picture is the generator's own.
    const qsizetype wurzel = bilder[1].indexOf("<svg ");
    // Cuts out the root tag up to its closing bracket, so that a style further down in the picture
    // does not count. The ligature setting must be there under the modern rules and absent under
    // the classic ones.
    const QByteArray wurzelTag = bilder[1].mid(wurzel, bilder[1].indexOf('>', wurzel) - wurzel);
    QCOMPARE(wurzelTag.contains("style=\"font-variant-ligatures:none;"), modern);
}

void SvgStromTest::einUnbrauchbaresZielWirdGemeldet() {
    QTemporaryDir ordner;
    // The folder "fehlt" is not created, so the file cannot be opened. The message has to name the
    // path, and no file may appear.
    const std::string pfad = ordner.filePath(QStringLiteral("fehlt/bild.svg")).toStdString();
    const std::string fehler = schreibeBild(pfad, 50, 50, zeichneText);
    QVERIFY2(fehler.find(pfad) != std::string::npos, fehler.c_str());
    QVERIFY(!QFile::exists(QString::fromStdString(pfad)));
}

void SvgStromTest::zahlenWieQTextStream() {
    // Picked around the changes of notation. With QTextStream's six significant digits 999'999 is
    // written in full and 1e6 as 1e+06; 0.0001 stays a plain fraction, 1e-5 does not. 9'999'995 is
    // a tie whose rounding carries through all digits to 1e+07.
    std::vector<double> zahlen = {0.0,       -0.0,      1,         -1,         0.5,
                                  999'999,   1e6,       1'500'025, -1'500'025, 2'500'005,
                                  9'999'995, 123'456.5, 12'607.75, 1e-5,       0.0001,
                                  2.2385763, 1e15,      3.5e15,    1e21,       -7.25e-7};
    // A fixed seed gives the same numbers in each run, so a failure can be repeated.
    QRandomGenerator zufall(11);
    for (int i = 0; i < 20000; ++i) {
        // Integers of every length, halves, and fractions of every size.
        const double ganz = double(zufall.bounded(1LL << 40) >> zufall.bounded(40));
        zahlen.push_back(ganz);
        zahlen.push_back(-ganz - 0.5);
        // The fraction lies between -0.5 and 0.5 and is scaled by 10 to the power of -8 up to 11,
        // as the upper bound of the exponent is exclusive.
        zahlen.push_back((zufall.generateDouble() - 0.5) * std::pow(10.0, zufall.bounded(-8, 12)));
    }
    for (double v : zahlen) {
        QString erwartet;
        QTextStream(&erwartet) << v;
        // haengeSvgZahlAn appends to its argument, so each value needs an empty string of its own.
        std::string aus;
        haengeSvgZahlAn(aus, v);
        QCOMPARE(QString::fromStdString(aus), erwartet);
    }
}

namespace {
// A device that notes how it is written to (by whichever thread).
class TZaehler : public QIODevice {
  public:
    // Atomic because the test reads them from the drawing thread while another thread may be
    // writing to the device.
    std::atomic<qint64> groessterBlock = 0, bytes = 0;

  protected:
    qint64 readData(char*, qint64) override { return -1; }
    // Keeps the sizes and drops the data. Returning n reports the whole block as written, so the
    // sender does not offer the rest again.
    qint64 writeData(const char*, qint64 n) override {
        groessterBlock = std::max(groessterBlock.load(), n);
        bytes += n;
        return n;
    }
};
} // namespace

void SvgStromTest::dieDateiWirdGeschriebenWaehrendGezeichnetWird() {
    // A long run of lines in one state group, then texts, each in a group
    // of its own.
    TZaehler geraet;
    geraet.open(QIODevice::WriteOnly);
    qint64 unterwegs = 0;
    QVERIFY(streameSvg(geraet, 1000, 1000, [&](Canvas& c) {
        for (int i = 0; i < 100'000; ++i) {
            c.moveTo(i % 900, 10);
            c.lineTo(i % 900, 500);
        }
        for (int i = 0; i < 20'000; ++i)
            c.textOut(5, i % 900, "begin x := y; end;");
        // Taken as the last step of the drawing, before streameSvg can finish the file. It
        // therefore counts just what went out while drawing was still going on.
        unterwegs = geraet.bytes;
    }));
    // The lines' bytes but the last buffer or two have reached the device.
    QVERIFY2(unterwegs > 5'000'000, qPrintable(QString::number(unterwegs)));
    // Bounds the largest single write. A writer that collected the whole picture first and handed
    // it over in one piece would exceed it, since more than 5'000'000 bytes are due.
    QVERIFY2(geraet.groessterBlock < 2'000'000,
             qPrintable(QString::number(geraet.groessterBlock.load())));
    // Something must still follow once drawing has ended, at least the closing tags of the file.
    QVERIFY(geraet.bytes > unterwegs);
}

QTEST_MAIN(SvgStromTest)
#include "svgstrom_test.moc"
