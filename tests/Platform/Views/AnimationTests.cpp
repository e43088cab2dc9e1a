/*
 * Runs view animations on a simulated device and judges them by the pixels it shows. The tests
 * built on the fixture change views through an animator, an animation block or keyframes, flush
 * the device so the change takes hold, then advance its clock by a chosen time and read colours
 * back. The pixels matter because a view's frame already holds the target while the animation is
 * still on its way. Completions are gathered in local lists or flags, which also show their order
 * and how each run ended. The display link test stands apart, with a device of its own and
 * counters in place of pixels.
 */
#include "Platform/Layers/CADisplayLink.h"
#include "Platform/UI/Controls/UIImageView.h"
#include "Platform/UI/Controls/UIVisualEffectView.h"
#include "Platform/UI/Views/UIViewPropertyAnimator.h"

#include "support/Screen.h"

namespace platform {
namespace {

using support::blue;
using support::IsColor;
using support::red;
using testing::DoubleNear;
using testing::ElementsAre;

// Supplies the square that most tests move and a way to measure where it is drawn, which its frame
// can't tell during an animation.
class Animation : public support::ScreenTest {
protected:
    /// A 40-point red square at the left edge, 200 points down.
    Ref<UIView> addSquare() { return addBox({0, 200, 40, 40}, red); }

