/*
 * Presents and dismisses view controllers on a device that the tests move on by turns and frames,
 * then compares callbacks, view tree and pixels with what is expected. View controllers and
 * presentation controllers write to one log that the fixture owns, so the order between them shows
 * as well. A call to present sets up the presentation controller and coordinator at once, but the
 * transition itself starts on the next turn, unless deferring is switched off. Tests use that gap
 * to set delegates and anchors, then flush to start the transition and settle to finish it. Later
 * tests cover popovers, the status bar and action sheets.
 */
#include "Platform/Foundation/NotificationCenter.h"
#include "Platform/UI/Application/UIApplication.h"
#include "Platform/UI/Presentation/UIAlertController.h"
#include "Platform/UI/Presentation/UIDefaultTransitionAnimator.h"
#include "Platform/UI/Presentation/UIPopoverPresentationController.h"
#include "Platform/UI/Presentation/UIPresentationStyles.h"

#include "support/Screen.h"

using namespace platform;
using namespace support;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

/// Writes down what happens to it, and whether it is being presented or dismissed as it happens.
class LoggingController : public UIViewController {
public:
    // Borrows the log, which must outlive the controller; the fixture's TearDown closes what is
    // still shown for that reason.
    LoggingController(std::vector<std::string>& log, UIColor color) : log_(log), color_(color) {}

    // Both fields are plain values that a test may change while the controller is shown; the
    // overrides below return them as they are at the moment of asking.
    UIStatusBarStyle style = UIStatusBarStyle::default_;
    bool hidesStatusBar = false;

    UIStatusBarStyle preferredStatusBarStyle() const override { return style; }
    bool prefersStatusBarHidden() const override { return hidesStatusBar; }

protected:
    // A colour of its own lets a test tell from one pixel which controller is in sight.
    void viewDidLoad() override { view()->setBackgroundColor(color_); }
    void viewWillAppear(bool) override { note("willAppear"); }
    void viewDidAppear(bool) override { note("didAppear"); }
    void viewWillDisappear(bool) override { note("willDisappear"); }
    void viewDidDisappear(bool) override { note("didDisappear"); }

private:
    // Reads the flags at the moment of the callback, so the entry also tells which transition it
    // belongs to. For example, "willDisappear presented" is a presentation being called off, and
    // "willDisappear dismissed" an ordinary dismissal.
    void note(const std::string& what) {
        log_.push_back(what + (isBeingPresented() ? " presented" : "") +
                       (isBeingDismissed() ? " dismissed" : ""));
    }

    std::vector<std::string>& log_;
    UIColor color_;
};

/// A card over the lower part of the container, that tells of each step and adapts to a wider one in
/// regular width.
class SheetController : public UIPresentationController {
public:
    // The delegate makes the narrow kind by leaving out the last argument; the wide kind is made
    // by the narrow one below, when it adapts.
    SheetController(UIViewController& presented, UIViewController* presenting, std::vector<std::string>& log,
                    bool isWide = false)
        : UIPresentationController(presented, presenting), log_(log), isWide_(isWide) {}

    UIModalPresentationStyle presentationStyle() const override {
        return isWide_ ? UIModalPresentationStyle::overFullScreen : UIModalPresentationStyle::custom;
    }
    // In a container of 375 by 667 the narrow card is {0, 100, 375, 567}; the wide one fills the
    // container.
    CGRect frameOfPresentedViewInContainerView() const override {
        const CGRect bounds = containerView()->bounds();
        return isWide_ ? bounds : CGRect{0, 100, bounds.width(), bounds.height() - 100};
    }
    Ref<UIPresentationController>
    _presentationControllerForTraitCollection(const UITraitCollection& traits) override {
        // The wide controller leaves at once here, so it never makes a further one, and a narrow
        // width goes to the base class as well.
        if (isWide_ || traits.horizontalSizeClass != UIUserInterfaceSizeClass::regular)
            return UIPresentationController::_presentationControllerForTraitCollection(traits);
        // Made on first need and kept, so a later return to regular width finds the same
        // controller. It writes to the same log, with "wide " before most of its entries.
        if (!wide_)
            wide_ = make<SheetController>(*presentedViewController(), presentingViewController(), log_, true);
        return wide_;
    }

    // The entry is written before the base class builds the hierarchy, so it stands ahead of
    // whatever that work logs.
    void _initViewHierarchyForPresentationSuperview(UIView& superview) override {
        log_.push_back(std::string(isWide_ ? "wide " : "") + "initViewHierarchy");
        UIPresentationController::_initViewHierarchyForPresentationSuperview(superview);
    }
    void presentationTransitionWillBegin() override {
        log_.push_back(std::string(isWide_ ? "wide " : "") + "willBegin");
        // The coordinator may be absent, and then the alongside entries are missing. That is what
        // the log of an adaptation shows: "wide willBegin" with no "alongside" after it.
        if (auto* coordinator = presentingViewController()->transitionCoordinator())
            coordinator->animateAlongsideTransition(
                [this](UIViewControllerTransitionCoordinator* context) {
                    // The transition's context is asked for the frame, not this class, so the
                    // entry shows that frameOfPresentedViewInContainerView reached it: the card's
                    // top edge gives "alongside 100".
                    const CGRect final =
                        context->transitionContext()->finalFrameForViewController(*presentedViewController());
                    log_.push_back("alongside " + std::to_string(int(final.minY())));
                },
                [this](UIViewControllerTransitionCoordinator* context) {
                    // Runs after presentationTransitionDidEnd and before the completion of the
                    // present call, as the expected logs have it.
                    log_.push_back(context->isCancelled() ? "alongside cancelled" : "alongside done");
                });
    }
    // `completed` is false when an interactive presentation was cancelled; the controller hears of
    // the end in both cases.
    void presentationTransitionDidEnd(bool completed) override {
        log_.push_back(std::string(isWide_ ? "wide " : "") + "didEnd " +
                       (completed ? "completed" : "cancelled"));
    }
    // Also called when this controller gives way to another as the presentation adapts, though the
    // presented view controller stays.
    void dismissalTransitionDidEnd(bool completed) override {
        log_.push_back(std::string(isWide_ ? "wide " : "") + "dismissalDidEnd " +
                       (completed ? "completed" : "cancelled"));
    }

private:
    std::vector<std::string>& log_;
    const bool isWide_;
    Ref<SheetController> wide_;
};

