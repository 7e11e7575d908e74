// The printed document of a 6,000,000-byte input into a PDF file, as --pdf
// makes it, and the same pages on the recording printer (page composition and
// the elements' printing without Qt). The document is captured once; each
// iteration prints it. Counter "pages": pages per iteration, and per second.
#include "constructs/programm.h"
#include "fpcquelltext.h"
#include "platform/aufzeichnungsdrucker.h"
#include "platform/drucker.h"
#include "platform/einstellungen.h"
#include "platform/qt/qtcanvas.h"
#include "platform/qt/qtdrucker.h"
#include "source/parser.h"

#include <QGuiApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

namespace {

// Counts the pages of the jobs it passes on.
class TSeitenzaehler : public TDrucker {
  public:
    explicit TSeitenzaehler(TDrucker& ziel) : ziel_(ziel) {}
    int Seiten = 0;
    void setTitle(const std::string& t) override { ziel_.setTitle(t); }
    void beginDoc() override {
        ++Seiten;
        ziel_.beginDoc();
    }
    void newPage() override {
        ++Seiten;
        ziel_.newPage();
    }
    void endDoc() override { ziel_.endDoc(); }
    Canvas& canvas() override { return ziel_.canvas(); }
    int horzSizeMM() const override { return ziel_.horzSizeMM(); }
    int vertSizeMM() const override { return ziel_.vertSizeMM(); }

  private:
    TDrucker& ziel_;
};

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
        Einstellungen = TEinstellungen{};
        dokument = erfasseText(text, Regelwerk::klassisch, &seite);
        TGroesse g{0, 0};
        dokument.Wurzel->initGroesse();
        dokument.Wurzel->geoBerechnen(g);
    }
};

void druckeInPdf(benchmark::State& state, const std::string& text) {
    if (!volleEingabe(state, text)) return;
    TVorlage v(text);
    QTemporaryDir ordner;
    const std::string pfad = ordner.filePath(QStringLiteral("b.pdf")).toStdString();
    int seiten = 0;
    for (auto _ : state) {
        TQtDrucker pdf(pfad);
        TSeitenzaehler zaehler(pdf);
        const TDruckerWahl wahl(zaehler);
        if (!v.dokument.Wurzel->Druck("b.pas") || !pdf.fehler().empty()) {
            state.SkipWithError("printing failed");
            return;
        }
        seiten = zaehler.Seiten;
    }
    state.counters["pages"] = seiten;
    state.counters["pages/s"] =
        benchmark::Counter(static_cast<double>(seiten) * static_cast<double>(state.iterations()),
                           benchmark::Counter::kIsRate);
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
    state.counters["pages"] = seiten;
    state.counters["pages/s"] =
        benchmark::Counter(static_cast<double>(seiten) * static_cast<double>(state.iterations()),
                           benchmark::Counter::kIsRate);
}

void BM_PdfFpcQuellen(benchmark::State& state) {
    druckeInPdf(state, fpcQuelltext());
}
BENCHMARK(BM_PdfFpcQuellen)->Unit(benchmark::kMillisecond);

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
BENCHMARK(BM_PdfRoutinen)->Unit(benchmark::kMillisecond);

void BM_AufzeichnungRoutinen(benchmark::State& state) {
    druckeAufgezeichnet(state, routinen());
}
BENCHMARK(BM_AufzeichnungRoutinen)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    if (!std::getenv("QT_QPA_PLATFORM")) ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QGuiApplication anwendung(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
