#pragma once

#include "CorvelUI/Utilities/Namespace.h"
#include "Platform/UI/Collections/UICollectionViewTableLayout.h"

#include <optional>

namespace platform {
class NSCoder;
}

namespace corvel {

class CorvelCollectionViewLayout;

/// What the layout of the now-playing screen asks the delegate of its collection view. A delegate without it
/// gets no secondary background.
class UICollectionViewDelegateCorvelLayout : public UICollectionViewDelegateTableLayout {
public:
    /// The last row painted in the primary background; the secondary one starts at its bottom edge. None
    /// means no secondary background.
    virtual std::optional<IndexPath> lastIndexPathForPrimaryBackgroundColor(UICollectionView&,
                                                                            CorvelCollectionViewLayout&) = 0;
    virtual UIColor secondaryBackgroundColorFor(UICollectionView&) = 0;
};

/// The now-playing screen's table layout. It adds one decoration, the secondary background, which paints
/// from the bottom of the delegate's last primary row down to the bottom of the visible area; keeps a row
/// that is dragged to reorder below its section's header; and lays out again on every vertical scroll and
/// resize, since the decoration reaches the bottom of what is visible. Owned by the collection view; main
/// thread only.
class CorvelCollectionViewLayout : public UICollectionViewTableLayout {
public:
    CorvelCollectionViewLayout() = default;
    /// Never decoded.
    explicit CorvelCollectionViewLayout(const NSCoder&);

    /// The kind of the secondary background.
    static const std::string& comingUpBackgroundDecorationKind();

    /// The decoration's z-index: below every row and header.
    static constexpr long secondaryBackgroundZIndex = -100;

    /// The last secondary-background frame that was computed; none until one differs from the zero rect.
    const std::optional<CGRect>& _lastBackgroundDecorationRect() const {
        return lastBackgroundDecorationRect_;
    }

    std::vector<Ref<UICollectionViewLayoutAttributes>>
    layoutAttributesForElementsInRect(CGRect rect) override;
    Ref<UICollectionViewLayoutAttributes>
    layoutAttributesForDecorationViewOfKind(const std::string& kind, const IndexPath& indexPath) override;
    Ref<UICollectionViewLayoutAttributes>
    layoutAttributesForInteractivelyMovingItemAtIndexPath(const IndexPath& indexPath,
                                                          CGPoint position) override;
    bool shouldInvalidateLayoutForBoundsChange(CGRect newBounds) override;

protected:
    void init() override;

private:
    UICollectionViewDelegateCorvelLayout* corvelDelegate() const;
    /// Computed afresh at each call: it moves with every scroll.
    std::optional<CGRect> secondaryBackgroundFrame();
    /// Keeps `frame` and lays out again when it differs from the last one.
    void recordBackgroundFrame(CGRect frame);

    std::optional<CGRect> lastBackgroundDecorationRect_;
};

} // namespace corvel
