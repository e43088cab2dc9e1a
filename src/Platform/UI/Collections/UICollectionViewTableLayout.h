#pragma once

#include "Platform/UI/Collections/UICollectionViewDelegate.h"
#include "Platform/UI/Collections/UICollectionViewLayout.h"
#include "Platform/UI/Collections/UISwipeAction.h"

namespace platform {

class UICollectionViewTableLayout;

enum class UITableViewCellEditingStyle { none = 0, delete_ = 1, insert = 2 };

/// What a table-style layout asks the delegate of its collection view.
class UICollectionViewDelegateTableLayout : public UICollectionViewDelegate {
public:
    virtual CGFloat heightForRowAtIndexPath(UICollectionView&, UICollectionViewTableLayout& layout,
                                            const IndexPath&);

    /// 0 means that the section has no header.
    virtual CGFloat heightForHeaderInSection(UICollectionView&, UICollectionViewTableLayout& layout,
                                             long section);
    virtual UITableViewCellEditingStyle
    editingStyleForRowAtIndexPath(UICollectionView&, UICollectionViewTableLayout&, const IndexPath&) {
        return UITableViewCellEditingStyle::delete_;
    }
    virtual std::vector<Ref<UISwipeAction>>
    trailingSwipeActionsForRowAtIndexPath(UICollectionView&, UICollectionViewTableLayout&, const IndexPath&) {
        return {};
    }
};

/// The attributes of a table row: where it stands in its section, so its cell knows how to separate it; and
/// of a header, whether it floats.
class UICollectionViewTableLayoutAttributes : public UICollectionViewLayoutAttributes {
public:
    bool isFirstInSection = false;
    bool isLastInSection = false;
    /// Of a header that is pinned over the rows, away from its own place.
    bool floating = false;

    Ref<UICollectionViewLayoutAttributes> copy() const override;
    bool isEqual(const UICollectionViewLayoutAttributes& other) const override;
};

/// Rows stacked one under another across the whole width, each section under its header. Heights come from
/// the delegate when it is a `UICollectionViewDelegateTableLayout`. Headers of the floating kinds stay at
/// the top of the visible area while their section is under it. Rows of no height still get cells.
///
/// Heights are asked for once per invalidation of counts or of everything, and kept as running sums, so the
/// rows in a rectangle are found by binary search.
class UICollectionViewTableLayout : public UICollectionViewLayout {
public:
    /// The heights a delegate that does not say otherwise gives.
    static constexpr CGFloat rowHeight = 44;
    static constexpr CGFloat sectionHeaderHeight = 0;

    /// Section headers float unless this is emptied.
    void _setFloatingElementKinds(std::vector<std::string> kinds);

    void prepareLayout() override;
    CGSize collectionViewContentSize() const override;
    std::vector<Ref<UICollectionViewLayoutAttributes>>
    layoutAttributesForElementsInRect(CGRect rect) override;
    Ref<UICollectionViewLayoutAttributes>
    layoutAttributesForItemAtIndexPath(const IndexPath& indexPath) override;
    Ref<UICollectionViewLayoutAttributes>
    layoutAttributesForSupplementaryViewOfKind(const std::string& kind, const IndexPath& indexPath) override;

    void invalidateLayoutWithContext(const Ref<UICollectionViewLayoutInvalidationContext>& context) override;
    bool shouldInvalidateLayoutForBoundsChange(CGRect newBounds) override;

    /// A moving row stays within its own section, between its header and the section's end.
    std::optional<IndexPath> targetIndexPathForInteractivelyMovingItem(const IndexPath& previous,
                                                                       CGPoint position) override;
    Ref<UICollectionViewLayoutAttributes>
    layoutAttributesForInteractivelyMovingItemAtIndexPath(const IndexPath& indexPath,
                                                          CGPoint position) override;

    bool canBeEdited() const override { return true; }
    void setEditing(bool editing) override;

    std::vector<Ref<UISwipeAction>> _trailingSwipeActionsForRowAtIndexPath(const IndexPath& indexPath);
    UITableViewCellEditingStyle _editingStyleForRowAtIndexPath(const IndexPath& indexPath);

    /// Headers are drawn above rows, floating ones above the rest.
    static constexpr long headerZIndex = 10;

private:
    struct Section {
        CGFloat top = 0;
        CGFloat headerHeight = 0;
        /// The top of each row and, last, the end of the section.
        std::vector<CGFloat> rowTops;
        CGFloat bottom() const { return rowTops.back(); }
        CGFloat rowsTop() const { return top + headerHeight; }
    };

    UICollectionViewDelegateTableLayout* tableDelegate() const;
    void computeMetrics();
    bool isFloating(const std::string& kind) const;
    CGRect headerFrame(long section) const;
    CGFloat visibleTop() const;
    Ref<UICollectionViewLayoutAttributes> rowAttributes(long section, long row) const;
    Ref<UICollectionViewLayoutAttributes> headerAttributes(long section) const;
    /// The first row whose bottom reaches `y`, or the row count.
    static long firstRowReaching(const Section& section, CGFloat y);
    long firstSectionReaching(CGFloat y) const;

    std::vector<Section> sections_;
    CGFloat width_ = 0;
    bool metricsAreValid_ = false;
    std::vector<std::string> floatingKinds_{UICollectionElementKindSectionHeader};
};

} // namespace platform
