#pragma once

#include <array>
#include <compare>
#include <cstdint>
#include <string>

namespace platform {

/// An identifier that no other has.
struct UUID {
    std::array<std::uint32_t, 4> words{};

    static UUID random();

    /// Upper-case hexadecimal digits in groups of 8, 4, 4, 4 and 12, joined by hyphens: 36 characters.
    std::string UUIDString() const;

    auto operator<=>(const UUID&) const = default;
};

} // namespace platform
