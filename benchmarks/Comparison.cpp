/*
 * Sets the time that collectionComparisonOperations() takes on two lists of 2000 items against the
 * time of filling a plain table of edit distances for the same lists. Both benchmarks read one
 * pair of lists, built at first use, and the figure is the ratio of their times.
 */
#include "CorvelUI/Model/Utilities/CollectionComparisonOperation.h"

#include "Figures.h"

#include <benchmark/benchmark.h>

#include <random>

namespace benchmarks {
namespace {

using namespace corvel;

constexpr long listLength = 2000;

/// A list of distinct items, and the same list after a user's worth of changes: some items gone, some new,
/// some moved elsewhere.
struct ListPair {
    std::vector<long> old, new_;
};

const ListPair& editedLists() {
    static const ListPair pair = [] {
        // The fixed seed gives the same edits in each run with the same standard library, so that
        // runs can be compared.
        std::mt19937 random(8);
        ListPair lists;
        for (long item = 0; item < listLength; ++item)
            lists.old.push_back(item);
        lists.new_ = lists.old;
        std::uniform_int_distribution<long> position(0, listLength - 1);
        // 2000 / 20 = 100 rounds, each with one replacement and one swap.
        for (long change = 0; change < listLength / 20; ++change) {
            // New items are numbered from 2000 to 2099, above the old ones, so the list keeps its
            // items distinct. A later round may overwrite an earlier replacement.
            lists.new_[position(random)] = listLength + change;
            const long from = position(random), to = position(random);
            std::swap(lists.new_[from], lists.new_[to]);
        }
        return lists;
    }();
    return pair;
}

void CollectionComparison(benchmark::State& state) {
    const ListPair& lists = editedLists();
    for (auto _ : state)
        benchmark::DoNotOptimize(collectionComparisonOperations(lists.old, lists.new_));
}
BENCHMARK(CollectionComparison);

/// The textbook table of edit distances for the same lists, and nothing else.
void BareEditDistanceTable(benchmark::State& state) {
    const ListPair& lists = editedLists();
    const size_t m = lists.old.size(), n = lists.new_.size();
    for (auto _ : state) {
        // Made inside the loop, so the time includes allocating and clearing 2001 * 2001 entries.
        std::vector<std::uint32_t> costs((m + 1) * (n + 1));
        const auto cost = [&](size_t i, size_t j) -> std::uint32_t& { return costs[j * (m + 1) + i]; };
        for (size_t i = 0; i <= m; ++i)
            cost(i, 0) = std::uint32_t(i);
        for (size_t j = 1; j <= n; ++j) {
            cost(0, j) = std::uint32_t(j);
            for (size_t i = 1; i <= m; ++i) {
                const std::uint32_t change = lists.old[i - 1] == lists.new_[j - 1] ? 0 : 1;
                // The cheapest of dropping an old item, adding a new one, and keeping or replacing
                // one. From {1, 2} to {1, 3} the last entry is 1: the first item is kept at no
                // cost and the second replaced.
                cost(i, j) = std::min({cost(i - 1, j) + 1, cost(i, j - 1) + 1, cost(i - 1, j - 1) + change});
            }
        }
        benchmark::DoNotOptimize(costs.back());
    }
}
BENCHMARK(BareEditDistanceTable);

const Figure comparison("comparison",
                        [] { return seconds("CollectionComparison") / seconds("BareEditDistanceTable"); });

} // namespace
} // namespace benchmarks
