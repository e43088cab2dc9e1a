/*
 * Drives transport buttons on a simulated screen and checks their size, press animation, tint, hit
 * area and hold behaviour. Touches go in through the device, time moves only when a test advances
 * it, and results are read from layers, frames or pixel colours. Layout has to be flushed after
 * views are added or resized, before frames are read or touches sent. The last fixture joins a
 * button to a transport controller and a player, so a touch can be followed through to the queue
 * and the elapsed time.
 */
#include "CorvelUI/Corvel/Transport/CorvelTransportButton.h"
#include "CorvelUI/Corvel/Transport/CorvelTransportControlStackView.h"
#include "CorvelUI/Corvel/Transport/TransportControlsController.h"
#include "CorvelUI/Utilities/Views/ControlEventHandler.h"
#include "Platform/Foundation/NSCoder.h"
#include "Platform/Graphics/CGContext.h"

#include "support/Playback.h"
#include "support/Screen.h"

using namespace corvel;
using namespace support;

namespace {

using Configuration = TransportControlsController::ButtonConfiguration;
using enum Configuration::Action;

// The alwaysOriginal mode keeps the square red; as a template image it would take on the button's
// tint.
Ref<UIImage> square(CGSize size) {
    return UIImage::render(size, 2,
                           [&](CGContext& context) {
                               context.fill({{}, size}, red);
                           })
        ->withRenderingMode(UIImageRenderingMode::alwaysOriginal);
}

class TransportButtons : public ScreenTest {
protected:
    /// A button with a red square of `imageSide` points, centred at `center` of the root view.
    Ref<CorvelTransportButton> addButton(CGPoint center, CGFloat imageSide = 20) {
        const auto button = make<CorvelTransportButton>();
        button->setImage(square({imageSide, imageSide}));
        // The image has to be set before this, since the size depends on it. A 20-point image
        // gives a 44 by 44 button, so a centre of (100, 200) puts the frame's origin at (78, 178).
        const CGSize size = button->intrinsicContentSize();
        button->setFrame({center.x - size.width / 2, center.y - size.height / 2, size.width, size.height});
        root->addSubview(button);
        device.flush();
        return button;
    }

