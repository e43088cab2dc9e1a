#pragma once

#include "Platform/Foundation/Clock.h"
#include "Platform/Foundation/Locale.h"
#include "Platform/Foundation/OptionSet.h"

#include <optional>

namespace platform {

enum class CalendarUnit : unsigned {
    year = 1 << 0,
    month = 1 << 1,
    weekOfYear = 1 << 2,
    day = 1 << 3,
    hour = 1 << 4,
    minute = 1 << 5,
    second = 1 << 6,
};
PLATFORM_OPTION_SET(CalendarUnit);

/// A span of calendar time. Units that were not asked for are absent.
struct DateComponents {
    std::optional<int> year, month, weekOfYear, day, hour, minute, second;

    bool operator==(const DateComponents&) const = default;
};

/// Date arithmetic by a locale's calendar.
struct Calendar {
    Locale locale = Locale::current();
    /// Such as "GMT" or "Europe/Oslo"; the machine's own when absent.
    std::optional<std::string> timeZone;

    static Calendar current() { return {}; }

    /// The whole `units` from one date to the other, largest first; negative when `to` is the earlier.
    DateComponents components(CalendarUnit units, Date from, Date to) const;

    Date startOfDay(Date date) const;

    /// One more than the largest value that `unit` takes: 60 for seconds.
    std::optional<int> maximumRangeUpperBound(CalendarUnit unit) const;
};

} // namespace platform
