#pragma once

#include "CorvelUI/Utilities/Namespace.h"
#include "Platform/Foundation/Strings.h"

#include <algorithm>
#include <optional>
#include <span>

/// Declares the enumeration `Enum`, whose cases each stand for a text, from one table. `TABLE` is a macro
/// that applies its argument to each case's name and text, in order.
#define CORVEL_STRING_ENUM(Enum, TABLE)                                                                      \
    enum class Enum { TABLE(CORVEL_STRING_ENUM_CASE) };                                                      \
    inline std::span<const char* const> rawValues(std::type_identity<Enum>) {                                \
        static constexpr const char* texts[] = {TABLE(CORVEL_STRING_ENUM_TEXT)};                             \
        return texts;                                                                                        \
    }                                                                                                        \
    static_assert(StringEnum<Enum>)

#define CORVEL_STRING_ENUM_CASE(name, text) name,
#define CORVEL_STRING_ENUM_TEXT(name, text) text,

namespace corvel {

template <class Enum>
concept StringEnum = requires {
    rawValues(std::type_identity<Enum>());
};

/// The case's position, counted from 0.
template <StringEnum Enum>
constexpr long hashValue(Enum value) {
    return static_cast<long>(value);
}

template <StringEnum Enum>
std::string_view rawValue(Enum value) {
    return rawValues(std::type_identity<Enum>())[static_cast<size_t>(value)];
}

/// The case whose text is `text`, if there is one: the same characters, in any canonically equivalent form,
/// with case and blanks as they are. The texts of the cases are plain ASCII, so only a text that is not
/// needs its composed form.
template <StringEnum Enum>
std::optional<Enum> fromRawValue(std::string_view text) {
    const bool isASCII =
        std::ranges::all_of(text, [](char c) { return static_cast<unsigned char>(c) < 0x80; });
    const std::string composed = isASCII ? std::string() : canonicalForm(text);
    const std::string_view wanted = isASCII ? text : std::string_view(composed);
    const auto texts = rawValues(std::type_identity<Enum>());
    for (size_t position = 0; position < texts.size(); ++position) {
        if (wanted == texts[position])
            return static_cast<Enum>(position);
    }
    return std::nullopt;
}

} // namespace corvel
