#include "CorvelUI/Corvel/Controls/PlayerTimeControl.h"
#include "Platform/Device/HeadlessDevice.h"
#include "Platform/Foundation/Bundle.h"
#include "Platform/UI/Application/UIWindow.h"
#include "Platform/UI/Controllers/UIViewController.h"

#include "Figures.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>

namespace benchmarks {
namespace {

using namespace corvel;

/// A bundle with the one image that the time control needs, so that it stands alone in a window.
std::filesystem::path writeScrubberResources() {
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "corvel-benchmark-playback";
    std::filesystem::create_directories(folder / "Images");
    std::ofstream(folder / "Images" / "Corvel-Scrubber-Live.svg")
        << R"(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="18">)"
           R"(<rect width="40" height="18" rx="4" fill="currentColor"/></svg>)";
    return folder;
}

/// One frame of plain playback: the time control alone in a phone's window, as the now-playing screen shows
/// it, with an item playing at normal speed.
void PlaybackTick(benchmark::State& state) {
    Bundle::setMainBundle(make<Bundle>("corvel-benchmarks", writeScrubberResources().string()));
    HeadlessDevice device;
    const auto window = make<UIWindow>();
    const auto controller = make<UIViewController>();
    controller->view()->setBackgroundColor(UIColor::white());
    window->setRootViewController(controller);
    window->makeKeyAndVisible();
    const auto control = make<PlayerTimeControl>();
    control->setFrame({32, 400, 311, 44});
    controller->view()->addSubview(control);
    control->update(HVNPlayerItemDurationSnapshot{
        .snapshotTime = Clock::now(), .elapsedTime = 600, .duration = 3600, .rate = 1});
    device.flush();
    for (auto _ : state)
        device.advance(1.0 / PlayerTimeControl::framesPerSecond);
}
BENCHMARK(PlaybackTick);

const Figure playbackTick("playback-tick", [] { return seconds("PlaybackTick") / blit(); });

} // namespace
} // namespace benchmarks
