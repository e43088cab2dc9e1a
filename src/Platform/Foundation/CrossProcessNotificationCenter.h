#pragma once

#include "Platform/Foundation/Object.h"

namespace platform {

/// Named signals, with nothing attached, between all processes of one user. Thread-safe.
///
/// Each observing process binds a datagram socket in a runtime folder that only the user can enter; posting
/// sends the name to every socket there.
class CrossProcessNotificationCenter {
public:
    CrossProcessNotificationCenter() = delete;

    /// `handler` runs on the main queue, once for each post, the process's own included.
    static Subscription addObserver(std::string_view name, Block handler);

    static void post(std::string_view name);
};

} // namespace platform
