#include "CorvelUI/Components/CompositeCollectionView/CompositeCollectionViewController.h"

#include "CorvelUI/Components/CompositeCollectionView/CompositeCollectionView.h"
#include "CorvelUI/Components/CompositeCollectionView/CompositeComponentCollectionView.h"
#include "CorvelUI/Model/Utilities/CollectionComparisonOperation.h"

namespace corvel {

// A component joins at once when the groups bring it, and leaves only once nothing may show it any more:
// it is in neither the groups asked for nor those shown, and no animated change that began while it was
// shown is still under way. The controller keeps the list of who has joined, so that groups changed again
// before an animation ends, or while layout waits for a transition, neither drop a component that is still
// wanted nor let one join twice or never leave.

void CompositeCollectionViewController::setComponentGroups(std::vector<CompositeComponentGroup> groups) {
    // A change still waiting for a layout pass takes effect first, so that each change is told apart.
    if (groups != componentGroups_ && isViewLoaded())
        viewDidLayoutSubviews();
    const auto previous = std::exchange(componentGroups_, std::move(groups));
    if (componentGroups_ == previous)
        return;
    needsCountDataUpdate_ = true;
    for (const auto& group : std::vector(componentGroups_))
        for (const auto& item : group.items)
            if (!isAttached(*item.component))
                attach(item.component);
    view()->setNeedsLayout();
}

bool CompositeCollectionViewController::isAttached(const CompositeCollectionComponent& component) const {
    return std::ranges::any_of(attachedComponents_,
                               [&](const auto& attached) { return attached.get() == &component; });
}

void CompositeCollectionViewController::attach(const Ref<CompositeCollectionComponent>& component) {
    attachedComponents_.push_back(component);
    component->compositeComponentWillMoveToParentViewController(this);
    const Ref<UIView>& root = view();
    if (const auto componentView = component->compositeComponentCollectionView())
        componentView->setCompositeCollectionView(collectionView_);
    const Ref<UIView> contentView = component->compositeComponentContentView();
    root->addSubview(contentView);
    root->setNeedsLayout();
    // The composite view shows the component's cells; its own view only keeps the component's area.
    contentView->setHidden(true);
    if (isEditing() != component->compositeComponentEditing())
        component->setCompositeComponentEditing(isEditing(), false);
    component->compositeComponentDidMoveToParentViewController(this);
}

void CompositeCollectionViewController::detach(const Ref<CompositeCollectionComponent>& component) {
    std::erase(attachedComponents_, component);
    component->compositeComponentWillMoveToParentViewController(nullptr);
    const Ref<UIView> contentView = component->compositeComponentContentView();
    if (UIView* root = viewIfLoaded(); root && contentView->isDescendantOfView(*root))
        contentView->removeFromSuperview();
    if (const auto componentView = component->compositeComponentCollectionView())
        componentView->setCompositeCollectionView(nullptr);
    contentView->setHidden(false);
    if (component->compositeComponentEditing())
        component->setCompositeComponentEditing(isEditing(), false);
    component->compositeComponentDidMoveToParentViewController(nullptr);
}

void CompositeCollectionViewController::detachComponentsThatLeft() {
    if (animatedCommitsInFlight_ > 0)
        return;
    const auto isWanted = [&](const CompositeCollectionComponent& component) {
        const auto inGroups = [&](const std::vector<CompositeComponentGroup>& groups) {
            return std::ranges::any_of(groups, [&](const CompositeComponentGroup& group) {
                return std::ranges::any_of(
                    group.items, [&](const auto& item) { return item.component.get() == &component; });
            });
        };
        return inGroups(componentGroups_) || inGroups(countData_->componentGroups());
    };
    for (const auto& component : std::vector(attachedComponents_))
        if (!isWanted(*component))
            detach(component);
}

// MARK: Taking a change into effect

void CompositeCollectionViewController::commitComponentGroups() {
    const Ref<CompositeCollectionViewCountData> old = countData_;
    const auto fresh = make<CompositeCollectionViewCountData>(componentGroups_);
    const Ref<UIView>& root = view();
    if (collectionView_ && root->_isInAWindow() && root->layer().hasBeenCommitted()) {
        ++animatedCommitsInFlight_;
        collectionView_->performBatchUpdates([&] { applyCountData(fresh, &old); },
                                             [weakSelf = weak(this)](bool) {
                                                 const auto self = weakSelf.lock();
                                                 if (!self)
                                                     return;
                                                 --self->animatedCommitsInFlight_;
                                                 self->detachComponentsThatLeft();
                                             });
        return;
    }
    applyCountData(fresh, nullptr);
    if (collectionView_)
        collectionView_->reloadData();
    // Nothing on screen shows the old sections any more.
    const int inFlight = std::exchange(animatedCommitsInFlight_, 0);
    detachComponentsThatLeft();
    animatedCommitsInFlight_ = inFlight;
}

void CompositeCollectionViewController::applyCountData(
    const Ref<CompositeCollectionViewCountData>& newData,
    const Ref<CompositeCollectionViewCountData>* oldDataForSectionOperations) {
    countData_ = newData;
    if (collectionView_)
        collectionView_->compositeCollectionViewLayout().setCountData(newData);
    // Only the first component keeps the top and bottom insets, and the first may now be another.
    for (const auto& item : newData->flattenedComponentItems())
        if (const auto view = item.component->compositeComponentCollectionView())
            view->setContentInset(view->_contentInset());
    if (collectionView_ && oldDataForSectionOperations)
        applySectionOperations(**oldDataForSectionOperations, *newData);
}

namespace {

std::vector<long> sectionsOf(CompositeCollectionViewCountData& data, const CompositeComponentItem& item) {
    std::vector<long> sections;
    const long offset = data.sectionOffset(item);
    for (long section = 0; section < data.numberOfSections(item); ++section)
        sections.push_back(offset + section);
    return sections;
}

} // namespace

void CompositeCollectionViewController::applySectionOperations(CompositeCollectionViewCountData& oldData,
                                                               CompositeCollectionViewCountData& newData) {
    using Kind = CollectionComparisonOperationType::Kind;
    CompositeCollectionView& view = *collectionView_;
    for (const auto& operation : collectionComparisonOperations(oldData.flattenedComponentItems(),
                                                                newData.flattenedComponentItems())) {
        switch (operation.type.kind()) {
        case Kind::delete_:
            view.deleteSections(sectionsOf(oldData, operation.value));
            break;
        case Kind::insert:
            view.insertSections(sectionsOf(newData, operation.value));
            break;
        case Kind::substitute: {
            // A reload names sections by their old numbers and keeps their count. The new item's sections
            // stand in for the old item's only when they start at the same place and are as many.
            const auto& replaced = oldData.flattenedComponentItems()[static_cast<size_t>(operation.index)];
            const auto before = sectionsOf(oldData, replaced), after = sectionsOf(newData, operation.value);
            if (before == after) {
                view.reloadSections(before);
            } else {
                view.deleteSections(before);
                view.insertSections(after);
            }
            break;
        }
        case Kind::move: {
            const auto before = sectionsOf(oldData, operation.value),
                       after = sectionsOf(newData, operation.value);
            const size_t paired = std::min(before.size(), after.size());
            for (size_t index = 0; index < paired; ++index)
                view.moveSection(before[index], after[index]);
            // A component that changed its number of sections on the way: the batch must still add up.
            view.deleteSections({before.begin() + static_cast<long>(paired), before.end()});
            view.insertSections({after.begin() + static_cast<long>(paired), after.end()});
            break;
        }
        }
    }
}

// MARK: Teardown

CompositeCollectionViewController::~CompositeCollectionViewController() {
    for (const auto& component : std::vector(attachedComponents_))
        detach(component);
    if (collectionView_) {
        collectionView_->setDataSource({});
        collectionView_->setDelegate({});
        collectionView_->compositeCollectionViewLayout().setCountData(
            make<CompositeCollectionViewCountData>(std::vector<CompositeComponentGroup>()));
    }
}

} // namespace corvel
