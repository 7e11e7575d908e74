// Printing deep nesting: 1,000 nested case, try, while, with, if and repeat
// statements, each printed whole into a PDF file and on the recording printer.
// Every page lies inside hundreds of frames; a page must cost what it shows.
// Counters: "pages" per document, "pages/s", and for the recording printer
// "calls/page", the canvas calls per page.
#include "constructs/programm.h"
#include "model/programmwerte.h"
#include "platform/aufzeichnungsdrucker.h"
#include "platform/drucker.h"
#include "platform/einstellungen.h"
#include "platform/qt/qtcanvas.h"
#include "platform/qt/qtdrucker.h"
#include "qtbenchmain.h"
#include "seitenzaehler.h"
#include "source/parser.h"

#include <QGuiApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

namespace {

constexpr int Tiefe = 1000;

struct TVerschachtelung {
    const char* name;
    const char* auf;
    const char* zu;
};

constexpr TVerschachtelung Arten[] = {
    {"case", "case a of 1: begin", "end end;"},    {"try", "try", "finally y := 2; end;"},
    {"while", "while a do begin", "end;"},         {"with", "with a do begin", "end;"},
    {"if", "if a then begin", "end else y := 2;"}, {"repeat", "repeat", "until a;"},
};

std::string verschachtelt(const TVerschachtelung& art) {
    std::string t = "program P;\r\nbegin\r\n";
    for (int i = 0; i < Tiefe; ++i)
        t += std::string(art.auf) + "\r\n";
    t += "x := 1;\r\n";
    for (int i = 0; i < Tiefe; ++i)
        t += std::string(art.zu) + "\r\n";
    return t + "end.\r\n";
}

struct TVorlage {
    TQtCanvas seite; // the structure page: measures with the display font
    TDokument dokument;
    explicit TVorlage(const TVerschachtelung& art) {
        setzeProgrammwerteZurueck();
        dokument = erfasseText(verschachtelt(art), Regelwerk::modern, &seite);
        TGroesse g{0, 0};
        dokument.Wurzel->initGroesse();
        dokument.Wurzel->geoBerechnen(g);
    }
};

void BM_TiefePdf(benchmark::State& state) {
    const TVerschachtelung& art = Arten[state.range(0)];
    state.SetLabel(art.name);
    TVorlage v(art);
    druckeInPdfDatei(state, *v.dokument.Wurzel);
}
BENCHMARK(BM_TiefePdf)
    ->DenseRange(0, 5)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MeasureProcessCPUTime();

void BM_TiefeAufgezeichnet(benchmark::State& state) {
    const TVerschachtelung& art = Arten[state.range(0)];
    state.SetLabel(art.name);
    TVorlage v(art);
    int seiten = 0;
    double aufrufe = 0;
    for (auto _ : state) {
        TAufzeichnungsDrucker drucker(nullptr, false);
        const TDruckerWahl wahl(drucker);
        v.dokument.Wurzel->Druck("t.pas");
        seiten = drucker.Seiten;
        aufrufe = static_cast<double>(drucker.Flaeche.Anzahl);
    }
    seitenZaehlen(state, seiten);
    state.counters["calls/page"] = seiten ? aufrufe / seiten : 0;
}
BENCHMARK(BM_TiefeAufgezeichnet)->DenseRange(0, 5)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

VELTRANO_QT_BENCHMARK_MAIN()
