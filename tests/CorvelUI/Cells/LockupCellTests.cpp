/*
 * Pins down the geometry and state of the horizontal lockup row: artwork beside text, separators,
 * and what selection, editing and previews change. Rows are laid out without side margins, so
 * expected frames can be worked out from the row's 375 by 56 and its own insets. A subclass that
 * counts layout passes tells a change that asks for layout from one that does not. Shelf and table
 * attributes are applied by hand, in place of a collection view.
 */
#include "CorvelUI/Components/Shelf/ShelfCollectionViewLayoutAttributes.h"
#include "Platform/UI/Collections/UICollectionViewTableLayout.h"

#include "Cells.h"

namespace corvel {
namespace {

using support::IsRect;
using Lockup = HorizontalLockupCollectionViewCell;
using Trailing = Lockup::TrailingSeparatorAlignment;
using RowPosition = Lockup::RowPosition;

using CountingLockup = support::LayoutCounting<Lockup>;

class LockupCell : public support::CellTest {
protected:
    // Runs after the base constructor and replaces its side margins of 16 with 0, so frames start
    // at 0 and end at 375.
    LockupCell() { sorvane_setLayoutInsets(*root, {0, 0, 0, 0}); }

    // The flush runs the first layout, so a test that changes the row afterwards has to flush or
    // lay out again before it reads frames.
    Ref<CountingLockup> showLockup(bool withArtwork = true) {
        auto cell = show<CountingLockup>({0, 100, 375, 56});
        if (withArtwork)
            cell->setLockupArtworkCatalog(support::catalogOf(support::picture("#3f6fb5"), 5));
        device.flush();
        return cell;
    }