/// Hands out the sheet, the platform's slide, and an interaction that the test drives by hand.
class SheetDelegate : public Object,
                      public UIViewControllerTransitioningDelegate,
                      public UIViewControllerInteractiveTransitioning {
public:
    explicit SheetDelegate(std::vector<std::string>& log) : log_(log) {}

    // Read when the transition asks for its interaction controller, so it must be set before the
    // presentation starts.
    bool interactive = false;
    // A borrowed pointer, filled in when an interactive transition starts and not cleared when it
    // ends. It is for use during that transition; a test that runs several sets it back to null
    // between them.
    UIViewControllerContextTransitioning* context = nullptr;
    // The animator of the latest presentation, kept so that startInteractiveTransition and the
    // tests reach the same one that moves the views.
    Ref<UIViewControllerAnimatedTransitioning> animator;

    Ref<UIPresentationController> presentationControllerForPresentedViewController(
        UIViewController& presented, UIViewController* presenting, UIViewController&) override {
        return make<SheetController>(presented, presenting, log_);
    }
    Ref<UIViewControllerAnimatedTransitioning>
    animationControllerForPresentedController(UIViewController&, UIViewController&,
                                              UIViewController&) override {
        return animator = make<UIDefaultTransitionAnimator>(false);
    }
    Ref<UIViewControllerInteractiveTransitioning>
    interactionControllerForPresentation(UIViewControllerAnimatedTransitioning&) override {
        // A null answer lets the transition run on its own clock; otherwise the delegate hands out
        // itself, as an owning reference.
        return interactive ? Ref<UIViewControllerInteractiveTransitioning>(retained(this)) : nullptr;
    }
    // Pauses the animation where it would begin to run. From then on nothing moves until the test
    // sets a fraction or continues the animator.
    void startInteractiveTransition(UIViewControllerContextTransitioning& transition) override {
        context = &transition;
        animator->interruptibleAnimatorForTransition(transition)->pauseAnimation();
    }

protected:
    // Protected, so that a subclass can hand the same log to the presentation controllers it
    // makes.
    std::vector<std::string>& log_;
};

/// Covers the presenting view with a shade that it fades in and out alongside each transition, from the
/// hooks where a transition begins.
class ShadingController : public SheetController {
public:
    using SheetController::SheetController;

    // Made with the controller, so a test can hold on to it before, during and after the
    // transition.
    const Ref<UIView> shade = make<UIView>();

    // The shade must have its frame and an alpha of 0 before the fade is added, or there would be
    // nothing to fade from. Index 0 puts it at the bottom of the container, under the presented
    // view.
    void presentationTransitionWillBegin() override {
        SheetController::presentationTransitionWillBegin();
        shade->setFrame(containerView()->bounds());
        shade->setBackgroundColor(UIColor::black());
        shade->setAlpha(0);
        containerView()->insertSubview(shade, 0);
        fadeShade(1);
    }
    // The shade is left in its container at alpha 0; taking it out is left to the end of the
    // presentation.
    void dismissalTransitionWillBegin() override {
        SheetController::dismissalTransitionWillBegin();
        fadeShade(0);
    }

private:
    // Uses the coordinator without a test for null, so it may run only while a transition is set
    // up, as in the two hooks above. The block owns a reference to the shade and does not depend
    // on the controller.
    void fadeShade(CGFloat alpha) {
        presentedViewController()->transitionCoordinator()->animateAlongsideTransition(
            [shade = shade, alpha](auto*) { shade->setAlpha(alpha); }, nullptr);
    }
};

// Hands out the shading controller in place of the plain sheet and keeps a reference to it,
// through which tests reach the shade. Animation and interaction come from SheetDelegate
// unchanged.
class ShadingDelegate : public SheetDelegate {
public:
    using SheetDelegate::SheetDelegate;

    Ref<ShadingController> shading;

    Ref<UIPresentationController> presentationControllerForPresentedViewController(
        UIViewController& presented, UIViewController* presenting, UIViewController&) override {
        return shading = make<ShadingController>(presented, presenting, log_);
    }
};

/// Asks for a form sheet where the width is regular, and to cover the screen elsewhere.
/// Puts its one subview at `place` each time it lays out.
class PlacingView : public UIView {
public:
    CGRect place;

protected:
    // The base class lays out first, so `place` has the last word. There must be a subview before
    // the first layout, since front() needs one; tests add the anchor before they let the device
    // run.
    void layoutSubviews() override {
        UIView::layoutSubviews();
        subviews().front()->setFrame(place);
    }
};

class AdaptiveDelegate : public Object, public UIAdaptivePresentationControllerDelegate {
public:
    UIModalPresentationStyle
    adaptivePresentationStyleForPresentationController(UIPresentationController&,
                                                       const UITraitCollection& traits) override {
        // A width class other than regular, an unspecified one included, covers the screen.
        return traits.horizontalSizeClass == UIUserInterfaceSizeClass::regular
                   ? UIModalPresentationStyle::formSheet
                   : UIModalPresentationStyle::overFullScreen;
    }
};

// The common ground of the tests below: a phone screen of 375 by 667 points, a log, and a delegate
// that presents a sheet. Device, window and root controller come from ScreenTest.
class Presenting : public ScreenTest {
protected:
    Presenting() : ScreenTest(DeviceProfile::smallPhone()) {}

    /// Closes what is still shown while the log that it writes to is there.
    void TearDown() override {
        // Lets a transition under way come to its end first, so that the dismissals below start
        // from a steady chain.
        device.settle();
        // Without deferring, each pass really begins its dismissal before the next looks at the
        // chain. The limit of three keeps a dismissal that has no effect from looping for ever.
        UIViewController::_performWithoutDeferringTransitions([&] {
            for (int depth = 0; depth < 3 && rootController->presentedViewController(); ++depth)
                rootController->dismissViewControllerAnimated(false);
        });
        device.flush();
        delegate->animator = nullptr;
    }

    Ref<LoggingController> controller(UIColor color) { return make<LoggingController>(log, color); }

    // Returns before the transition has begun, so the caller may still look at or change the
    // sheet, and must flush or settle to see it move. The custom style is what brings the
    // delegate's presentation controller in.
    Ref<LoggingController> presentSheet(bool animated = true) {
        const auto sheet = controller(blue);
        sheet->setModalPresentationStyle(UIModalPresentationStyle::custom);
        sheet->setTransitioningDelegate(delegate);
        rootController->presentViewController(sheet, animated, [this] { log.push_back("completion"); });
        return sheet;
    }

    // Empties the log as it reads it, so the next expectation sees just what came afterwards.
    std::vector<std::string> takeLog() { return std::exchange(log, {}); }

    // Declared ahead of the delegate, which takes a reference to it on construction, and so
    // destroyed after it too.
    std::vector<std::string> log;
    const Ref<SheetDelegate> delegate = make<SheetDelegate>(log);
};

} // namespace

TEST_F(Presenting, StartsOnTheNextTurnAndRunsItsStepsInOrder) {
    const auto sheet = presentSheet();
    // Both exist as soon as the call returns, though no callback has run yet.
    ASSERT_NE(sheet->presentationController(), nullptr);
    ASSERT_NE(sheet->transitionCoordinator(), nullptr);
    EXPECT_THAT(takeLog(), IsEmpty());

    device.flush();
    EXPECT_THAT(takeLog(),
                ElementsAre("initViewHierarchy", "willAppear presented", "willBegin", "alongside 100"));
    // The presentation layer gives the position on screen during the animation; the view's own
    // frame already holds the end value. The sheet travels from 767 to 100, and the wide bounds
    // leave the shape of the timing curve open.
    device.advance(UIDefaultTransitionAnimator::duration / 2);
    const CGFloat midway = sheet->view()->layer().presentation().frame().minY();
    EXPECT_GT(midway, 150);
    EXPECT_LT(midway, 600);
    // This point lies inside the sheet's final frame, which starts at 100, so white proves the
    // sheet has not arrived.
    EXPECT_THAT(device.colorAt({100, 120}), IsColor(UIColor::white()));
    keepPicture("presentation-sliding");

    device.settle();
    // The order matters to callers: the view has appeared before the presentation controller hears
    // of the end, and the completion comes last.
    EXPECT_THAT(takeLog(),
                ElementsAre("didAppear presented", "didEnd completed", "alongside done", "completion"));
    EXPECT_THAT(sheet->view()->frame(), IsRect({0, 100, 375, 567}));
    EXPECT_FALSE(sheet->isBeingPresented());
    // The coordinator lives as long as its transition.
    EXPECT_EQ(sheet->transitionCoordinator(), nullptr);
    EXPECT_EQ(rootController->presentedViewController(), sheet.get());
    EXPECT_THAT(device.colorAt({100, 50}), IsColor(UIColor::white()));
    EXPECT_THAT(device.colorAt({100, 300}), IsColor(blue));
}

