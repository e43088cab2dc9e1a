/*
 * Keeps one list of handlers per notification name, and posting runs the list for that name on the
 * calling thread. A sender filter is applied inside the stored handler.
 */
#include "Platform/Foundation/NotificationCenter.h"

#include "Platform/Foundation/NeverDestroyed.h"

namespace platform {

NotificationCenter& NotificationCenter::defaultCenter() {
    static NeverDestroyed<NotificationCenter> center;
    return *center;
}

Subscription NotificationCenter::addObserver(std::string_view name, const Object* sender, Handler handler) {
    if (!sender)
        return observersOf(name).add(std::move(handler));
    return observersOf(name).add(
        [filter = weak(sender), handler = std::move(handler)](const Notification& notification) {
            // A sender that has gone locks to null, so without the first test a post without a
            // sender would match it.
            if (notification.object && notification.object == filter.lock())
                handler(notification);
        });
}

void NotificationCenter::post(const Notification& notification) {
    observersOf(notification.name)(notification);
}

void NotificationCenter::post(std::string_view name, Object* sender) {
    post(Notification{std::string(name), retained(sender)});
}

HandlerList<const Notification&>& NotificationCenter::observersOf(std::string_view name) {
    // Covers only the lookup, so handlers can observe or post in turn. Map entries stay in place
    // and none is removed, which keeps the returned reference valid.
    const std::lock_guard lock(mutex_);
    return observers_[std::string(name)];
}

} // namespace platform
