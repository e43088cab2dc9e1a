#pragma once

#include <array>
#include <compare>
#include <cstdint>

namespace platform {

/// An identifier that no other has.
struct UUID {
    std::array<std::uint32_t, 4> words{};

    static UUID random();

    auto operator<=>(const UUID&) const = default;
};

} // namespace platform
