#pragma once

#include "CorvelUI/Utilities/Namespace.h"
#include "Platform/UI/Collections/UICollectionViewTableCell.h"

namespace platform {
class NSCoder;
}

namespace corvel {

/// The base of the list-style cells. A table cell that can live in a composite collection view and still
/// behave as a row of its own component: it remembers where it was last placed, leaves the section-edge
/// separators of its hosted row as their owner set them, and gives the row its own background colour.
/// Main thread only.
class CompositeCollectionViewAwareTableCell : public UICollectionViewTableCell {
public:
    explicit CompositeCollectionViewAwareTableCell(CGRect frame = {}) : UICollectionViewTableCell(frame) {}
    /// Placed nowhere yet, like a new cell.
    explicit CompositeCollectionViewAwareTableCell(const NSCoder&)
        : CompositeCollectionViewAwareTableCell() {}

    /// Of the attributes most recently applied; none before any.
    const std::optional<IndexPath>& lastAppliedIndexPath() const { return lastAppliedIndexPath_; }

    UICollectionView* _collectionViewForTableCell() const override;

    /// The row's separators at the top and the bottom of its section stay as they were: only code that sets
    /// them decides them.
    void applyLayoutAttributes(const UICollectionViewLayoutAttributes& attributes) override;

    void setBackgroundColor(std::optional<UIColor> color) override;

private:
    std::optional<IndexPath> lastAppliedIndexPath_;
};

} // namespace corvel
