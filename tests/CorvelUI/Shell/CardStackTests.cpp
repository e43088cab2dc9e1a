/*
 * Drives card presentations on a headless device and checks their geometry, pixels, dimming and
 * clean-up, as a card stack on a small phone and as a side panel on a tablet. A test presents a
 * CardController, flushes or settles the device so that the transition starts or finishes, then
 * acts by touch, by content offset or by changing the screen. A layer's model tells where a view
 * is going and its presentation where it is drawn now, so checks in mid-flight read the
 * presentation. Tests that close everything call expectTreeAsBefore, which compares with a
 * snapshot taken in the fixture's constructor.
 */
#include "CorvelUI/Shell/Presentation/_UICardStackPresentationController.h"
#include "CorvelUI/Shell/Presentation/_UIPalettePresentationTransitioning.h"
#include "CorvelUI/Shell/Presentation/_UISidePanelPresentationController.h"
#include "CorvelUI/Shell/SorvaneTabController.h"
#include "Platform/UI/Application/UIApplication.h"

#include "support/CardBehind.h"
#include "support/Screen.h"
#include "support/Tabs.h"

using namespace corvel;
using namespace support;

namespace {

/// A plain coloured screen whose scroll view, with an inset at its top, pulls the card down.
class CardController : public UIViewController, public _UIPalettePresentationTransitioning {
public:
    explicit CardController(UIColor color) : color_(color) {}

    // The presentation follows this view's content offset: dragged past its top inset, it takes
    // the card down with it.
    UIScrollView* scrollViewForDismissalInteraction() override { return scrollView_.get(); }
    const Ref<UIScrollView>& scrollView() const { return scrollView_; }

    /// Leaves the content at rest.
    void pullTo(CGFloat pull) {
        // At rest the offset is minus the top inset, so the inset is taken off: with an inset of
        // 20, a pull of 0 gives -20, -75 gives -95 and 60 gives 40. Negative pulls drag the card
        // down, positive ones scroll its content.
        scrollView_->setContentOffset({0, pull - scrollView_->adjustedContentInset().top});
    }

protected:
    void init() override {
        UIViewController::init();
        // The style has to be in place before presentViewController, which picks the presentation
        // by it.
        setModalPresentationStyle(_UIModalPresentationCardStack);
    }
    void loadView() override {
        scrollView_->setBackgroundColor(color_);
        // With automatic adjustment off, the adjusted inset is just the 20 points set below,
        // wherever the card lies; the resting offset of -20 in the tests depends on that.
        scrollView_->setContentInsetAdjustmentBehavior(UIScrollView::ContentInsetAdjustmentBehavior::never);
        scrollView_->setContentInset({.top = 20});
        scrollView_->setContentSize({375, 2000});
        setView(scrollView_);
    }
    // A new scroll view starts at offset 0, which is 20 points past its resting place under the
    // inset.
    void viewDidLoad() override { pullTo(0); }

private:
    const UIColor color_;
    // Made with the controller and not in loadView, so pullTo and
    // scrollViewForDismissalInteraction have a scroll view even before the view loads.
    const Ref<UIScrollView> scrollView_ = make<UIScrollView>();
};

class CardStack : public ScreenTest {
protected:
    explicit CardStack(DeviceProfile profile = DeviceProfile::smallPhone()) : ScreenTest(std::move(profile)) {
        tabs->setViewControllers({makeTab("Library", UIColor::white()), makeTab("Browse", green)});
        tabs->setPaletteVisible(true);
        window->setRootViewController(tabs);
        // The flush lets the window take in the tabs before the snapshot, which must show the tree
        // without a card.
        device.flush();
        subviewsBefore = window->subviews();
    }

    // Starts an animated presentation and returns at once: the caller flushes to get it going or
    // settles to reach its end. The result is a strong reference, so a test that checks for
    // release must let go of it first.
    Ref<CardController> present(UIViewController& presenting, UIColor color = blue) {
        const auto card = make<CardController>(color);
        presenting.presentViewController(card, true);
        return card;
    }

    // A null target means window coordinates. The conversion goes through model geometry,
    // transforms included, so in mid-animation it gives the place a view is heading for.
    CGRect onScreen(const UIView& view) { return view.convertRectToView(view.bounds(), nullptr); }

