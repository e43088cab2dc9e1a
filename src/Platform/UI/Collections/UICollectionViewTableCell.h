#pragma once

#include "Platform/UI/Collections/UICollectionViewCell.h"
#include "Platform/UI/Collections/UITableViewCell.h"

namespace platform {

/// A cell of a table-style layout: a `UITableViewCell` that fills it gives it a separator, a selection
/// background, a reorder control and swipe actions. Its content view is that of the table cell, so content
/// slides with a swipe.
class UICollectionViewTableCell : public UICollectionViewCell {
public:
    explicit UICollectionViewTableCell(CGRect frame = {}) : UICollectionViewCell(frame) {}

    UITableViewCell& tableViewCell() const { return *tableViewCell_; }
    UIView& contentView() const override { return tableViewCell_->contentView(); }

    void setShowsReorderControl(bool shows) { tableViewCell_->setShowsReorderControl(shows); }

    UIEdgeInsets separatorInset() const { return tableViewCell_->separatorInset(); }
    void setSeparatorInset(UIEdgeInsets inset) { tableViewCell_->setSeparatorInset(inset); }
    UITableViewCellSelectionStyle selectionStyle() const { return tableViewCell_->selectionStyle(); }
    void setSelectionStyle(UITableViewCellSelectionStyle style) { tableViewCell_->setSelectionStyle(style); }

    /// What the row's swipe actions and its reordering are asked of: the collection view that shows the
    /// cell, unless a subclass knows of one that stands for it. A movement begun there still names the
    /// row by its index path in the view that shows it.
    virtual UICollectionView* _collectionViewForTableCell() const { return _collectionView(); }

    void setSelected(bool selected) override;
    void setHighlighted(bool highlighted) override;
    void setEditing(bool editing) override;
    void prepareForReuse() override;
    void applyLayoutAttributes(const UICollectionViewLayoutAttributes& attributes) override;

protected:
    void init() override;
    void layoutSubviews() override;

private:
    void reorderDidChange(UIGestureRecognizer& pan);

    Ref<UITableViewCell> tableViewCell_;
    CGPoint grabOffset_;
};

} // namespace platform
