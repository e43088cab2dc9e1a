#pragma once

#include "Platform/UI/Collections/UICollectionViewCell.h"
#include "Platform/UI/Collections/UICollectionViewDataSource.h"
#include "Platform/UI/Collections/UICollectionViewDelegate.h"
#include "Platform/UI/Collections/UICollectionViewLayout.h"
#include "Platform/UI/Scrolling/UIScrollView.h"

#include <map>
#include <set>

namespace platform {

class CADisplayLink;

enum class UICollectionViewScrollPosition { none, top, centeredVertically, bottom };

/// A scrolling view of items in sections, placed by its layout. Owns its layout and the views on screen;
/// its data source and delegates are weak. Main thread only.
///
/// It makes views only for what meets its bounds, in its layout pass, and keeps views that leave for reuse
/// by identifier and kind. Counts are loaded when first needed, so a view that is never laid out never asks
/// for a cell, yet takes updates all the same. Index paths are signed and of any length.
class UICollectionView : public UIScrollView {
public:
    UICollectionView(CGRect frame, Ref<UICollectionViewLayout> layout);
    ~UICollectionView() override;

    UICollectionViewLayout& collectionViewLayout() const { return *layout_; }
    virtual void setCollectionViewLayout(Ref<UICollectionViewLayout> layout);

    Ref<UICollectionViewDataSource> dataSource() const { return dataSource_.lock(); }
    virtual void setDataSource(WeakRef<UICollectionViewDataSource> dataSource);

    /// The scroll delegate, when it is also a collection-view delegate.
    Ref<UICollectionViewDelegate> collectionViewDelegate() const;
    void setDelegate(WeakRef<UIScrollViewDelegate> delegate) override;

    Ref<UICollectionViewDataSourcePrefetching> prefetchDataSource() const {
        return prefetchDataSource_.lock();
    }
    void setPrefetchDataSource(WeakRef<UICollectionViewDataSourcePrefetching> dataSource);

    // MARK: Reuse

    /// A registration without a factory ends the one of that identifier.
    using ViewFactory = UICollectionViewLayout::ViewFactory;
    virtual void registerClassForCellWithReuseIdentifier(std::function<Ref<UICollectionViewCell>()> factory,
                                                         const std::string& identifier);
    virtual void registerClassForSupplementaryViewOfKind(ViewFactory factory, const std::string& kind,
                                                         const std::string& identifier);
    template <class Cell>
    void registerCell(const std::string& identifier) {
        registerClassForCellWithReuseIdentifier([] { return make<Cell>(); }, identifier);
    }
    template <class View>
    void registerSupplementaryView(const std::string& kind, const std::string& identifier) {
        registerClassForSupplementaryViewOfKind([] { return make<View>(); }, kind, identifier);
    }

    /// A waiting view of that identifier, or a new one. An identifier that was never registered is a
    /// programmer error.
    virtual Ref<UICollectionViewCell> dequeueReusableCellWithReuseIdentifier(const std::string& identifier,
                                                                             const IndexPath& indexPath);
    virtual Ref<UICollectionReusableView>
    dequeueReusableSupplementaryViewOfKind(const std::string& kind, const std::string& identifier,
                                           const IndexPath& indexPath);

    /// For a layout: a waiting decoration view of `kind`, or one from `factory`.
    Ref<UICollectionReusableView> _dequeueReusableDecorationView(const std::string& kind,
                                                                 const ViewFactory& factory);
    /// The same, with the views kept apart under `identifier`, for views of one kind that are not alike.
    Ref<UICollectionReusableView> _dequeueReusableDecorationView(const std::string& kind,
                                                                 const std::string& identifier,
                                                                 const ViewFactory& factory);

    // MARK: Counts and updates

    /// Inside a batch update: the counts from before it.
    long numberOfSections();
    long numberOfItemsInSection(long section);

    /// Forgets the counts and every view on screen; they come back in the next layout pass.
    virtual void reloadData();

    /// Runs `updates` at once, and animates what they changed in the next layout pass; `completion` runs
    /// once, after that. Batches nest: the outermost one applies them all. Paths of deletions, reloads and
    /// move sources are counted before the batch, those of insertions and move targets after it.
    virtual void performBatchUpdates(const Block& updates, UIView::Completion completion = nullptr);

    /// While an update waits for its animation: the views on screen that it will move, fade in or fade out.
    /// None when no update is under way.
    virtual std::optional<std::vector<Ref<UICollectionReusableView>>> _viewAnimationsForCurrentUpdate() const;