TEST_F(Presenting, WithoutDeferringTheTransitionStartsAtOnce) {
    // No flush follows, so the entries can only come from the call itself.
    UIViewController::_performWithoutDeferringTransitions([&] { presentSheet(); });
    EXPECT_THAT(takeLog(),
                ElementsAre("initViewHierarchy", "willAppear presented", "willBegin", "alongside 100"));
}

TEST_F(Presenting, AnUnanimatedTransitionStillHasACoordinatorAndEndsAtOnce) {
    const auto sheet = presentSheet(false);
    // Asked before the flush: once the transition has ended the coordinator would be gone.
    EXPECT_NE(sheet->transitionCoordinator(), nullptr);
    device.flush();
    // One flush carries it from the first step to the completion, in the same order as the
    // animated case.
    EXPECT_THAT(takeLog(),
                ElementsAre("initViewHierarchy", "willAppear presented", "willBegin", "alongside 100",
                            "didAppear presented", "didEnd completed", "alongside done", "completion"));
    EXPECT_THAT(sheet->view()->frame(), IsRect({0, 100, 375, 567}));
}

TEST_F(Presenting, DismissingPutsTheTreeBackAndReleasesEverything) {
    const size_t subviews = window->subviews().size();
    WeakRef<UIViewController> presented;
    WeakRef<UIPresentationController> presentation;
    WeakRef<UIView> container;
    {
        // The strong reference ends with this scope. After it the presentation itself has to keep
        // the sheet, its presentation controller and the container alive, and the weak references
        // can show when it lets go.
        const auto sheet = presentSheet();
        device.settle();
        presented = sheet;
        presentation = retained(sheet->presentationController());
        container = retained(sheet->presentationController()->containerView());
        takeLog();
    }
    // The counter is shared with the block, so its use count tells whether the block still exists:
    // 2 while it is held, 1 once it has been destroyed.
    const auto completion = std::make_shared<int>(0);
    rootController->dismissViewControllerAnimated(true, [completion] { ++*completion; });
    device.flush();
    // The flush starts the dismissal but does not finish it, so the sheet is still alive to be
    // asked.
    EXPECT_TRUE(presented.lock()->isBeingDismissed());
    device.settle();

    EXPECT_EQ(*completion, 1);
    EXPECT_EQ(completion.use_count(), 1) << "the completion is released after it ran";
    // The didEnd hook of the dismissal follows the last appearance callback, as it does for a
    // presentation.
    EXPECT_THAT(takeLog(), ElementsAre("willDisappear dismissed", "didDisappear dismissed",
                                       "dismissalDidEnd completed"));
    EXPECT_EQ(window->subviews().size(), subviews);
    EXPECT_EQ(rootController->presentedViewController(), nullptr);
    EXPECT_TRUE(presented.expired());
    EXPECT_TRUE(presentation.expired());
    EXPECT_TRUE(container.expired());
    EXPECT_THAT(device.colorAt({100, 300}), IsColor(UIColor::white()));
}

TEST_F(Presenting, ARefusedPresentationReleasesItsCompletionUnrun) {
    presentSheet();
    device.settle();
    const auto completion = std::make_shared<int>(0);
    const auto second = controller(red);
    // The root controller already presents the sheet, and it can present one controller at a time.
    rootController->presentViewController(second, true, [completion] { ++*completion; });
    device.settle();
    // Refusal is silent: the completion does not run, but its block is let go, and the second
    // controller is left without a presentation controller, as before the call.
    EXPECT_EQ(*completion, 0);
    EXPECT_EQ(completion.use_count(), 1);
    EXPECT_EQ(second->presentationController(), nullptr);
}

TEST_F(Presenting, AControllerThatIsGoingAwayPresentsNothing) {
    const auto sheet = controller(blue);
    rootController->presentViewController(sheet, true);
    device.settle();
    sheet->dismissViewControllerAnimated(true);
    // One frame puts the dismissal in motion, so the next call comes from a controller that is on
    // its way out.
    device.step();
    const auto completion = std::make_shared<int>(0);
    const auto late = controller(red);
    sheet->presentViewController(late, true, [completion] { ++*completion; });
    device.settle();
    EXPECT_EQ(rootController->presentedViewController(), nullptr);
    EXPECT_EQ(late->presentationController(), nullptr);
    EXPECT_EQ(*completion, 0);
    // The one subview left is the root view.
    EXPECT_EQ(window->subviews().size(), 1u) << "no container is left over nothing";
}

TEST_F(Presenting, DismissingAControllerWhileWhatItPresentsIsStillMovingLeavesNothingBehind) {
    // Two rounds on the same window, so the second also depends on the first having taken
    // everything down. What the sheet presents is caught on its way up, then on its way down.
    for (const bool comingUp : {true, false}) {
        const auto sheet = controller(blue);
        sheet->setModalPresentationStyle(UIModalPresentationStyle::formSheet);
        rootController->presentViewController(sheet, true);
        device.settle();
        const auto over =
            make<UIAlertController>(std::nullopt, std::nullopt, UIAlertControllerStyle::actionSheet);
        over->addAction(make<UIAlertAction>("Kitchen", UIAlertActionStyle::default_, nullptr));
        sheet->presentViewController(over, true);
        if (!comingUp) {
            device.settle();
            over->dismissViewControllerAnimated(true);
        }
        // One frame into the movement, neither at rest nor finished.
        device.step();
        const auto completion = std::make_shared<int>(0);
        // Asked of the root, the dismissal takes in the whole chain above it: the sheet and the
        // action sheet over it.
        rootController->dismissViewControllerAnimated(true, [completion] { ++*completion; });
        device.settle();
        const char* when = comingUp ? "while it comes up" : "while it goes away";
        EXPECT_EQ(rootController->presentedViewController(), nullptr) << when;
        EXPECT_EQ(sheet->presentedViewController(), nullptr) << when;
        // Exactly once, although two presentations had to be taken down.
        EXPECT_EQ(*completion, 1) << when;
        EXPECT_EQ(window->subviews().size(), 1u) << "no container is left over nothing " << when;
    }
}

