// The keyboard caret of the structure page in the document window of
// 6,000,000 bytes of real Pascal with every level open (the modern rules):
// one key press each, the caret moved, scrolled into view, reported and the
// page repainted, on the offscreen platform.
#include "fensterordner.h"
#include "fpcquelltext.h"
#include "model/programmwerte.h"
#include "model/schreibmarke.h"
#include "platform/einstellungen.h"
#include "shell/MDIEdit.h"
#include "shell/MDIFrame.h"
#include "shell/PaintBox.h"

#include <QApplication>
#include <QKeyEvent>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>

namespace {

struct TFenster {
    QTemporaryDir ordner;
    std::unique_ptr<TFrameForm> rahmen;
    TEditForm* dokument = nullptr;

    explicit TFenster(const std::string& text) {
        setzeProgrammwerteZurueck();
        Einstellungen.gefBeiStart = false;
        const QString pfad = legeFensterordnerAn(ordner, text);
        TStartwerte s;
        s.Programmverzeichnis = ordner.path();
        s.Regeln = Regelwerk::modern;
        rahmen = std::make_unique<TFrameForm>(s);
        rahmen->resize(1000, 800);
        rahmen->show();
        dokument = rahmen->oeffneDokument(pfad);
        QCoreApplication::processEvents();
        dokument->PaintBox1->setFocus();
    }
    void taste(Qt::Key k) {
        QKeyEvent e(QEvent::KeyPress, k, Qt::NoModifier);
        QCoreApplication::sendEvent(dokument->PaintBox1, &e);
        dokument->PaintBox1->repaint();
    }
};

// state.range(0): the stop (in reading order) the caret starts at: the
// first one, or one deep in the unit (Down from there, or Left out of the
// line it is on).
void Taste(benchmark::State& state, Qt::Key k) {
    const std::string* text = fpcEingabe(state);
    if (!text) return;
    TFenster f(*text);
    const auto stellen = markenstellen(*f.dokument->Wurzel);
    const auto n =
        std::min<std::size_t>(static_cast<std::size_t>(state.range(0)), stellen.size() - 1);
    f.dokument->SetzeSchreibmarke(stellen[n]);
    f.dokument->PaintBox1->repaint();
    state.counters["stops"] = static_cast<double>(stellen.size());
    for (auto _ : state) {
        if (k == Qt::Key_unknown) {
            f.dokument->PaintBox1->repaint();
            continue;
        }
        f.taste(k);
        state.PauseTiming();
        // Left leaves the caret on the construct; Down from there again.
        if (k == Qt::Key_Left) f.taste(Qt::Key_Down);
        state.ResumeTiming();
    }
}

void Schreibmarke_ab(benchmark::State& state) {
    Taste(state, Qt::Key_Down);
}
BENCHMARK(Schreibmarke_ab)->Arg(0)->Arg(200000)->Unit(benchmark::kMillisecond)->Iterations(40);

void Schreibmarke_links(benchmark::State& state) {
    Taste(state, Qt::Key_Left);
}
BENCHMARK(Schreibmarke_links)->Arg(200000)->Unit(benchmark::kMillisecond)->Iterations(20);

// What every press above includes: the page painted again, the caret where
// it is.
void Schreibmarke_nur_gemalt(benchmark::State& state) {
    Taste(state, Qt::Key_unknown);
}
BENCHMARK(Schreibmarke_nur_gemalt)
    ->Arg(0)
    ->Arg(200000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(40);

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
