/*
 * Shows a player's frames in a video view and reads single pixels to learn how the picture is
 * scaled and which moment it shows. The picture is drawn by a function of time, so a colour at a
 * known point tells the playback position. A second test uses the same simulated clock for
 * one-shot timers.
 */
#include "Platform/Media/Playback/MPWeakTimer.h"
#include "Platform/Media/Widgets/MPVideoView.h"

#include "support/Playback.h"
#include "support/Screen.h"

using namespace platform;
using namespace support;

namespace {

class VideoView : public ScreenTest {
protected:
    VideoView() {
        video->setFrame({0, 100, 320, 320});
        root->addSubview(video);
        video->setPlayer(player);
        // The left half of the picture is red, the right half blue; a green bar runs from left to right
        // over ten seconds, along the top.
        video->setFrameRenderer({160, 90}, [](CGContext& context, CGSize size, TimeInterval time) {
            context.fill({0, 0, size.width / 2, size.height}, red);
            context.fill({size.width / 2, 0, size.width / 2, size.height}, blue);
            context.fill({0, 0, size.width * std::min(time / 10, 1.0), 10}, green);
        });
        device.flush();
    }

    const Ref<HVNPlayer> player = makePlayer();
    const Ref<MPVideoView> video = make<MPVideoView>();
};

} // namespace

TEST_F(VideoView, ShowsTheHostsFramesFittedOrFilledAndFollowsThePlayer) {
    EXPECT_TRUE(video->readyForDisplay());
    EXPECT_EQ(video->preferredContentSize(), CGSize(160, 90));
    EXPECT_EQ(video->scaleMode(), MPVideoView::ScaleMode::aspectFit);
    // Fitted: 320 × 180 across the middle, black bars above and below.
    EXPECT_THAT(device.colorAt({100, 150}), IsColor(UIColor::black()));
    // The view covers y 100 to 420, so the fitted picture lies between 170 and 350. The point at
    // 150 was in the upper bar, and 260 is the picture's middle, with red and blue on either side
    // of x 160.
    EXPECT_THAT(device.colorAt({100, 260}), IsColor(red));
    EXPECT_THAT(device.colorAt({220, 260}), IsColor(blue));

    video->toggleScaleMode(false);
    device.flush();
    EXPECT_EQ(video->scaleMode(), MPVideoView::ScaleMode::aspectFill);
    EXPECT_THAT(device.colorAt({100, 150}), IsColor(red)) << "filled, the picture covers the whole view";

    // Filled, the picture is 320 × 160 / 90, about 569 points wide, and starts near x -124. This
    // point is then about 36% of the way across, which the bar passes after roughly 3.6 seconds.
    // At 6 seconds the bar covers 60% and the point is green.
    const CGPoint barAtFiveSeconds{80, 110};
    EXPECT_THAT(device.colorAt(barAtFiveSeconds), IsColor(red)) << "paused at the start";
    player->play();
    device.advance(6);
    EXPECT_THAT(device.colorAt(barAtFiveSeconds), IsColor(green)) << "the frames run with the position";
    player->pause();
    // The player is paused by now, so the flush has to draw the new position without the clock
    // moving.
    player->seek(0);
    device.flush();
    EXPECT_THAT(device.colorAt(barAtFiveSeconds), IsColor(red));
}

TEST_F(VideoView, AWeakTimerFiresOnTheClockUnlessItIsInvalidatedOrReleased) {
    // The timers add 1, 10 and 100, so the sum shows which of them fired.
    int fired = 0;
    const Ref<MPWeakTimer> kept = MPWeakTimer::timerWithInterval(5, false, [&] { ++fired; });
    Ref<MPWeakTimer> released = MPWeakTimer::timerWithInterval(1, false, [&] { fired += 10; });
    const Ref<MPWeakTimer> stopped = MPWeakTimer::timerWithInterval(1, false, [&] { fired += 100; });
    // Gives up the last reference to a timer that is still waiting, which has to be enough to stop
    // it, just as the explicit call below does for one that is still held.
    released = nullptr;
    stopped->invalidate();
    // By 4.9 seconds both one-second timers would have fired, and the kept one is not yet due. The
    // next step passes its 5 seconds.
    device.advance(4.9);
    EXPECT_EQ(fired, 0);
    EXPECT_TRUE(kept->isValid());
    device.advance(0.2);
    EXPECT_EQ(fired, 1);
    EXPECT_FALSE(kept->isValid());
    device.advance(10);
    EXPECT_EQ(fired, 1) << "once";
}