TEST_F(Presenting, ADismissalWaitsForATransitionFurtherUpTheChain) {
    for (const bool comingUp : {true, false}) {
        // Three levels deep, so the transition in motion is not next to the controller that is
        // asked to dismiss but two levels above it.
        const auto first = controller(blue), second = controller(red), third = controller(blue);
        rootController->presentViewController(first, true);
        device.settle();
        first->presentViewController(second, true);
        device.settle();
        second->presentViewController(third, true);
        if (!comingUp) {
            device.settle();
            third->dismissViewControllerAnimated(true);
        }
        device.step();
        const auto completion = std::make_shared<int>(0);
        rootController->dismissViewControllerAnimated(true, [completion] { ++*completion; });
        device.settle();
        const char* when = comingUp ? "while the third comes up" : "while the third goes away";
        EXPECT_EQ(rootController->presentedViewController(), nullptr) << when;
        EXPECT_EQ(first->presentedViewController(), nullptr) << when;
        EXPECT_EQ(second->presentedViewController(), nullptr) << when;
        EXPECT_EQ(*completion, 1) << when;
        // These controllers have no style set and cover the full screen, which takes the views
        // below them out of the window. The root view must therefore be back as well as alone.
        EXPECT_THAT(window->subviews(), ElementsAre(root)) << "no view is left over nothing " << when;
    }
}

TEST_F(Presenting, ADismissalAskedForAsATransitionEndsWaitsForItsEnd) {
    const auto sheet = controller(blue);
    sheet->setModalPresentationStyle(UIModalPresentationStyle::formSheet);
    rootController->presentViewController(sheet, true);
    device.settle();
    const auto over = controller(red);
    over->setModalPresentationStyle(UIModalPresentationStyle::formSheet);
    sheet->presentViewController(over, true);
    const auto completion = std::make_shared<int>(0);
    // This block runs while the transition is finishing and the present call's own completion is
    // still to come. A dismissal asked for here has to wait, and must not get lost.
    over->transitionCoordinator()->animateAlongsideTransition(nullptr, [this, completion](auto*) {
        rootController->dismissViewControllerAnimated(true, [completion] { ++*completion; });
    });
    device.settle();
    EXPECT_EQ(rootController->presentedViewController(), nullptr);
    EXPECT_EQ(*completion, 1);
    EXPECT_THAT(window->subviews(), ElementsAre(root));
}

TEST_F(Presenting, ACancelledInteractiveTransitionLeavesNothingBehind) {
    // Must come before the presentation starts, which is when the delegate is asked for an
    // interaction controller.
    delegate->interactive = true;
    const size_t subviews = window->subviews().size();
    const auto completion = std::make_shared<int>(0);
    const auto sheet = controller(blue);
    sheet->setModalPresentationStyle(UIModalPresentationStyle::custom);
    sheet->setTransitioningDelegate(delegate);
    rootController->presentViewController(sheet, true, [completion] { ++*completion; });
    device.flush();
    ASSERT_NE(delegate->context, nullptr);
    EXPECT_TRUE(delegate->context->isInteractive());

    // The same animator that the delegate paused for this context, so setting its fraction moves
    // the sheet directly.
    const auto animator = delegate->animator->interruptibleAnimatorForTransition(*delegate->context);
    animator->setFractionComplete(0.5);
    device.flush();
    // The sheet starts one screen height below its place, at 100 + 667 = 767. Half way to 100 is
    // 433.5.
    EXPECT_THAT(sheet->view()->layer().presentation().frame().minY(),
                testing::DoubleNear((100 + 767) / 2.0, 1));
    // Cancelling settles the outcome; the reversed animator then carries the views back to the
    // start, and the end callbacks follow when it arrives. Without the last two calls the
    // animation would stay paused at one half.
    delegate->context->cancelInteractiveTransition();
    animator->setReversed(true);
    animator->continueAnimation(nullptr, 0);
    device.settle();

    // The sheet gets its disappearance callbacks while it still counts as being presented. Every
    // end reports a cancellation, and "completion" has no entry because this present call does not
    // write one.
    EXPECT_THAT(takeLog(), ElementsAre("initViewHierarchy", "willAppear presented", "willBegin",
                                       "alongside 100", "willDisappear presented", "didDisappear presented",
                                       "didEnd cancelled", "alongside cancelled"));
    // A cancelled presentation does not run its completion but lets the block go, as a refused one
    // does.
    EXPECT_EQ(*completion, 0);
    EXPECT_EQ(completion.use_count(), 1);
    EXPECT_EQ(window->subviews().size(), subviews);
    EXPECT_EQ(rootController->presentedViewController(), nullptr);
    EXPECT_EQ(sheet->presentationController(), nullptr);
}

TEST_F(Presenting, WhatAControllerPresentsGoesWithItWhenItsPresentationIsCalledOff) {
    delegate->interactive = true;
    const size_t subviews = window->subviews().size();
    for (const bool comingUp : {true, false}) {
        // The delegate keeps the pointer of the previous round, which would satisfy the assertion
        // below without a new transition having started.
        delegate->context = nullptr;
        const auto sheet = presentSheet();
        device.flush();
        ASSERT_NE(delegate->context, nullptr);
        const auto over = controller(red);
        over->setModalPresentationStyle(UIModalPresentationStyle::formSheet);
        // The sheet is itself held at its start, its interactive transition neither finished nor
        // cancelled, when it presents the second controller.
        sheet->presentViewController(over, true);
        if (comingUp)
            device.step();
        else
            device.settle();
        const char* when = comingUp ? "while it comes up" : "once it is up";
        ASSERT_EQ(sheet->presentedViewController(), over.get()) << when;

        const auto animator = delegate->animator->interruptibleAnimatorForTransition(*delegate->context);
        // Calls off the lower presentation; nothing is asked of the upper controller, which has to
        // go because its presenter does.
        delegate->context->cancelInteractiveTransition();
        animator->setReversed(true);
        animator->continueAnimation(nullptr, 0);
        device.settle();
        EXPECT_EQ(rootController->presentedViewController(), nullptr) << when;
        EXPECT_EQ(sheet->presentedViewController(), nullptr) << when;
        // Both directions of the link must be undone, or the second controller would still count
        // as presented.
        EXPECT_EQ(over->presentingViewController(), nullptr) << when;
        EXPECT_EQ(over->presentationController(), nullptr) << when;
        EXPECT_EQ(window->subviews().size(), subviews) << "no container is left over nothing " << when;
        // The log is not compared here; it is emptied so that it does not grow from round to
        // round.
        takeLog();
    }
}

TEST_F(Presenting, AChangeAddedAsTheTransitionBeginsMovesWithIt) {
    const auto shading = make<ShadingDelegate>(log);
    const auto sheet = controller(blue);
    sheet->setModalPresentationStyle(UIModalPresentationStyle::custom);
    sheet->setTransitioningDelegate(shading);
    rootController->presentViewController(sheet, true);
    device.flush();
    ASSERT_TRUE(shading->shading);
    // Held on its own, so its layer can still be read after the dismissal has taken the container
    // away.
    const Ref<UIView> shade = shading->shading->shade;
    // The shade follows the sliding sheet frame by frame, and so do the pixels above the sheet.
    const auto fadeOverFrames = [&](bool rising) {
        // Takes the opacity once at the start and after each of six frames, then demands a strict
        // change between neighbours. A shade that jumped to its end value would repeat itself and
        // fail. The last sample must still lie between the ends, so the fade is caught under way.
        std::vector<CGFloat> seen{shade->layer().presentation().opacity};
        for (int frame = 0; frame < 6; ++frame) {
            device.step();
            seen.push_back(shade->layer().presentation().opacity);
        }
        for (size_t index = 1; index < seen.size(); ++index)
            EXPECT_TRUE(rising ? seen[index] > seen[index - 1] : seen[index] < seen[index - 1])
                << "frame " << index << ": " << testing::PrintToString(seen);
        EXPECT_GT(seen.back(), 0.02);
        EXPECT_LT(seen.back(), 0.98);
    };
    fadeOverFrames(true);
    // The point is above the sheet's final top edge of 100, where the shade lies over the white
    // root view. Red therefore falls from 1 towards 0 as the shade grows darker.
    const CGFloat darkening = device.colorAt({100, 50}).red;
    EXPECT_LT(darkening, 0.98);
    EXPECT_GT(darkening, 0.02);
    device.settle();
    EXPECT_EQ(shade->layer().presentation().opacity, 1);
    EXPECT_THAT(device.colorAt({100, 50}), IsColor(UIColor::black()));

    // The delegate offers an animator for presenting and none for dismissing, so the fade out runs
    // alongside the platform's own dismissal.
    sheet->dismissViewControllerAnimated(true);
    device.flush();
    fadeOverFrames(false);
    device.settle();
    EXPECT_EQ(shade->layer().presentation().opacity, 0);
    EXPECT_EQ(rootController->presentedViewController(), nullptr);
}

