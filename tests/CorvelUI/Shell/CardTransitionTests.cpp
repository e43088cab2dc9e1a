/*
 * Plays the passage between the mini player's strip and the full card, in which one artwork view
 * is lent to the card and taken back. SetUp builds the tabs over a HostPlayer and keeps that
 * artwork, so tests can ask which side holds it. Some tests open the card by tap, pan or
 * presentCorvel and close it by a pull or dismissCorvel, settling the device between steps; others
 * call the transition methods directly with a HandMadeTransition, whose completions they run
 * themselves. The last group holds fingers on the strip to clear playback and return the route to
 * the device.
 */
#include "CorvelUI/Corvel/Content/CorvelContentView.h"
#include "CorvelUI/Corvel/Controls/SorvaneCorvelControlsViewController.h"
#include "CorvelUI/Corvel/CorvelCollectionView.h"
#include "CorvelUI/Corvel/CorvelViewController.h"
#include "CorvelUI/Corvel/MiniPlayer/MiniPlayerViewController.h"
#include "CorvelUI/Corvel/Screen/CorvelChevronView.h"
#include "CorvelUI/Corvel/Transport/CorvelTransportButton.h"
#include "CorvelUI/Shell/Presentation/_UICardStackPresentationController.h"
#include "CorvelUI/Shell/TabBarController.h"
#include "CorvelUI/Utilities/Settings/Settings.h"
#include "CorvelUI/Utilities/Views/BlurEffects.h"
#include "Platform/Media/Playback/MPAVRoute.h"
#include "Platform/Media/Playback/MPAVRoutingController.h"
#include "Platform/UI/Application/UIApplication.h"
#include "Platform/UI/Application/UIScreen.h"
#include "Platform/UI/Constraints/UILayoutGuide.h"
#include "Platform/UI/Controllers/UITabBar.h"
#include "Platform/UI/Controls/UIVisualEffectView.h"
#include "Platform/UI/Touches/UILongPressGestureRecognizer.h"

#include "support/Artwork.h"
#include "support/CardBehind.h"
#include "support/HostPlayer.h"
#include "support/MiniPlayerImages.h"
#include "support/Playback.h"
#include "support/Screen.h"
#include "support/StillTransitionContext.h"
#include "support/Tabs.h"

using namespace corvel;
using namespace support;

namespace {

using Kind = CorvelContentView::Mode::Kind;

class CardTransition : public ScreenTest {
protected:
    explicit CardTransition(DeviceProfile profile = DeviceProfile::phone()) : ScreenTest(std::move(profile)) {
        // The images, the scrolling tip and the routes are set up in the constructor, which runs
        // before SetUp builds the tabs.
        writeNowPlayingImages();
        setDidPresentCorvelScrollingTip(*UserDefaults::standardUserDefaults(), true);
        // A remote route beside the device's own gives the cancellation tests somewhere to move
        // playback to.
        MPAVRoutingController::setRemoteRoutes({make<MPAVRoute>(MPAVRoute::Kind::speaker, "Kitchen")});
    }

    // A fatal assertion needs a function that returns void, which a constructor is not. When it
    // fails here, the test's body is not run.
    void SetUp() override {
        tabs = make<TabBarController>(host, nullptr, nullptr);
        tabs->setViewControllers({makeTab("Library", UIColor::white())});
        window->setRootViewController(tabs);
        mini = tabs->miniPlayerViewController();
        // The mini player waits this long before it acts on a change of player path; the extra 0.1
        // seconds makes sure the wait is over before anything is read from it.
        device.advance(MiniPlayerViewController::playerPathChangeDelay + 0.1);
        device.settle();
        // The one view followed through the tests. The two expectArtwork helpers compare with it
        // by identity, so a copy of the artwork would fail them.
        artwork = mini->artworkView();
        ASSERT_TRUE(artwork);
    }

    // Looked up anew on each call, and null when nothing is presented or when it is another kind
    // of controller.
    CorvelViewController* card() const {
        return dynamic_cast<CorvelViewController*>(tabs->presentedViewController());
    }
    // Goes through card() unchecked, so it may be called only while a card is presented.
    SorvaneCorvelControlsViewController& controls() const { return *card()->controlsViewController(); }
    CGRect onScreen(const UIView& view) const { return view.convertRectToView(view.bounds(), nullptr); }

