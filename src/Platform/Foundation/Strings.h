#pragma once

#include "Platform/Foundation/Locale.h"

#include <compare>
#include <cstdint>
#include <string_view>
#include <variant>
#include <vector>

namespace platform {

// Texts are UTF-8. Every function here accepts invalid bytes and treats them as replacement characters.

std::string uppercased(std::string_view text, const Locale& locale = Locale::current());
std::string lowercased(std::string_view text, const Locale& locale = Locale::current());

bool isEqualIgnoringCase(std::string_view a, std::string_view b);

/// An empty `part` is never found.
bool containsIgnoringCase(std::string_view text, std::string_view part);

std::string trimmingWhitespaceAndNewlines(std::string_view text);

/// The text without its white space, newlines, punctuation and symbols, of any script: what is left are its
/// letters, marks and digits, run together. Invalid bytes stay.
std::string removingWhitespacePunctuationAndSymbols(std::string_view text);

/// The characters a person would count: a letter with its accents, or a flag, is one.
size_t characterCount(std::string_view text);

/// The text with each invalid sequence, and each NUL, replaced by U+FFFD.
std::string repairedUTF8(std::string_view text);

/// The composed form (NFC) that all canonically equivalent texts share: "e" with a combining acute accent
/// becomes "é", the Kelvin sign "K".
std::string canonicalForm(std::string_view text);

/// Whether the two are the same characters, written perhaps in different but equivalent ways.
bool isCanonicallyEquivalent(std::string_view a, std::string_view b);

/// A hash that canonically equivalent texts share, to go with `isCanonicallyEquivalent`. Neither of the two
/// allocates unless a text holds invalid bytes, or is not composed and its composed form runs past a
/// kilobyte, so that a cache keyed by text finds an entry without allocating.
size_t canonicalHash(std::string_view text);

/// Keys a map by text so that canonically equivalent texts find one entry.
struct CanonicalTextHash {
    size_t operator()(std::string_view text) const { return canonicalHash(text); }
};
struct CanonicalTextEqual {
    bool operator()(std::string_view a, std::string_view b) const { return isCanonicallyEquivalent(a, b); }
};

/// Whether the first letter that has a direction of its own is written right to left. False for a text
/// without any, such as "12:05".
bool isNaturallyRTL(std::string_view text);

using FormatArgument = std::variant<std::int64_t, double, std::string>;

/// Fills a format from a string table: `%@` takes any argument, `%d` and its relatives an integer, `%f` a
/// number, each with an optional position (`%2$@`), width and precision; `%%` is a percent sign. Numbers are
/// written as the locale does. A specifier without a fitting argument stays as it is.
std::string formatString(std::string_view format, const std::vector<FormatArgument>& arguments,
                         const Locale& locale = Locale::current());

} // namespace platform