TEST_F(Presenting, AChangeAddedAsAnInteractiveTransitionBeginsIsScrubbedWithIt) {
    const auto shading = make<ShadingDelegate>(log);
    shading->interactive = true;
    const auto sheet = controller(blue);
    sheet->setModalPresentationStyle(UIModalPresentationStyle::custom);
    sheet->setTransitioningDelegate(shading);
    rootController->presentViewController(sheet, true);
    device.flush();
    ASSERT_NE(shading->context, nullptr);
    const Ref<UIView> shade = shading->shading->shade;
    const auto animator = shading->animator->interruptibleAnimatorForTransition(*shading->context);
    // The transition has begun but is paused, so the shade is in place and still clear.
    EXPECT_EQ(shade->layer().presentation().opacity, 0);

    // While scrubbed, the shade follows the fraction directly: 0.25 gives an opacity of 0.25, and
    // 0.5 gives 0.5.
    animator->setFractionComplete(0.25);
    device.flush();
    EXPECT_NEAR(shade->layer().presentation().opacity, 0.25, 0.01);
    animator->setFractionComplete(0.5);
    device.flush();
    EXPECT_NEAR(shade->layer().presentation().opacity, 0.5, 0.01);

    // The alongside change belongs to the transition, so reversing the one animator takes the
    // shade back from 0.5 to 0 with it.
    shading->context->cancelInteractiveTransition();
    animator->setReversed(true);
    animator->continueAnimation(nullptr, 0);
    device.settle();
    EXPECT_EQ(shade->layer().presentation().opacity, 0);
    EXPECT_EQ(rootController->presentedViewController(), nullptr);
}

TEST_F(Presenting, DismissingClosesOnlyWhatTheControllerPresents) {
    const auto first = controller(green);
    const auto second = controller(red);
    const auto child = controller(blue);
    // Without deferring, the first presentation has begun before the child is added and presents
    // in its turn.
    UIViewController::_performWithoutDeferringTransitions([&] {
        rootController->presentViewController(first, false);
        first->addChildViewController(child);
        first->view()->addSubview(child->view());
        // Completes the containment before the child presents, so that the call can find its way
        // to the parent.
        child->didMoveToParentViewController(first.get());
        child->presentViewController(second, false);
    });
    ASSERT_EQ(second->presentingViewController(), first.get()) << "a child presents through its parent";

    // The first controller presents the second, so its dismissal closes that one and leaves itself
    // up.
    first->dismissViewControllerAnimated(false);
    device.flush();
    EXPECT_EQ(first->presentedViewController(), nullptr);
    EXPECT_EQ(rootController->presentedViewController(), first.get());

    // The child presents nothing and was not presented itself, and by now its parent presents
    // nothing either. The call therefore closes the parent.
    child->dismissViewControllerAnimated(false);
    device.flush();
    EXPECT_EQ(rootController->presentedViewController(), nullptr);
}

TEST_F(Presenting, FullScreenTakesThePresentingViewOutOfTheWindowAndBringsItBack) {
    const auto cover = controller(red);
    rootController->presentViewController(cover, true);
    device.settle();
    // Once covered completely, the view below has no window; it is not merely hidden behind the
    // cover.
    EXPECT_EQ(root->window(), nullptr);
    EXPECT_THAT(device.colorAt({100, 300}), IsColor(red));

    cover->dismissViewControllerAnimated(true);
    // The root view must return as the dismissal starts, not when it ends, because it shows
    // beneath the cover as that slides away.
    device.flush();
    EXPECT_EQ(root->window(), window.get());
    device.settle();
    EXPECT_EQ(root->window(), window.get());
    EXPECT_EQ(window->subviews().size(), 1u);
    EXPECT_THAT(device.colorAt({100, 300}), IsColor(UIColor::white()));
}

TEST_F(Presenting, APresentationAdaptsWhenTheWidthClassChanges) {
    const auto sheet = presentSheet(false);
    device.flush();
    // Drops the entries of the presentation, so that the next expectation holds the adaptation
    // alone.
    takeLog();
    window->transitionToFrame({0, 0, 1024, 768});
    device.flush();
    // The wide controller builds its hierarchy and begins before the narrow one is told that its
    // dismissal ended. The sheet gets no appearance callbacks, since it stays on screen
    // throughout.
    EXPECT_THAT(takeLog(), ElementsAre("wide initViewHierarchy", "wide willBegin",
                                       "dismissalDidEnd completed", "wide didEnd completed"));
    EXPECT_THAT(sheet->view()->frame(), IsRect({0, 0, 1024, 768}));
    // The root view and one container: the narrow controller's container has gone with it.
    EXPECT_EQ(window->subviews().size(), 2u);

    // Back in compact width the original controller places the sheet again, with its top edge at
    // 100.
    window->transitionToFrame({0, 0, 375, 667});
    device.flush();
    EXPECT_THAT(sheet->view()->frame(), IsRect({0, 100, 375, 567}));
    EXPECT_EQ(window->subviews().size(), 2u);
}

TEST_F(Presenting, WhatAnAdaptingPresentationShowsStaysAboveItAndPointsWhereItDid) {
    const auto sheet = presentSheet(false);
    device.flush();
    // The anchor is placed in the sheet's coordinates, so it moves in the window when the sheet
    // changes its frame: its bottom edge is at 230 in the wide window and at 330 in the narrow
    // one.
    const auto anchor = addBox({150, 200, 60, 30}, green, sheet->view().get());
    const auto content = controller(red);
    content->setModalPresentationStyle(UIModalPresentationStyle::popover);
    content->setPreferredContentSize({200, 150});
    sheet->presentViewController(content, false);
    // The presentation controller is there straight after the call, and the source view is set on
    // it before the device runs on.
    auto& popover = dynamic_cast<UIPopoverPresentationController&>(*content->presentationController());
    popover.sourceView = anchor;
    device.settle();

    for (const CGRect frame : {CGRect{0, 0, 1024, 768}, CGRect{0, 0, 375, 667}}) {
        SCOPED_TRACE(frame.width());
        window->transitionToFrame(frame);
        device.settle();
        // The root view, the sheet's container and the popover's. Adapting gives the sheet a new
        // container, which must go in below the popover's and not on top of it.
        ASSERT_EQ(window->subviews().size(), 3u);
        EXPECT_TRUE(content->view()->isDescendantOfView(*window->subviews().back())) << "on top";
        const CGRect bubble = popover.presentedView()->frame();
        // Converting to null gives window coordinates, which can be compared with the bubble's
        // frame.
        const CGRect target = anchor->convertRectToView(anchor->bounds(), nullptr);
        EXPECT_NEAR(bubble.minY(), target.maxY(), 0.5) << "below the anchor where it is now";
        // The arrow's tip is measured from the bubble's left edge, so the two together give its
        // place in the window.
        EXPECT_NEAR(bubble.minX() + popover.arrowTip(), target.midX(), 0.5);
        EXPECT_THAT(device.colorAt({bubble.midX(), bubble.midY()}), IsColor(red));
        // The colour shows what is drawn on top, the hit test what would receive a touch; both
        // must be the popover's content.
        EXPECT_EQ(window->hitTest({bubble.midX(), bubble.midY()}), content->view().get());
    }
}

