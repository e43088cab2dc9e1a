#include "Platform/Foundation/Formatters.h"

#include "Platform/Foundation/Private/CalendarUnits.h"
#include "Platform/Foundation/Private/ICU.h"

#include <unicode/dtptngen.h>
#include <unicode/measfmt.h>
#include <unicode/measure.h>
#include <unicode/numberformatter.h>
#include <unicode/smpdtfmt.h>

#include <climits>
#include <cmath>
#include <vector>

namespace platform {
namespace {

Locale resolved(const std::optional<Locale>& locale) {
    return locale ? *locale : Locale::current();
}

UMeasureFormatWidth widthOf(DateComponentsFormatter::UnitsStyle style) {
    using enum DateComponentsFormatter::UnitsStyle;
    return style == full     ? UMEASFMT_WIDTH_WIDE
           : style == short_ ? UMEASFMT_WIDTH_SHORT
                             : UMEASFMT_WIDTH_NARROW;
}

} // namespace

void DateFormatter::setLocalizedDateFormatFromTemplate(std::string_view fields) {
    UErrorCode status = U_ZERO_ERROR;
    const std::unique_ptr<icu::DateTimePatternGenerator> generator(
        icu::DateTimePatternGenerator::createInstance(toICU(resolved(locale)), status));
    dateFormat = generator ? fromICU(generator->getBestPattern(toICU(fields), status)) : std::string(fields);
}

std::string DateFormatter::stringFromDate(Date date) const {
    const Calendar calendar{resolved(locale), timeZone};
    UErrorCode status = U_ZERO_ERROR;
    icu::SimpleDateFormat format(toICU(dateFormat), toICU(calendar.locale), status);
    if (U_FAILURE(status))
        return {};
    format.adoptCalendar(toICU(calendar).release());
    icu::UnicodeString text;
    return fromICU(format.format(std::round(toICU(date)), text));
}

std::optional<std::string>
DateComponentsFormatter::stringFromDateComponents(const DateComponents& components) const {
    UErrorCode status = U_ZERO_ERROR;
    std::vector<icu::Measure> measures;
    const CalendarUnitInfo* smallest = nullptr;
    for (const CalendarUnitInfo& info : calendarUnits) {
        if (!contains(allowedUnits, info.unit))
            continue;
        smallest = &info;
        if (const int count = (components.*info.component).value_or(0); count != 0)
            measures.emplace_back(count, info.measureUnit().clone(), status);
    }
    if (!smallest)
        return std::nullopt;
    if (measures.empty())
        measures.emplace_back(0, smallest->measureUnit().clone(), status);

    const icu::MeasureFormat format(toICU(resolved(locale)), widthOf(unitsStyle), status);
    icu::UnicodeString text;
    icu::FieldPosition position(icu::FieldPosition::DONT_CARE);
    format.formatMeasures(measures.data(), static_cast<int32_t>(measures.size()), text, position, status);
    return U_SUCCESS(status) ? std::optional(fromICU(text)) : std::nullopt;
}

std::optional<std::string> DateComponentsFormatter::stringFromTimeInterval(TimeInterval interval) const {
    DateComponents components;
    for (const CalendarUnitInfo& info : calendarUnits) {
        if (!contains(allowedUnits, info.unit))
            continue;
        const double count = std::trunc(interval / info.typicalLength);
        if (!(std::abs(count) <= INT_MAX))
            return std::nullopt;
        components.*info.component = static_cast<int>(count);
        interval -= count * info.typicalLength;
    }
    return stringFromDateComponents(components);
}

std::string NumberFormatter::stringFromNumber(double number) const {
    using namespace icu::number;
    const auto base = icu::number::NumberFormatter::withLocale(toICU(resolved(locale)));
    const auto formatter = style == Style::compact
                               ? base.notation(Notation::compactShort())
                               : base.precision(Precision::maxFraction(maximumFractionDigits));
    UErrorCode status = U_ZERO_ERROR;
    return fromICU(formatter.formatDouble(number, status).toString(status));
}

} // namespace platform
