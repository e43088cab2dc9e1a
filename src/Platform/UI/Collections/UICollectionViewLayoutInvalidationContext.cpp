/*
 * Gathers the index paths that an invalidation names. Each call appends to what earlier calls
 * left, so batches add up and a path given twice is kept twice.
 */
#include "Platform/UI/Collections/UICollectionViewLayoutInvalidationContext.h"

namespace platform {

void UICollectionViewLayoutInvalidationContext::invalidateItemsAtIndexPaths(
    const std::vector<IndexPath>& indexPaths) {
    items_.insert(items_.end(), indexPaths.begin(), indexPaths.end());
}

void UICollectionViewLayoutInvalidationContext::invalidateSupplementaryElementsOfKind(
    const std::string& kind, const std::vector<IndexPath>& indexPaths) {
    // Looking up a new kind creates its entry, so the kind is listed even when no paths are given.
    auto& paths = supplementaries_[kind];
    paths.insert(paths.end(), indexPaths.begin(), indexPaths.end());
}

void UICollectionViewLayoutInvalidationContext::invalidateDecorationElementsOfKind(
    const std::string& kind, const std::vector<IndexPath>& indexPaths) {
    auto& paths = decorations_[kind];
    paths.insert(paths.end(), indexPaths.begin(), indexPaths.end());
}

} // namespace platform
