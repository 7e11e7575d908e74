/*
 * Checks a printer canvas and the print jobs built on it by their visible results. The canvas
 * tests paint on an in-memory page through gedruckt and probe single pixels. The job tests run
 * beginDoc, drawing, newPage and endDoc on TQtDrucker, for a PDF path or a caller's QPrinter, and
 * then read fehler(). Some turn the PDF back into images with Poppler's tools, so positions are
 * measured on the whole sheet; others look at file contents and sizes. The files go into temporary
 * folders that vanish with their test.
 */
#include "platform/qt/qtdrucker.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QPrinter>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include "bildpruefung.h"
#include "werkzeuge.h"

namespace {

// A page of 50 x 40 mm at 254 dpi: one pixel is a tenth of a millimetre.
QImage zehntelmmSeite() {
    QImage bild(500, 400, QImage::Format_RGB32);
    // With 10 pixels to the millimetre, the lometric point (x, -y) falls on pixel (x, y), so the
    // tests can read pixel positions straight off the drawing calls.
    bild.setDotsPerMeterX(10000);
    bild.setDotsPerMeterY(10000);
    bild.fill(Qt::white);
    return bild;
}

// What zeichne draws on a lometric printer canvas over such a page.
template <class Zeichnen> QImage gedruckt(Zeichnen zeichne) {
    QImage bild = zehntelmmSeite();
    QPainter p(&bild);
    TQtDruckerCanvas c;
    c.setzeGeraet(&p, &bild);
    c.setLometric();
    zeichne(c);
    p.end();
    return bild;
}

void schreibe(const QString& pfad, const QByteArray& inhalt) {
    QFile f(pfad);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(inhalt);
}

QByteArray inhalt(const QString& pfad) {
    QFile f(pfad);
    // A file that is missing or cannot be opened gives an empty array, so a check for its first
    // bytes simply fails.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

class QtDruckerTest : public QObject {
    Q_OBJECT
  private slots:
    void lometricMapsTenthsOfMillimetresYUp();
    void textsAreUprightAtTheirTopLeftCorner();
    void fontHeightIsInTenthsOfMillimetres();
    void partlyVisibleItemsAreDrawn();
    void pdfHasA4PagesPrintableAreaAndEmbeddedFonts();
    void printsThroughAQPrinterFromItsPrintableCorner();
    void onePrinterObjectServesJobAfterJob();
    void itemsWhollyOutsideThePageDoNotReachThePdf();
    void nothingShowsOutsideThePrintableArea();
    void pdfReplacesAnExistingFileOnlyWhenComplete();
    void unwritablePdfIsReportedWithItsName();
};

void QtDruckerTest::lometricMapsTenthsOfMillimetresYUp() {
    QImage bild = gedruckt([](Canvas& c) {
        c.setBrushColor(0x000000);
        // Minus y runs down the page: this covers pixels 100 to 200 across and 100 to 150 down.
        // The probes below take the middle, a point 2 pixels inside the corner and one point
        // beyond each of the four sides.
        c.rectangle(100, -100, 200, -150);
        c.setBrushStyle(TPinselStil::clear);
        c.moveTo(300, -50);
        c.lineTo(300, -350);
        // The fold box and its fill work in these units too.
        c.setBrushStyle(TPinselStil::solid);
        c.setBrushColor(0xFFFFFF);
        c.rectangle(400, -300, 450, -350);
        // The low byte is red and the high one blue, so 0x00FFFF is yellow, read back below as
        // qRgb(255, 255, 0).
        c.setBrushColor(0x00FFFF);
        // The seed lies 5 units inside the box corner at (400, -300); the colour must spread to
        // the middle at (425, 325) while the outline at x 400 stays dark.
        c.floodFill(405, -305, 0);
    });
    QVERIFY(dunkel(bild.pixel(150, 125)));
    QVERIFY(dunkel(bild.pixel(102, 102)));
    QVERIFY(!dunkel(bild.pixel(95, 125)));
    QVERIFY(!dunkel(bild.pixel(150, 95)));
    QVERIFY(!dunkel(bild.pixel(150, 155)));
    QVERIFY(!dunkel(bild.pixel(205, 125)));
    QVERIFY(dunkel(bild.pixel(300, 60)));
    QVERIFY(dunkel(bild.pixel(300, 340)));
    QVERIFY(!dunkel(bild.pixel(300, 30)));
    QCOMPARE(bild.pixel(425, 325), qRgb(255, 255, 0));
    QVERIFY(dunkel(bild.pixel(400, 325)));
    QVERIFY(!dunkel(bild.pixel(460, 325)));
}

void QtDruckerTest::textsAreUprightAtTheirTopLeftCorner() {
    // The font is measured by the canvas, so the lambda fills these in while it draws.
    int w = 0, h = 0;
    QImage bild = gedruckt([&](Canvas& c) {
        c.setFontHeight(30);
        w = c.textWidth("T");
        h = c.textHeight("T");
        c.textOut(100, -100, "T");
    });
    QRect ink = tinte(bild, bild.rect());
    QVERIFY(!ink.isEmpty());
    // 10 mm right of and 10 mm below the corner of the printable area.
    QVERIFY2(QRect(100, 100, w, h).contains(ink), "ink outside the text cell");
    QVERIFY(ink.top() < 100 + h / 3);
    // Upright: the bar of the T is the widest row, at the top.
    auto breiteDerZeile = [&](int y) {
        int n = 0;
        for (int x = ink.left(); x <= ink.right(); ++x)
            n += dunkel(bild.pixel(x, y));
        return n;
    };
    // One row in from each end of the ink keeps clear of soft edges. Upside down, the wide bar
    // would be at the bottom and the comparison would fail.
    QVERIFY(breiteDerZeile(ink.top() + 1) > 3 * breiteDerZeile(ink.bottom() - 1));
}

void QtDruckerTest::fontHeightIsInTenthsOfMillimetres() {
    QImage bild = zehntelmmSeite();
    TQtDruckerCanvas c;
    // No painter is given: measuring text needs just the device and its resolution.
    c.setzeGeraet(nullptr, &bild);
    c.setLometric();
    c.setFontHeight(30);
    QVERIFY(qAbs(c.textHeight("N") - 30) <= 1);
    int n30 = c.textWidth("N");
    QVERIFY(n30 > 10 && n30 < 40);
    c.setFontHeight(60);
    QVERIFY(qAbs(c.textHeight("N") - 60) <= 1);
    // Four letters at twice the height make 8 times n30; half a unit of rounding in n30 grows to 4
    // units here, which the tolerance allows.
    QVERIFY(qAbs(c.textWidth("NNNN") - 8 * n30) <= 4);

    // At another resolution the same font measures the same in these units.
    QImage fein(100, 100, QImage::Format_RGB32);
    fein.setDotsPerMeterX(47244); // 1200 dpi
    fein.setDotsPerMeterY(47244);
    TQtDruckerCanvas d;
    d.setzeGeraet(nullptr, &fein);
    d.setLometric();
    d.setFontHeight(30);
    // c is still at height 60 and d at 30, so c's width is halved before comparing.
    QVERIFY(qAbs(d.textWidth("Structure") - c.textWidth("Structure") / 2) <= 3);
}

void QtDruckerTest::partlyVisibleItemsAreDrawn() {
    QImage bild = gedruckt([](Canvas& c) {
        c.setBrushColor(0x000000);
        c.rectangle(-50, 20, 50, -80); // over the top-left corner
        c.setFontHeight(60);
        c.setBrushStyle(TPinselStil::clear);
        c.textOut(480, -200, "WWW"); // runs off the right edge
    });
    QVERIFY(dunkel(bild.pixel(10, 10)));
    QVERIFY(!tinte(bild, QRect(480, 200, 20, 60)).isEmpty());
}

void QtDruckerTest::pdfHasA4PagesPrintableAreaAndEmbeddedFonts() {
    if (QStandardPaths::findExecutable("pdftoppm").isEmpty()) QSKIP("pdftoppm is missing");
    QTemporaryDir dir;
    QString pfad = dir.filePath("seiten.pdf");
    TQtDrucker d(pfad.toStdString());
    // A4 is 210 x 297 mm; 200 x 280 leaves margins of 5 mm at the sides and 8.5 mm at top and
    // bottom.
    QCOMPARE(d.horzSizeMM(), 200);
    QCOMPARE(d.vertSizeMM(), 280);
    d.setTitle("Veltrano: demo.pas");
    d.beginDoc();
    Canvas& c = d.canvas();
    c.textOut(0, 0, " ");
    c.setLometric();
    c.setFontHeight(30);
    c.setBrushColor(0x000000);
    c.rectangle(100, -100, 200, -200);
    c.setBrushColor(0xFFFFFF);
    // One byte a character: FC and DF are the u umlaut and the sharp s of Windows-1252, and as
    // UTF-8 they would be invalid.
    c.textOut(100, -300, "Gr\xFC\xDF");
    d.newPage();
    c.setLometric();
    c.setBrushColor(0x000000);
    c.rectangle(1000, -1000, 1100, -1100);
    d.endDoc();
    QCOMPARE(QString::fromStdString(d.fehler()), QString());

    QString info = lies("pdfinfo", {pfad});
    QVERIFY(info.contains(QRegularExpression("Pages:\\s+2")));
    QVERIFY(info.contains("(A4)"));
    QVERIFY(info.contains("Veltrano: demo.pas"));
    QString fonts = lies("pdffonts", {pfad});
    // Lines after the header end in: emb sub uni object generation.
    QStringList zeilen = fonts.split('\n', Qt::SkipEmptyParts).mid(2);
    QVERIFY(!zeilen.isEmpty());
    for (const QString& z : zeilen) {
        QStringList spalten = z.split(' ', Qt::SkipEmptyParts);
        QVERIFY(spalten.size() > 5);
        // Counted from the end because font types such as "CID TrueType" contain blanks, which
        // shift the columns counted from the left; the fifth from last is emb.
        QVERIFY2(spalten[spalten.size() - 5] == "yes", qPrintable("not embedded: " + z));
    }

    // 127 dpi: a pixel is 0.2 mm; the printable area starts 5 mm right, 8.5 mm down.
    QProcess::execute("pdftoppm", {"-png", "-r", "127", pfad, dir.filePath("s")});
    QImage s1(dir.filePath("s-1.png")), s2(dir.filePath("s-2.png"));
    QVERIFY(!s1.isNull() && !s2.isNull());
    // The square starts 10 mm into the printable area, so it covers 15 to 25 mm across and 18.5 to
    // 28.5 mm down the sheet, pixels 75 to 125 and about 93 to 142.
    QVERIFY(dunkel(s1.pixel(100, 117)));  // 20 mm, 23.5 mm on the sheet
    QVERIFY(!dunkel(s1.pixel(70, 117)));  // 14 mm
    QVERIFY(!dunkel(s1.pixel(100, 88)));  // 17.6 mm
    QVERIFY(!dunkel(s1.pixel(130, 117))); // 26 mm
    QVERIFY(!dunkel(s1.pixel(100, 147)));
    QVERIFY(!tinte(s1, QRect(75, 192, 60, 15)).isEmpty()); // the text below it
    QVERIFY(dunkel(s2.pixel(550, 567)));
    QVERIFY(tinte(s2, QRect(0, 0, 300, 300)).isEmpty());
}

void QtDruckerTest::printsThroughAQPrinterFromItsPrintableCorner() {
    if (QStandardPaths::findExecutable("pdftoppm").isEmpty()) QSKIP("pdftoppm is missing");
    QTemporaryDir dir;
    QString pfad = dir.filePath("drucker.pdf");
    // What the print dialog hands over: here a printer that prints to a file.
    QPrinter drucker(QPrinter::HighResolution);
    drucker.setOutputFormat(QPrinter::PdfFormat);
    drucker.setOutputFileName(pfad);
    drucker.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                      QMarginsF(20, 30, 10, 10), QPageLayout::Millimeter));
    TQtDrucker d(drucker);
    // The margins are given as left, top, right, bottom: 210 - 20 - 10 = 180 and 297 - 30 - 10 =
    // 257.
    QCOMPARE(d.horzSizeMM(), 180);
    QCOMPARE(d.vertSizeMM(), 257);
    d.setTitle("Veltrano: unit1.pas");
    d.beginDoc();
    d.canvas().setLometric();
    d.canvas().setBrushColor(0x000000);
    d.canvas().rectangle(100, -100, 200, -200);
    d.newPage();
    d.endDoc();
    QCOMPARE(QString::fromStdString(d.fehler()), QString());
    QVERIFY(lies("pdfinfo", {pfad}).contains(QRegularExpression("Pages:\\s+2")));
    QProcess::execute("pdftoppm",
                      {"-png", "-r", "127", "-f", "1", "-l", "1", pfad, dir.filePath("d")});
    QImage s1(dir.filePath("d-1.png"));
    QVERIFY(!s1.isNull());
    // The square covers 30 .. 40 mm across and 40 .. 50 mm down the sheet.
    QVERIFY(dunkel(s1.pixel(175, 225)));
    // Pixel 145 is 29 mm across and pixel 195 below is 39 mm down, each 1 mm short of the square.
    QVERIFY(!dunkel(s1.pixel(145, 225)));
    QVERIFY(!dunkel(s1.pixel(175, 195)));
}

