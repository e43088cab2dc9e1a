/*
 * Drives a simulated device through turns, presentations and dismissals, and checks which way the
 * interface ends up, how large the window is and what transform the views carry. The outcome
 * depends on how the device is held, on the orientations the app allows and on those the
 * controller in front allows, and a controller may be told to ignore the app's list. Tests set
 * those masks first, then turn the device or present, then run the device with flush or settle
 * before reading state. Later tests record what a custom transition asks of its animator and check
 * how a cover's status bar and home indicator wishes reach the application.
 */
#include "Platform/Foundation/NotificationCenter.h"
#include "Platform/UI/Application/UIApplication.h"
#include "Platform/UI/Application/UIScreen.h"
#include "Platform/UI/Presentation/PresentationTransition.h"
#include "Platform/UI/Presentation/UIDefaultTransitionAnimator.h"
#include "Platform/UI/Presentation/UIPresentationStyles.h"

#include "support/Screen.h"

#include <numbers>

using namespace platform;
using namespace support;
using testing::ElementsAre;

namespace {

/// A full-screen controller that allows only the orientations it is given.
class TurningController : public UIViewController {
public:
    explicit TurningController(UIInterfaceOrientationMask orientations, UIColor color = red)
        : orientations_(orientations), color_(color) {}

    UIInterfaceOrientationMask supportedInterfaceOrientations() const override { return orientations_; }
    bool prefersStatusBarHidden() const override { return hidesStatusBar; }
    bool prefersHomeIndicatorAutoHidden() const override { return hidesHomeIndicator; }

    // Plain fields that a test may change while the controller is on screen. Writing one notifies
    // nobody, so the home indicator test follows its write with
    // setNeedsUpdateOfHomeIndicatorAutoHidden.
    bool hidesStatusBar = false;
    bool hidesHomeIndicator = false;

protected:
    void viewDidLoad() override { view()->setBackgroundColor(color_); }

private:
    const UIInterfaceOrientationMask orientations_;
    const UIColor color_;
};

class Rotation : public ScreenTest {
protected:
    // The default argument matters: TEST_F constructs its fixture without arguments.
    // TabletRotation passes another profile through this same constructor.
    explicit Rotation(DeviceProfile profile = DeviceProfile::smallPhone()) : ScreenTest(std::move(profile)) {}

    // Sets the orientation and flushes, so that a caller can check the interface on the next line.
    void turn(UIDeviceOrientation orientation) {
        UIDevice::current().setOrientation(orientation);
        device.flush();
    }

    // For a rotation, a is the cosine and b the sine, so atan2(b, a) gives the signed angle in
    // radians. A quarter turn with a = 0 and b = -1 yields -pi/2, and the identity yields 0.
    static double angleOf(const UIView& view) { return std::atan2(view.transform().b, view.transform().a); }

    UIApplication& application = UIApplication::shared();
};

} // namespace

TEST_F(Rotation, TheInterfaceTurnsWithTheDeviceWhereTheControllerAndTheAppAllowIt) {
    struct Case {
        UIInterfaceOrientationMask app;
        bool ignoresApp;
        UIDeviceOrientation device;
        UIInterfaceOrientation expected;
    };
    using Mask = UIInterfaceOrientationMask;
    using Device = UIDeviceOrientation;
    using Interface = UIInterfaceOrientation;
    const auto landscapeOnly = make<TurningController>(Mask::landscape);
    // Device and interface landscapes carry opposite names: a device at landscapeLeft gives an
    // interface at landscapeRight. The upside-down row stays portrait although the app allows
    // everything, because the root controller does not. The last two rows differ only in the
    // ignore flag, which lets the root turn although the app allows portrait alone.
    for (const Case& step : std::vector<Case>{
             {Mask::all, false, Device::landscapeLeft, Interface::landscapeRight},
             {Mask::all, false, Device::landscapeRight, Interface::landscapeLeft},
             {Mask::all, false, Device::faceUp, Interface::landscapeLeft},
             {Mask::all, false, Device::portraitUpsideDown, Interface::portrait},
             {Mask::portrait, false, Device::landscapeLeft, Interface::portrait},
             {Mask::portrait, true, Device::landscapeLeft, Interface::landscapeRight},
         }) {
        // Both settings come before the turn to portrait. Each mask in the table includes
        // portrait, so every row starts upright whatever the row before it left.
        application.setSupportedInterfaceOrientations(step.app);
        rootController->_setIgnoreAppSupportedOrientations(step.ignoresApp);
        turn(UIDeviceOrientation::portrait);
        // Lying flat names no side, so the expected result is whatever the interface showed
        // before. Going through landscapeRight first makes that landscapeLeft, which differs from
        // the portrait start and so shows that the orientation was kept.
        if (step.device == Device::faceUp)
            turn(Device::landscapeRight);
        turn(step.device);
        EXPECT_EQ(application.interfaceOrientation(), step.expected) << int(step.device);
        const bool landscape = UIInterfaceOrientationIsLandscape(step.expected);
        EXPECT_EQ(window->bounds().size, landscape ? CGSize(667, 375) : CGSize(375, 667));
        EXPECT_EQ(UIScreen::main().bounds().size, window->bounds().size);
    }
    EXPECT_EQ(rootController->supportedInterfaceOrientations(), Mask::allButUpsideDown)
        << "a phone's screens stand upside down only when they say so";
}

