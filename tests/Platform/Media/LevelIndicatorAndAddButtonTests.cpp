/*
 * Checks two media widgets by reading pixels and state from a simulated screen: an indicator with
 * moving level bars, and a button that layers two tinted images. Each fixture sizes its widget,
 * centres it at 100, 200 and flushes the device, so the tests can sample colours at fixed points.
 * Time passes only when a test advances the device.
 */
#include "Platform/Media/Widgets/VTUCorvelIndicatorView.h"
#include "Platform/Media/Widgets/VTUHalfTintedTransportButton.h"

#include "support/Screen.h"

namespace platform {
namespace {

using support::IsColor;

class LevelIndicator : public support::ScreenTest {
protected:
    LevelIndicator() {
        // Sizing comes before centring, since the frame that the tests sample follows from both.
        indicator->sizeToFit();
        indicator->setCenter({100, 200});
        indicator->setLevelGuttersColor(support::blue);
        root->addSubview(indicator);
        device.flush();
    }

    /// Whether the bars differ after a few frames.
    bool moves() {
        // Compares the level values rather than pixels, so it also works while the view is hidden
        // or detached.
        const std::vector<CGFloat> before = indicator->levels();
        device.advance(0.2);
        return indicator->levels() != before;
    }

    const Ref<VTUCorvelIndicatorView> indicator = make<VTUCorvelIndicatorView>();
};

TEST_F(LevelIndicator, FourBarsStandStillUntilPlaying) {
    EXPECT_EQ(indicator->numberOfLevels(), 4);
    // Four bars 3 wide with three gaps of 2 make 18 by 13.
    EXPECT_EQ(indicator->bounds().size, (CGSize{4 * 3 + 3 * 2, 13}));
    EXPECT_FALSE(indicator->isAnimating());
    EXPECT_FALSE(moves());
    // Each bar stands on the bottom in the gutters' colour, the tallest reaching high.
    const CGRect frame = indicator->frame();
    // With bars repeating every 5 points, 1.5 is the middle of the first and 16.5 the middle of
    // the fourth. The first is filled at its foot but white near the top, so it is short, while
    // the fourth is still blue 3 points below the top.
    EXPECT_THAT(device.colorAt({frame.minX() + 1.5, frame.maxY() - 1}), IsColor(support::blue));
    EXPECT_THAT(device.colorAt({frame.minX() + 16.5, frame.minY() + 3}), IsColor(support::blue));
    EXPECT_THAT(device.colorAt({frame.minX() + 1.5, frame.minY() + 1}), IsColor(UIColor::white()));

    indicator->setPlaybackState(VTUCorvelIndicatorPlaybackState::playing);
    EXPECT_TRUE(indicator->isAnimating());
    EXPECT_TRUE(moves());
    indicator->setPlaybackState(VTUCorvelIndicatorPlaybackState::none);
    EXPECT_FALSE(moves());
}

TEST_F(LevelIndicator, AsksForFramesOnlyWhileItCanBeSeen) {
    indicator->setPlaybackState(VTUCorvelIndicatorPlaybackState::playing);
    indicator->setHidden(true);
    EXPECT_FALSE(indicator->isAnimating());
    indicator->setHidden(false);
    EXPECT_TRUE(indicator->isAnimating());
    // The fixture's own reference keeps the view alive here. Its playback state isn't set again,
    // so adding it back must be enough to resume the movement.
    indicator->removeFromSuperview();
    EXPECT_FALSE(indicator->isAnimating());
    EXPECT_FALSE(moves());
    root->addSubview(indicator);
    EXPECT_TRUE(moves());
}

class AddButton : public support::ScreenTest {
protected:
    AddButton() {
        // Both images are red, a colour no test expects on screen, so finding green or blue proves
        // that the image was recoloured.
        button->setRegularImage(square(28, support::red));
        button->setTintedImage(square(10, support::red));
        button->setRegularImageColor(support::green);
        button->setTintColor(support::blue);
        button->sizeToFit();
        button->setCenter({100, 200});
        root->addSubview(button);
        device.flush();
    }

    static Ref<UIImage> square(CGFloat side, UIColor color) {
        return UIImage::render({side, side}, 2, [&](CGContext& context) {
            context.fill({0, 0, side, side}, color);
        });
    }

    const Ref<VTUHalfTintedTransportButton> button = make<VTUHalfTintedTransportButton>();
};

TEST_F(AddButton, DrawsItsRegularImageInItsColourAndTheOtherInTheTint) {
    EXPECT_EQ(button->bounds().size, (CGSize{28, 28}));
    // The button spans 86 to 114 across and the small square 95 to 105. The centre lies in both
    // and shows the tint, so the small image is on top; 89, 189 lies in the large one only.
    EXPECT_THAT(device.colorAt({100, 200}), IsColor(support::blue));
    EXPECT_THAT(device.colorAt({89, 189}), IsColor(support::green));
    button->setRegularImage(nullptr);
    device.flush();
    EXPECT_THAT(device.colorAt({89, 189}), IsColor(UIColor::white()));
    // Without the regular image the size falls back to that of the tinted one, 10 by 10.
    EXPECT_EQ(button->sizeThatFits({}), (CGSize{10, 10}));
}

TEST_F(AddButton, ATapReportsATouchUpInsideAndAPressFadesIt) {
    int taps = 0;
    // Holds the registration for the length of the test. It is declared after the counter its
    // handler refers to, so it is destroyed first.
    const Subscription target =
        button->addTarget(UIControlEvents::touchUpInside, [&](UIControl&) { ++taps; });
    device.touchDown({100, 200});
    device.flush();
    // Sampled while the finger is still down, at a point only the regular image covers; the same
    // point must be plain green again after release.
    EXPECT_THAT(device.colorAt({89, 189}), testing::Not(IsColor(support::green)));
    device.touchUp();
    EXPECT_EQ(taps, 1);
    EXPECT_THAT(device.colorAt({89, 189}), IsColor(support::green));
}

} // namespace
} // namespace platform
