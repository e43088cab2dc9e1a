#pragma once

#include "CorvelUI/Components/CompositeCollectionView/CompositeComponentCollectionViewContentFrames.h"
#include "CorvelUI/Components/CompositeCollectionView/CompositeComponentItem.h"

namespace corvel {

/// A component item that meets a rectangle of the composite view.
struct CompositeComponentCollectionViewLayoutMetrics {
    CompositeComponentItem componentItem;
    CompositeComponentCollectionViewContentFrames contentFrames;
    /// The part of the rectangle on the item's content, in the content's own coordinates.
    CGRect relativeContentRect;
};

} // namespace corvel