void QtDruckerTest::onePrinterObjectServesJobAfterJob() {
    QTemporaryDir dir;
    QPrinter drucker(QPrinter::HighResolution);
    drucker.setOutputFormat(QPrinter::PdfFormat);
    TQtDrucker d(drucker);
    auto auftrag = [&](const QString& datei) {
        // The file name is changed on the caller's printer after d was made, so d has to work with
        // that object's current state at each beginDoc.
        drucker.setOutputFileName(dir.filePath(datei));
        d.beginDoc();
        d.canvas().setLometric();
        d.canvas().textOut(100, -100, datei.toStdString());
        d.endDoc();
        return QString::fromStdString(d.fehler());
    };
    QCOMPARE(auftrag("eins.pdf"), QString());
    const QString ohneOrdner = auftrag("fehlt/zwei.pdf");
    QVERIFY(ohneOrdner.contains("could not start"));
    QVERIFY(ohneOrdner.contains("fehlt/zwei.pdf"));
    // The failure before must leave neither its message nor a blocked printer behind.
    QCOMPARE(auftrag("drei.pdf"), QString());
    // A PDF printer without a file (what Qt offers when no printer is
    // installed) is reported and stays usable once it is given one.
    drucker.setOutputFileName(QString());
    d.beginDoc();
    d.endDoc();
    QVERIFY(QString::fromStdString(d.fehler()).contains("no printer"));
    QCOMPARE(auftrag("vier.pdf"), QString());
    QVERIFY(inhalt(dir.filePath("eins.pdf")).startsWith("%PDF"));
    QVERIFY(inhalt(dir.filePath("drei.pdf")).startsWith("%PDF"));
    QVERIFY(inhalt(dir.filePath("vier.pdf")).startsWith("%PDF"));
}

