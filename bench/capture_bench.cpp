// Opening a large file: scan, capture and screen geometry of 6,000,000 bytes
// of real Pascal on the recording canvas, with the default settings (bars
// folded at start) and with every bar open (captured open, as --unfold does);
// and destroying the tree.
#include "constructs/laden.h"
#include "constructs/programm.h"
#include "fpcquelltext.h"
#include "model/programmwerte.h"
#include "platform/aufzeichnung.h"
#include "platform/einstellungen.h"
#include "platform/meldung.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

class TStill : public TMeldungsziel {
  public:
    void zeige(TMeldungsArt, const std::string&) override {}
};

void oeffnen(benchmark::State& state, bool aufklappen) {
    const std::string* text = fpcEingabe(state);
    if (!text) return;
    TStill still;
    setzeMeldungsziel(&still);
    setzeProgrammwerteZurueck();
    TAufzeichnungsCanvas leinwand(nullptr, false);
    std::int64_t elemente = 0;
    // The previous document is destroyed outside the measured part.
    std::unique_ptr<TDokument> alt;
    for (auto _ : state) {
        state.PauseTiming();
        alt.reset();
        std::string kopie = *text;
        state.ResumeTiming();
        // With every bar open the bars are captured open, as the command
        // line does it.
        Einstellungen.gefBeiStart = !aufklappen;
        auto d = std::make_unique<TDokument>(
            erfasseText(std::move(kopie), Regelwerk::klassisch, &leinwand));
        benchmark::DoNotOptimize(bildschirmGeometrie(*d, false));
        state.PauseTiming();
        elemente = zaehleElemente(*d->Wurzel);
        alt = std::move(d);
        state.ResumeTiming();
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                            static_cast<std::int64_t>(text->size()));
    state.counters["elements"] = static_cast<double>(elemente);
    setzeMeldungsziel(nullptr);
}

void BM_ScanErfassungGeometrie(benchmark::State& state) {
    oeffnen(state, false);
}
BENCHMARK(BM_ScanErfassungGeometrie)->Unit(benchmark::kMillisecond);

void BM_ScanErfassungGeometrieAufgeklappt(benchmark::State& state) {
    oeffnen(state, true);
}
BENCHMARK(BM_ScanErfassungGeometrieAufgeklappt)->Unit(benchmark::kMillisecond);

// Folding and unfolding recomputes the geometry of the whole tree.
void BM_GeometrieAufgeklappt(benchmark::State& state) {
    const std::string* text = fpcEingabe(state);
    if (!text) return;
    TStill still;
    setzeMeldungsziel(&still);
    TAufzeichnungsCanvas leinwand(nullptr, false);
    TDokument d = erfasseText(*text, Regelwerk::klassisch, &leinwand);
    oeffneAlleLeisten(*d.Wurzel);
    for (auto _ : state)
        benchmark::DoNotOptimize(bildschirmGeometrie(d, false));
    setzeMeldungsziel(nullptr);
}
BENCHMARK(BM_GeometrieAufgeklappt)->Unit(benchmark::kMillisecond);

void BM_Zerstoeren(benchmark::State& state) {
    const std::string* text = fpcEingabe(state);
    if (!text) return;
    TStill still;
    setzeMeldungsziel(&still);
    TAufzeichnungsCanvas leinwand(nullptr, false);
    for (auto _ : state) {
        state.PauseTiming();
        auto d = std::make_unique<TDokument>(erfasseText(*text, Regelwerk::klassisch, &leinwand));
        state.ResumeTiming();
        d.reset();
    }
    setzeMeldungsziel(nullptr);
}
BENCHMARK(BM_Zerstoeren)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
