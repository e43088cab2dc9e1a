#pragma once

#include "CorvelUI/Components/CompositeCollectionView/CompositeCollectionViewLayout.h"
#include "Platform/UI/Collections/UICollectionView.h"

#include <unordered_map>
#include <variant>

namespace corvel {

class CompositeCollectionView;
class CompositeCollectionViewController;

/// The collection view that a component keeps as its own. It holds the component's data source, delegate
/// and layout; placed in a composite collection view, it is no longer shown itself. The component's cells
/// then live in the composite view, and this view passes the component's calls on to it, turning the
/// component's own (local) index paths into the composite view's (global) ones and back. Outside a composite
/// view it is a plain collection view. Made by the component, which owns it; the composite view's controller
/// sets and clears `compositeCollectionView`, which is weak. Main thread only.
///
/// Three states decide how far it forwards: attached (it has a composite view), controlled (that view's
/// data source is a composite view controller) and mapped (the controller finds this view's component item).
/// While attached, its points are the composite view's, and so is its editing state.
class CompositeComponentCollectionView : public UICollectionView {
public:
    CompositeComponentCollectionView(CGRect frame, Ref<UICollectionViewLayout> layout);
    /// Detached, with nothing registered, and with a plain layout until its component gives it its own: an
    /// archive here keeps no layout.
    explicit CompositeComponentCollectionView(const NSCoder&);

    /// True while this view hands an invalidation of its own layout on to the composite layout.
    bool isInvalidatingLayout() const { return isInvalidatingLayout_; }
    void setIsInvalidatingLayout(bool invalidating) { isInvalidatingLayout_ = invalidating; }

    Ref<CompositeCollectionView> compositeCollectionView() const { return compositeCollectionView_.lock(); }
    /// Every assignment, also of the same view, brings the content inset up to date for the view's place and
    /// registers every recorded class with the composite view.
    virtual void setCompositeCollectionView(const Ref<CompositeCollectionView>& view);

    /// Folds what `context` invalidates in the component into `compositeContext`, numbered in the composite
    /// view by `countData`. The flags always carry over, and so do moving items; the invalidated elements
    /// only when `includingInvalidatedElements`.
    virtual void
    mergeInvalidationContext(const UICollectionViewLayoutInvalidationContext& context,
                             CompositeCollectionViewLayout::InvalidationContext& compositeContext,
                             CompositeCollectionViewCountData& countData,
                             const CompositeComponentItem& componentItem,
                             bool includingInvalidatedElements) const;

    /// What makes this component's reuse identifiers its own in the composite view; none while detached.
    const std::optional<std::string>& componentReuseIdentifierAddition() const {
        return componentReuseIdentifierAddition_;
    }
    /// `identifier` as the composite view knows it.
    std::string componentReuseIdentifier(const std::string& identifier) const;

    /// The composite view's index path of the item that is being moved through it.
    const std::optional<IndexPath>& reorderingItemGlobalIndexPath() const {
        return reorderingItemGlobalIndexPath_;
    }

    /// The inset last asked for, which the view applies anew whenever its place changes.
    UIEdgeInsets _contentInset() const { return requestedContentInset_; }

    // MARK: Where things live

    void setFrame(CGRect frame) override;
    void addGestureRecognizer(Ref<UIGestureRecognizer> recognizer) override;
    void removeGestureRecognizer(UIGestureRecognizer& recognizer) override;
    void bringSubviewToFront(UIView& view) override;
    void sendSubviewToBack(UIView& view) override;

    void registerClassForCellWithReuseIdentifier(std::function<Ref<UICollectionViewCell>()> factory,
                                                 const std::string& identifier) override;
    void registerClassForSupplementaryViewOfKind(ViewFactory factory, const std::string& kind,
                                                 const std::string& identifier) override;
    Ref<UICollectionViewCell> dequeueReusableCellWithReuseIdentifier(const std::string& identifier,
                                                                     const IndexPath& indexPath) override;
    Ref<UICollectionReusableView> dequeueReusableSupplementaryViewOfKind(const std::string& kind,
                                                                         const std::string& identifier,
                                                                         const IndexPath& indexPath) override;

    std::vector<IndexPath> indexPathsForVisibleItems() const override;
    std::vector<Ref<UICollectionViewCell>> visibleCells() const override;

    // MARK: Updates, selection and queries

