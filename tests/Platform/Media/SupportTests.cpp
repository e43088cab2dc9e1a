/*
 * Checks small helpers that need no screen: the wording of times, a cache of objects by key, and
 * comparisons of floating-point numbers that allow for rounding noise.
 */
#include "Platform/Media/Support/AVTimeFormatter.h"
#include "Platform/Media/Support/VTUFloat.h"
#include "Platform/Media/Support/VTUTheme.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

// Durations round to the nearest second, elapsed times down and remaining times up, so 59.6 reads
// 1:00, 0:59 and -1:00. Elapsed time still forgives noise: a hair under 605 reads 10:05, not
// 10:04. Negative input counts as zero but keeps the sign of the remaining style, and input that
// is not finite becomes dashes.
TEST(TimeFormatter, RoundsByStyleAndSurvivesAnyNumber) {
    const struct {
        TimeInterval seconds;
        const char *duration, *elapsed, *remaining;
    } cases[] = {
        {0.2, "0:00", "0:00", "-0:01"},
        {59.6, "1:00", "0:59", "-1:00"},
        {605 - 1e-9, "10:05", "10:05", "-10:05"},
        {3599.5, "1:00:00", "59:59", "-1:00:00"},
        {36065, "10:01:05", "10:01:05", "-10:01:05"},
        {-3, "0:00", "0:00", "-0:00"},
        {NAN, "--:--", "--:--", "--:--"},
        {INFINITY, "--:--", "--:--", "--:--"},
    };
    using enum AVTimeFormatter::Style;
    for (const auto& row : cases) {
        EXPECT_EQ(AVTimeFormatter{duration}.stringFromSeconds(row.seconds), row.duration);
        EXPECT_EQ(AVTimeFormatter{elapsed}.stringFromSeconds(row.seconds), row.elapsed);
        EXPECT_EQ(AVTimeFormatter{remaining}.stringFromSeconds(row.seconds), row.remaining);
    }
}

TEST(ThemeCache, MakesOneObjectForEqualKeysAndDoesNotKeepFailures) {
    const auto object = [](const Value& key) { return VTUTheme::cachedObject(key, make<Object>); };
    // The same entries in another order must find the same object, while one changed value must
    // not.
    const auto first = object(Value::Dictionary{{"width", 1}, {"name", "play"}});
    EXPECT_EQ(object(Value::Dictionary{{"name", "play"}, {"width", 1}}), first);
    EXPECT_NE(object(Value::Dictionary{{"name", "play"}, {"width", 2}}), first);

    // A maker that returns null leaves nothing behind, so the next request under that key runs its
    // own maker and gets an object.
    EXPECT_EQ(VTUTheme::cachedObject("late", [] { return Ref<Object>(); }), nullptr);
    EXPECT_NE(object("late"), nullptr);
}

TEST(FloatComparisons, ForgiveNoiseAndRecogniseTheSentinel) {
    EXPECT_TRUE(VTUFloatEqualToFloat(VTULayoutSizeNoDimension, VTULayoutSizeNoDimension));
    EXPECT_FALSE(VTUFloatEqualToFloat(-1, VTULayoutSizeNoDimension));
    // A billionth below the limit counts as reaching it, a hundredth below does not, so the
    // tolerance lies between the two.
    EXPECT_TRUE(VTUFloatGreaterThanOrEqualToFloat(650 - 1e-9, 650));
    EXPECT_FALSE(VTUFloatGreaterThanOrEqualToFloat(649.99, 650));
}

} // namespace
} // namespace platform