TEST_F(Rotation, APresentationTheInterfaceCannotKeepTurnsItAndTheViewOnScreenKeepsItsLook) {
    application.setSupportedInterfaceOrientations(UIInterfaceOrientationMask::portrait);
    // The box spans x 20 to 120 and y 40 to 90, so its centre is (70, 65), the point sampled
    // before the presentation and again after the dismissal.
    const auto box = addBox({20, 40, 100, 50}, blue);
    turn(UIDeviceOrientation::landscapeLeft);
    ASSERT_EQ(application.interfaceOrientation(), UIInterfaceOrientation::portrait);
    const UIColor beforeAt = device.colorAt({70, 65});

    const auto video = make<TurningController>(UIInterfaceOrientationMask::landscape);
    // Without this the app's portrait-only mask and the video's landscape-only mask would share no
    // orientation.
    video->_setIgnoreAppSupportedOrientations(true);
    // Leaves the root under it, as a video over a card does.
    UIFullscreenPresentationController::fullscreenHooks()._shouldGrabPresentersView.replace(
        [](const auto&, const UIFullscreenPresentationController&) { return false; });
    rootController->presentViewController(video, true);
    // Flushes instead of settling, because the checks below concern the state at the start of the
    // animated presentation: the interface has already turned, and the root compensates for it.
    device.flush();

    EXPECT_EQ(application.interfaceOrientation(), UIInterfaceOrientation::landscapeRight);
    EXPECT_EQ(window->bounds().size, CGSize(667, 375));
    EXPECT_NEAR(angleOf(*root), -std::numbers::pi / 2, 1e-9) << "turned back against the device";
    EXPECT_EQ(root->bounds().size, CGSize(375, 667));
    // The centre is the middle of the 667 by 375 window, while the bounds stay upright. Point (70,
    // 65) lies (-117.5, -268.5) from the root's own centre; a turn by -pi/2 makes that (-268.5,
    // 117.5), which lands at (65, 305) in the window. That is where the 65 below comes from.
    EXPECT_THAT(root->center(), testing::Eq(CGPoint{333.5, 187.5}));
    // The box that stood at (70, 65) of the upright screen now stands where that point went.
    EXPECT_THAT(root->convertPointToView({70, 65}, window.get()).x, testing::DoubleNear(65, 1e-6));
    EXPECT_EQ(beforeAt, blue);
    device.settle();
    EXPECT_THAT(video->view()->frame(), IsRect({0, 0, 667, 375}));

    // The device is upright from here on, yet the interface waits: the controller in front decides
    // while it is presented. The dismissal below then has a portrait device to return to.
    turn(UIDeviceOrientation::portrait);
    EXPECT_EQ(application.interfaceOrientation(), UIInterfaceOrientation::landscapeRight)
        << "the video allows no portrait";
    video->dismissViewControllerAnimated(true);
    device.flush();
    EXPECT_EQ(application.interfaceOrientation(), UIInterfaceOrientation::portrait);
    // The roles swap as soon as the dismissal starts. The interface is portrait again, so the root
    // needs no compensation, and the leaving video takes the opposite quarter turn to keep its
    // look. This has to be read before settle, while the video is still on its way out.
    EXPECT_TRUE(root->transform().isIdentity());
    EXPECT_THAT(root->frame(), IsRect({0, 0, 375, 667}));
    EXPECT_NEAR(angleOf(*video->view()), std::numbers::pi / 2, 1e-9) << "now the video carries the turn";
    device.settle();
    EXPECT_THAT(device.colorAt({70, 65}), IsColor(blue));
    EXPECT_EQ(box->window(), window.get());
}