    virtual void insertSections(const std::vector<long>& sections);
    virtual void deleteSections(const std::vector<long>& sections);
    virtual void reloadSections(const std::vector<long>& sections);
    virtual void moveSection(long section, long newSection);
    virtual void insertItemsAtIndexPaths(const std::vector<IndexPath>& indexPaths);
    virtual void deleteItemsAtIndexPaths(const std::vector<IndexPath>& indexPaths);
    virtual void reloadItemsAtIndexPaths(const std::vector<IndexPath>& indexPaths);
    virtual void moveItemAtIndexPath(const IndexPath& indexPath, const IndexPath& newIndexPath);

    // MARK: Layout

    /// The one way a layout tells its view that it is stale.
    virtual void _invalidateLayoutWithContext(const Ref<UICollectionViewLayoutInvalidationContext>& context);

    virtual Ref<UICollectionViewLayoutAttributes>
    layoutAttributesForItemAtIndexPath(const IndexPath& indexPath);
    Ref<UICollectionViewLayoutAttributes>
    layoutAttributesForSupplementaryElementOfKind(const std::string& kind, const IndexPath& path);

    /// Gives a view its attributes; the only way they reach one.
    virtual void _applyLayoutAttributes(UICollectionViewLayoutAttributes* attributes,
                                        UICollectionReusableView* view);

    virtual bool _shouldFadeCellsForBoundChangeWhileRotating() const { return true; }

    /// Whether a layout should run from right to left.
    virtual bool _shouldReverseLayoutDirection() const { return isRightToLeft(); }

    // MARK: What is on screen. These look up; none lays out.

    virtual Ref<UICollectionViewCell> cellForItemAtIndexPath(const IndexPath& indexPath) const;
    virtual std::vector<Ref<UICollectionViewCell>> visibleCells() const;
    virtual std::vector<IndexPath> indexPathsForVisibleItems() const;
    virtual std::optional<IndexPath> indexPathForCell(const UICollectionViewCell& cell) const;
    Ref<UICollectionReusableView> supplementaryViewForElementKind(const std::string& kind,
                                                                  const IndexPath& indexPath) const;
    std::vector<Ref<UICollectionReusableView>> _visibleDecorationViewsOfKind(const std::string& kind) const;

    /// Asks the layout.
    virtual std::optional<IndexPath> indexPathForItemAtPoint(CGPoint point);

    // MARK: Selection

    virtual bool allowsSelection() const { return allowsSelection_; }
    virtual void setAllowsSelection(bool allows) { allowsSelection_ = allows; }
    virtual bool allowsMultipleSelection() const { return allowsMultipleSelection_; }
    virtual void setAllowsMultipleSelection(bool allows) { allowsMultipleSelection_ = allows; }
    virtual bool _allowsSelectionDuringEditing() const { return allowsSelectionDuringEditing_; }
    virtual void _setAllowsSelectionDuringEditing(bool allows) { allowsSelectionDuringEditing_ = allows; }
    virtual bool _allowsMultipleSelectionDuringEditing() const {
        return allowsMultipleSelectionDuringEditing_;
    }
    virtual void _setAllowsMultipleSelectionDuringEditing(bool allows) {
        allowsMultipleSelectionDuringEditing_ = allows;
    }

    std::vector<IndexPath> indexPathsForSelectedItems() const { return {selected_.begin(), selected_.end()}; }

    /// In code: the delegate is not told. None deselects everything.
    virtual void selectItemAtIndexPath(const std::optional<IndexPath>& indexPath, bool animated,
                                       UICollectionViewScrollPosition position);
    virtual void deselectItemAtIndexPath(const IndexPath& indexPath, bool animated);

    // MARK: Scrolling and editing

    virtual void scrollToItemAtIndexPath(const IndexPath& indexPath, UICollectionViewScrollPosition position,
                                         bool animated);

    bool isEditing() const { return isEditing_; }
    virtual bool _isEditing() const { return isEditing_; }
    virtual void setEditing(bool editing);

    // MARK: Interactive movement

    /// False when the data source will not let the item move.
    virtual bool beginInteractiveMovementForItemAtIndexPath(const IndexPath& indexPath);

    /// `position` is in this view's coordinates. Near an edge the content scrolls slowly under the item.
    virtual void updateInteractiveMovementTargetPosition(CGPoint position);
    virtual void endInteractiveMovement();
    virtual void cancelInteractiveMovement();
    bool _isInteractivelyMoving() const { return movement_.has_value(); }

    /// The finger that last came down on the view or one of its cells, while it is down; also after a
    /// gesture has taken it over.
    Ref<UITouch> _currentTouch() const;

    /// How long animated updates take.
    static constexpr TimeInterval updateAnimationDuration = 0.3;

    /// Tells the layout, once the view has followed the change itself.
    void sorvane_inheritedLayoutInsetsDidChange() override;

