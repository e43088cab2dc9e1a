#pragma once

#include "CorvelUI/Utilities/Namespace.h"
#include "Platform/Foundation/IndexPath.h"
#include "Platform/UI/Collections/UICollectionViewCell.h"

#include <optional>

namespace corvel {

/// A browse screen that puts a row of its own in front of its content, for an action on all of it, such as
/// shuffling the list.
class BrowseCollectionViewActionCellAugmenting {
public:
    virtual ~BrowseCollectionViewActionCellAugmenting() = default;

    /// Where the action's row stands; none shows no such row.
    virtual std::optional<IndexPath> actionCellIndexPath() const = 0;
    virtual void configureActionCell(UICollectionViewCell& cell) = 0;
    virtual void performAction() = 0;
};

} // namespace corvel
