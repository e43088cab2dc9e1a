#pragma once

#include <string>

namespace platform {

/// Why something that was asked for did not happen.
struct NSError {
    std::string description;

    bool operator==(const NSError&) const = default;
};

} // namespace platform