    /// The tree is as it was before the first card, and nothing moved.
    void expectTreeAsBefore() {
        // Compares element by element, order included, so a container left in the window shows.
        EXPECT_EQ(window->subviews(), subviewsBefore);
        EXPECT_THAT(onScreen(*tabs->view()), IsRect(window->bounds()));
        EXPECT_TRUE(tabs->view()->transform().isIdentity());
        EXPECT_EQ(tabs->presentedViewController(), nullptr);
        EXPECT_EQ(UIApplication::shared().statusBar().style(), UIStatusBarStyle::default_);
    }

    const Ref<SorvaneTabController> tabs = make<SorvaneTabController>();
    std::vector<Ref<UIView>> subviewsBefore;
};

// The same tabs on a 1024 by 768 tablet, where the same presentation style gives a panel 416
// points wide.
class SidePanel : public CardStack {
protected:
    SidePanel() : CardStack(DeviceProfile::tablet()) {}
};

} // namespace

TEST_F(CardStack, ACardRisesOverTheShrunkenTabsOnBlack) {
    // These outlive the block below, whose local card would otherwise keep the controller alive;
    // both must have expired once the card is dismissed and the block is left.
    WeakRef<CardController> released;
    WeakRef<UIPresentationController> presentation;
    {
        const auto card = present(*tabs);
        device.flush();
        // Far enough in for the card to be moving but not to have arrived: its wrapper is still
        // drawn below 33 while the model already says 33.
        device.advance(0.15);
        keepPicture("card-rising");
        const CGFloat rising = card->view()->convertRectToView(card->view()->bounds(), nullptr).minY();
        EXPECT_GT(card->view()->superview()->layer().presentation().frame().minY(), 33);
        EXPECT_EQ(rising, 33) << "the model is already where the card goes";
        device.settle();
        keepPicture("card-up");
        released = card;
        presentation = retained(card->presentationController());

        auto* controller = cardStackPresentationController(*card);
        ASSERT_NE(controller, nullptr);
        EXPECT_THAT(onScreen(*card->view()), IsRect({0, 33, 375, 634}));
        // The card behind loses 13 points on each side: 375 - 26 = 349.
        EXPECT_NEAR(controller->scaleAmount(), 349.0 / 375, 1e-9);
        const CGRect bar = onScreen(*tabs->tabBar());
        EXPECT_NEAR(bar.width(), 349, 0.01);
        EXPECT_NEAR(bar.minX(), 13, 0.01);
        // This point and the next lie between the status bar's 20 points and the card's top at 33.
        // x = 5 is left of the shrunken tabs, which begin at 13, so the black backdrop shows; x =
        // 187 is on the tabs.
        EXPECT_THAT(device.colorAt({5, 26}), IsColor(UIColor::black()));
        EXPECT_THAT(device.colorAt({187, 26}), IsColor(UIColor::white(), 0.5)) << "the tabs, dimmed";
        EXPECT_THAT(device.colorAt({100, 300}), IsColor(blue));
        EXPECT_EQ(UIApplication::shared().statusBar().style(), UIStatusBarStyle::lightContent);
        EXPECT_TRUE(controller->dimmingView()->isDisplayed());

        tabs->dismissViewControllerAnimated(true);
        device.settle();
    }
    expectTreeAsBefore();
    EXPECT_TRUE(released.expired());
    EXPECT_TRUE(presentation.expired());
}

