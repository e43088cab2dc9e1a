#pragma once

#include "Platform/Media/Playback/MPAVRoute.h"

namespace platform {

/// Knows the routes within reach, and which of them the players use. Main thread only.
class MPAVRoutingController {
public:
    MPAVRoutingController() = delete;

    /// The device's own route: one object for the life of the process, whatever is plugged in.
    static const Ref<MPAVRoute>& systemRoute();

    /// The system route, then the remote ones.
    static std::vector<Ref<MPAVRoute>> availableRoutes();

    /// If the active route is not among them any more, playback comes back to the device.
    static void setRemoteRoutes(std::vector<Ref<MPAVRoute>> routes);

    static const Ref<MPAVRoute>& activeRoute();

    /// Moves every player to `route`; none means the system route. `completion` runs later, on the main
    /// queue.
    static void setActiveRoute(Ref<MPAVRoute> route, Block completion = nullptr);
};

} // namespace platform
