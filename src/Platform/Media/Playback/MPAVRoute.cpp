#include "Platform/Media/Playback/MPAVRoute.h"

#include "Platform/Foundation/NotificationCenter.h"

namespace platform {

void MPAVRoute::setOutput(Kind kind, std::string name) {
    kind_ = kind;
    name_ = std::move(name);
    NotificationCenter::defaultCenter().post(MPAVRouteDidChangeNotification, this);
}

} // namespace platform
