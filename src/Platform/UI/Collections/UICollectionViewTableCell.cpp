#include "Platform/UI/Collections/UICollectionViewTableCell.h"

#include "Platform/UI/Collections/UICollectionView.h"
#include "Platform/UI/Collections/UICollectionViewTableLayout.h"
#include "Platform/UI/Touches/UIPanGestureRecognizer.h"

namespace platform {

void UICollectionViewTableCell::init() {
    UICollectionViewCell::init();
    tableViewCell_ = make<UITableViewCell>(bounds());
    UICollectionViewCell::contentView().addSubview(tableViewCell_);
    tableViewCell_->reorderHandler =
        weakly(this, [](UICollectionViewTableCell& self, UIPanGestureRecognizer& pan) {
            self.reorderDidChange(pan);
        });
    tableViewCell_->trailingSwipeActionsProvider = weakly(this, [](UICollectionViewTableCell& self) {
        UICollectionView* view = self._collectionViewForTableCell();
        const auto layout =
            view ? dynamic_cast<UICollectionViewTableLayout*>(&view->collectionViewLayout()) : nullptr;
        const auto indexPath = view ? view->indexPathForCell(self) : std::nullopt;
        return layout && indexPath ? layout->_trailingSwipeActionsForRowAtIndexPath(*indexPath)
                                   : std::vector<Ref<UISwipeAction>>{};
    });
}

void UICollectionViewTableCell::layoutSubviews() {
    UICollectionViewCell::layoutSubviews();
    tableViewCell_->setFrame(bounds());
    // Subclasses lay out in the content view, which has to have its size by then.
    tableViewCell_->layoutIfNeeded();
}

void UICollectionViewTableCell::setSelected(bool selected) {
    UICollectionViewCell::setSelected(selected);
    tableViewCell_->setSelected(selected);
}

void UICollectionViewTableCell::setHighlighted(bool highlighted) {
    UICollectionViewCell::setHighlighted(highlighted);
    tableViewCell_->setHighlighted(highlighted);
}

void UICollectionViewTableCell::setEditing(bool editing) {
    UICollectionViewCell::setEditing(editing);
    tableViewCell_->setEditing(editing);
}

void UICollectionViewTableCell::prepareForReuse() {
    UICollectionViewCell::prepareForReuse();
    tableViewCell_->prepareForReuse();
}

void UICollectionViewTableCell::applyLayoutAttributes(const UICollectionViewLayoutAttributes& attributes) {
    UICollectionViewCell::applyLayoutAttributes(attributes);
    if (const auto* row = dynamic_cast<const UICollectionViewTableLayoutAttributes*>(&attributes))
        tableViewCell_->_setIsLastRowOfSection(row->isLastInSection);
}

void UICollectionViewTableCell::reorderDidChange(UIGestureRecognizer& recognizer) {
    UICollectionView* view = _collectionViewForTableCell();
    UICollectionView* shownIn = _collectionView();
    if (!view)
        return;
    auto& pan = static_cast<UIPanGestureRecognizer&>(recognizer);
    const CGPoint finger = pan.locationInView(view);
    switch (pan.state()) {
    case UIGestureRecognizerState::began:
        // The movement names the row as the view that shows it numbers it, which a view standing in for
        // that one may number otherwise.
        if (const auto indexPath = shownIn ? shownIn->indexPathForCell(*this) : std::nullopt) {
            // The row keeps the place under the finger where it was picked up, before the finger had to
            // travel a little for the drag to be recognised.
            grabOffset_ = center() - (finger - pan.translationInView(view));
            view->beginInteractiveMovementForItemAtIndexPath(*indexPath);
        }
        break;
    case UIGestureRecognizerState::changed:
        view->updateInteractiveMovementTargetPosition(finger + grabOffset_);
        break;
    case UIGestureRecognizerState::ended:
        view->endInteractiveMovement();
        break;
    case UIGestureRecognizerState::cancelled:
    case UIGestureRecognizerState::failed:
        view->cancelInteractiveMovement();
        break;
    default:
        break;
    }
}

} // namespace platform
