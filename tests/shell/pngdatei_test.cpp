#include "platform/qt/bild.h"
#include "platform/qt/pngdatei.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <QPainter>
#include <QTemporaryDir>
#include <QtTest>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <cstring>
#include <mutex>
#include <thread>
#include <utility>

namespace {

// A picture whose rows favour different filters: noise (none), smooth
// left-to-right ramps (sub), stripes repeated from row to row (up), soft
// two-way gradients (average, Paeth), white with text and lines (as a
// diagram is), rows that equal the row above, and greys that halve from
// pixel to pixel (average, even with no row above or no pixel to the
// left). The rows take the kinds in turn from kind saat % 7 on.
QImage muster(int breite, int hoehe, std::uint32_t saat) {
    QImage bild(breite, hoehe, QImage::Format_RGB32);
    std::uint32_t zufall = saat;
    for (int y = 0; y < hoehe; ++y) {
        auto* zeile = reinterpret_cast<QRgb*>(bild.scanLine(y));
        const int art = int((std::uint32_t(y) / 7 + saat) % 7);
        for (int x = 0; x < breite; ++x) {
            zufall = zufall * 1664525u + 1013904223u;
            const int r = int(zufall >> 24);
            switch (art) {
            case 0:
                zeile[x] = qRgb(r, r * 7, r ^ 0x5a);
                break;
            case 1:
                zeile[x] = qRgb(x * 3, x * 5 + 1, 255 - x);
                break;
            case 2:
                zeile[x] = (x / 3) % 2 ? qRgb(0, 0, 0) : qRgb(255, 255, 255);
                break;
            case 3:
                zeile[x] = qRgb((x + y) / 2, (x * y) / 64, 128 + (x - y) / 4);
                break;
            case 4:
                zeile[x] = qRgb(255, 255, 255);
                break;
            case 5: {
                const int grau = 255 >> (x + y) % 8;
                zeile[x] = qRgb(grau, grau, grau);
                break;
            }
            default:
                zeile[x] = y > 0 ? bild.pixel(x, y - 1) : qRgb(r, 0, 0);
                break;
            }
        }
    }
    if (breite < 3 || hoehe < 3) return bild; // a line would cover it all
    QPainter maler(&bild);
    maler.setPen(Qt::blue);
    maler.drawText(QRect(0, 0, breite, hoehe), Qt::AlignCenter, QStringLiteral("procedure P;"));
    maler.drawLine(0, hoehe - 1, breite - 1, 0);
    return bild;
}

QByteArray alsPng(const QImage& bild, unsigned faeden) {
    QBuffer puffer;
    puffer.open(QIODevice::WriteOnly);
    if (!kodierePng(bild, puffer, faeden)) return {};
    return puffer.data();
}

QByteArray vonQt(const QImage& bild) {
    QBuffer puffer;
    puffer.open(QIODevice::WriteOnly);
    if (!bild.save(&puffer, "PNG")) return {};
    return puffer.data();
}

// Takes the first grenze bytes, then refuses every further write.
class TVolleFestplatte : public QIODevice {
  public:
    explicit TVolleFestplatte(qint64 grenze) : grenze_(grenze) { open(WriteOnly); }
    qint64 geschrieben = 0;

  protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char*, qint64 laenge) override {
        if (geschrieben + laenge > grenze_) return -1;
        geschrieben += laenge;
        return laenge;
    }

  private:
    qint64 grenze_;
};

} // namespace

class PngDateiTest : public QObject {
    Q_OBJECT
  private slots:
    void writesTheBytesQtWrites_data();
    void writesTheBytesQtWrites();
    void leavesOtherPicturesToQt();
    void theCappedDiagramIsTheFileQtWrites();
    void aFailingWriteIsReportedAndStopsTheWorkers();
    void readsRowsOnlyOnceTheyArePainted_data();
    void readsRowsOnlyOnceTheyArePainted();
    void stopsWhenRowsWillNeverBePainted();
};

