#pragma once

#include "CorvelUI/Utilities/Namespace.h"
#include "Platform/Foundation/Formatters.h"

namespace corvel {

/// Says how long ago something was updated, counting calendar days: in years, months or weeks, by the
/// weekday's name within the last week, and in days for today and yesterday.
std::string updatedTimeString(Date date);

/// Writes "2020-01-01T00:00:00.500Z", whatever the user's locale and time zone.
DateFormatter iso8601ExtendedDateFormatter();

} // namespace corvel
