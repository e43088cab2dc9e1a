#pragma once

#include "Platform/Foundation/Formatters.h"

namespace platform {

/// Writes counts, such as of plays or followers, where room is short.
struct VTUNumberFormatter {
    /// In the user's locale: 950, 1.2K, 34M.
    std::string shortStringFromNumber(double number) const {
        NumberFormatter formatter;
        formatter.style = NumberFormatter::Style::compact;
        return formatter.stringFromNumber(number);
    }
};

} // namespace platform