    /// A point of the strip that is neither its artwork nor its buttons.
    CGPoint titlePoint() const {
        const CGRect strip = onScreen(*mini->view());
        return {strip.midX() - 40, strip.midY()};
    }

    // Starts in the middle of the list and goes down 250 points, enough to close the card. It does
    // not check the outcome; the callers do.
    void pullCardDown() {
        const CGPoint from = device.centerOf(*card()->collectionView());
        device.drag(from, {from.x, from.y + 250}, 0.3);
        device.settle();
    }

    /// The artwork is at home in the strip, as it was before any transition.
    void expectArtworkInMiniPlayer() {
        // Owner, parent, mode, deferral and frame are checked one by one, because the artwork
        // could be back in the strip's tree and still have the card's mode or size.
        EXPECT_EQ(mini->artworkView(), artwork);
        EXPECT_EQ(artwork->superview(), mini->view().get());
        EXPECT_EQ(artwork->mode().kind, Kind::miniPlayer);
        EXPECT_FALSE(artwork->deferArtworkUpdates());
        EXPECT_THAT(artwork->frame(), IsRect(mini->artworkLayoutGuide()->layoutFrame()));
    }

    void expectArtworkOnCard() {
        // A failure here leaves only this helper and not the test, but it keeps controls() below
        // from going through a null card.
        ASSERT_TRUE(card());
        // While the card has the artwork the strip reports none, so the two do not claim it at
        // once.
        EXPECT_EQ(mini->artworkView(), nullptr);
        EXPECT_EQ(controls().artworkView(), artwork);
        EXPECT_EQ(artwork->superview(), controls().view().get());
        EXPECT_EQ(artwork->mode().kind, Kind::corvel);
        EXPECT_FALSE(controls().deferArtworkModeUpdates());
        EXPECT_THAT(artwork->frame(), IsRect(controls().artworkLayoutGuide()->layoutFrame()));
    }

    /// White views left at `rect` on the screen other than the tab bar's own.
    int whiteStripsAt(const UIView& view, CGRect rect) const {
        int count = 0;
        // Returning here leaves out everything inside the bar as well as the bar itself.
        if (&view == tabs->tabBar().get())
            return 0;
        // Any overlap will do, but the height must be less than a point off: against a rectangle
        // 50 points high, a view of 50.5 counts and one of 51 does not. The height is what keeps
        // full-screen white backgrounds out of the count.
        if (!view.isHidden() && view.backgroundColor() == UIColor::white() &&
            onScreen(view).intersects(rect) && std::abs(onScreen(view).height() - rect.height()) < 1)
            ++count;
        // Children are searched even under a hidden view or one that does not match, so a strip
        // nested at any depth is found.
        for (const Ref<UIView>& subview : view.subviews())
            count += whiteStripsAt(*subview, rect);
        return count;
    }

