/*
 * Feeds touches to gesture recognizers on simple boxes and checks the states they report, along
 * with their measurements and who wins when several want the same touch. A state log subscribes to
 * a recognizer and keeps each report, so a test can compare the whole course of a gesture and not
 * only its end. The logs are not cleared between the gestures of a test, so later expectations
 * count on from earlier ones. The last two tests do the same for pressure previews, with delegates
 * that cancel in the middle of being asked.
 */
#include "Platform/UI/Touches/UILongPressGestureRecognizer.h"
#include "Platform/UI/Touches/UIPanGestureRecognizer.h"
#include "Platform/UI/Touches/UIPinchGestureRecognizer.h"
#include "Platform/UI/Touches/UIPreviewInteraction.h"
#include "Platform/UI/Touches/UITapGestureRecognizer.h"

#include "support/Screen.h"

namespace platform {
namespace {

using State = UIGestureRecognizerState;
using testing::ElementsAre;

/// The states a recognizer reported to its target, one entry for each call.
class StateLog {
public:
    // The callback holds the address of this log, so a log has to stay where it was built and must
    // not be copied or moved while it listens.
    explicit StateLog(UIGestureRecognizer& recognizer)
        : subscription_(
              recognizer.addTarget([this](UIGestureRecognizer& r) { states.push_back(r.state()); })) {}

    std::vector<State> states;

