/*
 * Puts a composite collection view through random group changes, data edits and scrolling, and
 * compares the cells on screen with the components' data once the device has settled. Five lists
 * serve as the model: groups are drawn from them, and an edit changes a list's sections and its
 * collection view together. Randomness comes from one seeded generator, so a seed replays the same
 * sequence of choices. A seed's run has to start with new lists, empty groups and a settled device
 * before its steps begin.
 */
#include "Composite.h"

#include <random>

namespace composite {
namespace {

/// Changes of groups and of the components' own data, at random, with the cells on screen checked against
/// the data whenever things have come to rest.
class RandomChanges : public CompositeTest {
protected:
    explicit RandomChanges(unsigned seed = 0) : random_(seed) {}

    // Reseeds before drawing anything, so the lists' shapes depend on the seed alone: up to three
    // sections each, of up to six rows, either of which may be none. The controller may still hold
    // the former lists, so the caller empties its groups next.
    void start(unsigned seed) {
        random_.seed(seed);
        lists_.clear();
        for (const char* name : {"A", "B", "C", "D", "E"}) {
            std::vector<long> counts(static_cast<size_t>(pick(0, 3)));
            for (long& count : counts)
                count = pick(0, 6);
            lists_.push_back(make<List>(name, counts));
        }
    }

    // Both ends are included, and low must not exceed high. Callers with an empty range therefore
    // have to return before they ask.
    long pick(long low, long high) { return std::uniform_int_distribution<long>(low, high)(random_); }

    // Shuffles a copy of the references and keeps a random front part, from no list to all five. A
    // list thus appears at most once across the groups, and the order of the model stays
    // untouched.
    void changeGroups() {
        auto order = lists_;
        std::ranges::shuffle(order, random_);
        order.resize(static_cast<size_t>(pick(0, static_cast<long>(order.size()))));
        std::vector<CompositeComponentGroup> groups;
        for (size_t index = 0; index < order.size(); ++index) {
            // Now and then two side by side, or an empty group.
            if (pick(0, 5) == 0)
                groups.emplace_back();
            // A pair needs a following list, and the extra increment skips that partner. With
            // three lists and a pair at index 0, the loop goes on at index 2, so no list is placed
            // twice.
            if (index + 1 < order.size() && pick(0, 3) == 0) {
                groups.push_back({{{order[index], 200.0}, {order[index + 1], 175.0}}});
                ++index;
            } else {
                groups.push_back(group({order[index]}));
            }
        }
        controller->setComponentGroups(std::move(groups));
    }

    /// One change of one list, made to its data and its view alike.
    void changeList(List& list) {
        auto& view = *list.compositeComponentCollectionView();
        auto& sections = list.sections;
        const long sectionCount = static_cast<long>(sections.size());
        // The counter rises on each call, even one that ends up changing nothing, and is not reset
        // between seeds. A cell left with the text of an earlier edit can therefore not match a
        // later one by chance.
        const std::string fresh = list.name + " #" + std::to_string(++made_);
        // A row of a section at random, where the section has any.
        const auto someRow = [&]() -> std::optional<IndexPath> {
            if (sectionCount == 0)
                return std::nullopt;
            const long section = pick(0, sectionCount - 1);
            const long count = static_cast<long>(sections[static_cast<size_t>(section)].size());
            if (count == 0)
                return std::nullopt;
            return item(pick(0, count - 1), section);
        };
        switch (pick(0, 5)) {
        case 0: {
            // The upper end is the section count itself, so a section can also be appended, and a
            // list with no sections can gain its first.
            const long section = pick(0, sectionCount);
            sections.insert(sections.begin() + section,
                            std::vector<std::string>(static_cast<size_t>(pick(0, 3)), fresh));
            view.insertSections({section});
            break;
        }
        case 1:
            if (sectionCount > 0) {
                const long section = pick(0, sectionCount - 1);
                sections.erase(sections.begin() + section);
                view.deleteSections({section});
            }
            break;
        case 2:
            if (sectionCount > 0) {
                auto& rows = sections[static_cast<size_t>(pick(0, sectionCount - 1))];
                // The section number is recovered from the reference's place in the outer vector.
                // That holds because inserting rows changes the inner vector and leaves the outer
                // one where it is.
                const long section = &rows - sections.data();
                const long row = pick(0, static_cast<long>(rows.size()));
                rows.insert(rows.begin() + row, fresh);
                view.insertItemsAtIndexPaths({item(row, section)});
            }
            break;
        case 3:
            if (const auto at = someRow()) {
                auto& rows = sections[static_cast<size_t>(at->section())];
                rows.erase(rows.begin() + at->item());
                view.deleteItemsAtIndexPaths({*at});
            }
            break;
        case 4:
            if (const auto at = someRow()) {
                sections[static_cast<size_t>(at->section())][static_cast<size_t>(at->item())] = fresh;
                view.reloadItemsAtIndexPaths({*at});
            }
            break;
        default:
            if (sectionCount > 0) {
                auto& rows = sections[static_cast<size_t>(pick(0, sectionCount - 1))];
                const long section = &rows - sections.data();
                if (rows.size() > 1) {
                    const long from = pick(0, static_cast<long>(rows.size()) - 1);
                    // This is the index after the row has been taken out. Moving 0 to 2 in A B C
                    // first leaves B C, then inserts at 2 for B C A, so the old size less one is
                    // still a valid end position.
                    const long to = pick(0, static_cast<long>(rows.size()) - 1);
                    auto moved = rows[static_cast<size_t>(from)];
                    rows.erase(rows.begin() + from);
                    rows.insert(rows.begin() + to, moved);
                    view.moveItemAtIndexPath(item(from, section), item(to, section));
                }
            }
            break;
        }
    }

