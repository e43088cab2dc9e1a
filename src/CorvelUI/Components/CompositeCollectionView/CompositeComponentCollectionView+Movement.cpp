/*
 * Carries layout invalidation, interactive movement and content insets from a component's
 * collection view up to the composite view it is attached to. An invalidation is applied to this
 * view first, then translated by mergeInvalidationContext into the composite view's numbering and
 * sent to the composite layout, with flags on both sides stopping the two from invalidating each
 * other in circles. A movement runs in the composite view, while this view remembers the moving
 * item's path between begin and end so that it can keep the item inside its own component. Without
 * a composite view, the calls go to UICollectionView.
 */
#include "CorvelUI/Components/CompositeCollectionView/CompositeComponentCollectionView.h"

#include "CorvelUI/Components/CompositeCollectionView/CompositeCollectionView.h"
#include "CorvelUI/Components/CompositeCollectionView/CompositeCollectionViewController.h"
#include "Platform/Foundation/Log.h"

namespace corvel {

// MARK: Invalidation

void CompositeComponentCollectionView::_invalidateLayoutWithContext(
    const Ref<UICollectionViewLayoutInvalidationContext>& context) {
    // The former value is put back at the end instead of false, so a nested invalidation does not
    // clear the flag while the outer one is still running.
    const bool wasInvalidating = std::exchange(isInvalidatingLayout_, true);
    UICollectionView::_invalidateLayoutWithContext(context);

    // Not when the composite layout is the one invalidating this layout, nor inside a batch update, whose
    // end invalidates the composite layout anyway.
    const auto compositeView = compositeCollectionView();
    // An empty state means that nothing is sent up; this view's own layout has been invalidated by
    // then in either case.
    const auto state = compositeView &&
                               !compositeView->compositeCollectionViewLayout().isInvalidatingLayout() &&
                               !compositeView->isPerformingBatchUpdates()
                           ? mappedState()
                           : std::nullopt;
    if (state) {
        auto& layout = state->compositeView->compositeCollectionViewLayout();
        // The context comes from the layout's own factory, and the cast checks that an override
        // still returns the type that can hold a source item and the merged paths.
        const auto composite = std::dynamic_pointer_cast<CompositeCollectionViewLayout::InvalidationContext>(
            layout.makeInvalidationContext());
        if (!composite)
            fatalError(
                "A composite layout must make CompositeCollectionViewLayout.InvalidationContext contexts.");
        // Records which component the invalidation came from, before the layout receives the
        // context.
        composite->setSourceComponentItem(*state->componentItem);
        mergeInvalidationContext(*context, *composite, *state->controller->countData(), *state->componentItem,
                                 true);
        layout.invalidateLayoutWithContext(composite);
    }
    isInvalidatingLayout_ = wasInvalidating;
}

// Adds to `compositeContext` and does not replace what it holds, so contexts from several
// components can be merged into one, each with its own `componentItem`. Paths in `context` have to
// be in that component's numbering, since each one is translated through `countData`.
void CompositeComponentCollectionView::mergeInvalidationContext(
    const UICollectionViewLayoutInvalidationContext& context,
    CompositeCollectionViewLayout::InvalidationContext& compositeContext,
    CompositeCollectionViewCountData& countData, const CompositeComponentItem& componentItem,
    bool includingInvalidatedElements) const {
    // The kind goes along: a component's global header is numbered by the component's place, not its
    // sections.
    const auto global = [&](const std::vector<IndexPath>& paths, UICollectionElementCategory category,
                            const std::optional<std::string>& kind = std::nullopt) {
        // One result for each path, in the same order, so previous and target lists that match by
        // position still match after translation.
        std::vector<IndexPath> translated;
        translated.reserve(paths.size());
        for (const IndexPath& path : paths)
            translated.push_back(countData.globalIndexPath(path, category, kind, componentItem));
        return translated;
    };

    // A flag once set stays set, whatever later contexts say.
    compositeContext._setInvalidateEverything(compositeContext.invalidateEverything() ||
                                              context.invalidateEverything());
    compositeContext._setInvalidateDataSourceCounts(compositeContext.invalidateDataSourceCounts() ||
                                                    context.invalidateDataSourceCounts());

    // Without this flag the element paths stay out, but the two flags above and the movement lists
    // below are merged all the same.
    if (includingInvalidatedElements) {
        // An empty list is not passed on, so the composite context gets no invalidation call for
        // elements that the component did not name.
        if (const auto items = global(context.invalidatedItemIndexPaths(), UICollectionElementCategory::cell);
            !items.empty())
            compositeContext.invalidateItemsAtIndexPaths(items);
        for (const auto& [kind, paths] : context.invalidatedSupplementaryIndexPaths())
            if (const auto views = global(paths, UICollectionElementCategory::supplementaryView, kind);
                !views.empty())
                compositeContext.invalidateSupplementaryElementsOfKind(kind, views);
        for (const auto& [kind, paths] : context.invalidatedDecorationIndexPaths())
            if (const auto views = global(paths, UICollectionElementCategory::decorationView, kind);
                !views.empty())
                compositeContext.invalidateDecorationElementsOfKind(kind, views);
    }

    // A list that is there but empty still marks the context as one of a movement, so it is carried up.
    const auto appended = [&](const std::optional<std::vector<IndexPath>>& own,
                              const std::vector<IndexPath>& added) {
        // Starts from a copy of what earlier components added, or from an empty list. Two paths
        // already there and one added give three, the new one last.
        std::vector<IndexPath> merged = own.value_or(std::vector<IndexPath>{});
        const auto translated = global(added, UICollectionElementCategory::cell);
        merged.insert(merged.end(), translated.begin(), translated.end());
        return merged;
    };
    // An absent list is left absent: a context without movement must not turn the composite one
    // into a movement context.
    if (const auto& previous = context.previousIndexPathsForInteractivelyMovingItems())
        compositeContext._setPreviousIndexPathsForInteractivelyMovingItems(
            appended(compositeContext.previousIndexPathsForInteractivelyMovingItems(), *previous));
    if (const auto& targets = context.targetIndexPathsForInteractivelyMovingItems())
        compositeContext._setTargetIndexPathsForInteractivelyMovingItems(
            appended(compositeContext.targetIndexPathsForInteractivelyMovingItems(), *targets));
}

// MARK: Interactive movement

bool CompositeComponentCollectionView::beginInteractiveMovementForItemAtIndexPath(
    const IndexPath& indexPath) {
    const auto compositeView = compositeCollectionView();
    if (!compositeView)
        return UICollectionView::beginInteractiveMovementForItemAtIndexPath(indexPath);
    // The path is kept and passed on as it came, without translation.
    // updateInteractiveMovementTargetPosition looks it up in the composite layout to learn the
    // height of the moving item.
    reorderingItemGlobalIndexPath_ = indexPath;
    return compositeView->beginInteractiveMovementForItemAtIndexPath(indexPath);
}

namespace {

/// Keeps the centre of an item `height` high at least half of it inside `frame`, top and bottom.
CGFloat clampedMovementY(CGFloat y, CGRect frame, CGFloat height) {
    // With a frame from 100 to 500 and a height of 60, the centre may lie between 130 and 470: 600
    // becomes 470, 90 becomes 130 and 300 stays.
    const CGFloat belowTop = frame.maxY() - height / 2 < y ? frame.maxY() - height / 2 : y;
    // The top limit is applied last and so wins when the item is taller than the frame. In a frame
    // from 100 to 140 with a height of 60, the lower limit gives at most 110, and the result is
    // 130.
    return belowTop <= frame.minY() + height / 2 ? frame.minY() + height / 2 : belowTop;
}

} // namespace

void CompositeComponentCollectionView::updateInteractiveMovementTargetPosition(CGPoint position) {
    const auto compositeView = compositeCollectionView();
    if (!compositeView) {
        UICollectionView::updateInteractiveMovementTargetPosition(position);
        return;
    }
    const auto state = mappedState();
    // The cast gives null when the composite view is showing some other layout; the position is
    // then passed on without a limit.
    auto* layout = dynamic_cast<CompositeCollectionViewLayout*>(&compositeView->collectionViewLayout());
    // Limiting needs the mapped component, the composite layout, a remembered path, attributes for
    // it and existing layout data. If one is missing, the movement still continues with the
    // position as given.
    if (state && layout && reorderingItemGlobalIndexPath_)
        if (const auto attributes =
                layout->layoutAttributesForItemAtIndexPath(*reorderingItemGlobalIndexPath_);
            attributes && layout->layoutData()) {
            // This frame is in the composite view's coordinates, as are the attributes, so the
            // position can be compared with it directly.
            const CGRect frame =
                layout->layoutData()->contentFrames(*state->componentItem).collectionViewLayoutFrame;
            // Only y is limited; x reaches the composite view unchanged.
            position.y = clampedMovementY(position.y, frame, attributes->frame.height());
        }
    compositeView->updateInteractiveMovementTargetPosition(position);
}

void CompositeComponentCollectionView::endInteractiveMovement() {
    // Forgotten whether or not a composite view is attached, so a later movement does not measure
    // against this item.
    reorderingItemGlobalIndexPath_.reset();
    if (const auto compositeView = compositeCollectionView())
        compositeView->endInteractiveMovement();
    else
        UICollectionView::endInteractiveMovement();
}

void CompositeComponentCollectionView::cancelInteractiveMovement() {
    // The movement runs in the composite view, so that is where it has to stop.
    reorderingItemGlobalIndexPath_.reset();
    if (const auto compositeView = compositeCollectionView())
        compositeView->cancelInteractiveMovement();
    else
        UICollectionView::cancelInteractiveMovement();
}

// MARK: Content inset

void CompositeComponentCollectionView::setContentInset(UIEdgeInsets inset) {
    // Kept whole, because the inset applied below can lose its top and bottom.
    requestedContentInset_ = inset;
    const auto compositeView = compositeCollectionView();
    if (!compositeView) {
        UICollectionView::setContentInset(inset);
        return;
    }
    const auto& items = compositeView->compositeCollectionViewLayout().countData()->flattenedComponentItems();
    // The view is found by identity. One that is not in the list is treated like the first and
    // gets the whole inset. For a later component, an inset of 10 top, 16 left, 20 bottom and 16
    // right is applied as 0, 16, 0, 16.
    const auto position = std::ranges::find_if(items, [&](const CompositeComponentItem& item) {
        return item.component->compositeComponentCollectionView().get() == this;
    });
    // Only the first component meets the composite view's top and bottom edges.
    if (position != items.end() && position != items.begin())
        UICollectionView::setContentInset({0, inset.left, 0, inset.right});
    else
        UICollectionView::setContentInset(inset);
}

} // namespace corvel
