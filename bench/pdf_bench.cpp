// The printed document of a 6,000,000-byte input into a PDF file, as --pdf
// makes it, and the same pages on the recording printer (page composition and
// the elements' printing without Qt). The document is captured once; each
// iteration prints it. Counter "pages": pages per iteration, and per second
// (of real time for the PDF file, whose pages are painted on every core).
#include "constructs/programm.h"
#include "fpcquelltext.h"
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

// A unit of many routines of some hundred lines each, up to 6,000,000 bytes:
// thousands of pages, some routines taller than a page.
std::string routinenUnit() {
    std::string t = "unit Routinen;\r\ninterface\r\nimplementation\r\n";
    for (int i = 0;; ++i) {
        const std::string n = std::to_string(i);
        std::string r = "procedure Schritt" + n + "(var Wert: Integer);\r\nbegin\r\n";
        for (int z = 0; z < 20 + (i % 7) * 40; ++z) {
            const std::string s = std::to_string(z);
            r += z % 10 == 0 ? "  if Wert > " + s + " then\r\n    Wert := Wert - " + s + ";\r\n"
                             : "  Wert := Wert * " + s + " + " + n + ";\r\n";
        }
        r += "end;\r\n\r\n";
        if (t.size() + r.size() + 8 > MaxTextLaenge) break;
        t += r;
    }
    return t + "end.\r\n";
}

// False (and the benchmark skipped) when the input falls short of 6 MB: the
// real code needs Debian's fpc-source package.
bool volleEingabe(benchmark::State& state, const std::string& text) {
    if (text.size() >= MaxTextLaenge / 100 * 99) return true;
    state.SkipWithError("needs /usr/share/fpcsrc (Debian package fpc-source)");
    return false;
}

struct TVorlage {
    TQtCanvas seite; // the structure page: measures with the display font
    TDokument dokument;
    explicit TVorlage(const std::string& text) {
        setzeProgrammwerteZurueck();
        dokument = erfasseText(text, Regelwerk::klassisch, &seite);
        TGroesse g{0, 0};
        dokument.Wurzel->initGroesse();
        dokument.Wurzel->geoBerechnen(g);
    }
};

void druckeInPdf(benchmark::State& state, const std::string& text) {
    if (!volleEingabe(state, text)) return;
    TVorlage v(text);
    druckeInPdfDatei(state, *v.dokument.Wurzel);
}

void druckeAufgezeichnet(benchmark::State& state, const std::string& text) {
    if (!volleEingabe(state, text)) return;
    TVorlage v(text);
    int seiten = 0;
    for (auto _ : state) {
        TAufzeichnungsDrucker drucker(nullptr, false);
        const TDruckerWahl wahl(drucker);
        v.dokument.Wurzel->Druck("b.pas");
        seiten = drucker.Seiten;
        benchmark::DoNotOptimize(drucker.Flaeche.Anzahl);
    }
    seitenZaehlen(state, seiten);
}

void BM_PdfFpcQuellen(benchmark::State& state) {
    druckeInPdf(state, fpcQuelltext());
}
BENCHMARK(BM_PdfFpcQuellen)->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime();

void BM_AufzeichnungFpcQuellen(benchmark::State& state) {
    druckeAufgezeichnet(state, fpcQuelltext());
}
BENCHMARK(BM_AufzeichnungFpcQuellen)->Unit(benchmark::kMillisecond);

const std::string& routinen() {
    static const std::string t = routinenUnit();
    return t;
}

void BM_PdfRoutinen(benchmark::State& state) {
    druckeInPdf(state, routinen());
}
BENCHMARK(BM_PdfRoutinen)->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime();

void BM_AufzeichnungRoutinen(benchmark::State& state) {
    druckeAufgezeichnet(state, routinen());
}
BENCHMARK(BM_AufzeichnungRoutinen)->Unit(benchmark::kMillisecond);

} // namespace

VELTRANO_QT_BENCHMARK_MAIN()
