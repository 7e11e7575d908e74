// Scan and declaration pass over 6,000,000 bytes of real Pascal (see
// fpcquelltext.h).
#include "fpcquelltext.h"
#include "platform/datei.h"
#include "source/parser.h"
#include "source/symbolmengen.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

namespace {

void durchsatz(benchmark::State& state, const std::string& text) {
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                            static_cast<std::int64_t>(text.size()));
}

// state.range(0): 0 the classic rules, 1 the modern ones.
void BM_ScanUndDeklarationen(benchmark::State& state) {
    const Regelwerk regeln = state.range(0) ? Regelwerk::modern : Regelwerk::klassisch;
    const std::string* text = fpcEingabe(state);
    if (!text) return;
    std::int64_t symbole = 0;
    for (auto _ : state) {
        state.PauseTiming();
        std::string kopie = *text;
        initSymbolMengen();
        state.ResumeTiming();
        bool ok = false;
        TParser p(std::move(kopie), nullptr, ok, 0, regeln);
        benchmark::DoNotOptimize(p.SymbolAnzahl);
        symbole = p.SymbolAnzahl;
    }
    durchsatz(state, *text);
    state.counters["tokens"] = static_cast<double>(symbole);
}
BENCHMARK(BM_ScanUndDeklarationen)
    ->ArgName("modern")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond);

// The floor: a trivial C tokenizer over the same bytes into a table of the
// same entries, fresh for each run as the parser's is: one entry per word
// or number and per other byte, blanks and line ends passed over; no
// keywords, comments, strings or declarations. The scanner and the
// declaration pass are measured against it.
void BM_Bodentokenizer(benchmark::State& state) {
    const std::string* text = fpcEingabe(state);
    if (!text) return;
    enum Klasse : std::uint8_t { Sonst, Wort, Leer };
    Klasse klasse[256];
    for (int c = 0; c < 256; ++c)
        klasse[c] = std::isalnum(c) || c == '_'                       ? Wort
                    : c == ' ' || c == '\t' || c == '\r' || c == '\n' ? Leer
                                                                      : Sonst;
    const auto* b = reinterpret_cast<const unsigned char*>(text->data());
    const std::uint32_t n = static_cast<std::uint32_t>(text->size());
    std::int64_t symbole = 0;
    for (auto _ : state) {
        std::unique_ptr<TSymbol[]> tabelle(new TSymbol[n + 2]);
        TSymbol* z = tabelle.get();
        *z++ = TSymbol{syOhne, 0, 0};
        for (std::uint32_t i = 0; i < n;) {
            const Klasse k = klasse[b[i]];
            std::uint32_t j = i + 1;
            if (k == Leer) {
                while (j < n && klasse[b[j]] == Leer)
                    ++j;
            } else {
                if (k == Wort)
                    while (j < n && klasse[b[j]] == Wort)
                        ++j;
                *z++ = TSymbol{k, static_cast<std::int32_t>(i + 1), static_cast<std::int32_t>(j)};
            }
            i = j;
        }
        *z++ = TSymbol{syTextende, static_cast<std::int32_t>(n), static_cast<std::int32_t>(n)};
        benchmark::DoNotOptimize(tabelle.get());
        symbole = z - tabelle.get();
    }
    durchsatz(state, *text);
    state.counters["tokens"] = static_cast<double>(symbole);
}
BENCHMARK(BM_Bodentokenizer)->Unit(benchmark::kMillisecond);

// The parser over the input, or null (and the benchmark skipped).
std::unique_ptr<TParser> geladen(benchmark::State& state) {
    const std::string* text = fpcEingabe(state);
    if (!text) return nullptr;
    bool ok = false;
    return std::make_unique<TParser>(*text, nullptr, ok, 0, Regelwerk::klassisch);
}

// The source view's measuring: every line once, in order.
void BM_AlleZeilen(benchmark::State& state) {
    const auto p = geladen(state);
    if (!p) return;
    std::string s;
    for (auto _ : state) {
        for (int i = 1; i <= p->gibZeilenAnzahl(); ++i) {
            int nr = i;
            p->gibZeile(nr, s);
            benchmark::DoNotOptimize(s.data());
        }
    }
    durchsatz(state, p->text());
}
BENCHMARK(BM_AlleZeilen)->Unit(benchmark::kMillisecond);

// Capture's way of fetching texts: every token's text, in text order.
void BM_TexteDerSymbole(benchmark::State& state) {
    const auto p = geladen(state);
    if (!p) return;
    std::string s;
    for (auto _ : state) {
        for (int i = 1; i < p->SymbolAnzahl; ++i)
            benchmark::DoNotOptimize(p->gibText(s, 255, p->Symbol(i).Anfang, p->Symbol(i).Ende));
    }
    durchsatz(state, p->text());
}
BENCHMARK(BM_TexteDerSymbole)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
