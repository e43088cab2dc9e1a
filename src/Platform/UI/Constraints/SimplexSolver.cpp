#include "Platform/UI/Constraints/SimplexSolver.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace platform {
namespace {

using Term = std::pair<SimplexSolver::Variable, double>;

// Coefficients this small are what rounding leaves of a cancellation.
constexpr double negligible = 1e-8;

// The choice of pivots cannot cycle in exact arithmetic. This stops it if rounding ever makes it.
constexpr int mostPivots = 10'000;

constexpr SimplexSolver::Variable none = std::numeric_limits<SimplexSolver::Variable>::max();

/// Replaces `variable` in `target` by `value`. Answers whether `target` had it.
bool substitute(SimplexSolver::Expression& target, SimplexSolver::Variable variable,
                const SimplexSolver::Expression& value) {
    const auto term = std::ranges::lower_bound(target.terms, variable, {}, &Term::first);
    if (term == target.terms.end() || term->first != variable)
        return false;
    const double coefficient = term->second;
    // Cancelling rather than erasing outright keeps a coefficient that is not a number, as adding does.
    if (std::abs(term->second += -coefficient) < negligible)
        target.terms.erase(term);
    target.add(value, coefficient);
    return true;
}

} // namespace

void SimplexSolver::Expression::add(Variable variable, double coefficient) {
    auto term = std::ranges::lower_bound(terms, variable, {}, &Term::first);
    if (term == terms.end() || term->first != variable)
        term = terms.insert(term, {variable, 0});
    if (std::abs(term->second += coefficient) < negligible)
        terms.erase(term);
}

void SimplexSolver::Expression::add(const Expression& other, double factor) {
    constant += other.constant * factor;
    if (other.terms.empty())
        return;
    // One pass over both sorted lists, with each sum worked out exactly as adding the terms one at a time
    // would: inserting them one by one moved the rest of the list for each.
    thread_local std::vector<Term> merged;
    merged.clear();
    merged.reserve(terms.size() + other.terms.size());
    auto mine = terms.cbegin();
    for (const auto& [variable, coefficient] : other.terms) {
        while (mine != terms.cend() && mine->first < variable)
            merged.push_back(*mine++);
        double sum = 0;
        if (mine != terms.cend() && mine->first == variable)
            sum = (mine++)->second;
        sum += coefficient * factor;
        if (!(std::abs(sum) < negligible))
            merged.emplace_back(variable, sum);
    }
    merged.insert(merged.end(), mine, terms.cend());
    terms.swap(merged);
}

double SimplexSolver::Expression::coefficientOf(Variable variable) const {
    const auto term = std::ranges::lower_bound(terms, variable, {}, &Term::first);
    return term != terms.end() && term->first == variable ? term->second : 0;
}

std::uint64_t SimplexSolver::bitOf(Variable variable) {
    // The top bits of a multiplicative hash, so that neighbouring variables get different bits.
    return std::uint64_t{1} << ((variable * 0x9E3779B97F4A7C15u) >> 58);
}

std::uint64_t SimplexSolver::mentionsOf(const Expression& expression) {
    std::uint64_t mentions = 0;
    for (const Term& term : expression.terms)
        mentions |= bitOf(term.first);
    return mentions;
}

const SimplexSolver::Row* SimplexSolver::findRow(Variable variable) const {
    const auto row = std::ranges::lower_bound(rows_, variable, {}, &Row::basic);
    return row != rows_.end() && row->basic == variable ? &*row : nullptr;
}

SimplexSolver::Row* SimplexSolver::findRow(Variable variable) {
    return const_cast<Row*>(std::as_const(*this).findRow(variable));
}

