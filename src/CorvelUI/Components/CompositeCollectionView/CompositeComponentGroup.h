#pragma once

#include "CorvelUI/Components/CompositeCollectionView/CompositeComponentItem.h"

#include <vector>

namespace corvel {

/// One row of the composite view: its items side by side, left to right. An empty group takes no room.
struct CompositeComponentGroup {
    std::vector<CompositeComponentItem> items;

    bool operator==(const CompositeComponentGroup&) const = default;

    /// The number of items.
    long hashValue() const { return static_cast<long>(items.size()); }
};

} // namespace corvel

template <>
struct std::hash<corvel::CompositeComponentGroup> {
    size_t operator()(const corvel::CompositeComponentGroup& group) const {
        return static_cast<size_t>(group.hashValue());
    }
};