TEST_F(CardStack, TheCardBehindShrinksAndDimsWithTheRisingCardAndRestsBelowTheStatusBar) {
    const auto card = present(*tabs);
    // Starts the transition without finishing it, so that the six steps below sample its first
    // frames.
    device.flush();
    auto* controller = cardStackPresentationController(*card);
    ASSERT_NE(controller, nullptr);
    std::vector<double> dimming, lift, width;
    for (int frame = 0; frame < 6; ++frame) {
        device.step();
        dimming.push_back(controller->dimmingView()->layer().presentation().backgroundColor.alpha);
        // The top edge and the width fall as the card opens; negated, they can go through the same
        // rising check as the dimming.
        lift.push_back(-controller->presentedContainerView()->layer().presentation().frame().minY());
        width.push_back(-controller->presentingContainerView()->layer().presentation().frame().width());
    }
    EXPECT_TRUE(risesThroughout(dimming)) << testing::PrintToString(dimming);
    EXPECT_TRUE(risesThroughout(lift)) << "the card rises";
    EXPECT_TRUE(risesThroughout(width)) << "and the card behind shrinks with it";
    const double dimmed = __UIDimmingView::defaultDimmingColor().alpha;
    EXPECT_GT(dimming.front(), 0);
    // Still short of the full dimming after six frames, so the samples come from the animation and
    // not from its end.
    EXPECT_LT(dimming.back(), dimmed - 0.01);

    device.settle();
    const CGRect resting =
        restingCardBehind(window->bounds(), UIApplication::shared()._statusBarDefaultHeight());
    EXPECT_THAT(onScreen(*tabs->view()), IsRect(resting, 0.01));
    EXPECT_THAT(controller->presentingContainerView()->layer().presentation().frame(), IsRect(resting, 0.01));
    EXPECT_NEAR(controller->dimmingView()->layer().presentation().backgroundColor.alpha, dimmed, 1e-6);

    // Scrolling the card's content leaves the card behind where it rests.
    card->pullTo(60);
    // The offset is now 40, which is plain scrolling: only offsets above the resting -20 pull on
    // nothing, and those below it move the card.
    device.settle();
    EXPECT_THAT(onScreen(*tabs->view()), IsRect(resting, 0.01));
    card->pullTo(0);
    device.settle();
    EXPECT_THAT(onScreen(*tabs->view()), IsRect(resting, 0.01));
}

TEST_F(CardStack, BothCardsRoundTheirTopCornersAlongTheContinuousCurve) {
    for (const bool animatesCorners : {false, true}) {
        SCOPED_TRACE(animatesCorners ? "rounded along with the transition" : "rounded at once");
        const auto card = present(*tabs);
        auto* controller = cardStackPresentationController(*card);
        ASSERT_NE(controller, nullptr);
        // Set before the device runs a frame, so the transition of this pass already goes by it.
        controller->setShouldAnimatePresentedCorners(animatesCorners);
        device.settle();
        // The casts give the braced list one element type, which the loop needs.
        for (const UIView* view : {static_cast<UIView*>(controller->presentingContainerView().get()),
                                   static_cast<UIView*>(controller->presentedContainerView().get())}) {
            const LayerState& layer = view->layer().model();
            EXPECT_EQ(layer.cornerRadius, _UICardStackPresentationController::cornerRadius);
            EXPECT_EQ(layer.cornerCurve, CALayerCornerCurve::continuous);
            EXPECT_EQ(layer.maskedCorners, CACornerMask::top);
        }
        tabs->dismissViewControllerAnimated(true);
        device.settle();
        // Each pass ends with the card gone, so the second starts from the same tree as the first.
        expectTreeAsBefore();
    }
}

TEST_F(CardStack, APullOfSeventyFivePointsDismissesAndLessDoesNot) {
    const auto card = present(*tabs);
    device.settle();
    ASSERT_EQ(card->scrollView()->contentOffset().y, -20) << "at rest, above its inset";

    // An offset of -94.9. A tenth of a point short of the limit the card stays up, shifted down by
    // just as much as its content was pulled.
    card->pullTo(-74.9);
    device.settle();
    EXPECT_EQ(tabs->presentedViewController(), card.get());
    EXPECT_THAT(card->view()->superview()->transform(), testing::Eq(CGAffineTransform::translation(0, 74.9)));

    card->pullTo(0);
    device.settle();
    EXPECT_TRUE(card->view()->superview()->transform().isIdentity());
    // At exactly 75, offset -95, the card goes: the limit itself counts, and no finger is needed
    // to reach it.
    card->pullTo(-75);
    device.settle();
    EXPECT_EQ(tabs->presentedViewController(), nullptr);
    expectTreeAsBefore();
}