TEST_F(Presenting, TheDelegateChoosesAFormSheetInRegularWidthAndToCoverTheScreenElsewhere) {
    const auto content = controller(red);
    rootController->presentViewController(content, true);
    // Set after the call to present but before the device runs, in time for the transition to ask
    // it for a style.
    const auto adaptive = make<AdaptiveDelegate>();
    content->presentationController()->delegate = adaptive;
    device.settle();
    // The controller's own presentation controller stays the one it was given; the active one is
    // what it has adapted to, so the style is read from there.
    const auto style = [&] {
        return content->presentationController()->_activePresentationController()->presentationStyle();
    };
    // Over the whole screen, the presenting view stays in the window below.
    EXPECT_EQ(style(), UIModalPresentationStyle::overFullScreen);
    EXPECT_EQ(root->window(), window.get());
    EXPECT_THAT(content->view()->frame(), IsRect(window->bounds()));

    window->transitionToFrame({0, 0, 1024, 768});
    device.settle();
    EXPECT_EQ(style(), UIModalPresentationStyle::formSheet);
    const CGRect card = content->view()->convertRectToView(content->view()->bounds(), nullptr);
    EXPECT_EQ(card.size, UIFormSheetPresentationController::defaultContentSize);
    // Half of the window's 1024 points.
    EXPECT_NEAR(card.midX(), 512, 0.5);
    EXPECT_GE(card.minY(), window->safeAreaInsets().top + UIFormSheetPresentationController::margin - 0.5);
    // Of the wide window the small screen shows the left part: the card's left half, and beside it the
    // presenting view, dimmed.
    EXPECT_THAT(device.colorAt({card.minX() + 20, card.midY()}), IsColor(red));
    EXPECT_EQ(root->window(), window.get());
    // The white root view seen through the form sheet's dimming; its still having a window is what
    // lets it show here.
    EXPECT_THAT(device.colorAt({10, 400}), IsColor(UIColor::withWhite(0.6, 1), 0.03));

    window->transitionToFrame({0, 0, 375, 667});
    device.settle();
    EXPECT_EQ(style(), UIModalPresentationStyle::overFullScreen);
    EXPECT_THAT(content->view()->frame(), IsRect(window->bounds()));
    // The same point showed the dimmed root view before, and now the content covers it.
    EXPECT_THAT(device.colorAt({10, 400}), IsColor(red));

    content->dismissViewControllerAnimated(true);
    device.settle();
    EXPECT_EQ(rootController->presentedViewController(), nullptr);
    EXPECT_THAT(device.colorAt({10, 400}), IsColor(UIColor::white()));
}

TEST_F(Presenting, APopoverPointsAtItsAnchorAndHasACompactWidth) {
    const auto anchor = addBox({150, 100, 60, 30}, green);
    const auto content = controller(red);
    content->setModalPresentationStyle(UIModalPresentationStyle::popover);
    content->setPreferredContentSize({200, 150});
    rootController->presentViewController(content, true);
    auto& popover = dynamic_cast<UIPopoverPresentationController&>(*content->presentationController());
    popover.sourceView = anchor;
    device.settle();
    keepPicture("popover");

    EXPECT_EQ(popover.arrowDirection(), UIPopoverArrowDirection::up);
    // The anchor's middle is at 180, so a bubble 200 wide starts at 80. It hangs from the anchor's
    // bottom edge at 130, and the arrow adds 13 to the content's height of 150.
    EXPECT_THAT(popover.presentedView()->frame(), IsRect({80, 130, 200, 163}));
    // Compact, although the window's own width class is not what decides it: the content is laid
    // out for the bubble.
    EXPECT_EQ(content->traitCollection().horizontalSizeClass, UIUserInterfaceSizeClass::compact);
    EXPECT_THAT(device.colorAt({180, 200}), IsColor(red));

    // A content that asks for another size once it is shown gets it.
    content->setPreferredContentSize({240, 100});
    device.flush();
    EXPECT_THAT(popover.presentedView()->frame(), IsRect({60, 130, 240, 113}));

    // Below this anchor just 667 - 630 = 37 points are left, so the bubble goes above it. Its
    // bottom edge meets the anchor's top: 600 - 163 = 437.
    const auto low = UIPopoverPresentationController::place({200, 150}, {150, 600, 60, 30}, {0, 0, 375, 667});
    EXPECT_EQ(low.arrow, UIPopoverArrowDirection::down);
    EXPECT_THAT(low.frame, IsRect({80, 437, 200, 163}));

    // A tap to the left of the bubble, which starts at 60, closes the popover.
    device.tap({30, 600});
    device.settle();
    EXPECT_EQ(rootController->presentedViewController(), nullptr);
}

