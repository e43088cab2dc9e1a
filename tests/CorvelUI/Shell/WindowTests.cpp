/*
 * Checks that a window tells its handlers about real changes of screen and bounds, once each and
 * in a fixed order, and that views below it read current traits. The handlers append short strings
 * to one list, so a single comparison covers both what was reported and in which order. Reports
 * come from layout passes, so tests change something first and then ask for the next pass.
 */
#include "CorvelUI/Shell/Window.h"
#include "CorvelUI/Utilities/Other/SorvaneCapabilities.h"
#include "CorvelUI/Utilities/Views/Traits.h"

#include "support/Screen.h"

#include <fmt/format.h>

using namespace corvel;
using namespace support;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class AppWindow : public ScreenTest {
protected:
    AppWindow() : ScreenTest(DeviceProfile::smallPhone()) {
        appWindow->setRootViewController(content);
        appWindow->makeKeyAndVisible();
    }

    // Separate from the constructor so that a test can change the window before anyone listens.
    void listen() {
        appWindow->screenDimensionsDidChangeHandler = [this](ScreenDimensions screen) {
            reports.push_back(fmt::format("screen {}", screen.size.width));
        };
        appWindow->boundsSizeDidChangeHandler = [this](CGSize size) {
            reports.push_back(fmt::format("bounds {}", size.width));
        };
    }

    // Asks for a pass even if nothing changed, so an empty result means the window compared its
    // sizes and found them equal. The exchange empties the list, so no report is counted twice.
    std::vector<std::string> reportsOfNextLayout() {
        appWindow->setNeedsLayout();
        device.flush();
        return std::exchange(reports, {});
    }

    void turn() {
        DeviceProfile::update([](DeviceProfile& profile) { profile.isLandscape = !profile.isLandscape; });
    }

    const Ref<Window> appWindow = make<Window>(CGRect(0, 0, 375, 667));
    const Ref<UIViewController> content = make<UIViewController>();
    std::vector<std::string> reports;
};

} // namespace

TEST_F(AppWindow, ReportsEachRealChangeOnceAndTheScreenFirst) {
    listen();
    EXPECT_THAT(reportsOfNextLayout(), IsEmpty());
    turn();
    EXPECT_THAT(reportsOfNextLayout(), ElementsAre("screen 667", "bounds 667"));
    EXPECT_THAT(reportsOfNextLayout(), IsEmpty());
    // The screen keeps its width of 667, so only the bounds handler has something to say.
    appWindow->setFrame({0, 0, 300, 375});
    EXPECT_THAT(reportsOfNextLayout(), ElementsAre("bounds 300"));
    // A different double from 300 but no visible change, so the sizes have to be compared with a
    // tolerance.
    appWindow->setFrame({0, 0, 300 + 1e-9, 375});
    EXPECT_THAT(reportsOfNextLayout(), IsEmpty());
}

TEST_F(AppWindow, ALateHandlerHearsNothingOfThePast) {
    // This turn is laid out with no handlers set. The window must still remember the new sizes, or
    // the first pass after listen() would report them late.
    turn();
    device.flush();
    listen();
    EXPECT_THAT(reportsOfNextLayout(), IsEmpty());
}

TEST_F(AppWindow, ViewsGetTheScreenSizeClassAndNeverStaleTraits) {
    const auto sizeClass = _sorvane_sizeClass(appWindow->screen());
    // Rules out zero, so that the next comparison cannot succeed merely because neither side was
    // set.
    ASSERT_NE(sizeClass, 0);
    EXPECT_EQ(screenSizeClass(content->traitCollection()), sizeClass);
    EXPECT_EQ(content->traitCollection().verticalSizeClass, UIUserInterfaceSizeClass::regular);

    // No flush follows: the traits must be right at the moment they are read, not after the next
    // layout.
    turn();
    EXPECT_EQ(screenSizeClass(content->traitCollection()), sizeClass);
    EXPECT_EQ(content->traitCollection().verticalSizeClass, UIUserInterfaceSizeClass::compact);
}
