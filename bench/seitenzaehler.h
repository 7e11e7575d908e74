#pragma once
// Printing in benchmarks: a printer that counts the pages of the jobs it
// passes on, and a whole document printed into a PDF file.
#include "ausgabe/Pdfdrucker.h"
#include "constructs/programm.h"
#include "export/arbeit.h"
#include "platform/drucker.h"
#include "platform/qt/qtdrucker.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <string>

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

// The counters "pages" (per document) and "pages/s".
inline void seitenZaehlen(benchmark::State& state, int seiten) {
    state.counters["pages"] = seiten;
    state.counters["pages/s"] =
        benchmark::Counter(static_cast<double>(seiten) * static_cast<double>(state.iterations()),
                           benchmark::Counter::kIsRate);
}

// Prints the document into a PDF file in every iteration, as --pdf does (its
// pages painted on every core, by painter threads that stay from one job to
// the next), and sets the counters of seitenZaehlen. --pdf first measures the
// texts of the job on every core (TPdfDrucker::messeVor); here the widths are
// known from the first iteration on, as they always were. The benchmarks that
// call it measure real time, and the CPU time of the whole process.
inline void druckeInPdfDatei(benchmark::State& state, TProgrammRumpf& wurzel) {
    QTemporaryDir ordner;
    const std::string pfad = ordner.filePath(QStringLiteral("b.pdf")).toStdString();
    int seiten = 0;
    for (auto _ : state) {
        TPdfDrucker pdf(pfad, Arbeitskerne());
        TSeitenzaehler zaehler(pdf);
        const TDruckerWahl wahl(zaehler);
        if (!wurzel.Druck("b.pas") || !pdf.fehler().empty()) {
            state.SkipWithError("printing failed");
            return;
        }
        seiten = zaehler.Seiten;
    }
    seitenZaehlen(state, seiten);
}
