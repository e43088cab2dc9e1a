#pragma once

#include "Platform/Foundation/HandlerList.h"
#include "Platform/Foundation/Object.h"

#include <map>

namespace platform {

struct Notification {
    std::string name;
    /// The sender, if there is one.
    Ref<Object> object;
    std::map<std::string, std::any, std::less<>> userInfo;
};

/// Delivers notifications inside the process, synchronously, on the posting thread. Thread-safe.
class NotificationCenter {
public:
    using Handler = std::function<void(const Notification&)>;

    static NotificationCenter& defaultCenter();

    /// Observes `name` from `sender`, or from any sender when that is null. The sender is not kept alive,
    /// and once it has gone the handler hears nothing more.
    Subscription addObserver(std::string_view name, const Object* sender, Handler handler);

    void post(const Notification& notification);
    void post(std::string_view name, Object* sender = nullptr);

private:
    HandlerList<const Notification&>& observersOf(std::string_view name);

    std::mutex mutex_;
    std::map<std::string, HandlerList<const Notification&>, std::less<>> observers_;
};

} // namespace platform
