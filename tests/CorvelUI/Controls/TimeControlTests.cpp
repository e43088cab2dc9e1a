/*
 * Runs a PlayerTimeControl on a simulated device and checks where the knob stands, what the texts
 * say and what the control reports to its listeners. The fixture hangs the control in a parent
 * view and records its callbacks. A typical test hands over a snapshot of the item, flushes or
 * advances the device so that layout, playback and animations catch up, and then reads frames and
 * texts. Touches are given in screen coordinates, while the parts of the control have frames in
 * the control's own, so helpers convert between them.
 */
#include "CorvelUI/Corvel/Controls/PlayerTimeControl.h"
#include "Platform/Foundation/Clock.h"
#include "Platform/Layers/CADisplayLink.h"
#include "Platform/UI/Application/UIApplication.h"
#include "Platform/UI/Application/UIScreen.h"
#include "Platform/UI/Constraints/UILayoutGuide.h"
#include "Platform/UI/Controls/UIImageView.h"
#include "Platform/UI/Controls/UILabel.h"
#include "Platform/UI/Touches/UIFeedbackGenerator.h"

#include "support/Screen.h"
#include "support/StringTable.h"

#include <cmath>
#include <limits>

using namespace corvel;
using namespace support;

namespace {

using Speed = MPDetailScrubSpeed;

/// A view that counts its layout passes.
class CountingView : public UIView {
public:
    using UIView::UIView;
    int layoutCount = 0;

protected:
    // The count goes up and the base class still does its layout, so the view behaves like a plain
    // one while it is watched.
    void layoutSubviews() override {
        ++layoutCount;
        UIView::layoutSubviews();
    }
};

// Resources are written before the control is made, so they are in place whenever it looks them
// up. The two listeners write to members of the fixture: heard keeps the scrubbing callbacks in
// order, and valueChanges counts the seeks that a controller would act on.
class TimeControl : public ScreenTest {
protected:
    // The parent is 375 points wide and starts at 0, so the control has 20 points free on each
    // side (20 + 335 + 20). A place x in the control is therefore x + 20 on the screen.
    static constexpr CGRect controlFrame{20, 300, 335, 44};
    /// The track is centred in the alignment rectangle, which reaches 6 points above the frame and 1 below.
    static constexpr CGFloat trackY = 300 + 19.5;

    TimeControl() {
        writeStringTable({{"SCRUBBER_LIVE", "LIVE"}, {"UNKNOWN_DURATION", "--:--"}});
        writeFile(
            "Resources/Images/Corvel-Scrubber-Live.svg",
            R"(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="18"><rect width="40" height="18" )"
            R"(rx="4" fill="none" stroke="currentColor" stroke-width="1.5"/></svg>)");
        parent = make<CountingView>(CGRect{0, 0, 375, 812});
        root->addSubview(parent);
        control = make<PlayerTimeControl>();
        control->setFrame(controlFrame);
        parent->addSubview(control);
        control->scrubbingDidChangeHandler = [this](bool scrubbing, std::optional<Speed> speed) {
            heard.emplace_back(scrubbing, speed);
        };
        // The subscription is held in a member, so it lasts as long as the test. As the last
        // member declared, it is the first one destroyed, before the control and the counter that
        // its closure writes to.
        valueChange =
            control->addTarget(UIControlEvents::valueChanged, [this](UIControl&) { ++valueChanges; });
        // The first layout is done here, so that tests start from a control already in place.
        device.flush();
    }

    /// An item `duration` long, `elapsed` into it now.
    static HVNPlayerItemDurationSnapshot snapshot(double elapsed, double duration, float rate = 1) {
        // The snapshot is stamped with the present moment, so a playing item goes on from it as
        // the device's time advances: 10 seconds in at rate 1, it stands at 12.1 after 2.1
        // seconds.
        return {.snapshotTime = Clock::now(), .elapsedTime = elapsed, .duration = duration, .rate = rate};
    }

