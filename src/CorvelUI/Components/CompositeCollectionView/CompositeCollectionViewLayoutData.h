#pragma once

#include "CorvelUI/Components/CompositeCollectionView/CompositeCollectionViewCountData.h"
#include "CorvelUI/Components/CompositeCollectionView/CompositeComponentCollectionViewLayoutMetrics.h"

namespace corvel {

/// Where every component item of one count data lies, for one size of the composite content area. Items of
/// a group sit side by side; each group starts below the lowest item of the group before it. Each result is
/// worked out when first asked and kept for the object's life: a new size or new counts take a new object.
/// Main thread only.
class CompositeCollectionViewLayoutData : public Object {
public:
    CompositeCollectionViewLayoutData(Ref<CompositeCollectionViewCountData> countData,
                                      CGSize collectionViewBoundsSize, CGFloat displayScale);

    const Ref<CompositeCollectionViewCountData>& countData() const { return countData_; }
    CGSize collectionViewBoundsSize() const { return collectionViewBoundsSize_; }
    CGFloat displayScale() const { return displayScale_; }

    CGSize contentSize();

    /// Zero frames for an item that is in no group.
    CompositeComponentCollectionViewContentFrames contentFrames(const CompositeComponentItem& componentItem);

    /// The items whose content meets `rect`, in order.
    std::vector<CompositeComponentCollectionViewLayoutMetrics> componentItems(CGRect rect);

    /// Prepares the component layouts that have not been measured yet, once.
    void prepareComponentLayout();

    /// Whether a content area of `size` needs other frames: only a change of width does.
    bool isInvalid(CGSize collectionViewBoundsSize) const;

    /// `attributes` of a component's element, moved onto its content at `collectionViewLayoutFrame` and
    /// numbered in the composite view. The component's own object is left alone.
    Ref<UICollectionViewLayoutAttributes>
    compositeLayoutAttributes(const UICollectionViewLayoutAttributes& attributes,
                              const CompositeComponentItem& componentItem, CGRect collectionViewLayoutFrame);

private:
    struct Placement {
        size_t group;
        size_t item;
    };
    std::optional<Placement> placementOf(const CompositeComponentItem& componentItem) const;
    CGPoint originOf(const Placement& placement);
    std::optional<CGRect> noContentFrame(const CompositeComponentItem& componentItem, CGRect layoutFrame);

    Ref<CompositeCollectionViewCountData> countData_;
    CGSize collectionViewBoundsSize_;
    CGFloat displayScale_;
    std::optional<CGSize> computedContentSize_;
    bool hasPreparedComponentLayout_ = false;
    std::unordered_map<CompositeComponentItem, CompositeComponentCollectionViewContentFrames>
        componentItemContentFramesMap_;
};

/// Whether `element` lies at least partly on `area`; an element of no size also when it is on an edge, as a
/// collection view counts it.
bool meets(CGRect element, CGRect area);

} // namespace corvel
