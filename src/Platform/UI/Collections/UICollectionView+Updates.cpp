/*
 * Carries out reloads and batches of inserts, deletes, reloads and moves. Single updates and
 * `performBatchUpdates` gather in `batch_`; when the outermost call ends, the item counts from
 * before are compared with fresh ones from the data source, and a mismatch stops the program.
 * `UpdatePlan` then maps old index paths to new ones, and views, selection and highlight are
 * renumbered with it. Views without a new place go to `departing_`, the layout is told and
 * invalidated, and the completions wait with the pending animation, or run soon after if nothing
 * is on screen.
 */
#include "Platform/UI/Collections/UICollectionView.h"

#include "Platform/Foundation/DispatchQueue.h"
#include "Platform/Foundation/Log.h"
#include "Platform/Foundation/RunLoop.h"

#include <fmt/format.h>

#include <algorithm>

namespace platform {

namespace {

using Action = UICollectionUpdateAction;

[[noreturn]] void invalidUpdate(const std::string& problem) {
    fatalError("Invalid batch update of a UICollectionView: " + problem);
}

// Joins the indexes with dots for error messages: item 4 of section 1 reads "1.4".
std::string describe(const IndexPath& path) {
    std::string text;
    for (size_t position = 0; position < path.count(); ++position)
        text += (position ? "." : "") + std::to_string(path[position]);
    return text;
}

// Replaces the section, and the item if one is given, and keeps deeper indexes. Section 3 without
// an item turns 2.5 into 3.5. The path must have at least one index.
IndexPath withLeadingIndexes(const IndexPath& path, long section, std::optional<long> item) {
    std::vector<long> indexes;
    for (size_t position = 0; position < path.count(); ++position)
        indexes.push_back(path[position]);
    indexes[0] = section;
    if (item && indexes.size() > 1)
        indexes[1] = *item;
    return IndexPath(std::move(indexes));
}

/// How the sections and items of one batch move from the old numbering to the new.
class UpdatePlan {
public:
    // The order matters: `mapSections` indexes its table with section numbers that `checkSections`
    // has found to be in range, and `checkItems` needs the finished table.
    UpdatePlan(const std::vector<UICollectionViewUpdateItem>& items, const std::vector<long>& before,
               const std::vector<long>& after)
        : before_(before), after_(after) {
        sortItems(items);
        checkSections();
        mapSections();
        checkItems();
    }

    // None for a section that was deleted, reloaded or never there. A reloaded section does have a
    // place in `sectionMap_`, but answering none keeps its old views from being carried over.
    std::optional<long> newSection(long oldSection) const {
        if (oldSection < 0 || oldSection >= static_cast<long>(before_.size()) ||
            reloadedSections_.contains(oldSection))
            return std::nullopt;
        return sectionMap_[oldSection];
    }

    std::optional<IndexPath> newIndexPath(const IndexPath& old) const {
        if (old.count() < 2)
            return std::nullopt;
        const auto section = newSection(old.section());
        if (!section)
            return std::nullopt;
        // The sets hold paths of section and item, so a longer path is cut to these two for the
        // lookup; its further indexes survive in the result.
        const IndexPath item = IndexPath::forItem(old.item(), old.section());
        if (deletedItems_.contains(item) || reloadedItems_.contains(item))
            return std::nullopt;
        // An explicit move decides both section and item. The remaining items are placed around it
        // by `newItem`.
        if (const auto move = itemMoves_.find(item); move != itemMoves_.end())
            return withLeadingIndexes(old, move->second.section(), move->second.item());
        return withLeadingIndexes(old, *section, newItem(old.section(), *section, old.item()));
    }

private:
    void sortItems(const std::vector<UICollectionViewUpdateItem>& items) {
        for (const auto& update : items) {
            const bool isSection = update.isSectionUpdate();
            const auto& before = update.indexPathBeforeUpdate;
            const auto& after = update.indexPathAfterUpdate;
            // Deletes, reloads and the start of a move use the numbering from before the batch,
            // inserts and the end of a move the one after it. Deletes, reloads and inserts go into
            // sets, so naming the same place twice counts once.
            switch (update.updateAction) {
            case Action::delete_:
                isSection ? void(deletedSections_.insert(before->section()))
                          : void(deletedItems_.insert(*before));
                break;
            case Action::reload:
                isSection ? void(reloadedSections_.insert(before->section()))
                          : void(reloadedItems_.insert(*before));
                break;
            case Action::insert:
                isSection ? void(insertedSections_.insert(after->section()))
                          : void(insertedItems_.insert(*after));
                break;
            case Action::move:
                if (isSection)
                    sectionMoves_[before->section()] = after->section();
                else
                    itemMoves_[*before] = *after;
                break;
            }
        }
    }

