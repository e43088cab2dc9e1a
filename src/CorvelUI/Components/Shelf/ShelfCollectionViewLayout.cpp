/*
 * Lays out a horizontally scrolling shelf whose sections are cut into pages of rows and columns,
 * with headers stacked above the grid. A rebuild, run from prepareLayout only when the cached
 * metrics are marked stale, asks the delegate for sizes and stores frames relative to the grid's
 * own origin. Attribute queries then add the insets, the header heights and the visible position
 * on each call, so a scroll step can move headers while the item metrics stay. The page rectangles
 * of the same rebuild drive snapping: pan updates record the item nearest the finger, and the
 * target offset at release uses that record and clears it.
 */
#include "CorvelUI/Components/Shelf/ShelfCollectionViewLayout.h"

#include "CorvelUI/Utilities/Geometry/Comparison.h"
#include "CorvelUI/Utilities/Other/Collections.h"
#include "CorvelUI/Utilities/Views/LayoutInsets.h"
#include "Platform/Foundation/Log.h"
#include "Platform/UI/Touches/UIPanGestureRecognizer.h"

#include <cmath>
#include <limits>

namespace corvel {

namespace {

/// How strongly a paging shelf brakes a fling, so that it settles on the page it is aimed at.
constexpr double pagingDecelerationFactor = 0.99;

/// −ln 0.998: turns a release velocity, in points per millisecond, into the distance it would coast.
constexpr CGFloat projectionDivisor = 0.0020020026706730793;

/// An element meets the rectangle when they share area, so a neighbour that only touches its edge is left
/// out. An element of no size can share none, and counts when it lies in the rectangle or on its edge.
bool meets(CGRect frame, CGRect rect) {
    // The strict test suits frames with area: an item spanning 0 to 100 is left out of a rectangle
    // that starts at 100. A zero-width item at 100 would fail it everywhere, so the inclusive
    // comparisons below let it in.
    if (!frame.isEmpty())
        return frame.intersects(rect);
    return frame.minX() <= rect.maxX() && frame.maxX() >= rect.minX() && frame.minY() <= rect.maxY() &&
           frame.maxY() >= rect.minY();
}

/// The index of the rectangle among `candidates` whose centre, moved by `shift`, is nearest to `x`; the
/// earlier one on a tie.
template <class Indexes>
std::optional<size_t> nearestPage(const std::vector<CGRect>& pages, const Indexes& candidates, CGFloat shift,
                                  CGFloat x, CGFloat (*edge)(const CGRect&)) {
    // An empty result means there were no candidates. The first candidate is taken whatever its
    // distance, and later ones must be strictly nearer, which is what makes the order of
    // `candidates` decide ties.
    std::optional<size_t> nearest;
    CGFloat distance = std::numeric_limits<CGFloat>::infinity();
    for (const size_t index : candidates) {
        const CGFloat measured = std::abs(edge(pages[index]) + shift - x);
        if (!nearest || measured < distance) {
            nearest = index;
            distance = measured;
        }
    }
    return nearest;
}

// The search takes a plain function pointer for the coordinate to measure, so these wrappers let
// one search compare page centres when paging and leading edges when landing freely.
CGFloat midX(const CGRect& rect) {
    return rect.midX();
}

CGFloat minX(const CGRect& rect) {
    return rect.minX();
}

// Lets a search over the whole shelf use the same template as the search over a page and its
// neighbours. No pages give no indexes, and so no nearest page.
std::vector<size_t> allPages(const std::vector<CGRect>& pages) {
    std::vector<size_t> indexes(pages.size());
    for (size_t index = 0; index < pages.size(); ++index)
        indexes[index] = index;
    return indexes;
}

} // namespace

// MARK: Settings

void ShelfCollectionViewLayout::setScrollStyle(ScrollStyle style) {
    if (std::exchange(scrollStyle_, style) != style)
        applyDecelerationFactor();
}

// The new offset is compared with the last one that caused an invalidation, not with the previous
// value. A run of changes each too small to count therefore still invalidates once their sum is
// noticeable.
void ShelfCollectionViewLayout::setInterSectionHorizontalOffset(CGFloat offset) {
    interSectionHorizontalOffset_ = offset;
    if (isNotApproximatelyEqual(appliedInterSectionHorizontalOffset_, offset)) {
        appliedInterSectionHorizontalOffset_ = offset;
        invalidateLayout();
    }
}

// Null both when the layout has no collection view and when the view's delegate is of another
// kind, so callers need only one check. The pointer does not own the delegate.
ShelfCollectionViewDelegate* ShelfCollectionViewLayout::shelfDelegate() const {
    UICollectionView* view = collectionView();
    return view ? dynamic_cast<ShelfCollectionViewDelegate*>(view->delegate().get()) : nullptr;
}

// Asks for the insets anew on each call, adding the delegate's to the inherited ones side by side:
// 16 inherited on the left and 4 from the delegate give 20. Frames pick them up when they are
// queried, but the content size takes them in only during a rebuild. The cast is needed because
// the delegate's methods take a mutable layout.
UIEdgeInsets ShelfCollectionViewLayout::shelfInsets() const {
    UICollectionView* view = collectionView();
    if (!view)
        return {};
    UIEdgeInsets insets = sorvane_inheritedLayoutInsets(*view);
    if (auto* delegate = shelfDelegate()) {
        const UIEdgeInsets own =
            delegate->contentInsetsForShelf(*view, const_cast<ShelfCollectionViewLayout&>(*this));
        insets = {insets.top + own.top, insets.left + own.left, insets.bottom + own.bottom,
                  insets.right + own.right};
    }
    return insets;
}

// MARK: Layout pass

void ShelfCollectionViewLayout::prepareLayout() {
    // The flag is raised before the caches are cleared and the delegate is looked up. Without a
    // view or a shelf delegate the caches thus stay empty, and later passes do not try again until
    // an invalidation lowers the flag.
    if (!hasValidItemLayoutMetrics_) {
        hasValidItemLayoutMetrics_ = true;
        itemIndexPathRelativeFrameMap_.clear();
        sectionPageRects_.clear();
        scrollingHeaderIndexPathMetricsMap_.clear();
        globalHeaderStartingRelativeFrames_.clear();
        cachedShelfGridMetrics_.clear();
        if (!collectionView() || !shelfDelegate())
            return;
        rebuildItemLayoutMetrics();
    }
    if (collectionView()) {
        registerPanTarget();
        applyDecelerationFactor();
    }
}

// Needs a collection view and a shelf delegate, which prepareLayout checks, and caches it has
// already emptied, since pages and global headers are appended. Global headers are stacked first,
// then sections are placed from left to right with `originX` carrying the position from page to
// page and section to section.
void ShelfCollectionViewLayout::rebuildItemLayoutMetrics() {
    UICollectionView& view = *collectionView();
    ShelfCollectionViewDelegate& delegate = *shelfDelegate();
    const UIEdgeInsets insets = shelfInsets();
    const CGRect bounds = view.bounds();
    const long sectionCount = view.numberOfSections();

    CGFloat globalHeadersHeight = 0;
    CGFloat widestGlobalHeader = 0;
    const long globalHeaderCount = delegate.numberOfGlobalHeaders(view, *this);
    for (long index = 0; index < globalHeaderCount; ++index) {
        const CGSize size = delegate.sizeForGlobalHeaderAtIndex(view, *this, index);
        globalHeaderStartingRelativeFrames_.push_back({0, globalHeadersHeight, size.width, size.height});
        globalHeadersHeight += size.height;
        widestGlobalHeader = std::max(widestGlobalHeader, size.width);
    }

    CGFloat originX = 0;
    CGFloat gridHeight = 0;
    CGFloat tallestHeaders = 0;
    std::optional<CGFloat> lastFilledSectionOffset;
    for (long section = 0; section < sectionCount; ++section) {
        const long itemCount = view.numberOfItemsInSection(section);
        const GridMetrics grid = delegate.gridMetricsForSection(view, *this, section);
        const CGFloat h = grid.interItemOffset.horizontal;
        const CGFloat v = grid.interItemOffset.vertical;
        const CGFloat sectionStartX = originX;
        long pageCount = 0;
        CGFloat pageWidth = 0;
        CGFloat scrollableWidth = 0;

        // Ends the page that starts at `originX` and moves `originX` to where the next page or
        // section begins. Only pages after the first add to the scrollable width, as that is how
        // far a section's header can travel: three pages 300 wide with gaps of 10 give 2 × 310 =
        // 620, and a single page gives 0.
        const auto closePage = [&](bool isSectionsLastPage) {
            ++pageCount;
            const CGFloat left = originX;
            originX += pageWidth;
            if (pageCount >= 2)
                scrollableWidth += pageWidth + h;
            pageWidth = 0;
            sectionPageRects_.push_back({left, 0, std::max<CGFloat>(originX - left, 0), bounds.height()});
            originX += isSectionsLastPage ? interSectionHorizontalOffset() : h;
        };

        // An empty section still gets one page of zero width, and the gap to the next section
        // follows it. Its headers can then be placed, but have no distance to travel.
        if (itemCount == 0) {
            closePage(true);
        } else {
            lastFilledSectionOffset = h;
            // A section with fewer items than rows counts only the rows it can fill, so two items
            // in a grid of three rows and one column complete their page at the second item.
            const long rowsPerPage = std::min(itemCount, grid.rowCount);
            CGFloat pageLeft = originX;
            CGFloat x = originX;
            CGFloat y = 0;
            CGFloat rowHeight = 0;
            long column = 0;
            long row = 0;
            for (long item = 0; item < itemCount; ++item) {
                const IndexPath indexPath = IndexPath::forItem(item, section);
                const CGSize size = delegate.sizeForItemAtIndexPath(view, *this, indexPath);
                const CGRect frame{x, y, size.width, size.height};
                itemIndexPathRelativeFrameMap_[indexPath] = frame;
                pageWidth = std::max(pageWidth, frame.maxX() - pageLeft);
                rowHeight = std::max(rowHeight, size.height);

                const bool isLastItem = item + 1 == itemCount;
                const bool isLastColumn = column + 1 == grid.columnCount;
                // Items fill a row from left to right, then the next row, then a new page. With
                // two rows and two columns, five items make a page of four, closed here, and a
                // page of one, closed by the last-item branch. With items 100 wide and gaps of 10,
                // the first page is 210 wide and the second starts at 220.
                if (isLastColumn && row + 1 == rowsPerPage) {
                    // Must run before the position is reset: it is what moves `originX` past this
                    // page and its gap, and the next page starts from there.
                    closePage(isLastItem);
                    gridHeight = std::max(gridHeight, frame.maxY());
                    pageLeft = x = originX;
                    y = rowHeight = 0;
                    column = row = 0;
                } else if (isLastItem) {
                    closePage(true);
                    gridHeight = std::max(gridHeight, frame.maxY());
                } else if (!isLastColumn) {
                    x += size.width + h;
                    ++column;
                } else {
                    x = pageLeft;
                    y += rowHeight + v;
                    rowHeight = 0;
                    column = 0;
                    ++row;
                }
            }
        }

        CGFloat headerY = 0;
        const long headerCount = delegate.numberOfScrollingHeadersInSection(view, *this, section);
        for (long index = 0; index < headerCount; ++index) {
            const IndexPath indexPath = IndexPath::forItem(index, section);
            const CGSize size = delegate.sizeForScrollingHeaderAtIndexPath(view, *this, indexPath);
            // The stored rectangle is the track of the header's left edge, not the header's frame:
            // it starts at the section's left edge, is as wide as the header may travel, and has
            // no height. Headers of one section stack downwards, each with its own track.
            scrollingHeaderIndexPathMetricsMap_[indexPath] = {{sectionStartX, headerY, scrollableWidth, 0},
                                                              size};
            headerY += size.height;
        }
        tallestHeaders = std::max(tallestHeaders, headerY);
    }
    maximumScrollingHeaderHeight_ = tallestHeaders;

    // The gap after the last page of a section is the one to the next section; the trailing one of the
    // last filled section stays, less the gap its pages would have had to a further page.
    const CGFloat gridRight = originX - lastFilledSectionOffset.value_or(0);
    // A global header wider than all the pages together widens the content, so that it is not cut
    // short by the grid's width.
    const CGFloat width = std::max(gridRight, widestGlobalHeader);

    // Mirrors each item within the final width, which is why it waits until every section is
    // placed: in a width of 620, an item 100 wide at 0 moves to 520.
    if (view._shouldReverseLayoutDirection())
        for (auto& [indexPath, frame] : itemIndexPathRelativeFrameMap_)
            frame.origin.x = width - frame.origin.x - frame.width();

    contentSize_ = {insets.left + insets.right + width, insets.top + insets.bottom + globalHeadersHeight +
                                                            maximumScrollingHeaderHeight_ + gridHeight};
}

void ShelfCollectionViewLayout::registerPanTarget() {
    // Scrolling lays out on every step, so the layout registers once for each recognizer it serves; the one
    // registration is replaced when the layout moves to another view.
    UIPanGestureRecognizer& recognizer = collectionView()->panGestureRecognizer();
    // The recognizer is held weakly and locked for the comparison, so one that has been destroyed
    // never matches a new one that happens to share its address.
    if (panTargetRecognizer_.lock().get() == &recognizer)
        return;
    panTargetRecognizer_ = weak(&recognizer);
    panTarget_ = recognizer.addTarget(
        weakly(this, [](ShelfCollectionViewLayout& layout, UIGestureRecognizer& recognizer) {
            layout.panGestureRecognizerStateDidChange(recognizer);
        }));
}

void ShelfCollectionViewLayout::applyDecelerationFactor() {
    UICollectionView* view = collectionView();
    if (!view)
        return;
    // The view's own factor is read once, before the first write. Read any later, it could be the
    // paging factor, and leaving the paging style would then restore nothing.
    if (!originalHorizontalScrollDecelerationFactor_)
        originalHorizontalScrollDecelerationFactor_ = view->horizontalScrollDecelerationFactor();
    view->setHorizontalScrollDecelerationFactor(scrollStyle() == ScrollStyle::paging
                                                    ? pagingDecelerationFactor
                                                    : *originalHorizontalScrollDecelerationFactor_);
}

// MARK: Attributes

CGFloat ShelfCollectionViewLayout::scrollingHeaderAreaTop() const {
    const CGFloat top = shelfInsets().top;
    return globalHeaderStartingRelativeFrames_.empty()
               ? top
               : globalHeaderStartingRelativeFrames_.back().maxY() + top;
}

// Places the grid below the tallest stack of scrolling headers of any section, so items of every
// section start at the same height. With that area at 68 and a tallest stack of 30, an item at 0
// is placed at 98.
CGRect ShelfCollectionViewLayout::itemFrame(CGRect relativeFrame) const {
    return relativeFrame.offsetBy(shelfInsets().left,
                                  scrollingHeaderAreaTop() + maximumScrollingHeaderHeight_);
}

CGRect ShelfCollectionViewLayout::scrollingHeaderAreaFrame(CGRect relativeFrame) const {
    return relativeFrame.offsetBy(shelfInsets().left, scrollingHeaderAreaTop());
}

// The header follows the visible left edge, held within its section's track. With a left inset of
// 20 and a track 620 wide from 0, a scroll position of 100 puts it at 120, one of 900 stops it at
// 640, and a pull back to −50 leaves it at 20.
CGRect ShelfCollectionViewLayout::frameForScrollingHeader(const ScrollingHeaderMetrics& metrics,
                                                          CGRect visibleBounds) const {
    const CGRect travel = scrollingHeaderAreaFrame(metrics.availableScrollRelativeFrame);
    const CGFloat wanted = shelfInsets().left + visibleBounds.minX();
    const CGFloat x = std::max(std::min(travel.maxX(), wanted), travel.minX());
    return {x, travel.minY(), metrics.headerSize.width, metrics.headerSize.height};
}

std::optional<ShelfCollectionViewLayout::RowPosition>
ShelfCollectionViewLayout::rowPosition(const IndexPath& indexPath) {
    UICollectionView* view = collectionView();
    ShelfCollectionViewDelegate* delegate = shelfDelegate();
    if (!delegate)
        return std::nullopt;
    // The delegate is asked once for each section, and the answer is kept until the next rebuild
    // clears it, since this runs for every item that a query returns.
    auto grid = cachedShelfGridMetrics_.find(indexPath.section());
    if (grid == cachedShelfGridMetrics_.end())
        grid = cachedShelfGridMetrics_
                   .emplace(indexPath.section(),
                            delegate->gridMetricsForSection(*view, *this, indexPath.section()))
                   .first;
    const long itemCount = view->numberOfItemsInSection(indexPath.section());
    const long rows = std::min(grid->second.rowCount, itemCount);
    // Cached frames outlive a section that has just been emptied, until the next layout pass.
    if (rows < 1)
        return std::nullopt;
    const long position = indexPath.item() + 1;
    // Works from the item's place counted from 1. With three rows, items 0, 1 and 2 leave 1, 2 and
    // 0, giving top, middle and bottom. A seventh and last item leaves 1 with nothing after it,
    // and so gets `all`.
    const long inRow = position % rows;
    if (inRow == 1 && position == itemCount)
        return RowPosition::all;
    if (inRow == 0)
        return RowPosition::bottom;
    if (inRow == 1)
        return RowPosition::top;
    return RowPosition::middle;
}

Ref<UICollectionViewLayoutAttributes>
ShelfCollectionViewLayout::layoutAttributesForItemAtIndexPath(const IndexPath& indexPath) {
    const auto cached = itemIndexPathRelativeFrameMap_.find(indexPath);
    if (cached == itemIndexPathRelativeFrameMap_.end())
        return nullptr;
    auto attributes = LayoutAttributes::forCell(indexPath);
    attributes->frame = itemFrame(cached->second);
    // When no position can be given, the attributes keep the one they were made with, and the item
    // is still returned with its frame.
    if (const auto position = rowPosition(indexPath))
        attributes->rowPosition = *position;
    return attributes;
}

Ref<UICollectionViewLayoutAttributes>
ShelfCollectionViewLayout::makeSupplementaryAttributes(const std::string& kind,
                                                       const IndexPath& indexPath) const {
    return UICollectionViewLayoutAttributes::forSupplementaryView(kind, indexPath);
}

Ref<UICollectionViewLayoutAttributes>
ShelfCollectionViewLayout::layoutAttributesForSupplementaryViewOfKind(const std::string& kind,
                                                                      const IndexPath& indexPath) {
    auto attributes = makeSupplementaryAttributes(kind, indexPath);
    if (!attributes)
        fatalError("ShelfCollectionViewLayout.layoutAttributesClass() cannot return nil.");
    const CGRect bounds = collectionView() ? collectionView()->bounds() : CGRect();
    const auto shelfKind = fromRawValue<Supplementary::Kind>(kind);
    if (shelfKind == Supplementary::Kind::globalHeader) {
        // A global header's index path holds one number, its index, which is read as the section.
        // An index outside the cached headers gives attributes without a frame from this layout,
        // not a null result.
        const long index = safeSection(indexPath);
        if (index < 0 || index >= static_cast<long>(globalHeaderStartingRelativeFrames_.size()))
            return attributes;
        const UIEdgeInsets insets = shelfInsets();
        attributes->frame =
            globalHeaderStartingRelativeFrames_[index].offsetBy(insets.left + bounds.minX(), insets.top);
    } else if (shelfKind == Supplementary::Kind::scrollingHeader) {
        const auto metrics = scrollingHeaderIndexPathMetricsMap_.find(indexPath);
        if (metrics != scrollingHeaderIndexPathMetricsMap_.end())
            attributes->frame = ShelfCollectionViewLayout::frameForScrollingHeader(metrics->second, bounds);
    }
    return attributes;
}

std::vector<Ref<UICollectionViewLayoutAttributes>>
ShelfCollectionViewLayout::layoutAttributesForElementsInRect(CGRect rect) {
    // Items are tested by their final frames, because the cached ones lack the insets and the
    // header heights. Each query goes through every item of the shelf.
    std::vector<Ref<UICollectionViewLayoutAttributes>> found;
    for (const auto& [indexPath, frame] : itemIndexPathRelativeFrameMap_)
        if (meets(itemFrame(frame), rect))
            if (auto attributes = layoutAttributesForItemAtIndexPath(indexPath))
                found.push_back(std::move(attributes));
    // Global headers stay at the visible left edge, so they are always asked for.
    for (size_t index = 0; index < globalHeaderStartingRelativeFrames_.size(); ++index)
        if (auto attributes = layoutAttributesForSupplementaryViewOfKind(Supplementary::globalHeaderKind,
                                                                         {static_cast<long>(index)}))
            found.push_back(std::move(attributes));
    for (const IndexPath& indexPath : scrollingHeaderIndexPaths(rect))
        if (auto attributes =
                layoutAttributesForSupplementaryViewOfKind(Supplementary::scrollingHeaderKind, indexPath))
            found.push_back(std::move(attributes));
    return found;
}

// `rect` serves twice: it stands for the visible area that decides where each header sits, and it
// is the area the header must then meet. The invalidation code relies on this to find the headers
// of bounds that are not in force yet.
std::vector<IndexPath> ShelfCollectionViewLayout::scrollingHeaderIndexPaths(CGRect rect) const {
    std::vector<IndexPath> indexPaths;
    for (const auto& [indexPath, metrics] : scrollingHeaderIndexPathMetricsMap_)
        if (meets(frameForScrollingHeader(metrics, rect), rect))
            indexPaths.push_back(indexPath);
    return indexPaths;
}

// MARK: Invalidation

Ref<UICollectionViewLayoutInvalidationContext> ShelfCollectionViewLayout::makeInvalidationContext() const {
    return make<InvalidationContext>();
}

// Only marks the metrics as stale. The rebuild waits for the next prepareLayout, so several
// invalidations before it cost one rebuild.
void ShelfCollectionViewLayout::invalidateLayoutWithContext(
    const Ref<UICollectionViewLayoutInvalidationContext>& context) {
    UICollectionViewLayout::invalidateLayoutWithContext(context);
    const auto* shelfContext = dynamic_cast<const InvalidationContext*>(context.get());
    if (context->invalidateEverything() || context->invalidateDataSourceCounts() ||
        !context->invalidatedItemIndexPaths().empty() ||
        (shelfContext && shelfContext->invalidateItemLayoutMetrics))
        hasValidItemLayoutMetrics_ = false;
}

bool ShelfCollectionViewLayout::shouldInvalidateLayoutForBoundsChange(CGRect newBounds) {
    UICollectionView* view = collectionView();
    if (!view)
        return false;
    const CGRect current = view->bounds();
    // Every scroll step moves the headers; a change of height alone moves nothing.
    return isNotApproximatelyEqual(newBounds.width(), current.width()) ||
           isNotApproximatelyEqual(newBounds.origin, current.origin);
}

Ref<UICollectionViewLayoutInvalidationContext>
ShelfCollectionViewLayout::invalidationContextForBoundsChange(CGRect newBounds) {
    auto context = makeInvalidationContext();
    if (!context)
        fatalError("ShelfCollectionViewLayout.invalidationContextClass cannot return nil.");
    UICollectionView* view = collectionView();
    auto* shelfContext = dynamic_cast<InvalidationContext*>(context.get());
    // A context of another kind cannot say that the items stay, so it rebuilds them.
    if (!view || !shelfContext || isNotApproximatelyEqual(newBounds.width(), view->bounds().width()))
        return context;
    // The width is unchanged here, so the item frames can stay and only headers need new
    // positions.
    shelfContext->invalidateItemLayoutMetrics = false;
    if (!globalHeaderStartingRelativeFrames_.empty()) {
        std::vector<IndexPath> headers;
        for (size_t index = 0; index < globalHeaderStartingRelativeFrames_.size(); ++index)
            headers.push_back({static_cast<long>(index)});
        context->invalidateSupplementaryElementsOfKind(Supplementary::globalHeaderKind, headers);
    }
    // Both the old and the new bounds are needed: a header scrolling out of view is found only
    // with the old ones, and one scrolling in only with the new ones.
    invalidateScrollingHeaders(view->bounds(), *context);
    invalidateScrollingHeaders(newBounds, *context);
    return context;
}

void ShelfCollectionViewLayout::invalidateScrollingHeaders(
    CGRect rect, UICollectionViewLayoutInvalidationContext& context) const {
    const auto indexPaths = scrollingHeaderIndexPaths(rect);
    if (!indexPaths.empty())
        context.invalidateSupplementaryElementsOfKind(Supplementary::scrollingHeaderKind, indexPaths);
}

void ShelfCollectionViewLayout::sorvane_collectionViewInheritedLayoutInsetsDidChange() {
    UICollectionViewLayout::sorvane_collectionViewInheritedLayoutInsetsDidChange();
    invalidateLayout();
}

// MARK: Scrolling

void ShelfCollectionViewLayout::panGestureRecognizerStateDidChange(UIGestureRecognizer& recognizer) {
    UICollectionView* view = collectionView();
    if (!view)
        return;
    if (scrollStyle() != ScrollStyle::paging) {
        startingIndexPath_.reset();
        return;
    }
    const CGFloat fingerX = recognizer.locationInView(view).x;
    std::optional<IndexPath> nearest;
    CGFloat distance = 0;
    for (const Ref<UICollectionViewCell>& cell : view->visibleCells()) {
        const auto indexPath = view->indexPathForCell(*cell);
        if (!indexPath || !cell->superview())
            continue;
        // A cell's centre is in its superview's coordinates, so it is converted to those of the
        // collection view, in which the finger is measured. Only horizontal distance counts, so of
        // the cells stacked in one column the first one visited wins.
        const CGFloat measured =
            std::abs(cell->superview()->convertPointToView(cell->center(), view).x - fingerX);
        if (!nearest || measured < distance) {
            nearest = indexPath;
            distance = measured;
        }
    }
    startingIndexPath_ = nearest;
}

CGPoint ShelfCollectionViewLayout::targetContentOffsetForProposedContentOffset(CGPoint proposed,
                                                                               CGPoint velocity) {
    UICollectionView* view = collectionView();
    if (!view)
        return proposed;
    // The distance coasted while the speed falls by a factor of 0.998 each millisecond until it
    // reaches 0.01. A release at 1 point per millisecond gives 0.99 / 0.002002, about 494.5
    // points; the sign of the velocity gives the direction.
    const CGFloat step = (velocity.x - std::copysign(0.01, velocity.x)) / projectionDivisor;
    const CGFloat projected = view->contentInset().left + view->contentOffset().x + step;
    const CGFloat shift = shelfInsets().left;

    std::optional<CGFloat> x;
    bool landsNaturally = true;
    if (scrollStyle() == ScrollStyle::paging && startingIndexPath_) {
        if (const auto attributes = view->layoutAttributesForItemAtIndexPath(*startingIndexPath_)) {
            landsNaturally = false;
            // The page a drag started from is the one whose centre is nearest to the recorded
            // item's, measured in the collection view's coordinates, hence the shift by the left
            // inset.
            const auto start = nearestPage(sectionPageRects_, allPages(sectionPageRects_), shift,
                                           attributes->center().x, midX);
            if (start) {
                // Only the starting page and its direct neighbours compete, so a fling moves by
                // one page at most, however fast. With pages 300 wide, gaps of 10, no insets and a
                // view 320 wide, a projection of 700 from page 0 aims at 860; page 1, centred at
                // 460, is the nearest allowed, and the offset becomes 310. The starting page comes
                // first and so wins a tie.
                std::vector<size_t> candidates{*start};
                if (*start > 0)
                    candidates.push_back(*start - 1);
                if (*start + 1 < sectionPageRects_.size())
                    candidates.push_back(*start + 1);
                const CGFloat target = projected + view->bounds().width() / 2;
                x = sectionPageRects_[*nearestPage(sectionPageRects_, candidates, shift, target, midX)]
                        .minX();
            }
        }
    }
    // Without a recorded item, or when the view has no attributes for it, every page competes by
    // its leading edge. The offset is the page's edge without the inset, so the page comes to rest
    // with the left inset still showing before it.
    if (landsNaturally)
        if (const auto page =
                nearestPage(sectionPageRects_, allPages(sectionPageRects_), shift, projected, minX))
            x = sectionPageRects_[*page].minX();
    // The record serves one release only; kept longer, it would tie the next one to a page the
    // shelf may have left.
    startingIndexPath_.reset();
    return {x.value_or(proposed.x), proposed.y};
}

} // namespace corvel
