#include "CorvelUI/Corvel/Content/CorvelContentView.h"
#include "CorvelUI/Corvel/CorvelViewController.h"
#include "CorvelUI/Corvel/MiniPlayer/MiniPlayerViewController.h"
#include "CorvelUI/Shell/TabBarController.h"
#include "CorvelUI/Utilities/Settings/Settings.h"
#include "Platform/Device/HeadlessDevice.h"
#include "Platform/Foundation/UserDefaults.h"

#include "Figures.h"
#include "SampleApp.h"
#include "Sampling.h"

#include <chrono>
#include <optional>

namespace benchmarks {
namespace {

using namespace corvel;

/// Every figure of the card is in blits, each opening's divided by a blit timed right beside it.
struct CardOpenings {
    /// From the lifting of the finger that taps the mini player to the first frame on the screen, one for
    /// each opening.
    std::vector<double> tapToFirstFrame;
    /// The median frame of each opening, from the first frame until the card is at rest, layout included.
    std::vector<double> medianFrame;
    /// Every frame of every opening.
    std::vector<double> frames;
};

/// The card rising out of the sample's mini player on a phone, opened and closed again several times, after
/// one opening and closing has warmed the caches as any earlier use of the app would.
CardOpenings measureCardOpenings() {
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

    CardOpenings openings;
    const CGPoint artwork = device.centerOf(*app.tabs().miniPlayerViewController()->artworkView());
    const auto isMoving = [&] { return app.tabs().miniPlayerPaletteInteraction()->animation() != nullptr; };
    for (int sample = 0; sample < samplesPerFigure; ++sample) {
        const double blitBefore = blitNow();
        device.touchDown(artwork);
        device.advance(0.05);
        // The lift does all that the instant holds, the artwork arriving in full after the first frame
        // among it, but that frame is what the finger waits for.
        std::optional<double> tapToFirstFrame;
        const auto lifted = std::chrono::steady_clock::now();
        device.setFrameObserver([&] {
            if (!tapToFirstFrame)
                tapToFirstFrame =
                    std::chrono::duration<double>(std::chrono::steady_clock::now() - lifted).count();
        });
        device.touchUp();
        device.setFrameObserver(nullptr);
        std::vector<double> frames;
        for (int frame = 0; frame < 600 && isMoving(); ++frame)
            frames.push_back(secondsOf([&] { device.step(); }));
        const double unit = (blitBefore + blitNow()) / 2;
        if (frames.empty() || !app.nowPlaying() || !tapToFirstFrame)
            return CardOpenings{};
        openings.tapToFirstFrame.push_back(*tapToFirstFrame / unit);
        for (double& frame : frames)
            frame /= unit;
        openings.medianFrame.push_back(median(frames));
        openings.frames.insert(openings.frames.end(), frames.begin(), frames.end());
        app.closeNowPlaying();
        device.settle();
    }
    return openings;
}

const CardOpenings& cardOpenings() {
    static const CardOpenings measured = measureCardOpenings();
    return measured;
}

/// The same with every frame painted on the main thread alone.
const CardOpenings& cardOpeningsOnOneThread() {
    static const CardOpenings measured = [] {
        const int threads = Compositor::paintingThreads();
        Compositor::setPaintingThreads(1);
        CardOpenings openings = measureCardOpenings();
        Compositor::setPaintingThreads(threads);
        return openings;
    }();
    return measured;
}

const Figure cardFrame("card-frame", [] { return median(cardOpenings().medianFrame); });
const Figure cardFrameSpread("card-frame-spread", [] { return spread(cardOpenings().medianFrame); });
const Figure cardFrameP99("card-frame-p99", [] { return percentile(cardOpenings().frames, 0.99); });
const Figure cardOpen("card-open", [] { return median(cardOpenings().tapToFirstFrame); });
const Figure cardOpenSpread("card-open-spread", [] { return spread(cardOpenings().tapToFirstFrame); });
const Figure cardFrameOneThread("card-frame-1thread",
                                [] { return median(cardOpeningsOnOneThread().medianFrame); });
const Figure cardFrameOneThreadSpread("card-frame-1thread-spread",
                                      [] { return spread(cardOpeningsOnOneThread().medianFrame); });
const Figure cardOpenOneThread("card-open-1thread",
                               [] { return median(cardOpeningsOnOneThread().tapToFirstFrame); });
const Figure cardOpenOneThreadSpread("card-open-1thread-spread",
                                     [] { return spread(cardOpeningsOnOneThread().tapToFirstFrame); });

} // namespace
} // namespace benchmarks
