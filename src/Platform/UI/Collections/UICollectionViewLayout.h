#pragma once

#include "Platform/UI/Collections/UICollectionViewLayoutAttributes.h"
#include "Platform/UI/Collections/UICollectionViewLayoutInvalidationContext.h"
#include "Platform/UI/Collections/UICollectionViewUpdateItem.h"

#include <functional>
#include <map>

namespace platform {

class UICollectionReusableView;
class UICollectionView;

/// Decides where the elements of a collection view go. The view owns its layout and asks it, in its layout
/// pass, for the attributes of what meets its bounds; the layout never places views itself.
///
/// Invalidation only travels upward through `invalidateLayoutWithContext`, which tells the view; the view
/// then prepares the layout again in its next pass. Invalidating from `prepareLayout` or from a query is
/// allowed: the view asks again until the layout settles.
class UICollectionViewLayout : public Object {
public:
    /// The view that shows this layout; none until it is given to one.
    UICollectionView* collectionView() const { return collectionView_; }
    void _setCollectionView(UICollectionView* view) { collectionView_ = view; }

    virtual void prepareLayout() {}
    virtual CGSize collectionViewContentSize() const { return {}; }

    /// Answers what meets `rect`, elements of no size on its edges included.
    virtual std::vector<Ref<UICollectionViewLayoutAttributes>> layoutAttributesForElementsInRect(CGRect) {
        return {};
    }
    virtual Ref<UICollectionViewLayoutAttributes> layoutAttributesForItemAtIndexPath(const IndexPath&) {
        return nullptr;
    }
    virtual Ref<UICollectionViewLayoutAttributes>
    layoutAttributesForSupplementaryViewOfKind(const std::string&, const IndexPath&) {
        return nullptr;
    }
    virtual Ref<UICollectionViewLayoutAttributes> layoutAttributesForDecorationViewOfKind(const std::string&,
                                                                                          const IndexPath&) {
        return nullptr;
    }

    // MARK: Invalidation

    /// Every context comes from here. A subclass with a context class of its own overrides it.
    virtual Ref<UICollectionViewLayoutInvalidationContext> makeInvalidationContext() const;

    /// Invalidates everything.
    void invalidateLayout();

    /// Tells the collection view; an override adds what it has to forget and calls this one.
    virtual void invalidateLayoutWithContext(const Ref<UICollectionViewLayoutInvalidationContext>& context);

    /// Asked with the new bounds while the view's `bounds` still answers the old ones.
    virtual bool shouldInvalidateLayoutForBoundsChange(CGRect newBounds);
    virtual Ref<UICollectionViewLayoutInvalidationContext>
    invalidationContextForBoundsChange(CGRect newBounds);

    // MARK: Updates

    /// Told of a batch before the view animates it; `finalizeCollectionViewUpdates` when it is applied.
    virtual void prepareForCollectionViewUpdates(const std::vector<UICollectionViewUpdateItem>&) {}
    virtual void finalizeCollectionViewUpdates() {}

    /// Decoration views to take away with the current batch, beside those no longer in a rectangle.
    virtual std::vector<IndexPath> indexPathsToDeleteForDecorationViewOfKind(const std::string&) {
        return {};
    }

    /// Where an element comes from as it appears in an animated change, and goes as it leaves: by default
    /// where it is, transparent.
    virtual Ref<UICollectionViewLayoutAttributes>
    initialLayoutAttributesForAppearingElement(const UICollectionViewLayoutAttributes& final);
    virtual Ref<UICollectionViewLayoutAttributes>
    finalLayoutAttributesForDisappearingElement(const UICollectionViewLayoutAttributes& current);

    // MARK: Decoration views

    using ViewFactory = std::function<Ref<UICollectionReusableView>()>;
    void registerClassForDecorationViewOfKind(ViewFactory factory, const std::string& kind);

    /// A decoration view for the attributes: a reused one of its kind, or a new one from the factory.
    virtual Ref<UICollectionReusableView>
    _decorationViewForLayoutAttributes(const UICollectionViewLayoutAttributes& attributes);

    // MARK: Interactive movement

    /// The item under `position`, which the moving item would take the place of.
    virtual std::optional<IndexPath> targetIndexPathForInteractivelyMovingItem(const IndexPath& previous,
                                                                               CGPoint position);

    /// The moving item's attributes: by default its own, centred on `position`, above the others.
    virtual Ref<UICollectionViewLayoutAttributes>
    layoutAttributesForInteractivelyMovingItemAtIndexPath(const IndexPath& indexPath, CGPoint position);

    // MARK: Scrolling and editing

    virtual CGPoint targetContentOffsetForProposedContentOffset(CGPoint proposed, CGPoint /*velocity*/) {
        return proposed;
    }

    /// Whether, laid out from right to left, the content starts scrolled to its right end.
    virtual bool _shouldScrollToContentBeginningInRightToLeft() const { return true; }

    virtual bool canBeEdited() const { return false; }
    virtual bool isEditing() const;
    virtual void setEditing(bool) {}

    /// After the collection view's inherited layout insets change. An override calls this one first.
    virtual void sorvane_collectionViewInheritedLayoutInsetsDidChange() {}

private:
    UICollectionView* collectionView_ = nullptr;
    std::map<std::string, ViewFactory> decorationFactories_;
};

} // namespace platform
