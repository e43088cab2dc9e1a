/*
 * Holds the one current device profile and tells observers when it is replaced. A published
 * profile is not edited in place: `update` copies it, changes the copy and hands it to
 * `setCurrent`, which swaps the pointer under the mutex. Snapshots taken earlier therefore stay
 * valid and unchanged.
 */
#include "Platform/Graphics/DeviceProfile.h"

#include "Platform/Foundation/HandlerList.h"
#include "Platform/Foundation/NeverDestroyed.h"

namespace platform {
namespace {

struct CurrentProfile {
    std::mutex mutex;
    std::shared_ptr<const DeviceProfile> profile = std::make_shared<DeviceProfile>(DeviceProfile::phone());
    HandlerList<const DeviceProfile&> observers;
};

CurrentProfile& shared() {
    static NeverDestroyed<CurrentProfile> current;
    return *current;
}

Value::Dictionary capabilitiesOf(UIUserInterfaceIdiom idiom, int screenClass) {
    const bool isPhone = idiom == UIUserInterfaceIdiom::phone;
    return {{"DeviceClassNumber", isPhone ? 1 : 3},
            {"main-screen-class", screenClass},
            {"cellular-data", isPhone},
            {"watch-companion", isPhone}};
}

} // namespace

DeviceProfile DeviceProfile::phone() {
    return {.screenSize = {375, 812},
            .portraitSafeArea = {44, 0, 34, 0},
            .landscapeSafeArea = {0, 44, 21, 44},
            .statusBarHeight = 44,
            .hasForceTouch = true,
            .capabilities = capabilitiesOf(UIUserInterfaceIdiom::phone, 15)};
}

DeviceProfile DeviceProfile::smallPhone() {
    return {.screenSize = {375, 667}, .capabilities = capabilitiesOf(UIUserInterfaceIdiom::phone, 8)};
}

DeviceProfile DeviceProfile::tablet() {
    // The size is given upright; `isLandscape` makes `orientedScreenSize` swap it to 1024 × 768.
    return {.idiom = UIUserInterfaceIdiom::pad,
            .screenSize = {768, 1024},
            .isLandscape = true,
            .capabilities = capabilitiesOf(UIUserInterfaceIdiom::pad, 4)};
}

std::shared_ptr<const DeviceProfile> DeviceProfile::current() {
    const std::lock_guard lock(shared().mutex);
    return shared().profile;
}

void DeviceProfile::setCurrent(DeviceProfile profile) {
    std::unique_lock lock(shared().mutex);
    const auto previous =
        std::exchange(shared().profile, std::make_shared<DeviceProfile>(std::move(profile)));
    // Handlers may call `current`, which takes this mutex, so it must be free before they run.
    // `previous` keeps the replaced profile alive until they are done.
    lock.unlock();
    shared().observers(*previous);
}

void DeviceProfile::update(const std::function<void(DeviceProfile&)>& change) {
    // The lock is not held from this copy to the swap, so a change made in between would be lost.
    // Keeping to the main thread prevents that.
    DeviceProfile profile = *current();
    change(profile);
    setCurrent(std::move(profile));
}

Subscription DeviceProfile::observe(std::function<void(const DeviceProfile&)> handler) {
    return shared().observers.add(std::move(handler));
}

} // namespace platform
