/*
 * Converts a stored value to the number or strings a caller asks for, whichever type it holds.
 * `doubleValue` is the common path for numbers; the integer readings try the 64-bit types first,
 * since a double has only 53 bits of precision. A type that does not fit gives none.
 */
#include "Platform/Foundation/Value.h"

#include "Platform/Foundation/Numbers.h"

#include <cmath>
#include <limits>

namespace platform {
namespace {

constexpr auto largestSigned = std::numeric_limits<std::int64_t>::max();

} // namespace

Value::Value(std::uint64_t value) : storage_(value) {
    // Equality compares the held type too, so 5 must be stored alike whether it came signed or
    // unsigned.
    if (value <= largestSigned)
        storage_ = static_cast<std::int64_t>(value);
}

std::optional<bool> Value::boolValue() const {
    const auto number = doubleValue();
    return number ? std::optional(*number != 0) : std::nullopt;
}

std::optional<double> Value::doubleValue() const {
    return std::visit(
        []<class T>(const T& value) -> std::optional<double> {
            if constexpr (std::is_arithmetic_v<T>)
                return static_cast<double>(value);
            else
                return std::nullopt;
        },
        storage_);
}

std::optional<std::int64_t> Value::int64Value() const {
    // Through a double, 2^53 + 1 would come back as 2^53.
    if (const auto* integer = as<std::int64_t>())
        return *integer;
    const auto number = doubleValue();
    return number ? std::optional(saturated<std::int64_t>(*number)) : std::nullopt;
}

std::optional<std::uint64_t> Value::uint64Value() const {
    if (const auto* large = as<std::uint64_t>())
        return *large;
    // Property lists keep 64 bits and no sign, so a large number can come back negative.
    if (const auto* integer = as<std::int64_t>())
        return static_cast<std::uint64_t>(*integer);
    const auto number = doubleValue();
    return number ? std::optional(saturated<std::uint64_t>(*number)) : std::nullopt;
}

std::optional<std::int64_t> Value::exactInt64Value() const {
    const auto* real = as<double>();
    // NaN fails the comparison with its own truncation, and infinities fail the range. The upper
    // bound is exclusive because 2^63 is one past the largest `int64_t`.
    if (as<std::uint64_t>() || (real && !(*real == std::trunc(*real) && *real >= -0x1p63 && *real < 0x1p63)))
        return std::nullopt;
    return int64Value();
}

std::optional<std::vector<std::string>> Value::stringArray() const {
    const auto* array = as<Array>();
    if (!array)
        return std::nullopt;
    std::vector<std::string> strings;
    // An empty array gives an empty list, not none.
    for (const Value& element : *array) {
        const auto* string = element.as<std::string>();
        if (!string)
            return std::nullopt;
        strings.push_back(*string);
    }
    return strings;
}

bool Value::operator==(const Value& other) const {
    // Types must match: 1, 1.0 and true all differ.
    return storage_ == other.storage_;
}

} // namespace platform
