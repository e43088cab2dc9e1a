/*
 * Covers the song row from its values to its pixels: text formatting, popularity, the add button,
 * the playing indicator, reuse, and the switch between stacked texts and columns. A row starts
 * with a title, artist, album and duration, and a test then changes it and flushes before
 * measuring. Phone tests see the stacked arrangement, where texts share one stack view; tablet
 * tests reach the columns, where texts have drawing views of their own. Direction and text size
 * come from the device profile, so they are set before a row is made unless the change itself is
 * under test.
 */
#include "CorvelUI/Utilities/Other/Theme/Theme.h"
#include "CorvelUI/Utilities/Settings/Settings.h"
#include "Platform/Foundation/UserDefaults.h"
#include "Platform/UI/Application/UIApplication.h"

#include "Cells.h"
#include "support/LogCapture.h"

namespace corvel {
namespace {

using support::IsColor;
using support::IsRect;
using Style = SongCell::LayoutStyle;

using CountingSongCell = support::LayoutCounting<SongCell>;

// Rows that already exist take up the new size at the next flush; static sizes can be asked for
// straight away.
void setTextSize(UIContentSizeCategory category) {
    DeviceProfile::update([&](DeviceProfile& profile) { profile.contentSizeCategory = category; });
}

class SongRow : public support::CellTest {
protected:
    explicit SongRow(DeviceProfile profile = DeviceProfile::phone()) : CellTest(profile) {}

    // The values go in before the flush, so the first layout already has all four texts. Tests
    // that change the style or a value afterwards have to flush again.
    Ref<CountingSongCell> showSong(CGFloat width = 375) {
        auto cell = show<CountingSongCell>({0, 100, width, 56});
        cell->setTitle("Harbour Lights");
        cell->setArtistName("Mara Quill");
        cell->setAlbumTitle("Slack Water");
        cell->setDuration(214);
        device.flush();
        return cell;
    }