void PngDateiTest::writesTheBytesQtWrites_data() {
    QTest::addColumn<int>("breite");
    QTest::addColumn<int>("hoehe");
    QTest::addColumn<int>("dpm");
    QTest::addColumn<int>("saat");
    QTest::newRow("one pixel: no filter, default strategy") << 1 << 1 << 3780 << 0;
    QTest::newRow("one column: none or up") << 1 << 23 << 3780 << 0;
    QTest::newRow("one column of halving greys: not average") << 1 << 23 << 3780 << 5;
    QTest::newRow("one row of noise: none or sub") << 29 << 1 << 3780 << 0;
    QTest::newRow("one row of halving greys: not average") << 29 << 1 << 3780 << 5;
    QTest::newRow("3 x 3, smallest window") << 3 << 3 << 3780 << 1;
    QTest::newRow("width not a multiple of 4") << 17 << 9 << 3780 << 2;
    QTest::newRow("window shrunk, data just inside 16384") << 5 << 1024 << 3780 << 3;
    QTest::newRow("data just past 16384") << 5 << 1025 << 3780 << 4;
    QTest::newRow("several IDATs, odd width") << 301 << 203 << 3780 << 5;
    QTest::newRow("no dots per metre: no pHYs") << 40 << 30 << 0 << 6;
    QTest::newRow("other dots per metre") << 40 << 30 << 11811 << 0;
    QTest::newRow("tall: 32768 rows and more") << 7 << 33000 << 3780 << 1;
    QTest::newRow("wide: row bytes past 32767") << 11001 << 4 << 3780 << 2;
}

// The file is byte for byte the one QImage::save writes, whether the rows
// are filtered on the calling thread or by workers.
void PngDateiTest::writesTheBytesQtWrites() {
    QFETCH(int, breite);
    QFETCH(int, hoehe);
    QFETCH(int, dpm);
    QFETCH(int, saat);
    QImage bild = muster(breite, hoehe, std::uint32_t(saat));
    bild.setDotsPerMeterX(dpm);
    bild.setDotsPerMeterY(dpm);
    const QByteArray qt = vonQt(bild);
    QVERIFY(qt.size() > 50);
    QCOMPARE(alsPng(bild, 1), qt);
    QCOMPARE(alsPng(bild, 4), qt);
}

// Pictures with more than this writer knows of (alpha, texts) still come
// out as Qt writes them.
void PngDateiTest::leavesOtherPicturesToQt() {
    QImage alpha = muster(20, 10, 3).convertToFormat(QImage::Format_ARGB32);
    alpha.setPixel(3, 3, qRgba(10, 20, 30, 40));
    QCOMPARE(alsPng(alpha, 2), vonQt(alpha));
    QImage beschriftet = muster(20, 10, 4);
    beschriftet.setText(QStringLiteral("Title"), QStringLiteral("Veltrano"));
    const QByteArray qt = vonQt(beschriftet);
    QVERIFY(qt.contains("tEXt"));
    QCOMPARE(alsPng(beschriftet, 2), qt);
}

// A diagram beyond the pixel cap, scaled down and painted in bands: its
// file, read back and written by Qt, gives the same bytes again.
void PngDateiTest::theCappedDiagramIsTheFileQtWrites() {
    QTemporaryDir dir;
    const QString pfad = dir.filePath("gross.png");
    const std::string fehler = schreibeBild(
        pfad.toStdString(), 9000, 9000,
        [](Canvas& c) {
            for (int i = 0; i < 9000; i += 150) {
                c.moveTo(0, i);
                c.lineTo(9000, 9000 - i);
                c.textOut(i, i, "begin x := " + std::to_string(i) + " end;");
            }
        },
        3);
    QCOMPARE(QString::fromStdString(fehler), QString());
    QFile datei(pfad);
    QVERIFY(datei.open(QIODevice::ReadOnly));
    const QByteArray geschrieben = datei.readAll();
    QImageReader leser(pfad);
    leser.setAllocationLimit(0);
    const QImage bild = leser.read();
    QVERIFY(double(bild.width()) * bild.height() <= BildMaxPixel);
    QVERIFY(bild.width() < 9000 && bild.width() > 5000);
    QCOMPARE(bild.format(), QImage::Format_RGB32);
    QCOMPARE(vonQt(bild), geschrieben);
}