    // The knob's frame is in the control's coordinates, and adding the control's left edge gives a
    // place that a touch can use. At 50 of 100 seconds that is 167.5 + 20 = 187.5.
    CGFloat knobX() const { return control->knobView()->frame().midX() + controlFrame.minX(); }
    // The presentation layer gives the size on show in the middle of an animation, where the model
    // layer would already hold the final one.
    CGFloat knobSide() const { return control->knobView()->layer().presentation().boundsSize.width; }
    std::string elapsedText() const { return control->elapsedTimeLabel()->text(); }
    std::string remainingText() const { return control->remainingTimeLabel()->text(); }

    Ref<CountingView> parent;
    Ref<PlayerTimeControl> control;
    // The speed is empty once a scrub has ended, so a test must check it before reading it, unless
    // a touch is known to be down.
    std::vector<std::pair<bool, std::optional<Speed>>> heard;
    int valueChanges = 0;
    Subscription valueChange;
};

TEST_F(TimeControl, TheKnobMovesEveryFrameAndTheTextsOnceASecond) {
    control->update(snapshot(10, 100));
    device.flush();
    EXPECT_FALSE(control->isDisplayLinkPaused());
    EXPECT_EQ(elapsedText(), "0:10");
    EXPECT_EQ(remainingText(), "-1:30");

    // Sets keep distinct values, so a frame in which nothing moved adds no entry. That makes their
    // sizes the number of places and texts shown.
    std::set<float> places;
    std::set<std::string> texts;
    for (int frame = 0; frame < 60; ++frame) {
        device.advance(1.0 / 60);
        places.insert(control->value());
        texts.insert(elapsedText());
    }
    EXPECT_NEAR(places.size(), 30, 1) << "30 frames a second";
    // With the 60 frames above this makes 126 frames, or 2.1 seconds. The item then stands at 12.1
    // seconds, which puts the knob at 20 + 40.5 = 60.5 and lets the text reach 0:12 but not 0:13.
    for (int frame = 0; frame < 66; ++frame) {
        device.advance(1.0 / 60);
        texts.insert(elapsedText());
    }
    EXPECT_EQ(texts, (std::set<std::string>{"0:10", "0:11", "0:12"}));
    EXPECT_NEAR(knobX(), 20 + 12.1 / 100 * 335, 0.6);
    keepPicture("time-control-playing");
}

TEST_F(TimeControl, FasterItemsRefreshTheirTextsMoreOften) {
    // Over four seconds: every half second at double speed, but no more than once a second when slower.
    for (const auto& [rate, expectedChanges] : {std::pair{2.0f, 8}, {0.5f, 2}, {1.0f, 4}}) {
        // Each rate starts again from second 10, so the rates do not build on one another, and the
        // item is long enough that none of them reaches its end.
        control->update(snapshot(10, 1000, rate));
        device.flush();
        int changes = 0;
        std::string last = elapsedText();
        for (int frame = 0; frame < 60 * 4; ++frame) {
            device.advance(1.0 / 60);
            // The exchange returns the old text and stores the new one. The right side is a
            // reference that is read only when the comparison runs, after the exchange, so old is
            // compared with new and a change adds 1.
            changes += std::exchange(last, elapsedText()) != last;
        }
        EXPECT_NEAR(changes, expectedChanges, 1) << "rate " << rate;
    }
}

TEST_F(TimeControl, APausedItemRestsWhereItStands) {
    // At rate 0 the time since the snapshot adds nothing to the elapsed time, so two seconds later
    // the knob must still be at the middle, and no display link is needed to move it.
    control->update(snapshot(50, 100, 0));
    device.flush();
    EXPECT_TRUE(control->isDisplayLinkPaused());
    EXPECT_NEAR(knobX(), 20 + 0.5 * 335, 0.6);
    EXPECT_EQ(elapsedText(), "0:50");
    device.advance(2);
    EXPECT_NEAR(knobX(), 20 + 0.5 * 335, 0.6);
}

// The link needs an active application, a place in the view tree and an item. Each is taken away
// by itself, and the first two are given back before the next, so a failure points to one
// condition. The link is read without running the device, so it must react within the call itself.
TEST_F(TimeControl, TheLinkWaitsWhileNothingCanMove) {
    control->update(snapshot(10, 100));
    EXPECT_FALSE(control->isDisplayLinkPaused());

    UIApplication::shared().setApplicationState(UIApplicationState::background);
    EXPECT_TRUE(control->isDisplayLinkPaused());
    UIApplication::shared().setApplicationState(UIApplicationState::active);
    EXPECT_FALSE(control->isDisplayLinkPaused());

    control->removeFromSuperview();
    EXPECT_TRUE(control->isDisplayLinkPaused());
    parent->addSubview(control);
    EXPECT_FALSE(control->isDisplayLinkPaused());

    control->update(std::nullopt);
    EXPECT_TRUE(control->isDisplayLinkPaused());
    EXPECT_EQ(elapsedText(), "--:--");
    EXPECT_EQ(remainingText(), "--:--");
}

TEST_F(TimeControl, ALiveItemShowsTheBadgeInPlaceOfTheTrack) {
    auto live = snapshot(0, 0);
    // This flag is what makes the item live, not the missing duration: a snapshot of 0 of 0
    // without it shows two unknown times, as the table in OddDurationsDoNoHarm expects.
    live.isLiveContent = true;
    control->update(live);
    device.settle();
    EXPECT_TRUE(control->isDisplayLinkPaused());
    EXPECT_TRUE(control->accessibilityIsLiveContent());
    for (const UIView* part :
         {control->elapsedTrack().get(), control->remainingTrack().get(), control->knobView().get(),
          static_cast<UIView*>(control->elapsedTimeLabel().get())})
        EXPECT_TRUE(part->isHidden());
    EXPECT_FALSE(control->liveLabel()->isHidden());
    EXPECT_EQ(control->liveLabel()->alpha(), 1);
    EXPECT_EQ(control->liveLabel()->text(), "LIVE");
    EXPECT_EQ(control->liveBackground()->frame().width(), control->liveLabel()->frame().width() + 32);
    // The badge is centred on the control, whose middle at 20 + 335 / 2 = 187.5 is also the middle
    // of the screen.
    EXPECT_NEAR(device.centerOf(*control->liveLabel()).x, 375 / 2.0, 0.5);
    keepPicture("time-control-live");

    live.rate = 0;
    control->update(live);
    device.settle();
    EXPECT_EQ(control->liveLabel()->alpha(), 0) << "a paused stream dims the badge away";
}

// A negative duration counts as zero and an unknown one as no duration, while the elapsed time is
// still shown for both. An elapsed time past the end is held to the duration, so 120 of 100 reads
// 1:40 with nothing remaining, and one that is not a number counts as 0.
TEST_F(TimeControl, OddDurationsDoNoHarm) {
    constexpr double nan = std::numeric_limits<double>::quiet_NaN();
    constexpr double infinity = std::numeric_limits<double>::infinity();
    struct Case {
        double elapsed, duration;
        CGFloat knobFraction;
        std::string elapsedText, remainingText;
    };
    const Case cases[] = {
        {0, 0, 0, "--:--", "--:--"},       {5, -10, 0, "0:05", "-0:00"},
        {5, infinity, 0, "0:05", "--:--"}, {5, nan, 0, "0:05", "--:--"},
        {nan, 100, 0, "0:00", "-1:40"},    {15 * 3600, 30 * 3600, 0.5, "15:00:00", "-15:00:00"},
        {100, 100, 1, "1:40", "-0:00"},    {120, 100, 1, "1:40", "-0:00"},
    };
    for (const Case& test : cases) {
        control->update(snapshot(test.elapsed, test.duration, 0));
        device.flush();
        const CGFloat knob = control->knobView()->frame().midX();
        // The knob is 6 points wide and stays whole inside the track, so its centre keeps 3 points
        // from either end: fraction 0 gives 3 and fraction 1 gives 332, not 335.
        EXPECT_NEAR(knob, std::clamp(test.knobFraction * 335, 3.0, 335 - 3.0), 0.6)
            << test.elapsed << " of " << test.duration;
        EXPECT_EQ(elapsedText(), test.elapsedText) << test.elapsed << " of " << test.duration;
        EXPECT_EQ(remainingText(), test.remainingText) << test.elapsed << " of " << test.duration;
    }
    // The same again while playing, where the place is worked out anew as time passes. A knob at
    // NaN would fail the next check too, since every ordered comparison with NaN is false.
    control->update(snapshot(3, nan, 1));
    device.advance(0.5);
    EXPECT_GE(control->knobView()->frame().minX(), 0);
}

TEST_F(TimeControl, TouchingTheKnobGrowsItAndMovesACoveredLabelAside) {
    // At 1 of 100 seconds the knob's centre is 3.35 points from the left end, close enough for the
    // grown knob to reach the elapsed time but far from the remaining time.
    control->update(snapshot(1, 100, 0));
    device.flush();
    EXPECT_EQ(knobSide(), 6);
    device.touchDown({knobX(), trackY});
    device.advance(1);
    EXPECT_NEAR(knobSide(), 28, 0.1);
    EXPECT_NEAR(control->knobKnockoutView()->layer().presentation().boundsSize.width, 32, 0.1);
    EXPECT_EQ(control->elapsedTimeLabel()->transform().ty, 10) << "the grown knob covers the elapsed time";
    EXPECT_EQ(control->remainingTimeLabel()->transform().ty, 0);
    // A touch reports twice: first the speed, while scrubbing is still false, and then the start
    // of the scrub at that speed. A listener must not take the first call for the end of a scrub.
    EXPECT_EQ(heard, (decltype(heard){{false, Speed::hiSpeed}, {true, Speed::hiSpeed}}));
    keepPicture("time-control-scrubbing");

    device.touchUp();
    device.advance(1);
    EXPECT_NEAR(knobSide(), 6, 0.1);
    EXPECT_EQ(control->elapsedTimeLabel()->transform().ty, 0);
    EXPECT_EQ(heard.back(), (std::pair{false, std::optional<Speed>()}));
    EXPECT_EQ(valueChanges, 1) << "a lift without a move still seeks once";
    // The grown knob is 28 points wide. A place read back from a centre 14 points from the end
    // would be 14 / 335 × 100, about 4.2 seconds, instead of 1.
    EXPECT_NEAR(control->selectedElapsedTime(), 1, 0.01)
        << "where the knob is set, not where the ends hold it";
}

TEST_F(TimeControl, SlidingAwayFromTheTrackSlowsTheScrubAndLiftingSeeksOnce) {
    control->update(snapshot(50, 600));
    device.flush();
    // The count belongs to the class and not to this control, so only the difference from here on
    // is of use.
    const int ticksBefore = UIFeedbackGenerator::playedCount();
    const CGPoint start{knobX(), trackY};
    device.touchDown(start);
    device.advance(0.1);
    device.touchMove({start.x + 8, trackY});
    device.advance(0.1);
    EXPECT_EQ(knobX(), start.x) << "the first 12 points are a dead zone";
    // The touch was last at 8 points, so this move is 32 points long. The 8 points spent in the
    // dead zone are not made up for afterwards.
    device.touchMove({start.x + 40, trackY});
    device.advance(0.1);
    const CGFloat afterFullSpeed = knobX();
    EXPECT_NEAR(afterFullSpeed, start.x + 32, 1) << "the first move past it counts only its own travel";

    std::vector<Speed> speeds;
    // The scale is 1 - distance / 220, so these distances give about 0.55, 0.27 and 0.05, one in
    // each of the three slower bands.
    for (const CGFloat below : {100, 160, 210}) {
        device.touchMove({afterFullSpeed, trackY + below});
        device.advance(0.1);
        speeds.push_back(*heard.back().second);
    }
    EXPECT_EQ(speeds, (std::vector{Speed::halfSpeed, Speed::quarterSpeed, Speed::fine}));
    EXPECT_EQ(UIFeedbackGenerator::playedCount() - ticksBefore, 3) << "one tick for each change";

    // 100 points below the track, each point of travel is worth 1 - 100/220 of a point.
    device.touchMove({afterFullSpeed, trackY + 100});
    device.advance(0.1);
    // Coming back to 100 points is one more change of speed, so the ticks are compared before it.
    // The place is read afresh here, so that only the next 40 points count, worth about 21.8.
    const CGFloat beforeHalf = knobX();
    device.touchMove({afterFullSpeed + 40, trackY + 100});
    device.advance(0.1);
    EXPECT_NEAR(knobX() - beforeHalf, 40 * (1 - 100.0 / 220), 0.5);

    // This is read while the finger is still down, because the item is playing and the knob
    // follows it again after the lift. One point of track is worth 600 / 335, about 1.8 seconds.
    const TimeInterval expected = 600 * (control->knobView()->frame().midX() / 335);
    device.touchUp();
    device.advance(1);
    EXPECT_EQ(valueChanges, 1);
    EXPECT_NEAR(control->selectedElapsedTime(), expected, 0.5);
}

// The distances of 150 and 210 points would mean quarter and fine speed for a longer item. At 59
// seconds, the speed must stay at full however far the finger strays. The empty speed reported at
// the end of the scrub is let through.
TEST_F(TimeControl, AShortItemOnlyScrubsAtFullSpeed) {
    control->update(snapshot(10, 59));
    device.flush();
    const CGPoint start{knobX(), trackY};
    device.touchDown(start);
    device.touchMove({start.x + 30, trackY + 150});
    device.touchMove({start.x + 60, trackY + 210});
    device.touchUp();
    for (const auto& [scrubbing, speed] : heard)
        EXPECT_TRUE(!speed || *speed == Speed::hiSpeed);
}

TEST_F(TimeControl, ResponsesDuringAScrubDoNotMoveTheKnob) {
    control->update(snapshot(10, 100));
    device.flush();
    const CGPoint start{knobX(), trackY};
    device.touchDown(start);
    device.touchMove({start.x + 60, trackY});
    device.advance(0.5);
    const CGFloat held = knobX();
    const std::string text = elapsedText();
    // Followed, this snapshot would send the knob to 80 % of the track, far from the 93.5 points
    // at which the finger holds it (33.5 + 60). The display link stays paused as well, although
    // the item plays.
    control->update(snapshot(80, 100));
    device.advance(1);
    EXPECT_EQ(knobX(), held);
    EXPECT_EQ(elapsedText(), text);
    EXPECT_TRUE(control->isDisplayLinkPaused());

    device.touchUp();
    device.advance(1.1);
    EXPECT_FALSE(control->isDisplayLinkPaused()) << "after the end animation it follows playback again";
}

TEST_F(TimeControl, ACancelledScrubShowsWhereTheItemReallyIs) {
    for (const float rate : {0.0f, 1.0f}) {
        control->update(snapshot(20, 100, rate));
        device.flush();
        const CGFloat before = knobX();
        const CGPoint start{before, trackY};
        device.touchDown(start);
        // Each time somewhere else: the controller keeps the last committed place from one drag to the next.
        device.touchMove({start.x + 80 + 40 * rate, trackY});
        device.advance(0.5);
        // This proves that the drag did move the knob, as otherwise its return below would show
        // nothing.
        EXPECT_GT(knobX(), before + 50);
        device.touchCancel();
        // The half second of the drag counts for a playing item, which stands at 20.5 seconds, or
        // 88.7 points on the screen. A paused one is back at 87. Both read 0:20, since the text
        // shows whole seconds.
        device.flush();
        // Nothing was sought, so not even a paused item may keep the place the finger left it at.
        EXPECT_NEAR(knobX(), 20 + (20 + 0.5 * rate) / 100 * 335, 0.6) << rate;
        EXPECT_EQ(elapsedText(), "0:20") << rate;
        device.advance(1);
        EXPECT_EQ(knobSide(), 6);
        EXPECT_EQ(valueChanges, 0);
    }
}

TEST_F(TimeControl, ATouchBesideTheKnobIsNotAScrub) {
    control->update(snapshot(50, 100, 0));
    device.flush();
    // 25 points is just outside the reach of the knob, so the move that follows must not pick it
    // up either.
    device.touchDown({knobX() + 25, trackY});
    device.touchMove({knobX() + 80, trackY});
    device.touchUp();
    EXPECT_TRUE(heard.empty());
    EXPECT_EQ(valueChanges, 0);

    // Within 20 points of the knob counts, even outside the control.
    control->update(snapshot(0, 100, 0));
    device.flush();
    // At 0 seconds the knob's centre is held at 3 points, or 23 on the screen. The touch at 8 is
    // 15 points from it, though it lies 12 points left of the control.
    device.touchDown({controlFrame.minX() - 12, trackY});
    // The two reports are the speed and the start of the scrub. They are counted before the lift,
    // which adds one of its own.
    EXPECT_EQ(heard.size(), 2u);
    device.touchUp();
}

// A second of playback moves the knob about 30 times and changes the texts, and none of it may
// make the parent lay out again. The flush comes before the count is taken, so that pending layout
// is not blamed on playback.
TEST_F(TimeControl, AFrameOfPlaybackLaysOutOnlyTheScrubber) {
    control->update(snapshot(10, 100));
    device.flush();
    const int before = parent->layoutCount;
    device.advance(1);
    EXPECT_EQ(parent->layoutCount, before);
}

TEST_F(TimeControl, DisablingHidesOnlyTheKnob) {
    control->update(snapshot(10, 100, 0));
    // The alphas are read without running the device, so the change has to be made within this
    // call. The track keeps its alpha, and progress stays visible.
    control->setEnabled(false);
    EXPECT_EQ(control->knobView()->alpha(), 0);
    EXPECT_EQ(control->knobKnockoutView()->alpha(), 0);
    EXPECT_EQ(control->elapsedTrack()->alpha(), 1);
    control->setEnabled(true);
    EXPECT_EQ(control->knobView()->alpha(), 1);
}

TEST_F(TimeControl, AccessibilityAdjustmentsSeekLikeAScrub) {
    // Without an item there is no duration to place 30 seconds in, so the call must leave the
    // listeners alone. The same call after an update counts as one seek.
    control->accessibilityUpdateWithElapsedDuration(30);
    EXPECT_EQ(valueChanges, 0) << "nothing to adjust without an item";
    control->update(snapshot(10, 100, 0));
    control->accessibilityUpdateWithElapsedDuration(30);
    device.flush();
    EXPECT_EQ(valueChanges, 1);
    EXPECT_EQ(control->selectedElapsedTime(), 30);
    EXPECT_EQ(elapsedText(), "0:30");
    EXPECT_NEAR(control->knobView()->frame().midX(), 0.3 * 335, 0.6);
    EXPECT_EQ(control->accessibilityTotalDuration(), 100);
}

TEST_F(TimeControl, EachPartIsNamedForLayoutDebugging) {
    const std::vector<std::pair<Ref<UIView>, std::string>> parts{
        {control->elapsedTrack(), "elapsedTrack"},
        {control->remainingTrack(), "remainingTrack"},
        {control->knobView(), "knobView"},
        {control->knobKnockoutView(), "knobKnockoutView"},
        {control->elapsedTimeLabel(), "elapsedTimeLabel"},
        {control->remainingTimeLabel(), "remainingTimeLabel"},
        {control->liveLabel(), "liveLabel"},
        {control->liveBackground(), "liveBackground"},
    };
    for (const auto& [part, name] : parts)
        EXPECT_EQ(part->_layoutDebuggingIdentifier(), name);
}

TEST_F(TimeControl, TheTrackGuideSpansTheTrack) {
    // The middle of this frame is 18 + 1.5 = 19.5, the same height that trackY aims the touches
    // at.
    EXPECT_THAT(control->trackLayoutGuide()->layoutFrame(), IsRect({0, 18, 335, 3}));
    EXPECT_EQ(control->intrinsicContentSize().height, 44);
}

} // namespace

