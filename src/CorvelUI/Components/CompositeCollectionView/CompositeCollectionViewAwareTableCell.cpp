#include "CorvelUI/Components/CompositeCollectionView/CompositeCollectionViewAwareTableCell.h"

namespace corvel {

UICollectionView* CompositeCollectionViewAwareTableCell::_collectionViewForTableCell() const {
    // TODO: in a composite view, the own collection view of the component at lastAppliedIndexPath.
    return UICollectionViewTableCell::_collectionViewForTableCell();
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
