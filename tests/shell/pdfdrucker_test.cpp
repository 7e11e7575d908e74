// Printing into a PDF file on several threads: a recorded page paints what
// the printer canvas paints itself, and a job painted in parts shows the
// pages, in their order, that the same job shows on the one-thread printer.
#include "../meldungen.h"
#include "ausgabe/Pdfdrucker.h"
#include "constructs/laden.h"
#include "model/programmwerte.h"
#include "platform/einstellungen.h"
#include "platform/qt/qtcanvas.h"
#include "platform/qt/qtdrucker.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>
#include <thread>

#include "bildpruefung.h"
#include "werkzeuge.h"

namespace {

// A page of 50 x 40 mm at 254 dpi: one pixel is a tenth of a millimetre.
QImage zehntelmmSeite() {
    QImage bild(500, 400, QImage::Format_RGB32);
    // 10000 dots per metre is 254 dpi (254 / 0.0254), so 500 pixels make 50 mm. Both axes need it,
    // because the canvas takes its scale from the device's metrics.
    bild.setDotsPerMeterX(10000);
    bild.setDotsPerMeterY(10000);
    bild.fill(Qt::white);
    return bild;
}

// Something of every kind the canvas paints, in several pens, brushes and
// fonts, partly across the page's edges.
void zeichneAllerlei(Canvas& c) {
    // Lometric units are tenths of a millimetre with y growing upwards, so here one unit is one
    // pixel and the page runs down from y = 0 to -400.
    c.setLometric();
    c.setFontHeight(30);
    c.textOut(20, -20, "Wert := Wert * 5;");
    c.setFontStyle(fsBold | fsUnderline);
    c.setBrushColor(0x00FFFF);
    c.textOut(300, -60, "begin end"); // runs off the right edge
    c.setBrushStyle(TPinselStil::clear);
    c.setFontColor(0x0000FF);
    c.setFontStyle(fsItalic);
    c.setFontHeight(45);
    // The escapes are single Latin-1 bytes for the two letters, not UTF-8, so the recording has to
    // carry such text unchanged.
    c.textOut(30, -100, "Gr\xFC\xDF");
    c.setPenWidth(5);
    c.setPenColor(0x00FF00);
    c.moveTo(10, -150);
    c.lineTo(480, -390);
    c.setPenWidth(1);
    c.setPenStyle(TStiftStil::dot);
    c.setPenColor(0x000000);
    // No moveTo comes before this: the line goes on from the end of the last one at (480, -390),
    // so the pen position matters across the changes of pen.
    c.lineTo(250, -150);
    c.setPenStyle(TStiftStil::solid);
    c.rectangle(-20, -200, 60, -260); // over the left edge
    c.setBrushStyle(TPinselStil::solid);
    c.setBrushColor(0xFF0000);
    c.rectangle(100, -200, 200, -300);
    c.setBrushColor(0xFFFFFF);
    c.rectangle(220, -200, 300, -280);
    c.setBrushColor(0x808080);
    // The start point lies inside the rectangle just drawn (220 to 300 across, -200 to -280 down),
    // whose outline has the pen colour 0 that is passed here.
    c.floodFill(240, -220, 0);
    c.roundRect(320, -200, 420, -300, 30, 30);
    c.setBrushStyle(TPinselStil::clear);
    c.roundRect(340, -320, 480, -380, 20, 40);
}

// zeichneAllerlei painted by the canvas on an image.
QImage direktGemalt() {
    QImage bild = zehntelmmSeite();
    QPainter p(&bild);
    TQtDruckerCanvas c;
    c.setzeGeraet(&p, &bild);
    zeichneAllerlei(c);
    // Painting ends before the image is handed back, so no painter is still active on it when the
    // caller reads it.
    p.end();
    return bild;
}

// A file that can't be opened gives the same empty result as an empty one, so callers should
// compare with contents that are not empty.
QByteArray inhalt(const QString& pfad) {
    QFile f(pfad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A job of so many pages, each telling its number in its own place, with
// lines, boxes and texts in several fonts.
void druckeSeiten(TDrucker& d, int seiten) {
    d.setTitle("Veltrano:seiten.pas");
    d.beginDoc();
    for (int s = 0; s < seiten; ++s) {
        // beginDoc has already opened the first page, so 30 pages take 29 calls of newPage.
        if (s) d.newPage();
        Canvas& c = d.canvas();
        c.setLometric();
        c.setFontStyle(fsNormal);
        // % and * bind equally and from the left: the heights go 40, 50, 60, 70, 80 and start
        // again at 40 on the sixth page (s = 5).
        c.setFontHeight(40 + s % 5 * 10);
        c.textOut(100 + 20 * s, -100 - 40 * s, "Seite " + std::to_string(s + 1));
        c.setFontStyle(s % 2 ? fsBold : fsItalic);
        for (int z = 0; z < 20; ++z)
            c.textOut(200, -400 - 60 * z, "Wert := Wert * " + std::to_string(z * s) + ";");
        c.setBrushColor(0x000000 + 0x10 * s);
        // The box widens with the page number, from no width on the first page to 290 units on the
        // thirtieth, so swapped pages would show.
        c.rectangle(1500, -300, 1500 + 10 * s, -2500);
        c.moveTo(0, -2790);
        c.lineTo(2000, -2790 + 5 * s);
    }
    d.endDoc();
}

// Every page of the PDF at 20 dpi.
QList<QImage> seitenbilder(const QString& pdf, const QString& praefix) {
    // execute waits for the tool to finish, so the files can be listed right after. Its result
    // isn't checked here; a failed run shows as a wrong number of pictures in the callers.
    QProcess::execute("pdftoppm", {"-png", "-r", "20", pdf, praefix});
    QList<QImage> bilder;
    const QFileInfo p(praefix);
    // pdftoppm pads the page numbers to equal length (e-01.png to e-30.png for 30 pages), which is
    // why sorting by name gives page order.
    QStringList namen =
        QDir(p.path()).entryList({p.fileName() + "-*.png"}, QDir::Files, QDir::Name);
    for (const QString& n : namen)
        bilder.append(QImage(p.path() + u'/' + n));
    return bilder;
}

} // namespace

// Each test that writes files makes a temporary directory of its own, so none depends on what
// another left behind.
class PdfDruckerTest : public QObject {
    Q_OBJECT
  private slots:
    void aRecordedPagePaintsAsTheCanvasDoes();
    void pagesPaintedInPartsLookAsOnOneThread();
    void aJobMeasuredAheadPrintsTheSamePages();
    void anUnfinishedJobLeavesTheOldFile();
    void anUnwritableFileIsReportedWithItsName();
};

void PdfDruckerTest::aRecordedPagePaintsAsTheCanvasDoes() {
    const QImage direkt = direktGemalt();
    // Without this check two blank pictures would compare equal and the test would prove nothing.
    QVERIFY(!tinte(direkt, direkt.rect()).isEmpty());

    // Recorded on this thread with the image's metrics, painted on another.
    QImage geraet = zehntelmmSeite();
    // Declared outside the block because the recording has to outlive the canvas that fills it.
    TDruckseite seite;
    {
        TQtDruckerCanvas c;
        // With no painter the canvas can only measure by the image; what it draws goes into the
        // page set by nimmAuf, until nimmAuf(nullptr) ends the recording.
        c.setzeGeraet(nullptr, &geraet);
        c.nimmAuf(&seite);
        zeichneAllerlei(c);
        c.nimmAuf(nullptr);
    }
    QVERIFY(!seite.leer());
    QImage nachgemalt = zehntelmmSeite();
    // The painter lives inside the thread's function, so it has finished by the time join returns;
    // only then may the picture be compared.
    std::thread maler([&] {
        QPainter p(&nachgemalt);
        p.setClipRect(QRectF(0, 0, nachgemalt.width(), nachgemalt.height()));
        maleDruckseite(seite, p);
    });
    maler.join();
    QCOMPARE(nachgemalt, direkt);
}

void PdfDruckerTest::pagesPaintedInPartsLookAsOnOneThread() {
    if (QStandardPaths::findExecutable("pdftoppm").isEmpty()) QSKIP("pdftoppm is missing");
    QTemporaryDir dir;
    const QString eins = dir.filePath("eins.pdf"), teile = dir.filePath("teile.pdf");
    constexpr int Seiten = 30;
    {
        TQtDrucker d(eins.toStdString());
        druckeSeiten(d, Seiten);
        QCOMPARE(QString::fromStdString(d.fehler()), QString());
    }
    TPdfDrucker d(teile.toStdString(), 3);
    // The job's coordinates rest on this size: its bottom line runs to x = 2000 and starts at y =
    // -2790, just inside 200 x 280 mm.
    QCOMPARE(d.horzSizeMM(), 200);
    QCOMPARE(d.vertSizeMM(), 280);
    druckeSeiten(d, Seiten);
    QCOMPARE(QString::fromStdString(d.fehler()), QString());
    // Proves that the job really was split; otherwise the comparison below would say nothing about
    // joining parts.
    QVERIFY2(d.teile() > 3, qPrintable(QString::number(d.teile())));

    const QString info = lies("pdfinfo", {teile});
    QVERIFY(info.contains(QRegularExpression("Pages:\\s+30\\b")));
    QVERIFY(info.contains("Veltrano:seiten.pas"));
    QVERIFY(info.contains("(A4)"));
    const QList<QImage> soll = seitenbilder(eins, dir.filePath("e"));
    const QList<QImage> ist = seitenbilder(teile, dir.filePath("t"));
    QCOMPARE(soll.size(), Seiten);
    QCOMPARE(ist.size(), Seiten);
    for (int s = 0; s < Seiten; ++s)
        QVERIFY2(ist[s] == soll[s], qPrintable(QString("page %1 differs").arg(s + 1)));
    // Each page shows what its own number drew: the pages are in order.
    QVERIFY(soll[0] != soll[1]);

    // The same printer object serves the next job.
    druckeSeiten(d, 2);
    QCOMPARE(QString::fromStdString(d.fehler()), QString());
    // Two pages, not 32: the second job replaces the file and doesn't add to it.
    QVERIFY(lies("pdfinfo", {teile}).contains(QRegularExpression("Pages:\\s+2\\b")));
}

void PdfDruckerTest::aJobMeasuredAheadPrintsTheSamePages() {
    if (QStandardPaths::findExecutable("pdftoppm").isEmpty()) QSKIP("pdftoppm is missing");
    setzeProgrammwerteZurueck();
    QTemporaryDir dir;
    const QString eins = dir.filePath("eins.pdf"), vorab = dir.filePath("vorab.pdf");
    for (Regelwerk regeln : {Regelwerk::klassisch, Regelwerk::modern}) {
        // The document is given this canvas by address, so it is declared first and destroyed
        // last.
        TQtCanvas seite;
        std::optional<TDokument> geladen =
            ladeDokument(DATA_DIR "/demo.pas", {.Regeln = regeln, .PaintBox = &seite});
        QVERIFY(geladen);
        TDokument& d = *geladen;
        bildschirmGeometrie(d, false);
        {
            TQtDrucker drucker(eins.toStdString());
            // Druck is not told its printer; it prints on the one chosen here. The choice is
            // declared after the printer and so ends before the printer is destroyed.
            const TDruckerWahl wahl(drucker);
            QVERIFY(d.Wurzel->Druck("demo.pas"));
        }
        TPdfDrucker drucker(vorab.toStdString(), 3);
        const TDruckerWahl wahl(drucker);
        {
            TMeldungsliste meldungen;
            // A QVERIFY that fails in here leaves only the lambda, not the test. The message sent
            // at its end must not reach the list, which made itself the sink when it was
            // constructed.
            drucker.messeVor([&] {
                QVERIFY(d.Wurzel->Druck("demo.pas"));
                Meldungsziel().zeige(TMeldungsArt::Fehler, "not for the user");
            });
            QVERIFY(meldungen.Texte.empty());
        }
        // The measuring run wrote nothing.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"eins.pdf"});
        // The same job again, now for real: the measuring run must not have changed what the
        // document prints.
        QVERIFY(d.Wurzel->Druck("demo.pas"));
        QCOMPARE(QString::fromStdString(drucker.fehler()), QString());
        const QList<QImage> soll = seitenbilder(eins, dir.filePath("e"));
        const QList<QImage> ist = seitenbilder(vorab, dir.filePath("v"));
        // Also catches a failed rendering, where two empty lists would otherwise agree.
        QVERIFY(soll.size() > 2);
        QCOMPARE(ist.size(), soll.size());
        for (int s = 0; s < soll.size(); ++s)
            QVERIFY2(ist[s] == soll[s], qPrintable(QString("page %1 differs").arg(s + 1)));
        // Both passes use the same names. Left in place, vorab.pdf would break the next pass's
        // check that measuring wrote nothing, and old page pictures could be counted again.
        for (const QString& f : QDir(dir.path()).entryList(QDir::Files))
            QFile::remove(dir.filePath(f));
    }
}

void PdfDruckerTest::anUnfinishedJobLeavesTheOldFile() {
    QTemporaryDir dir;
    const QString pfad = dir.filePath("alt.pdf");
    {
        // The block closes the file, so the old contents are on disk before the printer is given
        // the path.
        QFile f(pfad);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("old contents");
    }
    {
        TPdfDrucker d(pfad.toStdString(), 2);
        d.beginDoc();
        for (int s = 0; s < 20; ++s) {
            d.newPage();
            d.canvas().setLometric();
            d.canvas().textOut(100, -100, "half a job");
        }
        // destroyed before endDoc, with parts painted and joined already
    }
    QCOMPARE(inhalt(pfad), QByteArray("old contents"));
    // Hidden files are listed too, so a working file left behind by the destroyed printer would
    // show up here.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"alt.pdf"});
}

void PdfDruckerTest::anUnwritableFileIsReportedWithItsName() {
    QTemporaryDir dir;
    // The folder "fehlt" is never created in the fresh directory, so no file can be opened at this
    // path.
    const std::string pfad = dir.filePath("fehlt/aus.pdf").toStdString();
    TPdfDrucker d(pfad, 2);
    d.beginDoc();
    d.canvas().setLometric();
    d.canvas().textOut(100, -100, "nowhere");
    d.newPage();
    d.endDoc();
    // Looked at only after endDoc: the calls before it have to get through the whole job although
    // the file can't be written.
    QVERIFY(QString::fromStdString(d.fehler()).contains("fehlt/aus.pdf"));
    QVERIFY(!QFile::exists(QString::fromStdString(pfad)));
}

// The generated main creates the application object before the tests run; Qt needs it to draw
// text.
QTEST_MAIN(PdfDruckerTest)
#include "pdfdrucker_test.moc"
