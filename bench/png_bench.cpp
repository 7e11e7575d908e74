// Writing a diagram's PNG: a picture at the pixel cap, 512 pixels wide and
// 62,500 rows tall (as the 6 MB unit scaled down comes out), white with
// boxes, lines and texts, through Qt's PNG handler and through our encoder
// on one thread and on every core. Counter "bytes": the file's size.
#include "export/arbeit.h"
#include "platform/qt/pngdatei.h"
#include "qtbenchmain.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>

namespace {

const QImage& diagramm() {
    static const QImage bild = [] {
        QImage b(512, 62'500, QImage::Format_RGB32);
        b.fill(Qt::white);
        QPainter maler(&b);
        for (int y = 0; y < b.height(); y += 14) {
            const int einzug = 10 + (y / 14) % 9 * 12;
            maler.drawLine(einzug - 5, y, einzug - 5, y + 14);
            maler.drawText(einzug, y + 11, QStringLiteral("Summe := Summe + Wert[%1];").arg(y));
            if (y % 700 == 0) maler.drawRect(einzug - 5, y, 400, 350);
        }
        return b;
    }();
    return bild;
}

void schreibe(benchmark::State& state, const std::function<bool(QBuffer&)>& kodiere) {
    const QImage& bild = diagramm();
    qint64 bytes = 0;
    for (auto _ : state) {
        QBuffer puffer;
        puffer.open(QIODevice::WriteOnly);
        if (!kodiere(puffer)) state.SkipWithError("the PNG was not written");
        bytes = puffer.size();
    }
    state.counters["bytes"] = double(bytes);
    state.SetBytesProcessed(state.iterations() * bild.sizeInBytes());
}

void BM_PngQt(benchmark::State& state) {
    schreibe(state, [](QBuffer& p) { return diagramm().save(&p, "PNG"); });
}
BENCHMARK(BM_PngQt)->Unit(benchmark::kMillisecond);

void BM_PngEigen(benchmark::State& state) {
    const unsigned faeden = state.range(0) == 0 ? Arbeitskerne() : unsigned(state.range(0));
    schreibe(state, [&](QBuffer& p) { return kodierePng(diagramm(), p, faeden); });
}
// 0: every core.
BENCHMARK(BM_PngEigen)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

} // namespace

VELTRANO_QT_BENCHMARK_MAIN()
