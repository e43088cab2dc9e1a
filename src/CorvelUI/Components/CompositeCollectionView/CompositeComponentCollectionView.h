#pragma once

#include "CorvelUI/Components/CompositeCollectionView/CompositeCollectionViewLayout.h"
#include "Platform/UI/Collections/UICollectionView.h"

namespace corvel {

/// The collection view that a component keeps as its own. Placed in a composite collection view, it is no
/// longer shown itself: the component's cells live in the composite view. Main thread only.
class CompositeComponentCollectionView : public UICollectionView {
public:
    using UICollectionView::UICollectionView;

    /// Folds what `context` invalidates in the component into `compositeContext`, numbered in the composite
    /// view by `countData`. The flags always carry over, and so do moving items; the invalidated elements
    /// only when `includingInvalidatedElements`.
    virtual void
    mergeInvalidationContext(const UICollectionViewLayoutInvalidationContext& context,
                             CompositeCollectionViewLayout::InvalidationContext& compositeContext,
                             CompositeCollectionViewCountData& countData,
                             const CompositeComponentItem& componentItem, bool includingInvalidatedElements);
};

} // namespace corvel
