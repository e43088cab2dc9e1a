#pragma once

#include <type_traits>

/// Gives the enumeration `Options`, whose cases are bits, the operations of a set. Use it right after the
/// enumeration, in its namespace.
#define PLATFORM_OPTION_SET(Options)                                                                         \
    constexpr Options operator|(Options a, Options b) {                                                      \
        using Bits = std::underlying_type_t<Options>;                                                        \
        return static_cast<Options>(static_cast<Bits>(a) | static_cast<Bits>(b));                            \
    }                                                                                                        \
    constexpr Options operator&(Options a, Options b) {                                                      \
        using Bits = std::underlying_type_t<Options>;                                                        \
        return static_cast<Options>(static_cast<Bits>(a) & static_cast<Bits>(b));                            \
    }                                                                                                        \
    constexpr Options operator^(Options a, Options b) {                                                      \
        using Bits = std::underlying_type_t<Options>;                                                        \
        return static_cast<Options>(static_cast<Bits>(a) ^ static_cast<Bits>(b));                            \
    }                                                                                                        \
    constexpr Options operator~(Options a) {                                                                 \
        return static_cast<Options>(~static_cast<std::underlying_type_t<Options>>(a));                       \
    }                                                                                                        \
    constexpr Options& operator|=(Options& a, Options b) {                                                   \
        return a = a | b;                                                                                    \
    }                                                                                                        \
    constexpr Options& operator&=(Options& a, Options b) {                                                   \
        return a = a & b;                                                                                    \
    }                                                                                                        \
    constexpr Options& operator^=(Options& a, Options b) {                                                   \
        return a = a ^ b;                                                                                    \
    }                                                                                                        \
    constexpr bool contains(Options set, Options members) {                                                  \
        return (set & members) == members;                                                                   \
    }                                                                                                        \
    constexpr bool intersects(Options a, Options b) {                                                        \
        return (a & b) != Options{};                                                                         \
    }                                                                                                        \
    static_assert(std::is_enum_v<Options>)
