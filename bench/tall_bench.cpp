// Elements taller than a page or a window. Printing one begin...end block of
// 6,000,000 bytes (every page a slice of the block) on the recording printer
// and into a PDF file; painting a view of 1000 x 800 pixels scrolled into the
// middle and to the end of a block of 100,000 statement lines, to the end of
// a const array of 50,000 lines and of a block of 50,000 if statements, on
// the recording canvas. Counter "calls": canvas calls per page or per paint.
#include "constructs/laden.h"
#include "constructs/programm.h"
#include "model/kollection.h"
#include "model/programmwerte.h"
#include "platform/aufzeichnung.h"
#include "platform/aufzeichnungsdrucker.h"
#include "platform/drucker.h"
#include "platform/einstellungen.h"
#include "platform/qt/qtdrucker.h"
#include "qtbenchmain.h"

#include <QGuiApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

namespace {

// A program whose body is one block of statement lines, up to `bytes`.
std::string block(std::size_t bytes) {
    std::string t = "program Gross;\r\nvar A: Integer;\r\nbegin\r\n";
    for (int i = 0;; ++i) {
        const std::string z = "  A := A + " + std::to_string(i) + "; Writeln('Zeile', A);\r\n";
        if (t.size() + z.size() + 6 > bytes) break;
        t += z;
    }
    return t + "end.\r\n";
}

std::string zeilenblock(int zeilen) {
    std::string t = "program Gross;\r\nvar A: Integer;\r\nbegin\r\n";
    for (int i = 0; i < zeilen; ++i)
        t += "  A := A + " + std::to_string(i) + ";\r\n";
    return t + "end.\r\n";
}

// A block of many small constructs: one node each in the block's collection.
std::string konstruktblock(int anzahl) {
    std::string t = "program Gross;\r\nvar A: Integer;\r\nbegin\r\n";
    for (int i = 0; i < anzahl; ++i)
        t += "  if A > " + std::to_string(i) + " then\r\n    A := 0;\r\n";
    return t + "end.\r\n";
}

std::string konstanten(int zeilen) {
    std::string t = "unit Tabelle;\r\ninterface\r\nimplementation\r\nconst\r\n"
                    "  T: array[0.." +
                    std::to_string(zeilen - 1) + "] of Integer = (\r\n";
    for (int i = 0; i < zeilen; ++i)
        t += "    " + std::to_string(i) + (i + 1 < zeilen ? ",\r\n" : ");\r\n");
    return t + "begin\r\nend.\r\n";
}

struct TVorlage {
    TAufzeichnungsCanvas seite{nullptr, false};
    TDokument dokument;
    TGroesse groesse{0, 0};
    explicit TVorlage(const std::string& text) {
        setzeProgrammwerteZurueck();
        dokument = erfasseText(text, Regelwerk::klassisch, &seite);
        groesse = bildschirmGeometrie(dokument, true);
    }
};

const TVorlage& sechsMB() {
    static const TVorlage v(block(6000000));
    return v;
}

void BM_AufzeichnungBlock(benchmark::State& state) {
    const TVorlage& v = sechsMB();
    int seiten = 0;
    std::size_t aufrufe = 0;
    for (auto _ : state) {
        TAufzeichnungsDrucker drucker(nullptr, false);
        const TDruckerWahl wahl(drucker);
        v.dokument.Wurzel->Druck("b.pas");
        seiten = drucker.Seiten;
        aufrufe = drucker.Flaeche.Anzahl;
    }
    state.counters["pages"] = seiten;
    state.counters["calls"] = static_cast<double>(aufrufe) / seiten;
}
BENCHMARK(BM_AufzeichnungBlock)->Unit(benchmark::kMillisecond);

void BM_PdfBlock(benchmark::State& state) {
    const TVorlage& v = sechsMB();
    QTemporaryDir ordner;
    const std::string pfad = ordner.filePath(QStringLiteral("b.pdf")).toStdString();
    for (auto _ : state) {
        TQtDrucker pdf(pfad);
        const TDruckerWahl wahl(pdf);
        if (!v.dokument.Wurzel->Druck("b.pas") || !pdf.fehler().empty()) {
            state.SkipWithError("printing failed");
            return;
        }
    }
}
BENCHMARK(BM_PdfBlock)->Unit(benchmark::kMillisecond)->Iterations(1);

// One paint of the structure page scrolled to `anteil` of the diagram.
void zeichne(benchmark::State& state, const TVorlage& v, double anteil) {
    auto& leinwand = const_cast<TAufzeichnungsCanvas&>(v.seite);
    const auto y = static_cast<std::int32_t>(anteil * (v.groesse.Hoehe - 800));
    const std::size_t vorher = leinwand.Anzahl;
    for (auto _ : state)
        v.dokument.Wurzel->zeichne(0, -y, 1000, 800);
    state.counters["calls"] =
        static_cast<double>(leinwand.Anzahl - vorher) / static_cast<double>(state.iterations());
}

const TVorlage& hunderttausend() {
    static const TVorlage v(zeilenblock(100000));
    return v;
}
const TVorlage& tabelle() {
    static const TVorlage v(konstanten(50000));
    return v;
}

const TVorlage& konstrukte() {
    static const TVorlage v(konstruktblock(50000));
    return v;
}

void BM_ZeichneBlockMitte(benchmark::State& state) {
    zeichne(state, hunderttausend(), 0.5);
}
BENCHMARK(BM_ZeichneBlockMitte)->Unit(benchmark::kMicrosecond);

void BM_ZeichneBlockEnde(benchmark::State& state) {
    zeichne(state, hunderttausend(), 1.0);
}
BENCHMARK(BM_ZeichneBlockEnde)->Unit(benchmark::kMicrosecond);

void BM_ZeichneTabelleEnde(benchmark::State& state) {
    zeichne(state, tabelle(), 1.0);
}
BENCHMARK(BM_ZeichneTabelleEnde)->Unit(benchmark::kMicrosecond);

void BM_ZeichneKonstrukteEnde(benchmark::State& state) {
    zeichne(state, konstrukte(), 1.0);
}
BENCHMARK(BM_ZeichneKonstrukteEnde)->Unit(benchmark::kMicrosecond);

} // namespace

VELTRANO_QT_BENCHMARK_MAIN()
