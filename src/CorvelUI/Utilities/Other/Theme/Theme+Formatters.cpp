/*
 * Builds the theme's texts for elapsed time, short numbers, and song counts with their total
 * duration. Calendar arithmetic picks or rounds the amounts, and the platform's formatters and
 * localized strings do the wording. A value that is missing or too small to mention leads to a
 * shorter text or an empty one.
 */
#include "CorvelUI/Utilities/Other/Theme/Theme.h"

#include "CorvelUI/Localization/Localization.h"
#include "Platform/Foundation/Formatters.h"
#include "Platform/Media/Support/VTUNumberFormatter.h"

#include <cmath>

namespace corvel {
namespace {

using enum CalendarUnit;
using UnitsStyle = DateComponentsFormatter::UnitsStyle;

// Tries the largest unit first: 2 days and 5 hours gives `day`. Minutes are not considered, so
// under an hour there is no unit.
std::optional<CalendarUnit> largestUnitPassed(const DateComponents& span) {
    for (const auto& [unit, count] :
         {std::pair(year, span.year), {month, span.month}, {day, span.day}, {hour, span.hour}}) {
        if (count >= 1)
            return unit;
    }
    return std::nullopt;
}

/// The formatter drops seconds, so half a minute or more is made up to a whole one first. A calendar that
/// cannot say how long its minutes and hours are gets no rounding.
TimeInterval completingHalfMinute(TimeInterval duration) {
    const Calendar calendar = Calendar::current();
    const auto secondsPerMinute = calendar.maximumRangeUpperBound(second);
    if (!secondsPerMinute || !calendar.maximumRangeUpperBound(minute))
        return duration;
    // With 60-second minutes, 150 is 30 past and becomes 180, shown as 3 minutes; 149 stays and
    // shows as 2. The carry reaches hours too: 3570 becomes 3600.
    const TimeInterval pastMinute = std::fmod(std::trunc(duration), *secondsPerMinute);
    return pastMinute >= *secondsPerMinute / 2 ? duration + (*secondsPerMinute - pastMinute) : duration;
}

std::optional<std::string> durationInWords(TimeInterval duration) {
    const DateComponentsFormatter formatter{.unitsStyle = UnitsStyle::full, .allowedUnits = hour | minute};
    return formatter.stringFromTimeInterval(completingHalfMinute(duration));
}

} // namespace

const AVTimeFormatter& Theme::timeFormatter() {
    static constexpr AVTimeFormatter formatter;
    return formatter;
}

std::string Theme::stringForTimeSince(Date date) {
    // Runs from `date` to now, so a date in the future has no positive count and ends as an empty
    // text.
    const DateComponents span =
        Calendar::current().components(year | month | day | hour | minute, date, Date::now());
    const auto unit = largestUnitPassed(span);
    if (!unit)
        return {};
    // Only the chosen unit is allowed, which leaves the smaller ones out of the text.
    const DateComponentsFormatter formatter{.unitsStyle = UnitsStyle::abbreviated, .allowedUnits = *unit};
    return formatter.stringFromDateComponents(span).value_or("");
}

std::string Theme::shortString(double number) {
    return VTUNumberFormatter().shortStringFromNumber(number);
}

std::string Theme::stringForSongCount(std::optional<long> count, std::optional<TimeInterval> duration) {
    // An empty optional is not greater than 0, so the dereference happens only when there is a
    // duration.
    const auto durationText = duration > 0 ? durationInWords(*duration) : std::nullopt;
    // A count of 0 is still shown beside a duration, but alone it gives an empty text.
    if (count && durationText)
        return localizedString(LocalizationFormatKey::songsCountAndDuration, {*count, *durationText});
    if (count > 0)
        return localizedString(LocalizationFormatKey::songsCount, {*count});
    return durationText.value_or("");
}

} // namespace corvel
