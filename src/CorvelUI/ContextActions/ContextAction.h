#pragma once

#include "CorvelUI/ContextActions/ContextActionsConfiguration.h"
#include "CorvelUI/Utilities/Namespace.h"
#include "Platform/UI/Presentation/UIInterfaceAction.h"

#include <vector>

namespace corvel {

/// One entry of the host's lists of context actions.
class ContextAction {
public:
    virtual ~ContextAction() = default;

    /// The rows that this entry adds to a sheet about `configuration`, in order; may be none. Asked each time
    /// a sheet is built.
    virtual std::vector<Ref<UIInterfaceAction>>
    interfaceActions(const Ref<ContextActionsConfiguration>& configuration) const = 0;
};

} // namespace corvel