TEST_F(CardStack, APanDownTheCardFollowsTheFingerAndALongOneDismisses) {
    const auto card = present(*tabs);
    device.settle();
    auto* controller = cardStackPresentationController(*card);

    device.touchDown({200, 200});
    device.slide({200, 260}, 0.3);
    // Offset plus the inset of 20 gives the pull, negative downwards. It is measured and not taken
    // from the 60 points the finger moved, because a scroll view resists being dragged past its
    // edge.
    const CGFloat pull = card->scrollView()->contentOffset().y + 20;
    EXPECT_LT(pull, -10);
    EXPECT_THAT(card->view()->superview()->transform(),
                testing::Eq(CGAffineTransform::translation(0, -pull)));
    EXPECT_GT(onScreen(*tabs->tabBar()).width(), 349) << "the card behind grows back";
    keepPicture("card-pulled");
    device.touchUp();
    device.settle();
    EXPECT_EQ(tabs->presentedViewController(), card.get());
    EXPECT_NEAR(onScreen(*tabs->tabBar()).width(), 349, 0.01);

    device.drag({200, 150}, {200, 600}, 0.5);
    device.settle();
    EXPECT_EQ(controller == nullptr || tabs->presentedViewController() == nullptr, true);
    expectTreeAsBefore();
}

TEST_F(CardStack, ATapAboveTheCardDismissesIt) {
    present(*tabs);
    device.settle();
    // y = 25 is below the 20-point status bar and above the card's top at 33, so a single tap is
    // enough here.
    device.tap({200, 25});
    device.settle();
    expectTreeAsBefore();
}

TEST_F(CardStack, ATapOnTheStatusBarFirstScrollsTheCardUpThenDismissesIt) {
    const auto card = present(*tabs);
    device.settle();
    const Ref<_UICardDimmingView> dimming = cardStackPresentationController(*card)->dimmingView();
    card->scrollView()->setContentOffset({0, 300});
    device.settle();

    // y = 10 is inside the status bar. The content is 320 points from rest (300 + 20), so this tap
    // is spent on scrolling it up.
    device.tap({120, 10});
    device.settle();
    EXPECT_EQ(dimming->lastTouchLocation, CGPoint(120, 10));
    EXPECT_EQ(card->scrollView()->contentOffset().y, -20) << "back at its top";
    EXPECT_EQ(tabs->presentedViewController(), card.get());

    // With the content already at -20 there is nothing left to scroll, so the same kind of tap now
    // dismisses.
    device.tap({60, 12});
    device.settle();
    expectTreeAsBefore();
}

TEST_F(CardStack, ACardStacksOnACardAndTheFirstStackComesBack) {
    const auto first = present(*tabs);
    device.settle();
    // Presented by the first card, because the tabs are already presenting that one.
    const auto second = present(*first, red);
    device.settle();
    keepPicture("cards-stacked");

    EXPECT_THAT(onScreen(*second->view()), IsRect({0, 33, 375, 634}));
    EXPECT_EQ(tabs->view()->window(), nullptr) << "the bottom card leaves the tree";
    EXPECT_NE(first->view()->window(), nullptr);
    // y = 28 is in the strip between the status bar and the second card's top at 33.
    EXPECT_THAT(device.colorAt({187, 28}), IsColor({0, 0, 0.6, 1}, 0.1))
        << "the first card peeks out, dimmed";
    EXPECT_THAT(device.colorAt({187, 300}), IsColor(red));

    // Dismissal is asked of the presenter: the first card sends the second away and stays up
    // itself. The tabs then do the same to the first.
    first->dismissViewControllerAnimated(true);
    device.settle();
    EXPECT_EQ(first->presentedViewController(), nullptr);
    EXPECT_THAT(onScreen(*first->view()), IsRect({0, 33, 375, 634}));
    EXPECT_NEAR(onScreen(*tabs->tabBar()).width(), 349, 0.01);

    tabs->dismissViewControllerAnimated(true);
    device.settle();
    expectTreeAsBefore();
}

TEST_F(CardStack, ARotationInMidTransitionLeavesNothingBehind) {
    WeakRef<CardController> released;
    {
        const auto card = present(*tabs);
        device.flush();
        // After 0.1 seconds the presentation is still under way when the screen turns; the
        // dismissal below is interrupted in the same way.
        device.advance(0.1);
        DeviceProfile::update([](DeviceProfile& profile) { profile.isLandscape = true; });
        device.settle();
        released = card;
        // On its side the screen is 667 by 375: the card takes the full width and leaves the same
        // 33 points at the top.
        EXPECT_THAT(onScreen(*card->view()), IsRect({0, 33, 667, 375 - 33}));
        tabs->dismissViewControllerAnimated(true);
        device.advance(0.1);
        DeviceProfile::update([](DeviceProfile& profile) { profile.isLandscape = false; });
        device.settle();
    }
    expectTreeAsBefore();
    EXPECT_TRUE(released.expired());
}