    /// Where the disc and the image are now, on screen.
    static CGFloat discScale(const CorvelTransportButton& button) {
        // The presentation layer holds the value in mid-animation, whereas the model layer already
        // holds the final one. With no rotation, the transform's a is the horizontal scale.
        return button.highlightIndicatorView()->layer().presentation().transform.a;
    }
    static CGFloat discAlpha(const CorvelTransportButton& button) {
        return button.highlightIndicatorView()->layer().presentation().opacity;
    }
    static CGFloat imageScale(const CorvelTransportButton& button) {
        return button.imageView()->layer().presentation().transform.a;
    }
};

// Each axis takes the larger of the image and the disc: a 60 by 30 image beside a 44-point disc
// gives 60 by 44.
TEST_F(TransportButtons, AreNeverSmallerThanTheirDisc) {
    const auto small = addButton({100, 100});
    EXPECT_EQ(small->intrinsicContentSize(), CGSize(44, 44));

    const auto wide = make<CorvelTransportButton>();
    wide->setImage(square({60, 30}));
    EXPECT_EQ(wide->intrinsicContentSize(), CGSize(60, 44));

    small->setHighlightIndicatorWidth(60);
    EXPECT_EQ(small->intrinsicContentSize(), CGSize(60, 60));
    device.flush();
    const UIView& disc = *small->highlightIndicatorView();
    EXPECT_EQ(disc.bounds().size, CGSize(60, 60));
    // Bounds ignore the transform and the frame includes it: 60 points at the resting scale of 1.4
    // make 84.
    EXPECT_EQ(disc.frame().size, CGSize(84, 84)) << "at rest, the disc is scaled up";
    EXPECT_EQ(disc.layer().cornerRadius(), 30);
}

TEST_F(TransportButtons, APressDarkensADiscAndShrinksTheImageAndTheReleaseUndoesIt) {
    const auto button = addButton({100, 200});
    // At 18 points from the centre this is outside the image, which reaches 10, but inside the
    // pressed disc, which reaches 22 * 1.2 = 26.4.
    const CGPoint onDiscBesideImage{100, 200 - 18};
    EXPECT_THAT(device.colorAt(onDiscBesideImage), IsColor(UIColor::white()));

    device.touchDown({100, 200});
    device.advance(0.2);
    EXPECT_NEAR(discAlpha(*button), 0.1, 1e-6);
    EXPECT_NEAR(discScale(*button), 1.2, 1e-6);
    EXPECT_NEAR(imageScale(*button), 0.8, 1e-6);
    // A black disc at opacity 0.1 over white leaves a white level of 0.9.
    EXPECT_THAT(device.colorAt(onDiscBesideImage), IsColor(UIColor::withWhite(0.9)));
    // The image's half width falls from 10 to 10 * 0.8 = 8, so 9 points out now shows the disc.
    EXPECT_THAT(device.colorAt({100 + 9, 200}), IsColor(UIColor::withWhite(0.9)))
        << "the image's edge has moved in";
    keepPicture("transport-button-pressed");

    // The disc grows back over 0.2 s, but fades with the image over 0.47 s.
    device.touchUp();
    device.advance(0.2);
    EXPECT_NEAR(discScale(*button), 1.4, 1e-6);
    // The fade is still under way here, so only loose bounds are checked; the remaining 0.27 s
    // completes the 0.47 s.
    EXPECT_GT(discAlpha(*button), 0.01);
    EXPECT_LT(imageScale(*button), 0.99);
    device.advance(0.27);
    EXPECT_NEAR(discAlpha(*button), 0, 1e-6);
    EXPECT_NEAR(imageScale(*button), 1, 1e-6);
    EXPECT_THAT(device.colorAt(onDiscBesideImage), IsColor(UIColor::white()));
}

TEST_F(TransportButtons, ALayoutDuringAPressKeepsTheImageSmall) {
    const auto button = addButton({100, 200});
    device.touchDown({100, 200});
    device.advance(0.3);
    // In a 60-point button the 20-point image starts at 20. Shrunk to 16 about its centre, it
    // starts at 22. Layout must therefore set bounds and centre: assigning a 20-point frame under
    // the 0.8 scale would stretch the bounds to 25.
    button->setFrame({50, 150, 60, 60});
    device.flush();
    EXPECT_EQ(button->imageView()->bounds().size, CGSize(20, 20));
    EXPECT_THAT(button->imageView()->frame(), IsRect({20 + 2, 20 + 2, 16, 16}));
    device.touchUp();
}

TEST_F(TransportButtons, TheTintSaysWhetherTheButtonIsEnabled) {
    root->setTintColor(blue);
    const auto button = addButton({100, 200});
    EXPECT_EQ(button->tintColor(), blue) << "until it is first told, it keeps the tint it inherits";
    button->setEnabled(false);
    EXPECT_EQ(button->tintColor(), UIColor::withWhite(0, 0.5));
    // Enabling again gives black and does not bring back the inherited blue.
    button->setEnabled(true);
    EXPECT_EQ(button->tintColor(), UIColor::black());
}

TEST_F(TransportButtons, TheDiscFollowsTheImageWhereverTheButtonPutsIt) {
    const auto button = make<CorvelTransportButton>(CGRect{20, 100, 200, 60});
    button->setImage(square({20, 20}));
    // The title shares the width with the image and pushes it away from the button's middle.
    button->setTitle("Next");
    button->setTitleColor(UIColor::black());
    root->addSubview(button);
    device.flush();
    const CGRect image = button->imageView()->frame();
    const CGRect disc = button->highlightIndicatorView()->frame();
    // Without this condition, a disc that was simply centred on the button would pass the checks
    // below too.
    EXPECT_NE(image.midX(), button->bounds().midX());
    EXPECT_DOUBLE_EQ(disc.midX(), image.midX());
    EXPECT_DOUBLE_EQ(disc.midY(), image.midY());
    // Subviews are drawn from first to last, so the front of the list lies beneath the others.
    EXPECT_EQ(button->subviews().front(), button->highlightIndicatorView()) << "under the image and title";
}

TEST_F(TransportButtons, TheRowPassesTouchesOnToWidenedButtons) {
    const auto left = make<CorvelTransportButton>();
    const auto right = make<CorvelTransportButton>();
    const auto row = make<CorvelTransportControlStackView>(std::vector<Ref<UIView>>{left, right});
    row->setSpacing(40);
    // The row covers x from 100 to 228 and y from 300 to 344, and the taps below are measured from
    // those edges.
    row->setFrame({100, 300, 44 + 40 + 44, 44});
    root->addSubview(row);
    int taps = 0;
    for (const auto& button : {left, right}) {
        button->setImage(square({20, 20}));
        // Negative insets enlarge the area, here by 12 points on each side. The row must accept
        // points beyond its own bounds, or such touches would not reach the buttons.
        button->setHitRectInsets(UIEdgeInsets::all(-12));
        addHandler(*button, UIControlEvents::touchUpInside, [&](UIControl&) { ++taps; });
    }
    device.flush();

    device.tap({100 - 10, 300 + 22});
    device.tap({100 + 128 + 10, 300 - 10});
    EXPECT_EQ(taps, 2) << "just outside the row, inside a button's wider area";
    // 14 points to the left is beyond the 12 that were added, so the count stays at 2.
    device.tap({100 - 14, 300 + 22});
    EXPECT_EQ(taps, 2);
    EXPECT_FALSE(row->pointInside({-14, 22}));
    // In the row's coordinates the widened buttons end at 56 and begin again at 72. The point at
    // 64 is in neither, yet it still belongs to the row.
    EXPECT_TRUE(row->pointInside({64, 22})) << "between the two buttons";
}

TEST_F(TransportButtons, OnlyTheRowCanBeDecoded) {
    // A row decoded from an empty coder has no size and no buttons, so not even its origin is
    // inside.
    EXPECT_TRUE(decode<CorvelTransportControlStackView>(NSCoder{})->pointInside({0, 0}) == false);
    // The expected message is matched as a regular expression, hence the escaped parentheses.
    EXPECT_DEATH(decode<CorvelTransportButton>(NSCoder{}), "init\\(coder:\\) has not been implemented");
}

/// A player's skip button wired as the screens wire it: a tap that ends a hold does not skip.
class HeldSkip : public ScreenTest {
protected:
    HeldSkip() {
        // With the jump intervals empty, a tap on the right button moves to the next item. This
        // and play() come before update, because the configuration is built from the response
        // passed there.
        player->setCapabilities({.backwardJumpIntervals = {}, .forwardJumpIntervals = {}});
        player->play();
        transport.update(responseOf(*player));
        // This refers into transport and is not a copy, so the handlers use the configuration held
        // there when they run.
        const auto& configuration = transport.rightButtonConfiguration.value();
        addHandler(*button, UIControlEvents::touchUpInside, [&](UIControl& control) {
            // Lifting the finger after a hold also sends touchUpInside, so isHolding has to remain
            // true until this handler has run.
            if (!button->isHolding())
                configuration.handlers.at(touchUpInside)(control);
        });
        for (const auto action : {holdBegin, holdEnd}) {
            // The action is captured by value because the loop variable is gone by the time the
            // event arrives.
            addHandler(*button, action == holdBegin ? UIControlEvents::holdBegin : UIControlEvents::holdEnd,
                       [&, action](UIControl& control) { configuration.handlers.at(action)(control); });
        }
        button->setImage(square({20, 20}));
        button->setFrame({150, 300, 44, 44});
        root->addSubview(button);
        device.flush();
    }

    const Ref<HVNPlayer> player = makePlayer();
    TransportControlsController transport;
    const Ref<CorvelTransportButton> button = make<CorvelTransportButton>();
};

TEST_F(HeldSkip, AHoldSeeksAndDoesNotAlsoSkip) {
    // The hold lasts two seconds beyond the delay, so there are two seconds of winding. At ten
    // times the normal rate the total is 0.5 + 20 + 1 = 21.5 seconds.
    device.longPress(device.centerOf(*button), MPButton::holdDelay + 2);
    device.advance(1);
    // All four titles are still queued, so the release did not count as a tap.
    EXPECT_EQ(queuedTitles(*player), "ABCD");
    // Half a second at the normal rate, two winding at ten times it, and one more at the normal rate again.
    EXPECT_NEAR(player->elapsedTime(), 0.5 + 2 * HVNPlayer::heldSeekRate + 1, 0.1);
    EXPECT_EQ(player->timing().rate, 1);

    // This also shows that the holding state was cleared, since otherwise the tap would be
    // ignored.
    device.tap(device.centerOf(*button));
    device.advance(0.1);
    EXPECT_EQ(queuedTitles(*player), "BCD") << "a tap still skips";
}

} // namespace