    /// Where the square is on screen, found by its pixels along its row.
    CGFloat shownX() {
        // The row at 220 runs through the middle of a square that spans 200 to 240. White has full
        // green while red, blue and the mixes between them have none, so low green marks the
        // square even as its colour changes. The half-point step limits how exact the answer can
        // be.
        for (CGFloat x = 0; x < 375; x += 0.5) {
            if (device.colorAt({x, 220}).green < 0.5)
                return x;
        }
        // No position found by the scan can be negative, so this can't be mistaken for a square at
        // the left edge.
        return -1;
    }
};

// Takes one animator through scrubbing, reversal and a natural end at the start position, checking
// pixels, model values, state and completion at each stage.
TEST_F(Animation, AScrubbedAnimatorReversedAndFinishedShowsEachPoint) {
    const auto square = addSquare();
    // The curve is deliberately uneven for what follows: ease-in at half its time has covered well
    // under half the distance, so a square found at 100 of 200 points shows that scrubbing
    // bypassed the curve.
    const auto animator = make<UIViewPropertyAnimator>(1, CAMediaTimingFunction::easeIn());
    animator->addAnimations([&] {
        square->setFrame({200, 200, 40, 40});
        square->setBackgroundColor(blue);
    });
    std::vector<UIViewAnimatingPosition> completions;
    animator->addCompletion([&](UIViewAnimatingPosition position) { completions.push_back(position); });

    // Scrubbing an animator that has not started runs its blocks, and is linear whatever the curve.
    animator->setFractionComplete(0.5);
    device.flush();
    EXPECT_EQ(animator->state(), UIViewAnimatingState::active);
    EXPECT_EQ(square->frame().origin.x, 200) << "the model is where it is going";
    EXPECT_NEAR(shownX(), 100, 0.5);
    // At half way the square spans 100 to 140, so this point lies inside it, and its colour is the
    // even mix of red and blue.
    EXPECT_THAT(device.colorAt({120, 220}), IsColor({0.5, 0, 0.5, 1}));
    // Time passes here with the animator active but not running, so the fraction must stay at 0.5.
    device.advance(0.5);
    EXPECT_NEAR(shownX(), 100, 0.5) << "a scrubbed animator stays put";

    animator->setReversed(true);
    animator->continueAnimation(nullptr, 0);
    device.flush();
    // Half of a one-second run has to be undone, which leaves 0.5 seconds. A quarter second in,
    // the square must have left 100 without reaching 0; the loose bounds allow for any easing
    // between.
    device.advance(0.25);
    EXPECT_GT(shownX(), 1);
    EXPECT_LT(shownX(), 99);
    EXPECT_TRUE(completions.empty());

    // Together with the 0.25 seconds above this makes 0.55, just past the 0.5 that remained.
    device.advance(0.3);
    EXPECT_EQ(shownX(), 0);
    EXPECT_THAT(device.colorAt({20, 220}), IsColor(red));
    // The square covered this point while scrubbed, so white here shows that nothing of it was
    // left behind.
    EXPECT_THAT(device.colorAt({120, 220}), IsColor(UIColor::white()));
    EXPECT_EQ(square->frame().origin.x, 0) << "ending at the start puts the old values back";
    EXPECT_THAT(completions, ElementsAre(UIViewAnimatingPosition::start));
    EXPECT_EQ(animator->state(), UIViewAnimatingState::inactive);
}

// Follows one square through three animators in turn, each starting from where the previous one
// left it, with a single completion list shared by all of them.
TEST_F(Animation, AnAnimatorPausesContinuesStopsAndFinishesWhereItIsTold) {
    const auto square = addSquare();
    const auto animator = make<UIViewPropertyAnimator>(1, CAMediaTimingFunction::linear());
    animator->addAnimations([&] { square->setFrame({200, 200, 40, 40}); });
    std::vector<UIViewAnimatingPosition> completions;
    animator->addCompletion([&](UIViewAnimatingPosition position) { completions.push_back(position); });

    animator->pauseAnimation();
    device.flush();
    EXPECT_EQ(shownX(), 0) << "pausing an unstarted animator runs its blocks and holds them at the start";
    animator->startAnimation();
    device.flush();
    device.advance(0.25);
    EXPECT_NEAR(shownX(), 50, 1);
    animator->pauseAnimation();
    device.advance(0.5);
    EXPECT_NEAR(shownX(), 50, 1);
    // A quarter second of a linear one-second run is a quarter of the way, or 50 of 200 points.
    // The half second spent paused adds nothing to it.
    EXPECT_NEAR(animator->fractionComplete(), 0.25, 0.01);

    // What remains, in a tenth of the time.
    animator->continueAnimation(nullptr, 0.1);
    device.flush();
    // The factor applies to the whole duration, so the remaining 150 points take 0.1 seconds. Half
    // of that, at an even pace, brings the square to about 125, far beyond the 55 or so that the
    // old speed would have given.
    device.advance(0.05);
    EXPECT_GT(shownX(), 100);
    // Passing false leaves the animator stopped rather than inactive: its completions are held
    // until finishAnimation says at which position it ended.
    animator->stopAnimation(false);
    const CGFloat stoppedAt = shownX();
    EXPECT_EQ(animator->state(), UIViewAnimatingState::stopped);
    EXPECT_NEAR(square->frame().origin.x, stoppedAt, 0.5) << "stopping makes what is shown the model";
    // Waiting past the planned end shows that time alone does not release the completions of a
    // stopped animator.
    device.advance(0.5);
    EXPECT_TRUE(completions.empty());
    animator->finishAnimation(UIViewAnimatingPosition::current);
    EXPECT_THAT(completions, ElementsAre(UIViewAnimatingPosition::current));

    // Finishing jumps to the position asked for.
    const auto jumping = make<UIViewPropertyAnimator>(1, CAMediaTimingFunction::linear());
    // The run begins wherever the square was stopped and heads back to 0, so the end position can
    // be told apart from where it is when finished.
    jumping->addAnimations([&] { square->setFrame({0, 200, 40, 40}); });
    jumping->addCompletion([&](UIViewAnimatingPosition position) { completions.push_back(position); });
    jumping->startAnimation();
    device.advance(0.5);
    // Finishing is asked of a running animator here, with no stop before it, and takes the views
    // to the end values in one step.
    jumping->finishAnimation(UIViewAnimatingPosition::end);
    device.flush();
    EXPECT_EQ(shownX(), 0);
    EXPECT_EQ(completions.back(), UIViewAnimatingPosition::end);

    // Stopping without finishing leaves the views where they are and drops the completions.
    const auto dropped = make<UIViewPropertyAnimator>(1, CAMediaTimingFunction::linear());
    dropped->addAnimations([&] { square->setFrame({100, 200, 40, 40}); });
    dropped->addCompletion([&](UIViewAnimatingPosition position) { completions.push_back(position); });
    dropped->startAnimation();
    // The square travels from 0 to 100, so half the time puts it at 50, where it must still be a
    // second after the stop.
    device.advance(0.5);
    dropped->stopAnimation(true);
    device.advance(1);
    EXPECT_NEAR(shownX(), 50, 1);
    // The two entries are those of the earlier animators; passing true to stopAnimation skipped
    // the third one's completion and went straight to inactive.
    EXPECT_EQ(completions.size(), 2u);
    EXPECT_EQ(dropped->state(), UIViewAnimatingState::inactive);
}

// Drives a spring and a fade with different durations from one shared progress, as an interactive
// gesture would, then sends both back to their start.
TEST_F(Animation, AnimatorsScrubbedTogetherKeepInStepAndTheirKeyframesFollow) {
    const auto square = addSquare(), badge = addBox({0, 300, 40, 40}, blue);
    const auto moving =
        make<UIViewPropertyAnimator>(0, make<UISpringTimingParameters>(2, 300, 100, CGVector{}));
    const auto fading = make<UIViewPropertyAnimator>(0.5, make<UICubicTimingParameters>());
    moving->addAnimations([&] { square->setFrame({200, 200, 40, 40}); });
    fading->addAnimations([&] {
        // Keyframe times are fractions of the enclosing duration. With the fade's own 0.5 seconds
        // passed in, the keyframe from 0 to 0.5 fills the first 0.25 seconds and the rest of the
        // fade holds the badge transparent.
        UIView::animateKeyframes({.duration = fading->duration()},
                                 [&] { UIView::addKeyframe(0, 0.5, [&] { badge->setAlpha(0); }); });
    });
    std::vector<UIViewAnimatingPosition> positions;
    for (const auto& animator : {moving, fading})
        animator->addCompletion([&](UIViewAnimatingPosition position) { positions.push_back(position); });

    // In step in time, the way a gesture drives them: half of the fade's time is less of the spring's.
    const double ratio = moving->duration() / fading->duration();
    // If the spring were not the longer of the two, the fractions given to them would not differ
    // in the way this test needs.
    ASSERT_GT(ratio, 1);
    // This is the spring's fraction at the moment the fade is half done. With a ratio of 2, for
    // example, the spring stands at 0.25 while the fade gets 0.25 times 2, or 0.5.
    const double progress = 0.5 / ratio;
    moving->setFractionComplete(progress);
    fading->setFractionComplete(progress * ratio);
    device.flush();
    // The distance follows the fraction directly, so scrubbing is linear for spring timing too.
    EXPECT_NEAR(shownX(), 200 * progress, 0.5);
    EXPECT_THAT(device.colorAt({20, 320}), IsColor(UIColor::white())) << "the keyframe took the first half";

    // Scrubbing may go backwards. A quarter of the fade is the middle of its keyframe, so the
    // badge is at half alpha and blue over white gives 0.5, 0.5, 1.
    fading->setFractionComplete(0.25);
    device.flush();
    EXPECT_THAT(device.colorAt({20, 320}), IsColor({0.5, 0.5, 1, 1}));

    for (const auto& animator : {moving, fading}) {
        animator->setReversed(true);
        animator->continueAnimation(nullptr, 0);
    }
    // The two animators have different amounts of time left, so the device runs until both are at
    // rest instead of by a fixed step.
    device.settle();
    EXPECT_EQ(shownX(), 0);
    EXPECT_THAT(device.colorAt({20, 320}), IsColor(blue));
    // Each reversed animator reports the start once, so two entries are expected whichever of them
    // ends first.
    EXPECT_THAT(positions, ElementsAre(UIViewAnimatingPosition::start, UIViewAnimatingPosition::start));
}

// With mass 2 and stiffness 500, critical damping is 2 times the root of 1000, about 63, so 1000
// is far over it. Solved as it stands, such a spring would creep and cover only about a tenth of
// the way in 0.25 seconds; held to critical damping it covers about nine tenths.
TEST_F(Animation, AHeavilyOverdampedSpringSettlesInAboutHalfASecond) {
    const auto square = addSquare();
    // Duration 0 asks for the spring's own.
    const auto animator =
        make<UIViewPropertyAnimator>(0, make<UISpringTimingParameters>(2, 500, 1000, CGVector{}));
    EXPECT_THAT(animator->duration(), DoubleNear(0.55, 0.1));
    animator->addAnimations([&] { square->setFrame({200, 200, 40, 40}); });
    bool completed = false;
    animator->addCompletion([&](UIViewAnimatingPosition) { completed = true; });
    animator->startAnimation();
    device.flush();
    device.advance(0.25);
    EXPECT_GT(shownX(), 150) << "critically damped, not creeping";
    EXPECT_LT(shownX(), 200);
    // The total of 0.65 seconds is the upper end of the duration accepted above, so the animation
    // must be over whatever value within that range was chosen.
    device.advance(0.4);
    EXPECT_EQ(shownX(), 200);
    EXPECT_TRUE(completed);

    // The same spring given to a block animation without a duration.
    UIView::animate({.spring = Spring(2, 500, 1000)}, [&] { square->setFrame({0, 200, 40, 40}); });
    device.flush();
    // The way back mirrors the way out: under 50 points left here matches over 150 covered there.
    device.advance(0.25);
    EXPECT_LT(shownX(), 50);
    device.advance(0.4);
    EXPECT_EQ(shownX(), 0);
}

// Checks which timing an inner block runs on, first inherited and then its own, and in what order
// the completions arrive.
TEST_F(Animation, NestedBlocksShareTheOuterTimingUnlessTheyOverrideIt) {
    const auto square = addSquare(), other = addBox({0, 300, 40, 40}, blue);
    std::vector<std::string> completions;
    UIView::animate(
        {.duration = 1, .curve = CAMediaTimingFunction::linear()},
        [&] {
            square->setFrame({200, 200, 40, 40});
            // The inner 0.1 seconds give way to the outer second, which is why the view is only
            // half faded at 0.5 below.
            UIView::animate(
                0.1, [&] { other->setAlpha(0); },
                [&](bool finished) { completions.push_back(finished ? "inner" : "?"); });
            // Nested inside an animating block, this still applies its change directly, so the
            // colour is already red at the first flush while the alpha has barely begun to move.
            UIView::performWithoutAnimation([&] { other->setBackgroundColor(red); });
        },
        [&](bool finished) { completions.push_back(finished ? "outer" : "?"); });
    EXPECT_TRUE(completions.empty()) << "completions never run before the call returns";
    device.flush();
    EXPECT_THAT(device.colorAt({20, 320}), IsColor(red)) << "without animation, at once";
    device.advance(0.5);
    EXPECT_NEAR(shownX(), 100, 1);
    EXPECT_THAT(device.colorAt({20, 320}), IsColor({1, 0.5, 0.5, 1})) << "half faded, on the outer timing";
    device.advance(0.6);
    // Both run on the same second, yet the inner completion comes first.
    EXPECT_THAT(completions, ElementsAre("inner", "outer"));

    completions.clear();
    UIView::animate(1, [&] {
        // The option makes the inner block keep its 0.2 seconds instead of taking the outer
        // second.
        UIView::animate(
            {.duration = 0.2, .options = UIViewAnimationOptions::overrideInheritedDuration},
            [&] { other->setAlpha(1); }, [&](bool) { completions.push_back("own"); });
    });
    device.flush();
    // This is past 0.2 but well short of 1, so a completed fade and its completion can only come
    // from the inner duration.
    device.advance(0.3);
    EXPECT_THAT(completions, ElementsAre("own"));
    EXPECT_THAT(device.colorAt({20, 320}), IsColor(red));
}

TEST_F(Animation, KeyframesFollowOneAnotherWithinTheWhole) {
    const auto square = addSquare();
    UIView::animateKeyframes({.duration = 1, .curve = CAMediaTimingFunction::linear()}, [&] {
        UIView::addKeyframe(0, 0.5, [&] { square->setFrame({100, 200, 40, 40}); });
        UIView::addKeyframe(0.5, 0.5, [&] { square->setFrame({300, 200, 40, 40}); });
    });
    device.flush();
    device.advance(0.25);
    EXPECT_NEAR(shownX(), 50, 1);
    device.advance(0.5);
    EXPECT_NEAR(shownX(), 200, 1);
    device.advance(0.3);
    EXPECT_EQ(shownX(), 300);
}

// Covers three ways for a block to end: with nothing to animate, cut short by a later change to
// the same property, and run to its end.
TEST_F(Animation, CompletionsAlwaysFireAndTellWhetherTheyFinished) {
    const auto square = addSquare();
    std::vector<bool> finished;
    UIView::animate(
        0.5, [] {}, [&](bool done) { finished.push_back(done); });
    UIView::animate(
        0.5, [&] { square->setAlpha(0.5); }, [&](bool done) { finished.push_back(done); });
    // No time is advanced, so only the empty block can have completed; the alpha change is still
    // in flight when the next block replaces it.
    device.flush();
    EXPECT_THAT(finished, ElementsAre(true)) << "nothing to animate completes at once";
    UIView::animate(
        0.5, [&] { square->setAlpha(1); }, [&](bool done) { finished.push_back(done); });
    device.settle();
    // The second entry is false because the new alpha animation took over from the running one,
    // and its report comes before that of its replacement.
    EXPECT_THAT(finished, ElementsAre(true, false, true)) << "the replaced one did not finish";
}

TEST_F(Animation, ContentsCrossFadeAndCornersRound) {
    // A plain tile of one colour, so that any point sampled inside the image view gives the state
    // of the cross-fade.
    const auto filled = [](UIColor color) {
        return UIImage::render({10, 10}, 2, [&](CGContext& context) { context.fill({0, 0, 10, 10}, color); });
    };
    const auto imageView = make<UIImageView>(filled(red));
    // Without this the change of image in the block below is not sure to fade; it has to be set
    // before the new image is.
    imageView->_setAnimatesContents(true);
    imageView->setFrame({100, 100, 100, 100});
    // The corner radius cuts the image only because the view clips.
    imageView->setClipsToBounds(true);
    root->addSubview(imageView);
    device.flush();
    UIView::animate({.duration = 1, .curve = CAMediaTimingFunction::linear()}, [&] {
        // A radius of 50 on a view 100 wide ends as a circle.
        imageView->layer().setCornerRadius(50);
        imageView->setImage(filled(blue));
    });
    device.flush();
    device.advance(0.5);
    EXPECT_THAT(device.colorAt({150, 150}), IsColor({0.5, 0, 0.5, 1})) << "half way through the cross-fade";
    // At half time the radius is 25, with the corner's centre at 125, 125. The point at 102 is
    // about 32 from it and so cut off, while 110 is about 21 away and still covered. At the full
    // radius of 50, centred on 150, the point at 110 is about 57 away and falls outside as well.
    EXPECT_THAT(device.colorAt({102, 102}), IsColor(UIColor::white())) << "the corner is already round";
    EXPECT_THAT(device.colorAt({110, 110}), IsColor({0.5, 0, 0.5, 1})) << "but not yet a circle";
    device.advance(0.6);
    EXPECT_THAT(device.colorAt({150, 150}), IsColor(blue));
    EXPECT_THAT(device.colorAt({110, 110}), IsColor(UIColor::white()));
}

// Compares two equal shadows, one in a view that lets shadow keys animate and one in a plain view,
// and in the same block fades in a blur.
TEST_F(Animation, AViewMayLetItsShadowAnimateAndBlurEffectsFadeIn) {
    class ShadowedView : public UIView {
        bool _shouldAnimatePropertyWithKey(std::string_view key) const override {
            // The base class is asked first, so the properties it animates keep doing so and the
            // shadow keys come on top.
            return UIView::_shouldAnimatePropertyWithKey(key) || key.starts_with("shadow");
        }
    };
    const auto card = make<ShadowedView>();
    card->setFrame({100, 100, 100, 100});
    card->setBackgroundColor(UIColor::white());
    card->layer().setShadowColor(UIColor::black());
    card->layer().setShadowRadius(0);
    // With no blur radius and an offset of 20, the shadow shows as a sharp band just below the
    // card, from 200 to 220, where the test samples it at 210.
    card->layer().setShadowOffset({0, 20});
    root->addSubview(card);
    const auto plain = addBox({100, 300, 100, 100}, UIColor::white());
    plain->layer().setShadowColor(UIColor::black());
    plain->layer().setShadowRadius(0);
    plain->layer().setShadowOffset({0, 20});

    const auto stripe = addBox({0, 500, 100, 100}, UIColor::black());
    const auto glass = make<UIVisualEffectView>();
    // The glass spans 50 to 150, so the stripe's right edge at 100 lies beneath its middle and is
    // softened by the blur.
    glass->setFrame({50, 500, 100, 100});
    root->addSubview(glass);
    device.flush();

    UIView::animate({.duration = 1, .curve = CAMediaTimingFunction::linear()}, [&] {
        card->layer().setShadowOpacity(1);
        plain->layer().setShadowOpacity(1);
        glass->setEffect(make<UIBlurEffect>(UIBlurEffectStyle::light));
    });
    device.flush();
    device.advance(0.5);
    EXPECT_THAT(device.colorAt({150, 210}), IsColor({0.5, 0.5, 0.5, 1})) << "half way to a black shadow";
    EXPECT_THAT(device.colorAt({150, 410}), IsColor(UIColor::black()))
        << "a plain view's shadow does not wait";
    // The blur softens the edge between the black stripe and the white beside it.
    const auto contrast = [&] { return device.colorAt({103, 550}).red - device.colorAt({97, 550}).red; };
    // With no blur the difference across the edge is 1, white less black. It is kept as a number
    // now, since calling contrast again later reads the screen afresh.
    const double halfway = contrast();
    device.advance(0.6);
    EXPECT_LT(halfway, 0.9) << "the blur has begun";
    EXPECT_LT(contrast(), halfway - 0.05) << "and grows to the end";
}

// Shows that a layout which runs inside a block takes the block's timing, even if the change that
// called for it was made outside.
TEST_F(Animation, LayoutIfNeededInsideABlockAnimatesTheLayout) {
    class Holder : public UIView {
    public:
        Ref<UIView> child = make<UIView>();
        Holder() {
            child->setBackgroundColor(red);
            addSubview(child);
        }
        // Keeps the child against the right end: a width of 40 puts it at 0, and a width of 240 at
        // 200.
        void layoutSubviews() override { child->setFrame({bounds().width() - 40, 0, 40, 40}); }
    };
    const auto holder = make<Holder>();
    holder->setFrame({0, 200, 40, 40});
    root->addSubview(holder);
    // The first layout must be done before the block, as it gives the child the position at 0 from
    // which it then animates.
    device.flush();
    // Set outside the block, the new width applies without animation and leaves a layout pending.
    // The child has not moved until layoutIfNeeded runs that layout in the block.
    holder->setFrame({0, 200, 240, 40});
    UIView::animate({.duration = 1, .curve = CAMediaTimingFunction::linear()},
                    [&] { holder->layoutIfNeeded(); });
    device.flush();
    device.advance(0.5);
    EXPECT_NEAR(shownX(), 100, 1);
}

// Counts the callbacks of two links over one second, then pauses one and invalidates the other to
// see that both fall silent.
TEST(DisplayLinks, FireAtTheirPreferredRateUntilInvalidated) {
    HeadlessDevice device;
    int fullRate = 0, slow = 0;
    const auto link = make<CADisplayLink>([&](CADisplayLink&) { ++fullRate; });
    const auto slowLink = make<CADisplayLink>([&](CADisplayLink&) { ++slow; });
    slowLink->setPreferredFramesPerSecond(20);
    link->addToRunLoop();
    slowLink->addToRunLoop();
    device.advance(1);
    // The tolerance of two frames allows for where the first and last callbacks fall within the
    // second.
    EXPECT_NEAR(fullRate, 60, 2);
    EXPECT_NEAR(slow, 20, 2);
    link->setPaused(true);
    slowLink->invalidate();
    device.advance(1);
    // The counters are not reset, so the same totals after another second mean that neither link
    // fired again.
    EXPECT_NEAR(fullRate, 60, 2);
    EXPECT_NEAR(slow, 20, 2);
}

} // namespace
} // namespace platform
