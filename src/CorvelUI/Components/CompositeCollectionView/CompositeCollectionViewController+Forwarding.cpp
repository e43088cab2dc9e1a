/*
 * Answers the composite view's data source, delegate and prefetching calls by handing them to the
 * component concerned. Most methods take the same path: ownerOf turns a global index path into the
 * component's item, its local index path and its own collection view, and the call goes on to that
 * view's data source or delegate. A target index path that a component answers with is made global
 * again on the way out. Where no owner or delegate is found, questions get a default answer and
 * notifications are dropped, but a request for a cell or supplementary view stops the program.
 */
#include "CorvelUI/Components/CompositeCollectionView/CompositeCollectionViewController.h"

#include "CorvelUI/Components/CompositeCollectionView/CompositeCollectionView.h"
#include "CorvelUI/Components/CompositeCollectionView/CompositeComponentCollectionView.h"
#include "CorvelUI/Utilities/Other/Collections.h"
#include "Platform/Foundation/Log.h"

#include <fmt/format.h>

namespace corvel {

// Every question about a composite section goes to the component that owns it, asked about its own
// collection view in its own index paths. A component's optional answers default to the platform's.

std::optional<CompositeCollectionViewController::Owner>
CompositeCollectionViewController::ownerOf(const IndexPath& globalIndexPath,
                                           UICollectionElementCategory category,
                                           const std::optional<std::string>& elementKind) const {
    // A component without a collection view counts as no owner, so a caller that gets an Owner may
    // use its componentView without checking it for null.
    auto found = componentItemAndLocalIndexPath(globalIndexPath, category, elementKind);
    if (!found)
        return std::nullopt;
    // Fetched before the component item is moved into the result below; afterwards the item could
    // no longer be used to reach the component.
    Ref<UICollectionView> view = found->componentItem.component->compositeComponentCollectionView();
    if (!view)
        return std::nullopt;
    return Owner{std::move(found->componentItem), std::move(found->localIndexPath), std::move(view)};
}

// MARK: Data source

long CompositeCollectionViewController::numberOfSections(UICollectionView&) {
    return countData()->numberOfSections();
}

long CompositeCollectionViewController::numberOfItemsInSection(UICollectionView& collectionView,
                                                               long section) {
    // Only a section is known here, so the lookup goes by section instead of index path. For a
    // component whose sections start at global 3, global section 4 is its local section 1.
    const auto owner = componentItemAndLocalSection(section, UICollectionElementCategory::cell);
    if (!owner.componentItem)
        return 0;
    const auto view = owner.componentItem->component->compositeComponentCollectionView();
    const auto source = view ? view->dataSource() : nullptr;
    // A section whose component has no collection view or no data source counts as empty, so no
    // cells are requested for it and the fatal checks in cellForItemAtIndexPath are not reached
    // that way.
    return source ? source->numberOfItemsInSection(collectionView, owner.localSection) : 0;
}

namespace {

// Used where a view has to be returned: there is no neutral cell or header to give back, so a
// missing owner cannot be passed over as it is when counting items.
[[noreturn]] void noComponentFor(const IndexPath& indexPath) {
    fatalError("Failed to retrieve component collection view for section " +
               std::to_string(safeSection(indexPath)) + ".");
}

[[noreturn]] void noDataSourceFor(const UICollectionView& view) {
    // The address is included because several components may use collection views of the same
    // class, and the class name alone would not tell them apart.
    const std::string description =
        fmt::format("<{}: {}>", view.className(), static_cast<const void*>(&view));
    fatalError("Component collection view " + description + " does not have data source set.");
}

} // namespace

Ref<UICollectionViewCell>
CompositeCollectionViewController::cellForItemAtIndexPath(UICollectionView&, const IndexPath& indexPath) {
    const auto owner = ownerOf(indexPath);
    if (!owner)
        noComponentFor(indexPath);
    const auto source = owner->componentView->dataSource();
    if (!source)
        noDataSourceFor(*owner->componentView);
    // The data source sees its own view and its own numbering: global section 4, item 2 in a
    // component that starts at section 3 arrives as section 1, item 2.
    return source->cellForItemAtIndexPath(*owner->componentView, owner->localIndexPath);
}

Ref<UICollectionReusableView> CompositeCollectionViewController::viewForSupplementaryElementOfKind(
    UICollectionView&, const std::string& kind, const IndexPath& indexPath) {
    // Category and kind go into the lookup because the same index path, looked up as a cell, could
    // name a different component.
    const auto owner = ownerOf(indexPath, UICollectionElementCategory::supplementaryView, kind);
    if (!owner)
        noComponentFor(indexPath);
    const auto source = owner->componentView->dataSource();
    if (!source)
        noDataSourceFor(*owner->componentView);
    return source->viewForSupplementaryElementOfKind(*owner->componentView, kind, owner->localIndexPath);
}

bool CompositeCollectionViewController::canMoveItemAtIndexPath(UICollectionView&,
                                                               const IndexPath& indexPath) {
    const auto owner = ownerOf(indexPath);
    const auto source = owner ? owner->componentView->dataSource() : nullptr;
    // Moving has to be granted: without an owner or a data source the answer is no, whereas
    // _canEditItemAtIndexPath answers yes in the same case.
    return source && source->canMoveItemAtIndexPath(*owner->componentView, owner->localIndexPath);
}

void CompositeCollectionViewController::moveItemAtIndexPath(UICollectionView&, const IndexPath& source,
                                                            const IndexPath& target) {
    const auto from = ownerOf(source), to = ownerOf(target);
    // A move between components is not one that any component could make.
    if (!from || !to || from->componentView != to->componentView)
        return;
    // Both paths are local to the same view here, so the data source can apply the move to its own
    // data without knowing of other components.
    if (const auto dataSource = from->componentView->dataSource())
        dataSource->moveItemAtIndexPath(*from->componentView, from->localIndexPath, to->localIndexPath);
}

bool CompositeCollectionViewController::_canEditItemAtIndexPath(UICollectionView&,
                                                                const IndexPath& indexPath) {
    const auto owner = ownerOf(indexPath);
    // The cast gives null both for a missing data source and for one that does not implement the
    // private protocol, so both cases end in the default answer of yes.
    const auto source = owner ? std::dynamic_pointer_cast<UICollectionViewDataSource_Private>(
                                    owner->componentView->dataSource())
                              : nullptr;
    return !source || source->_canEditItemAtIndexPath(*owner->componentView, owner->localIndexPath);
}

// MARK: Delegate

bool CompositeCollectionViewController::shouldHighlightItemAtIndexPath(UICollectionView&,
                                                                       const IndexPath& indexPath) {
    const auto owner = ownerOf(indexPath);
    const auto delegate = owner ? owner->componentView->collectionViewDelegate() : nullptr;
    // Without an owner or a delegate, highlighting is allowed. This does not yet allow selection,
    // which shouldSelectItemAtIndexPath decides separately and refuses when there is no owner.
    return !delegate ||
           delegate->shouldHighlightItemAtIndexPath(*owner->componentView, owner->localIndexPath);
}

void CompositeCollectionViewController::didHighlightItemAtIndexPath(UICollectionView&,
                                                                    const IndexPath& indexPath) {
    // The owner holds the component's view by a strong reference, so the view outlives this call
    // even if the delegate reacts by taking the component out of the groups.
    if (const auto owner = ownerOf(indexPath))
        if (const auto delegate = owner->componentView->collectionViewDelegate())
            delegate->didHighlightItemAtIndexPath(*owner->componentView, owner->localIndexPath);
}

void CompositeCollectionViewController::didUnhighlightItemAtIndexPath(UICollectionView&,
                                                                      const IndexPath& indexPath) {
    if (const auto owner = ownerOf(indexPath))
        if (const auto delegate = owner->componentView->collectionViewDelegate())
            delegate->didUnhighlightItemAtIndexPath(*owner->componentView, owner->localIndexPath);
}

bool CompositeCollectionViewController::shouldSelectItemAtIndexPath(UICollectionView&,
                                                                    const IndexPath& indexPath) {
    const auto owner = ownerOf(indexPath);
    if (!owner)
        return false;
    // The composite view's setting reads as on as soon as one component allows selection, so a tap
    // on an item of a component that forbids it can still get this far and has to be turned down
    // here.
    UICollectionView& view = *owner->componentView;
    // The component's own view says whether its items may be selected at all.
    const bool allows = view.isEditing() ? view._allowsSelectionDuringEditing() : view.allowsSelection();
    const auto delegate = view.collectionViewDelegate();
    // The setting comes before the delegate: when it is off the delegate is not asked, and when
    // there is no delegate the setting alone is the answer.
    if (!delegate || !allows)
        return allows;
    return delegate->shouldSelectItemAtIndexPath(view, owner->localIndexPath);
}

void CompositeCollectionViewController::didSelectItemAtIndexPath(UICollectionView&,
                                                                 const IndexPath& indexPath) {
    const auto owner = ownerOf(indexPath);
    const auto delegate = owner ? owner->componentView->collectionViewDelegate() : nullptr;
    // A component that does not hear of selections keeps its own view's selection as it is.
    if (!delegate || !delegate->hasCallback(UICollectionViewDelegate::Callback::didSelectItem))
        return;
    // The component's view selects the item too, so that it answers like any collection view when its
    // delegate asks it.
    owner->componentView->selectItemAtIndexPath(owner->localIndexPath, false,
                                                UICollectionViewScrollPosition::none);
    // Told last, once the component's view already counts the item as selected. The platform's
    // collection view does not report selections made from code, so the delegate has to be called
    // explicitly.
    delegate->didSelectItemAtIndexPath(*owner->componentView, owner->localIndexPath);
}

bool CompositeCollectionViewController::shouldDeselectItemAtIndexPath(UICollectionView&,
                                                                      const IndexPath& indexPath) {
    const auto owner = ownerOf(indexPath);
    const auto delegate = owner ? owner->componentView->collectionViewDelegate() : nullptr;
    // An item without an owner or a delegate may be deselected, the reverse of
    // shouldSelectItemAtIndexPath for a missing owner, so a selection is not held on to for want
    // of someone to ask.
    return !delegate || delegate->shouldDeselectItemAtIndexPath(*owner->componentView, owner->localIndexPath);
}

void CompositeCollectionViewController::didDeselectItemAtIndexPath(UICollectionView&,
                                                                   const IndexPath& indexPath) {
    const auto owner = ownerOf(indexPath);
    const auto delegate = owner ? owner->componentView->collectionViewDelegate() : nullptr;
    if (!delegate || !delegate->hasCallback(UICollectionViewDelegate::Callback::didDeselectItem))
        return;
    // Deselected before the delegate is told, so that a delegate which asks its view for the
    // selection no longer finds this item in it.
    owner->componentView->deselectItemAtIndexPath(owner->localIndexPath, false);
    delegate->didDeselectItemAtIndexPath(*owner->componentView, owner->localIndexPath);
}

// The cell is passed on as it is; only the collection view and the index path are replaced by the
// component's own.
void CompositeCollectionViewController::willDisplayCell(UICollectionView&, UICollectionViewCell& cell,
                                                        const IndexPath& indexPath) {
    if (const auto owner = ownerOf(indexPath))
        if (const auto delegate = owner->componentView->collectionViewDelegate())
            delegate->willDisplayCell(*owner->componentView, cell, owner->localIndexPath);
}

void CompositeCollectionViewController::didEndDisplayingCell(UICollectionView&, UICollectionViewCell& cell,
                                                             const IndexPath& indexPath) {
    if (const auto owner = ownerOf(indexPath))
        if (const auto delegate = owner->componentView->collectionViewDelegate())
            delegate->didEndDisplayingCell(*owner->componentView, cell, owner->localIndexPath);
}

IndexPath CompositeCollectionViewController::targetIndexPathForMoveFromItemAtIndexPath(
    UICollectionView& collectionView, const IndexPath& original, const IndexPath& proposed) {
    // Resolves both ends to find out whether the finger is still over the dragged item's
    // component. Inside it, that component's delegate chooses the target; outside it, the item is
    // held at the nearer end of its own component. If either end has no owner, the proposal
    // stands.
    const auto from = ownerOf(original), over = ownerOf(proposed);
    if (!from || !over)
        return proposed;
    if (from->componentView == over->componentView) {
        const auto delegate = from->componentView->collectionViewDelegate();
        if (!delegate)
            return proposed;
        const IndexPath target = delegate->targetIndexPathForMoveFromItemAtIndexPath(
            *from->componentView, from->localIndexPath, over->localIndexPath);
        // The delegate answers in local numbers, which the composite view would misread. In a
        // component that starts at global section 3, a proposal of section 4, item 2 is asked
        // about as section 1, item 2, and an answer of section 0, item 5 goes back as section 3,
        // item 5.
        return globalIndexPath(target, UICollectionElementCategory::cell, std::nullopt, over->componentItem);
    }
    // Over another component: the item waits at the end of its own component nearer to the finger.
    const auto global = [&](long item, long section) {
        return globalIndexPath(IndexPath::forItem(item, section), UICollectionElementCategory::cell,
                               std::nullopt, from->componentItem);
    };
    // Each component's sections follow one another without a gap, so comparing section numbers is
    // enough to tell whether the finger is above or below. Above, the first item of the
    // component's first section is the target.
    if (safeSection(proposed) < safeSection(original))
        return global(0, 0);
    const long sections = countData()->numberOfSections(from->componentItem);
    const auto source = from->componentView->dataSource();
    // Checking the number of sections first keeps a component with none from being asked about
    // section -1; it counts as having no items instead.
    const long items =
        sections > 0 && source ? source->numberOfItemsInSection(collectionView, sections - 1) : 0;
    // A component whose last section is empty has no last item to stand in for: the item stays where it is.
    if (items <= 0)
        return original;
    // Counts become zero-based local positions: with two sections, the last holding four items,
    // the target is local section 1, item 3, which is global section 4, item 3 if the component
    // starts at section 3.
    return global(items - 1, sections - 1);
}

// MARK: Prefetching

void CompositeCollectionViewController::prefetchItemsAtIndexPaths(UICollectionView&,
                                                                  const std::vector<IndexPath>& indexPaths) {
    forwardPrefetching(indexPaths, false);
}

void CompositeCollectionViewController::cancelPrefetchingForItemsAtIndexPaths(
    UICollectionView&, const std::vector<IndexPath>& indexPaths) {
    forwardPrefetching(indexPaths, true);
}

void CompositeCollectionViewController::forwardPrefetching(const std::vector<IndexPath>& indexPaths,
                                                           bool cancelling) {
    // A batch may span components: each hears of its own items, in its own index paths, in one call.
    std::vector<std::pair<Ref<UICollectionView>, std::vector<IndexPath>>> batches;
    // Batches keep the order in which components first appear. Paths belonging to components A, B
    // and A again give two batches, the first with both of A's paths in their original order.
    for (const IndexPath& path : indexPaths) {
        auto owner = ownerOf(path);
        // A path without an owner is dropped and the rest still go out. Prefetching is only a
        // hint, so unlike a request for a cell it is no reason to stop the program.
        if (!owner)
            continue;
        const auto batch = std::ranges::find_if(
            batches, [&](const auto& each) { return each.first == owner->componentView; });
        if (batch == batches.end())
            batches.emplace_back(owner->componentView, std::vector{std::move(owner->localIndexPath)});
        else
            batch->second.push_back(std::move(owner->localIndexPath));
    }
    // The calls start only after all paths have been resolved, so a source that changes the
    // components in response cannot alter how the remaining paths are read.
    for (const auto& [view, paths] : batches) {
        // The prefetching source is separate from the data source and may be absent; its component
        // is then skipped without affecting the others.
        const auto source = view->prefetchDataSource();
        if (!source)
            continue;
        if (cancelling)
            source->cancelPrefetchingForItemsAtIndexPaths(*view, paths);
        else
            source->prefetchItemsAtIndexPaths(*view, paths);
    }
}

} // namespace corvel
