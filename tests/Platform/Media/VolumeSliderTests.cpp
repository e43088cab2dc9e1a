/*
 * Checks a slider that shows and sets a loudness, either the system's or that of a remote route it
 * has been given. Changes run both ways: setting the volume moves the slider, and dragging the
 * thumb sets the volume. The system volume is shared by the process, so tests that depend on a
 * certain level set it first. Others measure the track between the end images and its colour on
 * the screen.
 */
#include "Platform/Graphics/CGContext.h"
#include "Platform/Media/Playback/MPAVRoute.h"
#include "Platform/Media/Playback/MPAVRoutingController.h"
#include "Platform/Media/Playback/MPSystemVolume.h"
#include "Platform/Media/Widgets/MPVolumeSlider.h"
#include "Platform/UI/Constraints/UILayoutGuide.h"

#include "support/Screen.h"

namespace platform {
namespace {

using support::IsColor;
using support::IsRect;

// A plain block stands in for an icon. The two ends get different widths, 12 and 20, so that a
// layout which mixed them up would give wrong track edges.
Ref<UIImage> speaker(CGFloat width) {
    return UIImage::render({width, 16}, 2, [&](CGContext& context) {
        context.fill({0, 0, width, 16}, support::red);
    });
}

class VolumeSlider : public support::ScreenTest {
protected:
    VolumeSlider() {
        slider->setMinimumValueImage(speaker(12));
        slider->setMaximumValueImage(speaker(20));
        slider->setMaximumTrackTintColor(UIColor::withWhite(0.87));
        slider->setFrame({20, 400, 335, 32});
        root->addSubview(slider);
        device.flush();
    }

    /// The thumb's centre on screen.
    CGPoint thumb() const { return slider->convertPointToView(slider->thumbRect().center(), nullptr); }

    const Ref<MPVolumeSlider> slider = make<MPVolumeSlider>(CGRect{}, MPVolumeSliderStyle::nowPlaying);
};

TEST_F(VolumeSlider, ShowsTheSystemVolumeAndFollowsItsChanges) {
    EXPECT_FLOAT_EQ(slider->value(), MPSystemVolume::volume());
    MPSystemVolume::setVolume(0.2f);
    EXPECT_FLOAT_EQ(slider->value(), 0.2f);
    MPSystemVolume::setVolume(7);
    EXPECT_FLOAT_EQ(slider->value(), 1) << "limited to the loudest";
    // A value that is not a number is ignored: the volume stays at the 1 that the previous step
    // was limited to.
    MPSystemVolume::setVolume(std::numeric_limits<float>::quiet_NaN());
    EXPECT_FLOAT_EQ(MPSystemVolume::volume(), 1);
}

TEST_F(VolumeSlider, DraggingTheThumbSetsTheSystemVolume) {
    MPSystemVolume::setVolume(0.5f);
    device.flush();
    const CGPoint start = thumb();
    // The track is under 300 points long, so 400 runs past its end from anywhere on it, and the
    // value has to stop at 0.
    device.drag(start, {start.x - 400, start.y}, 0.3);
    EXPECT_FLOAT_EQ(MPSystemVolume::volume(), 0);
    device.settle();
    EXPECT_LT(thumb().x, start.x - 100);
}

TEST_F(VolumeSlider, ItsTrackGuideLiesBetweenTheEndImages) {
    const CGRect track = slider->trackRectForBounds(slider->bounds());
    EXPECT_THAT(slider->trackLayoutGuide()->layoutFrame(), IsRect(track));
    // Each end image takes its own width and 10 points of space. The track runs from 22 to 335 -
    // 30 = 305.
    EXPECT_EQ(track.minX(), 12 + 10);
    EXPECT_EQ(track.maxX(), 335 - 20 - 10);
    EXPECT_EQ(track.height(), 3);

    slider->setMaximumValueImage(nullptr);
    device.flush();
    EXPECT_THAT(slider->trackLayoutGuide()->layoutFrame(),
                IsRect(slider->trackRectForBounds(slider->bounds())));
    // With the image gone its space goes too, and the track reaches the slider's full width.
    EXPECT_EQ(slider->trackLayoutGuide()->layoutFrame().maxX(), 335);
}

TEST_F(VolumeSlider, TheRestOfTheTrackTakesItsTint) {
    // At volume 0 the thumb stands at the left end, so the right part of the track shows the
    // colour for the remainder.
    MPSystemVolume::setVolume(0);
    device.flush();
    // Moves the track by the slider's origin, as pixels are read in screen coordinates. The point
    // sampled is at x 20 + 305 - 20 = 305.
    const CGRect track = slider->trackRectForBounds(slider->bounds()).offsetBy(20, 400);
    EXPECT_THAT(device.colorAt({track.maxX() - 20, track.midY()}), IsColor(UIColor::withWhite(0.87), 0.03));
}

TEST_F(VolumeSlider, ARemoteRouteHasALoudnessOfItsOwn) {
    MPSystemVolume::setVolume(0.8f);
    const auto kitchen = make<MPAVRoute>(MPAVRoute::Kind::speaker, "Kitchen");
    kitchen->setVolume(0.3f);
    // The slider takes the route's loudness at once, so 0.3 replaces the system's 0.8 without a
    // flush.
    slider->setRoute(kitchen);
    EXPECT_FLOAT_EQ(slider->value(), 0.3f);

    device.flush();
    const CGPoint start = thumb();
    device.drag(start, {start.x + 400, start.y}, 0.3);
    EXPECT_FLOAT_EQ(kitchen->volume(), 1);
    EXPECT_FLOAT_EQ(MPSystemVolume::volume(), 0.8f) << "the device's loudness stays";

    kitchen->setVolume(0.1f);
    EXPECT_FLOAT_EQ(slider->value(), 0.1f) << "follows the route";
    // While a remote route is set, changes to the system volume pass the slider by. The 0.6 shows
    // up once the device's route is given back below.
    MPSystemVolume::setVolume(0.6f);
    EXPECT_FLOAT_EQ(slider->value(), 0.1f);

    slider->setRoute(MPAVRoutingController::systemRoute());
    EXPECT_FLOAT_EQ(slider->value(), 0.6f) << "the device's route is the system volume";
}

} // namespace
} // namespace platform
