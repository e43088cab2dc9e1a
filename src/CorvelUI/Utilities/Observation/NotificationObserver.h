#pragma once

#include "CorvelUI/Utilities/Observation/BindingObserver.h"
#include "Platform/Foundation/NotificationCenter.h"

namespace corvel {

/// Watches one notification of the default centre, from `object` or, when that is null, from any sender. It
/// does not keep the sender alive.
class NotificationObserver : public BindingObserver {
public:
    using Handler = NotificationCenter::Handler;

    /// With `dispatchOnMainThread`, a post from another thread is handled later on the main queue, if the
    /// observer still exists then. Every other post is handled before it returns.
    NotificationObserver(std::string name, const Ref<Object>& object, bool dispatchOnMainThread,
                         Handler handler);

    /// Handles posts on the main thread.
    NotificationObserver(std::string name, const Ref<Object>& object, Handler handler);

protected:
    void init() override;

private:
    void handleNotification(const Notification& notification) const;

    const std::string name_;
    const WeakRef<Object> object_;
    const bool dispatchOnMainThread_;
    const Handler handler_;
    Subscription registration_;
};

} // namespace corvel
