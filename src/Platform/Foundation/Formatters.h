#pragma once

#include "Platform/Foundation/Calendar.h"

#include <string_view>

namespace platform {

// Formatters are plain values, safe to share between threads. Without a locale of their own they use the
// user's current one at each call.

struct DateFormatter {
    /// A pattern of Unicode date symbols, such as "yyyy-MM-dd".
    std::string dateFormat;
    std::optional<Locale> locale;
    /// Such as "GMT"; the machine's own when absent.
    std::optional<std::string> timeZone;

    /// Chooses the locale's way of writing the fields that `fields` names, such as "EEEE" or "dMMM".
    void setLocalizedDateFormatFromTemplate(std::string_view fields);

    std::string stringFromDate(Date date) const;
};

/// Writes a span of time in words: "1 hour, 5 minutes", or abbreviated, "1h 5m".
struct DateComponentsFormatter {
    enum class UnitsStyle { abbreviated, short_, full };

    UnitsStyle unitsStyle = UnitsStyle::full;
    CalendarUnit allowedUnits = CalendarUnit::hour | CalendarUnit::minute | CalendarUnit::second;
    std::optional<Locale> locale;

    /// Shows the allowed units that are not zero; a span with none shows zero of the smallest.
    std::optional<std::string> stringFromDateComponents(const DateComponents& components) const;

    /// Drops what is left below the smallest allowed unit. None for an interval that is not finite.
    std::optional<std::string> stringFromTimeInterval(TimeInterval interval) const;
};

struct NumberFormatter {
    enum class Style {
        decimal, ///< 12,345.6
        compact, ///< 12K
    };

    Style style = Style::decimal;
    int maximumFractionDigits = 3;
    std::optional<Locale> locale;

    std::string stringFromNumber(double number) const;
};

} // namespace platform
