/*
 * Checks how the tab controller lays out its palette: a blurred band above the bar on phones and
 * in narrow windows, a column at the trailing end of the bar on a tablet. The fixture fills the
 * tabs and the palette before they enter a window; show() then picks the device, and many tests go
 * on to hide the palette or resize the window. Coloured stripes in the library tab lie behind
 * palette and bar, so pixel samples tell blurred, opaque and uncovered areas apart.
 */
#include "CorvelUI/Shell/SorvaneTabController.h"
#include "Platform/UI/Constraints/NSLayoutConstraint.h"
#include "Platform/UI/Scrolling/UIScrollView.h"

#include "support/Screen.h"
#include "support/Tabs.h"

using namespace corvel;
using namespace support;
using testing::ElementsAre;

namespace {

class Palette : public ScreenTest {
protected:
    Palette() : ScreenTest(DeviceProfile::smallPhone()) {
        tabs->setViewControllers({library, makeTab("Browse", green), makeTab("Search", blue)});
        tabs->addChildViewController(player);
        player->view()->setFrame(palette->contentView()->bounds());
        palette->contentView()->addSubview(player->view());
        tabs->setPaletteViewControllers({player});
        tabs->setPaletteVisible(true);
        // Stripe n covers x from 90n to 90n + 45, red for even n and blue for odd, with white gaps
        // between. The last one ends at 11 * 90 + 45 = 1035, past the tablet's width of 1024.
        for (int stripe = 0; stripe < 12; ++stripe)
            addBox({stripe * 90.0, 0, 45, 2000}, stripe % 2 ? blue : red, library->view().get());
    }

    void show(DeviceProfile profile = DeviceProfile::smallPhone()) {
        // The profile is set before the tabs enter the window, so their first layout there is made
        // for that device.
        DeviceProfile::setCurrent(std::move(profile));
        window->setRootViewController(tabs);
        device.flush();
    }

    void hidePalette() {
        tabs->setPaletteVisible(false);
        device.flush();
    }

    CGRect onScreen(const Ref<UIView>& view) { return view->convertRectToView(view->bounds(), nullptr); }

    const Ref<SorvaneTabController> tabs = make<SorvaneTabController>();
    const Ref<SorvaneTabController::PaletteVisualEffectView> palette = tabs->paletteView();
    const Ref<UIViewController> library = makeTab("Library", UIColor::white());
    const Ref<UIViewController> player = make<UIViewController>();
};

} // namespace

TEST_F(Palette, OnAPhoneItIsABlurredBandOnTheTabBar) {
    show();
    keepPicture("palette-band");
    EXPECT_THAT(onScreen(palette), IsRect({0, 554, 375, 68}));
    // The band is 68 high but its content only 64; the last 4 points lie under the tab bar, whose
    // top is at 618.
    EXPECT_THAT(onScreen(palette->contentView()), IsRect({0, 554, 375, 64}));
    EXPECT_THAT(onScreen(tabs->separator()), IsRect({0, 554, 375, 0.5}));
    EXPECT_EQ(tabs->bottomInsetForPalette(), 64);

    // The edge of a stripe is soft through the band, and the bar hides the band's overlap.
    EXPECT_THAT(device.colorAt({44, 590}), IsColor(device.colorAt({46, 590}), 0.03));
    // x 20 is in a red stripe and x 112 in a blue one: the blur softens edges but still lets the
    // colours through.
    EXPECT_THAT(device.colorAt({20, 590}), Not(IsColor(device.colorAt({112, 590}), 0.05)));
    EXPECT_THAT(device.colorAt({20, 620}), IsColor(UIColor::white()));

    hidePalette();
    // Hidden, the band starts one point below the bar's top edge of 618, behind the bar.
    EXPECT_THAT(onScreen(palette), IsRect({0, 619, 375, 68}));
    EXPECT_THAT(device.colorAt({20, 590}), IsColor(red));
    EXPECT_EQ(tabs->bottomInsetForPalette(), 0);
}

TEST_F(Palette, OnATabletItIsAColumnAtTheTrailingEndOfTheBar) {
    show(DeviceProfile::tablet());
    keepPicture("palette-column");
    // The half-point hairline starts at 608 and the column follows at 608.5, which leaves the bar
    // the 608 points before them.
    EXPECT_THAT(onScreen(palette), IsRect({608.5, 719, 416, 49}));
    EXPECT_THAT(onScreen(tabs->separator()), IsRect({608, 723, 0.5, 41}));
    EXPECT_THAT(tabs->tabBar()->layoutRegion(), IsRect({0, 0, 608, 49}));
    EXPECT_EQ(tabs->bottomInsetForPalette(), 0);

    hidePalette();
    EXPECT_THAT(onScreen(palette), IsRect({1024.5, 719, 416, 49}));
    EXPECT_THAT(tabs->tabBar()->layoutRegion(), IsRect({0, 0, 1024, 49}));
}

TEST_F(Palette, TheColumnIsMirroredForRightToLeft) {
    DeviceProfile profile = DeviceProfile::tablet();
    profile.layoutDirection = UIUserInterfaceLayoutDirection::rightToLeft;
    show(profile);
    keepPicture("palette-column-mirrored");
    EXPECT_THAT(onScreen(palette), IsRect({0, 719, 416, 49}));
    EXPECT_THAT(onScreen(tabs->separator()), IsRect({416, 723, 0.5, 41}));
    EXPECT_THAT(tabs->tabBar()->layoutRegion(), IsRect({416, 0, 608, 49}));

    hidePalette();
    EXPECT_THAT(onScreen(palette), IsRect({-416, 719, 416, 49}));
}

