/*
 * Checks how callers are told when the artwork inside a view controller's view has finished
 * loading. The fixture makes components whose pictures arrive after a set delay, registers named
 * callbacks with the shared coordinator, and moves the device's clock to see which names get
 * recorded and in what order. Components need no wiring to the coordinator; they report to it
 * themselves.
 */
#include "CorvelUI/Artwork/Component.h"
#include "CorvelUI/Artwork/LoadingStatusCoordinator.h"

#include "support/Artwork.h"
#include "support/Screen.h"

using namespace corvel;
using namespace corvel::Artwork;
using namespace support;

namespace {

class ArtworkLoadingStatus : public ScreenTest {
protected:
    /// A component inside `parent` whose artwork, unlike any other, takes `delay` to arrive.
    Ref<Component> loading(TimeInterval delay, UIView& parent) {
        auto component = make<Component>();
        component->setIdealSize({40, 40});
        parent.addSubview(component->imageView());
        // The counter is static so that pictures stay distinct across tests in the same process; a
        // repeated picture could already be at hand and arrive without the delay.
        static int made = 0;
        const std::string unique = "<!-- " + std::to_string(++made) + " -->";
        component->setCatalog(catalogOf(picture("red", 100, 100, unique), delay));
        // Setting the catalog is not enough: this call is what starts the request.
        component->updateContentsAndLayout({0, 0, 40, 40}, 2);
        return component;
    }

    // The block captures the fixture by pointer, so it must not run after the test has ended.
    Block record(std::string name) {
        return [this, name] { completed.push_back(name); };
    }

    LoadingStatusCoordinator& coordinator = LoadingStatusCoordinator::shared();
    std::vector<std::string> completed;
};

// Both callbacks run before the call returns. For the second controller, asking must not create
// its view as a side effect.
TEST_F(ArtworkLoadingStatus, CompletesAtOnceWhenNothingIsLoadingOrTheViewIsNotLoaded) {
    coordinator.observeArtworkLoading(*rootController, record("idle"));
    const auto unloaded = make<UIViewController>();
    loading(1, *root);
    coordinator.observeArtworkLoading(*unloaded, record("unloaded"));
    EXPECT_THAT(completed, testing::ElementsAre("idle", "unloaded"));
    EXPECT_FALSE(unloaded->isViewLoaded());
}

// The clock is read at 0.3, 0.6 and 1.1 seconds, just after the delays of 0.2, 0.5 and 1. The last
// of these releases both callbacks, in the order they were registered. The 2-second component
// began after they were registered, so they do not wait for it.
TEST_F(ArtworkLoadingStatus, WaitsForEveryComponentInsideTheView) {
    const auto slow = loading(1, *root), fast = loading(0.5, *root);
    const auto outside = make<UIView>();
    const auto elsewhere = loading(0.2, *outside);
    coordinator.observeArtworkLoading(*rootController, record("first"));
    coordinator.observeArtworkLoading(*rootController, record("second"));
    const auto late = loading(2, *root);

    device.advance(0.3);
    EXPECT_FALSE(coordinator.isLoading(*elsewhere));
    device.advance(0.3);
    EXPECT_FALSE(coordinator.isLoading(*fast));
    EXPECT_TRUE(completed.empty());
    device.advance(0.5);
    EXPECT_THAT(completed, testing::ElementsAre("first", "second"));
    EXPECT_FALSE(coordinator.hasObservers(*rootController));
    EXPECT_TRUE(coordinator.isLoading(*late));

    // Reporting the same component as finished again must not repeat the callbacks.
    coordinator.artworkComponentDidFinishLoading(*slow);
    EXPECT_EQ(completed.size(), 2U);
}

TEST_F(ArtworkLoadingStatus, AComponentEmptiedOrReleasedWhileLoadingStopsTheWait) {
    auto released = loading(1, *root);
    const auto emptied = loading(1, *root);
    coordinator.observeArtworkLoading(*rootController, record("done"));
    emptied->setCatalog(nullptr);
    // With no catalog there is nothing to load, so the update returns false and the coordinator
    // drops the component. The other component still holds the callback back.
    EXPECT_FALSE(emptied->updateContentsAndLayout({0, 0, 40, 40}, 2));
    EXPECT_FALSE(coordinator.isLoading(*emptied));
    EXPECT_TRUE(completed.empty());
    released->imageView()->removeFromSuperview();
    // Letting go of the last reference ends the wait by itself; the clock has not moved.
    released = nullptr;
    EXPECT_THAT(completed, testing::ElementsAre("done"));
}

TEST_F(ArtworkLoadingStatus, AReleasedViewControllerIsNeverCalledBack) {
    auto controller = make<UIViewController>();
    const auto component = loading(1, *controller->view());
    coordinator.observeArtworkLoading(*controller, record("gone"));
    controller->view()->removeFromSuperview();
    // Keeps the view alive after its controller is gone, so the component inside can still finish
    // at 1 second with nobody left to tell.
    const auto view = controller->view();
    controller = nullptr;
    device.advance(1.5);
    EXPECT_TRUE(completed.empty());
    EXPECT_FALSE(coordinator.isLoading(*component));
}

} // namespace