    void insertItemsAtIndexPaths(const std::vector<IndexPath>& indexPaths) override;
    void deleteItemsAtIndexPaths(const std::vector<IndexPath>& indexPaths) override;
    void reloadItemsAtIndexPaths(const std::vector<IndexPath>& indexPaths) override;
    void moveItemAtIndexPath(const IndexPath& indexPath, const IndexPath& newIndexPath) override;
    void insertSections(const std::vector<long>& sections) override;
    void deleteSections(const std::vector<long>& sections) override;
    void reloadSections(const std::vector<long>& sections) override;
    void moveSection(long section, long newSection) override;
    void reloadData() override;
    void performBatchUpdates(const Block& updates, UIView::Completion completion = nullptr) override;
    std::optional<std::vector<Ref<UICollectionReusableView>>>
    _viewAnimationsForCurrentUpdate() const override;

    void selectItemAtIndexPath(const std::optional<IndexPath>& indexPath, bool animated,
                               UICollectionViewScrollPosition position) override;
    void deselectItemAtIndexPath(const IndexPath& indexPath, bool animated) override;
    void scrollToItemAtIndexPath(const IndexPath& indexPath, UICollectionViewScrollPosition position,
                                 bool animated) override;

    Ref<UICollectionViewCell> cellForItemAtIndexPath(const IndexPath& indexPath) const override;
    Ref<UICollectionViewLayoutAttributes>
    layoutAttributesForItemAtIndexPath(const IndexPath& indexPath) override;
    std::optional<IndexPath> indexPathForItemAtPoint(CGPoint point) override;
    std::optional<IndexPath> indexPathForCell(const UICollectionViewCell& cell) const override;

    // MARK: Invalidation, movement, insets and geometry

    void _invalidateLayoutWithContext(const Ref<UICollectionViewLayoutInvalidationContext>& context) override;

    /// `indexPath` is the item's index path in the composite view.
    bool beginInteractiveMovementForItemAtIndexPath(const IndexPath& indexPath) override;
    /// Keeps the moving item within its own component.
    void updateInteractiveMovementTargetPosition(CGPoint position) override;
    void endInteractiveMovement() override;
    void cancelInteractiveMovement() override;

    /// Only the first component keeps its top and bottom insets: the others lie between components.
    void setContentInset(UIEdgeInsets inset) override;

    /// Editing is the composite view's while attached.
    void setEditing(bool editing) override;
    bool _isEditing() const override;

    CGPoint convertPointToView(CGPoint point, const UIView* view) const override;
    CGPoint convertPointFromView(CGPoint point, const UIView* view) const override;
    UIView* hitTest(CGPoint point) override;

    /// The cells and views of this component that the composite view shows take the new insets too.
    void sorvane_inheritedLayoutInsetsDidChange() override;

protected:
    void layoutSubviews() override;

private:
    /// What the forwarding needs, found afresh for each call.
    struct Mapping {
        Ref<CompositeCollectionView> compositeView;
        Ref<CompositeCollectionViewController> controller;
        std::optional<CompositeComponentItem> componentItem;

        /// The composite view's index path for this component's item at `localIndexPath`; the mapping must
        /// have its component item.
        IndexPath globalItemIndexPath(const IndexPath& localIndexPath) const;
        /// The index path, in its own component, of the composite view's item at `globalIndexPath`; none
        /// without one, or where no component owns it.
        std::optional<IndexPath> localItemIndexPath(const std::optional<IndexPath>& globalIndexPath) const;
    };

    struct ClassKey {
        std::string reuseIdentifier;
        /// None for a cell.
        std::optional<std::string> elementKind;
        bool operator==(const ClassKey&) const = default;
    };
    struct ClassKeyHash {
        size_t operator()(const ClassKey& key) const;
    };
    using RegisteredClass = std::variant<std::function<Ref<UICollectionViewCell>()>, ViewFactory>;

    /// Present when controlled; its item is present when mapped.
    std::optional<Mapping> mapping() const;
    std::optional<Mapping> mappedState() const;
    bool isOwnedHere(const IndexPath& globalIndexPath,
                     const CompositeCollectionViewController& controller) const;

    void replayRegistrations(CompositeCollectionView& compositeView) const;
    /// The changes that number what they touch as before the batch.
    enum class Removal { delete_, reload };
    void forwardItemUpdate(Removal removal, const std::vector<IndexPath>& indexPaths);
    void forwardSectionUpdate(Removal removal, const std::vector<long>& sections);
    /// Runs `change` inside one batch of the composite view, so that this view's change and the composite
    /// view's make one animation.
    void inCompositeBatch(const Block& change);
    void applyInheritedInsetsToShownViews() const;

    bool isInvalidatingLayout_ = false;
    WeakRef<CompositeCollectionView> compositeCollectionView_;
    std::unordered_map<ClassKey, RegisteredClass, ClassKeyHash> registeredReusableViewClasses_;
    std::optional<IndexPath> reorderingItemGlobalIndexPath_;
    UIEdgeInsets requestedContentInset_;
    std::optional<std::string> componentReuseIdentifierAddition_;
};

} // namespace corvel
