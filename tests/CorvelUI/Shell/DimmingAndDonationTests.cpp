/*
 * Drives a dimming view on a simulated screen and checks how presentation donors are paired with
 * each other's targets. The screen fixture is also the view's delegate, so reported taps end up in
 * its counter, while colours are sampled from the composited picture. The donation test needs no
 * screen: its donors share one list and note each question there, which lets it check the order of
 * asking as well as the resulting pairs.
 */
#include "CorvelUI/Shell/Presentation/_UIPresentationDonation.h"
#include "CorvelUI/Shell/Presentation/__UIDimmingView.h"

#include "support/Screen.h"
#include "support/StillTransitionContext.h"

using namespace corvel;
using namespace support;
using testing::ElementsAre;

namespace {

class Dimming : public ScreenTest, public UIDimmingViewDelegate {
protected:
    Dimming() {
        dimming->setFrame(root->bounds());
        dimming->delegate = WeakRef<UIDimmingViewDelegate>(asDelegate);
        root->addSubview(dimming);
        device.flush();
    }

    void dimmingViewWasTapped(__UIDimmingView&) override { ++taps; }

    // The delegate is held weakly, so some owner has to exist for as long as the fixture does. The
    // deleter does nothing because the test framework owns the fixture. Being a member
    // initialiser, this is ready before the constructor body hands it over.
    const std::shared_ptr<Dimming> asDelegate{this, [](auto*) {}};
    const Ref<__UIDimmingView> dimming = make<__UIDimmingView>();
    int taps = 0;
};

/// Offers the targets and items it is given, and notes who asked it.
class Donor : public Object, public _UIPresentationDonating {
public:
    Donor(std::string name, std::vector<std::string>& asked) : name(std::move(name)), asked_(asked) {}

    std::string name;
    DonationTargets targets;
    bool gives = true;

    DonationTargets donationTargetsForTransitionContext(UIViewControllerContextTransitioning&) override {
        return targets;
    }
    Ref<_UIPresentationDonationItem> donationItemForTarget(_UIPresentationDonationTarget& target) override {
        // Noted before the answer is decided, so a refusal shows up in the list too.
        asked_.push_back(name + " for " + target.identifier());
        return gives ? make<_UIPresentationDonationItem>(name, make<UIView>()) : nullptr;
    }

    // Sets both callbacks, which makes the target usable; a target built without them is passed
    // over in the pairing.
    static Ref<_UIPresentationDonationTarget> target(std::string identifier) {
        auto target = make<_UIPresentationDonationTarget>(std::move(identifier), make<UIView>());
        target->targetFrame = [](_UIPresentationDonationItem&) { return CGRect(); };
        target->adopt = [](_UIPresentationDonationItem&) {};
        return target;
    }

private:
    // Shared by all donors of a test, so the list has to outlive them.
    std::vector<std::string>& asked_;
};

} // namespace

TEST_F(Dimming, ShowsItsColourOnlyWhileDisplayedAndFadesWithinAnAnimation) {
    EXPECT_FALSE(dimming->isDisplayed());
    EXPECT_THAT(device.colorAt({100, 300}), IsColor(UIColor::white()));
    UIView::animate(1, [&] { dimming->display(true); });
    device.advance(0.5);
    const UIColor halfway = device.colorAt({100, 300});
    // Halfway from white, 1, to the final 0.6 is 0.8; the bounds leave room for the animation's
    // timing curve.
    EXPECT_GT(halfway.red, 0.65);
    EXPECT_LT(halfway.red, 0.95);
    device.settle();
    EXPECT_TRUE(dimming->isDisplayed());
    EXPECT_THAT(device.colorAt({100, 300}), IsColor(UIColor::withWhite(0.6)));

    dimming->ignoresTouches = true;
    dimming->display(false, 0.3, 0);
    device.settle();
    EXPECT_EQ(dimming->superview(), nullptr) << "a fade-out that ignores touches removes the view";
}

