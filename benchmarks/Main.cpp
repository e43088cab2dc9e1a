/*
 * Runs the benchmarks and then prints the summary of figures. Figures at namespace scope enter
 * themselves in a map before main() starts; the reporter notes the time of each benchmark as it is
 * reported, and the figures' functions read those times through seconds() at the end.
 */
#include "Figures.h"

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <cmath>
#include <map>
#include <string_view>

namespace benchmarks {
namespace {

// A local static exists from the first call, so a Figure in another source file can register
// whatever the order in which the files' globals are set up.
std::map<std::string, std::function<double()>>& figures() {
    static std::map<std::string, std::function<double()>> all;
    return all;
}

std::map<std::string, double> secondsByBenchmark;

class RecordingReporter : public benchmark::ConsoleReporter {
public:
    RecordingReporter() : ConsoleReporter(OO_Tabular) {}

    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            // Aggregates such as means are passed over, and a failed run leaves no entry. The time
            // is kept in seconds per iteration, whatever unit the benchmark is shown in.
            if (run.run_type == Run::RT_Iteration && !run.error_occurred)
                secondsByBenchmark[run.run_name.function_name] =
                    run.real_accumulated_time / static_cast<double>(run.iterations);
        }
    }
};

} // namespace

Figure::Figure(std::string name, std::function<double()> compute) {
    // A second figure of the same name is dropped, since emplace() keeps the first.
    figures().emplace(std::move(name), std::move(compute));
}

double seconds(const std::string& benchmarkName) {
    const auto found = secondsByBenchmark.find(benchmarkName);
    return found == secondsByBenchmark.end() ? NAN : found->second;
}

} // namespace benchmarks

int main(int argc, char** argv) {
    // Comes before the benchmark library sees the arguments, as it would reject this option as
    // unrecognized.
    if (argc == 2 && std::string_view(argv[1]) == benchmarks::peakMemoryProbeOption)
        return benchmarks::runPeakMemoryProbe();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmarks::RecordingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);

    fmt::print("\n");
    for (const auto& [name, compute] : benchmarks::figures())
        fmt::print("{} {:.3g}\n", name, compute());
}
