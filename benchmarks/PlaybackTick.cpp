#include "CorvelUI/Corvel/Controls/PlayerTimeControl.h"
#include "CorvelUI/Corvel/Controls/SorvaneCorvelControlsViewController.h"
#include "CorvelUI/Corvel/CorvelViewController.h"
#include "CorvelUI/Corvel/MiniPlayer/MiniPlayerViewController.h"
#include "CorvelUI/Corvel/Screen/CorvelScrollingTipView.h"
#include "CorvelUI/Shell/TabBarController.h"
#include "Platform/Device/HeadlessDevice.h"
#include "Platform/Media/Playback/HVNPlayer.h"
#include "Platform/Media/Widgets/VTUMarqueeView.h"

#include "ExamplePlayer.h"
#include "Figures.h"
#include "SampleApp.h"

#include <benchmark/benchmark.h>

namespace benchmarks {
namespace {

using namespace corvel;

/// One frame of plain playback: the sample's now-playing controls on a phone, the item playing at normal
/// speed and the titles at rest, so that only the scrubber has anything to show.
void PlaybackTick(benchmark::State& state) {
    const example::ScratchSettings settings;
    HeadlessDevice device;
    const example::SampleApp app;
    device.advance(MiniPlayerViewController::playerPathChangeDelay + 0.1);
    app.player().player()->play();
    app.showNowPlaying();
    device.settle();
    // The first opening offers its tip; a person puts it away before listening.
    if (const auto& tip = app.nowPlaying()->scrollingTipView()) {
        device.tap(tip->doneButton());
        device.settle();
    }
    SorvaneCorvelControlsViewController& controls = *app.nowPlaying()->controlsViewController();
    // A scrolling title is not playback: it would be measured here every few seconds.
    controls.titleMarqueeView()->setMarqueeEnabled(false);
    controls.subtitleMarqueeView()->setMarqueeEnabled(false);
    device.settle();
    for (auto _ : state)
        device.advance(1.0 / PlayerTimeControl::framesPerSecond);
}
BENCHMARK(PlaybackTick);

const Figure playbackTick("playback-tick", [] { return seconds("PlaybackTick") / blit(); });

} // namespace
} // namespace benchmarks