TEST_F(Rotation, ADismissalWithTheDeviceStillTurnedGoesBackToTheFirstOrientationAllowed) {
    application.setSupportedInterfaceOrientations(UIInterfaceOrientationMask::portrait);
    // The app allows only portrait, so this turn leaves the interface upright, but the device
    // remembers it. The presentation then picks landscapeLeft, the landscape that matches this
    // device.
    turn(UIDeviceOrientation::landscapeRight);
    const auto video = make<TurningController>(UIInterfaceOrientationMask::landscape);
    video->_setIgnoreAppSupportedOrientations(true);
    rootController->presentViewController(video, false);
    device.settle();
    EXPECT_EQ(application.interfaceOrientation(), UIInterfaceOrientation::landscapeLeft);
    // The device still lies at landscapeRight, but once the video is gone the app's mask counts
    // again and leaves portrait as the only choice.
    video->dismissViewControllerAnimated(false);
    device.settle();
    EXPECT_EQ(application.interfaceOrientation(), UIInterfaceOrientation::portrait);
    EXPECT_EQ(window->bounds().size, CGSize(375, 667));
}

TEST_F(Rotation, LeavingAPresentationThatTurnedTheInterfaceGoesBackToTheDeviceWhereAllowed) {
    struct Case {
        UIInterfaceOrientationMask app;
        UIDeviceOrientation deviceOnLeaving;
        UIInterfaceOrientation expected;
    };
    using Mask = UIInterfaceOrientationMask;
    using Device = UIDeviceOrientation;
    using Interface = UIInterfaceOrientation;
    // Every row leaves from landscapeRight. The interface follows the device if the root and the
    // app both accept its orientation, and otherwise stays where it is. In the last row the app
    // has ruled out portrait, so an upright device changes nothing.
    for (const Case& step : std::vector<Case>{
             {Mask::all, Device::portrait, Interface::portrait},
             {Mask::allButUpsideDown, Device::portrait, Interface::portrait},
             {Mask::all, Device::landscapeRight, Interface::landscapeLeft},
             // Neither lying flat nor upside down is an orientation the root takes: the interface stays.
             {Mask::all, Device::faceUp, Interface::landscapeRight},
             {Mask::all, Device::portraitUpsideDown, Interface::landscapeRight},
             {Mask::landscape, Device::portrait, Interface::landscapeRight},
         }) {
        SCOPED_TRACE(testing::Message() << "device " << int(step.deviceOnLeaving));
        application.setSupportedInterfaceOrientations(Mask::all);
        turn(Device::portrait);
        const auto video = make<TurningController>(Mask::landscape);
        rootController->presentViewController(video, true);
        device.settle();
        ASSERT_EQ(application.interfaceOrientation(), Interface::landscapeRight);
        // Narrowed only after the presentation has settled, so that the row's mask bears on
        // leaving and not on arriving. Each mask in the table still includes landscape, so the
        // video itself stays within it.
        application.setSupportedInterfaceOrientations(step.app);
        turn(step.deviceOnLeaving);
        video->dismissViewControllerAnimated(true);
        device.settle();
        EXPECT_EQ(application.interfaceOrientation(), step.expected);
        const bool landscape = UIInterfaceOrientationIsLandscape(step.expected);
        EXPECT_EQ(window->bounds().size, landscape ? CGSize(667, 375) : CGSize(375, 667));
        // An identity transform and a frame equal to the window's bounds show that no compensating
        // turn is left on the root, including in rows where the interface stays landscape.
        EXPECT_TRUE(root->transform().isIdentity());
        EXPECT_THAT(root->frame(), IsRect(window->bounds()));
        application.setSupportedInterfaceOrientations(Mask::all);
    }
}