TEST_F(CardStack, TurningTheDeviceWhileAFingerPullsTheCardPutsItBackOpen) {
    const auto card = present(*tabs);
    device.settle();
    auto* controller = cardStackPresentationController(*card);
    device.touchDown({200, 150});
    // The finger travels 300 points and stays down, so the turn comes while the pull is still
    // held.
    device.slide({200, 450}, 0.4);
    ASSERT_LT(card->scrollView()->contentOffset().y + 20, -100) << "well past what would dismiss";

    // The screen changes size and cancels the touch: no finger lifted.
    DeviceProfile::update([](DeviceProfile& profile) { profile.isLandscape = true; });
    device.settle();
    keepPicture("card-turned-while-pulled");
    EXPECT_EQ(tabs->presentedViewController(), card.get());
    EXPECT_EQ(card->scrollView()->contentOffset().y, -20) << "back at rest";
    EXPECT_TRUE(card->view()->superview()->transform().isIdentity());
    EXPECT_THAT(onScreen(*card->view()), IsRect({0, 33, 667, 375 - 33}));
    const CGRect behind = onScreen(*tabs->view());
    EXPECT_NEAR(behind.width(), 667 * controller->scaleAmount(), 0.01) << "the card behind, at the new width";
    EXPECT_NEAR(behind.midX(), 667 / 2.0, 0.01);
    // x = 630 is beyond the 375 points of the upright screen, so a card behind that had kept its
    // old width would leave black here.
    EXPECT_THAT(device.colorAt({630, 26}), IsColor(UIColor::white(), 0.5)) << "the tabs, dimmed, not black";

    device.touchUp();
    device.settle();
    EXPECT_EQ(tabs->presentedViewController(), card.get())
        << "the finger that was cancelled lifts to no effect";
}

TEST_F(SidePanel, OnATabletTheCardIsAPanelAtTheTrailingEdge) {
    const auto card = present(*tabs);
    device.settle();
    keepPicture("side-panel");
    // The presentation controller can hand over to another that suits the width, so the panel is
    // looked for in the active one.
    ASSERT_NE(dynamic_cast<_UISidePanelPresentationController*>(
                  card->presentationController()->_activePresentationController()),
              nullptr);
    // 1024 - 416 = 608: the panel has the full height and touches the right edge.
    EXPECT_THAT(onScreen(*card->view()), IsRect({608, 0, 416, 768}));
    EXPECT_EQ(card->traitCollection().horizontalSizeClass, UIUserInterfaceSizeClass::compact);
    EXPECT_THAT(device.colorAt({300, 300}), Not(IsColor(UIColor::white())));

    device.tap({300, 300});
    device.settle();
    expectTreeAsBefore();
}

TEST_F(SidePanel, TheDimmingDeepensFrameByFrameAsThePanelComesIn) {
    const auto card = present(*tabs);
    device.flush();
    auto* panel = dynamic_cast<_UISidePanelPresentationController*>(
        card->presentationController()->_activePresentationController());
    ASSERT_NE(panel, nullptr);
    std::vector<double> dimming;
    for (int frame = 0; frame < 6; ++frame) {
        device.step();
        dimming.push_back(panel->dimmingView()->layer().presentation().backgroundColor.alpha);
    }
    EXPECT_TRUE(risesThroughout(dimming)) << testing::PrintToString(dimming);
    EXPECT_LT(dimming.back(), __UIDimmingView::defaultDimmingColor().alpha - 0.01);
    device.settle();
    EXPECT_NEAR(panel->dimmingView()->layer().presentation().backgroundColor.alpha,
                __UIDimmingView::defaultDimmingColor().alpha, 1e-6);
}

