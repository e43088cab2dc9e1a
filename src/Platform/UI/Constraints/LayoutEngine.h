#pragma once

#include "Platform/UI/Constraints/NSLayoutConstraint.h"
#include "Platform/UI/Constraints/SimplexSolver.h"

#include <memory>

namespace platform {

class UILayoutGuide;

/// Lays out one island of views (see `ViewConstraints`).
///
/// Each time, it lists the goals that the island has now and tells the solver only how they differ from the
/// last list. So nothing has to report what changed, only that something did. An item's variables are its
/// alignment rectangle in its parent's coordinates.
///
/// A large island remembers what each of its solves came to, with its items told apart only by their order
/// of making. An island made again in the same way (a screen opened once more) that lists the same goals in
/// the same order of solves takes those results instead of solving, and they are the very numbers that
/// solving would give, as the solver's work depends on nothing but the goals and the order of the variables.
class LayoutEngine {
public:
    LayoutEngine(const LayoutEngine&) = delete;
    LayoutEngine& operator=(const LayoutEngine&) = delete;
    ~LayoutEngine();

    struct Fitting {
        CGSize size;
        UILayoutPriority horizontalPriority;
        UILayoutPriority verticalPriority;
    };

    explicit LayoutEngine(UIView& root);

    /// Lets the island's views rebuild the constraints they have asked to.
    void updateConstraints();

    /// Solves, and gives every constraint-placed view and guide its frame.
    void layOut();

    /// The size of the root that comes closest to `fitting`. Moves nothing.
    CGSize fittingSize(const Fitting& fitting);

    /// Whether islands made from now on remember their solves; on unless set. The layout is the same either
    /// way, to the bit.
    static bool remembersSolves();
    static void setRemembersSolves(bool remembers);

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

    /// What a solve came to, remembered for islands of the same shape.
    struct Step;
    /// The steps of one island's first solve and of those that came after it.
    struct Tree;
    /// Every island's remembered steps.
    struct Memory;
    static Memory& memory();
    /// A wanted goal with every identifier replaced by its rank among the island's identifiers.
    struct RankedGoal {
        Key key;
        SimplexSolver::Goal goal;
    };

    template <class Visit>
    void forEachMember(UIView& view, const Visit& visit);
    void solve(const std::optional<Fitting>& fitting);
    bool noteSolvedWidths();
    void reconcile();
    /// Answers the goals of `wanted_` that were dropped and should be complained of, by their place in it.
    std::vector<size_t> reconcileBySolving();
    /// Answers whether it should be complained of.
    bool install(const Wanted& wanted, Installed& entry, bool isRetry);
    static void complain(const Wanted& wanted);

    /// Gives the identifiers that the goals name for the first time their ranks, and ranks the goals.
    void noteIdentifiers();
    bool isWanted(const Step& step) const;
    std::optional<uint64_t> findRank(uint64_t identifier) const;
    uint64_t rankOf(uint64_t identifier) const;
    SimplexSolver::Variable rankedVariable(SimplexSolver::Variable variable) const;
    SimplexSolver::Variable identifiedVariable(SimplexSolver::Variable variable) const;
    Key identifiedKey(Key key) const;
    SimplexSolver::Goal renamed(SimplexSolver::Goal goal,
                                SimplexSolver::Variable (LayoutEngine::*rename)(SimplexSolver::Variable)
                                    const) const;
    void remember(std::vector<size_t> complaints);
    void takeUpRememberedState();
    double valueOf(SimplexSolver::Variable variable) const;

    void listGoals(const std::optional<Fitting>& fitting);
    void listRootGoals(const std::optional<Fitting>& fitting);
    void listViewGoals(UIView& view);
    void listGuideGoals(UILayoutGuide& guide);
    void listConstraint(const NSLayoutConstraint& constraint, const UIView& container);
    void pin(UIView& view);
    Wanted& want(const LayoutItem& item, Reason reason, Part part, CGFloat value, float above, float below);
    Wanted& nextWanted();
    double addTerms(Expression& expression, double factor, LayoutItem& item, NSLayoutAttribute attribute,
                    const UIView& container);
    double addBaselineTerms(Expression& expression, double factor, UIView& view, NSLayoutAttribute attribute,
                            const UIView& container);

    static SimplexSolver::Variable variable(const LayoutItem& item, Part part);
    CGRect solvedRect(const LayoutItem& item) const;

    UIView& root_;
    SimplexSolver solver_;
    std::map<Key, Installed> installed_;
    uint64_t round_ = 0;

    // Of the latest listing.
    std::vector<Wanted> wanted_;
    size_t wantedCount_ = 0;
    Expression expressionBeingMade_;
    std::vector<UIView*> placedViews_;
    std::vector<UILayoutGuide*> placedGuides_;
    std::vector<const UIView*> pinnedViews_;

    /// For the views whose height depends on their width, the width that it was worked out for.
    std::map<uint64_t, CGFloat> wrappingWidths_;

    /// Whether each solve so far is remembered, so that the next may be too.
    bool isFollowingSteps_ = true;
    /// The remembered steps that the island has taken, from its first solve.
    std::vector<std::shared_ptr<Step>> path_;
    /// The goals of the last of them, by rank.
    std::vector<RankedGoal> rankedNow_;
    /// Whether the solver is behind, the state being that of the last step.
    bool isReplaying_ = false;
    /// Every identifier that the island's goals have named, by rank: in the order of the steps that first
    /// named them, and of the identifiers within a step.
    std::vector<uint64_t> identifiers_;
    /// The same, as identifiers and their ranks in the order of the identifiers.
    std::vector<std::pair<uint64_t, uint64_t>> ranksByIdentifier_;
    /// Of the latest listing: see `Step::freshPlaces`.
    std::vector<size_t> freshPlaces_;
    /// The ranks of the identifiers in `wanted_`, in order: each goal's key, then its terms.
    std::vector<uint64_t> wantedRanks_;
};

} // namespace platform
