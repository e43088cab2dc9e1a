/*
 * Presents the list of playback routes on a simulated screen, taps its rows and checks where
 * playback goes and what the delegate hears. The routes and the active one belong to a controller
 * shared by the whole process, so the fixture sets the remote routes before a test and clears them
 * afterwards. Most tests present the list through one helper, which also reads its rows, and tap
 * by title through another, which expects the list to be up.
 */
#include "Platform/Media/Playback/MPAVRoutingController.h"
#include "Platform/Media/Widgets/MPMediaControlsStandaloneViewController.h"
#include "Platform/UI/Presentation/UIAlertController.h"

#include "support/Screen.h"

namespace platform {
namespace {

using testing::ElementsAre;

/// Writes down the routes it hears were picked.
class PickedRoutes : public Object, public MPMediaControlsViewControllerDelegate {
public:
    void mediaControlsViewControllerDidSelectRoute(MPMediaControlsStandaloneViewController&,
                                                   const Ref<MPAVRoute>& route) override {
        // Compares inside the callback, since a check after the tap could not tell whether the
        // route became active before or after the delegate was told.
        EXPECT_EQ(MPAVRoutingController::activeRoute(), route) << "told only once the route is active";
        names.push_back(route->routeName());
    }

    std::vector<std::string> names;
};

class RoutePicker : public support::ScreenTest {
protected:
    RoutePicker() { MPAVRoutingController::setRemoteRoutes({kitchen, livingRoom}); }
    // Without this the routes would still be offered in the next test. Taking them away also
    // brings playback back to the device if one of them was active.
    ~RoutePicker() override { MPAVRoutingController::setRemoteRoutes({}); }

    /// Presents the picker and answers its rows as they read, the checked one marked.
    std::vector<std::string> presentedRows() {
        // Settling lets the presentation finish, so the buttons are in place for a tap. If no
        // sheet came up the result is empty, which no expected list matches.
        picker->presentAnimated(true);
        device.settle();
        std::vector<std::string> rows;
        if (UIAlertController* sheet = picker->routeSheet())
            for (const auto& action : sheet->actions())
                rows.push_back(action->title() + (action->_isChecked() ? " (checked)" : ""));
        return rows;
    }

    // Searches by the action's bare title, so a checked row is found without its mark. The last
    // check wants nothing left on the root controller, so this helper does not suit a test that
    // has presented something of its own below the list.
    void tapRow(const std::string& title) {
        UIAlertController& sheet = *picker->routeSheet();
        const auto action = std::ranges::find(sheet.actions(), title, &UIAlertAction::title);
        ASSERT_NE(action, sheet.actions().end());
        device.tap(*sheet._buttonForAction(**action));
        device.settle();
        EXPECT_FALSE(picker->routeSheet()) << "the list goes once a row is tapped";
        EXPECT_EQ(rootController->presentedViewController(), nullptr);
    }

    const Ref<MPAVRoute> kitchen = make<MPAVRoute>(MPAVRoute::Kind::speaker, "Kitchen");
    const Ref<MPAVRoute> livingRoom = make<MPAVRoute>(MPAVRoute::Kind::ostrelTV, "Living Room");
    const Ref<PickedRoutes> listener = make<PickedRoutes>();
    // Refers to the listener's own list, so the listener has to be declared before it. The fixture
    // also keeps the listener alive, as the picker is given just a weak reference.
    const std::vector<std::string>& picked = listener->names;
    Ref<MPMediaControlsStandaloneViewController> picker = make<MPMediaControlsStandaloneViewController>(
        WeakRef<MPMediaControlsViewControllerDelegate>(listener));
};

TEST_F(RoutePicker, ListsTheRoutesWithTheActiveOneCheckedAndPickingOneMovesPlaybackThere) {
    EXPECT_THAT(presentedRows(), ElementsAre("This Device (checked)", "Kitchen", "Living Room", "Cancel"));
    keepPicture("route-picker");
    tapRow("Kitchen");
    EXPECT_EQ(MPAVRoutingController::activeRoute(), kitchen);
    EXPECT_THAT(picked, ElementsAre("Kitchen"));

    EXPECT_THAT(presentedRows(), ElementsAre("This Device", "Kitchen (checked)", "Living Room", "Cancel"));
    tapRow("This Device");
    // The device's own row stands for the system route, and choosing it is reported to the
    // delegate like a remote one.
    EXPECT_EQ(MPAVRoutingController::activeRoute(), MPAVRoutingController::systemRoute());
    EXPECT_THAT(picked, ElementsAre("Kitchen", "This Device"));
}

TEST_F(RoutePicker, CancelChangesNothing) {
    // Starts from a route other than the device's, so that a cancel which fell back to the default
    // would be noticed.
    MPAVRoutingController::setActiveRoute(livingRoom);
    presentedRows();
    tapRow("Cancel");
    EXPECT_EQ(MPAVRoutingController::activeRoute(), livingRoom);
    EXPECT_TRUE(picked.empty());
}

TEST_F(RoutePicker, APreparedListFollowsRoutesThatChangedBeforeTheFingerLifted) {
    // The list is prepared while Kitchen and Living Room are offered, and both are replaced before
    // it is presented. The rows must show Bedroom, so what was prepared cannot be shown unchanged.
    picker->startPrewarming();
    EXPECT_TRUE(picker->isPrewarming());
    const auto bedroom = make<MPAVRoute>(MPAVRoute::Kind::domelo, "Bedroom");
    MPAVRoutingController::setRemoteRoutes({bedroom});
    EXPECT_THAT(presentedRows(), ElementsAre("This Device (checked)", "Bedroom", "Cancel"));
    EXPECT_FALSE(picker->isPrewarming()) << "a prepared list serves one presentation";

    picker->presentAnimated(true);
    device.settle();
    EXPECT_EQ(rootController->presentedViewController(), picker->routeSheet())
        << "a second presentation while the list is up shows nothing more";
    tapRow("Bedroom");
    EXPECT_EQ(MPAVRoutingController::activeRoute(), bedroom);

    picker->startPrewarming();
    picker->stopPrewarming();
    EXPECT_FALSE(picker->isPrewarming());
}

TEST_F(RoutePicker, RisesAboveWhatIsAlreadyPresented) {
    const auto card = make<UIViewController>();
    rootController->presentViewController(card, false);
    device.settle();
    // The card already occupies the root controller, so the sheet has to be presented by the card,
    // the topmost controller.
    presentedRows();
    ASSERT_TRUE(picker->routeSheet());
    EXPECT_EQ(card->presentedViewController(), picker->routeSheet());
}

TEST_F(RoutePicker, APickStillMovesPlaybackWhenThePickerWentWhileItsListWasUp) {
    presentedRows();
    // Holds the sheet itself, because the picker is released on the next line while the list is
    // still on the screen.
    const Ref<UIAlertController> sheet = retained(picker->routeSheet());
    picker.reset();
    // Rows run This Device, Kitchen, Living Room, so index 2 is Living Room. The tap goes straight
    // to the sheet, as the fixture's helper would need the picker.
    device.tap(*sheet->_buttonForAction(*sheet->actions()[2]));
    device.settle();
    EXPECT_EQ(MPAVRoutingController::activeRoute(), livingRoom);
    EXPECT_TRUE(picked.empty()) << "no picker is left to tell";
}

} // namespace
} // namespace platform
