#pragma once

#include "CorvelUI/Utilities/Namespace.h"
#include "Platform/Foundation/IndexPath.h"

namespace corvel {

class ContextActionsConfiguration;

/// A browse screen whose rows open a context-action sheet about their model object, by a long press or a
/// firm press.
class BrowseCollectionViewContextActionsConfiguring {
public:
    virtual ~BrowseCollectionViewContextActionsConfiguring() = default;

    /// None offers no sheet for the row.
    virtual Ref<ContextActionsConfiguration> contextActionsConfiguration(const IndexPath& indexPath) = 0;
};

} // namespace corvel
