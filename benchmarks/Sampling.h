#pragma once

#include <functional>
#include <vector>

namespace benchmarks {

/// How many openings or flings a figure of frames is taken over: one alone says more about what else the
/// machine was doing at that moment than about the code.
inline constexpr int samplesPerFigure = 7;

/// The wall-clock time that `work` takes, in seconds.
double secondsOf(const std::function<void()>& work);

/// One blit timed now, as the median of a few: a frame measured just before or after it is divided by what
/// the machine gave at that moment, rather than by a blit timed at another point of the run.
double blitNow();

double median(std::vector<double> values);
/// The value below which `fraction` of the values lie.
double percentile(std::vector<double> values, double fraction);
/// The largest value over the smallest: 1 when every sample agrees.
double spread(const std::vector<double>& values);

} // namespace benchmarks