    void setHidden(bool hidden) override;
    void setBounds(CGRect bounds) override;
    void setFrame(CGRect frame) override;
    void touchesBegan(UITouch& touch) override;
    void touchesMoved(UITouch& touch) override;
    void touchesEnded(UITouch& touch) override;
    void touchesCancelled(UITouch& touch) override;

protected:
    void init() override;
    void layoutSubviews() override;

    /// The layout chooses where a fling rests.
    CGPoint targetContentOffset(CGPoint proposed, CGPoint velocity) override {
        return layout_->targetContentOffsetForProposedContentOffset(proposed, velocity);
    }

private:
    struct ElementKey {
        UICollectionElementCategory category;
        std::string kind;
        IndexPath indexPath;
        auto operator<=>(const ElementKey&) const = default;
    };
    struct Batch {
        std::vector<UICollectionViewUpdateItem> items;
        std::vector<UIView::Completion> completions;
        /// Counts that were never loaded cannot be checked: they are simply loaded afresh.
        bool countsWereLoaded = false;
    };
    struct Movement {
        IndexPath original;
        IndexPath current;
        CGPoint position;
        std::vector<long> originalCounts;
        Ref<CADisplayLink> autoScroll;
    };

    static ElementKey keyOf(const UICollectionViewLayoutAttributes& attributes);

    // Counts.
    const std::vector<long>& counts();

    // Layout pass.
    void askLayoutAboutBounds(CGRect newBounds);
    void prepareLayoutIfNeeded();
    std::vector<Ref<UICollectionViewLayoutAttributes>> attributesInRect(CGRect rect);
    void updateVisibleViews();
    Ref<UICollectionReusableView> makeView(const UICollectionViewLayoutAttributes& attributes);
    void showView(const ElementKey& key, const Ref<UICollectionReusableView>& view);
    void retireView(const ElementKey& key, const Ref<UICollectionReusableView>& view, bool animated);
    Ref<UICollectionReusableView> reuseOrMake(const std::string& pool, const std::string& identifier,
                                              const ViewFactory& factory);
    void enqueue(const Ref<UICollectionReusableView>& view);
    void orderByZIndex();
    void updatePrefetching();
    void discardVisibleViews();

    // Updates.
    void record(UICollectionViewUpdateItem item);
    void applyBatch(Batch& batch);
    void scheduleUpdateAnimation(std::vector<UIView::Completion> completions);

    // Touches and movement.
    bool allowsSelectionNow() const;
    bool allowsMultipleSelectionNow() const;
    std::optional<IndexPath> indexPathOfTouchedCell(UITouch& touch) const;
    void setHighlightedItem(const std::optional<IndexPath>& indexPath);
    void selectFromTouch(const IndexPath& indexPath);
    void deselectFromTouch(const IndexPath& indexPath);
    void moveInteractiveItem(const IndexPath& target);
    CGFloat autoScrollSpeed() const;
    void autoScrollDuringMovement();
    void finishMovement(bool cancelled);
    void remapViewsAndSelection(const std::function<std::optional<IndexPath>(const IndexPath&)>& cells,
                                const std::function<std::optional<IndexPath>(const IndexPath&)>& sections,
                                bool animated);

    Ref<UICollectionViewLayout> layout_;
    WeakRef<UICollectionViewDataSource> dataSource_;
    WeakRef<UICollectionViewDataSourcePrefetching> prefetchDataSource_;

    std::map<std::string, std::function<Ref<UICollectionViewCell>()>> cellFactories_;
    std::map<std::pair<std::string, std::string>, ViewFactory> supplementaryFactories_;
    std::map<std::pair<std::string, std::string>, std::vector<Ref<UICollectionReusableView>>> reusePool_;

    std::optional<std::vector<long>> counts_;
    std::map<ElementKey, Ref<UICollectionReusableView>> visible_;
    /// Views that an update took away, until the animation of the update takes them off the screen.
    std::vector<std::pair<ElementKey, Ref<UICollectionReusableView>>> departing_;
    bool layoutIsValid_ = false;
    bool isInLayoutPass_ = false;
    bool needsZOrdering_ = false;

    std::unique_ptr<Batch> batch_;
    std::optional<std::vector<UIView::Completion>> pendingAnimation_;

    std::set<IndexPath> selected_;
    std::optional<IndexPath> highlighted_;
    WeakRef<UITouch> currentTouch_;
    std::set<IndexPath> prefetched_;
    std::optional<Movement> movement_;

    bool allowsSelection_ = true;
    bool allowsMultipleSelection_ = false;
    bool allowsSelectionDuringEditing_ = false;
    bool allowsMultipleSelectionDuringEditing_ = false;
    bool isEditing_ = false;
};

} // namespace platform