    // A view that was never made, is detached from the row or is hidden counts as not shown.
    // Looking for any ancestor lets it sit in a nested container.
    static bool shows(UIView* view, const UIView& cell) {
        return view && view->isDescendantOfView(cell) && !view->isHidden();
    }
};

/// The same on a tablet, whose rows are wide and regular.
class WideSongRow : public SongRow {
protected:
    WideSongRow() : SongRow(DeviceProfile::tablet()) {}
};

TEST_F(SongRow, ANewRowHasItsDefaults) {
    // The row is made without being shown or filled, so the values read are those of construction,
    // not of a layout.
    const auto cell = make<SongCell>();
    EXPECT_EQ(cell->title(), "");
    EXPECT_TRUE(cell->supportsLibraryAddKeepLocalButton());
    EXPECT_EQ(cell->layoutStyle(), Style::songsList);
    EXPECT_FALSE(cell->isPopular());
    EXPECT_EQ(cell->artworkSize(), (CGSize{48, 48}));
    EXPECT_EQ(cell->artworkEdgeInsets(), (UIEdgeInsets{4, 0, 4, 16}));
    EXPECT_EQ(cell->accessibilityTrackNumberString(), "");
    EXPECT_EQ(cell->artworkTreatment(), Artwork::Treatment::overlayRoundedCorners(3));
    EXPECT_EQ(SongCell::reuseIdentifier(), "SongCell");
}

TEST_F(SongRow, TextsAreTrimmedAndNumbersFormatted) {
    const auto cell = showSong();
    cell->setTitle("  Song\n");
    EXPECT_EQ(cell->textComponents().title->textValue(), "Song");
    cell->setDuration(90);
    EXPECT_EQ(cell->accessibilityDurationString(), "1:30");
    // A duration this close to zero counts as none and gives no text, unlike the chapter row,
    // where 0 reads "0:00".
    cell->setDuration(1e-9);
    EXPECT_EQ(cell->accessibilityDurationString(), "");
    // A number of 0 shows nothing, but still sizes the column.
    cell->setTrackNumber(0);
    EXPECT_EQ(cell->accessibilityTrackNumberString(), "");
    EXPECT_EQ(cell->maximumTrackNumberForSizing(), 0);
    cell->setTrackNumber(1234);
    EXPECT_EQ(cell->accessibilityTrackNumberString(), "1,234");
    // The first number filled in the sizing maximum, and a later, larger one does not raise it. A
    // list with longer numbers has to set the maximum itself.
    EXPECT_EQ(cell->maximumTrackNumberForSizing(), 0);
}

TEST_F(SongRow, APopularityAtTheThresholdIsPopular) {
    const auto cell = make<SongCell>();
    const auto defaults = UserDefaults::standardUserDefaults();
    struct Case {
        float threshold;
        std::optional<CGFloat> popularity;
        bool popular;
    };
    // The comparison includes the threshold. As a float, 0.7 is about 0.69999999, so a popularity
    // of 0.7 reaches it and 0.69 does not. With a threshold of 0 a popularity of 0 counts, while a
    // missing or NaN one still does not.
    for (const Case& c : {Case{0.7f, std::nullopt, false}, Case{0.7f, 0.7, true}, Case{0.7f, 0.69, false},
                          Case{0.f, 0, true}, Case{0.f, std::nan(""), false}}) {
        // The threshold is written first, so the answer holds whether the row compares when the
        // popularity is set or when it is asked.
        setPopularityIndicatorThreshold(*defaults, c.threshold);
        cell->setPopularity(c.popularity);
        EXPECT_EQ(cell->isPopular(), c.popular) << c.threshold << " " << c.popularity.value_or(-1);
    }
}

TEST_F(SongRow, StylesChooseArtworkAndChevron) {
    const auto cell = showSong();
    cell->setLayoutStyle(Style::seasonsList);
    // The chevron is placed in the row itself, not in its content view.
    EXPECT_EQ(cell->chevronImageView().superview(), cell.get());
    device.flush();
    EXPECT_NEAR(cell->chevronImageView().frame().maxX(), 375 - margin, 0.5);
    // Leaving the seasons style has to take the chevron out again. Album tracks also give up the
    // artwork's insets with its size, so no gap is left where it stood.
    cell->setLayoutStyle(Style::albumTrackList);
    EXPECT_EQ(cell->chevronImageView().superview(), nullptr);
    EXPECT_EQ(cell->artworkSize(), CGSize());
    EXPECT_EQ(cell->artworkEdgeInsets(), UIEdgeInsets());
}

TEST_F(SongRow, TheAddButtonStandsAtTheEndAndReportsATap) {
    const auto cell = showSong();
    int taps = 0;
    // Adds 1 only when the row handed over is this very one, so the count checks the sender along
    // with the tap.
    cell->addButtonHandler = [&](SongCell& tapped) { taps += &tapped == cell.get(); };
    // Selecting it before it was ever shown makes it, ready to tap.
    cell->setIsAddButtonSelected(true);
    // A selected button has no regular image; deselecting it brings the image back.
    EXPECT_EQ(cell->addButton().regularImage(), nullptr);
    cell->setIsAddButtonSelected(false);
    EXPECT_NE(cell->addButton().regularImage(), nullptr);
    cell->setWantsAddButton(true);
    device.flush();
    const CGRect button = cell->addButton().frame();
    EXPECT_NEAR(button.maxX(), 375 - margin, 0.5);
    // The texts have to give way and end before the button starts.
    EXPECT_LT(frameIn(*cell->textStackView(), *cell).maxX(), button.minX());
    device.tap(cell->addButton());
    EXPECT_EQ(taps, 1);
    cell->setWantsAddButton(false);
    // The button is taken out of the row but can still be asked for.
    EXPECT_EQ(cell->addButton().superview(), nullptr);
}

TEST_F(SongRow, TheIndicatorDimsTheArtworkOrTakesTheNumbersPlace) {
    const auto cell = showSong();
    cell->setLockupArtworkCatalog(support::catalogOf(support::picture("#3f6fb5")));
    cell->setWantsCorvelIndicator(true);
    cell->setPlaybackState(VTUCorvelIndicatorPlaybackState::playing);
    device.flush();
    ASSERT_NE(cell->corvelIndicatorView(), nullptr);
    // Over artwork the indicator needs a dimmed ground, and it is centred on the picture.
    EXPECT_EQ(cell->artworkComponent()->foregroundOverlayColor(), Theme::corvelIndicatorBackgroundColor());
    EXPECT_EQ(cell->corvelIndicatorView()->center(), cell->artworkComponent()->imageView()->center());
    EXPECT_TRUE(cell->corvelIndicatorView()->isAnimating());

    // Without artwork it stands on the number's baseline, in its place.
    cell->setLayoutStyle(Style::albumTrackList);
    cell->setTrackNumber(4);
    device.flush();
    Text::StackView* number = cell->trackNumberTextStackView();
    ASSERT_NE(number, nullptr);
    // The number is hidden rather than removed, because its frame and baseline still tell where
    // the indicator goes.
    EXPECT_TRUE(number->isHidden());
    EXPECT_EQ(cell->corvelIndicatorView()->levelGuttersColor(), Theme::tintColor());
    // The indicator's lower edge sits on the number's first baseline, which is the top of the
    // number's view plus its baseline offset.
    EXPECT_NEAR(cell->corvelIndicatorView()->frame().maxY(),
                number->frame().minY() + number->firstBaselineOffsetFromTop(), 0.01);
    // Without a number it has no place, and waits.
    cell->setTrackNumber(std::nullopt);
    device.flush();
    ASSERT_NE(cell->corvelIndicatorView(), nullptr);
    EXPECT_EQ(cell->corvelIndicatorView()->superview(), nullptr);

    // Here the view itself is dropped, whereas a missing number merely detached it. The dimming of
    // the artwork has to go with it.
    cell->setWantsCorvelIndicator(false);
    device.flush();
    EXPECT_EQ(cell->corvelIndicatorView(), nullptr);
    EXPECT_EQ(cell->artworkComponent()->foregroundOverlayColor(), UIColor::clear());
}

TEST_F(SongRow, FontsAndArtworkFollowTheTextSize) {
    // No row exists while the size changes: the artwork's size is worked out when it is asked for.
    setTextSize(UIContentSizeCategory::accessibilityExtraExtraExtraLarge);
    EXPECT_GT(SongCell::staticArtworkSize().width, 48);
    // With nothing to fit into, the fitting size falls back to the static one.
    EXPECT_EQ(SongCell::artworkFittingSize(root->traitCollection(), {}, {}), SongCell::staticArtworkSize());
    // Going back gives 48 again, so the size follows the setting in both directions and does not
    // stick at the first answer.
    setTextSize(UIContentSizeCategory::large);
    EXPECT_EQ(SongCell::staticArtworkSize(), (CGSize{48, 48}));

    const auto cell = showSong();
    int invalidations = 0;
    // The handler is installed after the first flush, so the count holds what the new text size
    // causes, and that has to be a single call.
    cell->layoutInvalidationHandler = [&](SongCell&) { ++invalidations; };
    const CGFloat before = cell->textStackView()->sizeThatFits({300, 300}).height;
    setTextSize(UIContentSizeCategory::accessibilityExtraExtraExtraLarge);
    device.flush();
    EXPECT_EQ(invalidations, 1);
    // The title may wrap to three lines at this size, which together with the larger font makes
    // the row grow.
    EXPECT_EQ(cell->textComponents().title->labelProperties().maximumNumberOfLines, 3);
    EXPECT_GT(cell->textStackView()->sizeThatFits({300, 300}).height, before * 1.5);
    EXPECT_EQ(cell->artworkSize(), SongCell::staticArtworkSize());
    EXPECT_GT(SongCell::defaultSize(root->traitCollection(), {375, 0}).height, 56 * 2);
}

TEST_F(SongRow, TheSeparatorStartsUnderTheTextsWhicheverSideTheReorderControlTakes) {
    std::vector<CGFloat> insets;
    for (const auto direction :
         {UIUserInterfaceLayoutDirection::leftToRight, UIUserInterfaceLayoutDirection::rightToLeft}) {
        DeviceProfile::update([&](DeviceProfile& profile) { profile.layoutDirection = direction; });
        const auto cell = showSong();
        cell->tableViewCell()._setAllowsReorderingWhenNotEditing(true);
        cell->setShowsReorderControl(true);
        cell->setNeedsLayout();
        device.flush();
        // The inset counts from the leading edge and minX from the left. They can be compared
        // directly left to right only; the other direction is checked against this one after the
        // loop.
        if (direction == UIUserInterfaceLayoutDirection::leftToRight) {
            EXPECT_NEAR(cell->separatorInset().left, frameIn(*cell->textStackView(), *cell).minX(), 0.5);
        }
        insets.push_back(cell->separatorInset().left);
        cell->removeFromSuperview();
    }
    // The inset counts from the leading edge, the right one right to left, where the control is not.
    EXPECT_NEAR(insets[1], insets[0], 0.5);
}

TEST_F(SongRow, InAListTheTextStartsWhereTheNumberEnds) {
    for (const Style style : {Style::songsList, Style::playlistTrackList, Style::seasonsList}) {
        SCOPED_TRACE(static_cast<int>(style));
        const auto cell = showSong();
        cell->setLayoutStyle(style);
        cell->setTrackNumber(7);
        // The column is sized for 12 while the row shows 7, so its width comes from the maximum
        // and not from the number at hand.
        cell->setMaximumTrackNumberForSizing(12);
        device.flush();
        Text::StackView* number = cell->trackNumberTextStackView();
        ASSERT_TRUE(shows(number, *cell));
        const CGRect text = frameIn(*cell->textStackView(), *cell);
        // A number view without any width would still pass the next check, as the text would start
        // right at its edge.
        EXPECT_GT(frameIn(*number, *cell).width(), 0);
        EXPECT_NEAR(text.minX(), frameIn(*number, *cell).maxX(), 0.01);
        cell->removeFromSuperview();
    }
}

TEST_F(SongRow, ThePopularityStarStandsInTheLeadingMarginOfACompactRow) {
    for (const auto direction :
         {UIUserInterfaceLayoutDirection::leftToRight, UIUserInterfaceLayoutDirection::rightToLeft}) {
        DeviceProfile::update([&](DeviceProfile& profile) { profile.layoutDirection = direction; });
        const auto cell = showSong();
        cell->setLayoutStyle(Style::albumTrackList);
        cell->setTrackNumber(3);
        cell->setPopularity(1);
        device.flush();
        Text::StackView* star = cell->popularityBadgeTextStackView();
        ASSERT_TRUE(shows(star, *cell));
        const CGFloat width = cell->contentView().bounds().width();
        const bool rightToLeft = direction == UIUserInterfaceLayoutDirection::rightToLeft;
        // The star's centre is 4 points from the leading edge, well within the margin of 16. For a
        // content width of 375 that is x = 4, or 371 right to left.
        EXPECT_NEAR(star->center().x, rightToLeft ? width - 4 : 4, 0.01);
        EXPECT_NEAR(star->center().y, cell->contentView().bounds().height() / 2, 0.01);
        cell->removeFromSuperview();
    }
}

TEST_F(SongRow, TheDefaultHeightHoldsTheArtwork) {
    const UITraitCollection traits = root->traitCollection();
    // Artwork of 48 with insets of 4 above and below needs 56.
    EXPECT_GE(SongCell::defaultSize(traits, {375, 0}).height, 56);
    EXPECT_EQ(SongCell::defaultSize(traits, {320, 0}).width, 320);
    // Album tracks have no artwork to hold, so their lower bound is smaller.
    EXPECT_GE(SongCell::defaultSize(traits, Style::albumTrackList, {375, 0}).height, 48);
}

TEST_F(SongRow, LayoutSettlesInOnePassWhateverTheRowShows) {
    // Captures from before the row exists, so messages from its first layouts are included.
    support::LogCapture log;
    const auto cell = showSong();
    cell->setLockupArtworkCatalog(support::catalogOf(support::picture("#3f6fb5")));
    cell->setIsExplicit(true);
    cell->setTrackNumber(3);
    cell->setWantsAddButton(true);
    cell->setWantsCorvelIndicator(true);
    cell->setLayoutStyle(Style::playlistTrackList);
    device.flush();
    for (const Style style : {Style::playlistTrackList, Style::albumTrackList, Style::seasonsList}) {
        cell->setLayoutStyle(style);
        cell->layoutIfNeeded();
        // The pass above takes in the new style. The forced one after it must run exactly once and
        // leave nothing pending, which fails if a layout invalidates itself.
        const int layouts = cell->layouts;
        cell->setNeedsLayout();
        cell->layoutIfNeeded();
        EXPECT_EQ(cell->layouts, layouts + 1);
        EXPECT_FALSE(cell->needsLayout());
    }
    EXPECT_THAT(log.text(), testing::Not(testing::HasSubstr("does not settle")));
}

TEST_F(SongRow, AReusedRowShowsNothingOfItsFormerItemEvenWhenItsArtworkArrivesLate) {
    const auto cell = showSong();
    cell->setIsExplicit(true);
    cell->setTrackNumber(9);
    cell->setLockupArtworkCatalog(support::catalogOf(support::picture("#ff0000"), 1));
    device.flush();
    // The point is taken while the artwork is laid out, and in window coordinates, since the
    // colour is read from the screen.
    const CGPoint artwork =
        cell->convertPointToView(cell->artworkComponent()->imageView()->center(), nullptr);

    // Reused for another item, which has no number and no artwork: its configurer leaves the artwork be.
    cell->prepareForReuse();
    cell->setTitle("Slack Water");
    cell->setArtistName("Ferris Vane");
    cell->setIsExplicit(false);
    cell->setTrackNumber(std::nullopt);
    // Time runs past the moment the red picture would arrive. A load that outlived the reuse would
    // paint it here, but the host's grey placeholder has to stay.
    device.advance(1.5);
    EXPECT_THAT(device.colorAt(artwork), IsColor(UIColor::withHex(0xc7c7cc)));
    // Reused again, for an item whose artwork comes later still.
    cell->prepareForReuse();
    cell->setLockupArtworkCatalog(support::catalogOf(support::picture("#00ff00"), 1));
    device.advance(1.5);
    EXPECT_THAT(device.colorAt(artwork), IsColor(support::green));
    // The second reuse was given neither a badge nor a number, so nothing from the first item may
    // have come back.
    EXPECT_FALSE(shows(cell->explicitBadgeTextStackView(), *cell));
    EXPECT_FALSE(shows(cell->trackNumberTextStackView(), *cell));
    keepPicture("song-row-reused");
}

TEST_F(WideSongRow, ColumnsNeedARegularRowOf465PointsAndStandardText) {
    // One point short of the limit the texts stay stacked: there is no separate title view, and
    // title and artist have baseline offsets of their own.
    const auto cell = showSong(464);
    EXPECT_EQ(cell->titleTextDrawingView(), nullptr);
    EXPECT_EQ(cell->textComponents().title->labelProperties().defaultFirstBaselineOffset, 24);
    EXPECT_EQ(cell->textComponents().artistName->labelProperties().defaultFirstBaselineOffset, 20);
    // Widening the same row by one point has to switch it over: the stack leaves the row, and the
    // texts get their own views.
    cell->setFrame({0, 100, 465, 56});
    device.flush();
    ASSERT_NE(cell->titleTextDrawingView(), nullptr);
    EXPECT_EQ(cell->textStackView()->superview(), nullptr);
    // In columns the texts stand side by side, so they need one common offset in place of the
    // stacked 24 and 20.
    for (const auto& component :
         {cell->textComponents().title, cell->textComponents().artistName, cell->textComponents().duration})
        EXPECT_EQ(component->labelProperties().defaultFirstBaselineOffset, 35) << component->identifier();
    // The columns share a baseline.
    const auto baseline = [&](Text::Drawing::View& view) {
        return view.frame().minY() + view.firstBaselineOffsetFromTop();
    };
    EXPECT_NEAR(baseline(*cell->titleTextDrawingView()), baseline(*cell->artistTextDrawingView()), 0.5);
    EXPECT_NEAR(baseline(*cell->titleTextDrawingView()), baseline(*cell->durationTextDrawingView()), 0.5);
    // The width is still enough, but accessibility text does not fit columns, so the row has to
    // return to the stack.
    setTextSize(UIContentSizeCategory::accessibilityMedium);
    device.flush();
    EXPECT_EQ(cell->textStackView()->superview(), &cell->contentView());
}

TEST_F(WideSongRow, ARowThatLosesItsNumberHasNoNumberColumn) {
    const auto cell = showSong(700);
    cell->setTrackNumber(12);
    device.flush();
    ASSERT_TRUE(shows(cell->trackNumberTextDrawingView(), *cell));
    // Kept from the numbered row, so the end of the test can show that the title moved towards the
    // leading edge.
    const CGFloat numbered = cell->titleTextDrawingView()->frame().minX();

    cell->prepareForReuse();
    cell->setTrackNumber(std::nullopt);
    device.flush();
    EXPECT_FALSE(shows(cell->trackNumberTextDrawingView(), *cell));
    // The 16 is the artwork's right inset. Any space still held for a number would push the title
    // beyond this point.
    const CGFloat textStart = cell->artworkComponent()->imageView()->frame().maxX() + 16;
    EXPECT_NEAR(cell->titleTextDrawingView()->frame().minX(), textStart, 0.5);
    EXPECT_LT(cell->titleTextDrawingView()->frame().minX(), numbered);
}

TEST_F(WideSongRow, ThePopularityStarStandsJustOutsideTheMarginOrInsideItAtTheLargestSizes) {
    struct Case {
        UIUserInterfaceLayoutDirection direction;
        UIContentSizeCategory textSize;
        CGFloat x;
        bool fromTheRight;
    };
    using enum UIUserInterfaceLayoutDirection;
    // At accessibility sizes the centre moves inside the margin: 16 + 8 = 24 from the leading
    // edge.
    const CGFloat largest = margin + 8;
    for (const Case& c : {Case{leftToRight, UIContentSizeCategory::large, -2, false},
                          Case{rightToLeft, UIContentSizeCategory::large, -2, true},
                          Case{leftToRight, UIContentSizeCategory::accessibilityExtraLarge, largest, false},
                          Case{rightToLeft, UIContentSizeCategory::accessibilityExtraLarge, largest, true}}) {
        SCOPED_TRACE(testing::Message() << c.x << (c.fromTheRight ? " from the right" : ""));
        // Both settings change in one update before the row is made, so it is laid out for the
        // final combination from the start.
        DeviceProfile::update([&](DeviceProfile& profile) {
            profile.layoutDirection = c.direction;
            profile.contentSizeCategory = c.textSize;
        });
        const auto cell = showSong(700);
        cell->setLayoutStyle(Style::albumTrackList);
        cell->setTrackNumber(3);
        cell->setPopularity(1);
        device.flush();
        Text::StackView* star = cell->popularityBadgeTextStackView();
        ASSERT_TRUE(shows(star, *cell));
        const CGFloat width = cell->contentView().bounds().width();
        // A negative x lies beyond the leading edge. For a width of 700, -2 stays -2 left to right
        // and becomes 700 + 2 = 702 right to left.
        EXPECT_NEAR(star->center().x, c.fromTheRight ? width - c.x : c.x, 0.01);
        cell->removeFromSuperview();
    }
}

TEST_F(WideSongRow, AnHourLongDurationIsShownWhole) {
    const auto cell = showSong(700);
    cell->setDuration(3725);
    device.flush();
    Text::Drawing::View* duration = cell->durationTextDrawingView();
    ASSERT_TRUE(shows(duration, *cell));
    // 3725 seconds are 3600 + 2 * 60 + 5; with an hour in front the minutes are padded to two
    // digits.
    EXPECT_EQ(duration->text(), "1:02:05");
    // One line fragment means the time did not wrap, and bounds at least as wide as its bounding
    // box mean it is not cut off.
    EXPECT_EQ(duration->textDrawingContext()->numberOfLineFragments, 1);
    EXPECT_GE(duration->bounds().width(), duration->textDrawingContext()->boundingSize.width);
    EXPECT_NEAR(duration->frame().maxX(), 700 - margin, 0.5);
}

TEST_F(WideSongRow, AlbumTracksGiveTheArtistMoreRoomWhenTheAlbumColumnWouldBeNarrow) {
    // The wide trailing margin brings the texts' end to 465 - 65 = 400 while the row keeps the 465
    // points that columns need.
    sorvane_setLayoutInsets(*root, {0, margin, 0, 65});
    const auto cell = showSong(465);
    // A duration of 0 shows no text, so no time column takes room from the others.
    cell->setDuration(0);
    cell->setLayoutStyle(Style::albumTrackList);
    cell->setTrackNumber(1);
    device.flush();
    // The texts end at 400, and a quarter of that is too narrow for an album: the artist takes half.
    ASSERT_TRUE(shows(cell->artistTextDrawingView(), *cell));
    EXPECT_EQ(cell->albumTextDrawingView(), nullptr);
    // The artist's half begins at 400 - 200 = 200, and its text 16 points further in, at 216.
    EXPECT_NEAR(cell->artistTextDrawingView()->frame().minX(), 400 - 200 + 16, 0.5);
    // A list of songs keeps its album column however narrow.
    cell->setLayoutStyle(Style::songsList);
    device.flush();
    // The row and its width are unchanged, so the album column returns because of the style alone.
    EXPECT_TRUE(shows(cell->albumTextDrawingView(), *cell));
}

} // namespace
} // namespace corvel