    long oldSectionCount() const { return static_cast<long>(before_.size()); }
    long newSectionCount() const { return static_cast<long>(after_.size()); }

    void checkSections() const {
        const auto checkOld = [&](long section, const char* what) {
            if (section < 0 || section >= oldSectionCount())
                invalidUpdate(
                    fmt::format("it {} section {}, but there were only {} sections before the update.", what,
                                section, oldSectionCount()));
        };
        const auto checkNew = [&](long section, const char* what) {
            if (section < 0 || section >= newSectionCount())
                invalidUpdate(
                    fmt::format("it {} section {}, but there are only {} sections after the update.", what,
                                section, newSectionCount()));
        };
        for (long section : deletedSections_)
            checkOld(section, "deletes");
        for (long section : reloadedSections_)
            checkOld(section, "reloads");
        for (long section : insertedSections_)
            checkNew(section, "inserts");
        for (const auto& [from, to] : sectionMoves_) {
            checkOld(from, "moves");
            checkNew(to, "moves a section to");
        }
        // Moves and reloads leave the number of sections alone. With 3 sections, 1 deleted and 2
        // inserted, the data source must now report 4.
        const long expected = oldSectionCount() - static_cast<long>(deletedSections_.size()) +
                              static_cast<long>(insertedSections_.size());
        if (expected != newSectionCount())
            invalidUpdate(
                fmt::format("there are {} sections after the update, but there must be {}: {} before, "
                            "{} inserted and {} deleted.",
                            newSectionCount(), expected, oldSectionCount(), insertedSections_.size(),
                            deletedSections_.size()));
    }

    void mapSections() {
        sectionMap_.assign(before_.size(), std::nullopt);
        // Places claimed by inserts and moves are set aside first; the sections left over then
        // fill the free ones in their old order.
        std::set<long> taken = insertedSections_;
        for (const auto& [from, to] : sectionMoves_) {
            sectionMap_[from] = to;
            taken.insert(to);
        }
        long next = 0;
        // With 4 sections, section 1 deleted and one inserted at 0, place 0 is taken: old section
        // 0 becomes 1, section 1 gets no place, and 2 and 3 keep their numbers.
        for (long section = 0; section < oldSectionCount(); ++section) {
            if (deletedSections_.contains(section) || sectionMoves_.contains(section))
                continue;
            while (taken.contains(next))
                ++next;
            sectionMap_[section] = next++;
        }
    }

    void checkItems() const {
        const auto checkOld = [&](const IndexPath& path, const char* what) {
            if (path.count() < 2 || path.section() < 0 || path.section() >= oldSectionCount() ||
                path.item() < 0 || path.item() >= before_[path.section()])
                invalidUpdate(fmt::format("it {} the item at {}, which did not exist before the update.",
                                          what, describe(path)));
        };
        const auto checkNew = [&](const IndexPath& path, const char* what) {
            if (path.count() < 2 || path.section() < 0 || path.section() >= newSectionCount() ||
                path.item() < 0 || path.item() >= after_[path.section()])
                invalidUpdate(fmt::format("it {} an item at {}, which does not exist after the update.", what,
                                          describe(path)));
        };
        for (const auto& path : deletedItems_)
            checkOld(path, "deletes");
        for (const auto& path : reloadedItems_)
            checkOld(path, "reloads");
        for (const auto& path : insertedItems_)
            checkNew(path, "inserts");
        for (const auto& [from, to] : itemMoves_) {
            checkOld(from, "moves");
            checkNew(to, "moves");
        }
        // Checks that the items add up in each section that survives. A reloaded section may
        // change its count freely, and a deleted one has no count to compare with.
        for (long section = 0; section < oldSectionCount(); ++section) {
            const auto target = sectionMap_[section];
            if (!target || reloadedSections_.contains(section))
                continue;
            const long deleted = countIn(deletedItems_, section);
            const long inserted = countIn(insertedItems_, *target);
            long movedOut = 0, movedIn = 0;
            for (const auto& [from, to] : itemMoves_) {
                // The comparisons add 0 or 1. A move within one section counts as out and in, and
                // so cancels itself.
                movedOut += from.section() == section;
                movedIn += to.section() == *target;
            }
            // A section of 5 items with 2 deleted, 1 inserted and 1 moved in from elsewhere must
            // end with 5 - 2 + 1 - 0 + 1 = 5.
            const long expected = before_[section] - deleted + inserted - movedOut + movedIn;
            if (expected != after_[*target])
                invalidUpdate(fmt::format("section {} has {} items after the update, but must have {}: it "
                                          "had {} in section {} before, "
                                          "with {} inserted, {} deleted, {} moved in and {} moved out.",
                                          *target, after_[*target], expected, before_[section], section,
                                          inserted, deleted, movedIn, movedOut));
        }
    }

