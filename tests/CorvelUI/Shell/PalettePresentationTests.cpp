/*
 * Raises a card out of the tab controller's palette by taps, pans, flicks and direct calls, and
 * checks the screen during and after each transition. One artwork view is the shared state: the
 * player offers it as a donation item, the card adopts it on arrival, and the roles swap on
 * dismissal. The fixture is the interaction's delegate and supplies the presenting tabs, a fresh
 * card and the player. It records the window's subviews during set-up, so that a test can close or
 * cancel the card and compare with that starting point.
 */
#include "CorvelUI/Shell/Presentation/_UICardStackPresentationController.h"
#include "CorvelUI/Shell/Presentation/_UIPalettePresentationInteraction.h"
#include "CorvelUI/Shell/SorvaneTabController.h"
#include "Platform/UI/Application/UIApplication.h"

#include "support/Screen.h"
#include "support/Tabs.h"

using namespace corvel;
using namespace support;

namespace {

constexpr UIColor orange{1, 0.5, 0, 1};

/// The stand-in for the mini player: its artwork goes up into the card and comes back.
class PaletteController : public UIViewController, public _UIPalettePresentationTransitioning {
public:
    const Ref<UIView> artwork = make<UIView>(CGRect(8, 8, 48, 48));
    std::vector<std::string> log;

    DonationTargets
    donationTargetsForTransitionContext(UIViewControllerContextTransitioning& context) override {
        // On the way up the tabs controller, the player's parent, is the from controller and the
        // player has nothing to receive. On the way down the card is the from controller, so the
        // target below is offered.
        if (context.viewControllerForKey(UITransitionContextKey::from) == this->parentViewController())
            return {};
        auto target = make<_UIPresentationDonationTarget>("Artwork", view());
        target->targetFrame = [](_UIPresentationDonationItem&) { return CGRect(8, 8, 48, 48); };
        target->adopt = [this](_UIPresentationDonationItem& item) { home(*item.view()); };
        return {target};
    }
    Ref<_UIPresentationDonationItem> donationItemForTarget(_UIPresentationDonationTarget& target) override {
        // The artwork can be given only while it still sits in this view.
        if (target.identifier() != "Artwork" || artwork->superview() != view().get())
            return nullptr;
        auto item = make<_UIPresentationDonationItem>("Artwork", artwork);
        // Runs with the outcome of the flight: a finished one leaves the artwork with its new
        // owner, a cancelled one puts it back here.
        item->finishAdoption = [this](bool finished, _UIPresentationDonationTarget&) {
            log.push_back(finished ? "given" : "kept");
            if (!finished)
                home(*artwork);
        };
        return item;
    }

    // Adoption after a dismissal and a cancelled presentation both end here, so the artwork gets
    // the same place either way. The parameter hides the method view(), hence the explicit this.
    void home(UIView& view) {
        view.setFrame({8, 8, 48, 48});
        this->view()->addSubview(retained(&view));
    }

protected:
    void viewDidLoad() override {
        artwork->setBackgroundColor(orange);
        view()->addSubview(artwork);
    }
};

/// A plain coloured screen that takes the artwork and gives it back.
class Card : public UIViewController, public _UIPalettePresentationTransitioning {
public:
    explicit Card(UIColor color) : color_(color) { setModalPresentationStyle(_UIModalPresentationCardStack); }

    Ref<UIView> artwork;

    DonationTargets
    donationTargetsForTransitionContext(UIViewControllerContextTransitioning& context) override {
        // The card receives only while it is arriving; in its own dismissal it gives instead.
        if (context.viewControllerForKey(UITransitionContextKey::to) != this)
            return {};
        auto target = make<_UIPresentationDonationTarget>("Artwork", view());
        target->targetFrame = [](_UIPresentationDonationItem&) { return CGRect(40, 60, 295, 295); };
        target->adopt = [this](_UIPresentationDonationItem& item) {
            artwork = item.view();
            artwork->setFrame({40, 60, 295, 295});
            view()->addSubview(artwork);
        };
        return {target};
    }
    Ref<_UIPresentationDonationItem> donationItemForTarget(_UIPresentationDonationTarget&) override {
        if (!artwork)
            return nullptr;
        // Empties the member as the item is made, so a second request returns null and a finished
        // dismissal leaves the card without artwork.
        auto item = make<_UIPresentationDonationItem>("Artwork", std::exchange(artwork, nullptr));
        // The closure keeps its own reference to the view because the member is already empty
        // here; a cancelled dismissal needs it to restore the artwork.
        item->finishAdoption = [this, view = item->view()](bool finished, _UIPresentationDonationTarget&) {
            if (!finished) {
                artwork = view;
                artwork->setFrame({40, 60, 295, 295});
                this->view()->addSubview(artwork);
            }
        };
        return item;
    }

protected:
    void viewDidLoad() override { view()->setBackgroundColor(color_); }

private:
    UIColor color_;
};

class PalettePresentation : public ScreenTest, public _UIPalettePresentationInteractionDelegate {
protected:
    PalettePresentation() : ScreenTest(DeviceProfile::smallPhone()) {}

