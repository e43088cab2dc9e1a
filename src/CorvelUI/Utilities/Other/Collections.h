#pragma once

#include "CorvelUI/Utilities/Namespace.h"
#include "Platform/Foundation/IndexPath.h"
#include "Platform/Foundation/Log.h"
#include "Platform/Foundation/Value.h"
#include "Platform/Media/Model/MPPropertySet.h"

#include <algorithm>

namespace corvel {

/// The first element for which `predicate` holds.
template <class Element, class Predicate>
std::optional<Element> item(const std::vector<Element>& array, Predicate predicate) {
    const auto found = std::ranges::find_if(array, predicate);
    return found == array.end() ? std::nullopt : std::optional<Element>(*found);
}

/// Leaves the element from `source` at `destination`. An index outside the array is a programmer error.
template <class Element>
void moveItem(std::vector<Element>& array, size_t source, size_t destination) {
    if (source >= array.size() || destination >= array.size())
        fatalError("Index out of range");
    Element element = std::move(array[source]);
    array.erase(array.begin() + source);
    array.insert(array.begin() + destination, std::move(element));
}

/// Everything that any of `sets` asks for.
MPPropertySet union_(const std::vector<MPPropertySet>& sets);

/// The pairs for which `predicate(key, value)` holds.
template <class Dictionary, class Predicate>
Dictionary filtered(Dictionary dictionary, Predicate predicate) {
    std::erase_if(dictionary, [&](const auto& pair) { return !predicate(pair.first, pair.second); });
    return dictionary;
}

/// The texts, and the numbers written as texts. Other values are dropped.
std::map<std::string, std::string> filterIncludingPairsWithStringValues(const Value::Dictionary& dictionary);

/// `NSNotFound` when the path is too short.
long safeSection(const IndexPath& path);
long safeItem(const IndexPath& path);

template <class T>
constexpr T clamped(T value, std::type_identity_t<T> lowerBound, std::type_identity_t<T> upperBound) {
    return value < lowerBound ? lowerBound : upperBound < value ? upperBound : value;
}

} // namespace corvel
