#pragma once

#include "Platform/Foundation/Clock.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace platform {

using Data = std::vector<std::uint8_t>;

/// Anything that a property list can hold, or nothing.
class Value {
public:
    using Array = std::vector<Value>;
    using Dictionary = std::map<std::string, Value, std::less<>>;

    /// Integers are kept as `int64_t`; `uint64_t` holds only those too large for it.
    using Storage = std::variant<std::monostate, bool, std::int64_t, std::uint64_t, double, std::string, Data,
                                 Date, Array, Dictionary>;

    Value() = default;
    Value(bool value) : storage_(value) {}
    Value(int value) : storage_(std::int64_t{value}) {}
    Value(std::int64_t value) : storage_(value) {}
    Value(std::uint64_t value);
    Value(double value) : storage_(value) {}
    Value(const char* value) : storage_(std::string(value)) {}
    Value(std::string value) : storage_(std::move(value)) {}
    Value(Data value) : storage_(std::move(value)) {}
    Value(Date value) : storage_(value) {}
    Value(Array value) : storage_(std::move(value)) {}
    Value(Dictionary value) : storage_(std::move(value)) {}

    const Storage& storage() const& { return storage_; }
    Storage storage() && { return std::move(storage_); }
    bool isNothing() const { return storage_.index() == 0; }

    /// The value if it has exactly this type. It points into this value, so a value that is about to go,
    /// such as one just read from the defaults, is kept in a variable first.
    template <class T>
    const T* as() const& {
        return std::get_if<T>(&storage_);
    }
    template <class T>
    const T* as() const&& = delete;

    /// Booleans, integers and reals are all numbers. Each reading is none for anything else, and saturates.
    bool isNumber() const { return doubleValue().has_value(); }
    std::optional<bool> boolValue() const;
    std::optional<double> doubleValue() const;
    std::optional<std::int64_t> int64Value() const;
    std::optional<std::uint64_t> uint64Value() const;

    /// The number if it is an integer that loses nothing in the conversion.
    std::optional<std::int64_t> exactInt64Value() const;

    /// The elements if this is an array of nothing but strings.
    std::optional<std::vector<std::string>> stringArray() const;

    bool operator==(const Value& other) const;

private:
    Storage storage_;
};

} // namespace platform