void QtDruckerTest::itemsWhollyOutsideThePageDoNotReachThePdf() {
    QTemporaryDir dir;
    auto drucke = [&](const QString& name, bool auchDraussen) {
        QString pfad = dir.filePath(name);
        TQtDrucker d(pfad.toStdString());
        d.beginDoc();
        Canvas& c = d.canvas();
        c.setLometric();
        c.setFontHeight(30);
        c.textOut(100, -100, "visible");
        c.rectangle(100, -200, 300, -300);
        // Five shapes a round make 15000 items, below, left, right and above the page. The
        // changing i keeps them different, so compression could hardly hide them.
        for (int i = 0; auchDraussen && i < 3000; ++i) {
            c.textOut(100 + i, -4000 - i, "below the page " + std::to_string(i));
            c.textOut(-2000, -500 - i, "left of the page " + std::to_string(i));
            c.rectangle(3000, -i, 3100, -i - 50);
            c.moveTo(i, 100);
            c.lineTo(i + 10, 200);
            c.roundRect(100, -3000 - i, 200, -3100 - i, 10, 10);
        }
        d.endDoc();
        // The size is taken while d still exists, so endDoc itself must have finished the file.
        return QFileInfo(pfad).size();
    };
    qint64 schlank = drucke("schlank.pdf", false);
    qint64 mitDraussen = drucke("draussen.pdf", true);
    QVERIFY(schlank > 0);
    // 2000 bytes for 15000 items is far less than one byte each, so the items must be dropped, not
    // merely clipped.
    QVERIFY2(mitDraussen < schlank + 2000,
             qPrintable(QString("%1 vs %2 bytes").arg(mitDraussen).arg(schlank)));
}

