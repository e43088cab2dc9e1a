#include "CorvelUI/Components/CompositeCollectionView/CompositeCollectionViewLayout.h"

#include "Platform/Foundation/DispatchQueue.h"
#include "Platform/Foundation/Log.h"
#include "Platform/UI/Collections/UICollectionView.h"

namespace corvel {

// Every answer is a copy of the component layout's own, moved onto the component's content and numbered in
// the composite view; the component's objects are never changed.

std::vector<Ref<UICollectionViewLayoutAttributes>>
CompositeCollectionViewLayout::layoutAttributesForElementsInRect(CGRect rect) {
    std::vector<Ref<UICollectionViewLayoutAttributes>> answer;
    // A component layout that is asked may invalidate this one, which replaces the layout data meanwhile.
    const auto layoutData = layoutData_;
    if (!layoutData)
        return answer;
    for (const auto& metrics : layoutData->componentItems(rect)) {
        const CGRect frame = metrics.contentFrames.collectionViewLayoutFrame;
        for (const auto& attributes : componentLayout(metrics.componentItem)
                                          .layoutAttributesForElementsInRect(metrics.relativeContentRect)) {
            if (!attributes)
                continue;
            auto converted = layoutData->compositeLayoutAttributes(*attributes, metrics.componentItem, frame);
            // What a component places outside its own content would lie over another component's.
            if (meets(converted->frame, frame))
                answer.push_back(std::move(converted));
        }
    }
    for (const auto& attributes : answer)
        recordDecorationAttributes(attributes);
    return answer;
}

namespace {

/// Tells apart the decoration views of each component layout in the composite view's reuse pool.
struct DecorationReuseTag {
    static inline long made = 0;
    const long serial = ++made;
};

std::string decorationReuseIdentifier(UICollectionViewLayout& layout, const std::string& kind) {
    return kind + " of layout " + std::to_string(layout.slot<DecorationReuseTag>().serial);
}

/// The owner's answer for its own path, converted; none when there is no owner or no answer.
template <class Query>
Ref<UICollectionViewLayoutAttributes>
askOwner(const Ref<CompositeCollectionViewLayoutData> layoutData, const IndexPath& indexPath,
         UICollectionElementCategory category, const std::optional<std::string>& kind, const Query& query) {
    if (!layoutData)
        return nullptr;
    const auto owner = layoutData->countData()->componentItemAndLocalIndexPath(indexPath, category, kind);
    if (!owner)
        return nullptr;
    const auto attributes = query(componentLayout(owner->componentItem), owner->localIndexPath);
    if (!attributes)
        return nullptr;
    return layoutData->compositeLayoutAttributes(
        *attributes, owner->componentItem,
        layoutData->contentFrames(owner->componentItem).collectionViewLayoutFrame);
}

} // namespace

Ref<UICollectionViewLayoutAttributes>
CompositeCollectionViewLayout::layoutAttributesForItemAtIndexPath(const IndexPath& indexPath) {
    return askOwner(layoutData_, indexPath, UICollectionElementCategory::cell, std::nullopt,
                    [](UICollectionViewLayout& layout, const IndexPath& local) {
                        return layout.layoutAttributesForItemAtIndexPath(local);
                    });
}

Ref<UICollectionViewLayoutAttributes>
CompositeCollectionViewLayout::layoutAttributesForSupplementaryViewOfKind(const std::string& kind,
                                                                          const IndexPath& indexPath) {
    return askOwner(layoutData_, indexPath, UICollectionElementCategory::supplementaryView, kind,
                    [&](UICollectionViewLayout& layout, const IndexPath& local) {
                        return layout.layoutAttributesForSupplementaryViewOfKind(kind, local);
                    });
}

Ref<UICollectionViewLayoutAttributes>
CompositeCollectionViewLayout::layoutAttributesForDecorationViewOfKind(const std::string& kind,
                                                                       const IndexPath& indexPath) {
    auto converted = askOwner(layoutData_, indexPath, UICollectionElementCategory::decorationView, kind,
                              [&](UICollectionViewLayout& layout, const IndexPath& local) {
                                  return layout.layoutAttributesForDecorationViewOfKind(kind, local);
                              });
    if (converted && !converted->representedElementKind().empty())
        decorationLayoutAttributes_[converted->representedElementKind()][converted->indexPath()] = converted;
    return converted;
}

Ref<UICollectionReusableView> CompositeCollectionViewLayout::_decorationViewForLayoutAttributes(
    const UICollectionViewLayoutAttributes& attributes) {
    const auto layoutData = layoutData_;
    if (!layoutData)
        fatalError("CompositeCollectionViewLayout has no layout data to find a decoration view's component");
    const auto owner = layoutData->countData()->componentItemAndLocalIndexPath(
        attributes.indexPath(), attributes.representedElementCategory());
    if (!owner)
        fatalError("No component owns the decoration view at section " +
                   std::to_string(attributes.indexPath().section()));
    // The component's own layout makes its decoration views, from the composite attributes as they are.
    // Those that leave the screen wait in the composite view, kept apart for each component layout, since
    // two components may give one kind views of different classes.
    auto& layout = componentLayout(owner->componentItem);
    const auto make = [&] {
        auto view = layout._decorationViewForLayoutAttributes(attributes);
        if (!view)
            fatalError("A component layout gave no decoration view");
        return view;
    };
    if (!collectionView())
        return make();
    const std::string& kind = attributes.representedElementKind();
    return collectionView()->_dequeueReusableDecorationView(kind, decorationReuseIdentifier(layout, kind),
                                                            make);
}

void CompositeCollectionViewLayout::prepareForCollectionViewUpdates(
    const std::vector<UICollectionViewUpdateItem>& items) {
    UICollectionViewLayout::prepareForCollectionViewUpdates(items);
    currentCollectionViewUpdates_ = items;
}

// MARK: Decoration bookkeeping

void CompositeCollectionViewLayout::recordDecorationAttributes(
    const Ref<UICollectionViewLayoutAttributes>& attributes) {
    if (attributes->representedElementCategory() != UICollectionElementCategory::decorationView ||
        attributes->representedElementKind().empty())
        return;
    decorationLayoutAttributes_[attributes->representedElementKind()][attributes->indexPath()] = attributes;
}

void CompositeCollectionViewLayout::snapshotDecorationAttributes() {
    lastDecorationLayoutAttributes_ = decorationLayoutAttributes_;
    const int64_t revision = ++lastDecorationLayoutAttributesRevision_;
    // The snapshot lasts until the main queue next runs, long enough for the update that follows the
    // invalidation to ask which decoration views have gone.
    DispatchQueue::main().async(weakly(this, [revision](CompositeCollectionViewLayout& layout) {
        if (layout.lastDecorationLayoutAttributesRevision_ == revision)
            layout.lastDecorationLayoutAttributes_.clear();
    }));
}

std::vector<IndexPath>
CompositeCollectionViewLayout::indexPathsToDeleteForDecorationViewOfKind(const std::string& kind) {
    auto paths = UICollectionViewLayout::indexPathsToDeleteForDecorationViewOfKind(kind);
    // Every kind of the snapshot, not only the one asked about: a view that no component gives any more goes.
    const auto snapshot = lastDecorationLayoutAttributes_;
    for (const auto& [recordedKind, recorded] : snapshot)
        for (const auto& [indexPath, attributes] : recorded)
            if (attributes->representedElementCategory() == UICollectionElementCategory::decorationView &&
                !layoutAttributesForDecorationViewOfKind(recordedKind, indexPath))
                paths.push_back(indexPath);
    return paths;
}

} // namespace corvel