SimplexSolver::Handle SimplexSolver::add(const Goal& goal) {
    const Handle handle{nextErrorVariable_, nextErrorVariable_ + 1, goal.priorityAbove, goal.priorityBelow};
    nextErrorVariable_ += 2;

    // expression − excess + shortfall = 0, in terms of variables that are not basic.
    Expression zero{.constant = goal.expression.constant};
    for (const auto& [variable, coefficient] : goal.expression.terms) {
        if (const Row* row = findRow(variable))
            zero.add(row->value, coefficient);
        else
            zero.add(variable, coefficient);
    }
    zero.add(handle.excess, -1);
    zero.add(handle.shortfall, 1);

    // A variable that is still free meets the goal outright. Otherwise an error variable takes up the gap.
    const Variable first = zero.terms.front().first;
    const Variable basic = !isError(first) ? first : zero.constant >= 0 ? handle.excess : handle.shortfall;
    // A free variable that no cost mentions leaves every cost as it was but for the new errors, which only
    // rise: an optimal tableau stays optimal, and looking for a better one would find none. One that the
    // search gave up on is searched on, as before.
    const bool changesCosts = isError(basic) || std::ranges::any_of(costs_, [&](const auto& cost) {
                                  return cost.second.expression.coefficientOf(basic) != 0;
                              });
    makeBasic(basic, std::move(zero));
    addToCosts(handle, 1);
    if (changesCosts || !isOptimal_)
        optimize();
    return handle;
}

void SimplexSolver::remove(const Handle& handle) {
    addToCosts(handle, -1);
    if (!findRow(handle.excess) && !findRow(handle.shortfall)) {
        // Once the excess is basic, its row alone holds the goal. It is free to move either way now.
        Variable leaving = findLimitingRow(handle.excess, 1);
        if (leaving == none)
            leaving = findLimitingRow(handle.excess, -1);
        const std::uint64_t bit = bitOf(handle.excess);
        for (auto row = rows_.begin(); leaving == none && row != rows_.end(); ++row) {
            if ((row->mentions & bit) != 0 && row->value.coefficientOf(handle.excess) != 0)
                leaving = row->basic;
        }
        if (leaving != none)
            pivot(handle.excess, leaving);
    }
    std::erase_if(
        rows_, [&](const Row& row) { return row.basic == handle.excess || row.basic == handle.shortfall; });
    optimize();
}

double SimplexSolver::valueOf(Variable variable) const {
    const Row* row = findRow(variable);
    return row ? row->value.constant : 0;
}

double SimplexSolver::errorAt(float priority) const {
    const auto cost = costs_.find(priority);
    return cost == costs_.end() ? 0 : cost->second.expression.constant;
}

SimplexSolver SimplexSolver::renamed(const std::function<Variable(Variable)>& rename) const {
    const auto renamedVariable = [&](Variable variable) {
        return isError(variable) ? variable : rename(variable);
    };
    const auto renamedExpression = [&](const Expression& expression) {
        Expression result{.constant = expression.constant};
        result.terms.reserve(expression.terms.size());
        for (const auto& [variable, coefficient] : expression.terms)
            result.terms.emplace_back(renamedVariable(variable), coefficient);
        return result;
    };
    SimplexSolver result;
    result.rows_.reserve(rows_.size());
    for (const Row& row : rows_) {
        Expression value = renamedExpression(row.value);
        const std::uint64_t mentions = mentionsOf(value);
        result.rows_.push_back({renamedVariable(row.basic), mentions, std::move(value)});
    }
    for (const auto& [priority, cost] : costs_)
        result.costs_.emplace(priority, Cost{renamedExpression(cost.expression), cost.hasFallingError});
    result.nextErrorVariable_ = nextErrorVariable_;
    result.isOptimal_ = isOptimal_;
    return result;
}

std::size_t SimplexSolver::termCount() const {
    std::size_t count = 0;
    for (const Row& row : rows_)
        count += row.value.terms.size() + 1;
    for (const auto& [priority, cost] : costs_)
        count += cost.expression.terms.size() + 1;
    return count;
}

void SimplexSolver::Cost::noteFallingErrors() {
    const auto errors = std::ranges::lower_bound(expression.terms, firstErrorVariable, {}, &Term::first);
    hasFallingError =
        std::any_of(errors, expression.terms.end(), [](const Term& term) { return term.second < 0; });
}

void SimplexSolver::addToCosts(const Handle& handle, double factor) {
    for (const auto& [variable, priority] : {std::pair(handle.excess, handle.priorityAbove),
                                             std::pair(handle.shortfall, handle.priorityBelow)}) {
        if (!(priority > 0))
            continue;
        if (const Row* row = findRow(variable))
            costs_[priority].expression.add(row->value, factor);
        else
            costs_[priority].expression.add(variable, factor);
        costs_[priority].noteFallingErrors();
    }
}

