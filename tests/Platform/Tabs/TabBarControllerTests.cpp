/*
 * Checks a tab bar controller with three coloured tabs: which one is shown, how the bar draws and
 * orders its items, and what is restored later. The fixture makes the controller the root of the
 * window, so taps on the bar and pixels of the screen show the effect of a selection. The colours
 * tell the tabs apart: red is the first, green the second and blue the third. Restoration is
 * tested at two levels, directly through a coder and through the application's saved state.
 */
#include "Platform/Foundation/UserDefaults.h"
#include "Platform/UI/Application/UIApplication.h"

#include "support/Screen.h"
#include "support/Tabs.h"

using namespace platform;
using namespace support;
using testing::ElementsAre;

namespace {

class Tabs : public ScreenTest {
protected:
    Tabs() {
        tabs->setViewControllers({first, second, third});
        // The controllers are set before the window gets its root, so the first flush already
        // shows the first tab.
        window->setRootViewController(tabs);
        device.flush();
    }

    const Ref<UITabBarController> tabs = make<UITabBarController>();
    const Ref<UIViewController> first = makeTab("Library", red);
    const Ref<UIViewController> second = makeTab("Browse", green);
    const Ref<UIViewController> third = makeTab("Search", blue);
};

// A tab with one piece of state. The identifier links saved state to a new controller of the same
// name, and the note shows whether the state arrived.
struct Notebook : UIViewController {
    explicit Notebook(std::string identifier, Value text = {}) : note(std::move(text)) {
        setRestorationIdentifier(std::move(identifier));
    }
    void encodeRestorableState(NSCoder& coder) override { coder.encodeValue(note, "note"); }
    void decodeRestorableState(const NSCoder& coder) override { note = coder.decodeValue("note"); }

    Value note;
};

// Saves the state of the selected tab alone.
struct ForgetfulTabs : UITabBarController {
    bool _ignoreUnselectedTabsForStateRestoration() const override { return true; }
};

} // namespace

TEST_F(Tabs, ATapShowsItsTabAndMovesTheTint) {
    // Three tabs share 375 points, 125 each, so their centres are at 62.5, 187.5 and 312.5. The
    // points sampled lie 9 to the left of a centre and 19 below the top of the bar, where the icon
    // has ink to take the tint.
    const CGPoint firstRing{62.5 - 9, 729 + 19}, thirdRing{312.5 - 9, 729 + 19};
    EXPECT_THAT(tabs->tabBar()->frame(), IsRect({0, 729, 375, 83}));
    EXPECT_THAT(device.colorAt({100, 300}), IsColor(red));
    EXPECT_THAT(device.colorAt(firstRing), IsColor(UIColor::systemBlue()));
    EXPECT_THAT(device.colorAt(thirdRing), IsColor(UIColor::systemGray()));

    device.tap(thirdRing);
    keepPicture("tabs");
    EXPECT_EQ(tabs->selectedViewController(), third);
    // The view of the tab that was left is out of the window, not merely covered.
    EXPECT_EQ(first->view()->window(), nullptr);
    // The bottom inset equals the height of the bar, 83, so the content of a tab can keep clear of
    // it.
    EXPECT_EQ(third->view()->safeAreaInsets(), (UIEdgeInsets{44, 0, 83, 0}));
    EXPECT_THAT(device.colorAt({100, 300}), IsColor(blue));
    EXPECT_THAT(device.colorAt(firstRing), IsColor(UIColor::systemGray()));
    EXPECT_THAT(device.colorAt(thirdRing), IsColor(UIColor::systemBlue()));
}

TEST_F(Tabs, ItemsRunFromTheRightInRightToLeftLanguages) {
    DeviceProfile::update(
        [](auto& profile) { profile.layoutDirection = UIUserInterfaceLayoutDirection::rightToLeft; });
    device.flush();
    // x 60 lies in the leftmost third, which would be the first tab if the items ran from the
    // left.
    device.tap({60, 750});
    EXPECT_EQ(tabs->selectedViewController(), third);
}

