#pragma once

#include "Platform/Foundation/Formatters.h"

namespace platform {

/// Writes counts, such as of plays or followers, where room is short.
struct VTUNumberFormatter {
    /// In the user's locale: 950, 1.2K, 34M.
    std::string shortStringFromNumber(double number) const {
        return NumberFormatter{.style = NumberFormatter::Style::compact}.stringFromNumber(number);
    }
};

} // namespace platform
