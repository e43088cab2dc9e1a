#pragma once

#include "Platform/Foundation/IndexPath.h"
#include "Platform/Foundation/Object.h"
#include "Platform/Graphics/Geometry.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace platform {

/// What part of a layout an invalidation makes stale. A layout makes its contexts with its own
/// `makeInvalidationContext`, so that a subclass of the layout gets a subclass of the context.
class UICollectionViewLayoutInvalidationContext : public Object {
public:
    /// Everything is recomputed; implies that the counts are reloaded.
    bool invalidateEverything() const { return invalidateEverything_; }
    void _setInvalidateEverything(bool invalidate) { invalidateEverything_ = invalidate; }

    /// The numbers of sections and items may have changed.
    bool invalidateDataSourceCounts() const { return invalidateEverything_ || invalidateDataSourceCounts_; }
    void _setInvalidateDataSourceCounts(bool invalidate) { invalidateDataSourceCounts_ = invalidate; }

    void invalidateItemsAtIndexPaths(const std::vector<IndexPath>& indexPaths);
    void invalidateSupplementaryElementsOfKind(const std::string& kind,
                                               const std::vector<IndexPath>& indexPaths);
    void invalidateDecorationElementsOfKind(const std::string& kind,
                                            const std::vector<IndexPath>& indexPaths);

    const std::vector<IndexPath>& invalidatedItemIndexPaths() const { return items_; }
    const std::map<std::string, std::vector<IndexPath>>& invalidatedSupplementaryIndexPaths() const {
        return supplementaries_;
    }
    const std::map<std::string, std::vector<IndexPath>>& invalidatedDecorationIndexPaths() const {
        return decorations_;
    }

    CGPoint contentOffsetAdjustment;
    CGSize contentSizeAdjustment;

    /// During an interactive movement: where the moving items were and where they go now. None outside a
    /// movement; a list, even an empty one, says that the context belongs to one.
    const std::optional<std::vector<IndexPath>>& previousIndexPathsForInteractivelyMovingItems() const {
        return previous_;
    }
    const std::optional<std::vector<IndexPath>>& targetIndexPathsForInteractivelyMovingItems() const {
        return targets_;
    }
    void _setPreviousIndexPathsForInteractivelyMovingItems(std::optional<std::vector<IndexPath>> paths) {
        previous_ = std::move(paths);
    }
    void _setTargetIndexPathsForInteractivelyMovingItems(std::optional<std::vector<IndexPath>> paths) {
        targets_ = std::move(paths);
    }
    std::optional<CGPoint> interactiveMovementTarget;
    bool interactiveMovementCancelled = false;

private:
    bool invalidateEverything_ = false;
    bool invalidateDataSourceCounts_ = false;
    std::vector<IndexPath> items_;
    std::map<std::string, std::vector<IndexPath>> supplementaries_;
    std::map<std::string, std::vector<IndexPath>> decorations_;
    std::optional<std::vector<IndexPath>> previous_, targets_;
};

} // namespace platform
