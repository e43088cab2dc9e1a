/*
 * Estimates a lockup row's height and lays the row out. A layout pass runs in a fixed order, since
 * each step needs the one before: the insets give the layout area, the artwork takes its leading
 * part, the text takes the rest, and the separator's start follows from either. The pass ends in
 * one of two ways, with hairlines drawn by the row itself or with the inset handed to the hosted
 * row's separator.
 */
#include "CorvelUI/Components/Cells/HorizontalLockupCollectionViewCell.h"

#include "CorvelUI/Components/Text/Stacking/TextStackView.h"
#include "CorvelUI/Utilities/Geometry/Comparison.h"
#include "CorvelUI/Utilities/Geometry/Placement.h"
#include "CorvelUI/Utilities/Geometry/Rounding.h"
#include "CorvelUI/Utilities/Views/LayoutInsets.h"
#include "CorvelUI/Utilities/Views/ViewLayout.h"

#include <algorithm>

namespace corvel {
namespace {

/// While a row is edited, its content keeps at least this far from its leading edge.
constexpr CGFloat leastEditingInset = 8;

/// Below a row's text, however short the text is.
constexpr CGFloat textVerticalPadding = 8;

} // namespace

// The taller of artwork and text decides. Artwork 40 high with insets of 4 above and below needs
// 48: a text of 30 gives 38 with its padding, so the row is 48 high, while a text of 44 gives 52.
CGSize HorizontalLockupCollectionViewCell::estimatedSize(
    const UITraitCollection& traits, const std::vector<Ref<Text::StackView::Component>>& textComponents,
    CGSize artworkSize, UIEdgeInsets artworkEdgeInsets) {
    CGFloat artworkHeight = 0;
    // Without a size and without insets there is no artwork to make room for, and the text alone
    // sets the height.
    if (isNotApproximatelyEqual(artworkSize, CGSize()) ||
        isNotApproximatelyEqual(artworkEdgeInsets, UIEdgeInsets()))
        artworkHeight =
            std::max<CGFloat>(0, artworkSize.height + artworkEdgeInsets.top + artworkEdgeInsets.bottom);
    const CGFloat textHeight = Text::StackView::estimatedHeight(textComponents, traits);
    return {UIViewNoIntrinsicMetric, std::max(artworkHeight, textHeight + textVerticalPadding)};
}

UIEdgeInsets HorizontalLockupCollectionViewCell::editingAdjusted(UIEdgeInsets insets) const {
    const UITableViewCell& row = tableViewCell();
    // What the editing state already shifts the content by is taken off the inset, so the two do
    // not add up. With an inset of 20 and a shift of 38 the difference is -18, and the least inset
    // of 8 applies; with a shift of 5 it is 15.
    if (isEditing() && !row._isShowingSwipeActions())
        insets.left = std::max(insets.left - row._contentRectForEditingState(true).minX(), leastEditingInset);
    return insets;
}

void HorizontalLockupCollectionViewCell::layoutSubviews() {
    // The base class goes first, because the bounds read below must be those it leaves behind.
    CompositeCollectionViewAwareTableCell::layoutSubviews();
    UIView& content = contentView();
    const CGRect cellBounds = bounds();
    const CGRect contentBounds = content.bounds();
    const CGFloat scale = safeDisplayScale(traitCollection());
    const UIUserInterfaceLayoutDirection direction = effectiveUserInterfaceLayoutDirection();
    // From here on the leading side is treated as the left one. Frames are mirrored by
    // flippedHorizontally only as they are applied, so the sums below must stay unmirrored.
    const CGRect layout = contentBounds.inset(editingAdjusted(sorvane_inheritedLayoutInsets(*this)));
    const UIEdgeInsets edges = artworkEdgeInsets();

    // The artwork sits at the leading edge, centred in the band that its insets leave.
    const CGSize artwork = artworkComponent_->proposeSize(std::nullopt, scale);
    // In a layout 60 high that starts at 0, insets of 4 and 4 leave a band from 4 to 56, and
    // artwork 40 high is centred at 10.
    const CGRect band{layout.minX(), layout.minY() + edges.top, layout.width(),
                      layout.height() - edges.top - edges.bottom};
    const CGRect artworkFrame = centeringAlong({layout.minX() + edges.left, 0, artwork.width, artwork.height},
                                               LayoutAxis::vertical, band, scale);
    const bool showsArtwork = artworkComponent_->updateContentsAndLayout(
        flippedHorizontally(artworkFrame, direction, contentBounds), scale);

    // The text takes the rest, or everything when there is no artwork to show.
    const CGFloat artworkReach = showsArtwork ? edges.left + artworkFrame.width() + edges.right : 0;
    const CGRect textFrame{layout.minX() + artworkReach, layout.minY(), layout.width() - artworkReach,
                           layout.height()};
    textStackView_->setFrame(flippedHorizontally(textFrame, direction, contentBounds));

    // The separator starts under the layout's edge or the text, measured in the cell, whichever way it reads.
    const CGFloat offset =
        flippedHorizontally(content.frame(), direction, cellBounds).minX() - cellBounds.minX();
    // With the layout starting at 20 and artwork 40 wide with 8 after it, the separator starts at
    // 20 under the artwork or at 68 under the text, plus the offset of the content within the
    // cell.
    const CGFloat leading =
        (leadingSeparatorAlignment() == LeadingSeparatorAlignment::alignedWithArtwork ? layout.minX()
                                                                                      : textFrame.minX()) -
        contentBounds.minX() + offset;
    const TrailingSeparatorAlignment trailingAlignment = trailingSeparatorAlignment();
    CGFloat trailing = 0;
    // If the layout ends 16 short of the content's trailing edge, an adjustment of 4 gives 20,
    // whereas an exact inset of 4 gives just 4.
    switch (trailingAlignment.kind()) {
    case TrailingSeparatorAlignment::Kind::matchingTrailingLayoutInset:
        trailing = trailingAlignment.value() + (contentBounds.maxX() - layout.maxX());
        break;
    case TrailingSeparatorAlignment::Kind::exactTrailingLayout:
        trailing = trailingAlignment.value();
        break;
    case TrailingSeparatorAlignment::Kind::default_:
        break;
    }
    const UIEdgeInsets current = separatorInset();
    // Top and bottom are carried over, so the comparison further down can only find a horizontal
    // difference.
    const UIEdgeInsets proposed{current.top, leading, current.bottom, trailing};
    // Written before the branch below, so a subclass can read it whichever way the row is
    // separated.
    setProposedHorizontalLockupSeparatorInset(proposed);

    if (allowsCustomBottomSeparator() && rowPosition_ != RowPosition::bottom)
        return layOutHairlines(leading, contentBounds, scale);
    // The last row of a shelf, and every row elsewhere, is separated by the hosted row.
    for (UIView* hairline : {customBottomSeparatorView_.get(), customTopSeparatorView_.get()})
        if (hairline)
            hairline->removeFromSuperview();
    if (isNotApproximatelyEqual(proposed, current) && !wantsCustomHandlingOfSeparatorInset())
        setSeparatorInset(proposed);
}

void HorizontalLockupCollectionViewCell::layOutHairlines(CGFloat leading, CGRect contentBounds,
                                                         CGFloat scale) {
    const CGFloat hairline = 1 / scale;
    // The hairlines reach the trailing edge whatever the trailing alignment.
    const CGRect span =
        flippedHorizontally({leading, contentBounds.minY(), contentBounds.width() - leading, hairline},
                            effectiveUserInterfaceLayoutDirection(), bounds());
    std::optional<CGRect> bottom, top;
    // A top or middle row gets a line below it. A row that is alone in its shelf gets none there,
    // but may have one above; a bottom row does not come this far.
    if (rowPosition_ != RowPosition::all)
        bottom = CGRect{span.minX(), contentBounds.height() - hairline, span.width(), hairline};
    if (allowsCustomTopSeparator() && (rowPosition_ == RowPosition::top || rowPosition_ == RowPosition::all))
        top = CGRect{span.minX(), 0, span.width(), hairline};
    placeHairline(contentView(), customBottomSeparatorView_, bottom, UIColor::tableSeparatorLightColor());
    placeHairline(contentView(), customTopSeparatorView_, top, UIColor::tableSeparatorLightColor());
}

} // namespace corvel
