/*
 * Shows the sections of many components in one collection view and keeps the two numberings in
 * step. Groups take effect in viewDidLayoutSubviews, which commits them when needsCountDataUpdate_
 * is set; a trait transition holds that pass back until its coordinator calls back. Section
 * lookups go through countData(), which follows the components' present state. During a set of
 * component changes, componentUpdates_ also keeps the offsets from before the set, so that
 * removals and additions can each use their own numbering.
 */
#include "CorvelUI/Components/CompositeCollectionView/CompositeCollectionViewController.h"

#include "CorvelUI/Components/CompositeCollectionView/CompositeCollectionView.h"
#include "CorvelUI/Components/CompositeCollectionView/CompositeComponentCollectionView.h"
#include "CorvelUI/Utilities/Other/Collections.h"
#include "Platform/UI/Controllers/UIViewControllerTransitionCoordinator.h"

namespace corvel {

// Starts with empty count data rather than none, so countData_ can be used without a null check
// before any groups are committed.
CompositeCollectionViewController::CompositeCollectionViewController()
    : countData_(make<CompositeCollectionViewCountData>(std::vector<CompositeComponentGroup>())) {}

// Group boundaries and preferred widths are lost here, so handing the result back to setComponents
// does not restore the same groups.
std::vector<Ref<CompositeCollectionComponent>> CompositeCollectionViewController::components() const {
    std::vector<Ref<CompositeCollectionComponent>> components;
    for (const auto& group : componentGroups_)
        for (const auto& item : group.items)
            components.push_back(item.component);
    return components;
}

void CompositeCollectionViewController::setComponents(
    const std::vector<Ref<CompositeCollectionComponent>>& components) {
    std::vector<CompositeComponentGroup> groups;
    for (const auto& component : components)
        groups.push_back({{{component, std::nullopt}}});
    setComponentGroups(std::move(groups));
}

// MARK: The composite view

void CompositeCollectionViewController::viewDidLoad() {
    UIViewController::viewDidLoad();
    const Ref<UIView>& root = view();
    for (const auto& group : componentGroups_)
        for (const auto& item : group.items) {
            if (const auto componentView = item.component->compositeComponentCollectionView())
                componentView->setCompositeCollectionView(collectionView_);
            root->addSubview(item.component->compositeComponentContentView());
            root->setNeedsLayout();
        }

    // The bounds are only a starting frame; viewDidLayoutSubviews sets it again on every pass that
    // is not held back.
    const auto compositeView =
        make<CompositeCollectionView>(root->bounds(), make<CompositeCollectionViewLayout>());
    const Ref<CompositeCollectionViewController> self = retained(this);
    // The data source has to be in place before setCollectionView, which ends in reloadData.
    compositeView->setDataSource(self);
    compositeView->setDelegate(self);
    compositeView->setPrefetchDataSource(self);
    compositeView->setAlwaysBounceVertical(true);
    compositeView->setBackgroundColor(UIColor::white());
    root->addSubview(compositeView);
    // Assigning the field directly would leave the layout without count data and the components
    // without their composite view.
    setCollectionView(compositeView);
}

// Leaves the data source, delegate and superview of the new view alone; viewDidLoad sets them
// before it calls this. Passing the view already held does nothing, which spares a reload.
void CompositeCollectionViewController::setCollectionView(Ref<CompositeCollectionView> view) {
    if (view == collectionView_ || !view)
        return;
    const Ref<CompositeCollectionView> previous = std::exchange(collectionView_, std::move(view));
    // The old layout gets empty count data of its own, so it no longer shares the object that the
    // new layout reads.
    if (previous)
        previous->compositeCollectionViewLayout().setCountData(
            make<CompositeCollectionViewCountData>(std::vector<CompositeComponentGroup>()));
    collectionView_->compositeCollectionViewLayout().setCountData(countData_);
    for (const auto& item : countData_->flattenedComponentItems())
        if (const auto componentView = item.component->compositeComponentCollectionView())
            componentView->setCompositeCollectionView(collectionView_);
    // Comes last, once the layout has its count data and the components know the new view.
    collectionView_->reloadData();
}

void CompositeCollectionViewController::viewDidLayoutSubviews() {
    UIViewController::viewDidLayoutSubviews();
    // A pass during a trait change is only noted, and the transition's end block asks for another.
    // Pending groups stay pending, since needsCountDataUpdate_ is left as it is.
    if (shouldIgnoreLayoutFromTraitCollectionChangeCount_ != 0) {
        didIgnoreLayout_ = true;
        return;
    }
    if (collectionView_)
        collectionView_->setFrame(view()->bounds());
    // The flag is cleared before the commit, so if it is set again while committing, the next pass
    // still sees it. It starts out true, so the first full pass commits too.
    if (std::exchange(needsCountDataUpdate_, false))
        commitComponentGroups();
}

// MARK: Counts and translations

void CompositeCollectionViewController::reloadCountData() {
    countData()->invalidateCounts();
}

void CompositeCollectionViewController::reloadCountData(const CompositeComponentItem& componentItem) {
    countData()->invalidateCounts(componentItem);
}

std::optional<CompositeComponentItem>
CompositeCollectionViewController::componentItem(const UICollectionView& view) const {
    // Compares addresses; a component without its own collection view gives null, which never
    // matches.
    for (const auto& item : countData()->flattenedComponentItems())
        if (item.component->compositeComponentCollectionView().get() == &view)
            return item;
    return std::nullopt;
}

CompositeCollectionViewCountData::ComponentItemAndLocalSection
CompositeCollectionViewController::componentItemAndLocalSection(
    long globalSection, UICollectionElementCategory category,
    const std::optional<std::string>& elementKind) const {
    return countData()->componentItemAndLocalSection(globalSection, category, elementKind);
}

std::optional<CompositeCollectionViewCountData::ComponentItemAndLocalIndexPath>
CompositeCollectionViewController::componentItemAndLocalIndexPath(
    const IndexPath& globalIndexPath, UICollectionElementCategory category,
    const std::optional<std::string>& elementKind) const {
    return countData()->componentItemAndLocalIndexPath(globalIndexPath, category, elementKind);
}

long CompositeCollectionViewController::globalSection(long localSection, UICollectionElementCategory category,
                                                      const std::optional<std::string>& elementKind,
                                                      const CompositeComponentItem& componentItem) const {
    return countData()->globalSection(localSection, category, elementKind, componentItem);
}

IndexPath CompositeCollectionViewController::globalIndexPath(
    const IndexPath& localIndexPath, UICollectionElementCategory category,
    const std::optional<std::string>& elementKind, const CompositeComponentItem& componentItem) const {
    return countData()->globalIndexPath(localIndexPath, category, elementKind, componentItem);
}

// MARK: Batch updates

void CompositeCollectionViewController::performBatchUpdates(const Block& updates,
                                                            UIView::Completion completion) {
    // collectionView_ is null until the view loads, and the next line uses it unchecked.
    loadViewIfNeeded();
    // The block holds `updates` by reference, so it counts on the batch running it before this
    // call returns. The completion may run later and is moved in instead.
    collectionView_->performBatchUpdates([&] { performComponentUpdates(updates); }, std::move(completion));
}

void CompositeCollectionViewController::performComponentUpdates(const Block& updates) {
    if (!componentUpdates_) {
        // The offsets are those the composite view numbers its sections by now; components' changes make
        // the count data forget them.
        componentUpdates_.emplace();
        // With components of 2, 3 and 1 sections, the offsets kept are 0, 2 and 5.
        for (const auto& item : countData_->flattenedComponentItems())
            componentUpdates_->sectionOffsetsBefore.emplace(item, countData_->sectionOffset(item));
    }
    ++componentUpdates_->depth;
    if (updates)
        updates();
    // A nested call leaves the queued additions to the outermost one, since changes that shift the
    // numbers may still follow.
    if (--componentUpdates_->depth > 0)
        return;
    // Additions may add more, numbered in the same way.
    for (size_t index = 0; index < componentUpdates_->additions.size(); ++index) {
        // The index and the copy matter: an addition that queues another can make the vector
        // reallocate, which would invalidate iterators and the stored block while it runs.
        const Block addition = componentUpdates_->additions[index];
        addition();
    }
    // Cleared only now, so that additions queued by other additions join the list instead of
    // running at once.
    componentUpdates_.reset();
}

long CompositeCollectionViewController::globalSectionBeforeUpdates(
    long localSection, const CompositeComponentItem& componentItem) const {
    // With a kept offset of 2, local section 1 is global section 3, even if a component before it
    // has since lost a section. An item that was not there when the set began falls through to the
    // present numbering.
    if (componentUpdates_)
        if (const auto offset = componentUpdates_->sectionOffsetsBefore.find(componentItem);
            offset != componentUpdates_->sectionOffsetsBefore.end())
            return localSection + offset->second;
    return globalSection(localSection, UICollectionElementCategory::cell, std::nullopt, componentItem);
}

IndexPath CompositeCollectionViewController::globalIndexPathBeforeUpdates(
    const IndexPath& localIndexPath, const CompositeComponentItem& componentItem) const {
    // An empty path names no section to translate. Below, a path of one index stays a section
    // path, and longer ones become item and section.
    if (localIndexPath.count() == 0)
        return localIndexPath;
    const long section = globalSectionBeforeUpdates(safeSection(localIndexPath), componentItem);
    if (localIndexPath.count() < 2)
        return IndexPath{section};
    return IndexPath::forItem(safeItem(localIndexPath), section);
}

void CompositeCollectionViewController::afterComponentUpdates(Block update) {
    // A block that worked out section 4 now would be off by one if a later change in the set
    // removed a section before it, hence the queue.
    if (componentUpdates_)
        componentUpdates_->additions.push_back(std::move(update));
    else
        update();
}

// MARK: Scrolling

void CompositeCollectionViewController::scrollViewDidScroll(UIScrollView& scrollView) {
    // The local strong reference keeps the weakly held delegate alive through the call.
    if (const auto delegate = scrollViewDelegate())
        delegate->scrollViewDidScroll(scrollView);
}

void CompositeCollectionViewController::scrollViewWillEndDragging(UIScrollView& scrollView, CGPoint velocity,
                                                                  CGPoint& targetContentOffset) {
    // The target offset is passed on by reference, so what the delegate writes reaches the caller.
    if (const auto delegate = scrollViewDelegate())
        delegate->scrollViewWillEndDragging(scrollView, velocity, targetContentOffset);
}

// MARK: Editing and traits

void CompositeCollectionViewController::setEditing(bool editing, bool animated) {
    // Read before the base class changes it, so that components are told only of a real change,
    // while the composite view is told every time.
    const bool wasEditing = isEditing();
    UIViewController::setEditing(editing, animated);
    if (collectionView_)
        collectionView_->setEditing(editing);
    if (isEditing() == wasEditing)
        return;
    // Iterates over a copy, because a component may react by changing the groups.
    for (const auto& group : std::vector(componentGroups_))
        for (const auto& item : group.items)
            item.component->setCompositeComponentEditing(editing, animated);
}

void CompositeCollectionViewController::willTransitionToTraitCollection(
    const UITraitCollection& traits, UIViewControllerTransitionCoordinator& coordinator) {
    if (!isViewLoaded() || traitCollection() == traits) {
        UIViewController::willTransitionToTraitCollection(traits, coordinator);
        return;
    }
    // Until the transition has begun, the old and the new traits are mixed; a layout pass then would be
    // wasted, or wrong.
    ++shouldIgnoreLayoutFromTraitCollectionChangeCount_;
    if (collectionView_)
        collectionView_->beginIgnoringLayoutSubviews();
    UIViewController::willTransitionToTraitCollection(traits, coordinator);
    // Shared because the coordinator gets two copies of the block: the first to run ends the hold
    // and the other returns, so the count falls once per transition.
    const auto ended = std::make_shared<bool>(false);
    const auto end = [weakSelf = weak(this), ended](UIViewControllerTransitionCoordinator*) {
        if (std::exchange(*ended, true))
            return;
        const auto self = weakSelf.lock();
        if (!self)
            return;
        --self->shouldIgnoreLayoutFromTraitCollectionChangeCount_;
        if (self->collectionView_)
            self->collectionView_->endIgnoringLayoutSubviews();
        // With two overlapping transitions the count goes from 2 to 1 to 0, and only the last step
        // asks for layout, if a pass was skipped.
        if (self->shouldIgnoreLayoutFromTraitCollectionChangeCount_ == 0 &&
            std::exchange(self->didIgnoreLayout_, false))
            self->view()->setNeedsLayout();
    };
    // Passed as both animation and completion, so the completion ends the hold if the animation
    // block never ran.
    coordinator.animateAlongsideTransition(end, end);
}

// Looks at the direct parent only; a parent of another class gives null.
Ref<CompositeCollectionViewController> compositeCollectionViewController(const UIViewController& controller) {
    return std::dynamic_pointer_cast<CompositeCollectionViewController>(
        retained(controller.parentViewController()));
}

} // namespace corvel