void QtDruckerTest::nothingShowsOutsideThePrintableArea() {
    if (QStandardPaths::findExecutable("pdftoppm").isEmpty()) QSKIP("pdftoppm is missing");
    QTemporaryDir dir;
    QString pfad = dir.filePath("rand.pdf");
    TQtDrucker d(pfad.toStdString());
    d.beginDoc();
    // The second round shows that the clipping holds again after newPage.
    for (int seite = 0; seite < 2; ++seite) {
        if (seite) d.newPage();
        Canvas& c = d.canvas();
        c.setLometric();
        c.setBrushColor(0x000000);
        // across the right edge (x 2000) and the bottom edge (y -2800)
        c.rectangle(1900, -100, 2100, -200);
        c.rectangle(100, -2700, 200, -2900);
    }
    d.endDoc();
    QCOMPARE(QString::fromStdString(d.fehler()), QString());
    // 127 dpi: 0.2 mm a pixel; the printable area is 5 .. 205 mm across and
    // 8.5 .. 288.5 mm down the sheet.
    QProcess::execute("pdftoppm", {"-png", "-r", "127", pfad, dir.filePath("r")});
    for (const char* name : {"r-1.png", "r-2.png"}) {
        QImage s(dir.filePath(name));
        QVERIFY(!s.isNull());
        // The bar runs from 195 to 215 mm but has to stop at 205; the one at the bottom would
        // reach 298.5 mm and has to stop at 288.5.
        QVERIFY(dunkel(s.pixel(1015, 117)));  // 203 mm across
        QVERIFY(!dunkel(s.pixel(1035, 117))); // 207 mm
        QVERIFY(dunkel(s.pixel(100, 1435)));  // 287 mm down
        QVERIFY(!dunkel(s.pixel(100, 1450))); // 290 mm
    }
}