    /// The states without the repeats of `changed`.
    std::vector<State> phases() const {
        std::vector<State> result;
        for (const State state : states) {
            // Drops a state equal to the one before it. The reports began, changed, changed, ended
            // become began, changed, ended, and two whole pans in a row give six entries. Two taps
            // in a row would merge into one `ended`, so taps are checked against `states` instead.
            if (result.empty() || result.back() != state)
                result.push_back(state);
        }
        return result;
    }

private:
    // Declared after the states, so it is made after them and destroyed before them; the callback
    // has a list to write to for as long as the subscription exists.
    Subscription subscription_;
};

// Returns the recognizer it has attached, so a test can go on to configure and watch it.
template <class Recognizer>
Ref<Recognizer> addRecognizer(UIView& view) {
    const auto recognizer = make<Recognizer>();
    view.addGestureRecognizer(recognizer);
    return recognizer;
}

class Touches : public support::ScreenTest {};

TEST_F(Touches, HitTestingAsksPointInsideAlsoBeyondTheParentsBounds) {
    class Overhanging : public UIView {
    public:
        // Reaches 40 points below its bounds, where its badge hangs.
        bool pointInside(CGPoint point) const override {
            // Accepts heights up to 140 for a parent 100 high.
            return CGRect(0, 0, bounds().width(), bounds().height() + 40).contains(point);
        }
    };
    const auto parent = make<Overhanging>();
    parent->setFrame({50, 100, 100, 100});
    root->addSubview(parent);
    // Lies at y 210 to 240 on the screen, wholly below the parent, which ends at 200. The point
    // {60, 220} is {10, 120} in the parent: outside its bounds, but inside what it claims.
    const auto badge = addBox({0, 110, 30, 30}, support::red, parent.get());
    EXPECT_EQ(root->hitTest({60, 220}), badge.get());
    EXPECT_EQ(root->hitTest({60, 180}), parent.get());

    const auto plain = addBox({200, 100, 50, 50});
    // The same arrangement under an ordinary view. {210, 170} is {10, 70} in a box 50 high, so the
    // search does not go down to the child that lies there.
    const auto outside = addBox({0, 60, 20, 20}, support::red, plain.get());
    EXPECT_EQ(root->hitTest({210, 170}), root.get()) << "a plain view hides what lies outside it";

    badge->setUserInteractionEnabled(false);
    // The badge no longer takes touches, but the parent still claims the point and becomes the
    // answer itself.
    EXPECT_EQ(root->hitTest({60, 220}), parent.get());
    parent->setHidden(true);
    EXPECT_EQ(root->hitTest({60, 180}), root.get());
}

TEST_F(Touches, TapsCountTapsAndFingersAndWaitForWhatTheyRequireToFail) {
    const auto view = addBox({0, 100, 375, 300});
    const auto single = addRecognizer<UITapGestureRecognizer>(*view);
    const auto doubleTap = addRecognizer<UITapGestureRecognizer>(*view);
    doubleTap->numberOfTapsRequired = 2;
    // Without this the single tap would be recognized at once, also as the first half of a double
    // tap.
    single->requireGestureRecognizerToFail(*doubleTap);
    const StateLog singleLog(*single), doubleLog(*doubleTap);

    device.tap({100, 200});
    EXPECT_TRUE(singleLog.states.empty()) << "waits to see whether a second tap comes";
    device.advance(0.5);
    EXPECT_THAT(singleLog.states, ElementsAre(State::ended));

    device.tap({100, 200});
    // The second tap comes soon enough and close enough to count with the first, though it is not
    // on exactly the same point.
    device.advance(0.1);
    device.tap({102, 201});
    device.advance(0.5);
    EXPECT_THAT(doubleLog.states, ElementsAre(State::ended));
    // Still the one entry from before: the double tap succeeded, so the single one had to fail.
    EXPECT_THAT(singleLog.states, ElementsAre(State::ended)) << "the single tap failed this time";

    const auto twoFingers = addRecognizer<UITapGestureRecognizer>(*view);
    twoFingers->numberOfTouchesRequired = 2;
    const StateLog twoLog(*twoFingers);
    device.touchDown({100, 200}, 0);
    device.touchDown({150, 200}, 1);
    // Checked while both fingers are down. They lift one after the other, and the tap is reported
    // once all the same.
    EXPECT_EQ(twoFingers->numberOfTouches(), 2u);
    device.touchUp(0);
    device.touchUp(1);
    EXPECT_THAT(twoLog.states, ElementsAre(State::ended));
}

TEST_F(Touches, APanReportsTranslationAndVelocityThroughItsPhases) {
    const auto view = addBox({0, 100, 375, 400});
    const auto pan = addRecognizer<UIPanGestureRecognizer>(*view);
    const StateLog log(*pan);
    device.touchDown({100, 200});
    device.slide({300, 200}, 0.2);
    EXPECT_EQ(pan->state(), State::changed);
    // The tolerance is half a point, so the translation counts from where the finger came down,
    // not from where the movement was recognized as a pan.
    EXPECT_NEAR(pan->translationInView(view.get()).x, 200, 0.5);
    // 200 / 0.2 = 1000. Here the velocity is in points per second, unlike the one a scroll view
    // hands to its delegate.
    EXPECT_NEAR(pan->velocityInView(nullptr).x, 1000, 100) << "200 points in a fifth of a second";
    EXPECT_NEAR(pan->velocityInView(nullptr).y, 0, 1);
    device.touchUp();
    EXPECT_THAT(log.phases(), ElementsAre(State::began, State::changed, State::ended));
    // The log ends with `ended`, but the recognizer itself is ready again once the touch is over.
    EXPECT_EQ(pan->state(), State::possible);

    // A finger that barely moves makes no pan.
    device.drag({100, 200}, {104, 200}, 0.2);
    // Still the three phases of the first pan, as 4 points are not enough to begin another.
    EXPECT_EQ(log.phases().size(), 3u);
}

TEST_F(Touches, APanGoesOnWhileItsViewMovesOrFadesAndTakesNewTargets) {
    const auto first = addBox({0, 100, 375, 200}), second = addBox({0, 400, 375, 200});
    const auto card = addBox({50, 50, 100, 100}, support::red, first.get());
    const auto pan = addRecognizer<UIPanGestureRecognizer>(*card);
    const StateLog log(*pan);

    device.touchDown({100, 200});
    device.slide({100, 250}, 0.1);
    ASSERT_EQ(pan->state(), State::changed);
    // The card moves from y 150 to y 450 on the screen, away from the finger, and then turns
    // transparent. A new touch here would not find it, but the running one stays with its
    // recognizer.
    second->addSubview(card);
    card->setAlpha(0);
    std::optional<StateLog> lateLog;
    // Built in place inside the optional, because a log must not move once it listens. It joins
    // late, so it hears no `began`.
    lateLog.emplace(*pan);
    device.slide({100, 300}, 0.1);
    EXPECT_EQ(pan->state(), State::changed);
    // Measured in the window and not in a view, so the new parent of the card does not disturb the
    // sum of the two slides.
    EXPECT_NEAR(pan->translationInView(nullptr).y, 100, 0.5);
    device.touchUp();
    EXPECT_EQ(log.phases().back(), State::ended);
    EXPECT_THAT(lateLog->phases(), ElementsAre(State::changed, State::ended));
}

TEST_F(Touches, CancellingOrDisablingEndsAGestureAsCancelled) {
    const auto view = addBox({0, 100, 375, 400});
    const auto pan = addRecognizer<UIPanGestureRecognizer>(*view);
    const StateLog log(*pan);
    device.touchDown({100, 200});
    device.slide({100, 300}, 0.1);
    device.touchCancel();
    EXPECT_EQ(log.states.back(), State::cancelled);

    // The second gesture adds its own reports after the first `cancelled`, so the next check sees
    // a new cancellation.
    device.touchDown({100, 200});
    device.slide({100, 300}, 0.1);
    // Disabling takes effect at once, while the finger is still down.
    pan->setEnabled(false);
    EXPECT_EQ(log.states.back(), State::cancelled);
    device.slide({100, 350}, 0.1);
    device.touchUp();
    EXPECT_EQ(log.states.back(), State::cancelled) << "a disabled recognizer hears no more";
}

TEST_F(Touches, DelegatesDecideWhetherToBeginAndWhetherToShare) {
    struct Delegate : UIGestureRecognizerDelegate {
        bool allowsBegin = false;
        bool shares = false;
        bool gestureRecognizerShouldBegin(UIGestureRecognizer&) override { return allowsBegin; }
        bool gestureRecognizerShouldRecognizeSimultaneously(UIGestureRecognizer&,
                                                            UIGestureRecognizer&) override {
            return shares;
        }
    };
    const auto delegate = std::make_shared<Delegate>();
    // The inner box covers the upper half of the outer one, and the drags below stay within both,
    // so both pans want each of them.
    const auto outer = addBox({0, 100, 375, 400}), inner = addBox({0, 0, 375, 200}, {}, outer.get());
    const auto innerPan = addRecognizer<UIPanGestureRecognizer>(*inner);
    const auto outerPan = addRecognizer<UIPanGestureRecognizer>(*outer);
    // Only the inner pan has a delegate; its consent is enough later for both to recognize.
    innerPan->delegate = delegate;
    const StateLog innerLog(*innerPan), outerLog(*outerPan);

    device.drag({100, 150}, {100, 250}, 0.2);
    EXPECT_TRUE(innerLog.states.empty()) << "refused to begin";
    EXPECT_EQ(outerLog.phases().front(), State::began) << "so the outer one has the drag";

    delegate->allowsBegin = true;
    device.drag({100, 150}, {100, 250}, 0.2);
    EXPECT_EQ(innerLog.phases().front(), State::began);
    // The count stays at the three phases of the first drag, so the outer pan added nothing this
    // time.
    EXPECT_EQ(outerLog.phases().size(), 3u) << "the inner one wins, the outer one fails";

    delegate->shares = true;
    device.drag({100, 150}, {100, 250}, 0.2);
    // The three phases of the first drag and three new ones from this one.
    EXPECT_EQ(outerLog.phases().size(), 6u) << "both recognize";
}

TEST_F(Touches, ALongPressBeginsAfterItsDurationUnlessTheFingerWanders) {
    const auto view = addBox({0, 100, 375, 400});
    const auto press = addRecognizer<UILongPressGestureRecognizer>(*view);
    const StateLog log(*press);
    device.touchDown({100, 200});
    // At 0.4 seconds nothing has happened and at 0.6 the press has begun, so the required duration
    // lies in between.
    device.advance(0.4);
    EXPECT_TRUE(log.states.empty());
    device.advance(0.2);
    EXPECT_THAT(log.states, ElementsAre(State::began));
    // Once the press has begun the finger may travel: 100 points are reported as a change and do
    // not make it fail.
    device.slide({200, 200}, 0.1);
    device.touchUp();
    EXPECT_EQ(log.phases(), (std::vector{State::began, State::changed, State::ended}));

    device.touchDown({100, 200});
    // 30 points before the duration is over are too many, and the wait that follows does not save
    // the press.
    device.slide({130, 200}, 0.1);
    device.advance(0.6);
    device.touchUp();
    EXPECT_EQ(log.phases().size(), 3u) << "moved too far before it began";
}

TEST_F(Touches, APinchReportsItsScaleAndVelocity) {
    const auto view = addBox({0, 100, 375, 400});
    const auto pinch = addRecognizer<UIPinchGestureRecognizer>(*view);
    CGFloat lastScale = 0, lastVelocity = 0;
    const Subscription watching = pinch->addTarget([&](UIGestureRecognizer&) {
        // Keeps the values of the last report made during the pinch, whatever the recognizer says
        // after it is over.
        if (pinch->isInProgress()) {
            lastScale = pinch->scale();
            lastVelocity = pinch->velocity();
        }
    });
    device.pinch({187, 300}, 50, 150, 0.5);
    // The distance between the fingers grows from 50 to 150, a scale of 3. That is 2 more than at
    // the start within half a second, so the velocity is about 4 per second.
    EXPECT_NEAR(lastScale, 3, 0.05);
    EXPECT_NEAR(lastVelocity, 4, 1) << "two more of the first distance in half a second";
}

TEST_F(Touches, APreviewCancelledWhileItsStartIsAskedNeverBeginsNorReportsTheCancel) {
    /// Answers as it is told, and writes down what it hears.
    class Listener : public Object, public UIPreviewInteractionDelegate {
    public:
        bool cancelsWhileAsked = false;
        std::vector<std::string> heard;

        bool previewInteractionShouldBegin(UIPreviewInteraction& interaction) override {
            heard.push_back("should begin");
            // Cancels from inside the question and still answers yes, so the interaction has to
            // remember the cancel when the answer comes back.
            if (cancelsWhileAsked)
                interaction.cancelInteraction();
            return true;
        }
        void previewInteractionDidUpdatePreviewTransition(UIPreviewInteraction&, CGFloat, bool) override {
            heard.push_back("update");
        }
        void previewInteractionDidCancel(UIPreviewInteraction&) override { heard.push_back("cancel"); }
    };
    const auto box = addBox({50, 100, 200, 200}, support::blue);
    for (const bool cancels : {false, true}) {
        const auto interaction = make<UIPreviewInteraction>(*box);
        const auto listener = make<Listener>();
        // Without the cancel, each of the two pressures brings an update and lifting the finger
        // reports a cancel. With it, the question is all that is heard.
        listener->cancelsWhileAsked = cancels;
        // The delegate is held weakly, so the local listener is what keeps it alive through the
        // press.
        interaction->delegate = WeakRef<UIPreviewInteractionDelegate>(listener);
        device.touchDown(HeadlessDevice::centerOf(*box));
        device.touchPress(2);
        device.touchPress(3);
        device.touchUp();
        device.flush();
        if (cancels)
            EXPECT_THAT(listener->heard, ElementsAre("should begin"));
        else
            EXPECT_THAT(listener->heard, ElementsAre("should begin", "update", "update", "cancel"));
    }
}

TEST_F(Touches, APreviewCancelledAndRefusedWhileItsStartIsAskedLeavesTheNextPressFree) {
    /// Cancels and refuses the first press, and lets the next one begin.
    class Listener : public Object, public UIPreviewInteractionDelegate {
    public:
        int asked = 0;
        int updates = 0;

        bool previewInteractionShouldBegin(UIPreviewInteraction& interaction) override {
            // The first press is cancelled and refused; from the second on, the answer is yes.
            if (++asked > 1)
                return true;
            interaction.cancelInteraction();
            return false;
        }
        void previewInteractionDidUpdatePreviewTransition(UIPreviewInteraction&, CGFloat, bool) override {
            ++updates;
        }
        void previewInteractionDidCancel(UIPreviewInteraction&) override {}
    };
    const auto box = addBox({50, 100, 200, 200}, support::blue);
    const auto interaction = make<UIPreviewInteraction>(*box);
    const auto listener = make<Listener>();
    interaction->delegate = WeakRef<UIPreviewInteractionDelegate>(listener);
    // Both presses go to the same interaction, so anything left over from the first would get in
    // the way of the second.
    for (int press = 0; press < 2; ++press) {
        device.touchDown(HeadlessDevice::centerOf(*box));
        device.touchPress(2);
        device.touchPress(3);
        device.touchUp();
        device.flush();
    }
    // One question for each press, although the pressure rises twice in each: a refused press is
    // not asked about again.
    EXPECT_EQ(listener->asked, 2);
    EXPECT_GT(listener->updates, 0) << "the second press begins";
}

} // namespace
} // namespace platform
