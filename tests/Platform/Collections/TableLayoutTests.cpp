/*
 * Tests the table layout inside a real collection view: where rows and headers go, how headers
 * float, and how rows are separated, reordered and swiped. Tests set up the model, call show, then
 * scroll or send touches through the simulated device and let time pass so that animations can
 * finish. Results are read from cell frames, from the model's record of moves and from pixel
 * colors. Frames are in content coordinates while touches and pixels are in screen coordinates,
 * which differ by the table's top of 100 and the scroll offset.
 */
#include "Platform/UI/Touches/UIPanGestureRecognizer.h"

#include "Table.h"

using namespace collections;
using namespace support;
using testing::ElementsAre;

namespace {

class TableLayout : public TableTest {};

TEST_F(TableLayout, StacksRowsAndHeadersByTheDelegatesHeightsWithNoHeaderForZero) {
    model->headerHeights = {{0, 32}, {1, 0}};
    // Tops add up as 32 for the header, 32 + 44 = 76, 76 + 80 = 156, and 156 again after the empty
    // row. Section 1 has no header, so it starts at 156 as well and its two rows end the content
    // at 244.
    model->rowHeights = {{row(1), 80}, {row(2), 0}};
    show({3, 2});
    EXPECT_THAT(
        table->supplementaryViewForElementKind(UICollectionElementKindSectionHeader, row(0, 0))->frame(),
        IsRect({0, 0, 375, 32}));
    EXPECT_EQ(table->supplementaryViewForElementKind(UICollectionElementKindSectionHeader, row(0, 1)),
              nullptr);
    EXPECT_THAT(cell(0)->frame(), IsRect({0, 32, 375, 44}));
    EXPECT_THAT(cell(1)->frame(), IsRect({0, 76, 375, 80}));
    // A row of no height still has its cell, and counts as visible.
    ASSERT_NE(cell(2), nullptr);
    EXPECT_THAT(cell(2)->frame(), IsRect({0, 156, 375, 0}));
    EXPECT_THAT(visibleItems(), ElementsAre(row(0), row(1), row(2), row(0, 1), row(1, 1)));
    EXPECT_THAT(cell(0, 1)->frame(), IsRect({0, 156, 375, 44}));
    EXPECT_EQ(table->contentSize(), (CGSize{375, 244}));
}

TEST_F(TableLayout, FindsTheRowsOfAnyRectangleOfAHugeTable) {
    show({100'000});
    // The tops cover the start, a point just before and exactly on a row boundary, a place deep
    // inside, and the end of the table. At 44.0 the first row must be 1, because row 0 merely
    // touches the rectangle.
    for (const CGFloat top : {0.0, 43.9, 44.0, 44.0 * 54'321 + 10, 44.0 * 99'990}) {
        const auto found = layout->layoutAttributesForElementsInRect({0, top, 375, 100});
        ASSERT_FALSE(found.empty());
        EXPECT_EQ(found.front()->indexPath().item(), static_cast<long>(std::floor(top / 44))) << top;
        for (const auto& attributes : found)
            EXPECT_TRUE(attributes->frame.intersects({0, top, 375, 100})) << top;
        // Rounding up and subtracting one leaves out a row that starts exactly at the bottom edge.
        // For top 0, 100 / 44 rounds up to 3, so the last row is 2. Comparing front and back also
        // requires the attributes to come in row order.
        EXPECT_EQ(found.back()->indexPath().item(),
                  std::min(99'999L, static_cast<long>(std::ceil((top + 100) / 44)) - 1));
    }
}

TEST_F(TableLayout, HeadersFloatAtTheTopUntilTheNextSectionPushesThemAway) {
    model->headerHeights = {{0, 30}, {1, 30}};
    show({20, 20});
    const auto header = [&](long section) {
        return table->supplementaryViewForElementKind(UICollectionElementKindSectionHeader, row(0, section));
    };
    const auto isFloating = [&](long section) {
        // A header whose attributes are of another class gives null here and counts as not
        // floating.
        const auto* attributes = dynamic_cast<const UICollectionViewTableLayoutAttributes*>(
            header(section)->_layoutAttributes().get());
        return attributes && attributes->floating;
    };
    device.flush();
    EXPECT_FALSE(isFloating(0));
    table->setContentOffset({0, 300});
    device.flush();
    EXPECT_THAT(header(0)->frame(), IsRect({0, 300, 375, 30}));
    EXPECT_TRUE(isFloating(0));
    // Pinned headers are drawn over the rows that pass under them.
    EXPECT_GT(header(0)->indexInSuperview(), cell(7)->indexInSuperview());

    // Section 0 ends at 30 + 880: its header leaves with its last row.
    table->setContentOffset({0, 900});
    device.flush();
    EXPECT_THAT(header(0)->frame(), IsRect({0, 880, 375, 30}));
    EXPECT_THAT(header(1)->frame(), IsRect({0, 910, 375, 30}));

    // With no floating kinds, header 0 goes back to its natural place at 0 to 30, far above the
    // visible area that starts at 900, so it has no view.
    layout->_setFloatingElementKinds({});
    device.flush();
    EXPECT_EQ(header(0), nullptr);
}

TEST_F(TableLayout, AskingForACellFromAHeightCallbackDoesNotLayOutAndAnswersNoneAfterAReload) {
    show({30});
    std::vector<bool> found;
    // Installed after show, so the first layout isn't recorded. The two entries come from the two
    // flushes below, which also shows that each pass asks for the height of row 3 once.
    model->duringRowHeight = [&](UICollectionView& view, const IndexPath& path) {
        if (path.item() == 3)
            found.push_back(view.cellForItemAtIndexPath(path) != nullptr);
    };
    // Invalidating the layout keeps the existing cells, so the callback finds one. Reloading drops
    // them, so during the next pass the callback gets null until the row is loaded again.
    layout->invalidateLayout();
    device.flush();
    table->reloadData();
    device.flush();
    EXPECT_THAT(found, ElementsAre(true, false));
    EXPECT_EQ(title(3), "0.3");
}

TEST_F(TableLayout, RowsAreSeparatedButNotAtTheEndOfASectionAndNotWhenTheStyleIsNone) {
    show({3});
    // Samples a quarter point above the bottom edge of a row: for row 0 that is y 143.75 on
    // screen.
    const auto separatorAt = [&](long item) { return device.colorAt({200, 100 + 44 * (item + 1) - 0.25}); };
    EXPECT_THAT(separatorAt(0), testing::Not(IsColor(UIColor::white())));
    EXPECT_THAT(separatorAt(2), IsColor(UIColor::white()));
    auto& inner = std::static_pointer_cast<UICollectionViewTableCell>(table->cellForItemAtIndexPath(row(1)))
                      ->tableViewCell();
    inner.setSeparatorStyle(UITableViewCellSeparatorStyle::none);
    device.flush();
    EXPECT_THAT(separatorAt(1), IsColor(UIColor::white()));
    // The separator of a row starts at its inset.
    EXPECT_THAT(device.colorAt({8, 100 + 44 - 0.25}), IsColor(UIColor::white()));
}

class TableReordering : public TableTest {
protected:
    // Only cells visible at this moment get the control. Rows that scroll in later come without
    // it, so a test has to start its drag on a row that is on screen now.
    void showReorderable(std::vector<long> counts) {
        show(std::move(counts));
        for (const auto& visible : table->visibleCells()) {
            auto& inner = std::static_pointer_cast<UICollectionViewTableCell>(visible)->tableViewCell();
            inner._setAllowsReorderingWhenNotEditing(true);
            inner.setShowsReorderControl(true);
        }
        device.flush();
    }

    /// The middle of the reorder control of a row, on screen.
    CGPoint grip(long item, long section = 0) const {
        const CGRect frame = cell(item, section)->frame();
        return {375 - 22, 100 + frame.midY() - table->contentOffset().y};
    }
};

TEST_F(TableReordering, ADragOfTheReorderControlMovesTheRowAndTellsTheDataSource) {
    showReorderable({8});
    const auto dragged = cell(1);
    device.touchDown(grip(1));
    // The row's middle travels from 66 to 66 + 98 = 164, which lies within the slot of row 3 at
    // 132 to 176.
    device.slide(grip(1) + CGPoint{0, 44 * 2 + 10}, 0.3);
    // Mid-drag the rows in between have made room, and the dragged row is under the finger.
    EXPECT_EQ(cell(3), dragged);
    EXPECT_EQ(title(1), "0.2");
    EXPECT_NEAR(dragged->frame().midY(), 44 * 1.5 + 44 * 2 + 10, 1);
    device.touchUp();
    device.advance(1);
    // One move is reported for the whole drag, with its start and final position, and not one for
    // each row passed.
    EXPECT_THAT(model->moves, ElementsAre(std::pair{row(1), row(3)}));
    EXPECT_THAT(model->sections[0], ElementsAre("0.0", "0.2", "0.3", "0.1", "0.4", "0.5", "0.6", "0.7"));
    EXPECT_THAT(dragged->frame(), IsRect({0, 44 * 3, 375, 44}));
}

TEST_F(TableReordering, ADragStaysWithinItsSection) {
    model->headerHeights = {{0, 30}, {1, 30}};
    showReorderable({3, 3});
    const auto dragged = cell(1);
    device.touchDown(grip(1));
    // Moves the middle of the row from 96 to 496, well past the end of section 0 at 30 + 3 * 44 =
    // 162. The row has to stop in the last slot, which starts at 118.
    device.slide(grip(1) + CGPoint{0, 400}, 0.3);
    // Held at the end of its own section, not over the next one.
    EXPECT_EQ(cell(2), dragged);
    EXPECT_THAT(dragged->frame(), IsRect({0, 30 + 44 * 2, 375, 44}));
    // The same touch continues upwards to above the table, where the row must stop right below the
    // header that ends at 30.
    device.slide(grip(0, 0) + CGPoint{0, -200}, 0.3);
    EXPECT_EQ(cell(0), dragged);
    EXPECT_NEAR(dragged->frame().minY(), 30, 0.01);
    device.touchUp();
    device.advance(1);
    EXPECT_THAT(model->moves, ElementsAre(std::pair{row(1), row(0)}));
    EXPECT_EQ(model->sections[1].size(), 3u);
}

TEST_F(TableReordering, HoldingARowNearTheBottomScrollsGently) {
    showReorderable({100});
    device.touchDown(grip(2));
    // The finger rests 10 points above the table's bottom edge, which is at 700 on screen.
    device.slide({375 - 22, 100 + 590}, 0.3);
    // Read after the slide, because scrolling may already have begun during it; the difference
    // then covers just the second of holding still.
    const CGFloat start = table->contentOffset().y;
    device.advance(1);
    const CGFloat perSecond = table->contentOffset().y - start;
    EXPECT_GT(perSecond, 100);
    EXPECT_LT(perSecond, 600);
    device.touchUp();
    device.advance(1);
    ASSERT_EQ(model->moves.size(), 1u);
    // Without scrolling, the finger at 590 would be over row 13. Having scrolled more than 100
    // points it is beyond 690, which is row 15 or later.
    EXPECT_GT(model->moves[0].second.item(), 14);
}

TEST_F(TableReordering, CancellingPutsTheRowBack) {
    showReorderable({8});
    const auto dragged = cell(1);
    // Drives the move through the table's own calls rather than touches, so the reorder controls
    // play no part here.
    table->beginInteractiveMovementForItemAtIndexPath(row(1));
    // A middle at 220 is the bottom edge of row 4, which spans 176 to 220, and the row takes that
    // slot.
    table->updateInteractiveMovementTargetPosition({187, 44 * 5});
    EXPECT_EQ(cell(4), dragged);
    table->cancelInteractiveMovement();
    device.advance(1);
    EXPECT_EQ(cell(1), dragged);
    // The rows changed places only within the table; since the data source heard nothing, the
    // model's titles still match the restored order.
    EXPECT_THAT(model->moves, ElementsAre());
    EXPECT_THAT(dragged->frame(), IsRect({0, 44, 375, 44}));
}

TEST_F(TableReordering, EditingShowsTheReorderControlsAndStopsSwipes) {
    model->swipeActions = {UISwipeAction::swipeActionWithStyle(UISwipeActionStyle::destructive, "Remove",
                                                               [](UISwipeAction&, UIView&) {})};
    show({5});
    auto& inner = std::static_pointer_cast<UICollectionViewTableCell>(cell(1))->tableViewCell();
    inner.setShowsReorderControl(true);
    // Asking for the control isn't enough: it appears once the row is editing, or when reordering
    // outside editing is allowed, as the helper for reorder tests does.
    EXPECT_FALSE(inner._isReorderControlVisible());
    table->setEditing(true);
    device.flush();
    EXPECT_TRUE(inner._isReorderControlVisible());
    EXPECT_TRUE(cell(4)->isEditing());
    // The same drag opens the actions in a table that isn't editing, and the model does offer one,
    // so the zero offset below comes from editing.
    device.drag({300, 100 + 44 + 22}, {150, 100 + 44 + 22}, 0.2);
    device.advance(0.5);
    EXPECT_EQ(inner._swipeOffset(), 0);
    // Rows dequeued while editing are editing too.
    table->reloadData();
    device.flush();
    EXPECT_TRUE(cell(0)->isEditing());
}

class TableSwiping : public TableTest {};

TEST_F(TableSwiping, ASwipeLeftRevealsTheActionsAndATapRunsOne) {
    int removals = 0;
    model->swipeActions = {UISwipeAction::swipeActionWithStyle(UISwipeActionStyle::destructive, "Remove",
                                                               [&](UISwipeAction&, UIView&) { ++removals; })};
    show({5});
    device.drag({300, 100 + 44 + 22}, {150, 100 + 44 + 22}, 0.2);
    device.advance(0.5);
    auto& inner = std::static_pointer_cast<UICollectionViewTableCell>(table->cellForItemAtIndexPath(row(1)))
                      ->tableViewCell();
    EXPECT_EQ(inner._swipeOffset(), UITableViewCell::swipeActionWidth);
    // Samples near the corner of the uncovered button, at (370, 149), away from its title.
    EXPECT_THAT(device.colorAt({375 - 5, 100 + 44 + 5}), IsColor(UIColor::systemRed()));
    // The sideways drag must not have scrolled the table as well.
    EXPECT_EQ(table->contentOffset().y, 0);
    device.tap({375 - 40, 100 + 44 + 22});
    device.advance(0.5);
    EXPECT_EQ(removals, 1);
    // The handler does nothing but count, so the row closes by itself after an action has run.
    EXPECT_EQ(inner._swipeOffset(), 0);
}

TEST_F(TableSwiping, RightToLeftTheReorderControlAndTheActionsAreOnTheLeft) {
    // Set before the table is shown, so that the cells are created and laid out right to left.
    DeviceProfile::update([](DeviceProfile& profile) {
        profile.layoutDirection = UIUserInterfaceLayoutDirection::rightToLeft;
    });
    int removals = 0;
    model->swipeActions = {UISwipeAction::swipeActionWithStyle(UISwipeActionStyle::destructive, "Remove",
                                                               [&](UISwipeAction&, UIView&) { ++removals; })};
    show({5});
    auto& inner = std::static_pointer_cast<UICollectionViewTableCell>(cell(1))->tableViewCell();
    inner._setAllowsReorderingWhenNotEditing(true);
    inner.setShowsReorderControl(true);
    device.flush();
    EXPECT_THAT(inner._reorderControl()->frame(), IsRect({0, 0, UITableViewCell::reorderControlWidth, 44}));
    EXPECT_THAT(inner.contentView().frame(), IsRect({UITableViewCell::reorderControlWidth, 0,
                                                     375 - UITableViewCell::reorderControlWidth, 44}));

    // A swipe to the left does nothing; one to the right uncovers the action on the left.
    device.drag({150, 100 + 44 + 22}, {50, 100 + 44 + 22}, 0.2);
    device.advance(0.5);
    EXPECT_EQ(inner._swipeOffset(), 0);
    device.drag({100, 100 + 44 + 22}, {250, 100 + 44 + 22}, 0.2);
    device.advance(0.5);
    EXPECT_EQ(inner._swipeOffset(), UITableViewCell::swipeActionWidth);
    EXPECT_THAT(device.colorAt({5, 100 + 44 + 5}), IsColor(UIColor::systemRed()));
    device.tap({40, 100 + 44 + 22});
    device.advance(0.5);
    EXPECT_EQ(removals, 1);
}

TEST_F(TableSwiping, ARowWithoutActionsDoesNotMove) {
    show({5});
    // The model's actions are empty by default, so the same 150 point drag finds nothing to
    // reveal.
    device.drag({300, 100 + 22}, {150, 100 + 22}, 0.2);
    device.advance(0.5);
    EXPECT_EQ(std::static_pointer_cast<UICollectionViewTableCell>(cell(0))->tableViewCell()._swipeOffset(),
              0);
}

TEST_F(TableSwiping, PictureOfATable) {
    model->headerHeights = {{0, 32}, {1, 32}};
    model->swipeActions = {UISwipeAction::swipeActionWithStyle(UISwipeActionStyle::normal, "Later",
                                                               [](UISwipeAction&, UIView&) {}),
                           UISwipeAction::swipeActionWithStyle(UISwipeActionStyle::destructive, "Remove",
                                                               [](UISwipeAction&, UIView&) {})};
    show({12, 12});
    // Shows content from 200 to 800. Section 0 ends at 32 + 12 * 44 = 560, so its header floats at
    // the top while the header of section 1 is visible further down.
    table->setContentOffset({0, 200});
    table->selectItemAtIndexPath(row(7), false, UICollectionViewScrollPosition::none);
    for (const auto& visible : table->visibleCells()) {
        auto& inner = std::static_pointer_cast<UICollectionViewTableCell>(visible)->tableViewCell();
        inner._setAllowsReorderingWhenNotEditing(true);
        inner.setShowsReorderControl(true);
    }
    device.flush();
    // Row 9 starts at 428 in the content, so it is on screen at this offset and its cell can be
    // used without a null check.
    std::static_pointer_cast<UICollectionViewTableCell>(cell(9))->tableViewCell()._revealTrailingSwipeActions(
        false);
    device.flush();
    keepPicture("table-layout");
    // The floating header is at the top, over row 4.
    EXPECT_THAT(device.colorAt({370, 102}), IsColor(UIColor::withHex(0xf2f2f7)));
    // Row 7 starts at 32 + 308 = 340 in the content, which is 240 on screen, so the sample at 245
    // is just inside it and shows the color of the selected row.
    EXPECT_THAT(device.colorAt({200, 100 + 44 * 7 + 32 - 200 + 5}), IsColor(UIColor::withHex(0xd1d1d6)));
}

} // namespace
