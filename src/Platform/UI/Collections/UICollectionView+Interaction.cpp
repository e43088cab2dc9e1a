/*
 * Turns touches and program calls into selection, highlighting, scrolling, edit mode and the
 * dragging of one item. A touch that goes down highlights a cell, and lifting it on that same cell
 * selects or deselects it, with the delegate asked and told; the program's own select and deselect
 * calls leave the delegate out. A drag lives in `movement_` from begin to end or cancel. While it
 * lasts, the views, the selection and `counts_` are renumbered at each change of place, and the
 * data source hears of the move once, when it ends somewhere new. Near the top or bottom edge a
 * display link scrolls the content and feeds the shifted position back into the same update
 * method.
 */
#include "Platform/UI/Collections/UICollectionView.h"

#include "Platform/Layers/CADisplayLink.h"
#include "Platform/UI/Touches/UITouch.h"

#include <algorithm>

namespace platform {

namespace {

/// How near an edge a moving item has to be for the content to scroll under it, and how fast it scrolls
/// at the very edge: slow enough that a person can still choose a row.
constexpr CGFloat autoScrollZone = 60;
constexpr CGFloat autoScrollMaximumSpeed = 8; // points per frame

} // namespace

// MARK: Selection

bool UICollectionView::allowsSelectionNow() const {
    return isEditing_ ? _allowsSelectionDuringEditing() : allowsSelection();
}

bool UICollectionView::allowsMultipleSelectionNow() const {
    return isEditing_ ? _allowsMultipleSelectionDuringEditing() : allowsMultipleSelection();
}

// Without an index path this clears the whole selection and ignores `position`.
void UICollectionView::selectItemAtIndexPath(const std::optional<IndexPath>& indexPath, bool animated,
                                             UICollectionViewScrollPosition position) {
    if (!indexPath) {
        for (const auto& path : indexPathsForSelectedItems())
            deselectItemAtIndexPath(path, animated);
        return;
    }
    // With single selection the others go first. The item itself is spared, so selecting it again
    // does not switch its cell off and on.
    if (!allowsMultipleSelectionNow())
        for (const auto& path : indexPathsForSelectedItems())
            if (path != *indexPath)
                deselectItemAtIndexPath(path, animated);
    // `selected_` is the record of the selection; a cell merely shows it. An item without a cell
    // at the moment is still selected.
    selected_.insert(*indexPath);
    if (const auto cell = cellForItemAtIndexPath(*indexPath))
        cell->setSelected(true);
    if (position != UICollectionViewScrollPosition::none)
        scrollToItemAtIndexPath(*indexPath, position, animated);
}

void UICollectionView::deselectItemAtIndexPath(const IndexPath& indexPath, bool animated) {
    // An item that was not selected ends here, so its cell is left alone and no animation starts.
    if (!selected_.erase(indexPath))
        return;
    if (const auto cell = cellForItemAtIndexPath(indexPath)) {
        if (animated)
            UIView::animate(updateAnimationDuration, [&] { cell->setSelected(false); });
        else
            cell->setSelected(false);
    }
}

void UICollectionView::selectFromTouch(const IndexPath& indexPath) {
    const auto delegate = collectionViewDelegate();
    // With multiple selection a tap on a selected item takes it out again. With single selection
    // the same tap runs on as a selection, and the delegate hears of it once more.
    if (allowsMultipleSelectionNow() && selected_.contains(indexPath)) {
        deselectFromTouch(indexPath);
        return;
    }
    if (delegate && !delegate->shouldSelectItemAtIndexPath(*this, indexPath))
        return;
    // The others leave through `deselectFromTouch`, so that the delegate is asked and told about
    // them; `selectItemAtIndexPath` would drop them without a word.
    if (!allowsMultipleSelectionNow())
        for (const auto& path : indexPathsForSelectedItems())
            if (path != indexPath)
                deselectFromTouch(path);
    selectItemAtIndexPath(indexPath, false, UICollectionViewScrollPosition::none);
    if (delegate)
        delegate->didSelectItemAtIndexPath(*this, indexPath);
}

void UICollectionView::deselectFromTouch(const IndexPath& indexPath) {
    const auto delegate = collectionViewDelegate();
    if (delegate && !delegate->shouldDeselectItemAtIndexPath(*this, indexPath))
        return;
    deselectItemAtIndexPath(indexPath, false);
    if (delegate)
        delegate->didDeselectItemAtIndexPath(*this, indexPath);
}

// Keeps at most one item highlighted. The old one is taken off and reported before the new one is
// asked about, and if the delegate refuses the new one, nothing is highlighted.
void UICollectionView::setHighlightedItem(const std::optional<IndexPath>& indexPath) {
    if (highlighted_ == indexPath)
        return;
    const auto delegate = collectionViewDelegate();
    // `highlighted_` is emptied before the cell and the delegate are called, so code they run no
    // longer finds the old item there.
    if (const auto previous = std::exchange(highlighted_, std::nullopt)) {
        if (const auto cell = cellForItemAtIndexPath(*previous))
            cell->setHighlighted(false);
        if (delegate)
            delegate->didUnhighlightItemAtIndexPath(*this, *previous);
    }
    if (!indexPath || (delegate && !delegate->shouldHighlightItemAtIndexPath(*this, *indexPath)))
        return;
    highlighted_ = indexPath;
    if (const auto cell = cellForItemAtIndexPath(*indexPath))
        cell->setHighlighted(true);
    if (delegate)
        delegate->didHighlightItemAtIndexPath(*this, *indexPath);
}

// Climbs from the touched view to the direct subview of the collection view that holds it, so a
// touch on a label deep inside a cell counts for the cell. If that subview is not a cell, such as
// a header, there is no index path.
std::optional<IndexPath> UICollectionView::indexPathOfTouchedCell(UITouch& touch) const {
    for (UIView* view = touch.view(); view && view != this; view = view->superview())
        if (view->superview() == this)
            if (const auto cell = dynamic_cast<UICollectionViewCell*>(view))
                return indexPathForCell(*cell);
    return std::nullopt;
}

void UICollectionView::touchesBegan(UITouch& touch) {
    // Recorded ahead of the check below, so `_currentTouch` knows the touch even when nothing may
    // be selected. The reference is weak and does not keep the touch alive.
    currentTouch_ = weak(&touch);
    if (!allowsSelectionNow() || movement_)
        return;
    setHighlightedItem(indexPathOfTouchedCell(touch));
}

Ref<UITouch> UICollectionView::_currentTouch() const {
    Ref<UITouch> touch = currentTouch_.lock();
    return touch && touch->isDown() ? touch : nullptr;
}

void UICollectionView::touchesMoved(UITouch& touch) {
    // Leaving the cell ends the highlight for good: coming back does not restore it, so lifting
    // the finger there selects nothing.
    if (highlighted_ && indexPathOfTouchedCell(touch) != highlighted_)
        setHighlightedItem(std::nullopt);
}

void UICollectionView::touchesEnded(UITouch& touch) {
    // Read before the highlight is cleared, since the highlight is what remembers where the touch
    // began. An item whose highlight the delegate refused is therefore not selected either.
    const auto touched = highlighted_;
    setHighlightedItem(std::nullopt);
    if (touched && indexPathOfTouchedCell(touch) == touched && allowsSelectionNow())
        selectFromTouch(*touched);
}

void UICollectionView::touchesCancelled(UITouch&) {
    setHighlightedItem(std::nullopt);
}

// MARK: Scrolling and editing

void UICollectionView::scrollToItemAtIndexPath(const IndexPath& indexPath,
                                               UICollectionViewScrollPosition position, bool animated) {
    const auto attributes = layoutAttributesForItemAtIndexPath(indexPath);
    if (!attributes)
        return;
    const CGRect frame = attributes->frame;
    const UIEdgeInsets inset = adjustedContentInset();
    // The height left between the insets. With bounds 800 high and insets of 100 above and 50
    // below, it is 650.
    const CGFloat visibleHeight = bounds().height() - inset.top - inset.bottom;
    CGFloat y = contentOffset().y;
    // Item frames are in content coordinates, and the visible strip begins at the offset plus the
    // top inset. For that strip of 650 and an item from 1000 to 1050, `top` gives 1000 - 100 =
    // 900, `centeredVertically` 1025 - 100 - 325 = 600, and `bottom` 1050 - 100 - 650 = 300.
    switch (position) {
    case UICollectionViewScrollPosition::top:
        y = frame.minY() - inset.top;
        break;
    case UICollectionViewScrollPosition::centeredVertically:
        y = frame.midY() - inset.top - visibleHeight / 2;
        break;
    case UICollectionViewScrollPosition::bottom:
        y = frame.maxY() - inset.top - visibleHeight;
        break;
    case UICollectionViewScrollPosition::none:
        // Just far enough to show it whole.
        if (frame.minY() < y + inset.top)
            y = frame.minY() - inset.top;
        else if (frame.maxY() > y + inset.top + visibleHeight)
            y = frame.maxY() - inset.top - visibleHeight;
        break;
    }
    setContentOffsetAnimated(clampedContentOffset({contentOffset().x, y}), animated);
}

void UICollectionView::setEditing(bool editing) {
    if (isEditing_ == editing)
        return;
    isEditing_ = editing;
    for (const auto& cell : visibleCells())
        cell->setEditing(editing);
    // A layout that cannot be edited is not told of the mode, but it is invalidated below all the
    // same.
    if (layout_->canBeEdited())
        layout_->setEditing(editing);
    layout_->invalidateLayout();
}

// MARK: Interactive movement

bool UICollectionView::beginInteractiveMovementForItemAtIndexPath(const IndexPath& indexPath) {
    const auto source = dataSource();
    // One movement at a time, and none inside a batch: both renumber the items, each from its own
    // `counts_`.
    if (movement_ || batch_ || !source || indexPath.count() < 2 ||
        !source->canMoveItemAtIndexPath(*this, indexPath))
        return false;
    const auto attributes = layoutAttributesForItemAtIndexPath(indexPath);
    if (!attributes)
        return false;
    // `touchesEnded` selects what is highlighted, so without this the finger that drops the item
    // could also select it.
    setHighlightedItem(std::nullopt);
    // The item starts at its own centre, with its original and current places equal. Calling
    // `counts()` here also loads `counts_`, which `moveInteractiveItem` dereferences, and the copy
    // lets a cancelled movement put them back.
    movement_ = Movement{indexPath, indexPath, attributes->center(), counts(), nullptr};
    _invalidateLayoutWithContext(layout_->makeInvalidationContext());
    return true;
}

void UICollectionView::updateInteractiveMovementTargetPosition(CGPoint position) {
    if (!movement_)
        return;
    movement_->position = position;
    const auto proposed = layout_->targetIndexPathForInteractivelyMovingItem(movement_->current, position);
    if (proposed && *proposed != movement_->current) {
        IndexPath target = *proposed;
        // The delegate may redirect the item, and is given the place where the movement began
        // rather than the one reached so far. If it answers with the current place, the item
        // stays.
        if (const auto delegate = collectionViewDelegate())
            target = delegate->targetIndexPathForMoveFromItemAtIndexPath(*this, movement_->original, target);
        if (target != movement_->current)
            moveInteractiveItem(target);
    }
    // Needed even if the item kept its place, because it follows `position`. `current` is read
    // after a possible move, so it names the item by its new index path.
    const auto context = layout_->makeInvalidationContext();
    context->interactiveMovementTarget = position;
    context->invalidateItemsAtIndexPaths({movement_->current});
    layout_->invalidateLayoutWithContext(context);
    autoScrollDuringMovement();
}

void UICollectionView::moveInteractiveItem(const IndexPath& target) {
    const IndexPath from = movement_->current;
    auto& all = *counts_;
    // An item coming from another section may also be put just past the last one. With sections of
    // 3 and 2 items, moving 0.0 to 1.2 is valid, as 2 < 2 + 1, while 0.0 to 0.3 is not, as 3 < 3
    // fails.
    const auto validTarget = target.count() >= 2 && target.section() >= 0 &&
                             target.section() < static_cast<long>(all.size()) && target.item() >= 0 &&
                             target.item() < all[target.section()] + (target.section() != from.section());
    if (!validTarget)
        return;
    // The counts are adjusted by hand, since the data source does not know of the move yet. Within
    // one section the two steps cancel out.
    --all[from.section()];
    ++all[target.section()];
    // Every item between the two places moves up or down by one.
    const auto move = [&](const IndexPath& path) -> std::optional<IndexPath> {
        // The gap left behind is closed first, then one is opened at the target. Moving 0.1 to 0.3
        // turns item 2 into 1 and item 3 into 2, while item 4 drops to 3 and is pushed back to 4.
        if (path == from)
            return target;
        IndexPath moved = path;
        long item = path.item();
        if (path.section() == from.section() && item > from.item())
            --item;
        if (path.section() == target.section() && item >= target.item())
            ++item;
        return IndexPath::forItem(item, path.section());
    };
    remapViewsAndSelection(
        move, [](const IndexPath& path) { return path; }, false);
    movement_->current = target;
    const auto context = layout_->makeInvalidationContext();
    context->_setPreviousIndexPathsForInteractivelyMovingItems(std::vector<IndexPath>{from});
    context->_setTargetIndexPathsForInteractivelyMovingItems(std::vector<IndexPath>{target});
    context->interactiveMovementTarget = movement_->position;
    context->_setInvalidateDataSourceCounts(from.section() != target.section());
    layout_->invalidateLayoutWithContext(context);
    scheduleUpdateAnimation({});
}

// Points to scroll per frame, negative towards the top, growing evenly as the item nears an edge.
// At 15 points below the top edge it is -8 * (60 - 15) / 60 = -6; beyond the edge it stays at 8
// either way. It needs a movement in progress.
CGFloat UICollectionView::autoScrollSpeed() const {
    const UIEdgeInsets inset = adjustedContentInset();
    const CGFloat top = contentOffset().y + inset.top;
    const CGFloat bottom = contentOffset().y + bounds().height() - inset.bottom;
    const CGFloat y = movement_->position.y;
    if (y < top + autoScrollZone)
        return -autoScrollMaximumSpeed * std::min(1.0, (top + autoScrollZone - y) / autoScrollZone);
    if (y > bottom - autoScrollZone)
        return autoScrollMaximumSpeed * std::min(1.0, (y - (bottom - autoScrollZone)) / autoScrollZone);
    return 0;
}

void UICollectionView::autoScrollDuringMovement() {
    const CGFloat speed = autoScrollSpeed();
    const CGPoint next = clampedContentOffset({contentOffset().x, contentOffset().y + speed});
    // Stops in the middle of the view, and also once the content can go no further, where the
    // clamped offset equals the present one.
    if (speed == 0 || next == contentOffset()) {
        if (movement_->autoScroll)
            movement_->autoScroll->invalidate();
        movement_->autoScroll = nullptr;
        return;
    }
    // A link that is already running works out its speed anew each frame, so a second one would
    // scroll twice.
    if (movement_->autoScroll)
        return;
    movement_->autoScroll = make<CADisplayLink>(weakly(this, [](UICollectionView& self, CADisplayLink&) {
        if (!self.movement_)
            return;
        const CGPoint before = self.contentOffset();
        self.setContentOffset(self.clampedContentOffset({before.x, before.y + self.autoScrollSpeed()}));
        // The finger stays where it is on screen, so the item it holds travels with the content.
        const CGFloat moved = self.contentOffset().y - before.y;
        // Moves the item by what the content really travelled, which is less than the speed when
        // the offset was clamped. The call also comes back to `autoScrollDuringMovement`, which is
        // how the link stops itself.
        const CGPoint position = self.movement_->position;
        self.updateInteractiveMovementTargetPosition({position.x, position.y + moved});
    }));
    movement_->autoScroll->addToRunLoop();
}

void UICollectionView::endInteractiveMovement() {
    finishMovement(false);
}

void UICollectionView::cancelInteractiveMovement() {
    finishMovement(true);
}

void UICollectionView::finishMovement(bool cancelled) {
    if (!movement_)
        return;
    if (movement_->autoScroll)
        movement_->autoScroll->invalidate();
    // The movement is taken out before the data source is called, so calls that come back from
    // there find none in progress.
    Movement movement = std::move(*movement_);
    movement_.reset();
    if (cancelled) {
        if (movement.current != movement.original) {
            // Put back for a moment because `moveInteractiveItem` works on `movement_`: it
            // renumbers views and selection from the current place to the original one.
            movement_ = movement;
            moveInteractiveItem(movement.original);
            movement_.reset();
        }
        counts_ = movement.originalCounts;
    } else if (movement.current != movement.original) {
        // The data source hears of one move from start to finish, whatever places the item passed.
        // It has to change its data before the counts are dropped, since the next `counts()` asks
        // it again.
        if (const auto source = dataSource())
            source->moveItemAtIndexPath(*this, movement.original, movement.current);
        counts_.reset();
    }
    const auto context = layout_->makeInvalidationContext();
    context->_setPreviousIndexPathsForInteractivelyMovingItems(std::vector<IndexPath>{movement.original});
    context->_setTargetIndexPathsForInteractivelyMovingItems(std::vector<IndexPath>{movement.current});
    context->interactiveMovementCancelled = cancelled;
    context->_setInvalidateDataSourceCounts(!cancelled);
    layout_->invalidateLayoutWithContext(context);
    scheduleUpdateAnimation({});
}

} // namespace platform
