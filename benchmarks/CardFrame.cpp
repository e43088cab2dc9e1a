#include "CorvelUI/Corvel/Content/CorvelContentView.h"
#include "CorvelUI/Corvel/CorvelViewController.h"
#include "CorvelUI/Corvel/MiniPlayer/MiniPlayerViewController.h"
#include "CorvelUI/Shell/TabBarController.h"
#include "CorvelUI/Utilities/Settings/Settings.h"
#include "Platform/Device/HeadlessDevice.h"
#include "Platform/Foundation/UserDefaults.h"

#include "Figures.h"
#include "SampleApp.h"

#include <algorithm>
#include <chrono>
#include <cmath>

namespace benchmarks {
namespace {

using namespace corvel;

struct CardOpening {
    /// From the lifting of the finger that taps the mini player to the first frame on the screen.
    double tapToFirstFrame = 0;
    /// Each frame after that until the card is at rest, layout included.
    std::vector<double> frames;
};

double secondsOf(const std::function<void()>& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

/// The card rising out of the sample's mini player on a phone, after one opening and closing has warmed the
/// caches as any earlier use of the app would.
const CardOpening& cardOpening() {
    static const CardOpening measured = [] {
        const example::ScratchSettings settings;
        // The tip would cover the card at its first appearance, which is not what is measured here.
        setDidPresentCorvelScrollingTip(*UserDefaults::standardUserDefaults(), true);
        HeadlessDevice device;
        const example::SampleApp app;
        device.advance(MiniPlayerViewController::playerPathChangeDelay + 0.1);
        device.settle();
        app.showNowPlaying();
        device.settle();
        app.closeNowPlaying();
        device.settle();

        CardOpening opening;
        const CGPoint artwork = device.centerOf(*app.tabs().miniPlayerViewController()->artworkView());
        device.touchDown(artwork);
        device.advance(0.05);
        opening.tapToFirstFrame = secondsOf([&] { device.touchUp(); });
        const auto isMoving = [&] {
            return app.tabs().miniPlayerPaletteInteraction()->animation() != nullptr;
        };
        for (int frame = 0; frame < 600 && isMoving(); ++frame)
            opening.frames.push_back(secondsOf([&] { device.step(); }));
        return opening;
    }();
    return measured;
}

double percentile(std::vector<double> values, double fraction) {
    if (values.empty())
        return NAN;
    const auto index = static_cast<long>(fraction * static_cast<double>(values.size() - 1) + 0.5);
    std::nth_element(values.begin(), values.begin() + index, values.end());
    return values[static_cast<size_t>(index)];
}

const Figure cardFrame("card-frame", [] { return percentile(cardOpening().frames, 0.5) / blit(); });
const Figure cardFrameP99("card-frame-p99", [] { return percentile(cardOpening().frames, 0.99) / blit(); });
const Figure cardOpen("card-open", [] { return cardOpening().tapToFirstFrame / blit(); });

} // namespace
} // namespace benchmarks
