/*
 * Subscribes to the default centre and passes each post to the handler, by way of the main queue
 * when asked to. The subscription is a member, so it lasts no longer than the observer.
 */
#include "CorvelUI/Utilities/Observation/NotificationObserver.h"

#include "CorvelUI/Utilities/Dispatch/Dispatch.h"

namespace corvel {

NotificationObserver::NotificationObserver(std::string name, const Ref<Object>& object,
                                           bool dispatchOnMainThread, Handler handler)
    : name_(std::move(name)), object_(object), dispatchOnMainThread_(dispatchOnMainThread),
      handler_(std::move(handler)) {}

NotificationObserver::NotificationObserver(std::string name, const Ref<Object>& object, Handler handler)
    : NotificationObserver(std::move(name), object, true, std::move(handler)) {}

void NotificationObserver::init() {
    BindingObserver::init();
    // Weak, so that the handler stored by the centre does not keep the observer alive.
    Handler deliver = weakly(this, &NotificationObserver::handleNotification);
    if (dispatchOnMainThread_) {
        // The posting thread never holds the observer, so releasing it on the main thread ends it at once.
        deliver = [deliver](const Notification& notification) {
            // Copies the notification, since this may run after the post has returned. If the
            // observer is gone by then, `deliver` does nothing.
            dispatch_to_main_queue([deliver, notification] { deliver(notification); });
        };
    }
    registration_ =
        NotificationCenter::defaultCenter().addObserver(name_, object_.lock().get(), std::move(deliver));
}

void NotificationObserver::handleNotification(const Notification& notification) const {
    handler_(notification);
}

} // namespace corvel