    void SetUp() override {
        tabs->setViewControllers({makeTab("Library", UIColor::white()), makeTab("Browse", green)});
        tabs->addChildViewController(player);
        player->view()->setFrame(tabs->paletteView()->contentView()->bounds());
        player->view()->setAutoresizingMask(UIViewAutoresizing::flexibleSize);
        tabs->paletteView()->contentView()->addSubview(player->view());
        tabs->setPaletteViewControllers({player});
        tabs->setPaletteVisible(true);
        window->setRootViewController(tabs);
        interaction->attachTo(*tabs->paletteView()->contentView());
        device.flush();
        // Recorded after the flush, when the root view is in place, so that any view a transition
        // leaves in the window shows up as a difference.
        before = window->subviews();
    }

    UIViewController&
    presentingViewControllerForPalettePresentationInteraction(_UIPalettePresentationInteraction&) override {
        return *tabs;
    }
    Ref<UIViewController>
    presentedViewControllerForPalettePresentationInteraction(_UIPalettePresentationInteraction&) override {
        auto card = make<Card>(blue);
        lastCard = card;
        return card;
    }
    std::vector<Ref<UIViewController>>
    coordinatedViewControllersForPalettePresentationInteraction(_UIPalettePresentationInteraction&) override {
        return tabs->paletteViewControllers();
    }

    // Passing no view converts to window coordinates. These are model values, so during an
    // animation cardTopNow tells what is really shown.
    CGRect onScreen(const UIView& view) { return view.convertRectToView(view.bounds(), nullptr); }
    // Reads the presentation layer, which holds the values of the animation at this moment, from
    // the view around the card's own view. Returns -1 when the card has gone, which fails the
    // checks that expect 33 or more.
    CGFloat cardTopNow() {
        const Ref<Card> card = lastCard.lock();
        return card ? card->view()->superview()->layer().presentation().frame().minY() : -1;
    }

    // Holds only in portrait, and only once the test has dropped its own strong references to the
    // card, since lastCard must have expired. The artwork belongs at y 562: the band's top of 554
    // plus 8.
    void expectAsBefore() {
        EXPECT_EQ(window->subviews(), before);
        EXPECT_EQ(tabs->presentedViewController(), nullptr);
        EXPECT_TRUE(lastCard.expired());
        EXPECT_EQ(interaction->presentedViewController(), nullptr);
        EXPECT_FALSE(interaction->isPresenting());
        EXPECT_EQ(interaction->animation(), nullptr);
        EXPECT_EQ(player->artwork->superview(), player->view().get());
        EXPECT_THAT(onScreen(*player->artwork), IsRect({8, 562, 48, 48}));
        EXPECT_EQ(tabs->paletteView()->contentView()->superview(), tabs->paletteView().get());
        EXPECT_EQ(tabs->paletteView()->contentView()->alpha(), 1);
        EXPECT_THAT(onScreen(*tabs->paletteView()), IsRect({0, 554, 375, 68}));
    }

    const Ref<SorvaneTabController> tabs = make<SorvaneTabController>();
    const Ref<PaletteController> player = make<PaletteController>();
    /// The fixture is the interaction's delegate, held by nobody.
    const std::shared_ptr<PalettePresentation> asDelegate{this, [](auto*) {}};
    // Members are initialised in the order of declaration, so asDelegate must come first. It also
    // outlives the interaction, which keeps the weak reference valid.
    const Ref<_UIPalettePresentationInteraction> interaction = make<_UIPalettePresentationInteraction>(
        WeakRef<_UIPalettePresentationInteractionDelegate>(asDelegate));
    WeakRef<Card> lastCard;
    std::vector<Ref<UIView>> before;
};

} // namespace

