/*
 * Creates, copies and compares cell attributes that carry a row position beside the base values. A
 * field added here has to go into both the copy and the comparison, or copies would lose it and
 * changes to it would pass unnoticed.
 */
#include "CorvelUI/Components/Shelf/ShelfCollectionViewLayoutAttributes.h"

namespace corvel {

std::optional<ShelfCollectionViewLayoutAttributes::RowPosition>
ShelfCollectionViewLayoutAttributes::rowPositionFromRawValue(long rawValue) {
    // The limits follow the enum, from 0 for `top` to 3 for `all`: 3 gives `all`, while 4 and -1
    // give none.
    if (rawValue < 0 || rawValue > 3)
        return std::nullopt;
    return static_cast<RowPosition>(rawValue);
}

Ref<ShelfCollectionViewLayoutAttributes>
ShelfCollectionViewLayoutAttributes::forCell(const IndexPath& indexPath) {
    auto attributes = make<ShelfCollectionViewLayoutAttributes>();
    attributes->setElement(UICollectionElementCategory::cell, {}, indexPath);
    return attributes;
}

Ref<UICollectionViewLayoutAttributes> ShelfCollectionViewLayoutAttributes::copy() const {
    auto copy = make<ShelfCollectionViewLayoutAttributes>();
    copyInto(*copy);
    copy->rowPosition = rowPosition;
    return copy;
}

bool ShelfCollectionViewLayoutAttributes::isEqual(const UICollectionViewLayoutAttributes& other) const {
    if (&other == this)
        return true;
    // Attributes of an unrelated class give null here and so compare unequal.
    const auto* shelf = dynamic_cast<const ShelfCollectionViewLayoutAttributes*>(&other);
    return shelf && UICollectionViewLayoutAttributes::isEqual(other) && shelf->rowPosition == rowPosition;
}

} // namespace corvel
