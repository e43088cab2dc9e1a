/*
 * Checks the shelf layout through the frames, page rectangles and content size it gives for models
 * set up by the tests. Most tests fill the model, reload and compare with numbers worked out from
 * item size, gaps, insets and headers. Others cover the queries for a rectangle or a header, the
 * row position carried by the attributes, and the states around a pass, such as no delegate of the
 * right kind or counts newer than the frames. The last test draws a scrolled shelf and compares
 * pixels with the model's colours.
 */
#include "CorvelUI/Utilities/Views/LayoutInsets.h"
#include "Platform/Foundation/NSCoder.h"

#include "Shelf.h"

namespace shelf {
namespace {

using support::IsRect;
using RowPosition = ShelfCollectionViewLayout::RowPosition;

// A subclass with nothing added, so that these tests form a suite of their own apart from the
// drawing test on ShelfTest.
class ShelfLayout : public ShelfTest {};

TEST_F(ShelfLayout, PlacesItemsOnPagesOfRowsAndColumns) {
    struct Case {
        long rows, columns, items;
        std::vector<CGRect> frames;
        std::vector<CGRect> pages;
    };
    const CGFloat w = 140, h = 60;
    // Columns step by 140 + 20 = 160 and rows by 60 + 10 = 70. Items fill a row before going down,
    // so in the last case item 3 starts the second row at (0, 70). A page is as wide as its
    // columns, 3 * 140 + 2 * 20 = 460 there, and always 200 high like the view.
    const std::vector<Case> cases{
        // Three items on a page of up to four rows: one page of three rows.
        {4, 1, 3, {{0, 0, w, h}, {0, 70, w, h}, {0, 140, w, h}}, {{0, 0, w, 200}}},
        // Six: the second page holds two.
        {4,
         1,
         6,
         {{0, 0, w, h}, {0, 70, w, h}, {0, 140, w, h}, {0, 210, w, h}, {160, 0, w, h}, {160, 70, w, h}},
         {{0, 0, w, 200}, {160, 0, w, 200}}},
        // A second row that is not full closes the page.
        {2, 3, 4, {{0, 0, w, h}, {160, 0, w, h}, {320, 0, w, h}, {0, 70, w, h}}, {{0, 0, 460, 200}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.rows << " by " << c.columns << ", " << c.items << " items");
        model->counts = {c.items};
        // Rows, columns, then the gaps: 20 between columns and 10 between rows.
        model->grids[0] = {c.rows, c.columns, {20, 10}};
        reload();
        for (long index = 0; index < c.items; ++index)
            EXPECT_THAT(frameOf(item(index)), IsRect(c.frames[static_cast<size_t>(index)])) << index;
        EXPECT_EQ(layout->sectionPageRects(), c.pages);
    }
}

TEST_F(ShelfLayout, SectionsFollowOneAnotherWithTheGapBetweenThem) {
    layout->setInterSectionHorizontalOffset(20);
    model->counts = {2, 0, 1};
    model->grids[0] = {1, 2, {8, 0}};
    model->grids[2] = {1, 1, {8, 0}};
    model->globalHeaders = {{400, 30}};
    reload();
    // 288 wide, a gap of 20, an empty section's page of no width, a gap of 20, then 140.
    EXPECT_EQ(layout->sectionPageRects(),
              (std::vector<CGRect>{{0, 0, 288, 200}, {308, 0, 0, 200}, {328, 0, 140, 200}}));
    EXPECT_THAT(frameOf(item(0, 2)), IsRect({328, 30, 140, 60}));
    // The trailing gap stays, less the last filled section's offset; the widest header is narrower.
    EXPECT_EQ(layout->collectionViewContentSize(), (CGSize{328 + 140 + 20 - 8, 30 + 60}));

    // Without sections the gap terms disappear as well. The width drops from 480 to the 400 of the
    // header, since the content is as wide as the wider of grid and headers.
    model->counts = {};
    reload();
    EXPECT_TRUE(layout->sectionPageRects().empty());
    EXPECT_EQ(layout->collectionViewContentSize(), (CGSize{400, 30}));
}

TEST_F(ShelfLayout, InsetsAndHeadersMoveTheGridDown) {
    // Top, left, bottom, right: the left 16 and top 5 move the frames, while the right 4 and
    // bottom 7 only enlarge the content.
    model->insets = {5, 16, 7, 4};
    model->globalHeaders = {{200, 30}, {300, 20}};
    model->counts = {6};
    model->grids[0] = {1, 2, {20, 0}};
    model->scrollingHeaders[0] = {{100, 24}, {100, 16}};
    reload();
    // The grid sits under both global headers and the section's 40 points of scrolling headers.
    EXPECT_THAT(frameOf(item(0)), IsRect({16, 5 + 50 + 40, 140, 60}));
    // Six items on pages of two make three pages of 2 * 140 + 20 = 300 with gaps of 20 between
    // them. The default section gap of 10 is added at the end and the grid's own 20 taken off, so
    // the content is 950 by 162.
    EXPECT_EQ(layout->collectionViewContentSize(),
              (CGSize{16 + 4 + 3 * 300 + 2 * 20 + 10 - 20, 5 + 7 + 50 + 40 + 60}));

    const auto global = layout->layoutAttributesForSupplementaryViewOfKind(
        ShelfCollectionViewLayout::Supplementary::globalHeaderKind, {1});
    EXPECT_THAT(global->frame, IsRect({16, 5 + 30, 300, 20}));
    // A header is asked for by its first index whatever the path's length.
    EXPECT_THAT(layout
                    ->layoutAttributesForSupplementaryViewOfKind(
                        ShelfCollectionViewLayout::Supplementary::globalHeaderKind, item(3, 1))
                    ->frame,
                IsRect(global->frame));
    // The second scrolling header stands under the 50 points of global headers and the 24 of the
    // first one: 5 + 50 + 24 = 79.
    const auto second = layout->layoutAttributesForSupplementaryViewOfKind(
        ShelfCollectionViewLayout::Supplementary::scrollingHeaderKind, item(1, 0));
    EXPECT_THAT(second->frame, IsRect({16, 5 + 50 + 24, 100, 16}));
    EXPECT_THAT(layout->layoutAttributesForSupplementaryViewOfKind("Other", item(0))->frame, IsRect({}));
}

TEST_F(ShelfLayout, ARectangleFindsWhatSharesAreaWithItAndWhatHasNoSizeOnItsEdge) {
    // Items 140 wide at x 0, 160 and 320, 60 high; a scrolling header of no size stands at the origin.
    model->counts = {3};
    model->grids[0] = {1, 3, {20, 0}};
    model->scrollingHeaders[0] = {{0, 0}};
    reload();
    struct Case {
        CGRect rect;
        std::vector<long> items;
        bool header;
    };
    // A shared edge does not count for an item that has area. The rectangle from 139 to 161
    // overlaps item 0 and item 1 by one point each. The header has no area, so the rectangle that
    // starts at the origin finds it by touching it.
    const std::vector<Case> cases{
        // The gap between two items touches both and shares area with neither.
        {{140, 0, 20, 60}, {}, false},
        {{300, 10, 20, 10}, {}, false},
        // Below the row, on its bottom edge.
        {{0, 60, 460, 10}, {}, false},
        {{139, 0, 22, 10}, {0, 1}, false},
        {{0, 0, 1, 1}, {0}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.rect.origin.x << ", " << c.rect.origin.y);
        std::vector<long> items;
        bool header = false;
        for (const auto& attributes : layout->layoutAttributesForElementsInRect(c.rect)) {
            if (attributes->representedElementCategory() == UICollectionElementCategory::cell)
                items.push_back(attributes->indexPath().item());
            else
                header = header || attributes->representedElementKind() ==
                                       ShelfCollectionViewLayout::Supplementary::scrollingHeaderKind;
        }
        // Sorted so that the check does not depend on the order in which the layout lists its
        // attributes.
        std::ranges::sort(items);
        EXPECT_EQ(items, c.items);
        EXPECT_EQ(header, c.header);
    }
}

TEST_F(ShelfLayout, KnowsItsTwoElementKindsByTheirWholeTexts) {
    using Kind = ShelfCollectionViewLayout::Supplementary::Kind;
    // The texts are written out and not taken from the constants, so a change to either one fails
    // here. A trailing space, a shortened text and another letter case must all miss, which shows
    // that the whole text is compared exactly.
    const std::vector<std::pair<std::string, std::optional<Kind>>> cases{
        {"ShelfSupplementaryViewKindGlobalHeader", Kind::globalHeader},
        {"ShelfSupplementaryViewScrollingScrollingHeader", Kind::scrollingHeader},
        {"", std::nullopt},
        {"ShelfSupplementaryViewKindGlobalHeader ", std::nullopt},
        {"ShelfSupplementaryViewKind", std::nullopt},
        {"shelfsupplementaryviewkindglobalheader", std::nullopt},
        {UICollectionElementKindSectionHeader, std::nullopt},
    };
    for (const auto& [text, kind] : cases)
        EXPECT_EQ(corvel::fromRawValue<Kind>(text), kind) << '"' << text << '"';
    EXPECT_EQ(corvel::rawValue(Kind::globalHeader),
              ShelfCollectionViewLayout::Supplementary::globalHeaderKind);
    // A kind the shelf does not know is answered with attributes that it leaves where they were made.
    reload();
    EXPECT_THAT(
        layout->layoutAttributesForSupplementaryViewOfKind("ShelfSupplementaryViewKindGlobalHeaderX", {0})
            ->frame,
        IsRect({}));
}

TEST_F(ShelfLayout, IsMadeFromAnArchiveAsANewOneAndLaysOutAlike) {
    // The coder holds nothing, so the values checked next are the defaults. The size is zero
    // because the layout has no view yet.
    const auto restored = decode<ShelfCollectionViewLayout>(NSCoder());
    EXPECT_EQ(restored->scrollStyle(), ShelfCollectionViewLayout::ScrollStyle::naturalLanding);
    EXPECT_EQ(restored->interSectionHorizontalOffset(), 10);
    EXPECT_EQ(restored->collectionViewContentSize(), CGSize());
    // From here the fixture's own layout is no longer the view's, so frames are read from the
    // restored one and not through frameOf. Item 1 lands at 140 + 10 = 150.
    view->setCollectionViewLayout(restored);
    reload();
    EXPECT_THAT(restored->layoutAttributesForItemAtIndexPath(item(1))->frame, IsRect({150, 0, 140, 60}));
}

TEST_F(ShelfLayout, FollowsAChangeOfTheInsetsItsViewInherits) {
    model->counts = {6};
    reload();
    const CGSize before = layout->collectionViewContentSize();
    // The insets are set on the parent, and no reload follows: the change alone has to make the
    // layout run again during the flush. The first item moves by the left 24 and the width grows
    // by 24 on each side.
    corvel::sorvane_setLayoutInsets(*root, {0, 24, 0, 24});
    device.flush();
    EXPECT_THAT(frameOf(item(0)), IsRect({24, 0, 140, 60}));
    EXPECT_EQ(layout->collectionViewContentSize(), (CGSize{before.width + 48, before.height}));
}

TEST_F(ShelfLayout, GlobalHeadersStayAtTheVisibleLeftEdgeAndScrollingHeadersTravelAcrossTheirSection) {
    model->insets = {0, 16, 0, 0};
    model->globalHeaders = {{100, 30}};
    model->counts = {12};
    model->grids[0] = {1, 2, {20, 0}};
    model->scrollingHeaders[0] = {{80, 20}};
    reload();
    view->setContentOffset({250, 0});
    device.flush();
    // The header keeps its inset from the visible edge: an offset of 250 plus the left 16 is 266.
    EXPECT_THAT(layout
                    ->layoutAttributesForSupplementaryViewOfKind(
                        ShelfCollectionViewLayout::Supplementary::globalHeaderKind, {0})
                    ->frame,
                IsRect({266, 0, 100, 30}));

    // Six pages of 300: the header travels over the last five, from 16 to 16 + 1600.
    const auto headerX = [&](CGFloat visibleX) {
        return layout->frameForScrollingHeader({{0, 0, 1600, 0}, {80, 20}}, {visibleX, 0, 320, 200}).origin.x;
    };
    // The visible x is held between 0 and the travel of 1600 and the inset of 16 is added. So -50
    // stays at 16, 250 gives 266, and 2000 stops at 1616, where the last page begins (5 steps of
    // 320, plus 16).
    EXPECT_EQ(headerX(-50), 16);
    EXPECT_EQ(headerX(250), 266);
    EXPECT_EQ(headerX(2000), 1616);
    EXPECT_THAT(layout
                    ->layoutAttributesForSupplementaryViewOfKind(
                        ShelfCollectionViewLayout::Supplementary::scrollingHeaderKind, item(0))
                    ->frame,
                IsRect({266, 30, 80, 20}));

    // Far to the right of the header, the query still answers every global header.
    const auto found = layout->layoutAttributesForElementsInRect({1300, 0, 320, 200});
    // Global headers are answered for a rectangle that does not meet their frame, because their
    // place depends on the scroll offset.
    const auto headers = std::count_if(found.begin(), found.end(), [](const auto& attributes) {
        return attributes->representedElementKind() ==
               ShelfCollectionViewLayout::Supplementary::globalHeaderKind;
    });
    EXPECT_EQ(headers, 1);
    for (const auto& attributes : found) {
        // Cells are still filtered by the rectangle, so none may end to the left of its edge at
        // 1300.
        if (attributes->representedElementCategory() == UICollectionElementCategory::cell) {
            EXPECT_GE(attributes->frame.maxX(), 1300);
        }
    }
}

TEST_F(ShelfLayout, RowPositionsFollowTheGridOfTheirOwnSection) {
    struct Case {
        long rows, items;
        std::vector<RowPosition> positions;
    };
    using enum RowPosition;
    // Position follows the row in the grid, not the last item present. With six items the second
    // page holds two, and the later one is middle, because bottom belongs to the fourth row. A
    // single item on a page of several rows is all, as the fifth item of five shows.
    const std::vector<Case> cases{
        {4, 4, {top, middle, middle, bottom}},
        {4, 5, {top, middle, middle, bottom, all}},
        {4, 6, {top, middle, middle, bottom, top, middle}},
        // A one-row shelf: every item is the bottom of its column.
        {1, 3, {bottom, bottom, bottom}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.rows << " rows, " << c.items << " items");
        model->counts = {c.items, 3};
        // The whole map is replaced, so no grid of an earlier case is left over.
        model->grids = {{0, {c.rows, 1, {10, 10}}}, {1, {2, 1, {10, 10}}}};
        reload();
        for (long index = 0; index < c.items; ++index)
            EXPECT_EQ(dynamic_cast<const ShelfCollectionViewLayout::LayoutAttributes&>(
                          *layout->layoutAttributesForItemAtIndexPath(item(index)))
                          .rowPosition,
                      c.positions[static_cast<size_t>(index)])
                << index;
        // The second section has two rows of its own, whatever the first one has.
        std::vector<RowPosition> second;
        // Three items in two rows give top and bottom on the first page and a single item, all, on
        // the second. The first section's row count must not enter into this.
        for (long index = 0; index < 3; ++index)
            second.push_back(dynamic_cast<const ShelfCollectionViewLayout::LayoutAttributes&>(
                                 *layout->layoutAttributesForItemAtIndexPath(item(index, 1)))
                                 .rowPosition);
        EXPECT_THAT(second, testing::ElementsAre(top, bottom, all));
    }
}

TEST_F(ShelfLayout, AnItemOfASectionThatWasJustEmptiedHasAPlainRowPosition) {
    model->counts = {3};
    model->grids[0] = {4, 1, {10, 10}};
    reload();
    model->counts = {0};
    // The counts are new while the frames are still those of the last pass.
    view->reloadData();
    ASSERT_EQ(view->numberOfItemsInSection(0), 0);
    // The old frame still exists for item 1, but the section now has no items from which to work
    // out a row, so the position falls back to middle and nothing is thrown.
    const auto attributes = layout->layoutAttributesForItemAtIndexPath(item(1));
    ASSERT_NE(attributes, nullptr);
    EXPECT_EQ(dynamic_cast<const ShelfCollectionViewLayout::LayoutAttributes&>(*attributes).rowPosition,
              RowPosition::middle);
    device.flush();
    // After the pass the frames agree with the counts again, and the item is gone.
    EXPECT_EQ(layout->layoutAttributesForItemAtIndexPath(item(1)), nullptr);
}

// A valid collection view delegate that does not offer the shelf's methods, so the layout cannot
// ask it for sizes or grids.
class PlainDelegate : public Object, public UICollectionViewDelegate {};

TEST_F(ShelfLayout, WithoutAShelfDelegateItKeepsItsSizeButForgetsItsFrames) {
    // No pass has run yet, so there are no frames to answer with.
    EXPECT_EQ(layout->layoutAttributesForItemAtIndexPath(item(0)), nullptr);
    reload();
    const CGSize size = layout->collectionViewContentSize();
    EXPECT_GT(size.width, 0);
    const auto plain = make<PlainDelegate>();
    view->setDelegate(plain);
    reload();
    // The size of the last good pass is kept, while item frames and page rectangles are dropped.
    EXPECT_EQ(layout->collectionViewContentSize(), size);
    EXPECT_EQ(layout->layoutAttributesForItemAtIndexPath(item(0)), nullptr);
    EXPECT_TRUE(layout->sectionPageRects().empty());
}

TEST_F(ShelfLayout, RightToLeftMirrorsTheItemsWithinTheContent) {
    model->counts = {3};
    model->grids[0] = {1, 1, {20, 0}};
    // The section gap equals the grid's gap, so the amount added at the end and the amount taken
    // off cancel and the content is exactly 460 wide. With the default of 10 it would be 450 and
    // the mirrored frames would shift.
    layout->setInterSectionHorizontalOffset(20);
    view->setSemanticContentAttribute(UISemanticContentAttribute::forceRightToLeft);
    reload();
    // 140 + 20 + 140 + 20 + 140 wide; the first item ends at the right.
    EXPECT_THAT(frameOf(item(0)), IsRect({320, 0, 140, 60}));
    // An item's mirrored x is the content width less its right edge: 460 - 140 = 320 for the
    // first, 460 - 460 = 0 for the third.
    EXPECT_THAT(frameOf(item(2)), IsRect({0, 0, 140, 60}));
}

TEST(ShelfLayoutAttributes, CopiesAndComparesTheirRowPosition) {
    using Attributes = ShelfCollectionViewLayout::LayoutAttributes;
    const auto attributes = Attributes::forCell(item(2));
    EXPECT_EQ(attributes->rowPosition, RowPosition::middle);
    attributes->frame = {1, 2, 3, 4};
    attributes->rowPosition = RowPosition::bottom;
    const auto copy = attributes->copy();
    // copy() returns the base type, so the cast also shows that the copy kept the derived class
    // and its extra field.
    EXPECT_EQ(dynamic_cast<const Attributes&>(*copy).rowPosition, RowPosition::bottom);
    EXPECT_TRUE(copy->isEqual(*attributes));
    // Only the row position differs now, which proves that equality takes it into account and that
    // changing the copy leaves the first object alone.
    dynamic_cast<Attributes&>(*copy).rowPosition = RowPosition::top;
    EXPECT_FALSE(copy->isEqual(*attributes));
    EXPECT_FALSE(attributes->isEqual(*UICollectionViewLayoutAttributes::forCell(item(2))));

    // The raw values end at 3. A number outside the range gives no value instead of an invalid
    // position.
    EXPECT_EQ(Attributes::rowPositionFromRawValue(3), RowPosition::all);
    EXPECT_EQ(Attributes::rowPositionFromRawValue(4), std::nullopt);
    EXPECT_EQ(Attributes::rowPositionFromRawValue(-1), std::nullopt);
}

} // namespace
} // namespace shelf

namespace shelf {
namespace {

TEST_F(ShelfTest, ShowsItsCellsAtTheirFramesMidScroll) {
    model->insets = {8, 16, 8, 16};
    model->globalHeaders = {{288, 24}};
    model->scrollingHeaders[0] = {{120, 16}};
    model->counts = {12};
    model->grids[0] = {2, 2, {12, 12}};
    model->itemSize = {130, 64};
    reload();
    // An offset of 150 cuts through the first page, so cells are checked partly scrolled out as
    // well as fully in view.
    view->setContentOffset({150, 0});
    device.flush();
    keepPicture("shelf-mid-scroll");

    for (const Ref<UICollectionViewCell>& cell : view->visibleCells()) {
        const IndexPath indexPath = *view->indexPathForCell(*cell);
        SCOPED_TRACE(testing::Message() << indexPath.item());
        EXPECT_THAT(cell->frame(), support::IsRect(frameOf(indexPath)));
        const CGPoint middle = view->convertPointToView(cell->frame().center(), nullptr);
        // Cells whose centre is scrolled out of the shelf have no pixel to read, so only their
        // frames are checked.
        if (view->frame().contains(middle)) {
            EXPECT_THAT(device.colorAt(middle), support::IsColor(Shelf::colorOf(indexPath)));
        }
    }
    // Two rows: the second page's lower left item sits under its upper left one.
    EXPECT_THAT(frameOf(item(6)), support::IsRect({16 + 284, 8 + 24 + 16 + 76, 130, 64}));
    // Read from the cell and not the layout, so this covers the way through applyLayoutAttributes.
    // Pages hold four items, which puts item 7 in the second row of the second page.
    EXPECT_EQ(std::dynamic_pointer_cast<Tile>(view->cellForItemAtIndexPath(item(7)))->rowPosition,
              ShelfCollectionViewLayout::RowPosition::bottom);
    // The headers stay in view as the shelf scrolls under them.
    EXPECT_THAT(device.colorAt({20, 100 + 8 + 12}), support::IsColor({0.2, 0.2, 0.2, 1}));
    // The sample is the middle of the scrolling header: 100 for the view's top, 8 of inset, 24 of
    // global header and 8, half of its own 16.
    EXPECT_THAT(device.colorAt({20, 100 + 8 + 24 + 8}), support::IsColor({0.6, 0.6, 0.6, 1}));
}

} // namespace
} // namespace shelf
