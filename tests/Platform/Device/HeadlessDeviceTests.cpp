/*
 * Drives a simulated screen from the test body and checks that its clock, repaints and saved
 * frames follow the test's own calls. A test changes the view tree under the inherited `root`,
 * then calls `flush`, `step`, `advance` or `settle` on the inherited `device` and reads the result
 * from the clock, the frame or the views. The last test sets endless movements going first and
 * then runs several finite ones beside them, so that `settle` has to tell the two apart.
 */
#include "Platform/Foundation/Files.h"
#include "Platform/Foundation/Timer.h"
#include "Platform/Media/Widgets/VTUMarqueeView.h"
#include "Platform/UI/Controls/UIActivityIndicatorView.h"
#include "Platform/UI/Controls/UILabel.h"
#include "Platform/UI/Scrolling/UIScrollView.h"

#include "support/Sandbox.h"
#include "support/Screen.h"

namespace platform {
namespace {

class Headless : public support::ScreenTest {
protected:
    /// A title too long for its marquee, which loops for as long as it is on screen, and a turning spinner.
    void addEndlessMovements() {
        const auto marquee = make<VTUMarqueeView>(CGRect{20, 60, 120, 30});
        // The label gets no frame of its own. The marquee is told to measure its content by this
        // view, and the text has to be wider than the 120 points of the marquee for it to scroll.
        const auto label = make<UILabel>();
        label->setText("A title far too long for the marquee that shows it");
        marquee->contentView().addSubview(label);
        marquee->setViewForContentSize(label.get());
        marquee->setMarqueeEnabled(true);
        root->addSubview(marquee);
        const auto spinner = make<UIActivityIndicatorView>();
        root->addSubview(spinner);
        spinner->startAnimating();
        // The movements have to be running before the caller looks at them, as the settling test
        // asserts `isScrolling` straight afterwards.
        device.flush();
        marquee_ = marquee;
    }

    Ref<VTUMarqueeView> marquee_;
};

TEST_F(Headless, TimeMovesOnlyWhenTheTestSaysSo) {
    int fired = 0;
    const Subscription timer = scheduleTimer(1, [&] { ++fired; });
    const TimeInterval start = Clock::now();
    device.flush();
    EXPECT_EQ(Clock::now(), start);
    // The two advances stop on either side of the due time: 0.99 is just short of 1, and 0.99 +
    // 0.02 = 1.01 is just past it.
    device.advance(0.99);
    EXPECT_EQ(fired, 0);
    device.advance(0.02);
    EXPECT_EQ(fired, 1);
    EXPECT_NEAR(Clock::now() - start, 1.01, 1e-9);
}

TEST_F(Headless, EachStepAnswersWhatItRepaintedAndFramesSaveAsPNG) {
    // The first paint of the whole screen is done here, so that the empty step below really means
    // that nothing changed.
    device.flush();
    EXPECT_TRUE(device.step().empty()) << "nothing changed";
    const auto box = addBox({10, 20, 30, 40}, support::red);
    // The repainted area is in pixels, two to a point: the box {10, 20, 30, 40} comes back as (20,
    // 40, 60, 80).
    EXPECT_THAT(device.step(), testing::ElementsAre(CGRect(20, 40, 60, 80)));

    const auto path = support::sandbox() / "frame.png";
    ASSERT_TRUE(device.savePNG(path));
    const Ref<const CGImage> saved = CGImage::decodePNG(*readFile(path, 1 << 24));
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->bounds(), device.frame()->bounds());
    // A screen of 375 by 812 points at two pixels a point.
    EXPECT_EQ(saved->bounds().size, CGSize(750, 1624));
    // The box covers x from 20 to 80 and y from 40 to 120 in pixels, so (40, 80) lies well inside
    // it.
    EXPECT_THAT(saved->colorAt(40, 80), support::IsColor(support::red));
}

TEST_F(Headless, SettlingWaitsForWhatComesToRestButNotForWhatLoops) {
    addEndlessMovements();
    ASSERT_TRUE(marquee_->isScrolling());
    TimeInterval start = Clock::now();
    device.settle();
    EXPECT_LT(Clock::now() - start, 0.1) << "nothing but loops: settled at once";
    device.advance(VTUMarqueeView::restingDuration + 1);
    EXPECT_GT(marquee_->contentOffset(), 0) << "and they still go on";

    const auto box = addBox({20, 200, 50, 50}, support::red);
    const auto scroller = make<UIScrollView>(CGRect{20, 300, 200, 200});
    scroller->setContentSize({200, 5000});
    root->addSubview(scroller);
    int framesLeft = 0;
    // The link stays idle until its ending sets `framesLeft` to 60 and adds it to the run loop. It
    // then counts one down per frame and invalidates itself at 0, which takes about one second.
    const auto link = make<CADisplayLink>([&](CADisplayLink& self) {
        if (--framesLeft == 0)
            self.invalidate();
    });
    struct Ending {
        // Shown when a check fails, and also compared in the loop below to choose between the two
        // checks of the time taken, so "a fling" has to read the same in both places.
        std::string name;
        std::function<void()> begin;
        std::function<bool()> isAtRest;
        TimeInterval takes; // At most, for a fling
    };
    // The order matters: the endings share one scroller, and the fling starts from the offset of
    // 300 that the scroll before it leaves behind.
    const std::vector<Ending> endings = {
        {"an animation", [&] { UIView::animate(1, [&] { box->setAlpha(0.25); }); },
         [&] { return !box->layer().isAnimating() && box->alpha() == 0.25; }, 1},
        {"a scroll to an offset",
         [&] {
             scroller->setContentOffsetAnimated({0, 300}, true);
         },
         [&] { return scroller->contentOffset().y == 300; }, scroller->_contentOffsetAnimationDuration()},
        {"a fling",
         [&] {
             // The finger moves up by 160 points and lets go while moving. Starting from 300, the
             // drag alone reaches 460 at most, so the offset above 600 asked for below can come
             // only from the deceleration.
             device.drag({100, 480}, {100, 320}, 0.1, HeadlessDevice::Release::whileMoving);
             EXPECT_TRUE(scroller->isDecelerating());
         },
         [&] { return !scroller->isDecelerating() && scroller->contentOffset().y > 600; }, 5},
        {"a link that stops itself",
         [&] {
             framesLeft = 60;
             link->addToRunLoop();
         },
         [&] { return framesLeft == 0; }, 1},
    };
    for (const Ending& ending : endings) {
        SCOPED_TRACE(ending.name);
        start = Clock::now();
        ending.begin();
        // Proves that the movement has really begun. Without it, an ending that did nothing could
        // pass as one that was waited for.
        EXPECT_FALSE(ending.isAtRest());
        device.settle();
        EXPECT_TRUE(ending.isAtRest());
        // The marquee and the spinner are still going here, so neither of these two may count
        // movements that loop.
        EXPECT_FALSE(AnimationTimeline::isAnyRunning());
        EXPECT_FALSE(CADisplayLink::isAnyMovementActive());
        const TimeInterval took = Clock::now() - start;
        if (ending.name == "a fling")
            EXPECT_LT(took, ending.takes) << "and returns once the scroll has stopped";
        else
            EXPECT_NEAR(took, ending.takes, 0.05) << "and returns once it has come to rest";
        // Settling must leave the loops running, not stop them in order to come to rest.
        EXPECT_TRUE(marquee_->isScrolling());
    }
}

} // namespace
} // namespace platform
