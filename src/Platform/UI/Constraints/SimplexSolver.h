#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <vector>

namespace platform {

/// An incremental simplex solver for linear goals with priorities. Knows nothing of views.
///
/// A goal wants its expression to be zero, and has one priority for being above zero and another for being
/// below; an inequality has only one. The solver makes the error of the highest priority as small as it can
/// be, then that of the next, and so on. As every goal may be missed, the tableau is always feasible and
/// adding a goal cannot fail.
class SimplexSolver {
public:
    /// Any number below 2⁶³ that the caller likes. A variable that no goal determines is 0.
    using Variable = std::uint64_t;

    struct Expression {
        /// Sorted by variable, without zero coefficients.
        std::vector<std::pair<Variable, double>> terms;
        double constant = 0;

        void add(Variable variable, double coefficient);
        void add(const Expression& other, double factor);
        double coefficientOf(Variable variable) const;
        bool operator==(const Expression&) const = default;
    };

    struct Goal {
        Expression expression;
        /// 0 means that this side is as good as zero.
        float priorityAbove = 0;
        float priorityBelow = 0;

        bool operator==(const Goal&) const = default;
    };

    struct Handle {
        Variable excess;
        Variable shortfall;
        float priorityAbove;
        float priorityBelow;
    };

    Handle add(const Goal& goal);
    void remove(const Handle& handle);

    double valueOf(Variable variable) const;

    /// The sum of the errors at exactly this priority.
    double errorAt(float priority) const;

    /// The same solver with each of the caller's variables replaced by `rename` of it. Renaming that keeps
    /// the order of the variables leaves everything it does next the same, to the last bit of every value.
    SimplexSolver renamed(const std::function<Variable(Variable)>& rename) const;

    /// How many terms the solver holds, a measure of its size.
    std::size_t termCount() const;

private:
    static constexpr Variable firstErrorVariable = Variable{1} << 63;

    /// Error variables cannot be negative; the caller's variables can.
    static bool isError(Variable variable) { return variable >= firstErrorVariable; }

    /// A basic variable, in terms of the others.
    struct Row {
        Variable basic;
        /// One bit for each variable that may have a term in `value`: replacing a variable passes over most
        /// rows without searching them.
        std::uint64_t mentions;
        Expression value;
    };

    static std::uint64_t bitOf(Variable variable);
    static std::uint64_t mentionsOf(const Expression& expression);
    const Row* findRow(Variable variable) const;
    Row* findRow(Variable variable);

    void addToCosts(const Handle& handle, double factor);
    void makeBasic(Variable variable, Expression zero);
    void pivot(Variable entering, Variable leaving);
    void optimize();
    Variable findImprovingVariable() const;
    Variable findLimitingRow(Variable entering, double direction) const;

    /// Each basic variable in terms of the others, which are all zero; sorted by the basic variable.
    std::vector<Row> rows_;
    /// The errors of one priority, in terms of the variables that are not basic.
    struct Cost {
        Expression expression;
        /// Whether an error variable has a negative coefficient, as only then can this level be lowered.
        bool hasFallingError = false;

        void noteFallingErrors();
    };
    std::map<float, Cost, std::greater<>> costs_;
    Variable nextErrorVariable_ = firstErrorVariable;
    /// False after a search for a better tableau gave up before it found none.
    bool isOptimal_ = true;
};

} // namespace platform
