/*
 * Checks a tab container and its mini player on a simulated device: what making one publishes, how
 * the mini player enters the palette, how it springs in and out, what is saved, and which
 * controller a selection leads to. The fixture supplies one player, and each test builds its own
 * container around it. Making a container replaces the player and root controller held by a shared
 * provider, so the order in which containers are made matters. Palette contents exist only after
 * the container's view has loaded, which is why several tests set it as the window's root and
 * flush the device before they look.
 */
#include "CorvelUI/Corvel/MiniPlayer/MiniPlayerViewController.h"
#include "CorvelUI/Corvel/Player/CorvelDataProvider.h"
#include "CorvelUI/Shell/TabBarController.h"
#include "Platform/Foundation/NSCoder.h"
#include "Platform/UI/Controllers/UINavigationController.h"
#include "Platform/UI/Views/UITimingCurveProvider.h"
#include "Platform/UI/Views/UIViewPropertyAnimator.h"

#include "support/HostPlayer.h"
#include "support/MiniPlayerImages.h"
#include "support/Screen.h"
#include "support/Tabs.h"

using namespace corvel;
using namespace support;

namespace {

class Host : public ScreenTest {
protected:
    // Runs before any test body, so the images are written by the time a container is made.
    Host() { writeMiniPlayerImages(); }

    Ref<TabBarController> makeTabs() { return make<TabBarController>(player, nullptr, nullptr); }

