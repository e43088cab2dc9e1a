/*
 * Keeps the process's routes in one shared object, and lets each change of the active route go
 * through `setActiveRoute`, which falls back to the system route when given none.
 */
#include "Platform/Media/Playback/MPAVRoutingController.h"

#include "Platform/Foundation/DispatchQueue.h"
#include "Platform/Foundation/NeverDestroyed.h"
#include "Platform/Foundation/NotificationCenter.h"

#include <algorithm>

namespace platform {

namespace {

struct Routes {
    Ref<MPAVRoute> system = make<MPAVRoute>(MPAVRoute::Kind::deviceSpeaker, "This Device");
    // Copies `system`, so it must be declared after it.
    Ref<MPAVRoute> active = system;
    std::vector<Ref<MPAVRoute>> remote;
};

Routes& routes() {
    static NeverDestroyed<Routes> shared;
    return *shared;
}

} // namespace

const Ref<MPAVRoute>& MPAVRoutingController::systemRoute() {
    return routes().system;
}

std::vector<Ref<MPAVRoute>> MPAVRoutingController::availableRoutes() {
    auto available = routes().remote;
    available.insert(available.begin(), systemRoute());
    return available;
}

void MPAVRoutingController::setRemoteRoutes(std::vector<Ref<MPAVRoute>> remote) {
    // Has to come before the move below, which empties `remote`.
    const bool keepsActiveRoute = std::ranges::find(remote, activeRoute()) != remote.end();
    routes().remote = std::move(remote);
    // An active system route is not normally among the remote ones, so this runs for it too, but
    // setting the same route again posts nothing.
    if (!keepsActiveRoute)
        setActiveRoute(nullptr);
}

const Ref<MPAVRoute>& MPAVRoutingController::activeRoute() {
    return routes().active;
}

void MPAVRoutingController::setActiveRoute(Ref<MPAVRoute> route, Block completion) {
    if (!route)
        route = systemRoute();
    // The new route is stored before the post, so observers that ask for the active route get this
    // one.
    if (std::exchange(routes().active, route) != route)
        NotificationCenter::defaultCenter().post(MPAVRouteDidChangeNotification, route.get());
    // Queued even if the route was already active, so a caller can count on it.
    if (completion)
        DispatchQueue::main().async(std::move(completion));
}

} // namespace platform
