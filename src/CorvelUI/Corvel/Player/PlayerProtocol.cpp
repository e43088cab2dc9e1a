/*
 * Exposes the player path by key and fetches the current video view through the shared data
 * provider, which must already exist.
 */
#include "CorvelUI/Corvel/Player/PlayerProtocol.h"

#include "CorvelUI/Corvel/Player/CorvelDataProvider.h"
#include "Platform/Media/Playback/HVNPlayerPath.h"

namespace corvel {

std::any PlayerProtocol::valueForKey(std::string_view key) const {
    if (key == metadataPlayerPathKey)
        return Ref<Object>(metadataPlayerPath());
    return Object::valueForKey(key);
}

Ref<KDHVNVideoView> currentPlayerVideoView() {
    return CorvelDataProvider::current().player()->currentItemVideoView();
}

} // namespace corvel