    const Ref<HostPlayer> player = make<HostPlayer>();
};

// Adds no behaviour, only another class name: the restoration identifier must follow the actual
// class of the object, not the base class whose constructor runs.
class SubclassedTabs : public TabBarController {
public:
    using TabBarController::TabBarController;
};

TEST_F(Host, MakingTheTabContainerPublishesTheHostsObjectsAndTheNewestContainer) {
    const auto first = makeTabs();
    ASSERT_TRUE(CorvelDataProvider::shared());
    EXPECT_EQ(CorvelDataProvider::current().player(), player);
    EXPECT_EQ(CorvelDataProvider::current().rootViewController(), first);
    EXPECT_EQ(first->restorationIdentifier(), "TabBarController");
    // Making the container must stay cheap: the mini player exists already, but its view is not
    // loaded and the palette is not shown.
    EXPECT_FALSE(first->miniPlayerViewController()->isViewLoaded());
    EXPECT_FALSE(first->paletteVisible());

    const auto other = make<HostPlayer>();
    // The first container is still alive here, so both published objects change because a newer
    // one was made, not because the old one went away.
    const auto second = make<SubclassedTabs>(other, nullptr, nullptr);
    EXPECT_EQ(CorvelDataProvider::current().player(), other);
    EXPECT_EQ(CorvelDataProvider::current().rootViewController(), second);
    EXPECT_EQ(second->restorationIdentifier(), "SubclassedTabs");
}

TEST_F(Host, PutsTheMiniPlayerIntoThePaletteWhenItsViewLoads) {
    const auto tabs = makeTabs();
    tabs->setViewControllers({makeTab("Library", UIColor::white())});
    window->setRootViewController(tabs);
    device.flush();
    const auto& mini = tabs->miniPlayerViewController();
    EXPECT_TRUE(tabs->paletteVisible());
    EXPECT_EQ(mini->parentViewController(), tabs.get());
    EXPECT_EQ(tabs->paletteViewControllers(), UITabBarController::Controllers{mini});
    EXPECT_EQ(mini->view()->superview(), tabs->paletteView()->contentView().get());
    EXPECT_EQ(mini->view()->frame(), tabs->paletteView()->contentView()->bounds());
    EXPECT_EQ(tabs->view()->backgroundColor(), UIColor::white());
    EXPECT_EQ(tabs->viewControllers().size(), 1u) << "the mini player is no tab";
}

TEST_F(Host, TheMiniPlayerSpringsOutAndBackIn) {
    const auto tabs = makeTabs();
    tabs->setViewControllers({makeTab("Library", UIColor::white())});
    // The mini player is wanted from the start, so this sets the value it already has and must
    // neither animate nor load the view.
    tabs->setWantsMiniPlayer(true);
    EXPECT_EQ(tabs->miniPlayerAnimator(), nullptr) << "no change, no spring";
    EXPECT_FALSE(tabs->isViewLoaded());

    tabs->setWantsMiniPlayer(false);
    EXPECT_TRUE(tabs->isViewLoaded()) << "pending layout is settled first";
    // Keeps its own reference, because the next change puts another animator in the container and
    // this one is inspected after that.
    const Ref<UIViewPropertyAnimator> hiding = tabs->miniPlayerAnimator();
    ASSERT_NE(hiding, nullptr);
    EXPECT_TRUE(hiding->isRunning());
    const auto& settling =
        dynamic_cast<const UISpringTimingParameters&>(*hiding->timingParameters()).values();
    // Critical damping would be 2 * sqrt(3 * 250), about 55. At 100 the spring is overdamped, so
    // hiding never swings past its end.
    EXPECT_EQ(std::tuple(settling.mass, settling.stiffness, settling.damping), std::tuple(3, 250, 100));
    // A short step leaves the hiding spring under way, so the next change interrupts it instead of
    // following it.
    device.advance(0.05);
    tabs->setWantsMiniPlayer(true);
    EXPECT_EQ(hiding->state(), UIViewAnimatingState::stopped) << "stopped, not finished";
    const auto& spring =
        dynamic_cast<const UISpringTimingParameters&>(*tabs->miniPlayerAnimator()->timingParameters())
            .values();
    // Here critical damping is 2 * sqrt(2 * 300), about 49. At 34 the spring is underdamped, so
    // showing overshoots a little before it rests.
    EXPECT_EQ(std::tuple(spring.mass, spring.stiffness, spring.damping), std::tuple(2, 300, 34));
    device.advance(2);
    EXPECT_TRUE(tabs->paletteVisible());
    EXPECT_FALSE(tabs->miniPlayerAnimator()->isRunning());
}

TEST_F(Host, SavesEveryChildThatHasARestorationIdentifier) {
    const auto tabs = makeTabs();
    const auto named = makeTab("Library", UIColor::white()), unnamed = makeTab("Search", UIColor::white());
    named->setRestorationIdentifier("Library");
    tabs->setViewControllers({named, unnamed});
    // The mini player is a child but no tab, so finding its entry shows that saving goes over the
    // children and not just the tabs.
    tabs->miniPlayerViewController()->setRestorationIdentifier("MiniPlayer");
    window->setRootViewController(tabs);
    device.flush();
    NSCoder coder;
    tabs->encodeRestorableState(coder);
    EXPECT_TRUE(coder.values().contains("Library"));
    EXPECT_TRUE(coder.values().contains("MiniPlayer"));
    EXPECT_EQ(coder.values().size(), 3u) << "and the selection, which the platform saves";
}

TEST_F(Host, FindsTheSelectedTabsNavigationStack) {
    const auto tabs = makeTabs();
    const auto plain = makeTab("Plain", UIColor::white());
    const auto only = make<UIViewController>();
    // The first tab is selected to begin with and is a bare controller, so both lookups give null
    // until the index changes. The stack holds one controller, which is then root and top at once.
    tabs->setViewControllers({plain, make<UINavigationController>(only)});
    EXPECT_EQ(selectedRootViewController(*tabs), nullptr) << "not a stack";
    EXPECT_EQ(selectedTopViewController(*tabs), nullptr);
    tabs->setSelectedIndex(1);
    EXPECT_EQ(selectedRootViewController(*tabs), only);
    EXPECT_EQ(selectedTopViewController(*tabs), only);
}

TEST_F(Host, NeitherTheContainerNorTheMiniPlayerIsDecoded) {
    EXPECT_DEATH(decode<TabBarController>(NSCoder{}), "init\\(coder:\\) has not been implemented");
    EXPECT_DEATH(decode<MiniPlayerViewController>(NSCoder{}), "init\\(coder:\\) has not been implemented");
}

} // namespace
