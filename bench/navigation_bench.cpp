// Finding one's way in 6,000,000 bytes of real Pascal, every bar folded as
// at the start: a search to its first match and counting all matches (on the
// diagram and on the source), showing a source line in the structure (the
// line, the way opened, the geometry measured again and the line placed in a
// window), and unfolding everything with the geometry measured again; as the
// document window runs them, on the recording canvas.
#include "constructs/laden.h"
#include "constructs/programm.h"
#include "fpcquelltext.h"
#include "model/baumgang.h"
#include "model/navigation.h"
#include "model/programmwerte.h"
#include "platform/aufzeichnung.h"
#include "platform/einstellungen.h"
#include "platform/meldung.h"
#include "source/parser.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

class TStill : public TMeldungsziel {
  public:
    void zeige(TMeldungsArt, const std::string&) override {}
};

// The captured unit, measured once as the window does after opening it.
struct TEinheit {
    TStill still;
    TAufzeichnungsCanvas leinwand{nullptr, false};
    std::unique_ptr<TDokument> d;
    bool da = false;
    TEinheit() {
        const std::string& text = fpcQuelltext();
        if (text.size() < MaxTextLaenge) return;
        setzeMeldungsziel(&still);
        setzeProgrammwerteZurueck();
        Geometriestand = 1;
        d = std::make_unique<TDokument>(erfasseText(text, Regelwerk::klassisch, &leinwand));
        messe();
        da = true;
    }
    ~TEinheit() {
        setzeMeldungsziel(nullptr);
        Geometriestand = 0;
    }
    TGroesse messe() {
        TGroesse g{0, 0};
        d->Wurzel->geoBerechnen(g);
        return g;
    }
    TWeg alles() { return wegZu(*d->Wurzel, d->Wurzel.get()); }
};

TEinheit* einheit(benchmark::State& state) {
    static TEinheit e;
    if (!e.da) state.SkipWithError("needs /usr/share/fpcsrc (Debian package fpc-source)");
    return e.da ? &e : nullptr;
}

TSuchmuster muster(const std::string& text) {
    TSuchmuster m;
    m.Text = text;
    return m;
}

// The text of the diagram's last line: its first match ends a walk over
// the whole tree, the slowest first match there is.
void Suchen_erster_Fund(benchmark::State& state) {
    TEinheit* e = einheit(state);
    if (!e) return;
    tZeile* letzte = nullptr;
    TWeg weg;
    auto merke = [&letzte](TStruk& z, const TWeg&) {
        if (tZeile* l = z.alsZeile(); l && l->Zeilentext.size() > 12) letzte = l;
        return TGang::Weiter;
    };
    durchlaufe(*e->d->Wurzel, weg, merke);
    const TSuchmuster m = muster(letzte->Zeilentext.str());
    for (auto _ : state)
        benchmark::DoNotOptimize(findeZeilen(*e->d->Wurzel, m, 1));
}
BENCHMARK(Suchen_erster_Fund)->Unit(benchmark::kMillisecond);

void Suchen_alle_Funde(benchmark::State& state) {
    TEinheit* e = einheit(state);
    if (!e) return;
    std::size_t n = 0;
    for (auto _ : state)
        n = findeZeilen(*e->d->Wurzel, muster("result")).size();
    state.counters["matches"] = static_cast<double>(n);
}
BENCHMARK(Suchen_alle_Funde)->Unit(benchmark::kMillisecond);

void Suchen_im_Quelltext(benchmark::State& state) {
    TEinheit* e = einheit(state);
    if (!e) return;
    std::size_t n = 0;
    for (auto _ : state)
        n = findeQuellzeilen(*e->d->Parser, muster("result")).size();
    state.counters["matches"] = static_cast<double>(n);
}
BENCHMARK(Suchen_im_Quelltext)->Unit(benchmark::kMillisecond);

// A source line two thirds down the file: its line, the bars on its way
// opened, the geometry (what the opening changed) and its place on a page
// of 1000 x 800. The routine is folded again outside the measured part.
void In_Struktur_zeigen(benchmark::State& state) {
    TEinheit* e = einheit(state);
    if (!e) return;
    const std::int32_t nr = e->d->Parser->gibZeilenAnzahl() * 2 / 3;
    std::int32_t y = 0;
    for (auto _ : state) {
        tZeile* z = zeileZu(*e->d->Wurzel, nr);
        const TWeg weg = wegZu(*e->d->Wurzel, z);
        oeffneWeg(weg);
        e->messe();
        if (!findeLage(*e->d->Wurzel, weg, 1000, 800, y)) {
            state.SkipWithError("not placed");
            return;
        }
        state.PauseTiming();
        setzeLeisten(e->alles(), true);
        e->messe();
        state.ResumeTiming();
    }
    state.counters["y"] = y;
    state.counters["depth"] =
        static_cast<double>(wegZu(*e->d->Wurzel, zeileZu(*e->d->Wurzel, nr)).Schritte.size());
}
BENCHMARK(In_Struktur_zeigen)->Unit(benchmark::kMillisecond);

void Alles_aufklappen(benchmark::State& state) {
    TEinheit* e = einheit(state);
    if (!e) return;
    TGroesse g{0, 0};
    for (auto _ : state) {
        setzeLeisten(e->alles(), false);
        g = e->messe();
        state.PauseTiming();
        setzeLeisten(e->alles(), true);
        e->messe();
        state.ResumeTiming();
    }
    state.counters["height"] = g.Hoehe;
}
BENCHMARK(Alles_aufklappen)->Unit(benchmark::kMillisecond)->Iterations(10);

} // namespace

BENCHMARK_MAIN();
