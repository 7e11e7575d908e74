// The outline of 6,000,000 bytes of real Pascal: every routine of the
// captured unit with its lines, depth and decisions, as the dock "Outline"
// reads them each time it shows the document (the list's widgets not
// included). The unit is captured once, under the default rules, on the
// recording canvas.
#include "constructs/laden.h"
#include "constructs/programm.h"
#include "fpcquelltext.h"
#include "model/programmwerte.h"
#include "platform/aufzeichnung.h"
#include "platform/meldung.h"
#include "projekt/routinen.h"
#include "source/parser.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

class TStill : public TMeldungsziel {
  public:
    void zeige(TMeldungsArt, const std::string&) override {}
};

void Gliederung_6MB(benchmark::State& state) {
    const std::string* text = fpcEingabe(state);
    if (!text) return;
    TStill still;
    setzeMeldungsziel(&still);
    setzeProgrammwerteZurueck();
    TAufzeichnungsCanvas leinwand{nullptr, false};
    const TDokument d = erfasseText(*text, Regelwerk::modern, &leinwand);
    std::size_t routinen = 0;
    for (auto _ : state) {
        const std::vector<TRoutinenEintrag> r = sammleRoutinen(*d.Wurzel, *d.Parser);
        routinen = r.size();
        benchmark::DoNotOptimize(r.data());
    }
    state.counters["routines"] = static_cast<double>(routinen);
    setzeMeldungsziel(nullptr);
}
BENCHMARK(Gliederung_6MB)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

BENCHMARK_MAIN();
