#pragma once

#include <optional>

namespace corvel {

// For values that may be absent, such as a colour that falls back to the tint.

/// `second` when it is there, else `first`.
template <class T>
std::optional<T> coalescedObject(const std::optional<T>& first, const std::optional<T>& second) {
    return second ? second : first;
}

/// Two absent values are equal; an absent one equals nothing else.
template <class T>
bool isEqualOptionalObjects(const std::optional<T>& first, const std::optional<T>& second) {
    return first == second;
}

/// An absent value hashes as 1000000, which no small hash of a real one is likely to be.
template <class T>
long hashValueOfOptionalObject(const std::optional<T>& object) {
    return object ? static_cast<long>(object->hash()) : 1000000;
}

} // namespace corvel
