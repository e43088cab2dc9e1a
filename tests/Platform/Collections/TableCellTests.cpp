/*
 * Tests a table cell on its own, placed straight in the root view with no table or model around
 * it. Each test makes a fresh cell at a fixed spot, changes its properties, and checks either its
 * geometry or the colors drawn on screen.
 */
#include "Table.h"

namespace collections {
namespace {

using support::IsColor;

/// Records the size its content view had when it laid out.
class MeasuringCell : public UICollectionViewTableCell {
public:
    using UICollectionViewTableCell::UICollectionViewTableCell;
    CGSize contentSizeAtLayout;

protected:
    void layoutSubviews() override {
        // The base class has to lay out first, as that is what gives the content view its size;
        // reading earlier would record the size from before this pass.
        UICollectionViewTableCell::layoutSubviews();
        contentSizeAtLayout = contentView().bounds().size;
    }
};

class TableCell : public support::ScreenTest {
protected:
    Ref<MeasuringCell> showCell() {
        auto cell = make<MeasuringCell>(CGRect{0, 100, 375, 44});
        root->addSubview(cell);
        device.flush();
        return cell;
    }
};

TEST_F(TableCell, ASubclassLaysOutInAContentViewThatHasItsSize) {
    const auto cell = showCell();
    EXPECT_EQ(cell->contentSizeAtLayout, (CGSize{375, 44}));
}

TEST_F(TableCell, TheSeparatorInsetIsLeadingAndTrailing) {
    for (const auto direction :
         {UIUserInterfaceLayoutDirection::leftToRight, UIUserInterfaceLayoutDirection::rightToLeft}) {
        // Set before the cell is made, so the cell lives under the tested direction from the
        // start.
        DeviceProfile::update([&](DeviceProfile& profile) { profile.layoutDirection = direction; });
        const auto cell = showCell();
        cell->setSeparatorInset({0, 60, 0, 10});
        device.flush();
        const bool rtl = direction == UIUserInterfaceLayoutDirection::rightToLeft;
        // The cell ends at y 144, so this samples inside its last half point, where the separator
        // is drawn. With insets of 60 and 10 the line covers x 60 to 365 left to right, and 10 to
        // 315 right to left.
        const auto separatorAt = [&](CGFloat x) { return device.colorAt({x, 144 - 0.25}); };
        EXPECT_THAT(separatorAt(rtl ? 370 : 30), IsColor(UIColor::white())) << rtl;
        EXPECT_THAT(separatorAt(rtl ? 300 : 70), testing::Not(IsColor(UIColor::white()))) << rtl;
        EXPECT_THAT(separatorAt(rtl ? 5 : 370), IsColor(UIColor::white())) << rtl;
        cell->removeFromSuperview();
    }
}

TEST_F(TableCell, ARowWithoutSelectionStyleShowsNoHighlight) {
    const auto cell = showCell();
    cell->setHighlighted(true);
    device.flush();
    EXPECT_THAT(device.colorAt({200, 120}), testing::Not(IsColor(UIColor::white())));
    // Set while the cell is still highlighted, so the style must clear a highlight already
    // showing, not just prevent a new one.
    cell->setSelectionStyle(UITableViewCellSelectionStyle::none);
    device.flush();
    EXPECT_THAT(device.colorAt({200, 120}), IsColor(UIColor::white()));
    cell->setSelected(true);
    device.flush();
    EXPECT_THAT(device.colorAt({200, 120}), IsColor(UIColor::white()));
}

TEST_F(TableCell, EditingGivesTheReorderControlItsRoomAtTheEnd) {
    const auto cell = showCell();
    cell->setShowsReorderControl(true);
    // The state is an argument, so both rectangles can be compared without putting the cell into
    // editing.
    EXPECT_EQ(cell->tableViewCell()._contentRectForEditingState(false), (CGRect{0, 0, 375, 44}));
    EXPECT_EQ(cell->tableViewCell()._contentRectForEditingState(true),
              (CGRect{0, 0, 375 - UITableViewCell::reorderControlWidth, 44}));
}

} // namespace
} // namespace collections