TEST_F(Presenting, APopoverPointsAtItsAnchorFromBesideItWhereverTheMarginsPushIt) {
    using Arrow = UIPopoverArrowDirection;
    // One placement and its expected result. `content` is the size without the arrow, `frame` the
    // bubble with it, so a bubble that fits is 13 points taller than its content. `tip` counts
    // from the frame's left edge.
    struct Case {
        const char* what;
        CGRect anchor;
        CGSize content;
        CGRect frame;
        Arrow arrow;
        CGFloat tip;
    };
    // On the tablet's screen, with 10 points of margin and arrows that stand 26 points from the corners.
    const Case cases[] = {
        {"pushed left by the margin", {960, 100, 40, 30}, {320, 200}, {694, 130, 320, 213}, Arrow::up, 286},
        {"anchor past the straight edge",
         {1000, 100, 24, 30},
         {320, 200},
         {694, 130, 320, 213},
         Arrow::up,
         294},
        {"pushed right by the margin", {0, 100, 20, 30}, {320, 200}, {10, 130, 320, 213}, Arrow::up, 26},
        {"fits on neither side, more room below",
         {600, 300, 100, 40},
         {320, 500},
         {490, 340, 320, 418},
         Arrow::up,
         160},
        {"fits on neither side, more room above",
         {600, 450, 100, 40},
         {320, 500},
         {490, 10, 320, 440},
         Arrow::down,
         160},
    };
    // Sideways, the right margin holds a bubble 320 wide at 1024 - 10 - 320 = 694. An anchor with
    // its middle at 980 then puts the tip at 286. A middle at 1012 would give 318, but the tip
    // stops 26 points before the corner, at 294.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Where 513 points fit on neither side, the roomier side wins and the height is cut. Below
        // an anchor that ends at 340 there are 768 - 10 - 340 = 418 points against 290 above. For
        // the anchor from 450 to 490 the space above wins, with 440 against 268.
        const auto placed = UIPopoverPresentationController::place(c.content, c.anchor, {0, 0, 1024, 768});
        EXPECT_THAT(placed.frame, IsRect(c.frame));
        EXPECT_EQ(placed.arrow, c.arrow);
        EXPECT_EQ(placed.arrowTip, c.tip);
        // Frame and anchor share an edge, such as 100 + 30 = 130, and that does not count as an
        // intersection.
        EXPECT_FALSE(placed.frame.intersects(c.anchor)) << "the anchor stays in sight";
    }

    // Drawn: the arrow stands where it points, not in the middle of the bubble.
    addBox(root->bounds(), UIColor::black());
    const auto anchor = addBox({300, 100, 40, 30}, green);
    const auto content = controller(red);
    content->setModalPresentationStyle(UIModalPresentationStyle::popover);
    content->setPreferredContentSize({200, 150});
    rootController->presentViewController(content, false);
    auto& popover = dynamic_cast<UIPopoverPresentationController&>(*content->presentationController());
    popover.sourceView = anchor;
    device.settle();
    keepPicture("popover-pushed-aside");
    const CGRect bubble = popover.presentedView()->frame();
    // Centred under the anchor's middle at 320 the bubble would start at 220; the right margin
    // holds it at 375 - 10 - 200 = 165.
    EXPECT_THAT(bubble, IsRect({165, 130, 200, 163}));
    // Three points above the body, so a pixel here belongs to the arrow or to the black background
    // beside it.
    const CGFloat nearBody = bubble.minY() + UIPopoverPresentationController::arrowHeight - 3;
    EXPECT_THAT(device.colorAt({320, nearBody}), IsColor(UIColor::white())) << "the arrow, under the anchor";
    EXPECT_THAT(device.colorAt({bubble.midX(), nearBody}), IsColor(UIColor::black(), 0.05));

    // An anchor that moves on its own, with nothing around the popover laid out again, takes it along.
    anchor->setFrame({40, 300, 40, 30});
    device.settle();
    EXPECT_THAT(popover.presentedView()->frame(), IsRect({10, 330, 200, 163}));
    // The anchor's middle is now at 60. The left margin holds the bubble at 10, which leaves the
    // tip at 60 - 10 = 50.
    EXPECT_EQ(popover.arrowTip(), 50);

    // So does one that a layout moves, which work at the end of a frame asks for, as a controller that has
    // just appeared may.
    const auto holder = make<PlacingView>();
    holder->setFrame(root->bounds());
    // The holder covers the root and starts the anchor off at its present place, so moving it to
    // another parent does not shift it in the window.
    holder->place = anchor->frame();
    root->addSubview(holder);
    holder->addSubview(anchor);
    device.settle();
    // The block runs after the frame has been committed, so the anchor moves in a layout that
    // comes later still. The popover has to notice that one too, with no other change to prompt
    // it.
    UIApplication::shared()._performBlockAfterCATransactionCommits([&holder] {
        holder->place = {300, 100, 40, 30};
        holder->setNeedsLayout();
    });
    device.settle();
    EXPECT_THAT(anchor->frame(), IsRect({300, 100, 40, 30}));
    EXPECT_THAT(popover.presentedView()->frame(), IsRect({165, 130, 200, 163}));

    // One that leaves the window, as a row that a list lets go of, leaves it where it last pointed.
    const auto lower = addBox({0, 200, 375, 400});
    // The new parent begins at 200, which moves holder and anchor down together: 130 + 200 = 330.
    lower->addSubview(holder);
    device.settle();
    EXPECT_THAT(popover.presentedView()->frame(), IsRect({165, 330, 200, 163}));
    // The anchor goes with its holder and no longer has a place in the window to point at, so the
    // last frame has to stand.
    holder->removeFromSuperview();
    device.settle();
    EXPECT_THAT(popover.presentedView()->frame(), IsRect({165, 330, 200, 163}));
}

TEST_F(Presenting, APopoverTellsItsHookOfEachBubbleItMakes) {
    std::vector<UIView*> bubbles;
    UIPopoverPresentationController::popoverHooks().bubbleDidInitialize.replace(
        [&](const auto& previous, UIView& bubble) {
            // Calls what the hook held before, so that the replacement adds to it.
            previous(bubble);
            bubbles.push_back(&bubble);
        });
    const auto content = controller(red);
    content->setModalPresentationStyle(UIModalPresentationStyle::popover);
    rootController->presentViewController(content, false);
    dynamic_cast<UIPopoverPresentationController&>(*content->presentationController()).sourceView = root;
    device.settle();
    ASSERT_EQ(bubbles.size(), 1u);
    // The presented view is the bubble, not the content's view, which sits inside the bubble.
    EXPECT_EQ(bubbles.front(), content->presentationController()->presentedView());
    EXPECT_EQ(content->view()->superview(), bubbles.front());
}

TEST_F(Presenting, TheStatusBarFollowsTheControllerThatHasTheSay) {
    UIStatusBar& bar = UIApplication::shared().statusBar();
    EXPECT_THAT(bar.frame(), IsRect({0, 0, 375, 20}));
    EXPECT_EQ(bar.style(), UIStatusBarStyle::default_);

    const auto cover = controller(UIColor::black());
    cover->style = UIStatusBarStyle::lightContent;
    rootController->presentViewController(cover, false);
    device.settle();
    EXPECT_EQ(bar.style(), UIStatusBarStyle::lightContent);
    keepPicture("status-bar-light");

    std::vector<TimeInterval> durations;
    // Registered after the cover is up, so the count below starts with the change that hides the
    // bar.
    const Subscription changes = NotificationCenter::defaultCenter().addObserver(
        UIApplicationStatusBarHeightChangedNotification, nullptr, [&](const Notification& notification) {
            durations.push_back(std::any_cast<TimeInterval>(
                notification.userInfo.at(UIApplicationStatusBarHeightChangedDurationKey)));
        });
    // Nothing tells the controller or the application of the change; the next turn has to ask
    // again and find it.
    cover->hidesStatusBar = true;
    device.flush();
    EXPECT_EQ(UIApplication::shared().statusBarHeight(), 0);
    EXPECT_TRUE(bar.isHidden());
    // One change of height, one notification, though several things follow from it.
    EXPECT_EQ(durations.size(), 1u);
    // With the bar gone its 20 points leave the safe area as well; they return with the bar when
    // the root controller has the say again.
    EXPECT_EQ(cover->view()->safeAreaInsets().top, 0);

    cover->dismissViewControllerAnimated(false);
    device.settle();
    EXPECT_EQ(bar.style(), UIStatusBarStyle::default_);
    EXPECT_EQ(UIApplication::shared().statusBarHeight(), 20);
    EXPECT_EQ(root->safeAreaInsets().top, 20);
}

