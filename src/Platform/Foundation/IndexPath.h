#pragma once

#include <compare>
#include <functional>
#include <initializer_list>
#include <limits>
#include <vector>

namespace platform {

/// Stands where an index is expected and there is none.
inline constexpr long NSNotFound = std::numeric_limits<long>::max();

/// The way to a node of nested lists: one index for each level, outermost first. Most paths have two, a
/// section and an item. Paths sort in the order their nodes are listed.
class IndexPath {
public:
    IndexPath() = default;
    IndexPath(std::initializer_list<long> indexes) : indexes_(indexes) {}
    explicit IndexPath(std::vector<long> indexes) : indexes_(std::move(indexes)) {}

    static IndexPath forItem(long item, long section) { return {section, item}; }

    size_t count() const { return indexes_.size(); }

    /// Asking for an index that the path does not have is a programmer error.
    long operator[](size_t position) const;
    long section() const { return (*this)[0]; }
    long item() const { return (*this)[1]; }

    auto operator<=>(const IndexPath&) const = default;

private:
    std::vector<long> indexes_;
};

} // namespace platform
