/*
 * Lets a component's collection view be edited, selected and queried in its own numbering while
 * the composite view shows the cells. Edits run through inCompositeBatch: the base class takes the
 * change, the controller reloads its counts for the component, and the composite view gets the
 * same change in global numbers. Deletions, reloads and the sources of moves are translated at
 * once with the numbers from before the batch, while insertions and move targets wait in
 * afterComponentUpdates. Selection and queries translate directly. When no mapped state is
 * available, only the base class acts.
 */
#include "CorvelUI/Components/CompositeCollectionView/CompositeComponentCollectionView.h"

#include "CorvelUI/Components/CompositeCollectionView/CompositeCollectionView.h"
#include "CorvelUI/Components/CompositeCollectionView/CompositeCollectionViewController.h"

namespace corvel {

// Every change is made to this view first, so that its own counts follow, and then, numbered as the composite
// view numbers it, to the composite view. What a change removes is numbered as before the composite view's
// batch, and what it adds as after it: with two components changing their sections in one batch, the
// second's new numbers depend on the first's change.

void CompositeComponentCollectionView::inCompositeBatch(const Block& change) {
    // A single edit made outside a batch gets one of its own through this class's
    // performBatchUpdates, which opens the composite view's batch around it. Inside a running
    // batch, or with no composite view, the change is run directly, so batches are not nested
    // again for each edit.
    const auto compositeView = compositeCollectionView();
    if (compositeView && !compositeView->isPerformingBatchUpdates())
        performBatchUpdates(change);
    else
        change();
}

void CompositeComponentCollectionView::insertItemsAtIndexPaths(const std::vector<IndexPath>& indexPaths) {
    inCompositeBatch([&] {
        // The base is named because an unqualified call would enter this override again.
        UICollectionView::insertItemsAtIndexPaths(indexPaths);
        auto state = mappedState();
        if (!state)
            return;
        // The counts are reloaded after the base class has taken the insertion and before the
        // deferred step, which needs them to number the new items.
        state->controller->reloadCountData(*state->componentItem);
        // Translation happens inside the block, not before it, because another component may still
        // change its sections in this batch and shift the result. The block outlives this call, so
        // it holds its own copies of the state and the paths.
        state->controller->afterComponentUpdates([state = *state, indexPaths] {
            std::vector<IndexPath> global;
            for (const IndexPath& path : indexPaths)
                global.push_back(state.globalItemIndexPath(path));
            state.compositeView->insertItemsAtIndexPaths(global);
        });
    });
}

// Deletions and reloads share this path, as both name items that existed before the batch.
// `update` is used only on the composite view, where calling through the member pointer picks that
// view's own override.
void CompositeComponentCollectionView::forwardItemUpdate(Removal removal,
                                                         const std::vector<IndexPath>& indexPaths) {
    // A pointer to a member would call the override again, so the base is named here.
    const auto update = removal == Removal::delete_ ? &UICollectionView::deleteItemsAtIndexPaths
                                                    : &UICollectionView::reloadItemsAtIndexPaths;
    inCompositeBatch([&] {
        if (removal == Removal::delete_)
            UICollectionView::deleteItemsAtIndexPaths(indexPaths);
        else
            UICollectionView::reloadItemsAtIndexPaths(indexPaths);
        const auto state = mappedState();
        if (!state)
            return;
        // These numbers do not depend on what other components have changed so far in the batch,
        // so nothing has to be deferred. If this component began at composite section 2 when the
        // batch opened, its section 0 is sent as 2 even after a component ahead has deleted a
        // section.
        std::vector<IndexPath> global;
        for (const IndexPath& path : indexPaths)
            global.push_back(state->controller->globalIndexPathBeforeUpdates(path, *state->componentItem));
        state->controller->reloadCountData(*state->componentItem);
        ((*state->compositeView).*update)(global);
    });
}

void CompositeComponentCollectionView::deleteItemsAtIndexPaths(const std::vector<IndexPath>& indexPaths) {
    forwardItemUpdate(Removal::delete_, indexPaths);
}

void CompositeComponentCollectionView::reloadItemsAtIndexPaths(const std::vector<IndexPath>& indexPaths) {
    forwardItemUpdate(Removal::reload, indexPaths);
}

// The two ends of a move belong to different numberings: the source is translated as before the
// batch, the target as after it.
void CompositeComponentCollectionView::moveItemAtIndexPath(const IndexPath& indexPath,
                                                           const IndexPath& newIndexPath) {
    inCompositeBatch([&] {
        UICollectionView::moveItemAtIndexPath(indexPath, newIndexPath);
        auto state = mappedState();
        if (!state)
            return;
        // Worked out now and carried into the block as a value, so that the source stays in the
        // old numbering while the target is translated later.
        const IndexPath source =
            state->controller->globalIndexPathBeforeUpdates(indexPath, *state->componentItem);
        state->controller->reloadCountData(*state->componentItem);
        state->controller->afterComponentUpdates([state = *state, source, newIndexPath] {
            state.compositeView->moveItemAtIndexPath(source, state.globalItemIndexPath(newIndexPath));
        });
    });
}

void CompositeComponentCollectionView::insertSections(const std::vector<long>& sections) {
    inCompositeBatch([&] {
        UICollectionView::insertSections(sections);
        auto state = mappedState();
        if (!state)
            return;
        state->controller->reloadCountData(*state->componentItem);
        state->controller->afterComponentUpdates([state = *state, sections] {
            // The set puts the sections in ascending order and drops duplicates before they are
            // handed on as a vector.
            std::set<long> global;
            // Sections are translated as cells, without a kind, since supplementary views can be
            // numbered differently from the sections that hold items.
            for (long section : sections)
                global.insert(state.controller->globalSection(section, UICollectionElementCategory::cell,
                                                              std::nullopt, *state.componentItem));
            state.compositeView->insertSections({global.begin(), global.end()});
        });
    });
}

// The section counterpart of forwardItemUpdate: the base class changes first, then the composite
// view gets the old section numbers at once.
void CompositeComponentCollectionView::forwardSectionUpdate(Removal removal,
                                                            const std::vector<long>& sections) {
    const auto update =
        removal == Removal::delete_ ? &UICollectionView::deleteSections : &UICollectionView::reloadSections;
    inCompositeBatch([&] {
        if (removal == Removal::delete_)
            UICollectionView::deleteSections(sections);
        else
            UICollectionView::reloadSections(sections);
        const auto state = mappedState();
        if (!state)
            return;
        // Filled before reloadCountData, in the numbering from before the batch. As a set it also
        // removes repeated sections and sorts them.
        std::set<long> global;
        for (long section : sections)
            global.insert(state->controller->globalSectionBeforeUpdates(section, *state->componentItem));
        state->controller->reloadCountData(*state->componentItem);
        ((*state->compositeView).*update)({global.begin(), global.end()});
    });
}

void CompositeComponentCollectionView::deleteSections(const std::vector<long>& sections) {
    forwardSectionUpdate(Removal::delete_, sections);
}

void CompositeComponentCollectionView::reloadSections(const std::vector<long>& sections) {
    forwardSectionUpdate(Removal::reload, sections);
}

void CompositeComponentCollectionView::moveSection(long section, long newSection) {
    inCompositeBatch([&] {
        UICollectionView::moveSection(section, newSection);
        auto state = mappedState();
        if (!state)
            return;
        // Same split as for items: the old section number is fixed here, and the new one is found
        // in the block once the other components' changes are counted.
        const long source = state->controller->globalSectionBeforeUpdates(section, *state->componentItem);
        state->controller->reloadCountData(*state->componentItem);
        state->controller->afterComponentUpdates([state = *state, source, newSection] {
            state.compositeView->moveSection(
                source, state.controller->globalSection(newSection, UICollectionElementCategory::cell,
                                                        std::nullopt, *state.componentItem));
        });
    });
}

void CompositeComponentCollectionView::reloadData() {
    // No batch is opened, as nothing is animated or numbered across a change. The order matters:
    // this view's counts, then the controller's, then the composite view, which reads the
    // controller's counts while it reloads.
    UICollectionView::reloadData();
    if (const auto state = mappedState()) {
        state->controller->reloadCountData(*state->componentItem);
        state->compositeView->reloadData();
    }
}

void CompositeComponentCollectionView::performBatchUpdates(const Block& updates,
                                                           UIView::Completion completion) {
    const auto compositeView = compositeCollectionView();
    if (!compositeView) {
        UICollectionView::performBatchUpdates(updates, std::move(completion));
        return;
    }
    // This view's own batch runs inside one of the composite view's, which animates it and runs the
    // completion: this view never lays out while attached, so its own batches never finish by themselves.
    const auto controller =
        std::dynamic_pointer_cast<CompositeCollectionViewController>(compositeView->dataSource());
    // The base is named so that the batch does not come back into this override. Capturing by
    // reference is enough because the composite view runs its update block before
    // performBatchUpdates returns.
    const Block own = [&] { UICollectionView::performBatchUpdates(updates); };
    // The completion goes to the composite view's batch alone; the inner batch is started without
    // one, so it cannot run twice.
    compositeView->performBatchUpdates(
        [&] {
            // The controller wraps the edits so that the blocks given to afterComponentUpdates can
            // be run with the new counts. With a data source of another type, the edits run
            // without that wrapping.
            if (controller)
                controller->performComponentUpdates(own);
            else
                own();
        },
        std::move(completion));
}

std::optional<std::vector<Ref<UICollectionReusableView>>>
CompositeComponentCollectionView::_viewAnimationsForCurrentUpdate() const {
    // An empty list, not an absent one: while attached, this view has no animations to offer,
    // because the composite view animates the update.
    if (compositeCollectionView())
        return std::vector<Ref<UICollectionReusableView>>();
    return UICollectionView::_viewAnimationsForCurrentUpdate();
}

// MARK: Selection and scrolling

void CompositeComponentCollectionView::selectItemAtIndexPath(const std::optional<IndexPath>& indexPath,
                                                             bool animated,
                                                             UICollectionViewScrollPosition position) {
    // The selection is made in both views, so this view's own record of selected items agrees with
    // what the composite view shows.
    UICollectionView::selectItemAtIndexPath(indexPath, animated, position);
    const auto state = mappedState();
    if (!state)
        return;
    // Without an index path this stays empty, and the composite view is still called, so a request
    // to clear the selection reaches it too.
    std::optional<IndexPath> global;
    if (indexPath)
        global = state->globalItemIndexPath(*indexPath);
    state->compositeView->selectItemAtIndexPath(global, animated, position);
}

void CompositeComponentCollectionView::deselectItemAtIndexPath(const IndexPath& indexPath, bool animated) {
    // Both views drop the selection, matching selectItemAtIndexPath; changing just one would leave
    // them disagreeing.
    UICollectionView::deselectItemAtIndexPath(indexPath, animated);
    if (const auto state = mappedState())
        state->compositeView->deselectItemAtIndexPath(state->globalItemIndexPath(indexPath), animated);
}

void CompositeComponentCollectionView::scrollToItemAtIndexPath(const IndexPath& indexPath,
                                                               UICollectionViewScrollPosition position,
                                                               bool animated) {
    // Unlike selection, scrolling goes to one view only: the composite view when there is a
    // mapping, otherwise this one.
    if (const auto state = mappedState())
        state->compositeView->scrollToItemAtIndexPath(state->globalItemIndexPath(indexPath), position,
                                                      animated);
    else
        UICollectionView::scrollToItemAtIndexPath(indexPath, position, animated);
}

// MARK: Queries

Ref<UICollectionViewCell>
CompositeComponentCollectionView::cellForItemAtIndexPath(const IndexPath& indexPath) const {
    // The cells on screen belong to the composite view while attached, so it is asked with the
    // translated path, and its answer is returned unchanged.
    const auto state = mappedState();
    if (!state)
        return UICollectionView::cellForItemAtIndexPath(indexPath);
    return state->compositeView->cellForItemAtIndexPath(state->globalItemIndexPath(indexPath));
}

Ref<UICollectionViewLayoutAttributes>
CompositeComponentCollectionView::layoutAttributesForItemAtIndexPath(const IndexPath& indexPath) {
    // While attached, the frame in the result is in the composite view's coordinates and its index
    // path in the composite view's numbering; neither is turned back into this component's.
    const auto state = mappedState();
    if (!state)
        return UICollectionView::layoutAttributesForItemAtIndexPath(indexPath);
    return state->compositeView->layoutAttributesForItemAtIndexPath(state->globalItemIndexPath(indexPath));
}

std::optional<IndexPath> CompositeComponentCollectionView::indexPathForItemAtPoint(CGPoint point) {
    // Here the translation runs the other way, from the composite view's answer to a local path.
    // That answer may be empty when no item lies at the point, and it is passed to
    // localItemIndexPath as it is.
    const auto state = mapping();
    if (!state)
        return UICollectionView::indexPathForItemAtPoint(point);
    // This view's points are the composite view's.
    return state->localItemIndexPath(state->compositeView->indexPathForItemAtPoint(point));
}

std::optional<IndexPath>
CompositeComponentCollectionView::indexPathForCell(const UICollectionViewCell& cell) const {
    // Works like indexPathForItemAtPoint: the composite view knows the cell, and its global path
    // is turned back into this component's numbering.
    const auto state = mapping();
    if (!state)
        return UICollectionView::indexPathForCell(cell);
    return state->localItemIndexPath(state->compositeView->indexPathForCell(cell));
}

} // namespace corvel
