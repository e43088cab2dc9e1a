#pragma once

#include "CorvelUI/Utilities/Namespace.h"
#include "Platform/Foundation/CrossProcessNotificationCenter.h"

namespace corvel {

/// Calls `handler` on the main queue each time any of the user's processes posts the named notification, for
/// as long as the observer lives.
class SorvaneDarwinNotificationObserver : public Object {
public:
    SorvaneDarwinNotificationObserver(std::string_view notificationName, Block handler)
        : registration_(CrossProcessNotificationCenter::addObserver(notificationName, std::move(handler))) {}

private:
    const Subscription registration_;
};

} // namespace corvel