TEST_F(Presenting, AnActionSheetRisesWithItsChoicesAndRunsTheOneTapped) {
    const auto sheet = make<UIAlertController>("Sort by", std::nullopt, UIAlertControllerStyle::actionSheet);
    std::vector<std::string> chosen;
    // Adds an action that records its title when run, and returns it so that the caller can set
    // its check mark. The handler takes the title from the action it is given, and holds just the
    // list by reference.
    const auto choice = [&](std::string title, UIAlertActionStyle style = UIAlertActionStyle::default_) {
        auto action = make<UIAlertAction>(
            title, style, [&chosen](UIAlertAction& action) { chosen.push_back(action.title()); });
        sheet->addAction(action);
        return action;
    };
    choice("Title");
    choice("Artist")->_setChecked(true);
    choice("Cancel", UIAlertActionStyle::cancel);
    rootController->presentViewController(sheet, true);
    device.settle();
    keepPicture("action-sheet");

    // From the top: a margin, the title's 64 points, two rows of choices, a gap, the cancel row
    // and the margin below it.
    const CGFloat height = 8 + 64 + 2 * UIAlertController::rowHeight + 8 + UIAlertController::rowHeight + 8;
    EXPECT_EQ(sheet->sheetHeight(), height);
    EXPECT_THAT(sheet->view()->frame(), IsRect({0, 667 - height, 375, height}));
    UIButton& artist = *sheet->_buttonForAction(*sheet->actions()[1]);
    const CGRect artistRow = artist.convertRectToView(artist.bounds(), nullptr);
    // Samples a point inside the mark near the row's right edge, with a tolerance because so thin
    // a stroke is blended with its background.
    EXPECT_THAT(device.colorAt({artistRow.maxX() - 27, artistRow.midY() + 3}),
                IsColor(UIColor::systemBlue(), 0.2))
        << "the check mark";
    EXPECT_THAT(device.colorAt({20, 100}), IsColor(UIColor::withWhite(0.6), 0.05)) << "dimmed";

    device.tap(artist);
    EXPECT_THAT(chosen, IsEmpty()) << "the handler waits for the sheet to go";
    device.settle();
    EXPECT_THAT(chosen, ElementsAre("Artist"));
    EXPECT_EQ(rootController->presentedViewController(), nullptr);

    // The same sheet can be shown again once it has gone, and it still has its actions.
    rootController->presentViewController(sheet, true);
    device.settle();
    // A tap on the dimmed part above the sheet counts as choosing the cancel action, whose handler
    // runs.
    device.tap({200, 100});
    device.settle();
    EXPECT_THAT(chosen, ElementsAre("Artist", "Cancel"));
    EXPECT_EQ(window->subviews().size(), 1u);
}

TEST_F(Presenting, AnActionSheetGrowsWithTheTextSizeAndScrollsTheChoicesThatDoNotFit) {
    // Set before the sheet is made, so that it is built with the largest text from the start.
    DeviceProfile::update([](DeviceProfile& profile) {
        profile.contentSizeCategory = UIContentSizeCategory::accessibilityExtraExtraExtraLarge;
    });
    const auto sheet =
        make<UIAlertController>("Sleep Timer", std::nullopt, UIAlertControllerStyle::actionSheet);
    std::vector<std::string> chosen;
    for (const char* title : {"5 Minutes", "10 Minutes", "15 Minutes", "30 Minutes", "45 Minutes", "One Hour",
                              "End of Chapter", "Cancel"}) {
        sheet->addAction(make<UIAlertAction>(
            title, std::string(title) == "Cancel" ? UIAlertActionStyle::cancel : UIAlertActionStyle::default_,
            [&chosen](UIAlertAction& action) { chosen.push_back(action.title()); }));
    }
    rootController->presentViewController(sheet, true);
    device.settle();
    keepPicture("action-sheet-largest-text");

    const UIFont font = UIFont::systemFont(20).scaled();
    // Makes sure that scaling more than doubles the designed 20 points; otherwise the row checks
    // below would prove little.
    ASSERT_GT(font.pointSize, 40);
    // Looks the button up by its action on each call; rows are numbered in the order the actions
    // were added, with cancel at 7 and the last choice at 6.
    const auto rowOf = [&](size_t index) -> UIButton& {
        return *sheet->_buttonForAction(*sheet->actions()[index]);
    };
    EXPECT_EQ(rowOf(0).titleLabel()->font().pointSize, font.pointSize);
    EXPECT_EQ(rowOf(7).titleLabel()->font().weight, UIFontWeight::semibold) << "cancel";
    for (const size_t index : {size_t{0}, size_t{7}}) {
        // A row keeps its designed padding: it grows by the difference between the scaled and the
        // designed line height, not in proportion.
        EXPECT_NEAR(rowOf(index).bounds().height(),
                    UIAlertController::rowHeight + font.lineHeight() - UIFont::systemFont(20).lineHeight(),
                    0.01)
            << "the row grows by as much as its text";
        EXPECT_GE(rowOf(index).bounds().height(), rowOf(index).titleLabel()->intrinsicContentSize().height);
    }

    // Too tall for the screen, the sheet keeps to it with the cancel row whole at the bottom; the choices
    // scroll above it.
    const CGRect screen = window->bounds();
    EXPECT_GE(sheet->view()->frame().minY(), window->safeAreaInsets().top) << "below the status bar";
    const CGRect cancel = rowOf(7).convertRectToView(rowOf(7).bounds(), nullptr);
    EXPECT_TRUE(screen.contains(cancel));
    const CGRect last = rowOf(6).convertRectToView(rowOf(6).bounds(), nullptr);
    EXPECT_GT(last.maxY(), cancel.minY()) << "the last choice waits below";
    // Starts 40 points above the cancel row, on the choices, where a touch that stayed put would
    // choose one. Three drags of up to 400 points are meant to reach the end of the list.
    const CGPoint start{cancel.midX(), cancel.minY() - 40};
    for (int drag = 0; drag < 3; ++drag)
        device.drag(start, start - CGPoint{0, 400}, 0.4);
    device.settle();
    // Measured again, because scrolling has moved the row in the window since `last` was taken.
    const CGRect scrolled = rowOf(6).convertRectToView(rowOf(6).bounds(), nullptr);
    EXPECT_LE(scrolled.maxY(), cancel.minY() + 0.5) << "scrolled into sight";
    EXPECT_THAT(chosen, IsEmpty()) << "scrolling chooses nothing";
    device.tap({scrolled.midX(), scrolled.midY()});
    device.settle();
    EXPECT_THAT(chosen, ElementsAre("End of Chapter"));

    // Back to the default size while it is up, the sheet takes its designed text and rows, and its height.
    rootController->presentViewController(sheet, true);
    device.settle();
    // Changes the size while the sheet is shown, so its existing rows must take the new font and
    // height without being presented anew.
    DeviceProfile::update(
        [](DeviceProfile& profile) { profile.contentSizeCategory = UIContentSizeCategory::large; });
    device.settle();
    EXPECT_EQ(rowOf(0).titleLabel()->font().pointSize, 20);
    EXPECT_EQ(rowOf(0).bounds().height(), UIAlertController::rowHeight);
    // The view must follow the height the sheet asks for, which now fits the screen, so nothing is
    // cut off or scrolled.
    EXPECT_EQ(sheet->view()->frame().height(), sheet->sheetHeight());
    EXPECT_LT(sheet->sheetHeight(), screen.height());
}