    /// Each list at most once: changes of one batch all number by the same before and after.
    void changeSomeLists() {
        // Chosen from the whole model, so a list that no group holds at the moment may be edited
        // too.
        auto chosen = lists_;
        std::ranges::shuffle(chosen, random_);
        chosen.resize(static_cast<size_t>(pick(1, 3)));
        controller->performBatchUpdates([&] {
            for (const auto& list : chosen)
                changeList(*list);
        });
    }

    /// Every cell on screen shows what its component's data holds at its place, and every item in view has
    /// one.
    void expectCellsMatchTheData() {
        // A fatal assertion leaves just this function, which is why the step loop tests for a
        // fatal failure itself.
        CompositeCollectionView& view = compositeView();
        long shown = 0;
        for (const auto& cell : view.visibleCells()) {
            const auto global = view.indexPathForCell(*cell);
            ASSERT_TRUE(global);
            const auto owner =
                controller->componentItemAndLocalIndexPath(*global, UICollectionElementCategory::cell);
            ASSERT_TRUE(owner) << "a cell at section " << global->section() << " that no component owns";
            const auto& list = dynamic_cast<const List&>(*owner->componentItem.component);
            const IndexPath& local = owner->localIndexPath;
            ASSERT_LT(local.section(), static_cast<long>(list.sections.size()));
            ASSERT_LT(local.item(),
                      static_cast<long>(list.sections[static_cast<size_t>(local.section())].size()));
            const auto& row = static_cast<const RowCell&>(*cell);
            EXPECT_EQ(row.label->text(),
                      list.sections[static_cast<size_t>(local.section())][static_cast<size_t>(local.item())]);
            // Two lists could hold rows of equal text, so the cell must also come from the list
            // that owns the place.
            EXPECT_EQ(row.maker, list.name);
            ++shown;
        }
        long expected = 0;
        // The loop above sees only cells that exist. Counting the layout's cell attributes within
        // the bounds, without headers, reveals an item that was left without a cell.
        for (const auto& attributes :
             view.collectionViewLayout().layoutAttributesForElementsInRect(view.bounds()))
            expected += attributes->representedElementCategory() == UICollectionElementCategory::cell;
        EXPECT_EQ(shown, expected);
        // The composite view counts what the components hold.
        long sections = 0;
        for (const auto& item : controller->countData()->flattenedComponentItems())
            sections += static_cast<long>(dynamic_cast<const List&>(*item.component).sections.size());
        EXPECT_EQ(view.numberOfSections(), sections);
    }

    std::mt19937 random_;
    std::vector<Ref<List>> lists_;
    int made_ = 0;
};

TEST_F(RandomChanges, VisibleCellsAlwaysMatchTheData) {
    // The variable moves the start of twelve consecutive seeds: 100 runs 100 to 111, and without
    // it the seeds are 1 to 12. Text that is not a number makes the conversion throw.
    const unsigned first = std::getenv("COMPOSITE_SEED") ? std::stoul(std::getenv("COMPOSITE_SEED")) : 1;
    for (unsigned seed = first; seed <= first + 11; ++seed) {
        start(seed);
        SCOPED_TRACE("seed " + std::to_string(seed));
        controller->setComponentGroups({});
        device.settle();
        for (int step = 0; step < 30 && !HasFatalFailure(); ++step) {
            SCOPED_TRACE("step " + std::to_string(step));
            switch (pick(0, 5)) {
            case 0:
            case 1:
                changeGroups();
                break;
            case 2:
                changeList(*lists_[static_cast<size_t>(pick(0, static_cast<long>(lists_.size()) - 1))]);
                break;
            case 3:
                compositeView().setContentOffset(
                    compositeView().clampedContentOffset({0, static_cast<CGFloat>(pick(0, 1200))}));
                break;
            default:
                changeSomeLists();
                break;
            }
            // Sometimes the next change comes while this one still animates.
            if (pick(0, 2) == 0) {
                // Leaves the animation running and skips the comparison, which holds only at rest.
                device.flush();
                continue;
            }
            device.settle();
            expectCellsMatchTheData();
        }
        // The last step may have been one that skipped its check, so the end state is settled and
        // compared once more.
        device.settle();
        expectCellsMatchTheData();
        if (HasFailure())
            return;
    }
}

} // namespace
} // namespace composite
