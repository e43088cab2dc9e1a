#pragma once

#include "CorvelUI/Utilities/Namespace.h"

namespace platform {
class HVNPlayerResponse;
}

namespace corvel {

class CorvelViewController;

/// What the screens tell the root view controller that holds them. `TabBarController` adopts it, and they
/// find it through `CorvelDataProvider`.
class TabContainer {
public:
    virtual ~TabContainer() = default;

    /// The now-playing screen on show, which registers itself. Held weakly.
    virtual Ref<CorvelViewController> corvelViewController() const = 0;
    virtual void setCorvelViewController(const Ref<CorvelViewController>& controller) = 0;

    /// Hears of each response that the mini player shows.
    virtual void updateCorvelPresentation(const Ref<HVNPlayerResponse>& response) = 0;
};

} // namespace corvel
