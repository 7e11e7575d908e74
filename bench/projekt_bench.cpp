// A code base in the window: the sources of the fpc rtl (the folder walk of
// the dock Project), the figures of all their routines on every core but one
// (as the table of the project's routines reads them), and a text found in
// all of them (as Find in files looks, the files read each time).
#include "export/arbeit.h"
#include "export/projektquellen.h"
#include "export/projektroutinen.h"
#include "platform/datei.h"
#include "platform/meldung.h"
#include "projekt/textsuche.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>

namespace {

constexpr const char* Rtl = "/usr/share/fpcsrc/3.2.2/rtl";

const TProjekt* rtl(benchmark::State& state) {
    static const TProjekt p = [] {
        std::error_code ec;
        return std::filesystem::is_directory(Rtl, ec) ? sammleProjekt(Rtl) : TProjekt{};
    }();
    if (p.Dateien.empty())
        state.SkipWithError("needs /usr/share/fpcsrc (Debian package fpc-source)");
    return p.Dateien.empty() ? nullptr : &p;
}

void BM_Projektquellen(benchmark::State& state) {
    if (!rtl(state)) return;
    std::size_t n = 0;
    for (auto _ : state)
        n = sammleProjekt(Rtl).Dateien.size();
    state.counters["sources"] = static_cast<double>(n);
}

void BM_Projektroutinen(benchmark::State& state) {
    const TProjekt* p = rtl(state);
    if (!p) return;
    std::size_t routinen = 0;
    for (auto _ : state) {
        std::vector<TDateiroutinen> r(p->Dateien.size());
        routinen = 0;
        verteile(
            r.size(), std::max(1u, Arbeitskerne() - 1),
            [&](std::size_t i) { r[i] = routinenDerDatei(p->Dateien[i], Regelwerk::modern); },
            [&](std::size_t i) { routinen += r[i].Routinen.size(); });
    }
    state.counters["sources"] = static_cast<double>(p->Dateien.size());
    state.counters["routines"] = static_cast<double>(routinen);
}

void BM_InDateienSuchen(benchmark::State& state) {
    const TProjekt* p = rtl(state);
    if (!p) return;
    const TTextsuche suche{"FreeMem", false, true};
    std::size_t zeilen = 0;
    for (auto _ : state) {
        zeilen = 0;
        for (const std::string& d : p->Dateien) {
            try {
                zeilen += findeImText(ladeQuelltext(d, true), suche).size();
            } catch (const TDateiFehler&) {
            }
        }
    }
    state.counters["lines"] = static_cast<double>(zeilen);
}

} // namespace

BENCHMARK(BM_Projektquellen)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Projektroutinen)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_InDateienSuchen)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
