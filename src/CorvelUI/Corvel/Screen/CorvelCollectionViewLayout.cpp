/*
 * Extends the table layout with a coloured area below the last primary row and an upper limit for
 * rows being dragged. The collection view asks for the elements in a rect or for the decoration by
 * itself; both paths compute the area from the delegate's row and the current bounds, then record
 * it, which invalidates the decoration if it has moved. The bounds test makes vertical scrolling
 * and resizing lead back to those queries. The recorded frame serves for comparison; the
 * attributes take the freshly computed one.
 */
#include "CorvelUI/Corvel/Screen/CorvelCollectionViewLayout.h"

#include "CorvelUI/Corvel/Screen/CorvelCollectionViewSecondaryBackground.h"
#include "CorvelUI/Corvel/Screen/CorvelSecondaryBackgroundAttributes.h"
#include "CorvelUI/Utilities/Geometry/Comparison.h"
#include "Platform/Foundation/Log.h"
#include "Platform/UI/Collections/UICollectionView.h"

#include <algorithm>

namespace corvel {

CorvelCollectionViewLayout::CorvelCollectionViewLayout(const NSCoder&) {
    fatalError("init(coder:) has not been implemented");
}

void CorvelCollectionViewLayout::init() {
    UICollectionViewTableLayout::init();
    registerClassForDecorationViewOfKind([] { return make<CorvelCollectionViewSecondaryBackground>(); },
                                         comingUpBackgroundDecorationKind());
}

const std::string& CorvelCollectionViewLayout::comingUpBackgroundDecorationKind() {
    static const std::string kind = "CorvelComingUpBackground";
    return kind;
}

// Null without a collection view, or when its delegate doesn't adopt the protocol. The raw pointer
// keeps nothing alive, so a caller has to hold the delegate while using it.
UICollectionViewDelegateCorvelLayout* CorvelCollectionViewLayout::corvelDelegate() const {
    const UICollectionView* view = collectionView();
    return view ? dynamic_cast<UICollectionViewDelegateCorvelLayout*>(view->collectionViewDelegate().get())
                : nullptr;
}

std::optional<CGRect> CorvelCollectionViewLayout::secondaryBackgroundFrame() {
    UICollectionView* view = collectionView();
    UICollectionViewDelegateCorvelLayout* delegate = corvelDelegate();
    if (!view || !delegate)
        return std::nullopt;
    // The delegate is kept alive for the call, whatever it does meanwhile.
    const auto keptDelegate = view->collectionViewDelegate();
    const std::optional<IndexPath> lastPrimary =
        delegate->lastIndexPathForPrimaryBackgroundColor(*view, *this);
    if (!lastPrimary)
        return std::nullopt;
    const auto row = layoutAttributesForItemAtIndexPath(*lastPrimary);
    if (!row)
        return std::nullopt;
    // The bounds' origin is the scroll offset, so maxY is the bottom of what is visible in content
    // coordinates. With bounds from 100 to 900 and a row ending at 650, the area is 250 high; a
    // row ending at 1000 gives a height of 0, not a negative one.
    const CGFloat top = row->frame.maxY();
    const CGRect visible = view->bounds();
    return CGRect{0, top, visible.width(), std::max<CGFloat>(0, visible.maxY() - top)};
}

void CorvelCollectionViewLayout::recordBackgroundFrame(CGRect frame) {
    // This test ends the cycle of query, invalidation and new query: the next pass computes the
    // same frame and stops here. Before anything is recorded the frame is compared with the zero
    // rect.
    if (!isNotApproximatelyEqual(frame, lastBackgroundDecorationRect_.value_or(CGRect{})))
        return;
    lastBackgroundDecorationRect_ = frame;
    // Only the decoration has moved: the rows keep their measured heights.
    const auto context = makeInvalidationContext();
    context->invalidateDecorationElementsOfKind(comingUpBackgroundDecorationKind(), {IndexPath{0, 0}});
    invalidateLayoutWithContext(context);
}

std::vector<Ref<UICollectionViewLayoutAttributes>>
CorvelCollectionViewLayout::layoutAttributesForElementsInRect(CGRect rect) {
    auto attributes = UICollectionViewTableLayout::layoutAttributesForElementsInRect(rect);
    const std::optional<CGRect> frame = secondaryBackgroundFrame();
    if (!frame)
        return attributes;
    recordBackgroundFrame(*frame);
    // The area is added just when it meets the rect asked for, though its frame has been recorded
    // either way.
    if (frame->intersects(rect))
        if (auto background =
                layoutAttributesForDecorationViewOfKind(comingUpBackgroundDecorationKind(), IndexPath{0, 0}))
            attributes.push_back(std::move(background));
    return attributes;
}

Ref<UICollectionViewLayoutAttributes>
CorvelCollectionViewLayout::layoutAttributesForDecorationViewOfKind(const std::string& kind,
                                                                    const IndexPath& indexPath) {
    // Attributes that the base layout already has win over the ones built below.
    auto known = UICollectionViewTableLayout::layoutAttributesForDecorationViewOfKind(kind, indexPath);
    if (!collectionView() || known)
        return known;
    if (kind != comingUpBackgroundDecorationKind())
        return nullptr;
    UICollectionViewDelegateCorvelLayout* delegate = corvelDelegate();
    if (!delegate)
        return nullptr;
    const std::optional<CGRect> frame = secondaryBackgroundFrame();
    if (!frame)
        return nullptr;
    recordBackgroundFrame(*frame);
    auto background = CorvelSecondaryBackgroundAttributes::forDecorationView(kind, indexPath);
    // The attributes carry both the frame and the colour, since the decoration view gets its
    // colour from them and never asks the delegate.
    background->frame = *frame;
    const auto keptDelegate = collectionView()->collectionViewDelegate();
    background->backgroundColor = delegate->secondaryBackgroundColorFor(*collectionView());
    background->zIndex = secondaryBackgroundZIndex;
    return background;
}

Ref<UICollectionViewLayoutAttributes>
CorvelCollectionViewLayout::layoutAttributesForInteractivelyMovingItemAtIndexPath(const IndexPath& indexPath,
                                                                                  CGPoint position) {
    auto moving = UICollectionViewTableLayout::layoutAttributesForInteractivelyMovingItemAtIndexPath(
        indexPath, position);
    const auto header =
        layoutAttributesForSupplementaryViewOfKind(UICollectionElementKindSectionHeader, indexPath);
    // A row dragged up to y 280 under a header ending at 300 is put back at 300. Only the vertical
    // position changes, and a row without a header moves freely.
    if (moving && header && isLessThanOrApproximatelyEqual(moving->frame.minY(), header->frame.maxY()))
        moving->frame.origin.y = header->frame.maxY();
    return moving;
}

// Decides without asking the base layout. Moving the bounds from y 0 to y 10 invalidates, as does
// any change of size; a purely horizontal move doesn't.
bool CorvelCollectionViewLayout::shouldInvalidateLayoutForBoundsChange(CGRect newBounds) {
    const UICollectionView* view = collectionView();
    if (!view)
        return true;
    const CGRect current = view->bounds();
    if (isNotApproximatelyEqual(current.size, newBounds.size))
        return true;
    return isNotApproximatelyEqual(current.minY(), newBounds.minY());
}

} // namespace corvel
