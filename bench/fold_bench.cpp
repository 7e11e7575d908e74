// A click on a command bar in the document window of a 6,000,000-byte unit:
// the fold itself, the diagram's geometry measured again and the structure
// page repainted, on the screen canvas of the offscreen platform.
#include "fensterordner.h"
#include "fpcquelltext.h"
#include "model/programmwerte.h"
#include "platform/einstellungen.h"
#include "shell/MDIEdit.h"
#include "shell/MDIFrame.h"
#include "shell/PaintBox.h"
#include "shell/Suchleiste.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QScrollBar>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace {

// A unit of many routines with loops, conditions, case and try statements,
// nested routines and local declarations, up to 6,000,000 bytes.
std::string grosseUnit() {
    std::string t = "unit Gross;\r\n\r\ninterface\r\n\r\nuses SysUtils;\r\n\r\n"
                    "procedure Start;\r\n\r\nimplementation\r\n\r\n";
    const std::string ende = "\r\nend.\r\n";
    for (int i = 0;; ++i) {
        const std::string n = std::to_string(i);
        std::string r = "function Rechne" + n +
                        "(A, B: Integer): Integer;\r\n"
                        "var\r\n  I, Summe: Integer;\r\n\r\n"
                        "  procedure Merke(Wert: Integer);\r\n  begin\r\n"
                        "    Summe := Summe + Wert;\r\n  end;\r\n\r\n"
                        "begin\r\n  Summe := 0;\r\n"
                        "  for I := A to B do\r\n  begin\r\n"
                        "    if I mod 3 = 0 then\r\n      Merke(I)\r\n    else\r\n"
                        "      Merke(-I);\r\n  end;\r\n"
                        "  while Summe > 1000 do\r\n    Summe := Summe div 2;\r\n"
                        "  case Summe mod 4 of\r\n    0: Result := A;\r\n    1: Result := B;\r\n"
                        "  else\r\n    Result := Summe;\r\n  end;\r\n"
                        "  try\r\n    Result := Result div (B - A);\r\n  except\r\n"
                        "    on E: EDivByZero do\r\n      Result := 0;\r\n  end;\r\nend;\r\n\r\n";
        if (t.size() + r.size() + ende.size() > 6000000) break;
        t += r;
    }
    return t + ende;
}

// The topmost fold box (a bar's yellow box) from the given row on.
QPoint faltknopf(const QImage& bild, int abZeile) {
    for (int y = abZeile; y < bild.height(); ++y)
        for (int x = 0; x < bild.width(); ++x)
            if (bild.pixel(x, y) == qRgb(255, 255, 0)) return {x + 3, y + 3};
    return {-1, -1};
}

struct TAufbau {
    QTemporaryDir ordner;
    std::unique_ptr<TFrameForm> rahmen;
    TEditForm* dokument = nullptr;
    QPoint knopf;

    // gefaltet: the levels start folded (the setting's default), so that a
    // click opens the implementation section with its thousands of folded
    // routines; otherwise every level is open and a click folds a routine.
    // sprung: how many fold boxes from the top are passed over.
    TAufbau(bool gefaltet, const std::string& text, int sprung,
            Regelwerk regeln = Regelwerk::klassisch) {
        setzeProgrammwerteZurueck();
        Einstellungen.gefBeiStart = gefaltet;
        const QString pfad = legeFensterordnerAn(ordner, text);
        TStartwerte s;
        s.Programmverzeichnis = ordner.path();
        s.Regeln = regeln;
        rahmen = std::make_unique<TFrameForm>(s);
        rahmen->resize(1000, 800);
        rahmen->show();
        dokument = rahmen->oeffneDokument(pfad);
        QCoreApplication::processEvents();
        // The unit's own bar is the first box, the interface's the second,
        // the implementation's the third; with every level open the fourth
        // belongs to the first routine.
        const QImage bild = dokument->PaintBox1->grab().toImage();
        knopf = faltknopf(bild, 0);
        for (int i = 0; i < sprung && knopf.x() >= 0; ++i)
            knopf = faltknopf(bild, knopf.y() + 10);
    }
};

void klicke(benchmark::State& state, bool gefaltet, const std::string& text, int sprung) {
    if (text.size() < 1000000) {
        state.SkipWithError("input missing");
        return;
    }
    TAufbau a(gefaltet, text, sprung);
    if (a.knopf.x() < 0) {
        state.SkipWithError("no fold box on the page");
        return;
    }
    for (auto _ : state) {
        a.dokument->PaintBox1MouseDown(Qt::LeftButton, a.knopf.x(), a.knopf.y());
        a.dokument->PaintBox1->repaint();
    }
    state.counters["height"] = a.dokument->VertikalBar->maximum();
}

// Every iteration is one click: folding and opening alternate.
void Faltklick_Abschnitt(benchmark::State& state) {
    klicke(state, true, grosseUnit(), 2);
}
BENCHMARK(Faltklick_Abschnitt)->Unit(benchmark::kMillisecond)->Iterations(40);

