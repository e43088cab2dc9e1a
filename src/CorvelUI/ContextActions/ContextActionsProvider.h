#pragma once

#include "CorvelUI/ContextActions/ContextAction.h"
#include "CorvelUI/ContextActions/ContextActionsConfiguration.h"
#include "CorvelUI/ContextActions/PerformableContextActions.h"
#include "CorvelUI/Utilities/Namespace.h"

#include <vector>

namespace corvel {

/// The host's context actions. The host hands one to the tab container, and the sheets and controls find it
/// through `CorvelDataProvider`. Main thread only.
class ContextActionsProvider {
public:
    virtual ~ContextActionsProvider() = default;

    /// The fixed group at the top of every sheet. Asked each time a sheet is built.
    virtual std::vector<Ref<ContextAction>> topContextActions() const = 0;

    /// The group below it, which scrolls. Asked right after the first.
    virtual std::vector<Ref<ContextAction>> scrollableContextActions() const = 0;

    /// Shares, sets the sleep timer or shows the podcast. Anything it shows goes through the configuration's
    /// presentation source.
    virtual void performContextAction(PerformableContextActions action,
                                      const Ref<ContextActionsConfiguration>& configuration) = 0;
};

} // namespace corvel
