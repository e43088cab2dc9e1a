/*
 * Checks how a chapter row turns a raw title and a number of seconds into two texts, and where it
 * puts them. The row is laid out once while empty; tests that look at frames set values and flush
 * again before they measure.
 */
#include "CorvelUI/Utilities/Other/Theme/Theme.h"

#include "Cells.h"

namespace corvel {
namespace {

class ChapterRow : public support::CellTest {
protected:
    Ref<ChapterCell> showChapter() {
        auto cell = show<ChapterCell>({0, 100, 375, 56});
        device.flush();
        return cell;
    }
};

TEST_F(ChapterRow, ANewRowShowsTwoEmptyTextsAndNoArtwork) {
    const auto cell = showChapter();
    EXPECT_EQ(cell->titleComponent()->textValue(), "");
    EXPECT_EQ(cell->durationComponent()->textValue(), "");
    EXPECT_EQ(cell->accessibilityDuration(), 0);
    EXPECT_EQ(cell->artworkSize(), CGSize());
    // Empty texts give no metrics at all, so an index into the metrics counts the texts shown, not
    // the components that exist.
    EXPECT_TRUE(cell->textStackView()->componentLayoutMetrics().empty());
    EXPECT_EQ(ChapterCell::reuseIdentifier(), "ChapterCell");
}

TEST_F(ChapterRow, ShowsTheTrimmedTitleAboveTheTimeAtTheTrailingEnd) {
    const auto cell = showChapter();
    cell->setTitle("  Chapter 1\n");
    cell->setDuration(75.5);
    device.flush();
    // Trimming applies to what is drawn; the getter hands back the string as it was set.
    EXPECT_EQ(cell->title(), "  Chapter 1\n");
    const auto metrics = cell->textStackView()->componentLayoutMetrics();
    ASSERT_EQ(metrics.size(), 2u);
    EXPECT_EQ(metrics[0].textDrawingContext.attributedString.string(), "Chapter 1");
    EXPECT_EQ(metrics[1].textDrawingContext.attributedString.string(),
              Theme::timeFormatter().stringFromSeconds(75.5));
    // Metrics count from the text stack, so its own origin is added before comparing with the row:
    // 375 - 16 = 359.
    EXPECT_NEAR(cell->textStackView()->frame().minX() + metrics[1].frame.maxX(), 375 - margin, 0.5);
    EXPECT_GE(metrics[1].frame.minY(), metrics[0].frame.maxY() - 0.5);
    EXPECT_EQ(cell->accessibilityDuration(), 75.5);
    // The separator runs under the text, up to the trailing margin.
    EXPECT_EQ(cell->separatorInset(), (UIEdgeInsets{0, margin, 0, margin}));
}

TEST_F(ChapterRow, ShowsATimeOnlyForANumberOfSecondsThatIsNotNegative) {
    const auto cell = showChapter();
    struct Case {
        std::optional<double> duration;
        std::string text;
        double accessibility;
    };
    // One row runs through the cases in order, so the empty text after "0:00" also shows that a
    // former time is cleared. A duration of -1 shows nothing yet is still reported as -1.
    for (const Case& c : {Case{0, "0:00", 0}, Case{-1, "", -1}, Case{120, "2:00", 120},
                          Case{std::nan(""), "", std::nan("")}, Case{std::nullopt, "", std::nan("")}}) {
        cell->setDuration(c.duration);
        EXPECT_EQ(cell->durationComponent()->textValue(), c.text) << c.duration.value_or(-99);
        // NaN never equals itself, so a comparison would fail for it even when the value is right.
        if (!std::isnan(c.accessibility)) {
            EXPECT_EQ(cell->accessibilityDuration(), c.accessibility);
        }
    }
}

} // namespace
} // namespace corvel
