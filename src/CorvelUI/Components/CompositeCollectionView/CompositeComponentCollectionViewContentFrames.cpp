/*
 * Joins a component's content and no-content rectangles into one.
 */
#include "CorvelUI/Components/CompositeCollectionView/CompositeComponentCollectionViewContentFrames.h"

#include <algorithm>

namespace corvel {

CGRect CompositeComponentCollectionViewContentFrames::frame() const {
    const CGRect& content = collectionViewLayoutFrame;
    // Content {0, 100, 320, 40} with {0, 140, 320, 60} below gives {0, 100, 320, 100}.
    const CGRect& below = noContentFrame.value_or(content);
    return {content.minX(), content.minY(), std::max(content.width(), below.width()),
            below.maxY() - content.minY()};
}

} // namespace corvel
