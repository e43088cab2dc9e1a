/*
 * Feeds mouse presses, moves and lifts to an object that turns them into touches, and checks what
 * gesture recognizers and views make of them. The grip given with the press decides how many
 * fingers there are and how they behave. Simulated time has to pass between the moves, so the
 * fixture's drag advances the device a frame at a time. A drag ends with the button still down,
 * which lets a test read the recognizers in mid-gesture before it lifts.
 */
#include "Platform/Device/Private/MouseFingers.h"
#include "Platform/Layers/CADisplayLink.h"
#include "Platform/UI/Touches/UIPanGestureRecognizer.h"
#include "Platform/UI/Touches/UIPinchGestureRecognizer.h"

#include "support/Screen.h"

namespace platform {
namespace {

using Grip = MouseFingers::Grip;

/// What a person does with the mouse in the window, and what the app's views feel.
class MouseFingering : public support::ScreenTest {
protected:
    // Both recognizers sit on one view that fills the screen, so each drag reaches the two of them
    // whatever its grip. They are made by their member initializers, which run before this body.
    MouseFingering() {
        view = addBox({0, 0, 375, 812});
        view->addGestureRecognizer(pan);
        view->addGestureRecognizer(pinch);
        pan->minimumNumberOfTouches = 1;
    }

    // Leaves the button pressed, so the caller has to lift it. From y 300 to 400 the mouse moves
    // in ten steps of 10 points, one per frame.
    void drag(Grip grip, CGPoint from, CGPoint to) {
        mouse.press(from, grip);
        for (int step = 1; step <= 10; ++step) {
            device.advance(frameInterval);
            // Each point is worked out from the start rather than from the last point, so rounding
            // does not add up and the tenth step lands on `to`.
            mouse.move(from + (to - from) * (step / 10.0));
        }
        // No advance follows the last move, so this flush is what gives it a chance to be handled
        // before the caller looks.
        device.flush();
    }

    Ref<UIView> view;
    Ref<UIPanGestureRecognizer> pan = make<UIPanGestureRecognizer>();
    Ref<UIPinchGestureRecognizer> pinch = make<UIPinchGestureRecognizer>();
    MouseFingers mouse;
};

TEST_F(MouseFingering, TheButtonIsOneFingerAndShiftMakesTwo) {
    drag(Grip::single, {100, 300}, {100, 400});
    EXPECT_EQ(pan->state(), UIGestureRecognizerState::changed);
    EXPECT_EQ(pan->numberOfTouches(), 1u);
    EXPECT_NEAR(pan->translationInView(nullptr).y, 100, 0.5);
    mouse.lift();
    // The lift has to be handled before the next press, so that the second drag starts a new
    // gesture instead of carrying on the first.
    device.flush();

    drag(Grip::pair, {100, 300}, {100, 400});
    EXPECT_EQ(pan->numberOfTouches(), 2u);
    EXPECT_NEAR(pan->translationInView(nullptr).y, 100, 0.5) << "the two fingers move together";
    mouse.lift();
}

TEST_F(MouseFingering, ControlPinchesOpenAsTheMouseMovesRight) {
    drag(Grip::pinch, {187, 400}, {227, 400});
    EXPECT_EQ(pinch->state(), UIGestureRecognizerState::changed);
    // The mouse goes 40 points to the right, from 187 to 227, and each finger moves out by as
    // much: 80 / 40 = 2.
    EXPECT_NEAR(pinch->scale(), 2, 0.01) << "from 40 points either side to 80";
    mouse.lift();
}

TEST_F(MouseFingering, TheRightButtonPressesHarderAndHarder) {
    CGFloat force = 0;
    class Feeler : public UIView {
    public:
        // Points at the test's own variable. It has no initial value, so it must be set before a
        // touch can arrive.
        CGFloat* force;
        void touchesMoved(UITouch& touch) override { *force = touch.force(); }
    };
    const auto feeler = make<Feeler>();
    feeler->force = &force;
    feeler->setFrame({0, 0, 375, 812});
    // Added after the fixture's box and as large as it, so this view lies on top and receives the
    // touch.
    root->addSubview(feeler);
    mouse.press({100, 100}, Grip::firm);
    // The mouse does not move during the press. The growing force alone has to bring about
    // `touchesMoved`, or `force` would stay 0.
    device.advance(0.1);
    const CGFloat early = force;
    device.advance(0.5);
    EXPECT_GT(early, 1);
    EXPECT_EQ(force, UITouch::maximumPossibleForce);
    mouse.lift();
}

} // namespace
} // namespace platform
