/*
 * Checks how CompositeCollectionViewCountData translates between a component's own section numbers
 * and those of the whole composite view, in both directions. Cells are numbered by adding up the
 * sections of the items before them, while global headers and decoration views go by the item's
 * place in the list. The section counts behind this are asked of the data sources once and kept,
 * so several tests change a component's counts in place and look for the old answer until
 * invalidateCounts is called.
 */
#include "CompositeFixture.h"

namespace composite {
namespace {

using Category = UICollectionElementCategory;

/// Three components with 2, 0 and 3 sections, in two groups.
struct ThreeComponents {
    const Ref<Component> first = make<Component>(std::vector<long>{1, 1});
    // Has a place in the list but no sections, which sets numbering by place apart from numbering
    // by section.
    const Ref<Component> empty = make<Component>(std::vector<long>{});
    const Ref<Component> third = make<Component>(std::vector<long>{1, 1, 1});
    // Must stay below the components: members are initialised in the order they are declared, and
    // this one uses the others.
    const Ref<CompositeCollectionViewCountData> data =
        countDataOf({{{itemOf(first), itemOf(empty, 100)}}, {}, {{itemOf(third)}}});
};

TEST(CompositeCountData, GivesEachComponentItsSectionsInTurn) {
    ThreeComponents c;
    EXPECT_EQ(c.data->numberOfSections(), 5);
    EXPECT_EQ(c.data->sectionOffset(itemOf(c.empty, 100)), 2);
    // The empty component adds nothing, so both offsets are 2, and global section 2 belongs to the
    // third component.
    EXPECT_EQ(c.data->sectionOffset(itemOf(c.third)), 2);

    // The last two cases lie just outside the range 0 to 4 and give no owner, with local section
    // 0.
    const struct {
        long global;
        std::optional<CompositeComponentItem> owner;
        long local;
    } cases[] = {
        {0, itemOf(c.first), 0}, {1, itemOf(c.first), 1}, {2, itemOf(c.third), 0},
        {4, itemOf(c.third), 2}, {5, std::nullopt, 0},    {-1, std::nullopt, 0},
    };
    for (const auto& [global, owner, local] : cases) {
        const auto found = c.data->componentItemAndLocalSection(global, Category::cell);
        EXPECT_EQ(found.componentItem, owner) << global;
        EXPECT_EQ(found.localSection, local) << global;
        // The way back needs an item to start from, so cases without an owner are left out.
        if (owner) {
            EXPECT_EQ(c.data->globalSection(local, Category::cell, std::nullopt, *owner), global);
        }
    }
}

TEST(CompositeCountData, NumbersDecorationViewsAndGlobalHeadersByTheItemsPlace) {
    ThreeComponents c;
    const auto third = itemOf(c.third);
    // The third item's place is 2, counted across groups with the empty component included: (2 +
    // 1) * 1'000'000 + 4. The local 4 is not held against the component's three sections.
    EXPECT_EQ(c.data->globalSection(4, Category::decorationView, RowsLayout::decorationKind, third),
              3'000'004);
    const auto back = c.data->componentItemAndLocalSection(3'000'004, Category::decorationView);
    EXPECT_EQ(back.componentItem, third);
    EXPECT_EQ(back.localSection, 4);
    EXPECT_EQ(c.data->componentItemAndLocalSection(1'000'000, Category::decorationView).componentItem,
              itemOf(c.first));
    // Would be place 3, one past the last item.
    EXPECT_FALSE(c.data->componentItemAndLocalSection(4'000'000, Category::decorationView).componentItem);
    EXPECT_FALSE(c.data->componentItemAndLocalSection(-3, Category::decorationView).componentItem);

    const auto& header = UICollectionElementKindGlobalHeader;
    // There is one global header per item, so the local section 7 is dropped and the place 2 is
    // the whole answer. The way back therefore gives local section 0.
    EXPECT_EQ(c.data->globalSection(7, Category::supplementaryView, header, third), 2);
    const auto owner = c.data->componentItemAndLocalSection(2, Category::supplementaryView, header);
    EXPECT_EQ(owner.componentItem, third);
    EXPECT_EQ(owner.localSection, 0);
    // Section 3 does exist for cells, but there is no item at place 3.
    EXPECT_FALSE(c.data->componentItemAndLocalSection(3, Category::supplementaryView, header).componentItem);
    // Any other kind goes by sections: global section 2 is the third item's first.
    EXPECT_EQ(c.data->componentItemAndLocalSection(1, Category::supplementaryView, "Other").componentItem,
              itemOf(c.first));
}

TEST(CompositeCountData, TranslatesIndexPathsOfAnyLength) {
    const auto a = make<Component>(std::vector<long>{1, 1, 1}), b = make<Component>(std::vector<long>{1, 1});
    const auto data = countDataOf({{{itemOf(a), itemOf(b)}}});
    // Three sections come before b, so 0 becomes 3. The item number passes through, even though
    // the section holds a single item.
    EXPECT_EQ(data->globalIndexPath(IndexPath::forItem(5, 0), Category::cell, std::nullopt, itemOf(b)),
              IndexPath::forItem(5, 3));
    EXPECT_EQ(data->globalIndexPath(IndexPath::forItem(5, 0), Category::cell, std::nullopt, itemOf(a)),
              IndexPath::forItem(5, 0));
    EXPECT_EQ(data->globalIndexPath(IndexPath{1}, Category::cell, std::nullopt, itemOf(b)), IndexPath{4});

    const auto section = data->componentItemAndLocalIndexPath(IndexPath{4}, Category::cell);
    ASSERT_TRUE(section);
    EXPECT_EQ(section->componentItem, itemOf(b));
    EXPECT_EQ(section->localIndexPath, IndexPath{1});
    // Section 4 - 3 = 1 and item 2 are kept; the index after them is dropped.
    const auto deep = data->componentItemAndLocalIndexPath(IndexPath{4, 2, 9}, Category::cell);
    ASSERT_TRUE(deep);
    EXPECT_EQ(deep->localIndexPath, IndexPath::forItem(2, 1));
    EXPECT_FALSE(data->componentItemAndLocalIndexPath(IndexPath::forItem(0, 5), Category::cell));
}

TEST(CompositeCountData, AsksEachDataSourceOnceUntilInvalidated) {
    ThreeComponents c;
    const auto loner = make<Component>();
    // The component sets itself as data source when made, so it has to be taken away here.
    loner->collectionView->setDataSource({});
    const auto data = countDataOf({{{itemOf(c.first), itemOf(loner), itemOf(c.third)}}});
    EXPECT_EQ(data->numberOfSections(itemOf(loner)), 1) << "no data source, one section";
    EXPECT_EQ(data->numberOfSections(), 6);
    data->componentItemAndLocalSection(5, Category::cell);
    // c.data holds the same components, so a single question also shows that making count data
    // asks nothing by itself.
    EXPECT_EQ(c.first->sectionQuestions, 1);
    EXPECT_EQ(c.third->sectionQuestions, 1);

    c.first->counts = {1, 1, 1, 1};
    EXPECT_EQ(data->sectionOffset(itemOf(c.third)), 3) << "still the kept count";
    data->invalidateCounts(itemOf(c.first));
    // The first component now has 4 sections and the loner 1, so the third starts at 5, and its
    // own 3 bring the total to 8.
    EXPECT_EQ(data->sectionOffset(itemOf(c.third)), 5);
    EXPECT_EQ(data->numberOfSections(), 8);
    EXPECT_EQ(c.first->sectionQuestions, 2);

    EXPECT_EQ(countDataOf({{}, {}})->numberOfSections(), 0);
    const auto none = countDataOf({});
    EXPECT_EQ(none->sectionOffset(itemOf(c.first)), 0);
    EXPECT_FALSE(none->componentItemAndLocalSection(0, Category::cell).componentItem);
    EXPECT_EQ(c.first->sectionQuestions, 2) << "an empty list asks nobody";
}

TEST(CompositeCountData, ListsTheComponentsThatHaveNothingToShow) {
    const auto full = make<Component>(std::vector<long>{2});
    // Has sections but no items in them, which counts as nothing to show.
    const auto bare = make<Component>(std::vector<long>{0, 0});
    const auto silent = make<Component>(std::vector<long>{});
    full->noContent = make<UIView>();
    bare->noContent = make<UIView>();
    const auto data = countDataOf({{{itemOf(full), itemOf(bare), itemOf(silent)}}});
    EXPECT_EQ(data->noContentComponentItems(), std::vector{itemOf(bare)})
        << "one with items, or with no view to show, is not listed";

    bare->counts = {1};
    EXPECT_EQ(data->noContentComponentItems().size(), 1u) << "until its counts are asked again";
    data->invalidateCounts(itemOf(bare));
    EXPECT_TRUE(data->noContentComponentItems().empty());

    // No sections at all counts as nothing to show too.
    bare->counts = {};
    data->invalidateCounts();
    EXPECT_EQ(data->noContentComponentItems(), std::vector{itemOf(bare)});
    // Unlike an invalidation, this leaves the list empty on the next read, although bare still has
    // nothing to show.
    data->resetNoContentComponentItems();
    EXPECT_TRUE(data->noContentComponentItems().empty());
}

} // namespace
} // namespace composite
