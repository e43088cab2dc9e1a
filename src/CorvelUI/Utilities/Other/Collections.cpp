/*
 * Holds the parts of the collection helpers that need no template: merging property sets, picking
 * out texts from a dictionary, and reading index paths that may be too short.
 */
#include "CorvelUI/Utilities/Other/Collections.h"

#include <fmt/format.h>

namespace corvel {
namespace {

// `bool` is tested before the arithmetic types because it is one of them, and fmt would write
// "true" where "1" is wanted.
struct TextOfValue {
    template <class T>
    std::optional<std::string> operator()(const T& value) const {
        if constexpr (std::is_same_v<T, std::string>)
            return value;
        else if constexpr (std::is_same_v<T, bool>)
            return value ? "1" : "0";
        else if constexpr (std::is_arithmetic_v<T>)
            return fmt::to_string(value);
        else
            return std::nullopt;
    }
};

} // namespace

MPPropertySet union_(const std::vector<MPPropertySet>& sets) {
    // Starts from an empty set, which is also the result for an empty list.
    MPPropertySet result;
    for (const MPPropertySet& set : sets)
        result = result.propertySetByCombiningWithPropertySet(set);
    return result;
}

std::map<std::string, std::string> filterIncludingPairsWithStringValues(const Value::Dictionary& dictionary) {
    std::map<std::string, std::string> result;
    for (const auto& [key, value] : dictionary) {
        if (auto text = std::visit(TextOfValue(), value.storage()))
            result[key] = std::move(*text);
    }
    return result;
}

long safeSection(const IndexPath& path) {
    return path.count() >= 1 ? path.section() : NSNotFound;
}

// A path of one index has a section but no item, so it gives `NSNotFound` here though
// `safeSection` succeeds.
long safeItem(const IndexPath& path) {
    return path.count() >= 2 ? path.item() : NSNotFound;
}

} // namespace corvel
