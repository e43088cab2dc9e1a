/*
 * Words an update's age by trying years, months, weeks and then days, and supplies a fixed-format
 * formatter for timestamps.
 */
#include "CorvelUI/Utilities/Other/Theme/DateTexts.h"

#include "CorvelUI/Localization/Localization.h"

namespace corvel {
namespace {

std::string weekdayName(Date date) {
    DateFormatter formatter;
    formatter.setLocalizedDateFormatFromTemplate("EEEE");
    return formatter.stringFromDate(date);
}

} // namespace

std::string updatedTimeString(Date date) {
    const Calendar calendar = Calendar::current();
    // Both ends are moved to the start of their day, so 23:50 yesterday is one day ago even at
    // 00:10.
    const Date thatDay = calendar.startOfDay(date);
    const Date today = calendar.startOfDay(Date::now());
    // Asks for one unit at a time, so each count is the whole span in that unit and not a
    // remainder. A missing count compares as less than 1 and falls through.
    const auto span = [&](CalendarUnit unit) { return calendar.components(unit, thatDay, today); };

    if (const auto years = span(CalendarUnit::year).year; years >= 1)
        return localizedString(LocalizationFormatKey::updatedTimeYears, {*years});
    if (const auto months = span(CalendarUnit::month).month; months >= 1)
        return localizedString(LocalizationFormatKey::updatedTimeMonths, {*months});
    if (const auto weeks = span(CalendarUnit::weekOfYear).weekOfYear; weeks >= 1)
        return localizedString(LocalizationFormatKey::updatedTimeWeeks, {*weeks});
    const int days = span(CalendarUnit::day).day.value_or(0);
    // Whole weeks have been dealt with, so a weekday's name stands for two to six days ago and
    // cannot mean today's.
    return days >= 2 ? localizedString(LocalizationFormatKey::updatedTimeDaysDayName, {weekdayName(thatDay)})
                     : localizedString(LocalizationFormatKey::updatedTimeDays, {days});
}

DateFormatter iso8601ExtendedDateFormatter() {
    // The quoted Z is literal text, true only because the time zone is GMT. The POSIX locale keeps
    // the user's clock and calendar settings out of the result.
    return {.dateFormat = "yyyy-MM-dd'T'HH:mm:ss.SSS'Z'", .locale = Locale{"en_US_POSIX"}, .timeZone = "GMT"};
}

} // namespace corvel
