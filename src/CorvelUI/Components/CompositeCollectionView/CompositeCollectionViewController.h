#pragma once

#include "CorvelUI/Components/CompositeCollectionView/CompositeCollectionViewCountData.h"
#include "Platform/UI/Collections/UICollectionView.h"
#include "Platform/UI/Controllers/UIViewController.h"

#include <unordered_map>

namespace corvel {

class CompositeCollectionView;

/// The host's entry into the composite machinery. The host hands it groups of components, and it shows the
/// sections of all of them one after another in one vertically scrolling `CompositeCollectionView`, whose
/// data source, prefetching data source and delegate it is: each call reaches the component that owns the
/// section, in the component's own index paths. Components become its children when they join and stop being
/// so once they have left the screen. It owns the composite view (made when its view loads), the count data
/// that maps the composite sections to the components, and through the groups the components themselves; the
/// host's scroll view delegate is weak. Main thread only.
///
/// A change of groups takes effect on the controller's next layout pass: on screen as one animated batch of
/// section updates, elsewhere as a reload.
class CompositeCollectionViewController : public UIViewController,
                                          public UICollectionViewDataSource_Private,
                                          public UICollectionViewDelegate,
                                          public UICollectionViewDataSourcePrefetching {
public:
    CompositeCollectionViewController();
    /// Nothing of its own is restored: it starts with no groups, and its view is made when it first loads.
    explicit CompositeCollectionViewController(const NSCoder&) : CompositeCollectionViewController() {}
    ~CompositeCollectionViewController() override;

    const std::vector<CompositeComponentGroup>& componentGroups() const { return componentGroups_; }
    virtual void setComponentGroups(std::vector<CompositeComponentGroup> groups);

    /// One group of one item, with no preferred width, per component.
    std::vector<Ref<CompositeCollectionComponent>> components() const;
    void setComponents(const std::vector<Ref<CompositeCollectionComponent>>& components);

    /// What the composite view shows now: the groups of the last change that took effect.
    virtual const Ref<CompositeCollectionViewCountData>& countData() const { return countData_; }

    /// None until the view loads.
    const Ref<CompositeCollectionView>& collectionView() const { return collectionView_; }
    /// Moves the count data and the components over to `view`. None is ignored: a loaded controller always
    /// has a composite view.
    void setCollectionView(Ref<CompositeCollectionView> view);

    /// Hears when the composite view scrolls and where a drag will let it come to rest.
    Ref<UIScrollViewDelegate> scrollViewDelegate() const { return scrollViewDelegate_.lock(); }
    void setScrollViewDelegate(WeakRef<UIScrollViewDelegate> delegate) {
        scrollViewDelegate_ = std::move(delegate);
    }

    /// Forgets the counted sections; the composite view is not reloaded.
    virtual void reloadCountData();
    virtual void reloadCountData(const CompositeComponentItem& componentItem);

    /// The first item whose component's own collection view is `view`.
    virtual std::optional<CompositeComponentItem> componentItem(const UICollectionView& view) const;

    // The count data's translations, on the count data of the moment.
    virtual CompositeCollectionViewCountData::ComponentItemAndLocalSection
    componentItemAndLocalSection(long globalSection, UICollectionElementCategory category,
                                 const std::optional<std::string>& elementKind = std::nullopt) const;
    virtual std::optional<CompositeCollectionViewCountData::ComponentItemAndLocalIndexPath>
    componentItemAndLocalIndexPath(const IndexPath& globalIndexPath, UICollectionElementCategory category,
                                   const std::optional<std::string>& elementKind = std::nullopt) const;
    virtual long globalSection(long localSection, UICollectionElementCategory category,
                               const std::optional<std::string>& elementKind,
                               const CompositeComponentItem& componentItem) const;
    virtual IndexPath globalIndexPath(const IndexPath& localIndexPath, UICollectionElementCategory category,
                                      const std::optional<std::string>& elementKind,
                                      const CompositeComponentItem& componentItem) const;

    /// One batch update of the composite view, in which components may change their own collection views.
    virtual void performBatchUpdates(const Block& updates, UIView::Completion completion = nullptr);

    // MARK: Components' updates inside one batch

    /// Runs `updates`, in which components change their collection views, as one set of changes of the
    /// composite view: what they remove is numbered as before the first of them, what they add as after the
    /// last. Called inside a batch update of the composite view; sets nest.
    void performComponentUpdates(const Block& updates);

    /// A component item's section as the composite view numbered it before the current set of changes.
    long globalSectionBeforeUpdates(long localSection, const CompositeComponentItem& componentItem) const;
    IndexPath globalIndexPathBeforeUpdates(const IndexPath& localIndexPath,
                                           const CompositeComponentItem& componentItem) const;

    /// Runs `update`, which numbers what it adds, once every change of the current set is made; at once
    /// outside a set.
    void afterComponentUpdates(Block update);

    // MARK: Data source

    long numberOfSections(UICollectionView& collectionView) override;
    long numberOfItemsInSection(UICollectionView& collectionView, long section) override;
    Ref<UICollectionViewCell> cellForItemAtIndexPath(UICollectionView& collectionView,
                                                     const IndexPath& indexPath) override;
    Ref<UICollectionReusableView> viewForSupplementaryElementOfKind(UICollectionView& collectionView,
                                                                    const std::string& kind,
                                                                    const IndexPath& indexPath) override;
    bool canMoveItemAtIndexPath(UICollectionView& collectionView, const IndexPath& indexPath) override;
    void moveItemAtIndexPath(UICollectionView& collectionView, const IndexPath& source,
                             const IndexPath& target) override;
    bool _canEditItemAtIndexPath(UICollectionView& collectionView, const IndexPath& indexPath) override;

    // MARK: Delegate

    bool shouldHighlightItemAtIndexPath(UICollectionView& collectionView,
                                        const IndexPath& indexPath) override;
    void didHighlightItemAtIndexPath(UICollectionView& collectionView, const IndexPath& indexPath) override;
    void didUnhighlightItemAtIndexPath(UICollectionView& collectionView, const IndexPath& indexPath) override;
    bool shouldSelectItemAtIndexPath(UICollectionView& collectionView, const IndexPath& indexPath) override;
    void didSelectItemAtIndexPath(UICollectionView& collectionView, const IndexPath& indexPath) override;
    bool shouldDeselectItemAtIndexPath(UICollectionView& collectionView, const IndexPath& indexPath) override;
    void didDeselectItemAtIndexPath(UICollectionView& collectionView, const IndexPath& indexPath) override;
    void willDisplayCell(UICollectionView& collectionView, UICollectionViewCell& cell,
                         const IndexPath& indexPath) override;
    void didEndDisplayingCell(UICollectionView& collectionView, UICollectionViewCell& cell,
                              const IndexPath& indexPath) override;
    /// Keeps a moving item within its own component.
    IndexPath targetIndexPathForMoveFromItemAtIndexPath(UICollectionView& collectionView,
                                                        const IndexPath& original,
                                                        const IndexPath& proposed) override;

    // MARK: Prefetching

    /// Each component hears of its own items only.
    void prefetchItemsAtIndexPaths(UICollectionView& collectionView,
                                   const std::vector<IndexPath>& indexPaths) override;
    void cancelPrefetchingForItemsAtIndexPaths(UICollectionView& collectionView,
                                               const std::vector<IndexPath>& indexPaths) override;

    // MARK: Scrolling

    void scrollViewDidScroll(UIScrollView& scrollView) override;
    void scrollViewWillEndDragging(UIScrollView& scrollView, CGPoint velocity,
                                   CGPoint& targetContentOffset) override;

    // MARK: The controller

    void setEditing(bool editing, bool animated) override;
    void willTransitionToTraitCollection(const UITraitCollection& traits,
                                         UIViewControllerTransitionCoordinator& coordinator) override;

protected:
    void viewDidLoad() override;
    void viewDidLayoutSubviews() override;

private:
    struct Owner {
        CompositeComponentItem componentItem;
        IndexPath localIndexPath;
        Ref<UICollectionView> componentView;
    };
    /// The state of one set of components' changes.
    struct ComponentUpdates {
        int depth = 0;
        std::unordered_map<CompositeComponentItem, long> sectionOffsetsBefore;
        std::vector<Block> additions;
    };

    std::optional<Owner> ownerOf(const IndexPath& globalIndexPath,
                                 UICollectionElementCategory category = UICollectionElementCategory::cell,
                                 const std::optional<std::string>& elementKind = std::nullopt) const;
    void forwardPrefetching(const std::vector<IndexPath>& indexPaths, bool cancelling);

    // Groups and containment.
    void commitComponentGroups();
    void applyCountData(const Ref<CompositeCollectionViewCountData>& newData,
                        const Ref<CompositeCollectionViewCountData>* oldDataForSectionOperations);
    void applySectionOperations(CompositeCollectionViewCountData& oldData,
                                CompositeCollectionViewCountData& newData);
    void attach(const Ref<CompositeCollectionComponent>& component);
    void detach(const Ref<CompositeCollectionComponent>& component);
    void detachComponentsThatLeft();
    bool isAttached(const CompositeCollectionComponent& component) const;

    bool didIgnoreLayout_ = false;
    long shouldIgnoreLayoutFromTraitCollectionChangeCount_ = 0;
    WeakRef<UIScrollViewDelegate> scrollViewDelegate_;
    bool needsCountDataUpdate_ = true;
    Ref<CompositeCollectionViewCountData> countData_;
    std::vector<CompositeComponentGroup> componentGroups_;
    Ref<CompositeCollectionView> collectionView_;

    /// Every component that is the controller's child now, once each, in the order they joined. A component
    /// stays until it is in neither the groups asked for nor those shown, and no animated change that may
    /// still show it is under way.
    std::vector<Ref<CompositeCollectionComponent>> attachedComponents_;
    int animatedCommitsInFlight_ = 0;
    std::optional<ComponentUpdates> componentUpdates_;
};

/// The composite view controller that `controller` is a component of: its parent, when that is one.
Ref<CompositeCollectionViewController> compositeCollectionViewController(const UIViewController& controller);

} // namespace corvel
