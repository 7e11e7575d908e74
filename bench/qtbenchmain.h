#pragma once
// The main function of a benchmark that draws through Qt: an application
// object on the offscreen platform unless one is chosen, then the benchmarks.
#include <QGuiApplication>
#include <benchmark/benchmark.h>

#include <cstdlib>

#define VELTRANO_QT_BENCHMARK_MAIN()                                                               \
    int main(int argc, char** argv) {                                                              \
        if (!std::getenv("QT_QPA_PLATFORM")) ::setenv("QT_QPA_PLATFORM", "offscreen", 1);          \
        QGuiApplication anwendung(argc, argv);                                                     \
        benchmark::Initialize(&argc, argv);                                                        \
        benchmark::RunSpecifiedBenchmarks();                                                       \
        benchmark::Shutdown();                                                                     \
        return 0;                                                                                  \
    }
