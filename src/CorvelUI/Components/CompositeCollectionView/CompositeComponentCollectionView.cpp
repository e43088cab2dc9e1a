#include "CorvelUI/Components/CompositeCollectionView/CompositeComponentCollectionView.h"

namespace corvel {

void CompositeComponentCollectionView::mergeInvalidationContext(
    const UICollectionViewLayoutInvalidationContext& context,
    CompositeCollectionViewLayout::InvalidationContext& compositeContext,
    CompositeCollectionViewCountData& countData, const CompositeComponentItem& componentItem,
    bool includingInvalidatedElements) {
    const auto global = [&](const std::vector<IndexPath>& paths, UICollectionElementCategory category) {
        std::vector<IndexPath> translated;
        translated.reserve(paths.size());
        for (const auto& path : paths)
            translated.push_back(countData.globalIndexPath(path, category, std::nullopt, componentItem));
        return translated;
    };

    // A flag once set stays set, whatever later contexts say.
    compositeContext._setInvalidateEverything(compositeContext.invalidateEverything() ||
                                              context.invalidateEverything());
    compositeContext._setInvalidateDataSourceCounts(compositeContext.invalidateDataSourceCounts() ||
                                                    context.invalidateDataSourceCounts());

    if (includingInvalidatedElements) {
        if (const auto items = global(context.invalidatedItemIndexPaths(), UICollectionElementCategory::cell);
            !items.empty())
            compositeContext.invalidateItemsAtIndexPaths(items);
        for (const auto& [kind, paths] : context.invalidatedSupplementaryIndexPaths())
            if (const auto views = global(paths, UICollectionElementCategory::supplementaryView);
                !views.empty())
                compositeContext.invalidateSupplementaryElementsOfKind(kind, views);
        for (const auto& [kind, paths] : context.invalidatedDecorationIndexPaths())
            if (const auto views = global(paths, UICollectionElementCategory::decorationView); !views.empty())
                compositeContext.invalidateDecorationElementsOfKind(kind, views);
    }

    if (!context.previousIndexPathsForInteractivelyMovingItems().empty()) {
        auto previous = compositeContext.previousIndexPathsForInteractivelyMovingItems();
        const auto added = global(context.previousIndexPathsForInteractivelyMovingItems(),
                                  UICollectionElementCategory::cell);
        previous.insert(previous.end(), added.begin(), added.end());
        compositeContext._setPreviousIndexPathsForInteractivelyMovingItems(std::move(previous));
    }
    if (!context.targetIndexPathsForInteractivelyMovingItems().empty()) {
        auto targets = compositeContext.targetIndexPathsForInteractivelyMovingItems();
        const auto added =
            global(context.targetIndexPathsForInteractivelyMovingItems(), UICollectionElementCategory::cell);
        targets.insert(targets.end(), added.begin(), added.end());
        compositeContext._setTargetIndexPathsForInteractivelyMovingItems(std::move(targets));
    }
}

} // namespace corvel
