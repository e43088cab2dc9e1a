#pragma once

#include "CorvelUI/Components/CompositeCollectionView/CompositeCollectionViewLayout.h"
#include "Platform/UI/Collections/UICollectionView.h"

namespace corvel {

/// The one scrolling collection view in which a composite collection view controller stitches together the
/// sections of its components. Its layout is always a `CompositeCollectionViewLayout`, and its data source
/// and delegate are always a `CompositeCollectionViewController`. It places the no-content view of each
/// component without content, gives each view it lays out the layout insets of the component that owns it,
/// and lets its layout know when a batch update is under way. Made by the controller, which owns it. Main
/// thread only.
class CompositeCollectionView : public UICollectionView {
public:
    CompositeCollectionView(CGRect frame, Ref<UICollectionViewLayout> layout);
    /// An archive here keeps no layout, so the view starts with a new one of the one class it works with.
    explicit CompositeCollectionView(const NSCoder&);

    /// Layout passes are skipped until the matching end, which catches up with one if any was skipped.
    /// Pairs nest.
    void beginIgnoringLayoutSubviews();
    void endIgnoringLayoutSubviews();
    long layoutSubviewsIgnoreCount() const { return layoutSubviewsIgnoreCount_; }

    /// True from the start of a batch's updates until the batch has been handed to the layout.
    bool isPerformingBatchUpdates() const { return isPerformingBatchUpdates_; }
    void setIsPerformingBatchUpdates(bool performing) { isPerformingBatchUpdates_ = performing; }

    /// Any other layout is a programmer error.
    CompositeCollectionViewLayout& compositeCollectionViewLayout() const;

    void setCollectionViewLayout(Ref<UICollectionViewLayout> layout) override;
    void setDataSource(WeakRef<UICollectionViewDataSource> dataSource) override;
    void setDelegate(WeakRef<UIScrollViewDelegate> delegate) override;

    // Each reads as on when this view or any component's own collection view has it on; setting one sets
    // only this view's.
    bool allowsSelection() const override;
    bool allowsMultipleSelection() const override;
    bool _allowsSelectionDuringEditing() const override;
    bool _allowsMultipleSelectionDuringEditing() const override;

    void performBatchUpdates(const Block& updates, UIView::Completion completion = nullptr) override;

    void _applyLayoutAttributes(UICollectionViewLayoutAttributes* attributes,
                                UICollectionReusableView* view) override;

    /// Cells are never faded when the bounds change during a rotation.
    bool _shouldFadeCellsForBoundChangeWhileRotating() const override { return false; }

protected:
    void layoutSubviews() override;

private:
    void placeNoContentViews();
    bool anyComponentAllows(bool (UICollectionView::*setting)() const) const;

    long layoutSubviewsIgnoreCount_ = 0;
    bool didIgnoreLayoutSubviews_ = false;
    bool isPerformingBatchUpdates_ = false;
    /// The no-content views this view has placed, so that one whose item has left the list is taken away.
    std::vector<WeakRef<UIView>> placedNoContentViews_;
};

} // namespace corvel
