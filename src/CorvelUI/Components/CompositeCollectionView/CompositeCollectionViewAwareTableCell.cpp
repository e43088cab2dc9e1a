#include "CorvelUI/Components/CompositeCollectionView/CompositeCollectionViewAwareTableCell.h"

#include "CorvelUI/Components/CompositeCollectionView/CompositeCollectionView.h"
#include "CorvelUI/Components/CompositeCollectionView/CompositeCollectionViewController.h"
#include "CorvelUI/Components/CompositeCollectionView/CompositeComponentCollectionView.h"

namespace corvel {

UICollectionView* CompositeCollectionViewAwareTableCell::_collectionViewForTableCell() const {
    // In a composite view the row's swipe actions and reordering belong to its component, which numbers
    // the row locally in its own collection view.
    UICollectionView* view = UICollectionViewTableCell::_collectionViewForTableCell();
    const auto* composite = dynamic_cast<const CompositeCollectionView*>(view);
    if (!composite)
        return view;
    const auto controller =
        std::dynamic_pointer_cast<CompositeCollectionViewController>(composite->dataSource());
    if (!controller || !lastAppliedIndexPath_)
        return view;
    const auto owner = controller->countData()->componentItemAndLocalIndexPath(
        *lastAppliedIndexPath_, UICollectionElementCategory::cell, std::nullopt);
    if (!owner)
        return view;
    return owner->componentItem.component->compositeComponentCollectionView().get();
}

void CompositeCollectionViewAwareTableCell::applyLayoutAttributes(
    const UICollectionViewLayoutAttributes& attributes) {
    // First, so that what the base does already finds the cell where it now is.
    lastAppliedIndexPath_ = attributes.indexPath();
    UITableViewCell& row = tableViewCell();
    const bool drawsTop = row._drawsSeparatorAtTopOfSection();
    const bool drawsBottom = row._drawsSeparatorAtBottomOfSection();
    UICollectionViewTableCell::applyLayoutAttributes(attributes);
    row._setDrawsSeparatorAtTopOfSection(drawsTop);
    row._setDrawsSeparatorAtBottomOfSection(drawsBottom);
}

void CompositeCollectionViewAwareTableCell::setBackgroundColor(std::optional<UIColor> color) {
    UICollectionViewTableCell::setBackgroundColor(color);
    tableViewCell().setBackgroundColor(backgroundColor());
}

} // namespace corvel