    const Ref<HostPlayer> host = make<HostPlayer>();
    Ref<TabBarController> tabs;
    Ref<MiniPlayerViewController> mini;
    Ref<CorvelContentView> artwork;
};

TEST_F(CardTransition, ATapFliesTheSameArtworkUpAndAPullBringsItBack) {
    // Taken before the card opens, since the tabs shrink behind it and the bar's place on the
    // screen changes.
    const CGRect bar = onScreen(*tabs->tabBar());
    device.tap(*artwork);
    // In mid-flight the card is already presented and the artwork has left the strip, though it
    // need not have reached the controls yet.
    device.advance(0.1);
    ASSERT_TRUE(card());
    EXPECT_NE(artwork->superview(), mini->view().get()) << "in flight";
    EXPECT_EQ(card()->controlsViewController()->response() != nullptr, true) << "the strip's response";
    EXPECT_TRUE(tabs->tabBar()->isHidden()) << "behind its picture";

    device.settle();
    expectArtworkOnCard();
    // The blur is for the card in motion; at rest it is gone and plain white lies behind the
    // content.
    EXPECT_EQ(card()->backgroundView()->effect(), nullptr);
    EXPECT_EQ(card()->backgroundView()->contentView()->backgroundColor(), UIColor::white());
    EXPECT_EQ(controls().chevronView()->alpha(), 1);
    EXPECT_EQ(controls().chevronView()->transform(), CGAffineTransform());
    EXPECT_EQ(card()->collectionView()->contentOffset(), CGPoint());
    EXPECT_EQ(card()->collectionView()->alpha(), 1);
    EXPECT_TRUE(card()->collectionView()->isScrollEnabled());
    EXPECT_FALSE(tabs->tabBar()->isHidden());
    EXPECT_FALSE(tabs->paletteView()->isHidden());
    EXPECT_EQ(tabs->paletteView()->effect(), SorvaneTabController::paletteBlurEffect());
    // Looks one bar height below where the bar stood; after the pull the same search is made at
    // the bar's own place.
    EXPECT_EQ(whiteStripsAt(*window, bar.offsetBy(0, bar.height())), 0) << "the tab bar's picture is gone";
    // The list is the view whose downward pull closes the card, which is why pullCardDown drags
    // from its centre.
    EXPECT_EQ(card()->scrollViewForDismissalInteraction(), card()->collectionView().get());

    pullCardDown();
    EXPECT_EQ(tabs->presentedViewController(), nullptr);
    expectArtworkInMiniPlayer();
    EXPECT_EQ(whiteStripsAt(*window, bar), 0) << "nothing white is left over the tab bar";
    EXPECT_FALSE(tabs->tabBar()->isHidden());
}

TEST_F(CardTransition, TheRisingCardShowsItsMaterialAndIsWhiteAtRest) {
    // Something coloured behind the card, for its material to show.
    addBox(window->bounds(), UIColor::systemRed(), tabs->selectedViewController()->view().get());
    device.flush();
    device.tap(*artwork);
    device.advance(0.1);
    ASSERT_TRUE(card());
    // Near the card's leading edge, below the strip that rides on its top and clear of the flying artwork,
    // wherever the card is now.
    const auto pointOfCard = [&] {
        // The card moves inside a wrapper of the presentation's.
        const UIView& wrapper = *card()->view()->superview();
        // The presentation frame is where the wrapper is drawn now, in its superview's
        // coordinates, so the conversion starts from there. Because the card is looked up inside
        // the lambda, it also serves for the second card further down.
        const CGRect now = wrapper.layer().presentation().frame();
        return CGPoint{6, wrapper.superview()->convertPointToView({now.minX(), now.minY() + 100}, nullptr).y};
    };
    const UIColor rising = device.colorAt(pointOfCard());
    keepPicture("card-material-rising");
    EXPECT_THAT(rising, testing::Not(IsColor(UIColor::white(), 0.05)));
    // Any tint would pass the check above; more red than green ties the colour to the box behind
    // the card.
    EXPECT_GT(rising.red, rising.green + 0.02) << "the red behind shows through";

    device.settle();
    EXPECT_THAT(device.colorAt(pointOfCard()), IsColor(UIColor::white()));
    pullCardDown();
    ASSERT_EQ(tabs->presentedViewController(), nullptr);

    // A second card, opened without asking for animation, has to end just as white as the first.
    tabs->presentCorvel(false);
    device.settle();
    ASSERT_TRUE(card());
    EXPECT_THAT(device.colorAt(pointOfCard()), IsColor(UIColor::white()));
}

TEST_F(CardTransition, TheTabsShrinkAndDimFrameByFrameAsTheCardRisesAndRestJustBelowTheStatusBar) {
    device.tap(titlePoint());
    // Starts the rise without finishing it: the presentation controller exists and the first six
    // frames are still to come.
    device.flush();
    ASSERT_TRUE(card());
    auto* controller = cardStackPresentationController(*card());
    ASSERT_NE(controller, nullptr);
    std::vector<double> dimming, lift, width;
    for (int frame = 0; frame < 6; ++frame) {
        device.step();
        dimming.push_back(controller->dimmingView()->layer().presentation().backgroundColor.alpha);
        lift.push_back(-controller->presentedContainerView()->layer().presentation().frame().minY());
        // Negated, as the lift is, so that a shrinking width reads as a rising series.
        width.push_back(-controller->presentingContainerView()->layer().presentation().frame().width());
        if (frame == 3)
            keepPicture("card-opening");
    }
    EXPECT_TRUE(risesThroughout(lift)) << "the card rises";
    EXPECT_TRUE(risesThroughout(dimming)) << testing::PrintToString(dimming);
    EXPECT_TRUE(risesThroughout(width)) << "the tabs shrink with it";
    // After six frames the dimming must still be short of its end, or the series would say nothing
    // about the way there.
    EXPECT_LT(dimming.back(), __UIDimmingView::defaultDimmingColor().alpha - 0.01);
    EXPECT_EQ(UIApplication::shared().statusBar().style(), UIStatusBarStyle::lightContent);

    device.settle();
    keepPicture("card-open");
    const CGRect resting =
        restingCardBehind(window->bounds(), UIApplication::shared()._statusBarDefaultHeight());
    EXPECT_THAT(onScreen(*tabs->view()), IsRect(resting, 0.01));
    // The card stops 13 points under the status bar: with a bar of 20 points, at 33.
    EXPECT_EQ(onScreen(*card()->view()).minY(), UIApplication::shared()._statusBarDefaultHeight() + 13);
    // The first scroll of the card's content leaves the tabs where they rest.
    const CGPoint from = device.centerOf(*card()->collectionView());
    // Upwards, so the list scrolls its content and does not pull the card.
    device.drag(from, {from.x, from.y - 120}, 0.3);
    device.settle();
    EXPECT_GT(card()->collectionView()->contentOffset().y, 0);
    EXPECT_THAT(onScreen(*tabs->view()), IsRect(resting, 0.01));
}

TEST_F(CardTransition, UnderTheFingerTheTabsShrinkAndDimOnlyAsFarAsTheCardHasRisen) {
    const CGPoint start = titlePoint();
    device.touchDown(start);
    // The finger stays down after 100 points, so the transition stands part-way and its values can
    // be read.
    device.slide({start.x, start.y - 100}, 0.5);
    ASSERT_TRUE(card());
    auto* controller = cardStackPresentationController(*card());
    ASSERT_NE(controller, nullptr);
    const CGFloat dimming = controller->dimmingView()->layer().presentation().backgroundColor.alpha;
    const CGFloat width = controller->presentingContainerView()->layer().presentation().frame().width();
    EXPECT_GT(dimming, 0.01);
    EXPECT_LT(dimming, __UIDimmingView::defaultDimmingColor().alpha - 0.01);
    EXPECT_LT(width, window->bounds().width() - 0.5);
    // The tabs end 26 points narrower, 13 on each side. On a screen 375 points wide, the two
    // checks ask for a width between 349.5 and 374.5: on the way, and at neither end.
    EXPECT_GT(width, window->bounds().width() - 26 + 0.5);

    // Goes on to 500 points above the start, where letting go completes the opening.
    device.slide({start.x, start.y - 500}, 0.2);
    device.touchUp();
    device.settle();
    ASSERT_TRUE(card());
    EXPECT_THAT(
        onScreen(*tabs->view()),
        IsRect(restingCardBehind(window->bounds(), UIApplication::shared()._statusBarDefaultHeight()), 0.01));
}

TEST_F(CardTransition, TheMiniPlayersButtonsKeepTheirTaps) {
    // Without this the check after the tap could pass on a player that was playing all along.
    ASSERT_NE(host->player->state(), HVNPlayerState::playing);
    device.tap(*mini->playPauseButton());
    device.settle();
    EXPECT_EQ(host->player->state(), HVNPlayerState::playing);
    // A tap elsewhere on the strip opens the card, so a card here would mean that the button's tap
    // had reached the strip too.
    EXPECT_EQ(tabs->presentedViewController(), nullptr);
}

TEST_F(CardTransition, APanThatGoesBackLeavesTheArtworkInTheStrip) {
    const CGPoint start = titlePoint();
    device.touchDown(start);
    // 150 points open the card only part-way, and the finger keeps hold of it.
    device.slide({start.x, start.y - 150}, 0.8);
    ASSERT_TRUE(card());
    const CGFloat cardTop = onScreen(*card()->view()).minY();

    // A response that arrives under the finger leaves the card and its list where they are.
    host->player->play();
    device.advance(0.3);
    EXPECT_NEAR(onScreen(*card()->view()).minY(), cardTop, 1);
    // The list is locked while the card is on its way; only a card at rest may scroll.
    EXPECT_FALSE(card()->collectionView()->isScrollEnabled());

    device.slide(start, 0.8);
    // The finger rests before it lifts, so the release carries no speed from the slide and its
    // place at the start decides.
    device.advance(0.2);
    device.touchUp();
    device.settle();
    EXPECT_EQ(tabs->presentedViewController(), nullptr);
    expectArtworkInMiniPlayer();
    EXPECT_FALSE(tabs->tabBar()->isHidden());
    EXPECT_EQ(tabs->paletteView()->effect(), SorvaneTabController::paletteBlurEffect());

    // And the next one still opens.
    device.tap(titlePoint());
    device.settle();
    expectArtworkOnCard();
}

TEST_F(CardTransition, ClosedWithoutAnimationTheArtworkIsBackAtOnce) {
    // Opening always animates.
    tabs->presentCorvel(false);
    device.settle();
    expectArtworkOnCard();
    tabs->dismissCorvel(false);
    // A flush and not a settle: the artwork has to be home without waiting for an animation.
    device.flush();
    EXPECT_EQ(tabs->presentedViewController(), nullptr);
    expectArtworkInMiniPlayer();
}

// As a host may close whatever the tabs show, without the card's interaction.
TEST_F(CardTransition, ClosedByTheTabsWithoutAnimationTheCardOpensAgain) {
    tabs->presentCorvel(true);
    device.settle();
    // The artwork must come home this way too; left with the closed card, it would not be there
    // for the tap below.
    tabs->dismissViewControllerAnimated(false);
    device.settle();
    ASSERT_EQ(tabs->presentedViewController(), nullptr);
    expectArtworkInMiniPlayer();
    device.tap(*artwork);
    device.settle();
    expectArtworkOnCard();
}

// The finger keeps the button, and its handler, after the controls have gone with the card.
TEST_F(CardTransition, AButtonLetGoOfAfterTheCardHasGoneDoesNothing) {
    tabs->presentCorvel(true);
    device.settle();
    // Weak, so that the test does not itself keep the controls alive. It shows below that they are
    // gone while the finger is still down.
    const WeakRef<UIViewController> gone = card()->controlsViewController();
    const CGPoint speed = device.centerOf(*controls().playbackSpeedButton());
    device.touchDown(speed);
    tabs->dismissCorvel(false);
    device.settle();
    ASSERT_FALSE(gone.lock());
    // Read after the card has gone, so that only the release of the finger can change it.
    const float rate = host->player->playbackRate();
    device.touchUp();
    device.settle();
    EXPECT_EQ(host->player->playbackRate(), rate);
    expectArtworkInMiniPlayer();
}

TEST_F(CardTransition, APullThatGoesBackKeepsTheArtworkOnTheCardAndAResponseLeavesThePullAlone) {
    tabs->presentCorvel(true);
    device.settle();
    const CGPoint from = device.centerOf(*card()->collectionView());
    // Not far enough to close.
    device.drag(from, {from.x, from.y + 40}, 0.3);
    device.settle();
    // After 40 points the card goes back up with the artwork in place; the same gesture over 250
    // points, below, closes it.
    expectArtworkOnCard();

    device.touchDown(from);
    device.slide({from.x, from.y + 250}, 0.3);
    // Both are read with the finger down. If the response from play() reset the list to its top,
    // the offset would change and the card would jump back under the finger.
    const CGPoint pulled = card()->collectionView()->contentOffset();
    const CGRect cardFrame = onScreen(*card()->view());
    host->player->play();
    device.advance(0.3);
    EXPECT_EQ(card()->collectionView()->contentOffset(), pulled);
    EXPECT_THAT(onScreen(*card()->view()), IsRect(cardFrame, 0.5));
    // The pull has outlived the response, so letting go still closes the card.
    device.touchUp();
    device.settle();
    EXPECT_EQ(tabs->presentedViewController(), nullptr);
    expectArtworkInMiniPlayer();
}

TEST_F(CardTransition, OpeningAndClosingManyTimesLeavesNothingBehind) {
    // What a cycle leaves behind shows as more live objects after each one, so a few dozen cycles find it
    // as two hundred would. Each opening still runs the rise's frames, and painting them is most of the cost:
    // on a screen of one pixel a point they paint a quarter of the pixels, and under the sanitizers, where
    // every frame is dearer still, there are fewer cycles.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
    constexpr int cycles = 25;
#else
    constexpr int cycles = 100;
#endif
    DeviceProfile::update([](DeviceProfile& profile) { profile.screenScale = 1; });
    device.settle();
    // Settles after each half, so that what the opening or the closing lets go of is gone before
    // objects are counted.
    const auto openAndClose = [&] {
        tabs->presentCorvel(false);
        device.settle();
        tabs->dismissCorvel(false);
        device.settle();
    };
    // The first cycle may create things that are kept from then on, so it runs before the count is
    // taken. The loop starts at 1 for that reason: 100 cycles are this one and 99 more.
    openAndClose();
    const long once = Object::liveCount();
    for (int time = 1; time < cycles; ++time)
        openAndClose();
    // Fewer objects than after the first cycle are fine; only growth means that something stayed
    // behind.
    EXPECT_LE(Object::liveCount(), once);
    expectArtworkInMiniPlayer();
}

TEST_F(CardTransition, TheScreenGivesItsArtworkOnlyToTheSlotsThatShowIt) {
    tabs->presentCorvel(false);
    device.settle();
    // Identifiers are matched with their case: "Artwork" gets the view and "artwork" does not.
    // "FullScreen" gets it too, though the item it receives is still named "Artwork".
    const struct {
        const char* identifier;
        bool gets;
    } cases[] = {{"Artwork", true}, {"FullScreen", true}, {"artwork", false}, {"Other", false}};
    for (const auto& [identifier, gets] : cases) {
        _UIPresentationDonationTarget target(identifier, make<UIView>());
        const auto item = card()->donationItemForTarget(target);
        EXPECT_EQ(item != nullptr, gets) << identifier;
        if (item) {
            EXPECT_EQ(item->identifier(), "Artwork");
            EXPECT_EQ(item->view(), artwork);
        }
    }
    _UIPresentationDonationTarget other("Other", make<UIView>()), slot("Artwork", make<UIView>());
    // The strip has nothing to donate while the card holds the artwork. Once the card has closed
    // it gives again, though still nothing to a slot of another name.
    EXPECT_EQ(mini->donationItemForTarget(slot), nullptr) << "lent out";
    tabs->dismissCorvel(false);
    device.settle();
    EXPECT_NE(mini->donationItemForTarget(slot), nullptr);
    EXPECT_EQ(mini->donationItemForTarget(other), nullptr);
}

TEST_F(CardTransition, ThePresentedScreenIsNewEachTimeAndACard) {
    _UIPalettePresentationInteraction& interaction = *tabs->miniPlayerPaletteInteraction();
    EXPECT_EQ(interaction.view(), tabs->paletteView()->contentView().get());
    // Asking makes a controller without presenting it, and the second call makes another, so
    // nothing set on one card carries over to the next.
    const auto first = tabs->presentedViewControllerForPalettePresentationInteraction(interaction);
    const auto second = tabs->presentedViewControllerForPalettePresentationInteraction(interaction);
    ASSERT_TRUE(dynamic_cast<CorvelViewController*>(first.get()));
    EXPECT_NE(first, second);
    EXPECT_EQ(first->modalPresentationStyle(), _UIModalPresentationCardStack);
    EXPECT_EQ(second->modalPresentationStyle(), _UIModalPresentationCardStack);
    EXPECT_EQ(tabs->coordinatedViewControllersForPalettePresentationInteraction(interaction),
              std::vector<Ref<UIViewController>>{mini});
}

TEST_F(CardTransition, PresentingBeforeTheViewHasLoadedLoadsItFirst) {
    // In no window, so nothing has asked for its view before presentCorvel does.
    const auto unloaded = make<TabBarController>(host, nullptr, nullptr);
    unloaded->presentCorvel(false);
    EXPECT_TRUE(unloaded->isViewLoaded());
    EXPECT_TRUE(unloaded->miniPlayerPaletteInteraction());
}

/// A still transition that also coordinates the palette's animators.
class HandMadeTransition : public Object,
                           public StillTransitionContext,
                           public _UIPalettePresentationAnimationCoordinator {
public:
    // Collected and not run: the transition ends when a test calls them.
    std::vector<std::function<void(UIViewAnimatingPosition)>> completions;

    void addCompletion(std::function<void(UIViewAnimatingPosition)> completion) override {
        completions.push_back(std::move(completion));
    }
    // Nothing in this class starts the animators; the changes added to them run when a test starts
    // them.
    const Ref<UIViewPropertyAnimator>& basicAnimator() const override { return basic_; }
    const Ref<UIViewPropertyAnimator>& easingAnimator() const override { return easing_; }
    const Ref<UIViewPropertyAnimator>& ascentDescentAnimator() const override { return ascent_; }
    // Describes an opening, so those taking part prepare for a rising card.
    bool isDismissal() const override { return false; }

private:
    const Ref<UIViewPropertyAnimator> basic_ = _UIPalettePresentationAnimation::makeBasicAnimator();
    const Ref<UIViewPropertyAnimator> easing_ = _UIPalettePresentationAnimation::makeEasingAnimator();
    const Ref<UIViewPropertyAnimator> ascent_ =
        _UIPalettePresentationAnimation::makeAscentDescentAnimator(false);
};

TEST_F(CardTransition, ThePictureOfTheTabBarHasAOnePixelHairlineAndGoesWithItsContainer) {
    const Ref<TabBarController>& unplaced = tabs;
    const auto transition = make<HandMadeTransition>();
    // The same object serves as context and as coordinator, so what is added to the container and
    // to the completions can both be read from it.
    unplaced->performAnimationsForTransitionContext(*transition, {}, *transition);
    ASSERT_EQ(transition->container->subviews().size(), 1u);
    const UIView& strip = *transition->container->subviews().front();
    ASSERT_EQ(strip.subviews().size(), 2u) << "the picture and the hairline";
    // One pixel of the screen: at a scale of 3, a third of a point.
    EXPECT_EQ(strip.subviews()[1]->frame().height(), 1 / UIScreen::main().scale());
    EXPECT_TRUE(unplaced->tabBar()->isHidden());

    // Ends the transition by hand. The completions take the picture out of the container and show
    // the real bar and palette again.
    for (const auto& completion : transition->completions)
        completion(UIViewAnimatingPosition::end);
    EXPECT_TRUE(transition->container->subviews().empty());
    EXPECT_FALSE(unplaced->tabBar()->isHidden());
    EXPECT_FALSE(unplaced->paletteView()->isHidden());
}

TEST_F(CardTransition, WithNoArtworkFlyingTheListRisesFromBelowTheArtworkSlot) {
    tabs->presentCorvel(true);
    device.settle();
    // The card is really open, so its views are loaded and laid out; the hand-made transition then
    // puts it back to the first moment of a rise.
    CorvelViewController& screen = *card();
    const auto transition = make<HandMadeTransition>();
    screen.performAnimationsForTransitionContext(*transition, {}, *transition);
    // The lower edge of the artwork's slot is the distance by which both the list and the chevron
    // start away from their resting places.
    const CGFloat slotBottom = controls().artworkLayoutGuide()->layoutFrame().maxY();
    EXPECT_EQ(screen.collectionView()->contentOffset(), CGPoint(0, slotBottom));
    EXPECT_EQ(controls().chevronView()->transform(), CGAffineTransform::translation(0, slotBottom));
    EXPECT_EQ(screen.collectionView()->alpha(), 0);
    EXPECT_EQ(controls().chevronView()->alpha(), 0);
    // A rise begins with blur over a clear background, the reverse of the resting card's white
    // without an effect.
    EXPECT_EQ(screen.backgroundView()->effect(), SorvaneTabController::paletteBlurEffect());
    EXPECT_EQ(screen.backgroundView()->contentView()->backgroundColor(), UIColor::clear());
    // Only this one of the three animators is run, which shows that it carries the list back to
    // its top.
    transition->ascentDescentAnimator()->startAnimation();
    transition->ascentDescentAnimator()->finishAnimation(UIViewAnimatingPosition::end);
    EXPECT_EQ(screen.collectionView()->contentOffset(), CGPoint());
    ASSERT_EQ(transition->completions.size(), 1u);
    // The blur is taken away by the completion, so the card keeps its material until the
    // transition has ended.
    transition->completions.front()(UIViewAnimatingPosition::end);
    EXPECT_EQ(screen.backgroundView()->effect(), nullptr);
}

TEST_F(CardTransition, TheMiniPlayerFillsOnlyControlsThatHaveNoResponseYet) {
    const auto transition = make<HandMadeTransition>();
    const auto empty = make<CorvelViewController>();
    // The transition gets a plain pointer; the local reference keeps the controller alive.
    transition->to = empty.get();
    mini->performAnimationsForTransitionContext(*transition, {}, *transition);
    ASSERT_TRUE(mini->playerRequestController()->response());
    // The controls receive the strip's own response, the same object and not an equal one fetched
    // again.
    EXPECT_EQ(empty->controlsViewController()->response(), mini->playerRequestController()->response());

    const auto filled = make<CorvelViewController>();
    filled->loadViewIfNeeded();
    // A response made separately, so the last check can tell it from the strip's.
    const auto own = responseOf(*host->player);
    filled->controlsViewController()->setResponse(own);
    transition->to = filled.get();
    mini->performAnimationsForTransitionContext(*transition, {}, *transition);
    EXPECT_EQ(filled->controlsViewController()->response(), own);
}

// MARK: The two-finger hold

class PlaybackCancellation : public CardTransition {
protected:
    // The second finger lands 20 points to the right of the first, and the duration counts from
    // when both are down. Settling at the end lets the effects of the hold finish before the
    // caller looks.
    void holdTwoFingers(CGPoint point, TimeInterval duration) {
        device.touchDown(point, 0);
        device.touchDown({point.x + 20, point.y}, 1);
        device.advance(duration);
        device.touchUp(0);
        device.touchUp(1);
        device.settle();
    }