TEST_F(SidePanel, TheCardAndThePanelTradePlacesWithTheWidthClass) {
    const auto card = present(*tabs);
    device.settle();
    // At 320 points wide the panel gives way to a card, 768 - 33 = 735 points high, and the card
    // stack's dimming view is in the window.
    window->transitionToFrame({0, 0, 320, 768});
    device.settle();
    EXPECT_NE(cardStackPresentationController(*card)->dimmingView()->window(), nullptr);
    EXPECT_THAT(onScreen(*card->view()), IsRect({0, 33, 320, 735}));

    window->transitionToFrame({0, 0, 1024, 768});
    device.settle();
    EXPECT_THAT(onScreen(*card->view()), IsRect({608, 0, 416, 768}));
    tabs->dismissViewControllerAnimated(true);
    device.settle();
    expectTreeAsBefore();
}

TEST_F(SidePanel, APullMovesThePanelAndLightensTheDimmingAndFarEnoughDismisses) {
    const auto card = present(*tabs);
    device.settle();
    // A cast to a reference throws on a mismatch, so there is no null to check.
    auto& panel = dynamic_cast<_UISidePanelPresentationController&>(
        *card->presentationController()->_activePresentationController());

    EXPECT_EQ(panel.dimmingView()->alpha(), 1);
    device.touchDown({800, 300});
    device.slide({800, 400}, 0.4);
    // The dimming follows the pull through the view's own alpha, apart from the alpha of its
    // background colour, which the frame-by-frame test samples.
    EXPECT_LT(panel.dimmingView()->alpha(), 1);
    EXPECT_GE(panel.dimmingView()->alpha(), 0.25);
    // The panel moves by its own view's transform; in the card stack it is the wrapper around the
    // view that moves.
    EXPECT_FALSE(card->view()->transform().isIdentity());
    device.touchUp();
    device.settle();
    EXPECT_EQ(tabs->presentedViewController(), card.get());

    device.drag({800, 150}, {800, 700}, 0.5);
    device.settle();
    expectTreeAsBefore();
}

TEST_F(SidePanel, TurningTheTabletWhileAFingerPullsThePanelPutsItBack) {
    const auto card = present(*tabs);
    device.settle();
    const CGRect before = onScreen(*card->view());
    // Kept to prove further down that the screen really turned; without a turn the panel would be
    // at its old place anyway.
    const CGSize screenBefore = window->bounds().size;
    device.touchDown({before.midX(), 150});
    device.slide({before.midX(), 500}, 0.4);
    ASSERT_FALSE(card->view()->transform().isIdentity());

    // Flipped and not set to a fixed value, so the screen turns whichever way the tablet starts.
    DeviceProfile::update([](DeviceProfile& profile) { profile.isLandscape = !profile.isLandscape; });
    device.settle();
    EXPECT_EQ(tabs->presentedViewController(), card.get());
    EXPECT_TRUE(card->view()->transform().isIdentity());
    const CGRect screen = window->bounds();
    ASSERT_NE(screen.size, screenBefore) << "the screen turned";
    // Worked out from the new size: on a screen of 768 by 1024 the panel is at 768 - 416 = 352 and
    // 1024 points high.
    EXPECT_THAT(onScreen(*card->view()),
                IsRect({screen.width() - before.width(), 0, before.width(), screen.height()}))
        << "at the trailing edge of the turned screen";
    device.touchUp();
}

TEST_F(SidePanel, APanelOnAPanelTakesTheDimmingAndGivesItBack) {
    const auto first = present(*tabs);
    device.settle();
    const auto second = present(*first, red);
    device.settle();
    auto* lower = dynamic_cast<_UISidePanelPresentationController*>(
        first->presentationController()->_activePresentationController());
    auto* upper = dynamic_cast<_UISidePanelPresentationController*>(
        second->presentationController()->_activePresentationController());
    ASSERT_TRUE(lower && upper);
    // One dimming at a time: the lower panel's gives way while the upper one is up, so the two do
    // not add up.
    EXPECT_FALSE(lower->dimmingView()->isDisplayed());
    EXPECT_TRUE(upper->dimmingView()->isDisplayed());

    first->dismissViewControllerAnimated(true);
    device.settle();
    // A plain pointer, still valid here because the first card is still presented.
    EXPECT_TRUE(lower->dimmingView()->isDisplayed());
    tabs->dismissViewControllerAnimated(true);
    device.settle();
    expectTreeAsBefore();
}
