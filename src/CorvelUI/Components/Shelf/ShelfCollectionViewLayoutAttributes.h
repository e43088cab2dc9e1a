#pragma once

#include "CorvelUI/Utilities/Namespace.h"
#include "Platform/UI/Collections/UICollectionViewLayoutAttributes.h"

#include <optional>

namespace corvel {

/// The attributes of a shelf's cells. Cells read `rowPosition` to draw their separators and corners as the
/// first, a middle or the last row of a page, or as the one row of a page that holds a single item.
class ShelfCollectionViewLayoutAttributes : public UICollectionViewLayoutAttributes {
public:
    enum class RowPosition : long { top = 0, middle = 1, bottom = 2, all = 3 };

    /// None for a value that is no position.
    static std::optional<RowPosition> rowPositionFromRawValue(long rawValue);

    static Ref<ShelfCollectionViewLayoutAttributes> forCell(const IndexPath& indexPath);

    RowPosition rowPosition = RowPosition::middle;

    Ref<UICollectionViewLayoutAttributes> copy() const override;
    bool isEqual(const UICollectionViewLayoutAttributes& other) const override;
};

} // namespace corvel
