/*
 * Works out where component items lie in the composite content area and keeps each answer. Most of
 * it goes through contentFrames, which measures an item with the component's own layout and asks
 * originOf for its place; originOf calls contentFrames again for the items ahead, so asking for a
 * late item also fills the map for those it rests on. The content size and the lists for a rect
 * are read from these frames. Kept entries are not refreshed, so a component layout that changes
 * its height afterwards does not move anything here.
 */
#include "CorvelUI/Components/CompositeCollectionView/CompositeCollectionViewLayoutData.h"

#include "CorvelUI/Components/BrowseCollectionViewNoContentManaging.h"
#include "CorvelUI/Components/CompositeCollectionView/CompositeCollectionViewLayout.h"
#include "CorvelUI/Utilities/Geometry/Comparison.h"
#include "Platform/Foundation/Log.h"

#include <algorithm>

namespace corvel {

CompositeCollectionViewLayoutData::CompositeCollectionViewLayoutData(
    Ref<CompositeCollectionViewCountData> countData, CGSize collectionViewBoundsSize, CGFloat displayScale)
    : countData_(std::move(countData)), collectionViewBoundsSize_(collectionViewBoundsSize),
      displayScale_(displayScale) {}

CGSize CompositeCollectionViewLayoutData::contentSize() {
    if (computedContentSize_)
        return *computedContentSize_;
    CGSize size;
    for (const auto& group : countData_->componentGroups()) {
        // front() and back() below need at least one item, so a group without items adds neither
        // height nor width.
        if (group.items.empty())
            continue;
        // The height is the lowest bottom edge over all groups: with bottoms at 100 and 150 in one
        // group and 230 in the next, it ends as 230.
        for (const auto& item : group.items)
            size.height = std::max(size.height, contentFrames(item).frame().maxY());
        // The last group with items decides the width.
        size.width = contentFrames(group.items.back()).frame().maxX() -
                     contentFrames(group.items.front()).frame().minX();
    }
    computedContentSize_ = size;
    return size;
}

CompositeComponentCollectionViewContentFrames
CompositeCollectionViewLayoutData::contentFrames(const CompositeComponentItem& componentItem) {
    if (const auto kept = componentItemContentFramesMap_.find(componentItem);
        kept != componentItemContentFramesMap_.end())
        return kept->second;
    CompositeComponentCollectionViewContentFrames frames;
    if (const auto placement = placementOf(componentItem)) {
        // The item is measured before the items ahead of it are placed.
        auto& layout = componentLayout(componentItem);
        // The height is read from the layout just below, so the layout has to be prepared by now.
        // After prepareComponentLayout has run this is skipped, because the layout was prepared
        // there or when its item was measured.
        if (!hasPreparedComponentLayout_)
            layout.prepareLayout();
        const CGSize size{componentItem.preferredWidth.value_or(collectionViewBoundsSize_.width),
                          layout.collectionViewContentSize().height};
        frames.collectionViewLayoutFrame = {originOf(*placement), size};
        frames.noContentFrame = noContentFrame(componentItem, frames.collectionViewLayoutFrame);
    }
    // Stored only once the items ahead are in the map. An item in no group is kept as well, with
    // its default frames, and is not searched for again.
    componentItemContentFramesMap_[componentItem] = frames;
    return frames;
}

std::vector<CompositeComponentCollectionViewLayoutMetrics>
CompositeCollectionViewLayoutData::componentItems(CGRect rect) {
    std::vector<CompositeComponentCollectionViewLayoutMetrics> metrics;
    for (const auto& item : countData_->flattenedComponentItems()) {
        const auto frames = contentFrames(item);
        const CGRect& frame = frames.collectionViewLayoutFrame;
        if (!meets(frame, rect))
            continue;
        // The part of `rect` on this item, moved into the component's own coordinates. A rect from
        // y 500 to 1100 over a frame from 800 to 1400 shares 800 to 1100, which becomes 0 to 300.
        // The test with meets keeps these edges in order.
        const CGRect shared =
            CGRect::fromEdges(std::max(rect.minX(), frame.minX()), std::max(rect.minY(), frame.minY()),
                              std::min(rect.maxX(), frame.maxX()), std::min(rect.maxY(), frame.maxY()));
        metrics.push_back({item, frames, shared.offsetBy(-frame.minX(), -frame.minY())});
    }
    return metrics;
}

void CompositeCollectionViewLayoutData::prepareComponentLayout() {
    if (hasPreparedComponentLayout_)
        return;
    const auto& items = countData_->flattenedComponentItems();
    for (auto item = items.rbegin(); item != items.rend(); ++item) {
        // Measuring an item measures those it is placed after, back to the first group. Walking
        // from the end, the first item found in the map therefore means that the earlier ones are
        // prepared too, as long as the flattened list runs in group order.
        if (componentItemContentFramesMap_.contains(*item))
            break;
        componentLayout(*item).prepareLayout();
    }
    hasPreparedComponentLayout_ = true;
}

// No frame is derived from the height of the bounds, so only the width is compared, and
// approximately, so that a rounding difference does not count as a change.
bool CompositeCollectionViewLayoutData::isInvalid(CGSize collectionViewBoundsSize) const {
    return !isApproximatelyEqual(collectionViewBoundsSize.width, collectionViewBoundsSize_.width);
}

Ref<UICollectionViewLayoutAttributes> CompositeCollectionViewLayoutData::compositeLayoutAttributes(
    const UICollectionViewLayoutAttributes& attributes, const CompositeComponentItem& componentItem,
    CGRect collectionViewLayoutFrame) {
    auto converted = attributes.copy();
    if (!converted)
        fatalError("A component layout's attributes could not be copied");
    converted->setIndexPath(countData_->globalIndexPath(attributes.indexPath(),
                                                        attributes.representedElementCategory(),
                                                        elementKindOf(attributes), componentItem));
    // Only the centre moves, the size stays: a centre at (160, 40) in a component whose frame
    // starts at (0, 600) becomes (160, 640).
    converted->setCenter(attributes.center() + collectionViewLayoutFrame.origin);
    return converted;
}

std::optional<CompositeCollectionViewLayoutData::Placement>
CompositeCollectionViewLayoutData::placementOf(const CompositeComponentItem& componentItem) const {
    const auto& groups = countData_->componentGroups();
    for (size_t group = 0; group < groups.size(); ++group)
        for (size_t item = 0; item < groups[group].items.size(); ++item)
            if (groups[group].items[item] == componentItem)
                return Placement{group, item};
    return std::nullopt;
}

CGPoint CompositeCollectionViewLayoutData::originOf(const Placement& placement) {
    const auto& groups = countData_->componentGroups();
    // Taking the neighbour's minY hands the same top edge along the whole group. After an item
    // spanning x 0 to 200 at y 300, the next one starts at (200, 300).
    if (placement.item > 0) {
        const CGRect before = contentFrames(groups[placement.group].items[placement.item - 1]).frame();
        return {before.maxX(), before.minY()};
    }
    // The index is tested before it is decremented, so the unsigned value is not used after
    // wrapping, and for group 0 the body does not run. Groups without items are passed over until
    // one with a bottom edge is found.
    for (size_t group = placement.group; group-- > 0;) {
        if (groups[group].items.empty())
            continue;
        CGFloat bottom = 0;
        for (const auto& item : groups[group].items)
            bottom = std::max(bottom, contentFrames(item).frame().maxY());
        return {0, bottom};
    }
    return {};
}

std::optional<CGRect>
CompositeCollectionViewLayoutData::noContentFrame(const CompositeComponentItem& componentItem,
                                                  CGRect layoutFrame) {
    if (std::ranges::find(countData_->noContentComponentItems(), componentItem) ==
        countData_->noContentComponentItems().end())
        return std::nullopt;
    const auto* noContent =
        dynamic_cast<const _BrowseCollectionViewNoContentManaging*>(componentItem.component.get());
    const auto view = noContent ? noContent->noContentView() : nullptr;
    if (!view)
        return std::nullopt;
    // The width is fixed to the layout's and the height left open, so the view reports how tall it
    // needs to be. Only that height is used, directly below the layout frame.
    const CGSize fitted = view->sizeThatFits({layoutFrame.width(), greatestFiniteLength});
    return CGRect{layoutFrame.minX(), layoutFrame.maxY(), layoutFrame.width(), fitted.height};
}

bool meets(CGRect element, CGRect area) {
    // Inclusive comparisons let a separator of zero height at y 100 meet an area from 100 to 200,
    // which the strict test below would drop.
    if (element.isEmpty() || area.isEmpty())
        return element.minX() <= area.maxX() && area.minX() <= element.maxX() &&
               element.minY() <= area.maxY() && area.minY() <= element.maxY();
    // Sharing just an edge is not enough here: an element from 0 to 100 does not meet an area from
    // 100 to 200.
    return element.minX() < area.maxX() && area.minX() < element.maxX() && element.minY() < area.maxY() &&
           area.minY() < element.maxY();
}

} // namespace corvel