void Faltklick_alles_offen(benchmark::State& state) {
    klicke(state, false, grosseUnit(), 3);
}
BENCHMARK(Faltklick_alles_offen)->Unit(benchmark::kMillisecond)->Iterations(40);

// The same on 6,000,000 bytes of real code (fpc-source), every level open.
void Faltklick_fpc_alles_offen(benchmark::State& state) {
    klicke(state, false, fpcQuelltext(), 1);
}
BENCHMARK(Faltklick_fpc_alles_offen)->Unit(benchmark::kMillisecond)->Iterations(40);

// The two halves of a click with every level open; the geometry as a pass
// that measures every element (after a change of font or line numbers).
void Geometrie_alles_offen(benchmark::State& state) {
    TAufbau a(false, grosseUnit(), 0);
    for (auto _ : state) {
        GeometrieVeraltet();
        a.dokument->StrukturBereiche();
    }
    state.counters["height"] = a.dokument->VertikalBar->maximum();
}
BENCHMARK(Geometrie_alles_offen)->Unit(benchmark::kMillisecond)->Iterations(20);

void Neuzeichnen_alles_offen(benchmark::State& state) {
    TAufbau a(false, grosseUnit(), 0);
    for (auto _ : state)
        a.dokument->PaintBox1->repaint();
}
BENCHMARK(Neuzeichnen_alles_offen)->Unit(benchmark::kMillisecond)->Iterations(20);

// Finding in the window, every bar folded as at the start: the first F3
// counts every match of a name and shows the first (opening the bars on its
// way, measuring and placing it); each further F3 shows the next.
void Suchen_im_Fenster(benchmark::State& state, bool weiter) {
    TAufbau a(true, fpcQuelltext(), 0);
    if (fpcQuelltext().size() < 1000000) {
        state.SkipWithError("needs /usr/share/fpcsrc (Debian package fpc-source)");
        return;
    }
    a.dokument->Suchleiste->Suchfeld->setText(QStringLiteral("result"));
    a.dokument->WeiterSuchen(false);
    for (auto _ : state) {
        if (!weiter) a.dokument->Suchleiste->Suchfeld->setText(QStringLiteral("Result"));
        a.dokument->WeiterSuchen(false);
        a.dokument->PaintBox1->repaint();
        state.PauseTiming();
        if (!weiter) a.dokument->Suchleiste->Suchfeld->setText(QStringLiteral("result"));
        state.ResumeTiming();
    }
}
void Suchen_erster_Fund_im_Fenster(benchmark::State& state) {
    Suchen_im_Fenster(state, false);
}
BENCHMARK(Suchen_erster_Fund_im_Fenster)->Unit(benchmark::kMillisecond)->Iterations(10);
void Suchen_naechster_Fund_im_Fenster(benchmark::State& state) {
    Suchen_im_Fenster(state, true);
}
BENCHMARK(Suchen_naechster_Fund_im_Fenster)->Unit(benchmark::kMillisecond)->Iterations(40);

// Opening the unit in a window: load, scan, capture, the text view and the
// first measuring of both pages, up to the first paint.
void Oeffnen(benchmark::State& state) {
    TAufbau a(true, grosseUnit(), 0);
    const QString pfad = a.dokument->Dateiname;
    // The set-up's document goes first, so that the peak memory of the run
    // is that of one open document.
    a.rahmen->SchliessenClick();
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    a.dokument = nullptr;
    for (auto _ : state) {
        TEditForm* d = a.rahmen->oeffneDokument(pfad);
        d->PaintBox1->repaint();
        state.PauseTiming();
        a.rahmen->SchliessenClick();
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        state.ResumeTiming();
    }
}
BENCHMARK(Oeffnen)->Unit(benchmark::kMillisecond)->Iterations(3);

// The resident memory of the process, in MiB.
double residentMiB() {
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly)) return 0;
    for (const QByteArray& z : f.readAll().split('\n'))
        if (z.startsWith("VmRSS:")) return z.mid(6).trimmed().split(' ').front().toDouble() / 1024;
    return 0;
}

// Reloading the open unit up to its first paint, ten times; the memory the
// process holds after the first load and after the tenth reload. The reload
// is the one a change on disk starts: under the modern rules F5 keeps a file
// unchanged since it was read as shown.
// state.range(0): 0 the classic rules, 1 the modern ones.
void Neuladen(benchmark::State& state) {
    TAufbau a(true, grosseUnit(), 0, state.range(0) ? Regelwerk::modern : Regelwerk::klassisch);
    a.dokument->PaintBox1->repaint();
    state.counters["rss_loaded_MiB"] = residentMiB();
    for (auto _ : state) {
        a.dokument->Neuladen(true);
        a.dokument->PaintBox1->repaint();
    }
    state.counters["rss_reloaded_MiB"] = residentMiB();
}
BENCHMARK(Neuladen)
    ->ArgName("modern")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(10);

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
