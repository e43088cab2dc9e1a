#include "Platform/UI/Constraints/SimplexSolver.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace platform {
namespace {

using Term = std::pair<SimplexSolver::Variable, double>;

// Coefficients this small are what rounding leaves of a cancellation.
constexpr double negligible = 1e-8;

// The choice of pivots cannot cycle in exact arithmetic. This stops it if rounding ever makes it.
constexpr int mostPivots = 10'000;

constexpr SimplexSolver::Variable none = std::numeric_limits<SimplexSolver::Variable>::max();

void substitute(SimplexSolver::Expression& target, SimplexSolver::Variable variable,
                const SimplexSolver::Expression& value) {
    if (const double coefficient = target.coefficientOf(variable); coefficient != 0) {
        target.add(variable, -coefficient);
        target.add(value, coefficient);
    }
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
    for (const auto& [variable, coefficient] : other.terms)
        add(variable, coefficient * factor);
}

double SimplexSolver::Expression::coefficientOf(Variable variable) const {
    const auto term = std::ranges::lower_bound(terms, variable, {}, &Term::first);
    return term != terms.end() && term->first == variable ? term->second : 0;
}

SimplexSolver::Handle SimplexSolver::add(const Goal& goal) {
    const Handle handle{nextErrorVariable_, nextErrorVariable_ + 1, goal.priorityAbove, goal.priorityBelow};
    nextErrorVariable_ += 2;

    // expression − excess + shortfall = 0, in terms of variables that are not basic.
    Expression zero{.constant = goal.expression.constant};
    for (const auto& [variable, coefficient] : goal.expression.terms) {
        if (const auto row = rows_.find(variable); row != rows_.end())
            zero.add(row->second, coefficient);
        else
            zero.add(variable, coefficient);
    }
    zero.add(handle.excess, -1);
    zero.add(handle.shortfall, 1);

    // A variable that is still free meets the goal outright. Otherwise an error variable takes up the gap.
    const Variable first = zero.terms.front().first;
    const Variable basic = !isError(first) ? first : zero.constant >= 0 ? handle.excess : handle.shortfall;
    makeBasic(basic, std::move(zero));
    addToCosts(handle, 1);
    optimize();
    return handle;
}

void SimplexSolver::remove(const Handle& handle) {
    addToCosts(handle, -1);
    if (!rows_.contains(handle.excess) && !rows_.contains(handle.shortfall)) {
        // Once the excess is basic, its row alone holds the goal. It is free to move either way now.
        Variable leaving = findLimitingRow(handle.excess, 1);
        if (leaving == none)
            leaving = findLimitingRow(handle.excess, -1);
        for (auto row = rows_.begin(); leaving == none && row != rows_.end(); ++row) {
            if (row->second.coefficientOf(handle.excess) != 0)
                leaving = row->first;
        }
        if (leaving != none)
            pivot(handle.excess, leaving);
    }
    rows_.erase(handle.excess);
    rows_.erase(handle.shortfall);
    optimize();
}

double SimplexSolver::valueOf(Variable variable) const {
    const auto row = rows_.find(variable);
    return row == rows_.end() ? 0 : row->second.constant;
}

double SimplexSolver::errorAt(float priority) const {
    const auto cost = costs_.find(priority);
    return cost == costs_.end() ? 0 : cost->second.constant;
}

void SimplexSolver::addToCosts(const Handle& handle, double factor) {
    for (const auto& [variable, priority] : {std::pair(handle.excess, handle.priorityAbove),
                                             std::pair(handle.shortfall, handle.priorityBelow)}) {
        if (!(priority > 0))
            continue;
        if (const auto row = rows_.find(variable); row != rows_.end())
            costs_[priority].add(row->second, factor);
        else
            costs_[priority].add(variable, factor);
    }
}

/// Solves `zero` = 0 for `variable` and replaces that variable everywhere.
void SimplexSolver::makeBasic(Variable variable, Expression zero) {
    const double coefficient = zero.coefficientOf(variable);
    zero.add(variable, -coefficient);
    Expression value;
    value.add(zero, -1 / coefficient);
    for (auto& row : rows_)
        substitute(row.second, variable, value);
    for (auto& cost : costs_)
        substitute(cost.second, variable, value);
    rows_.emplace(variable, std::move(value));
}

void SimplexSolver::pivot(Variable entering, Variable leaving) {
    Expression zero = std::move(rows_.extract(leaving).mapped());
    zero.add(leaving, -1);
    makeBasic(entering, std::move(zero));
}

void SimplexSolver::optimize() {
    for (int count = 0; count < mostPivots; ++count) {
        const Variable entering = findImprovingVariable();
        const Variable leaving = entering == none ? none : findLimitingRow(entering, 1);
        if (leaving == none)
            return;
        pivot(entering, leaving);
    }
}

/// The lowest variable whose growth lowers the highest cost that it affects at all.
SimplexSolver::Variable SimplexSolver::findImprovingVariable() const {
    Variable lowest = none;
    for (auto level = costs_.begin(); level != costs_.end(); ++level) {
        for (const Term& term : level->second.terms) {
            if (term.first >= lowest)
                break;
            const auto affects = [&](const auto& higher) {
                return higher.second.coefficientOf(term.first) != 0;
            };
            if (term.second < 0 && isError(term.first) && std::none_of(costs_.begin(), level, affects))
                lowest = term.first;
        }
    }
    return lowest;
}

/// The basic error variable that reaches zero first as `entering` moves in `direction`.
SimplexSolver::Variable SimplexSolver::findLimitingRow(Variable entering, double direction) const {
    Variable limiting = none;
    double shortest = std::numeric_limits<double>::infinity();
    for (auto row = rows_.lower_bound(firstErrorVariable); row != rows_.end(); ++row) {
        const double rate = row->second.coefficientOf(entering) * direction;
        if (rate < 0 && row->second.constant / -rate < shortest - negligible) {
            shortest = row->second.constant / -rate;
            limiting = row->first;
        }
    }
    return limiting;
}

} // namespace platform