TEST_F(PalettePresentation, ATapRaisesTheCardAndTheArtworkFliesUp) {
    keepPicture("palette-band-with-player");
    device.tap({200, 590});
    device.advance(0.2);
    keepPicture("palette-card-rising");
    const CGFloat rising = cardTopNow();
    EXPECT_GT(rising, 33);
    EXPECT_LT(rising, 554);
    // In flight the artwork hangs in the transition's container view, in neither the player's view
    // nor the card's.
    EXPECT_EQ(player->artwork->superview(), &lastCard.lock()->presentationController()->containerView()[0]);
    device.settle();
    keepPicture("palette-card-up");

    Ref<Card> card = lastCard.lock();
    ASSERT_NE(card, nullptr);
    EXPECT_THAT(onScreen(*card->view()), IsRect({0, 33, 375, 634}));
    EXPECT_NEAR(onScreen(*tabs->tabBar()).width(), 349, 0.01);
    EXPECT_THAT(device.colorAt({5, 26}), IsColor(UIColor::black()));
    EXPECT_EQ(UIApplication::shared().statusBar().style(), UIStatusBarStyle::lightContent);
    EXPECT_EQ(card->artwork, player->artwork);
    // The card's top of 33 plus the 60 of the target frame gives 93.
    EXPECT_THAT(onScreen(*card->artwork), IsRect({40, 93, 295, 295}));
    EXPECT_THAT(player->log, testing::ElementsAre("given"));
    EXPECT_EQ(interaction->presentedViewController(), card);
    EXPECT_FALSE(interaction->isPresenting());

    bool closed = false;
    interaction->dismissAnimated(true, [&] { closed = true; });
    device.advance(0.2);
    keepPicture("palette-card-sinking");
    device.settle();
    EXPECT_TRUE(closed);
    EXPECT_EQ(card->artwork, nullptr);
    card.reset();
    expectAsBefore();
}

TEST_F(PalettePresentation, ASlowPanFollowsTheFingerAndFinishesPastAThird) {
    device.touchDown({200, 600});
    device.slide({200, 560}, 0.3);
    device.slide({200, 400}, 0.6);
    ASSERT_NE(interaction->animation(), nullptr);
    EXPECT_TRUE(interaction->animation()->transitionContext().isInteractive());
    EXPECT_EQ(interaction->animation()->backdropGroupName(), "");
    interaction->animation()->setBackdropGroupName("Palette");
    EXPECT_EQ(interaction->animation()->backdropGroupName(), "Palette") << "kept as it was given";
    // Measured with the pan already under way, so the distance needed to recognise the gesture
    // does not enter the comparison below.
    const CGFloat top = cardTopNow();
    device.slide({200, 300}, 0.4);
    EXPECT_NEAR(cardTopNow(), top - 100, 0.5) << "the card follows the finger";
    keepPicture("palette-card-under-finger");
    // Holding still takes the speed out of the decision. The finger has gone 300 points up, well
    // over a third of the 521 between 554 and 33, so the card opens.
    device.slide({200, 300}, 0.3);
    device.touchUp();
    device.settle();
    EXPECT_THAT(onScreen(*lastCard.lock()->view()), IsRect({0, 33, 375, 634}));

    interaction->dismissAnimated(false);
    device.settle();
    expectAsBefore();
}

TEST_F(PalettePresentation, ASlowPanLetGoEarlyGoesBackAndLeavesNothingBehind) {
    device.touchDown({200, 600});
    device.slide({200, 560}, 0.3);
    device.slide({200, 500}, 0.5);
    // Released at rest after 100 points, less than a third of the 521 the card would travel, so
    // the transition is cancelled.
    device.slide({200, 500}, 0.3);
    device.touchUp();
    device.settle();
    EXPECT_THAT(player->log, testing::ElementsAre("kept"));
    expectAsBefore();

    device.tap({200, 590});
    device.settle();
    EXPECT_NE(tabs->presentedViewController(), nullptr) << "a cancelled presentation does not block the next";
}

TEST_F(PalettePresentation, APanDownOrSidewaysDoesNotOpenTheCard) {
    // Both drags start inside the band. The first goes 40 points down; the second goes 40 up but
    // 100 across, so it is mainly sideways.
    device.drag({200, 570}, {200, 610}, 0.3);
    device.drag({100, 600}, {200, 560}, 0.3);
    device.settle();
    EXPECT_EQ(tabs->presentedViewController(), nullptr);
}