    void useKitchen() {
        // Takes the last route in the list. The assertion makes sure that it is not the device
        // itself, or a test that expects playback to return to the device would prove nothing.
        MPAVRoutingController::setActiveRoute(MPAVRoutingController::availableRoutes().back());
        device.settle();
        ASSERT_FALSE(MPAVRoutingController::activeRoute()->isDeviceRoute());
    }
};

TEST_F(PlaybackCancellation, TwoFingersHeldForTwoSecondsClearPlaybackOnTheDevice) {
    useKitchen();
    // 0.2 seconds over the two that the hold takes.
    holdTwoFingers(titlePoint(), 2.2);
    EXPECT_EQ(queuedTitles(*host->player), "");
    EXPECT_TRUE(MPAVRoutingController::activeRoute()->isDeviceRoute());
    // The fingers were on the strip, where a tap opens the card; the hold must not count as one.
    EXPECT_EQ(tabs->presentedViewController(), nullptr);
}

TEST_F(PlaybackCancellation, AShortHoldOneFingerOrAHoldOnTheButtonsDoNothing) {
    useKitchen();
    // Three near misses in a row: too short, one finger only, and on a button. Queue and route are
    // checked once at the end, so any one of them that cleared playback would fail the test.
    holdTwoFingers(titlePoint(), 1.5);
    device.touchDown(titlePoint());
    device.advance(2.2);
    device.touchUp();
    device.settle();
    // The single finger may have opened the card. It is sent away without animation, so that the
    // next hold can reach the strip's button.
    if (UIViewController* presented = tabs->presentedViewController())
        presented->dismissViewControllerAnimated(false);
    device.settle();
    holdTwoFingers(device.centerOf(*mini->skipButton()), 2.2);
    EXPECT_EQ(queuedTitles(*host->player), "ABCD");
    EXPECT_FALSE(MPAVRoutingController::activeRoute()->isDeviceRoute());
}

TEST_F(PlaybackCancellation, WithNoResponseSendsNoCommandButStillLeavesTheOtherDevice) {
    useKitchen();
    // A strip outside any tab container loads no responses.
    const auto alone = make<MiniPlayerViewController>();
    alone->loadViewIfNeeded();
    ASSERT_EQ(alone->playerRequestController()->response(), nullptr);
    // Calls the handler directly with the ended state, since this strip is in no window where it
    // could be touched.
    alone->cancelPlayback(*alone->playbackCancellationGesture(), UIGestureRecognizerState::ended);
    device.settle();
    // With no response there is nothing to send a command through, so the queue stays whole, yet
    // the route still returns to the device.
    EXPECT_EQ(queuedTitles(*host->player), "ABCD");
    EXPECT_TRUE(MPAVRoutingController::activeRoute()->isDeviceRoute());
}

} // namespace