    /// Whether a change asked for a layout, which it then runs.
    static bool asksForLayout(CountingLockup& cell, const std::function<void()>& change) {
        // Work still pending is finished before counting; otherwise an earlier request would be
        // credited to this change.
        cell.layoutIfNeeded();
        const int before = cell.layouts;
        change();
        cell.layoutIfNeeded();
        return cell.layouts > before;
    }
};

TEST_F(LockupCell, ANewRowHasItsDefaults) {
    const auto cell = showLockup();
    // The 8 on the right is the gap between artwork and text that the frames in the tests below
    // include.
    EXPECT_EQ(cell->artworkEdgeInsets(), (UIEdgeInsets{4, 0, 4, 8}));
    EXPECT_EQ(cell->artworkSize(), (CGSize{40, 40}));
    EXPECT_EQ(cell->artworkComponent()->idealSize(), (CGSize{40, 40}));
    EXPECT_EQ(cell->artworkTreatment(), Artwork::Treatment::default_());
    EXPECT_EQ(cell->rowPosition(), RowPosition::middle);
    EXPECT_EQ(cell->customTopSeparatorView(), nullptr);
    EXPECT_EQ(cell->customBottomSeparatorView(), nullptr);
    EXPECT_EQ(Lockup::defaultLibraryAddKeepLocalPadding, 16);
}

TEST_F(LockupCell, PlacesTheArtworkAtTheLeadingEdgeAndTheTextBesideIt) {
    struct Case {
        UIUserInterfaceLayoutDirection direction;
        bool withArtwork;
        CGRect artwork;
        CGRect text;
    };
    using enum UIUserInterfaceLayoutDirection;
    // The artwork is centred, (56 - 40) / 2 = 8 from the top. Text starts after its 40 points and
    // the inset of 8, which leaves 375 - 48 = 327. Right to left mirrors this, with the artwork at
    // 375 - 40 = 335. Without artwork its inset goes too, and the text takes the full 375.
    for (const Case& c : {Case{leftToRight, true, {0, 8, 40, 40}, {48, 0, 327, 56}},
                          Case{rightToLeft, true, {335, 8, 40, 40}, {0, 0, 327, 56}},
                          Case{leftToRight, false, {}, {0, 0, 375, 56}}}) {
        // The direction is set before the row is made, so its first layout already uses it.
        DeviceProfile::update([&](DeviceProfile& profile) { profile.layoutDirection = c.direction; });
        const auto cell = showLockup(c.withArtwork);
        if (c.withArtwork)
            EXPECT_THAT(cell->artworkComponent()->imageView()->frame(), IsRect(c.artwork));
        else
            EXPECT_TRUE(cell->artworkComponent()->imageView()->isHidden());
        EXPECT_THAT(cell->textStackView()->frame(), IsRect(c.text));
        // The next case puts a new row at the same frame, so the old one has to leave the window.
        cell->removeFromSuperview();
    }
}

TEST_F(LockupCell, TheSeparatorFollowsItsAlignments) {
    sorvane_setLayoutInsets(*root, {0, 0, 0, 16});
    struct Case {
        Lockup::LeadingSeparatorAlignment leading;
        Trailing trailing;
        UIEdgeInsets expected;
    };
    using enum Lockup::LeadingSeparatorAlignment;
    const auto cell = showLockup();
    // Aligned with the text, the line starts at 40 + 8 = 48. The matching kind adds its amount to
    // the layout inset, 16 + 4 = 20, while the exact kind ignores that inset and gives 12.
    for (const Case& c : {Case{alignedWithText, Trailing::default_(), {0, 48, 0, 0}},
                          Case{alignedWithArtwork, Trailing::matchingTrailingLayoutInset(4), {0, 0, 0, 20}},
                          Case{alignedWithArtwork, Trailing::exactTrailingLayout(12), {0, 0, 0, 12}}}) {
        cell->setLeadingSeparatorAlignment(c.leading);
        cell->setTrailingSeparatorAlignment(c.trailing);
        device.flush();
        EXPECT_EQ(cell->proposedHorizontalLockupSeparatorInset(), c.expected);
        EXPECT_EQ(cell->separatorInset(), c.expected);
    }
    // A row that sets its inset itself is only told what would suit it.
    cell->setWantsCustomHandlingOfSeparatorInset(true);
    cell->setLeadingSeparatorAlignment(alignedWithText);
    device.flush();
    EXPECT_EQ(cell->proposedHorizontalLockupSeparatorInset().left, 48);
    // The last case of the loop left 0 here, so 0 shows that the proposal of 48 was not applied.
    EXPECT_EQ(cell->separatorInset().left, 0);
}

TEST_F(LockupCell, AsksForLayoutOnlyForChangesThatMoveSomething) {
    const auto cell = showLockup();
    // The artwork asks for its new size itself.
    cell->setArtworkSize({30, 30});
    EXPECT_EQ(cell->artworkComponent()->idealSize(), (CGSize{30, 30}));
    device.flush();
    // The smaller artwork is centred again: (56 - 30) / 2 = 13.
    EXPECT_THAT(cell->artworkComponent()->imageView()->frame(), IsRect({0, 13, 30, 30}));
    // A difference as tiny as 1e-9 counts as no change, so rounding noise in the insets does not
    // cost a layout.
    EXPECT_FALSE(asksForLayout(*cell, [&] { cell->setArtworkEdgeInsets({4, 1e-9, 4, 8}); }));
    EXPECT_TRUE(asksForLayout(*cell, [&] { cell->setArtworkEdgeInsets({4, 2, 4, 8}); }));
    EXPECT_TRUE(asksForLayout(
        *cell, [&] { cell->setTrailingSeparatorAlignment(Trailing::exactTrailingLayout(12)); }));
    // Setting an equal alignment a second time is recognised and costs nothing.
    EXPECT_FALSE(asksForLayout(
        *cell, [&] { cell->setTrailingSeparatorAlignment(Trailing::exactTrailingLayout(12)); }));
    // The same number in another kind is a different alignment. Were the two equal, switching
    // kinds would be skipped as no change and the line would stay put.
    EXPECT_FALSE(Trailing::exactTrailingLayout(12) == Trailing::matchingTrailingLayoutInset(12));
    EXPECT_TRUE(asksForLayout(*cell, [&] { cell->setAllowsCustomBottomSeparator(false); }));
    // A new display scale moves everything to another pixel grid; the same scale moves nothing.
    EXPECT_FALSE(asksForLayout(*cell, [&] { window->setNeedsLayout(); }));
    // The flush inside the change delivers the new scale and may run the layout itself; the count
    // still rises, since it was taken before the change.
    EXPECT_TRUE(asksForLayout(*cell, [&] {
        DeviceProfile::update([](DeviceProfile& profile) { profile.screenScale = 3; });
        device.flush();
    }));
}

TEST_F(LockupCell, ADisabledRowDimsItsTextAndTakesNoSelection) {
    const auto cell = showLockup();
    // Disabling twice checks that a repeated call keeps the state, and the last step that enabling
    // brings the default selection style back.
    for (const bool disabled : {true, true, false}) {
        cell->setIsDisabled(disabled);
        EXPECT_EQ(cell->textStackView()->isDisabled(), disabled);
        EXPECT_EQ(cell->selectionStyle(),
                  disabled ? UITableViewCellSelectionStyle::none : UITableViewCellSelectionStyle::default_);
    }
}

TEST_F(LockupCell, InsideAShelfRowsDrawHairlinesByTheirPosition) {
    const auto cell = showLockup();
    cell->setAllowsCustomBottomSeparator(true);
    cell->setAllowsCustomTopSeparator(true);
    // Layout is requested here explicitly, so the checks that follow do not depend on the
    // attributes asking for it.
    const auto place = [&](RowPosition position) {
        const auto attributes = ShelfCollectionViewLayoutAttributes::forCell(IndexPath::forItem(0, 0));
        attributes->rowPosition = position;
        cell->applyLayoutAttributes(*attributes);
        cell->setNeedsLayout();
        device.flush();
    };
    // A hairline may not have been made yet or may have been taken out of the row; both count as
    // not shown.
    const auto shows = [](UIView* hairline) { return hairline && hairline->superview(); };
    place(RowPosition::middle);
    EXPECT_FALSE(shows(cell->customTopSeparatorView()));
    ASSERT_TRUE(shows(cell->customBottomSeparatorView()));
    // The line is half a point thick and ends on the row's lower edge: 56 - 0.5 = 55.5.
    EXPECT_THAT(cell->customBottomSeparatorView()->frame(), IsRect({0, 55.5, 375, 0.5}));
    place(RowPosition::top);
    EXPECT_TRUE(shows(cell->customTopSeparatorView()));
    EXPECT_TRUE(shows(cell->customBottomSeparatorView()));
    // This position acts as top and bottom together: a line above as at the top, and none beneath
    // as at the bottom.
    place(RowPosition::all);
    EXPECT_TRUE(shows(cell->customTopSeparatorView()));
    EXPECT_FALSE(shows(cell->customBottomSeparatorView()));
    // The last row of a shelf is separated as any other row is.
    place(RowPosition::bottom);
    EXPECT_FALSE(shows(cell->customTopSeparatorView()));
    EXPECT_FALSE(shows(cell->customBottomSeparatorView()));
    EXPECT_EQ(cell->rowPosition(), RowPosition::bottom);
    // Attributes of another layout leave the position alone.
    cell->applyLayoutAttributes(*UICollectionViewLayoutAttributes::forCell(IndexPath::forItem(3, 0)));
    EXPECT_EQ(cell->rowPosition(), RowPosition::bottom);
    // The index path is still recorded from such attributes, even though the row position in them
    // is missing.
    EXPECT_EQ(cell->lastAppliedIndexPath(), IndexPath::forItem(3, 0));
}

TEST_F(LockupCell, APreviewShowsLiveCornersAndNoSeparatorsUntilItEnds) {
    const auto cell = showLockup();
    // The radius of 4 set here has to survive the swap to live corners and back, so the checks
    // compare it as well as the kind of treatment.
    cell->setArtworkTreatment(Artwork::Treatment::overlayRoundedCorners(4));
    // An end without a beginning changes nothing.
    cell->previewDidEnd();
    EXPECT_EQ(cell->artworkTreatment(), Artwork::Treatment::overlayRoundedCorners(4));
    cell->setSelected(true);
    // Beginning a preview clears the selection, swaps overlay corners for live ones of the same
    // radius and turns the separator off.
    cell->contextActionsPreviewWillBegin();
    EXPECT_FALSE(cell->isSelected());
    EXPECT_EQ(cell->artworkComponent()->treatment(), Artwork::Treatment::liveRoundedCorners(4));
    EXPECT_EQ(cell->tableViewCell().separatorStyle(), UITableViewCellSeparatorStyle::none);
    // The end has to undo the swap and the separator; a row that skipped it would stay in its
    // preview look.
    cell->contextActionsPreviewDidEnd();
    EXPECT_EQ(cell->artworkComponent()->treatment(), Artwork::Treatment::overlayRoundedCorners(4));
    EXPECT_EQ(cell->tableViewCell().separatorStyle(), UITableViewCellSeparatorStyle::singleLine);
}

TEST_F(LockupCell, AnEditedRowKeepsItsContentOffTheEdge) {
    const auto cell = showLockup();
    cell->setEditing(true);
    device.flush();
    // With side margins of 0 the artwork stood at x = 0, so the 8 comes from editing alone. Its
    // size and vertical place stay as they were.
    EXPECT_THAT(cell->artworkComponent()->imageView()->frame(), IsRect({8, 8, 40, 40}));
}

TEST_F(LockupCell, TheEstimateIsTheTallerOfArtworkAndText) {
    const auto title = make<Text::StackView::Component>(
        "title", Text::LabelProperties(Text::Attributes(
                     VTUFontDescriptor::fontDescriptorWithTextStyle(VTUFontTextStyle::body))));
    const UITraitCollection traits = root->traitCollection();
    const CGFloat text = Text::StackView::estimatedHeight({title}, traits);
    EXPECT_EQ(Lockup::estimatedSize(traits, {title}), (CGSize{-1, text + 8}));
    // Artwork needs 40 + 4 + 4 = 48 and the text its own height plus the same 8; the greater one
    // is the estimate. The call above passes no artwork size, so there the text alone decides.
    EXPECT_EQ(Lockup::estimatedSize(traits, {title}, {40, 40}, {4, 0, 4, 8}).height,
              std::max<CGFloat>(48, text + 8));
}

TEST_F(LockupCell, ApplyingAttributesLeavesTheSectionSeparatorsToTheirOwner) {
    const auto cell = showLockup();
    // Stands in for the owner: the flag is set on the inner table cell before any attributes
    // arrive.
    cell->tableViewCell()._setDrawsSeparatorAtTopOfSection(true);
    // Item 0 and a last item are the rows where section separators matter. Neither may clear the
    // top flag or raise the bottom one, although the second is marked as last in its section.
    for (const long item : {0, 5}) {
        const auto attributes = make<UICollectionViewTableLayoutAttributes>();
        attributes->setElement(UICollectionElementCategory::cell, "", IndexPath::forItem(item, 0));
        attributes->isLastInSection = item == 5;
        cell->applyLayoutAttributes(*attributes);
        EXPECT_TRUE(cell->tableViewCell()._drawsSeparatorAtTopOfSection());
        EXPECT_FALSE(cell->tableViewCell()._drawsSeparatorAtBottomOfSection());
    }
    // The colour has to reach the inner table cell as well.
    cell->setBackgroundColor(support::red);
    EXPECT_EQ(cell->tableViewCell().backgroundColor(), support::red);
}

} // namespace
} // namespace corvel