TEST_F(Palette, TheBlurPassesBetweenPaletteAndBarWithTheWidthClass) {
    show(DeviceProfile::tablet());
    EXPECT_EQ(palette->effect(), nullptr);
    EXPECT_EQ(tabs->tabBar()->backgroundEffects().size(), 1u);

    window->transitionToFrame({0, 0, 320, 768});
    device.flush();
    EXPECT_THAT(onScreen(palette), IsRect({0, 655, 320, 68}));
    EXPECT_NE(palette->effect(), nullptr);
    // x 5 lies over a red stripe, so white means that the bar has become opaque while the band
    // carries the blur.
    EXPECT_THAT(device.colorAt({5, 740}), IsColor(UIColor::white()));

    window->transitionToFrame({0, 0, 1024, 768});
    device.flush();
    EXPECT_THAT(onScreen(palette->contentView()), IsRect({608.5, 719, 416, 49}));
    EXPECT_EQ(palette->effect(), nullptr);
    EXPECT_THAT(device.colorAt({5, 740}), Not(IsColor(UIColor::white())));
}

TEST_F(Palette, APhoneInRegularWidthKeepsTheBand) {
    DeviceProfile profile = DeviceProfile::smallPhone();
    profile.screenSize = {414, 896};
    profile.isLandscape = true;
    show(profile);
    ASSERT_EQ(tabs->traitCollection().horizontalSizeClass, UIUserInterfaceSizeClass::regular);
    // Turned, the screen is 896 by 414, and 301 + 64 reaches the bar's top at 365.
    EXPECT_THAT(onScreen(palette), IsRect({0, 301, 896, 68}));
    EXPECT_NE(palette->effect(), nullptr);
}

TEST_F(Palette, TheHairlineIsOnePixelOutsideAWindow) {
    // show() is not called, so the view has no window to take a pixel size from.
    tabs->view()->layoutIfNeeded();
    EXPECT_EQ(tabs->separator()->frame().height(), 0.5);
}

TEST_F(Palette, OnlyThePaletteMovesInTheAnimationThatHidesIt) {
    show();
    tabs->setPaletteVisible(true);
    EXPECT_FALSE(tabs->view()->needsLayout());

    const auto box = addBox({}, red, library->view().get());
    box->setTranslatesAutoresizingMaskIntoConstraints(false);
    // This width still waits for layout when the animation starts. Laid out inside the animation,
    // the box would be seen growing from 0 to 100 along with the moving palette.
    box->widthAnchor().constraintEqualToConstant(100)->setActive(true);
    UIView::animate(1, [&] {
        tabs->setPaletteVisible(false);
        tabs->view()->layoutIfNeeded();
    });
    device.advance(0.5);
    // Halfway between the shown top of 554 and the hidden 619 is 586.5.
    EXPECT_NEAR(palette->layer().presentation().frame().minY(), 586.5, 5);
    EXPECT_EQ(box->layer().presentation().frame().width(), 100);
}

TEST_F(Palette, TheBandStaysOutOfTheTabsSafeAreaAndAHostInsetsByItsHeight) {
    const auto scroller = make<UIScrollView>(library->view()->bounds());
    scroller->setAutoresizingMask(UIViewAutoresizing::flexibleSize);
    scroller->setContentSize({375, 2000});
    library->view()->addSubview(scroller);
    const auto end = addBox({0, 1990, 375, 10}, blue, scroller.get());
    int heard = 0;
    const Subscription visibility = tabs->observeKey("paletteVisible", [&] { ++heard; });
    const auto scrollToEnd = [&] {
        scroller->setContentInset({.bottom = tabs->bottomInsetForPalette()});
        // 5000 lies far past the end, so clamping gives the last offset. With 64 for the palette
        // and 49 for the bar's safe area, the content ends at 667 - 113 = 554, the band's top.
        scroller->setContentOffset(scroller->clampedContentOffset({0, 5000}));
        device.flush();
    };
    show();
    EXPECT_EQ(library->view()->safeAreaInsets().bottom, tabs->tabBar()->frame().height());
    scrollToEnd();
    EXPECT_EQ(onScreen(end).maxY(), onScreen(palette).minY());

    hidePalette();
    EXPECT_EQ(heard, 1);
    scrollToEnd();
    EXPECT_EQ(onScreen(end).maxY(), tabs->tabBar()->frame().minY());
    tabs->setPaletteVisible(false);
    EXPECT_EQ(heard, 1) << "only a change is told";
}

TEST_F(Palette, ItsControllersStayChildrenAndNeverBecomeTabs) {
    show();
    EXPECT_THAT(titlesIn(*tabs->tabBar()), ElementsAre("Library", "Browse", "Search"));

    const auto radio = makeTab("Radio", green);
    tabs->setViewControllers({radio, library});
    tabs->setSelectedViewController(player);
    EXPECT_THAT(titlesIn(*tabs->tabBar()), ElementsAre("Radio", "Library"));
    EXPECT_THAT(tabs->childViewControllers(), ElementsAre(radio, library, player));
    // The player is a child but no tab, so selecting it changes nothing. The library stays
    // selected although it moved from first to second place.
    EXPECT_EQ(tabs->selectedViewController(), library);
    EXPECT_EQ(player->view()->superview(), palette->contentView().get());
}
