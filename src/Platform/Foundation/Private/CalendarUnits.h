/*
 * Ties each calendar unit to its date component, its ICU field, its ICU measure unit and a rough
 * length, so that code can loop over the units instead of switching on them. The conversions to
 * ICU types stand beside the table.
 */
#pragma once

#include "Platform/Foundation/Calendar.h"

#include <unicode/calendar.h>
#include <unicode/measunit.h>

#include <memory>

namespace platform {

struct CalendarUnitInfo {
    CalendarUnit unit;
    // A pointer to member: `components.*info.component` reaches the matching field of any
    // `DateComponents`.
    std::optional<int> DateComponents::*component;
    UCalendarDateFields field;
    icu::MeasureUnit (*measureUnit)();
    // In seconds, and only an estimate: a month counts as 30 days and a year as 365.
    TimeInterval typicalLength;
};

/// Largest first.
inline constexpr CalendarUnitInfo calendarUnits[] = {
    {CalendarUnit::year, &DateComponents::year, UCAL_YEAR, icu::MeasureUnit::getYear, 365 * 86400},
    {CalendarUnit::month, &DateComponents::month, UCAL_MONTH, icu::MeasureUnit::getMonth, 30 * 86400},
    {CalendarUnit::weekOfYear, &DateComponents::weekOfYear, UCAL_WEEK_OF_YEAR, icu::MeasureUnit::getWeek,
     7 * 86400},
    {CalendarUnit::day, &DateComponents::day, UCAL_DATE, icu::MeasureUnit::getDay, 86400},
    {CalendarUnit::hour, &DateComponents::hour, UCAL_HOUR_OF_DAY, icu::MeasureUnit::getHour, 3600},
    {CalendarUnit::minute, &DateComponents::minute, UCAL_MINUTE, icu::MeasureUnit::getMinute, 60},
    {CalendarUnit::second, &DateComponents::second, UCAL_SECOND, icu::MeasureUnit::getSecond, 1},
};

// ICU counts milliseconds from 1970, so 1.5 seconds becomes 1500.
inline UDate toICU(Date date) {
    return date.timeIntervalSince1970 * 1000;
}

std::unique_ptr<icu::Calendar> toICU(const Calendar& calendar);

} // namespace platform