TEST_F(Rotation, AnInterfaceTurnedByAPresentationLeavesTheDeviceAsItIsHeld) {
    const auto video = make<TurningController>(UIInterfaceOrientationMask::landscape);
    rootController->presentViewController(video, false);
    device.settle();
    ASSERT_TRUE(UIInterfaceOrientationIsLandscape(application.interfaceOrientation()));
    // The device and interface orientations are separate state. Because the device still reads
    // portrait, the dismissal below has an upright orientation to go back to.
    EXPECT_EQ(UIDevice::current().orientation(), UIDeviceOrientation::portrait) << "nobody turned it";
    video->dismissViewControllerAnimated(false);
    device.settle();
    EXPECT_EQ(application.interfaceOrientation(), UIInterfaceOrientation::portrait);
    EXPECT_TRUE(root->transform().isIdentity());
}

namespace {

class TabletRotation : public Rotation {
protected:
    TabletRotation() : Rotation(DeviceProfile::tablet()) {}
};

} // namespace

TEST_F(TabletRotation, TheWindowTurnsWithTheDevice) {
    // This profile starts in landscape with no turn made, so the turn to portrait below is a real
    // change.
    EXPECT_EQ(application.interfaceOrientation(), UIInterfaceOrientation::landscapeRight);
    turn(UIDeviceOrientation::portrait);
    EXPECT_EQ(window->bounds().size, CGSize(768, 1024));
    turn(UIDeviceOrientation::landscapeRight);
    EXPECT_EQ(window->bounds().size, CGSize(1024, 768));
    EXPECT_EQ(root->bounds().size, CGSize(1024, 768));
    EXPECT_TRUE(root->transform().isIdentity());
}

namespace {

/// Logs what a transition's animator is asked and given, and slides nothing.
class InspectingAnimator : public Object,
                           public UIViewControllerTransitioningDelegate,
                           public UIViewControllerAnimatedTransitioning {
public:
    std::vector<std::string> log;
    // Plain pointers that hold the views of the latest transition for comparison; they do not keep
    // the views alive.
    UIView* from = nullptr;
    UIView* to = nullptr;
    /// Puts the presenting view into the container, as some dismissals do.
    bool borrowsPresenter = false;

    Ref<UIViewControllerAnimatedTransitioning>
    animationControllerForPresentedController(UIViewController&, UIViewController&,
                                              UIViewController&) override {
        // One object is both delegate and animator, for presenting and for dismissing, so a single
        // log and one pair of view pointers cover both directions.
        return Ref<UIViewControllerAnimatedTransitioning>(retained(this));
    }
    Ref<UIViewControllerAnimatedTransitioning>
    animationControllerForDismissedController(UIViewController&) override {
        return Ref<UIViewControllerAnimatedTransitioning>(retained(this));
    }
    TimeInterval transitionDuration(UIViewControllerContextTransitioning*) const override { return 0.3; }
    void animateTransition(UIViewControllerContextTransitioning& context) override {
        log.push_back("animate");
        from = context.viewForKey(UITransitionContextKey::from);
        to = context.viewForKey(UITransitionContextKey::to);
        // Adding the view to the container takes it away from its current superview. The dismissal
        // test relies on this to see whether the presenting view is returned afterwards.
        if (borrowsPresenter && to)
            context.containerView().addSubview(retained(to));
        animator = make<UIViewPropertyAnimator>(0.3, CAMediaTimingFunction::standard());
        // The animation block is empty, so no view moves; the animator serves only to run for its
        // duration and then call the completion.
        animator->addAnimations([] {});
        // Reports the end of the transition, without which it would stay open. The context is
        // captured by reference, so it must live until the animator finishes.
        animator->addCompletion([&context](UIViewAnimatingPosition) { context.completeTransition(true); });
        animator->startAnimation();
    }
    Ref<UIViewPropertyAnimator>
    interruptibleAnimatorForTransition(UIViewControllerContextTransitioning&) override {
        // The text records the call order: a request that arrives before the first
        // animateTransition finds no animator and logs the longer entry.
        log.push_back(animator ? "animator" : "animator before animating");
        return animator;
    }

    Ref<UIViewPropertyAnimator> animator;
};

/// Prepares the presentations that it asks for: it names the views of their transitions.
class Source : public UIViewController {
public:
    std::vector<UIPresentationController*> prepared;
    Ref<UIView> chosenFrom;

    void _preparePresentationControllerForPresenting(UIPresentationController& presentation) override {
        prepared.push_back(&presentation);
        // Reads chosenFrom when the transition asks, not when the presentation is prepared. The
        // lambda holds a plain this, so the source must outlive any transition that calls it.
        presentation._customFromViewForCurrentTransition = [this] { return chosenFrom.get(); };
    }
};

} // namespace

