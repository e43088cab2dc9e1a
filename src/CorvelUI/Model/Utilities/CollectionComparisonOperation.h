#pragma once

#include "CorvelUI/Model/Utilities/CollectionComparisonOperationType.h"

#include <algorithm>
#include <concepts>
#include <cstdint>
#include <optional>
#include <ranges>
#include <vector>

namespace corvel {

/// One step of an edit script. Deletions and substitutions give the index in the old list, insertions and
/// moves the index in the new one, as batch updates of a collection view expect. `value` is the removed
/// element of a deletion and the new element of the others.
template <std::equality_comparable Element>
struct CollectionComparisonOperation {
    CollectionComparisonOperationType type;
    long index;
    Element value;

    bool operator==(const CollectionComparisonOperation&) const = default;
};

namespace comparison {

/// The least number of deletions, insertions and substitutions that turn the first i old elements into the
/// first j new ones, for every i and j. Kept column by column, since the table is filled that way.
class EditCosts {
public:
    using Cost = std::uint32_t;

    EditCosts(size_t oldCount, size_t newCount)
        : rows_(oldCount + 1), costs_((oldCount + 1) * (newCount + 1)) {}

    Cost operator()(size_t i, size_t j) const { return costs_[j * rows_ + i]; }
    Cost& operator()(size_t i, size_t j) { return costs_[j * rows_ + i]; }

private:
    size_t rows_;
    std::vector<Cost> costs_;
};

/// Which neighbour a cell's script continues: the step chosen, on equal costs, is a deletion before an
/// insertion before a substitution.
enum class Step { keep, delete_, insert, substitute };

inline Step stepBetween(const EditCosts& costs, size_t i, size_t j, bool equal) {
    if (equal)
        return Step::keep;
    const auto above = costs(i - 1, j), left = costs(i, j - 1), diagonal = costs(i - 1, j - 1);
    const auto least = std::min({above, left, diagonal});
    return above == least ? Step::delete_ : left == least ? Step::insert : Step::substitute;
}

template <class Old, class New>
EditCosts fillCosts(const Old& old, const New& new_) {
    const size_t m = std::ranges::size(old), n = std::ranges::size(new_);
    EditCosts costs(m, n);
    for (size_t i = 0; i <= m; ++i)
        costs(i, 0) = static_cast<EditCosts::Cost>(i);
    for (size_t j = 1; j <= n; ++j) {
        costs(0, j) = static_cast<EditCosts::Cost>(j);
        const auto& newElement = new_[j - 1];
        for (size_t i = 1; i <= m; ++i) {
            costs(i, j) = old[i - 1] == newElement
                              ? costs(i - 1, j - 1)
                              : std::min({costs(i - 1, j), costs(i, j - 1), costs(i - 1, j - 1)}) + 1;
        }
    }
    return costs;
}

/// The shortest script, in the order of its path from the empty lists to the whole ones.
template <class Element, class Old, class New>
std::vector<CollectionComparisonOperation<Element>> shortestScript(const Old& old, const New& new_) {
    using Type = CollectionComparisonOperationType;
    const EditCosts costs = fillCosts(old, new_);
    std::vector<CollectionComparisonOperation<Element>> script;
    size_t i = std::ranges::size(old), j = std::ranges::size(new_);
    script.reserve(costs(i, j));
    while (i > 0 || j > 0) {
        const Step step = i == 0   ? Step::insert
                          : j == 0 ? Step::delete_
                                   : stepBetween(costs, i, j, old[i - 1] == new_[j - 1]);
        switch (step) {
        case Step::keep:
            --i, --j;
            break;
        case Step::delete_:
            --i;
            script.push_back({Type::delete_(), static_cast<long>(i), old[i]});
            break;
        case Step::insert:
            --j;
            script.push_back({Type::insert(), static_cast<long>(j), new_[j]});
            break;
        case Step::substitute:
            --i, --j;
            script.push_back({Type::substitute(), static_cast<long>(i), new_[j]});
            break;
        }
    }
    std::ranges::reverse(script);
    return script;
}

/// Pairs each deletion with an insertion of an equal element into a move, in order of appearance. A move
/// stands where the later of its pair stood.
template <class Element>
std::vector<CollectionComparisonOperation<Element>>
foldedIntoMoves(std::vector<CollectionComparisonOperation<Element>> script) {
    using Kind = CollectionComparisonOperationType::Kind;
    std::vector<std::optional<CollectionComparisonOperation<Element>>> folded;
    folded.reserve(script.size());
    // Where in `folded` the deletions and the insertions still waiting for a partner stand. Each kind looks
    // only among the other, so the search costs at most the product of the two lists' lengths.
    std::vector<size_t> unpairedDeletions, unpairedInsertions;
    for (auto& operation : script) {
        const Kind kind = operation.type.kind();
        if (kind != Kind::delete_ && kind != Kind::insert) {
            folded.emplace_back(std::move(operation));
            continue;
        }
        const bool isDeletion = kind == Kind::delete_;
        auto& partners = isDeletion ? unpairedInsertions : unpairedDeletions;
        const auto partner = std::ranges::find_if(
            partners, [&](size_t position) { return folded[position]->value == operation.value; });
        if (partner == partners.end()) {
            (isDeletion ? unpairedDeletions : unpairedInsertions).push_back(folded.size());
            folded.emplace_back(std::move(operation));
            continue;
        }
        const long partnerIndex = folded[*partner]->index;
        folded[*partner].reset();
        partners.erase(partner);
        const long from = isDeletion ? operation.index : partnerIndex;
        const long to = isDeletion ? partnerIndex : operation.index;
        folded.emplace_back(CollectionComparisonOperation<Element>{
            CollectionComparisonOperationType::move(from), to, std::move(operation.value)});
    }
    std::vector<CollectionComparisonOperation<Element>> result;
    result.reserve(folded.size());
    for (auto& operation : folded) {
        if (operation)
            result.push_back(std::move(*operation));
    }
    return result;
}

} // namespace comparison

template <class Old, class New>
concept ComparableCollections =
    std::ranges::random_access_range<const Old> && std::ranges::sized_range<const Old> &&
    std::ranges::random_access_range<const New> && std::ranges::sized_range<const New> &&
    std::same_as<std::ranges::range_value_t<Old>, std::ranges::range_value_t<New>> &&
    std::equality_comparable<std::ranges::range_value_t<Old>>;

/// A shortest script of deletions, insertions and substitutions that turns `old` into `new_`, in which each
/// deletion and a later or earlier insertion of an equal element become one move. Substitutions never
/// become moves. Takes time and memory in proportion to the product of the two counts.
template <class Old, class New>
requires ComparableCollections<Old, New>
    std::vector<CollectionComparisonOperation<std::ranges::range_value_t<Old>>>
    collectionComparisonOperations(const Old& old, const New& new_) {
    using Element = std::ranges::range_value_t<Old>;
    auto script = comparison::shortestScript<Element>(old, new_);
    if (std::ranges::empty(old) || std::ranges::empty(new_))
        return script;
    return comparison::foldedIntoMoves(std::move(script));
}

} // namespace corvel
