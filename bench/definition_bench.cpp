// Go to definition on the LCL of Lazarus (Debian's lazarus-src): a call to
// a method of the same unit, and a name found only in the units of the uses
// clause, with the units read afresh (the first lookup after opening) and
// kept (every lookup after it). The unit's own entry is made from its tree
// once, as the window has it.
#include "constructs/laden.h"
#include "platform/aufzeichnung.h"
#include "platform/meldung.h"
#include "projekt/definition.h"
#include "projekt/einheit.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <optional>

namespace {

class TStill : public TMeldungsziel {
  public:
    void zeige(TMeldungsArt, const std::string&) override {}
};

constexpr const char* Datei = "/usr/lib/lazarus/2.2.6/lcl/buttonpanel.pas";

const TEinheit* hier(benchmark::State& state) {
    static const std::optional<TEinheit> e = []() -> std::optional<TEinheit> {
        if (!std::filesystem::exists(Datei)) return std::nullopt;
        TEinheitenvorrat vorrat;
        const TEinheit* u = vorrat.lade(Datei);
        return u ? std::optional<TEinheit>(*u) : std::nullopt;
    }();
    if (!e) state.SkipWithError("needs the LCL sources (Debian package lazarus-src)");
    return e ? &*e : nullptr;
}

void BM_DerselbenUnit(benchmark::State& state) {
    const TEinheit* e = hier(state);
    if (!e) return;
    TEinheitenvorrat vorrat;
    for (auto _ : state)
        benchmark::DoNotOptimize(findeDefinition(*e, 211, 211, "UpdateButtonOrder", "", vorrat));
}
BENCHMARK(BM_DerselbenUnit)->Unit(benchmark::kMillisecond);

// "GetButtonCaption" is declared by Buttons, the sixth LCL unit of the
// clause: every unit of the clause found beside the file is read.
void BM_UeberDieUsesErstesMal(benchmark::State& state) {
    const TEinheit* e = hier(state);
    if (!e) return;
    TStill still;
    const TMeldungszielWahl wahl(still);
    for (auto _ : state) {
        TEinheitenvorrat vorrat;
        benchmark::DoNotOptimize(findeDefinition(*e, 211, 211, "GetButtonCaption", "", vorrat));
    }
}
BENCHMARK(BM_UeberDieUsesErstesMal)->Unit(benchmark::kMillisecond);

void BM_UeberDieUsesDanach(benchmark::State& state) {
    const TEinheit* e = hier(state);
    if (!e) return;
    TEinheitenvorrat vorrat;
    findeDefinition(*e, 211, 211, "GetButtonCaption", "", vorrat);
    for (auto _ : state)
        benchmark::DoNotOptimize(findeDefinition(*e, 211, 211, "GetButtonCaption", "", vorrat));
}
BENCHMARK(BM_UeberDieUsesDanach)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
