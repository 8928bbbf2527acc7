#pragma once

// The smoke run of the test command sets KOLVEX_BENCH_SMOKE: each benchmark then runs its body
// once, over a set-up small enough for a sanitizer build. Without it the full sizes hold.
#include <cstdlib>

inline bool BenchSmokeRun()
{
    static const bool smoke = std::getenv("KOLVEX_BENCH_SMOKE") != nullptr;
    return smoke;
}

// The fixed iteration count of a case, one in the smoke run.
inline int BenchIterations(int full) { return BenchSmokeRun() ? 1 : full; }

// A set-up size: the full one, or the smoke run's.
template <typename T>
T BenchSize(T full, T smoke)
{
    return BenchSmokeRun() ? smoke : full;
}
