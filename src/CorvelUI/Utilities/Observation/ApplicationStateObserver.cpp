/*
 * Turns two application notifications into calls on a process-wide list of handlers. The
 * constructor makes one observer for each notification, and both feed `notifyUpdateHandlers` with
 * a fixed state. Nothing locks the list, so adding and notifying must stay on one thread.
 */
#include "CorvelUI/Utilities/Observation/ApplicationStateObserver.h"

#include "CorvelUI/Utilities/Observation/NotificationObserver.h"
#include "Platform/UI/Application/ApplicationNotifications.h"

namespace corvel {

ApplicationStateObserver::ApplicationStateObserver()
    : applicationDidBecomeActiveObserver_(
          makeObserver(UIApplicationDidBecomeActiveNotification, ApplicationState::didBecomeActive)),
      applicationWillResignActiveObserver_(
          makeObserver(UIApplicationWillResignActiveNotification, ApplicationState::willResignActive)) {}

ApplicationStateObserver& ApplicationStateObserver::shared() {
    // Never deleted, so the raw `this` that the observers capture stays valid until the process
    // ends.
    static ApplicationStateObserver* const observer = new ApplicationStateObserver;
    return *observer;
}

UUID ApplicationStateObserver::addUpdateHandler(UpdateHandler handler) {
    const UUID token = UUID::random();
    updateHandlers_[token] = std::move(handler);
    return token;
}

void ApplicationStateObserver::notifyUpdateHandlers(ApplicationState state) const {
    // Entries are never removed, so a list of where they are is snapshot enough.
    std::vector<const UpdateHandler*> handlers;
    for (const auto& [token, handler] : updateHandlers_)
        handlers.push_back(&handler);
    // Adding to a `std::map` moves no entry, so these pointers survive a handler that adds
    // another.
    for (const UpdateHandler* handler : handlers)
        (*handler)(state);
}

Ref<NotificationObserver> ApplicationStateObserver::makeObserver(std::string name, ApplicationState state) {
    // Handlers run before the post returns, not in a later turn of the main queue.
    constexpr bool dispatchOnMainThread = false;
    return make<NotificationObserver>(std::move(name), nullptr, dispatchOnMainThread,
                                      [this, state](const Notification&) { notifyUpdateHandlers(state); });
}

} // namespace corvel
