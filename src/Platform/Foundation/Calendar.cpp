/*
 * Answers questions about dates with a new ICU calendar for each, built from the value's locale
 * and time zone, so no ICU state is shared between calls. ICU reports failure through a status,
 * which becomes an absent component or the unchanged date.
 */
#include "Platform/Foundation/Calendar.h"

#include "Platform/Foundation/Log.h"
#include "Platform/Foundation/Private/CalendarUnits.h"
#include "Platform/Foundation/Private/ICU.h"

namespace platform {

std::unique_ptr<icu::Calendar> toICU(const Calendar& calendar) {
    icu::TimeZone* zone = calendar.timeZone ? icu::TimeZone::createTimeZone(toICU(*calendar.timeZone))
                                            : icu::TimeZone::createDefault();
    UErrorCode status = U_ZERO_ERROR;
    // `createInstance` takes ownership of the zone, so it is not deleted here.
    std::unique_ptr<icu::Calendar> result(
        icu::Calendar::createInstance(zone, toICU(calendar.locale), status));
    if (!result)
        fatalError("The calendar data of ICU is missing");
    return result;
}

DateComponents Calendar::components(CalendarUnit units, Date from, Date to) const {
    const auto calendar = toICU(*this);
    UErrorCode status = U_ZERO_ERROR;
    calendar->setTime(toICU(from), status);
    DateComponents result;
    // Depends on units running from largest to smallest. From 1 January to 3 February, month and
    // then day give 1 and 2; day first would give 33 and leave no month.
    for (const CalendarUnitInfo& info : calendarUnits) {
        if (!contains(units, info.unit))
            continue;
        // Each difference also moves the calendar on, leaving the remainder for the smaller units.
        const int difference = calendar->fieldDifference(toICU(to), info.field, status);
        // A failed status makes later ICU calls do nothing, so the units after a failure stay
        // absent too.
        if (U_SUCCESS(status))
            result.*info.component = difference;
    }
    return result;
}

Date Calendar::startOfDay(Date date) const {
    const auto calendar = toICU(*this);
    UErrorCode status = U_ZERO_ERROR;
    calendar->setTime(toICU(date), status);
    for (const auto field : {UCAL_HOUR_OF_DAY, UCAL_MINUTE, UCAL_SECOND, UCAL_MILLISECOND})
        calendar->set(field, 0);
    const UDate start = calendar->getTime(status);
    // ICU counts in milliseconds, `Date` in seconds.
    return U_SUCCESS(status) ? Date{start / 1000} : date;
}

std::optional<int> Calendar::maximumRangeUpperBound(CalendarUnit unit) const {
    for (const CalendarUnitInfo& info : calendarUnits) {
        if (info.unit == unit)
            return toICU(*this)->getMaximum(info.field) + 1;
    }
    return std::nullopt;
}

} // namespace platform