// A write that fails ends the file with false at once, wherever it falls,
// and leaves no worker waiting.
void PngDateiTest::aFailingWriteIsReportedAndStopsTheWorkers() {
    const QImage bild = muster(200, 3000, 9);
    const qint64 ganz = vonQt(bild).size();
    for (qint64 grenze : {qint64(0), qint64(20), qint64(60), ganz / 2, ganz - 5}) {
        TVolleFestplatte ziel(grenze);
        QVERIFY2(!kodierePng(bild, ziel, 6), qPrintable(QString::number(grenze)));
        QVERIFY(ziel.geschrieben <= grenze);
    }
    TVolleFestplatte genug(ganz);
    QVERIFY(kodierePng(bild, genug, 6));
    QCOMPARE(genug.geschrieben, ganz);
}

void PngDateiTest::readsRowsOnlyOnceTheyArePainted_data() {
    QTest::addColumn<unsigned>("faeden");
    QTest::newRow("on the calling thread") << 1u;
    QTest::newRow("on workers") << 5u;
}

// A picture painted top down by another thread while it is written: every
// row is read only after it was reported painted, so the file is the
// finished picture's, not one of rows half painted.
void PngDateiTest::readsRowsOnlyOnceTheyArePainted() {
    QFETCH(unsigned, faeden);
    const QImage fertig = muster(150, 2000, 11);
    QImage bild(fertig.size(), QImage::Format_RGB32);
    bild.fill(Qt::black);
    bild.setDotsPerMeterX(fertig.dotsPerMeterX());
    bild.setDotsPerMeterY(fertig.dotsPerMeterY());
    std::mutex m;
    std::condition_variable cv;
    int gemalt = 0;
    std::thread maler([&] {
        for (int y = 0; y < bild.height(); ++y) {
            std::memcpy(bild.scanLine(y), fertig.constScanLine(y),
                        std::size_t(bild.bytesPerLine()));
            if (y % 97 == 96 || y + 1 == bild.height()) {
                {
                    std::lock_guard<std::mutex> l(m);
                    gemalt = y + 1;
                }
                cv.notify_all();
                std::this_thread::sleep_for(std::chrono::microseconds(300));
            }
        }
    });
    QBuffer puffer;
    puffer.open(QIODevice::WriteOnly);
    const bool ok = kodierePng(std::as_const(bild), puffer, faeden, [&](int zeilen) {
        std::unique_lock<std::mutex> l(m);
        cv.wait(l, [&] { return gemalt >= zeilen; });
        return true;
    });
    maler.join();
    QVERIFY(ok);
    QCOMPARE(puffer.data(), vonQt(fertig));
}

// Rows that will never be painted end the file with false, on one thread or
// many, without waiting for more.
void PngDateiTest::stopsWhenRowsWillNeverBePainted() {
    const QImage bild = muster(120, 4000, 12);
    for (unsigned faeden : {1u, 6u}) {
        QBuffer puffer;
        puffer.open(QIODevice::WriteOnly);
        std::atomic<int> hoechste{0};
        QVERIFY(!kodierePng(bild, puffer, faeden, [&](int zeilen) {
            hoechste = std::max(hoechste.load(), zeilen);
            return zeilen <= 1000;
        }));
        QVERIFY(hoechste.load() > 1000);
        QVERIFY(puffer.size() < vonQt(bild).size());
    }
}

QTEST_MAIN(PngDateiTest)
#include "pngdatei_test.moc"
