#pragma once

#include "CorvelUI/Components/Shelf/ShelfCollectionViewDelegate.h"
#include "CorvelUI/Components/Shelf/ShelfCollectionViewLayoutAttributes.h"
#include "CorvelUI/Components/Shelf/ShelfGridMetrics.h"
#include "CorvelUI/Components/Shelf/ShelfSupplementaryKind.h"
#include "CorvelUI/Utilities/Namespace.h"
#include "Platform/Foundation/Subscription.h"
#include "Platform/UI/Collections/UICollectionViewLayout.h"

#include <map>
#include <optional>

namespace platform {
class NSCoder;
class UIPanGestureRecognizer;
} // namespace platform

namespace corvel {

/// Lays each section out as pages side by side, scrolling horizontally; each page is a grid of rows of
/// items. Global headers stand above everything at the visible left edge, and a section's scrolling headers
/// travel with the visible area while the section is on screen. Everything it places comes from the
/// collection view's delegate, a `ShelfCollectionViewDelegate`. The host makes the layout. Main thread only.
///
/// Frames are worked out once per change of data or width; scrolling only moves the headers.
class ShelfCollectionViewLayout : public UICollectionViewLayout {
public:
    using LayoutAttributes = ShelfCollectionViewLayoutAttributes;
    using RowPosition = ShelfCollectionViewLayoutAttributes::RowPosition;
    using GridMetrics = ShelfGridMetrics;

    enum class ScrollStyle {
        /// A fling rests on the page nearest to where it would have stopped.
        naturalLanding,
        /// A fling moves at most one page away from the page under the finger.
        paging,
    };

    struct Supplementary {
        /// Read from an element kind with `fromRawValue`, which knows only the whole texts.
        using Kind = ShelfSupplementaryKind;
        static inline const std::string globalHeaderKind{rawValue(Kind::globalHeader)};
        static inline const std::string scrollingHeaderKind{rawValue(Kind::scrollingHeader)};
    };

    /// The travel of a scrolling header, relative to the scrolling-header area: it starts at `x`, runs
    /// `width` further, at `y`.
    struct ScrollingHeaderMetrics {
        CGRect availableScrollRelativeFrame;
        CGSize headerSize;
    };

    /// Made by the layout for every invalidation.
    class InvalidationContext : public UICollectionViewLayoutInvalidationContext {
    public:
        /// Off when only the headers named in the context moved, as in scrolling.
        bool invalidateItemLayoutMetrics = true;
    };

    ShelfCollectionViewLayout() = default;
    /// A layout has nothing of its own to restore: it starts as a new one does.
    explicit ShelfCollectionViewLayout(const NSCoder&) : ShelfCollectionViewLayout() {}

    virtual ScrollStyle scrollStyle() const { return scrollStyle_; }
    virtual void setScrollStyle(ScrollStyle style);

    /// The gap after a section's last page.
    virtual CGFloat interSectionHorizontalOffset() const { return interSectionHorizontalOffset_; }
    virtual void setInterSectionHorizontalOffset(CGFloat offset);

    /// Where a scrolling header stands when `visibleBounds` are shown.
    virtual CGRect frameForScrollingHeader(const ScrollingHeaderMetrics& metrics, CGRect visibleBounds) const;

    void prepareLayout() override;
    CGSize collectionViewContentSize() const override { return contentSize_; }

    std::vector<Ref<UICollectionViewLayoutAttributes>>
    layoutAttributesForElementsInRect(CGRect rect) override;
    Ref<UICollectionViewLayoutAttributes>
    layoutAttributesForItemAtIndexPath(const IndexPath& indexPath) override;
    Ref<UICollectionViewLayoutAttributes>
    layoutAttributesForSupplementaryViewOfKind(const std::string& kind, const IndexPath& indexPath) override;

    Ref<UICollectionViewLayoutInvalidationContext> makeInvalidationContext() const override;
    void invalidateLayoutWithContext(const Ref<UICollectionViewLayoutInvalidationContext>& context) override;
    bool shouldInvalidateLayoutForBoundsChange(CGRect newBounds) override;
    Ref<UICollectionViewLayoutInvalidationContext>
    invalidationContextForBoundsChange(CGRect newBounds) override;

    CGPoint targetContentOffsetForProposedContentOffset(CGPoint proposed, CGPoint velocity) override;
    bool _shouldScrollToContentBeginningInRightToLeft() const override { return true; }
    void sorvane_collectionViewInheritedLayoutInsetsDidChange() override;

    /// Follows the finger, so that a paging fling knows the page it started on.
    void panGestureRecognizerStateDidChange(UIGestureRecognizer& recognizer);

    /// The item under the finger of a paging drag.
    const std::optional<IndexPath>& startingIndexPath() const { return startingIndexPath_; }

    /// One rectangle per page, in page order across the sections, before insets.
    const std::vector<CGRect>& sectionPageRects() const { return sectionPageRects_; }

    /// The collection view's inherited insets and the delegate's, made afresh on each use.
    UIEdgeInsets shelfInsets() const;

protected:
    /// The attributes of a supplementary view, before the layout places it. None is a programmer error.
    virtual Ref<UICollectionViewLayoutAttributes>
    makeSupplementaryAttributes(const std::string& kind, const IndexPath& indexPath) const;

private:
    ShelfCollectionViewDelegate* shelfDelegate() const;
    void rebuildItemLayoutMetrics();
    void applyDecelerationFactor();
    void registerPanTarget();

    CGFloat scrollingHeaderAreaTop() const;
    CGRect itemFrame(CGRect relativeFrame) const;
    CGRect scrollingHeaderAreaFrame(CGRect relativeFrame) const;
    std::vector<IndexPath> scrollingHeaderIndexPaths(CGRect rect) const;
    void invalidateScrollingHeaders(CGRect rect, UICollectionViewLayoutInvalidationContext& context) const;
    std::optional<RowPosition> rowPosition(const IndexPath& indexPath);

    ScrollStyle scrollStyle_ = ScrollStyle::naturalLanding;
    CGFloat interSectionHorizontalOffset_ = 10;
    std::optional<IndexPath> startingIndexPath_;
    CGSize contentSize_;
    std::vector<CGRect> globalHeaderStartingRelativeFrames_;
    bool hasValidItemLayoutMetrics_ = false;
    CGFloat appliedInterSectionHorizontalOffset_ = 10;
    std::map<IndexPath, CGRect> itemIndexPathRelativeFrameMap_;
    CGFloat maximumScrollingHeaderHeight_ = 0;
    std::map<IndexPath, ScrollingHeaderMetrics> scrollingHeaderIndexPathMetricsMap_;
    std::vector<CGRect> sectionPageRects_;
    /// Each section's grid as the delegate gave it since the last rebuild; sections may differ.
    std::map<long, GridMetrics> cachedShelfGridMetrics_;
    std::optional<double> originalHorizontalScrollDecelerationFactor_;
    Subscription panTarget_;
    WeakRef<UIPanGestureRecognizer> panTargetRecognizer_;
};

} // namespace corvel
