#pragma once

#include "CorvelUI/Utilities/Namespace.h"
#include "Platform/Foundation/UUID.h"

#include <map>

namespace corvel {

class NotificationObserver;

/// Tells its handlers when the application becomes active and when it is about to stop being so. Main thread
/// only.
class ApplicationStateObserver {
public:
    enum class ApplicationState { willResignActive = 0, didBecomeActive = 1 };
    using UpdateHandler = std::function<void(ApplicationState)>;

    static ApplicationStateObserver& shared();

    /// The handler stays for the life of the process. Handlers run in no particular order.
    UUID addUpdateHandler(UpdateHandler handler);

    /// A handler added meanwhile is not called.
    void notifyUpdateHandlers(ApplicationState state) const;

private:
    ApplicationStateObserver();

    Ref<NotificationObserver> makeObserver(std::string name, ApplicationState state);

    std::map<UUID, UpdateHandler> updateHandlers_;
    const Ref<NotificationObserver> applicationDidBecomeActiveObserver_;
    const Ref<NotificationObserver> applicationWillResignActiveObserver_;
};

} // namespace corvel
