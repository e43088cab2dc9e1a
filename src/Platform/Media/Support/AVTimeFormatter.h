#pragma once

#include "Platform/Foundation/Clock.h"

#include <string>

namespace platform {

/// Writes playing time as m:ss, and from one hour on as h:mm:ss.
struct AVTimeFormatter {
    enum class Style {
        duration = 0,  ///< To the nearest second.
        elapsed = 1,   ///< The seconds that have wholly passed.
        remaining = 2, ///< With a minus sign, and reaching zero only at the very end.
    };

    Style style = Style::duration;

    /// A negative time reads as zero, and one that is not finite as "--:--".
    std::string stringFromSeconds(TimeInterval seconds) const;
};

} // namespace platform