namespace {

// The base class has already built the control at the ordinary text size and direction when the
// profile changes, so these tests also show that a living control takes up the change.
class LargestTextTimeControl : public TimeControl {
protected:
    LargestTextTimeControl() {
        DeviceProfile::update([](DeviceProfile& profile) {
            profile.contentSizeCategory = UIContentSizeCategory::accessibilityExtraExtraExtraLarge;
            profile.layoutDirection = UIUserInterfaceLayoutDirection::rightToLeft;
        });
        // The height has to be asked for again after the change, as the larger texts raise it from
        // 44 to 54.
        control->setFrame({20, 300, 335, control->intrinsicContentSize().height});
        device.flush();
    }
};

TEST_F(LargestTextTimeControl, GrowsItsTextsAndNeverMirrors) {
    EXPECT_EQ(control->intrinsicContentSize().height, 54);
    EXPECT_GT(control->elapsedTimeLabel()->font().pointSize, 13);
    control->update(snapshot(30, 100, 0));
    device.flush();
    // The control's bottom for its constraints is a point below its frame, and the texts hang 5 below that.
    EXPECT_EQ(control->elapsedTimeLabel()->frame().maxY(), 54 + 1 + 5);
    EXPECT_EQ(control->elapsedTimeLabel()->frame().minX(), 0) << "elapsed stays on the left";
    const CGRect remaining = control->remainingTimeLabel()->frame().offsetBy(20, 300);
    const CGRect ink = inkBounds(*device.frame(), UIScreen::main().scale(), remaining);
    // The strip is the first 8 points of the text's ink. A minus sign is a low bar, while a digit
    // would fill the full height, so little ink height here means that the sign comes first, even
    // from right to left.
    const CGRect minus =
        inkBounds(*device.frame(), UIScreen::main().scale(), {ink.minX(), ink.minY(), 8, ink.height()});
    EXPECT_LT(minus.height(), ink.height() / 3) << "the minus sign stays in front";
    // Measured from the left, 30 of 100 seconds is 100.5 points. A mirrored track would put the
    // knob at 234.5.
    EXPECT_NEAR(control->knobView()->frame().midX(), 0.3 * 335, 0.6);
    keepPicture("time-control-largest-text-rtl");
}

// The upper end of a band belongs to it: 0.75 is already half speed, while 0.76 is still full
// speed. A scale of 0 is valid and gives the finest speed.
TEST(ScrubSpeeds, FollowTheScaleBands) {
    const std::pair<float, MPDetailScrubSpeed> cases[] = {
        {1, MPDetailScrubSpeed::hiSpeed},       {0.76f, MPDetailScrubSpeed::hiSpeed},
        {0.75f, MPDetailScrubSpeed::halfSpeed}, {0.35f, MPDetailScrubSpeed::quarterSpeed},
        {0.1f, MPDetailScrubSpeed::fine},       {0, MPDetailScrubSpeed::fine},
    };
    for (const auto& [scale, speed] : cases)
        EXPECT_EQ(KDDetailScrubController::speedForScale(scale), speed) << scale;
}

TEST_F(TimeControl, SmallMovesAddUpUntilTheNextCommit) {
    control->update(snapshot(50, 100, 0));
    device.flush();
    const CGPoint start{knobX(), trackY};
    device.touchDown(start);
    // 20 points is past the dead zone, so this move is committed and becomes the place that the
    // small steps are measured from.
    device.touchMove({start.x + 20, trackY});
    const CGFloat afterFirst = knobX();
    // Half a point at a time: within a point of the last commit, moves are added up, not reported.
    for (const int step : {1, 2}) {
        device.touchMove({start.x + 20 + step * 0.5, trackY});
        EXPECT_EQ(knobX(), afterFirst) << step;
    }
    // The steps to 20.5 and 21 lie 0.5 and 1 point from the last commit and are held back. This
    // one lies 1.5 points from it and is reported whole, not as the half point since the step
    // before.
    device.touchMove({start.x + 21.5, trackY});
    EXPECT_NEAR(knobX(), afterFirst + 1.5, 0.01) << "nothing is lost between commits";
    device.touchCancel();
    EXPECT_EQ(valueChanges, 0) << "a cancel commits nothing";
}

} // namespace
