#include "Platform/Media/Playback/HVNPlayerPath.h"

#include "Platform/Media/Playback/MPAVRoute.h"

namespace platform {

HVNPlayerPath::HVNPlayerPath(App app, Ref<MPAVRoute> route, WeakRef<HVNPlayer> player)
    : app_(std::move(app)), route_(std::move(route)), player_(std::move(player)) {}

bool HVNPlayerPath::isEqual(const HVNPlayerPath& other) const {
    return app_ == other.app_ && route_ == other.route_ && player() == other.player();
}

std::any HVNPlayerPath::valueForKey(std::string_view key) const {
    if (key == "route")
        return Ref<Object>(route_);
    return Object::valueForKey(key);
}

} // namespace platform