void QtDruckerTest::pdfReplacesAnExistingFileOnlyWhenComplete() {
    QTemporaryDir dir;
    QString pfad = dir.filePath("alt.pdf");
    schreibe(pfad, "old contents");
    {
        TQtDrucker d(pfad.toStdString());
        d.beginDoc();
        d.canvas().setLometric();
        d.canvas().textOut(100, -100, "half a job");
        // destroyed before endDoc
    }
    QCOMPARE(inhalt(pfad), QByteArray("old contents"));
    // No temporary file may stay beside the old one either.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{"alt.pdf"});
    {
        TQtDrucker d(pfad.toStdString());
        d.beginDoc();
        d.canvas().setLometric();
        d.canvas().textOut(100, -100, "a whole job");
        d.endDoc();
        QCOMPARE(QString::fromStdString(d.fehler()), QString());
    }
    QVERIFY(inhalt(pfad).startsWith("%PDF"));
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{"alt.pdf"});
}

void QtDruckerTest::unwritablePdfIsReportedWithItsName() {
    QTemporaryDir dir;
    std::string pfad = dir.filePath("fehlt/aus.pdf").toStdString();
    TQtDrucker d(pfad);
    // The folder does not exist, so the job cannot write. The calls after this must still be
    // harmless, with the failure kept until fehler() is read.
    d.beginDoc();
    d.canvas().setLometric();
    d.canvas().textOut(100, -100, "nowhere");
    d.newPage();
    d.endDoc();
    QVERIFY(QString::fromStdString(d.fehler()).contains("fehlt/aus.pdf"));
    QVERIFY(!QFile::exists(QString::fromStdString(pfad)));
}

QTEST_MAIN(QtDruckerTest)
#include "qtdrucker_test.moc"