    static long countIn(const std::set<IndexPath>& paths, long section) {
        return std::ranges::count_if(paths, [&](const IndexPath& path) { return path.section() == section; });
    }

    /// The place of a surviving item: its rank among the survivors of its old section, then the next free
    /// place of its new one.
    long newItem(long oldSection, long newSection, long item) const {
        const auto before = [&](const IndexPath& path) {
            return path.section() == oldSection && path.item() < item;
        };
        // Deleted and moved items that stood before this one no longer count. With item 1 deleted,
        // old item 3 has rank 2; an insert at 0 then pushes it back to 3.
        long rank = item - std::ranges::count_if(deletedItems_, before);
        for (const auto& [from, to] : itemMoves_)
            rank -= before(from);
        std::vector<long> occupied;
        for (const auto& path : insertedItems_)
            if (path.section() == newSection)
                occupied.push_back(path.item());
        for (const auto& [from, to] : itemMoves_)
            if (to.section() == newSection)
                occupied.push_back(to.item());
        // Has to be sorted, as a step past one taken place may land on the next. From rank 2 with
        // 2 and 3 taken, the order 2, 3 leads to 4, whereas 3, 2 would stop at 3, which is taken.
        std::ranges::sort(occupied);
        for (long taken : occupied)
            if (taken <= rank)
                ++rank;
        return rank;
    }

