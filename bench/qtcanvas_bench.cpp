// Measuring texts on the screen canvas: the first time through Qt, then from
// the width store, as geometry does again after every fold.
#include "export/arbeit.h"
#include "platform/qt/qtcanvas.h"

#include <QGuiApplication>
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

// The running number makes each text distinct, so no width can be reused within one pass; i = 100
// gives "Ergebnis100 := Tabelle[3] + Summe(i, j);".
std::vector<std::string> zeilen(int n) {
    std::vector<std::string> z;
    z.reserve(n);
    for (int i = 0; i < n; ++i)
        z.push_back("Ergebnis" + std::to_string(i) + " := Tabelle[" + std::to_string(i % 97) +
                    "] + Summe(i, j);");
    return z;
}

void Textbreite_gemerkt(benchmark::State& state) {
    auto z = zeilen(static_cast<int>(state.range(0)));
    TQtCanvas c;
    // This untimed pass fills the width store, so that even the first timed iteration finds every
    // text there.
    for (const auto& s : z)
        c.textWidth(s);
    for (auto _ : state)
        for (const auto& s : z)
            benchmark::DoNotOptimize(c.textWidth(s));
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(Textbreite_gemerkt)->Arg(200000)->Unit(benchmark::kMillisecond);

void Textbreite_neu(benchmark::State& state) {
    auto z = zeilen(static_cast<int>(state.range(0)));
    TQtCanvas c;
    for (auto _ : state) {
        state.PauseTiming();
        // Without emptying the store, every iteration after the first would only look widths up;
        // the emptying itself is not timed.
        Breitenspeicher().leere();
        state.ResumeTiming();
        for (const auto& s : z)
            benchmark::DoNotOptimize(c.textWidth(s));
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(Textbreite_neu)->Arg(200000)->Unit(benchmark::kMillisecond);

// The same texts noted ahead and measured on every core at once, as a
// picture's geometry does before its real run.
void Textbreite_voraus(benchmark::State& state) {
    auto z = zeilen(static_cast<int>(state.range(0)));
    TQtCanvas c;
    for (auto _ : state) {
        state.PauseTiming();
        Breitenspeicher().leere();
        state.ResumeTiming();
        TBreitenVorlauf vorlauf;
        // From here the loop's textWidth calls serve to note the texts, so their results are
        // dropped.
        c.merkeVor(&vorlauf);
        for (const auto& s : z)
            c.textWidth(s);
        // The canvas must let go of vorlauf before the second loop asks for real widths, and
        // before vorlauf ends with this iteration.
        c.merkeVor(nullptr);
        vorlauf.messe(Arbeitskerne());
        for (const auto& s : z)
            benchmark::DoNotOptimize(c.textWidth(s));
    }
    // One item is one text, although each is passed to textWidth twice per iteration.
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(Textbreite_voraus)->Arg(200000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    // Qt reads the platform when the application object is built, so this comes first; a value
    // already set is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