TEST_F(Dimming, ReportsTapsOnItselfAndLetsPassthroughViewsHaveTheirs) {
    const auto inside = addBox({10, 10, 50, 50}, red, dimming.get());
    const auto below = addBox({100, 400, 100, 100}, green);
    // The box was added after the dimming view and would lie over it. Once the view is in front,
    // it covers the box and takes the taps meant for it.
    root->bringSubviewToFront(*dimming);
    int belowTaps = 0;
    const auto tap = make<UITapGestureRecognizer>();
    const Subscription action = tap->addTarget([&](UIGestureRecognizer& gesture) {
        // The action can run for other states of the gesture as well; the comparison adds 1 only
        // for a finished tap.
        belowTaps += gesture.state() == UIGestureRecognizerState::ended;
    });
    below->addGestureRecognizer(tap);

    // The first point lies in the subview and does not count. The second is bare dimming view and
    // the third is over the covered green box, which makes two.
    device.tap({30, 30});
    device.tap({150, 300});
    device.tap({150, 450});
    EXPECT_EQ(taps, 2) << "not on its subview";
    EXPECT_EQ(belowTaps, 0);

    dimming->passthroughViews = {below};
    device.tap({150, 450});
    EXPECT_EQ(taps, 2);
    EXPECT_EQ(belowTaps, 1);

    dimming->ignoresTouches = true;
    device.tap({150, 300});
    EXPECT_EQ(taps, 2);
}

TEST(PresentationDonation, PairsEachTargetWithTheFirstOtherDonorThatGivesAnItem) {
    std::vector<std::string> asked;
    // The pairing reads nothing of the context.
    StillTransitionContext context;
    const auto player = make<Donor>("player", asked);
    const auto screen = make<Donor>("screen", asked);
    const auto other = make<Donor>("other", asked);
    screen->targets = {Donor::target("Artwork"), Donor::target("FullScreen")};
    player->targets = {Donor::target("Artwork")};
    other->gives = false;
    // Has the same identifier as a usable target but neither callback, so only the missing
    // callbacks can explain why nobody is asked for it.
    const auto unusable = make<_UIPresentationDonationTarget>("Artwork", make<UIView>());
    other->targets = {unusable};

    const DonationItems items =
        _UIPresentationDonationItemsFromDonors({other.get(), player.get(), screen.get()}, context);
    std::vector<std::string> pairs;
    for (const auto& item : items)
        pairs.push_back(item->identifier() + " to " + item->target->identifier());
    // Donors are taken in the order given. For the player's Artwork, "other" refuses and "screen"
    // gives; for each of the screen's two targets, "other" refuses and "player" gives. That is six
    // questions and three pairs.
    EXPECT_THAT(pairs, ElementsAre("screen to Artwork", "player to Artwork", "player to FullScreen"));
    EXPECT_THAT(asked, ElementsAre("other for Artwork", "screen for Artwork", "other for Artwork",
                                   "player for Artwork", "other for FullScreen", "player for FullScreen"))
        << "nobody is asked for its own targets, nor after another has given, nor for an unusable target";

    // A lone donor has a target but nobody else to fill it.
    EXPECT_TRUE(_UIPresentationDonationItemsFromDonors({player.get()}, context).empty());
}

TEST_F(Dimming, BlursBehindKeepTheirPictureWhileItIsDisplayed) {
    const auto under = addBox({0, 0, 375, 400}, red);
    const auto behind = make<UIVisualEffectView>(make<UIBlurEffect>(UIBlurEffectStyle::light));
    behind->setFrame({50, 50, 200, 200});
    // Each insertion goes directly below the dimming view, so the blur, inserted second, ends up
    // over the red box and has something to blur.
    root->insertSubviewBelow(under, *dimming);
    root->insertSubviewBelow(behind, *dimming);
    const auto above = make<UIVisualEffectView>(make<UIBlurEffect>(UIBlurEffectStyle::light));
    root->addSubview(above);
    EXPECT_THAT(dimming->_backdropViewsToAnimate(), ElementsAre(behind));

    dimming->display(true);
    EXPECT_FALSE(behind->shouldRasterizeEffectsView()) << "only when asked to";
    // Hidden again before the setting changes, so that the next display starts afresh with
    // backdrops suppressed.
    dimming->display(false);

    dimming->suppressesBackdrops = true;
    dimming->display(true);
    device.flush();
    EXPECT_TRUE(behind->shouldRasterizeEffectsView());
    EXPECT_FALSE(above->shouldRasterizeEffectsView());
    const UIColor veiled = device.colorAt({150, 150});
    under->setBackgroundColor(green);
    device.flush();
    EXPECT_THAT(device.colorAt({150, 150}), IsColor(veiled, 0.01)) << "the blur behind stays as it was";
    // The blur ends at y 250 and the box at y 400, so this point shows the box through the veil
    // alone.
    const UIColor unblurred = device.colorAt({150, 350});
    EXPECT_GT(unblurred.green, unblurred.red) << "what no blur covers shows at once";

    dimming->display(false);
    device.flush();
    EXPECT_FALSE(behind->shouldRasterizeEffectsView());
    const UIColor seen = device.colorAt({150, 150});
    EXPECT_GT(seen.green, seen.red) << "and follows again once the veil has gone";
}