    // References, not copies: both vectors must outlive the plan.
    const std::vector<long>& before_;
    const std::vector<long>& after_;
    std::set<long> deletedSections_, reloadedSections_, insertedSections_;
    std::map<long, long> sectionMoves_;
    std::set<IndexPath> deletedItems_, reloadedItems_, insertedItems_;
    std::map<IndexPath, IndexPath> itemMoves_;
    // Indexed by old section; a deleted one stays empty.
    std::vector<std::optional<long>> sectionMap_;
};

} // namespace

// Asks the data source on first use and keeps the answer until `counts_` is reset, so layout and
// updates work from the same numbers. Negative answers count as 0, and without a data source there
// are no sections.
const std::vector<long>& UICollectionView::counts() {
    if (!counts_) {
        std::vector<long> counts;
        if (const auto source = dataSource()) {
            const long sections = std::max(0L, source->numberOfSections(*this));
            counts.reserve(sections);
            for (long section = 0; section < sections; ++section)
                counts.push_back(std::max(0L, source->numberOfItemsInSection(*this, section)));
        }
        counts_ = std::move(counts);
    }
    return *counts_;
}

long UICollectionView::numberOfSections() {
    return static_cast<long>(counts().size());
}

long UICollectionView::numberOfItemsInSection(long section) {
    const auto& all = counts();
    // A section that does not exist has no items; asking for one is not an error.
    return section >= 0 && section < static_cast<long>(all.size()) ? all[section] : 0;
}

void UICollectionView::reloadData() {
    // It takes down the views on screen at once: from any other thread that races the frame.
    if (!isMainThread())
        fatalError("UICollectionView reloads its data on the main thread only");
    // Cancelling renumbers the views and writes the old counts back into `counts_`, so it has to
    // come before both are thrown away.
    if (movement_)
        cancelInteractiveMovement();
    counts_.reset();
    discardVisibleViews();
    // Index paths may mean other items after a reload, so neither the selection nor the prefetched
    // ones are kept.
    selected_.clear();
    prefetched_.clear();
    const auto context = layout_->makeInvalidationContext();
    context->_setInvalidateEverything(true);
    context->_setInvalidateDataSourceCounts(true);
    layout_->invalidateLayoutWithContext(context);
}

// Calls may nest: an inner one adds its updates and completion to the open batch, and the
// outermost applies them together. The data source must give its new counts by the time the
// outermost block returns.
void UICollectionView::performBatchUpdates(const Block& updates, UIView::Completion completion) {
    const bool outermost = !batch_;
    if (outermost) {
        // The movement is committed, not cancelled, so the data source has taken the item's new
        // place before the batch's own changes begin.
        if (movement_)
            endInteractiveMovement();
        batch_ = std::make_unique<Batch>();
        // Noted before the updates run, because any question about the counts inside the block
        // would load them, perhaps from data already changed.
        batch_->countsWereLoaded = counts_.has_value();
    }
    if (updates)
        updates();
    // May be empty; it is still stored, and tested before it is called.
    batch_->completions.push_back(std::move(completion));
    if (!outermost)
        return;
    // `batch_` stays set while it is applied, so `_viewAnimationsForCurrentUpdate` already answers
    // during this time. The completions are taken out before the batch is destroyed.
    applyBatch(*batch_);
    auto completions = std::move(batch_->completions);
    batch_.reset();
    scheduleUpdateAnimation(std::move(completions));
}

// Outside a batch, the update becomes a batch of one, and so passes through the same checks,
// renumbering and animation.
void UICollectionView::record(UICollectionViewUpdateItem item) {
    if (batch_)
        batch_->items.push_back(std::move(item));
    else
        performBatchUpdates([&] { batch_->items.push_back(std::move(item)); });
}

// The numbers are those the sections have once the whole batch is done.
void UICollectionView::insertSections(const std::vector<long>& sections) {
    for (long section : sections)
        record({Action::insert, std::nullopt, IndexPath{section}});
}

// The numbers are those from before the batch, whatever other updates it holds, so deleting
// sections 1 and 2 names both by their old places.
void UICollectionView::deleteSections(const std::vector<long>& sections) {
    for (long section : sections)
        record({Action::delete_, IndexPath{section}, std::nullopt});
}

void UICollectionView::reloadSections(const std::vector<long>& sections) {
    for (long section : sections)
        record({Action::reload, IndexPath{section}, IndexPath{section}});
}

// `section` counts in the old numbering and `newSection` in the new one.
void UICollectionView::moveSection(long section, long newSection) {
    record({Action::move, IndexPath{section}, IndexPath{newSection}});
}

void UICollectionView::insertItemsAtIndexPaths(const std::vector<IndexPath>& indexPaths) {
    for (const auto& path : indexPaths)
        record({Action::insert, std::nullopt, path});
}

void UICollectionView::deleteItemsAtIndexPaths(const std::vector<IndexPath>& indexPaths) {
    for (const auto& path : indexPaths)
        record({Action::delete_, path, std::nullopt});
}

void UICollectionView::reloadItemsAtIndexPaths(const std::vector<IndexPath>& indexPaths) {
    for (const auto& path : indexPaths)
        record({Action::reload, path, path});
}

void UICollectionView::moveItemAtIndexPath(const IndexPath& indexPath, const IndexPath& newIndexPath) {
    record({Action::move, indexPath, newIndexPath});
}

void UICollectionView::applyBatch(Batch& batch) {
    const auto context = layout_->makeInvalidationContext();
    context->_setInvalidateDataSourceCounts(true);
    // Without old counts, or without updates, there is nothing to map, so no plan is made and no
    // totals are checked. Views already shown from loaded counts stay where they are when the
    // batch is empty.
    if (!batch.countsWereLoaded || batch.items.empty()) {
        // Nothing was shown from counts that were never loaded; the next pass loads them.
        counts_.reset();
        if (!batch.countsWereLoaded)
            discardVisibleViews();
        layout_->prepareForCollectionViewUpdates(batch.items);
        layout_->invalidateLayoutWithContext(context);
        return;
    }
    const std::vector<long> before = std::move(*counts_);
    // Moving the vector out does not empty the optional, so without this reset `counts()` would
    // return what is left in it instead of asking the data source.
    counts_.reset();
    const std::vector<long> after = counts();
    const UpdatePlan plan(batch.items, before, after);
    remapViewsAndSelection([&](const IndexPath& path) { return plan.newIndexPath(path); },
                           [&](const IndexPath& path) -> std::optional<IndexPath> {
                               // `path[0]` exists here, because `remapViewsAndSelection` does not
                               // pass on empty paths.
                               const auto section = plan.newSection(path[0]);
                               if (!section)
                                   return std::nullopt;
                               // A header keeps its index within the section: if section 2 becomes
                               // 3, the one at 2.0 goes to 3.0.
                               return withLeadingIndexes(path, *section, std::nullopt);
                           },
                           true);
    // The layout learns of the updates before it is asked, further down, which decoration views
    // they remove.
    layout_->prepareForCollectionViewUpdates(batch.items);
    // The kinds are collected first, since the loop after this one erases from `visible_`.
    std::set<std::string> decorationKinds;
    for (const auto& [key, view] : visible_)
        if (key.category == UICollectionElementCategory::decorationView)
            decorationKinds.insert(key.kind);
    for (const auto& kind : decorationKinds)
        for (const auto& path : layout_->indexPathsToDeleteForDecorationViewOfKind(kind)) {
            const ElementKey key{UICollectionElementCategory::decorationView, kind, path};
            if (const auto found = visible_.find(key); found != visible_.end()) {
                // Kept in `departing_` under its old key, like the cells that lost their place,
                // rather than retired on the spot.
                departing_.emplace_back(key, found->second);
                visible_.erase(found);
            }
        }
    layout_->invalidateLayoutWithContext(context);
}

void UICollectionView::remapViewsAndSelection(
    const std::function<std::optional<IndexPath>(const IndexPath&)>& cells,
    const std::function<std::optional<IndexPath>(const IndexPath&)>& sections, bool animated) {
    // Built as a new map, because old and new keys overlap: when items 0 and 1 trade places,
    // renaming them in place would overwrite one of the views.
    std::map<ElementKey, Ref<UICollectionReusableView>> remapped;
    for (auto& [key, view] : visible_) {
        std::optional<IndexPath> path;
        switch (key.category) {
        case UICollectionElementCategory::cell:
            path = cells(key.indexPath);
            break;
        case UICollectionElementCategory::supplementaryView:
            // A supplementary view with an empty index path belongs to no section and cannot be
            // mapped, so it goes away with the rest.
            path = key.indexPath.count() ? sections(key.indexPath) : std::nullopt;
            break;
        case UICollectionElementCategory::decorationView:
            // Decoration views belong to the layout and keep their index paths here; `applyBatch`
            // asks the layout afterwards which ones to remove.
            path = key.indexPath;
            break;
        }
        // A view without a new path waits in `departing_` if the change is animated; otherwise it
        // is retired at once.
        if (path)
            remapped.emplace(ElementKey{key.category, key.kind, *path}, view);
        else if (animated)
            departing_.emplace_back(key, view);
        else
            retireView(key, view, false);
    }
    visible_ = std::move(remapped);
    std::set<IndexPath> selected;
    // Selection moves with its item, on screen or not. A deleted or reloaded item has no new path
    // and so is no longer selected.
    for (const auto& path : selected_)
        if (const auto moved = cells(path))
            selected.insert(*moved);
    selected_ = std::move(selected);
    if (highlighted_)
        highlighted_ = cells(*highlighted_);
    // These paths are in the old numbering and are forgotten rather than mapped.
    prefetched_.clear();
}

std::optional<std::vector<Ref<UICollectionReusableView>>>
UICollectionView::_viewAnimationsForCurrentUpdate() const {
    // None means that no update is under way, which differs from an update that has no views.
    // Otherwise both the staying and the departing views are returned.
    if (!batch_ && !pendingAnimation_)
        return std::nullopt;
    std::vector<Ref<UICollectionReusableView>> views;
    for (const auto& [key, view] : visible_)
        views.push_back(view);
    for (const auto& [key, view] : departing_)
        views.push_back(view);
    return views;
}

void UICollectionView::scheduleUpdateAnimation(std::vector<UIView::Completion> completions) {
    // Asked for in both cases, since the views take their new frames in the next layout pass even
    // if nothing is animated.
    setNeedsLayout();
    if (_isInAWindow() && !isHidden()) {
        // Being set is itself the sign that an animation is due, so it is created even when there
        // are no completions, as after an interactive move. Updates that follow before it has run
        // add their completions to the same list.
        if (!pendingAnimation_)
            pendingAnimation_.emplace();
        for (auto& completion : completions)
            pendingAnimation_->push_back(std::move(completion));
        return;
    }
    // Nothing on screen to animate: the views catch up whenever they are next laid out.
    DispatchQueue::main().async([completions = std::move(completions)] {
        // Run from the main queue, after the present call has returned, so that a completion is
        // not called from inside `performBatchUpdates`, on screen or off. The vector is moved into
        // the block, which owns it until then.
        for (const auto& completion : completions)
            if (completion)
                completion(true);
    });
}

} // namespace platform
