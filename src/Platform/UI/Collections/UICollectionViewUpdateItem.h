#pragma once

#include "Platform/Foundation/IndexPath.h"

#include <optional>

namespace platform {

enum class UICollectionUpdateAction { insert, delete_, reload, move };

/// One change of a batch update, as the layout is told of it. A path of one index names a whole section.
/// Paths before the update use the old numbering, paths after it the new one.
struct UICollectionViewUpdateItem {
    UICollectionUpdateAction updateAction = UICollectionUpdateAction::insert;
    std::optional<IndexPath> indexPathBeforeUpdate;
    std::optional<IndexPath> indexPathAfterUpdate;

    bool isSectionUpdate() const {
        const auto& path = indexPathBeforeUpdate ? indexPathBeforeUpdate : indexPathAfterUpdate;
        return path && path->count() == 1;
    }

    bool operator==(const UICollectionViewUpdateItem&) const = default;
};

} // namespace platform
