#pragma once

#include <benchmark/benchmark.h>

namespace test {

/// The processor time is that of the whole process, since a software renderer works on threads of
/// its own.
inline void perFrame(benchmark::internal::Benchmark* benchmark) {
    benchmark->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();
}

} // namespace test