TEST_F(PalettePresentation, ARefusedPresentationDoesNotBlockTheCard) {
    const auto other = make<UIViewController>();
    tabs->presentViewController(other, false);
    device.settle();
    // The tabs controller already presents another screen, so the card is refused. The interaction
    // has to be idle again at once, or the later call would be blocked.
    interaction->presentAnimated(true);
    EXPECT_FALSE(interaction->isPresenting());
    EXPECT_EQ(interaction->presentedViewController(), nullptr);

    tabs->dismissViewControllerAnimated(false);
    device.settle();
    bool presented = false;
    interaction->presentAnimated(true, [&] { presented = true; });
    device.settle();
    EXPECT_TRUE(presented);
    EXPECT_NE(interaction->presentedViewController(), nullptr);
}

TEST_F(PalettePresentation, ClosingTheCardUnderASheetReportsOnlyOnceTheCardHasGone) {
    interaction->presentAnimated(true);
    device.settle();
    const auto sheet = make<UIViewController>();
    lastCard.lock()->presentViewController(sheet, true);
    device.settle();

    std::vector<bool> reports;
    // Looks at the moment of the call whether the card has gone. A report made when only the sheet
    // had closed would add false, and a repeated one a second entry.
    interaction->dismissAnimated(true,
                                 [&] { reports.push_back(tabs->presentedViewController() == nullptr); });
    device.settle();
    EXPECT_THAT(reports, testing::ElementsAre(true));
    expectAsBefore();
}

TEST_F(PalettePresentation, OpeningAlwaysRisesAndAnUnanimatedDismissalStillBringsTheArtworkHome) {
    // The card is the mini player's own and comes out of it, even when asked to appear at once.
    interaction->presentAnimated(false);
    device.advance(0.2);
    const CGFloat rising = cardTopNow();
    EXPECT_GT(rising, 33);
    EXPECT_LT(rising, 554);
    device.settle();
    EXPECT_EQ(cardTopNow(), 33);
    interaction->dismissAnimated(false);
    device.flush();
    expectAsBefore();
}

TEST_F(PalettePresentation, AFlickOpensTheCardAllTheWayAndAFastReleaseDecidesByDirection) {
    // 150 points is less than a third of the way, so it is the speed of the release that opens the
    // card, not the distance.
    device.drag({200, 600}, {200, 450}, 0.1, HeadlessDevice::Release::whileMoving);
    ASSERT_NE(interaction->animation(), nullptr);
    EXPECT_FALSE(interaction->animation()->transitionContext().isInteractive());
    device.settle();
    EXPECT_THAT(onScreen(*lastCard.lock()->view()), IsRect({0, 33, 375, 634}));
    interaction->dismissAnimated(false);
    device.settle();

    // Far up under the finger, then a fast flick down: back to the palette all the same.
    device.touchDown({200, 600});
    device.slide({200, 560}, 0.3);
    device.slide({200, 250}, 1.2);
    // At release the finger is still 200 points above its start, more than a third of the way, so
    // distance alone would open the card. The downward speed, 150 points in 0.08 seconds,
    // overrules it.
    device.slide({200, 400}, 0.08);
    device.touchUp();
    device.settle();
    expectAsBefore();
}

TEST_F(PalettePresentation, NewGesturesAndARotationInMidTransitionLeaveNothingBehind) {
    device.tap({200, 590});
    device.advance(0.1);
    const _UIPalettePresentationAnimation* first = interaction->animation().get();
    device.tap({200, 300});
    device.drag({200, 500}, {200, 300}, 0.2);
    EXPECT_EQ(interaction->animation().get(), first) << "no second transition starts over a running one";
    DeviceProfile::update([](DeviceProfile& profile) { profile.isLandscape = true; });
    device.settle();
    // The turned screen is 667 by 375, and 375 less the top of 33 leaves 342.
    EXPECT_THAT(onScreen(*lastCard.lock()->view()), IsRect({0, 33, 667, 342}));

    interaction->dismissAnimated(true);
    device.advance(0.1);
    DeviceProfile::update([](DeviceProfile& profile) { profile.isLandscape = false; });
    device.settle();
    expectAsBefore();
}
