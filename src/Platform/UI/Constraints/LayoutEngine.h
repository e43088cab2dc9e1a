#pragma once

#include "Platform/UI/Constraints/NSLayoutConstraint.h"
#include "Platform/UI/Constraints/SimplexSolver.h"

namespace platform {

class UILayoutGuide;

/// Lays out one island of views (see `ViewConstraints`).
///
/// Each time, it lists the goals that the island has now and tells the solver only how they differ from the
/// last list. So nothing has to report what changed, only that something did. An item's variables are its
/// alignment rectangle in its parent's coordinates.
class LayoutEngine {
public:
    struct Fitting {
        CGSize size;
        UILayoutPriority horizontalPriority;
        UILayoutPriority verticalPriority;
    };

    explicit LayoutEngine(UIView& root) : root_(root) {}

    /// Lets the island's views rebuild the constraints they have asked to.
    void updateConstraints();

    /// Solves, and gives every constraint-placed view and guide its frame.
    void layOut();

    /// The size of the root that comes closest to `fitting`. Moves nothing.
    CGSize fittingSize(const Fitting& fitting);

private:
    using Expression = SimplexSolver::Expression;
    enum class Part { x, y, width, height };
    enum class Reason { constraint, position, notNegative, intrinsicSize };
    /// The identifier of an item or a constraint, why it has the goal, and for which part, in one number that
    /// sorts as the three would one after another: goals are removed in this order.
    using Key = uint64_t;
    static Key keyOf(uint64_t identifier, Reason reason, Part part) {
        return identifier << 4 | static_cast<uint64_t>(reason) << 2 | static_cast<uint64_t>(part);
    }

    struct Wanted {
        Key key;
        SimplexSolver::Goal goal;
        const NSLayoutConstraint* constraint;
    };
    struct Installed {
        SimplexSolver::Goal goal;
        /// None while the goal is dropped because it cannot be met.
        std::optional<SimplexSolver::Handle> handle;
        uint64_t lastWanted;
    };

    template <class Visit>
    void forEachMember(UIView& view, const Visit& visit);
    void solve(const std::optional<Fitting>& fitting);
    bool noteSolvedWidths();
    void reconcile();
    void install(const Wanted& wanted, Installed& entry, bool isRetry);

    void listGoals(const std::optional<Fitting>& fitting);
    void listRootGoals(const std::optional<Fitting>& fitting);
    void listViewGoals(UIView& view);
    void listGuideGoals(UILayoutGuide& guide);
    void listConstraint(const NSLayoutConstraint& constraint, const UIView& container);
    void pin(UIView& view);
    void want(const LayoutItem& item, Reason reason, Part part, CGFloat value, float above, float below);
    Expression expressionFor(LayoutItem& item, NSLayoutAttribute attribute, const UIView& container);
    Expression baselineExpression(UIView& view, NSLayoutAttribute attribute, const UIView& container);

    static SimplexSolver::Variable variable(const LayoutItem& item, Part part);
    CGRect solvedRect(const LayoutItem& item) const;

    UIView& root_;
    SimplexSolver solver_;
    std::map<Key, Installed> installed_;
    uint64_t round_ = 0;

    // Of the latest listing.
    std::vector<Wanted> wanted_;
    std::vector<UIView*> placedViews_;
    std::vector<UILayoutGuide*> placedGuides_;
    std::vector<const UIView*> pinnedViews_;

    /// For the views whose height depends on their width, the width that it was worked out for.
    std::map<uint64_t, CGFloat> wrappingWidths_;
};

} // namespace platform
