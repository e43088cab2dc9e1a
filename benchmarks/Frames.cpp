/*
 * Measures the blend that other figures use as their unit, and counts the frames that the sample
 * app composites while nothing touches it. The blend is a registered benchmark, while the idle
 * count does its own work when the summary asks for it.
 */
#include "CorvelUI/Corvel/MiniPlayer/MiniPlayerViewController.h"
#include "Platform/Device/HeadlessDevice.h"

#include "Figures.h"
#include "SampleApp.h"

#include <benchmark/benchmark.h>

namespace benchmarks {
namespace {

using namespace platform;

void Blit(benchmark::State& state) {
    CGImage source(750, 1624), frame(750, 1624);
    // Half-transparent, so that the pixels have to be mixed with those beneath and not merely
    // copied.
    CGContext(source).fill(source.bounds(), UIColor::withHex(0x7224d8, 0.5));
    CGContext context(frame);
    context.fill(frame.bounds(), UIColor::white());
    for (auto _ : state)
        context.draw(source, frame.bounds());
}
BENCHMARK(Blit);

const Figure blitTime("blit-ms", [] { return blit() * 1000; });

const Figure idleFrames("idle-frames", [] {
    const example::ScratchSettings settings;
    HeadlessDevice device;
    const example::SampleApp app;
    // The mini player takes the player's path only after its delay, and then fetches its artwork.
    device.advance(corvel::MiniPlayerViewController::playerPathChangeDelay + 0.1);
    device.settle();
    // Counted from here, so that the frames of starting up are left out.
    const long before = device.compositedFrameCount();
    device.advance(10);
    return static_cast<double>(device.compositedFrameCount() - before);
});

} // namespace
} // namespace benchmarks
