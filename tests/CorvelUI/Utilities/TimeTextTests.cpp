/*
 * Pins down the texts made from ages, durations, counts and dates. Ages are subtracted from the
 * current time, and wording comes from a string table that a test writes before asking for a text.
 * The cases sit on either side of the points where a unit or the rounding changes.
 */
#include "CorvelUI/Utilities/Other/Theme/DateTexts.h"
#include "CorvelUI/Utilities/Other/Theme/Theme.h"

#include "support/StringTable.h"

#include <gtest/gtest.h>

namespace corvel {
namespace {

constexpr TimeInterval minute = 60, hour = 60 * minute, day = 24 * hour;

// Units are cut off, not rounded: 20.5 days read "20d". Future dates and ages under an hour give
// no text.
TEST(TimeTexts, TimeSinceShowsOnlyTheLargestUnit) {
    const std::pair<TimeInterval, const char*> cases[] = {{-400 * day, ""},    {59 * minute, ""},
                                                          {90 * minute, "1h"}, {20.5 * day, "20d"},
                                                          {70 * day, "2m"},    {400 * day, "1y"}};
    for (const auto& [age, expected] : cases)
        EXPECT_EQ(Theme::stringForTimeSince(Date::now() - age), expected);
}

TEST(TimeTexts, SongCountRoundsToTheMinuteAndLeavesOutWhatIsAbsent) {
    support::writeStringTable({{"SONGS_COUNT", "%ld songs"}, {"SONGS_COUNT_AND_DURATION", "%ld songs, %@"}});
    // 89.6 seconds round down to one minute and 90 round up to two. A zero count is shown only
    // beside a duration, and a zero or non-finite duration is dropped.
    const std::tuple<std::optional<long>, std::optional<TimeInterval>, const char*> cases[] = {
        {12, 89.6, "12 songs, 1 minute"},
        {0, 90, "0 songs, 2 minutes"},
        {{}, 2 * hour - 30, "2 hours"},
        {3, 0, "3 songs"},
        {3, INFINITY, "3 songs"},
        {0, {}, ""},
        {{}, NAN, ""}};
    for (const auto& [count, duration, expected] : cases)
        EXPECT_EQ(Theme::stringForSongCount(count, duration), expected);
}

// Midnights are counted, not spans of 24 hours. Twelve hours before noon is still today, but one
// minute more is yesterday.
TEST(TimeTexts, UpdatedTimeCountsCalendarDays) {
    support::writeStringTable({{"UPDATED_TIME_YEARS", "%d years"},
                               {"UPDATED_TIME_MONTHS", "%d months"},
                               {"UPDATED_TIME_WEEKS", "%d weeks"},
                               {"UPDATED_TIME_DAYS", "%d days"},
                               {"UPDATED_TIME_DAYS_DAY_NAME", "on %@"}});
    // It is noon on a Monday.
    const std::pair<TimeInterval, const char*> cases[] = {
        {12 * hour, "0 days"},   {12 * hour + minute, "1 days"}, {2 * day, "on Saturday"},
        {6 * day, "on Tuesday"}, {7 * day, "1 weeks"},           {70 * day, "2 months"},
        {800 * day, "2 years"},  {-40 * day, "-40 days"}};
    for (const auto& [age, expected] : cases)
        EXPECT_EQ(updatedTimeString(Date::now() - age), expected);
}

TEST(TimeTexts, ShortFormsAndTheFixedDateFormat) {
    EXPECT_EQ(Theme::timeFormatter().stringFromSeconds(224.6), "3:45");
    EXPECT_EQ(Theme::shortString(1234), "1.2K");
    // A Persian locale would bring its own digits and calendar, so this shows that the fixed
    // format ignores the user's locale.
    Locale::setCurrent({"fa_IR"});
    EXPECT_EQ(iso8601ExtendedDateFormatter().stringFromDate({1577836800.5}), "2020-01-01T00:00:00.500Z");
}

} // namespace
} // namespace corvel
