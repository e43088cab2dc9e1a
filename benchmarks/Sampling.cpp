/*
 * Times pieces of work and boils lists of times down to single numbers. A blit is timed with
 * secondsOf() and reduced with median(), which is itself percentile() at one half. The reducing
 * functions answer not a number for an empty list.
 */
#include "Sampling.h"

#include "Platform/Graphics/CGContext.h"
#include "Platform/Graphics/CGImage.h"

#include <algorithm>
#include <chrono>
#include <cmath>

namespace benchmarks {

using namespace platform;

double secondsOf(const std::function<void()>& work) {
    // A steady clock is not moved by changes to the system time.
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

double blitNow() {
    // The same blend as the Blit benchmark: half-transparent colour over a whole phone screen.
    static CGImage source(750, 1624), frame(750, 1624);
    // The images outlive the call, and the source is filled once, at the first one.
    static const bool isFilled = [] {
        CGContext(source).fill(source.bounds(), UIColor::withHex(0x7224d8, 0.5));
        return true;
    }();
    (void)isFilled;
    CGContext context(frame);
    context.fill(frame.bounds(), UIColor::white());
    constexpr int repetitions = 5;
    std::vector<double> times;
    for (int repetition = 0; repetition < repetitions; ++repetition)
        times.push_back(secondsOf([&] { context.draw(source, frame.bounds()); }));
    return median(std::move(times));
}

double percentile(std::vector<double> values, double fraction) {
    if (values.empty())
        return NAN;
    // Rounds to the nearest rank and does not average: seven values at 0.5 give 3.5, cut to index
    // 3, the middle one, while four give index 2, the upper of the middle two. The fraction must
    // lie between 0 and 1 for the index to be valid.
    const auto index = static_cast<long>(fraction * static_cast<double>(values.size() - 1) + 0.5);
    // Puts just the wanted value in its place. The list is the function's own copy, so the
    // caller's order is kept.
    std::nth_element(values.begin(), values.begin() + index, values.end());
    return values[static_cast<size_t>(index)];
}

double median(std::vector<double> values) {
    return percentile(std::move(values), 0.5);
}

double spread(const std::vector<double>& values) {
    if (values.empty())
        return NAN;
    const auto [smallest, largest] = std::minmax_element(values.begin(), values.end());
    return *largest / *smallest;
}

} // namespace benchmarks