TEST_F(Tabs, TheSelectionStaysWithItsControllerOrFallsToTheFirst) {
    tabs->setSelectedViewController(second);
    tabs->setViewControllers({second, third, first}, true);
    // The second controller was selected at index 1 and now stands at index 0: the selection
    // follows the controller, not the number.
    EXPECT_EQ(tabs->selectedIndex(), 0u);
    EXPECT_THAT(titlesIn(*tabs->tabBar()), ElementsAre("Browse", "Search", "Library"));

    tabs->setViewControllers({third, first});
    // The selected controller has left, so the first of the new ones is shown. Selecting a
    // controller that is no tab, or index 2 of two tabs, changes nothing, and the screen stays
    // blue.
    tabs->setSelectedViewController(second);
    tabs->setSelectedIndex(2);
    EXPECT_EQ(second->parentViewController(), nullptr);
    EXPECT_THAT(device.colorAt({100, 300}), IsColor(blue));

    // With no tabs left there is no selection, and the last view shown leaves the window too.
    tabs->setViewControllers({});
    EXPECT_EQ(tabs->selectedViewController(), nullptr);
    EXPECT_EQ(third->view()->window(), nullptr);
}

TEST_F(Tabs, TheBarFollowsATabsItemAndFallsBackToItsTitle) {
    // Without an item of its own, the tab is listed under the title of its controller.
    second->setTabBarItem(nullptr);
    second->setTitle("Radio");
    EXPECT_THAT(titlesIn(*tabs->tabBar()), ElementsAre("Library", "Radio", "Search"));
}

TEST_F(Tabs, TheHookHasTheLastWordOnHorizontalLayout) {
    EXPECT_FALSE(tabs->tabBar()->usingHorizontalLayout());
    DeviceProfile::update([](auto& profile) { profile.isLandscape = true; });
    device.flush();
    keepPicture("tabs-landscape");
    EXPECT_TRUE(tabs->tabBar()->usingHorizontalLayout());

    // The replacement gets the previous rule and can only narrow it: the bar must also be wider
    // than 724 points. In this landscape the previous rule says yes and the width says no.
    UITabBar::tabBarHooks().determineHorizontalLayout.replace([](const auto& previous, const UITabBar& bar) {
        return previous(bar) && bar.layoutRegion().width() > 724;
    });
    // Nothing about the bar itself has changed, so it is asked to lay out again before the new
    // answer is read.
    tabs->tabBar()->setNeedsLayout();
    device.flush();
    EXPECT_FALSE(tabs->tabBar()->usingHorizontalLayout());
}

TEST_F(Tabs, RestorationBringsBackTheSelectionAndTheTabsThatWereSaved) {
    const auto restore = [&](const Ref<UITabBarController>& saved) {
        saved->setViewControllers({make<Notebook>("a", "one"), make<Notebook>("b", "two")});
        saved->setSelectedIndex(1);
        NSCoder coder;
        saved->encodeRestorableState(coder);

        // New controllers with the same identifiers but empty notes, so whatever they hold
        // afterwards came from the coder.
        const auto a = make<Notebook>("a"), b = make<Notebook>("b");
        tabs->setViewControllers({a, b});
        tabs->decodeRestorableState(coder);
        EXPECT_EQ(tabs->selectedViewController(), b);
        return Value::Array{a->note, b->note};
    };
    EXPECT_EQ(restore(make<UITabBarController>()), (Value::Array{"one", "two"}));
    // The same plain controller decodes in both cases. The note of the unselected tab is therefore
    // missing because it was not saved, not because it was skipped on reading.
    EXPECT_EQ(restore(make<ForgetfulTabs>()), (Value::Array{Value(), "two"}));
}

TEST_F(Tabs, TheChosenTabIsKeptForTheNextLaunch) {
    tabs->setSelectedIndex(2);
    UIApplication::shared().saveStateForNextLaunch();
    // Moves away from the saved choice, so that the restoring has something to bring back.
    tabs->setSelectedIndex(0);
    UIApplication::shared().restoreStateOfLastLaunch();
    EXPECT_EQ(tabs->selectedViewController(), third);

    // A launch with fewer tabs, or with settings that hold something else, keeps its first tab.
    const auto fewer = make<UITabBarController>();
    fewer->setViewControllers({makeTab("Library", red), makeTab("Browse", green)});
    // Restoring goes to the root controller of the window, so the one with fewer tabs has to take
    // that place first. The saved index 2 does not exist among its two tabs.
    window->setRootViewController(fewer);
    UIApplication::shared().restoreStateOfLastLaunch();
    EXPECT_EQ(fewer->selectedIndex(), 0u);
    // Puts a plain string where the saved state is kept; restoring has to tolerate a value of the
    // wrong kind.
    UserDefaults::standardUserDefaults()->setObject(Value("no state"), "UIApplicationSavedInterfaceState");
    UIApplication::shared().restoreStateOfLastLaunch();
    EXPECT_EQ(fewer->selectedIndex(), 0u);
}