/// Solves `zero` = 0 for `variable` and replaces that variable everywhere.
void SimplexSolver::makeBasic(Variable variable, Expression zero) {
    const double coefficient = zero.coefficientOf(variable);
    zero.add(variable, -coefficient);
    Expression value;
    value.add(zero, -1 / coefficient);
    const std::uint64_t bit = bitOf(variable);
    for (Row& row : rows_) {
        if ((row.mentions & bit) != 0 && substitute(row.value, variable, value))
            row.mentions = mentionsOf(row.value);
    }
    for (auto& [priority, cost] : costs_) {
        if (substitute(cost.expression, variable, value))
            cost.noteFallingErrors();
    }
    // A variable that is basic already keeps its row, which only a coefficient that is not a number allows.
    const auto place = std::ranges::lower_bound(rows_, variable, {}, &Row::basic);
    if (place == rows_.end() || place->basic != variable)
        rows_.insert(place, Row{variable, mentionsOf(value), std::move(value)});
}

void SimplexSolver::pivot(Variable entering, Variable leaving) {
    const auto row = std::ranges::lower_bound(rows_, leaving, {}, &Row::basic);
    Expression zero = std::move(row->value);
    rows_.erase(row);
    zero.add(leaving, -1);
    makeBasic(entering, std::move(zero));
}

void SimplexSolver::optimize() {
    isOptimal_ = false;
    for (int count = 0; count < mostPivots; ++count) {
        const Variable entering = findImprovingVariable();
        const Variable leaving = entering == none ? none : findLimitingRow(entering, 1);
        if (leaving == none) {
            isOptimal_ = true;
            return;
        }
        pivot(entering, leaving);
    }
}

/// The lowest variable whose growth lowers the highest cost that it affects at all.
SimplexSolver::Variable SimplexSolver::findImprovingVariable() const {
    // The error terms of each cost, highest first. Each level's terms are read in order, and whether a
    // higher level has a term is found by reading that level alongside, never searching it from the start.
    struct Span {
        std::vector<Term>::const_iterator next, end;
    };
    thread_local std::vector<Span> levels, above;
    levels.clear();
    for (const auto& [priority, cost] : costs_) {
        const std::vector<Term>& terms = cost.expression.terms;
        levels.push_back(
            {std::ranges::lower_bound(terms, firstErrorVariable, {}, &Term::first), terms.cend()});
    }
    Variable lowest = none;
    auto cost = costs_.cbegin();
    for (size_t level = 0; level < levels.size(); ++level, ++cost) {
        if (!cost->second.hasFallingError)
            continue;
        above.assign(levels.begin(), levels.begin() + static_cast<long>(level));
        const auto isInAbove = [&](Variable variable) {
            return std::ranges::any_of(above, [&](Span& higher) {
                while (higher.next != higher.end && higher.next->first < variable)
                    ++higher.next;
                return higher.next != higher.end && higher.next->first == variable;
            });
        };
        for (auto term = levels[level].next; term != levels[level].end && term->first < lowest; ++term) {
            if (term->second < 0 && !isInAbove(term->first)) {
                lowest = term->first;
                break;
            }
        }
    }
    return lowest;
}

/// The basic error variable that reaches zero first as `entering` moves in `direction`.
SimplexSolver::Variable SimplexSolver::findLimitingRow(Variable entering, double direction) const {
    Variable limiting = none;
    double shortest = std::numeric_limits<double>::infinity();
    const std::uint64_t bit = bitOf(entering);
    for (auto row = std::ranges::lower_bound(rows_, firstErrorVariable, {}, &Row::basic); row != rows_.end();
         ++row) {
        if ((row->mentions & bit) == 0)
            continue;
        const double rate = row->value.coefficientOf(entering) * direction;
        if (rate < 0 && row->value.constant / -rate < shortest - negligible) {
            shortest = row->value.constant / -rate;
            limiting = row->basic;
        }
    }
    return limiting;
}

} // namespace platform