TEST_F(Rotation, TheSourcePreparesThePresentationAndItsTransitionsGetTheViewsItChose) {
    const auto source = make<Source>();
    // The usual containment order: add the child, add its view, then tell it that the move is
    // done. Being a child is what makes the root controller the presenter below.
    rootController->addChildViewController(source);
    root->addSubview(source->view());
    source->didMoveToParentViewController(rootController.get());
    source->chosenFrom = addBox({0, 0, 10, 10});
    UIFullscreenPresentationController::fullscreenHooks()._shouldGrabPresentersView.replace(
        [](const auto&, const UIFullscreenPresentationController&) { return false; });

    const auto animator = make<InspectingAnimator>();
    const auto cover = make<TurningController>(UIInterfaceOrientationMask::all);
    // The cover gets only a weak reference, so the local animator variable has to keep the object
    // alive through both transitions.
    cover->setTransitioningDelegate(WeakRef<UIViewControllerTransitioningDelegate>(animator));
    source->presentViewController(cover, true);
    // Checked before settling: the source is asked once, during the call to present, and receives
    // the very controller that the cover reports.
    ASSERT_THAT(source->prepared, ElementsAre(cover->presentationController()));
    EXPECT_EQ(cover->presentationController()->presentingViewController(), rootController.get())
        << "the source presents on behalf of its parent";
    device.settle();
    EXPECT_THAT(animator->log, ElementsAre("animate", "animator"));
    EXPECT_EQ(animator->from, source->chosenFrom.get());
    EXPECT_EQ(animator->to, cover->view().get());

    // A dismissal that borrows the presenting view hands it back to where it was.
    cover->presentationController()->_customToViewForCurrentTransition = [&] { return root.get(); };
    // Together with the custom to-view above, this makes the animator move the root into the
    // container. The checks below then require it back in the window with its old frame.
    animator->borrowsPresenter = true;
    cover->dismissViewControllerAnimated(true);
    device.settle();
    EXPECT_EQ(animator->to, root.get());
    EXPECT_EQ(root->superview(), window.get());
    EXPECT_THAT(root->frame(), IsRect({0, 0, 375, 667}));
    // The cover was red by default, so white here shows that it is gone and the root is visible
    // again.
    EXPECT_THAT(device.colorAt({200, 300}), IsColor(UIColor::white()));
}

TEST_F(Rotation, ACoverThatCapturesTheStatusBarHidesItAndTheHomeIndicatorAsItPrefers) {
    UIFullscreenPresentationController::fullscreenHooks()._shouldGrabPresentersView.replace(
        [](const auto&, const UIFullscreenPresentationController&) { return false; });
    const auto cover = make<TurningController>(UIInterfaceOrientationMask::all);
    cover->hidesStatusBar = true;
    rootController->presentViewController(cover, false);
    device.settle();
    EXPECT_EQ(application.statusBarHeight(), 20) << "a cover that leaves the presenter has no say of its own";
    cover->dismissViewControllerAnimated(false);
    device.settle();

    // The same cover with the same wish is presented again, so this flag alone accounts for the
    // bar's height going from 20 to 0.
    cover->setModalPresentationCapturesStatusBarAppearance(true);
    rootController->presentViewController(cover, false);
    device.settle();
    EXPECT_EQ(application.statusBarHeight(), 0);
    EXPECT_TRUE(application.statusBar().isHidden());

    EXPECT_FALSE(application.isHomeIndicatorAutoHidden());
    cover->hidesHomeIndicator = true;
    // The changed field takes effect through this call, and the next line expects the result at
    // once, with no flush between.
    cover->setNeedsUpdateOfHomeIndicatorAutoHidden();
    EXPECT_TRUE(application.isHomeIndicatorAutoHidden());
    cover->dismissViewControllerAnimated(false);
    device.settle();
    // Asks again now that the cover is gone; the root controller does not want the indicator
    // hidden, so the cover's wish no longer holds.
    rootController->setNeedsUpdateOfHomeIndicatorAutoHidden();
    EXPECT_FALSE(application.isHomeIndicatorAutoHidden());
    EXPECT_EQ(application.statusBarHeight(), 20);
}
