#pragma once
// The main of a benchmark program: the program's registrations first (component
// types, resource kinds), then Google Benchmark's usual run.
#include <benchmark/benchmark.h>

#include "app/GameRuntime.h"

#define GLOAM_BENCH_MAIN()                                                       \
    int main(int argc, char** argv) {                                            \
        app::GameRuntime::Register();                                            \
        ::benchmark::Initialize(&argc, argv);                                    \
        if (::benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;      \
        ::benchmark::RunSpecifiedBenchmarks();                                   \
        ::benchmark::Shutdown();                                                 \
        return 0;                                                                \
    }
