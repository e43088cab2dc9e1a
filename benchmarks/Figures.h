#pragma once

#include <functional>
#include <string>

namespace benchmarks {

/// One line of the summary that ends a run. Define each at namespace scope, beside the benchmarks it reads:
///
///     const Figure cacheHit("cache-hit", [] { return seconds("CacheHit") / seconds("CacheMiss"); });
///
/// Times depend on the machine, so a figure is a count, or a ratio of two times from the same run.
class Figure {
public:
    Figure(std::string name, std::function<double()> compute);
};

/// The time of one iteration of the benchmark of this name; not a number if it was filtered out.
double seconds(const std::string& benchmarkName);

/// The unit of drawing costs: the time of one alpha blend of a whole phone screen.
inline double blit() {
    return seconds("Blit");
}

/// Given alone, this option makes the program measure the example's peak memory, print it and end: a figure
/// starts it so, since the memory that a process has once held never drops from its count.
inline constexpr char peakMemoryProbeOption[] = "--peak-memory-probe";
int runPeakMemoryProbe();

} // namespace benchmarks
