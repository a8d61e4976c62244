#pragma once

#include <QCoreApplication>
#include <benchmark/benchmark.h>

// A benchmark program's main(): runs the benchmarks the command line names,
// with an application of this kind (QApplication where widgets are shown).
template <typename Application = QCoreApplication>
int runBenchmarks(int argc, char **argv)
{
    Application app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
