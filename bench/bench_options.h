// The command line every benchmark program of this folder takes: Google Benchmark's own
// options, and --short, which runs each benchmark about once (the build's check that the
// benchmarks still run; its figures mean nothing).
#pragma once

#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

namespace benchsupport {

// Whether --short was given (set by runBenchmarks and takeShortOption).
inline bool& shortRun() {
    static bool value = false;
    return value;
}

// Removes --short from the arguments and remembers it.
inline void takeShortOption(int& argc, char** argv) {
    int kept = 0;
    for (int i = 0; i < argc; ++i) {
        if (i > 0 && std::strcmp(argv[i], "--short") == 0)
            shortRun() = true;
        else
            argv[kept++] = argv[i];
    }
    argc = kept;
}

// Runs the registered benchmarks with the given arguments; 1 on an unknown argument.
inline int runBenchmarks(int argc, char** argv) {
    takeShortOption(argc, argv);
    static char shortTime[] = "--benchmark_min_time=0.001";
    std::vector<char*> args(argv, argv + argc);
    if (shortRun())
        args.insert(args.begin() + 1, shortTime);
    int count = int(args.size());
    args.push_back(nullptr);
    benchmark::Initialize(&count, args.data());
    if (benchmark::ReportUnrecognizedArguments(count, args.data()))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

} // namespace benchsupport
