/*
 * Places table rows and section headers from running sums of heights. `prepareLayout` has
 * `computeMetrics` fill `sections_` when the sums are marked stale or the width has changed, and
 * the content size, the frames and the movement targets are read from there. Invalidating only
 * marks the sums, so queries before the next preparation still answer from the old ones. Row
 * frames come straight from the sums, while a floating header's frame also depends on the scroll
 * position at the time of the query.
 */
#include "Platform/UI/Collections/UICollectionViewTableLayout.h"

#include "Platform/UI/Collections/UICollectionView.h"

#include <algorithm>

namespace platform {

namespace {

/// Whether an element from `top` to `bottom` shows in `rect`. One of no height shows on the rectangle's
/// edges too, so that rows of height 0 still get cells.
bool reaches(CGFloat top, CGFloat bottom, CGRect rect) {
    // Both edges count: a row of no height at 100 or at 200 shows in a rectangle from 100 to 200.
    if (bottom <= top)
        return top >= rect.minY() && top <= rect.maxY();
    // Strict on both sides, so a row from 56 to 100 does not show in a rectangle that starts at
    // 100.
    return top < rect.maxY() && bottom > rect.minY();
}

} // namespace

CGFloat UICollectionViewDelegateTableLayout::heightForRowAtIndexPath(UICollectionView&,
                                                                     UICollectionViewTableLayout&,
                                                                     const IndexPath&) {
    // The same constant that `computeMetrics` uses when there is no table delegate, so both cases
    // give equal rows.
    return UICollectionViewTableLayout::rowHeight;
}

CGFloat UICollectionViewDelegateTableLayout::heightForHeaderInSection(UICollectionView&,
                                                                      UICollectionViewTableLayout&, long) {
    return UICollectionViewTableLayout::sectionHeaderHeight;
}

Ref<UICollectionViewLayoutAttributes> UICollectionViewTableLayoutAttributes::copy() const {
    // Made as this class rather than the base, so that the three flags have somewhere to go.
    auto copy = make<UICollectionViewTableLayoutAttributes>();
    copyInto(*copy);
    copy->isFirstInSection = isFirstInSection;
    copy->isLastInSection = isLastInSection;
    copy->floating = floating;
    return copy;
}

bool UICollectionViewTableLayoutAttributes::isEqual(const UICollectionViewLayoutAttributes& other) const {
    // Attributes of another class fail the cast and so compare unequal, even with the same frame
    // and path.
    const auto* table = dynamic_cast<const UICollectionViewTableLayoutAttributes*>(&other);
    return table && UICollectionViewLayoutAttributes::isEqual(other) &&
           isFirstInSection == table->isFirstInSection && isLastInSection == table->isLastInSection &&
           floating == table->floating;
}

// Floating changes where a header is drawn, not the heights, so the sums are not marked stale
// here.
void UICollectionViewTableLayout::_setFloatingElementKinds(std::vector<std::string> kinds) {
    floatingKinds_ = std::move(kinds);
    invalidateLayout();
}

// Null without a collection view, without a delegate, or with one that is not a table delegate. It
// is looked up at each call, so a replaced delegate is not held on to.
UICollectionViewDelegateTableLayout* UICollectionViewTableLayout::tableDelegate() const {
    return collectionView() ? dynamic_cast<UICollectionViewDelegateTableLayout*>(
                                  collectionView()->collectionViewDelegate().get())
                            : nullptr;
}

void UICollectionViewTableLayout::invalidateLayoutWithContext(
    const Ref<UICollectionViewLayoutInvalidationContext>& context) {
    const auto& moving = context->previousIndexPathsForInteractivelyMovingItems();
    // Rows that change places take their heights with them, so a movement that names rows needs
    // new sums. An empty list moves nothing and keeps them, as does a context that names only
    // stale items.
    if (context->invalidateDataSourceCounts() || (moving && !moving->empty()))
        metricsAreValid_ = false;
    UICollectionViewLayout::invalidateLayoutWithContext(context);
}

bool UICollectionViewTableLayout::shouldInvalidateLayoutForBoundsChange(CGRect newBounds) {
    const UICollectionView* view = collectionView();
    if (!view)
        return false;
    // Preparing at a width other than the one last measured measures the rows again.
    if (newBounds.width() != view->bounds().width())
        return true;
    // Scrolling moves only the floating headers, which are placed afresh at each query.
    return !floatingKinds_.empty() && newBounds.origin != view->bounds().origin;
}

// The value is not kept: no frame depends on it, and only a new layout pass is asked for.
void UICollectionViewTableLayout::setEditing(bool) {
    invalidateLayout();
}

void UICollectionViewTableLayout::prepareLayout() {
    UICollectionViewLayout::prepareLayout();
    if (!collectionView())
        return;
    // The width is compared as well because a change of bounds can lead here with the sums still
    // marked valid, while a delegate's heights may depend on the width.
    if (!metricsAreValid_ || width_ != collectionView()->bounds().width())
        computeMetrics();
}

void UICollectionViewTableLayout::computeMetrics() {
    // Marked valid first: a height callback that asks the collection view for a cell must not start over.
    metricsAreValid_ = true;
    UICollectionView& view = *collectionView();
    // Stored before the delegate is asked for heights, since a nested `prepareLayout` compares it
    // too and would otherwise measure again.
    width_ = view.bounds().width();
    UICollectionViewDelegateTableLayout* delegate = tableDelegate();
    const long count = view.numberOfSections();
    sections_.assign(static_cast<size_t>(count), {});
    CGFloat y = 0;
    for (long index = 0; index < count; ++index) {
        Section& section = sections_[index];
        section.top = y;
        // A negative height counts as 0, here and for rows. That keeps the tops in ascending
        // order, which the binary searches rely on.
        section.headerHeight = std::max<CGFloat>(
            0, delegate ? delegate->heightForHeaderInSection(view, *this, index) : sectionHeaderHeight);
        y += section.headerHeight;
        const long rows = view.numberOfItemsInSection(index);
        section.rowTops.reserve(static_cast<size_t>(rows) + 1);
        for (long row = 0; row < rows; ++row) {
            section.rowTops.push_back(y);
            y += std::max<CGFloat>(
                0, delegate ? delegate->heightForRowAtIndexPath(view, *this, IndexPath::forItem(row, index))
                            : rowHeight);
        }
        // Closes the list even for a section without rows, so `bottom()` has an entry to read and
        // the row count is the size less one. A section at 0 with a header of 20 and two rows of
        // 44 gets 20, 64, 108.
        section.rowTops.push_back(y);
    }
}

CGSize UICollectionViewTableLayout::collectionViewContentSize() const {
    // The sums run on through the sections, so the end of the last one is the whole height.
    return {width_, sections_.empty() ? 0 : sections_.back().bottom()};
}

bool UICollectionViewTableLayout::isFloating(const std::string& kind) const {
    return std::ranges::find(floatingKinds_, kind) != floatingKinds_.end();
}

CGFloat UICollectionViewTableLayout::visibleTop() const {
    const UICollectionView& view = *collectionView();
    // With bounds that start at -50 and a top inset of 50, this gives 0, the start of the content.
    return view.bounds().minY() + view.adjustedContentInset().top;
}

CGRect UICollectionViewTableLayout::headerFrame(long index) const {
    const Section& section = sections_[index];
    CGFloat y = section.top;
    // For a section from 100 to 300 with a header of 20, a visible top of 50 gives 100, 150 gives
    // 150, and 290 gives 280, where the header ends with its section. The inner `max` keeps the
    // bounds in the order that `std::clamp` requires.
    if (isFloating(UICollectionElementKindSectionHeader)) {
        // Pinned under the top edge while the section is there, and pushed up by the next section's header.
        y = std::clamp(visibleTop(), section.top,
                       std::max(section.top, section.bottom() - section.headerHeight));
    }
    return {0, y, width_, section.headerHeight};
}

// With row tops 20, 64, 108, a `y` of 64 gives row 0, whose bottom just touches it, 65 gives row
// 1, and 200 gives 2, the row count.
long UICollectionViewTableLayout::firstRowReaching(const Section& section, CGFloat y) {
    // rowTops[i + 1] is the bottom of row i.
    const auto bottom = std::lower_bound(section.rowTops.begin() + 1, section.rowTops.end(), y);
    return static_cast<long>(bottom - (section.rowTops.begin() + 1));
}

// Gives the section count when `y` lies beyond the last section, so callers' loops then do not
// run.
long UICollectionViewTableLayout::firstSectionReaching(CGFloat y) const {
    const auto found =
        std::ranges::lower_bound(sections_, y, {}, [](const Section& section) { return section.bottom(); });
    return static_cast<long>(found - sections_.begin());
}

// Checks no range: callers pass a section and a row that exist.
Ref<UICollectionViewLayoutAttributes> UICollectionViewTableLayout::rowAttributes(long index, long row) const {
    const Section& section = sections_[index];
    auto attributes = make<UICollectionViewTableLayoutAttributes>();
    attributes->setElement(UICollectionElementCategory::cell, {}, IndexPath::forItem(row, index));
    attributes->frame = {0, section.rowTops[row], width_, section.rowTops[row + 1] - section.rowTops[row]};
    attributes->isFirstInSection = row == 0;
    // The list has one entry more than there are rows: of three rows, row 2 is the last, as 2 + 2
    // equals the size of 4.
    attributes->isLastInSection = row + 2 == static_cast<long>(section.rowTops.size());
    return attributes;
}

Ref<UICollectionViewLayoutAttributes> UICollectionViewTableLayout::headerAttributes(long index) const {
    auto attributes = make<UICollectionViewTableLayoutAttributes>();
    attributes->setElement(UICollectionElementCategory::supplementaryView,
                           UICollectionElementKindSectionHeader, IndexPath::forItem(0, index));
    attributes->frame = headerFrame(index);
    // The frame is already clamped to start no higher than the section, so a lower start means
    // that the header has left its own place.
    attributes->floating = attributes->frame.minY() > sections_[index].top;
    attributes->zIndex = headerZIndex;
    return attributes;
}

std::vector<Ref<UICollectionViewLayoutAttributes>>
UICollectionViewTableLayout::layoutAttributesForElementsInRect(CGRect rect) {
    std::vector<Ref<UICollectionViewLayoutAttributes>> found;
    if (!collectionView())
        return found;
    // Sections that end above the rectangle can be skipped without losing a pinned header, because
    // `headerFrame` keeps a header inside its section.
    for (long index = firstSectionReaching(rect.minY()); index < static_cast<long>(sections_.size());
         ++index) {
        const Section& section = sections_[index];
        // Tops ascend, so no later section can show either. One that starts exactly on the lower
        // edge is still looked at, for its rows of no height.
        if (section.top > rect.maxY())
            break;
        if (section.headerHeight > 0) {
            // Tested where it is drawn, since a pinned header can show while its own place is
            // scrolled away.
            const CGRect header = headerFrame(index);
            if (reaches(header.minY(), header.maxY(), rect))
                found.push_back(headerAttributes(index));
        }
        const long rows = static_cast<long>(section.rowTops.size()) - 1;
        // The search also stops at a row that only touches the upper edge, so each row is tested
        // again. With tops 20, 64, 108 and a rectangle from 64, it starts at row 0, which
        // `reaches` turns down.
        for (long row = firstRowReaching(section, rect.minY());
             row < rows && section.rowTops[row] <= rect.maxY(); ++row)
            if (reaches(section.rowTops[row], section.rowTops[row + 1], rect))
                found.push_back(rowAttributes(index, row));
    }
    return found;
}

Ref<UICollectionViewLayoutAttributes>
UICollectionViewTableLayout::layoutAttributesForItemAtIndexPath(const IndexPath& indexPath) {
    // The length is checked first, since a path that names only a section has no item to read.
    if (indexPath.count() < 2 || indexPath.section() < 0 ||
        indexPath.section() >= static_cast<long>(sections_.size()))
        return nullptr;
    const long rows = static_cast<long>(sections_[indexPath.section()].rowTops.size()) - 1;
    if (indexPath.item() < 0 || indexPath.item() >= rows)
        return nullptr;
    return rowAttributes(indexPath.section(), indexPath.item());
}

Ref<UICollectionViewLayoutAttributes>
UICollectionViewTableLayout::layoutAttributesForSupplementaryViewOfKind(const std::string& kind,
                                                                        const IndexPath& indexPath) {
    // One index is enough here, as only the section is read. A header of no height gets no
    // attributes, in line with the query by rectangle.
    if (kind != UICollectionElementKindSectionHeader || indexPath.count() == 0 || indexPath[0] < 0 ||
        indexPath[0] >= static_cast<long>(sections_.size()) || sections_[indexPath[0]].headerHeight <= 0)
        return nullptr;
    return headerAttributes(indexPath[0]);
}

std::optional<IndexPath>
UICollectionViewTableLayout::targetIndexPathForInteractivelyMovingItem(const IndexPath& previous,
                                                                       CGPoint position) {
    if (previous.count() < 2 || previous.section() < 0 ||
        previous.section() >= static_cast<long>(sections_.size()))
        return std::nullopt;
    const Section& section = sections_[previous.section()];
    const long rows = static_cast<long>(section.rowTops.size()) - 1;
    // Without rows the upper bound below would be -1, under the lower one.
    if (rows == 0)
        return std::nullopt;
    // A position above the rows gives the first row and one below them the last, so a drag beyond
    // the section still has a target in it.
    const long row = std::clamp(firstRowReaching(section, position.y), 0L, rows - 1);
    return IndexPath::forItem(row, previous.section());
}

Ref<UICollectionViewLayoutAttributes>
UICollectionViewTableLayout::layoutAttributesForInteractivelyMovingItemAtIndexPath(const IndexPath& indexPath,
                                                                                   CGPoint position) {
    auto moving =
        UICollectionViewLayout::layoutAttributesForInteractivelyMovingItemAtIndexPath(indexPath, position);
    if (!moving)
        return nullptr;
    // Rows move only up and down, and not out of their section: not above its header, nor below its end.
    const Section& section = sections_[indexPath.section()];
    const CGFloat height = moving->frame.height();
    // `position` is the row's centre. With rows from 20 to 108 and a height of 44, a centre at 30
    // gives a top of 20 instead of 8, and one at 100 gives 64 instead of 78. A row taller than the
    // space stays at the top of the rows.
    const CGFloat top = std::clamp(position.y - height / 2, section.rowsTop(),
                                   std::max(section.rowsTop(), section.bottom() - height));
    moving->frame = {0, top, width_, height};
    return moving;
}

std::vector<Ref<UISwipeAction>>
UICollectionViewTableLayout::_trailingSwipeActionsForRowAtIndexPath(const IndexPath& indexPath) {
    UICollectionViewDelegateTableLayout* delegate = tableDelegate();
    // A delegate is found only through the collection view, so the view exists whenever it is
    // dereferenced here.
    return delegate ? delegate->trailingSwipeActionsForRowAtIndexPath(*collectionView(), *this, indexPath)
                    : std::vector<Ref<UISwipeAction>>{};
}

UITableViewCellEditingStyle
UICollectionViewTableLayout::_editingStyleForRowAtIndexPath(const IndexPath& indexPath) {
    UICollectionViewDelegateTableLayout* delegate = tableDelegate();
    return delegate ? delegate->editingStyleForRowAtIndexPath(*collectionView(), *this, indexPath)
                    : UITableViewCellEditingStyle::delete_;
}

} // namespace platform
