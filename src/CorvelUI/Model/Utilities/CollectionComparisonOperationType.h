#pragma once

#include "CorvelUI/Utilities/Namespace.h"

#include <string>

namespace corvel {

/// What one step of an edit script between two ordered lists does.
class CollectionComparisonOperationType {
public:
    enum class Kind { move, delete_, insert, substitute };

    /// The element at `from` in the old list goes to the operation's index in the new one.
    static constexpr CollectionComparisonOperationType move(long from) { return {Kind::move, from}; }
    static constexpr CollectionComparisonOperationType delete_() { return {Kind::delete_, 0}; }
    static constexpr CollectionComparisonOperationType insert() { return {Kind::insert, 0}; }
    static constexpr CollectionComparisonOperationType substitute() { return {Kind::substitute, 0}; }

    Kind kind() const { return kind_; }
    /// The old index of a move; 0 for the other kinds.
    long moveSource() const { return from_; }

    /// "move from 3", "delete", "insert" or "substitute".
    std::string description() const;

    bool operator==(const CollectionComparisonOperationType&) const = default;

private:
    constexpr CollectionComparisonOperationType(Kind kind, long from) : kind_(kind), from_(from) {}

    Kind kind_;
    long from_;
};

} // namespace corvel
