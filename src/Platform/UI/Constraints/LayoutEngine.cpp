/*
 * Turns the constraints, sizes and given frames of a root view and its members into goals for a
 * simplex solver, and places the views by the solution. listGoals writes the goals into wanted_,
 * reconcile makes the solver agree with that list, and a second round follows when wrapping views
 * change width. A large island's solves are kept as a tree of steps that engines share, so one
 * whose goals match, whatever its identifiers, can replay the values without solving. While it
 * replays, solver_ lags behind, and takeUpRememberedState has to catch it up before the next real
 * solve.
 */
#include "Platform/UI/Constraints/LayoutEngine.h"

#include "Platform/Foundation/Log.h"
#include "Platform/UI/Constraints/ViewConstraints.h"
#include "Platform/UI/Views/UIView.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>

namespace platform {
namespace {

// Frames that are given yield to required constraints without complaint, so a view that is too small for
// its contents, as most are before their first layout, overflows instead of breaking a constraint.
constexpr float notNegativePriority = 999.75f;
// Just below notNegativePriority, so where both cannot hold, the given frame gives way before a
// length turns negative.
constexpr float givenFramePriority = 999.5f;

// Below every real priority: they only settle what the constraints leave open.
constexpr float keepSizePriority = 0.5f;
// Weaker than keepSizePriority: a root that nothing else sizes keeps its size instead of shrinking
// to zero.
constexpr float shrinkPriority = 0.25f;

// The solver works in floating point, so a rise of the error this small counts as rounding and not
// as a conflict.
constexpr double toleratedError = 1e-4;

// Stands in for unlimited lengths, which would wipe out the precision of everything else.
constexpr CGFloat longestLength = 1e7;

// An island with fewer goals than this solves faster than remembering it would take.
constexpr size_t fewestRememberedGoals = 64;
// An island that keeps changing, as one that animates, stops being remembered after this many solves.
constexpr size_t mostRememberedSteps = 64;
// Every so many steps keep the whole state of the solver; an island that leaves the remembered steps solves
// again those after the last such step.
constexpr size_t stepsBetweenTableaux = 8;
// What the remembered steps of every island may hold between them, in the solver's terms (about 4 MB).
constexpr size_t mostRememberedTerms = 250'000;

// Turns a NaN into 0 and an infinity into 10,000,000 with its sign, so neither can spread through
// the solver.
CGFloat usable(CGFloat length) {
    return std::isnan(length) ? 0 : std::clamp(length, -longestLength, longestLength);
}

CGRect alignmentRect(const UIView& view) {
    return CGRect::around(view.center(), view.bounds().size).inset(view.alignmentRectInsets());
}

bool followsWritingDirection(NSLayoutAttribute attribute) {
    return attribute == NSLayoutAttribute::leading || attribute == NSLayoutAttribute::trailing;
}

// Leading becomes left, or right when mirrored; trailing the reverse. Other attributes, left and
// right among them, pass unchanged.
NSLayoutAttribute resolved(NSLayoutAttribute attribute, bool isMirrored) {
    if (!followsWritingDirection(attribute))
        return attribute;
    return (attribute == NSLayoutAttribute::leading) != isMirrored ? NSLayoutAttribute::left
                                                                   : NSLayoutAttribute::right;
}

} // namespace

// What one reconcile changed and what came of it. Everything in it is named by rank, the order in
// which an island first met its identifiers, because other views have other identifiers; an island
// built alike then finds its own goals here. The steps after it branch by what was wanted next.
struct LayoutEngine::Step {
    /// Where the identifiers that the step names for the first time fell among those named before, in their
    /// order: with it, ranks are as far apart as identifiers, whatever order they came in.
    std::vector<size_t> freshPlaces;
    /// The goals wanted, all of them for a first step, and for a later one those that differ from the step
    /// before, each by its place in the list.
    std::vector<std::pair<size_t, RankedGoal>> changes;
    // A list that has become shorter shows here alone, as the changes do not record goals dropped
    // from its end.
    size_t wantedCount;
    std::vector<size_t> complaints;
    /// The value of every variable after, by rank.
    std::vector<double> values;

    /// For every few steps, the solver after, by rank, and in the order of their keys the goals installed in
    /// it, as places in the list, with their handles.
    struct Tableau {
        SimplexSolver solver;
        std::vector<std::pair<size_t, std::optional<SimplexSolver::Handle>>> installed;
    };
    // Present on the first step and on every eighth after it, which bounds how much has to be
    // solved again.
    std::optional<Tableau> tableau;

    /// None once the tree is forgotten.
    Tree* tree;
    std::vector<std::shared_ptr<Step>> next;
};

struct LayoutEngine::Tree {
    std::shared_ptr<Step> first;
    size_t termCount = 0;
    uint64_t lastUse = 0;
};

struct LayoutEngine::Memory {
    // Steps point back to their tree, so a tree must keep its address when this vector grows or
    // loses an entry.
    std::vector<std::unique_ptr<Tree>> trees;
    size_t termCount = 0;
    uint64_t clock = 0;

    // Drops whole trees, the longest unused first, until the budget is met. A tree that alone
    // exceeds the budget goes too, even if it was just extended; its engine sees the null pointer
    // at the next reconcile.
    void forgetTheLeastRecentlyUsed() {
        while (termCount > mostRememberedTerms && !trees.empty()) {
            const auto oldest = std::ranges::min_element(trees, {}, &Tree::lastUse);
            termCount -= (*oldest)->termCount;
            // Islands that stand on its steps keep them, but remember no more.
            for (const auto& step : allSteps(*(*oldest)->first))
                step->tree = nullptr;
            trees.erase(oldest);
        }
    }

    static std::vector<Step*> allSteps(Step& first) {
        std::vector<Step*> steps{&first};
        // Counts by index because the list grows while it is walked, which would invalidate its
        // iterators.
        for (size_t index = 0; index < steps.size(); ++index)
            for (const auto& next : steps[index]->next)
                steps.push_back(next.get());
        return steps;
    }
};

LayoutEngine::Memory& LayoutEngine::memory() {
    static Memory memory;
    return memory;
}

namespace {

bool& remembersSolvesSetting() {
    static bool remembers = true;
    return remembers;
}

} // namespace

bool LayoutEngine::remembersSolves() {
    return remembersSolvesSetting();
}

// An engine reads the setting when it is made, so a change does not reach those that exist.
void LayoutEngine::setRemembersSolves(bool remembers) {
    remembersSolvesSetting() = remembers;
}

LayoutEngine::LayoutEngine(UIView& root) : root_(root), isFollowingSteps_(remembersSolves()) {}
LayoutEngine::~LayoutEngine() = default;

template <class Visit>
void LayoutEngine::forEachMember(UIView& view, const Visit& visit) {
    visit(view);
    // The size is read again on every pass and the subview is retained, because a visit can run a
    // view's own code. A subview that hosts its own island is skipped with all below it; its own
    // engine covers them.
    for (size_t index = 0; index < view.subviews().size(); ++index) {
        const Ref<UIView> subview = view.subviews()[index];
        if (!ViewConstraints::of(*subview).isHost())
            forEachMember(*subview, visit);
    }
}

void LayoutEngine::updateConstraints() {
    forEachMember(root_, [](UIView& view) { view.updateConstraintsIfNeeded(); });
}

void LayoutEngine::layOut() {
    solve(std::nullopt);

    const CGFloat scale = DeviceProfile::current()->screenScale;
    for (UILayoutGuide* guide : placedGuides_)
        guide->solvedFrame_ = solvedRect(*guide);

    // Placing a view runs its code, which may release others.
    std::vector<std::pair<Ref<UIView>, CGRect>> frames;
    for (UIView* view : placedViews_) {
        // The solver deals in alignment rectangles; the negated insets lead back to the frame
        // around them.
        const CGRect exact = solvedRect(*view).inset(-view->alignmentRectInsets());
        CGRect frame{roundToScale(exact.origin.x, scale), roundToScale(exact.origin.y, scale),
                     roundToScale(exact.size.width, scale), roundToScale(exact.size.height, scale)};
        // The goals fix the root's size but not its position, so it stays where its centre and
        // bounds put it.
        if (view == &root_)
            frame.origin = CGRect::around(view->center(), view->bounds().size).origin;
        frames.emplace_back(retained(view), frame);
    }
    for (const auto& [view, frame] : frames)
        view->placeAt(frame);
}

// Measures without placing anything: listGoals leaves the members' solving marks alone when it
// gets a fitting. The goals for it stay in the solver until the next reconcile replaces them. The
// size is rounded up so that the contents still fit.
CGSize LayoutEngine::fittingSize(const Fitting& fitting) {
    updateConstraints();
    solve(fitting);
    const CGSize size = solvedRect(root_).inset(-root_.alignmentRectInsets()).size;
    return {ceilToScale(size.width, 0), ceilToScale(size.height, 0)};
}

void LayoutEngine::solve(const std::optional<Fitting>& fitting) {
    listGoals(fitting);
    reconcile();
    // A wrapping view's height depends on a width that is known only after solving. If a label's
    // height was for 300 and it comes out 200 wide, the second listing asks for its height at 200.
    // There is one repeat at most, and the widths are kept for the next solve.
    if (noteSolvedWidths()) {
        listGoals(fitting);
        reconcile();
    }
}

/// Answers whether a view that wraps has come out at another width than its height was for.
bool LayoutEngine::noteSolvedWidths() {
    std::map<uint64_t, CGFloat> widths;
    for (const UIView* view : placedViews_) {
        // Rounded, so that noise in the last digits does not cause a second round.
        if (view->intrinsicHeightDependsOnWidth())
            widths[view->layoutIdentifier()] = roundToScale(solvedRect(*view).width(), 0);
    }
    return std::exchange(wrappingWidths_, widths) != widths;
}

void LayoutEngine::reconcile() {
    // Only a large island is remembered, from its first solve on.
    if (isFollowingSteps_ && path_.empty() && (round_ > 0 || wanted_.size() < fewestRememberedGoals))
        isFollowingSteps_ = false;
    // Ends remembering after 64 steps, or once the tree under the island has been forgotten, as
    // new steps would have nothing to hang on.
    if (isFollowingSteps_ && !path_.empty() && (path_.size() >= mostRememberedSteps || !path_.back()->tree))
        isFollowingSteps_ = false;
    if (isFollowingSteps_)
        noteIdentifiers();
    if (!isFollowingSteps_) {
        // Has to come before the path is cleared, since the solver's state is rebuilt from it.
        takeUpRememberedState();
        path_.clear();
        rankedNow_.clear();
        for (const size_t index : reconcileBySolving())
            complain(wanted_[index]);
        return;
    }

    Memory& memory = LayoutEngine::memory();
    std::shared_ptr<Step> next;
    if (!path_.empty()) {
        const auto found =
            std::ranges::find_if(path_.back()->next, [&](const auto& step) { return isWanted(*step); });
        next = found == path_.back()->next.end() ? nullptr : *found;
    } else {
        const auto found =
            std::ranges::find_if(memory.trees, [&](const auto& tree) { return isWanted(*tree->first); });
        next = found == memory.trees.end() ? nullptr : (*found)->first;
    }
    if (next) {
        // A match is replayed: the goals by rank advance by the step's changes, and valueOf reads
        // the step's values from here on. The solver is not touched. The complaints are places in
        // the list, so they are logged for this island's own constraints.
        rankedNow_.resize(next->wantedCount);
        for (const auto& [index, goal] : next->changes)
            rankedNow_[index] = goal;
        next->tree->lastUse = ++memory.clock;
        path_.push_back(std::move(next));
        isReplaying_ = true;
        for (const size_t index : path_.back()->complaints)
            complain(wanted_[index]);
        return;
    }

    // After a replay the solver still holds an older state, and the new goals must be compared
    // with the latest one.
    takeUpRememberedState();
    std::vector<size_t> complaints = reconcileBySolving();
    for (const size_t index : complaints)
        complain(wanted_[index]);
    remember(std::move(complaints));
}

// Gives new identifiers a rank and fills wantedRanks_ with one rank for the key of each goal,
// followed by one for each of its terms. isWanted and remember read that list in the same order,
// so the three walks must stay alike.
void LayoutEngine::noteIdentifiers() {
    constexpr uint64_t fresh = std::numeric_limits<uint64_t>::max();
    thread_local std::vector<uint64_t> freshIdentifiers;
    freshIdentifiers.clear();
    wantedRanks_.clear();
    // A view's goals come one after another, so most identifiers are the one before.
    uint64_t lastIdentifier = fresh, lastRank = fresh;
    const auto note = [&](uint64_t identifier) {
        if (identifier != lastIdentifier) {
            lastIdentifier = identifier;
            lastRank = findRank(identifier).value_or(fresh);
        }
        if (lastRank == fresh)
            freshIdentifiers.push_back(identifier);
        wantedRanks_.push_back(lastRank);
    };
    for (const Wanted& wanted : wanted_) {
        note(wanted.key >> 4);
        for (const auto& term : wanted.goal.expression.terms)
            note(term.first >> 2);
    }
    freshPlaces_.clear();
    if (freshIdentifiers.empty())
        return;

    std::ranges::sort(freshIdentifiers);
    freshIdentifiers.erase(std::ranges::unique(freshIdentifiers).begin(), freshIdentifiers.end());
    // With 10 and 30 known as ranks 0 and 1, new identifiers 20 and 40 get the places 1 and 2 and
    // the ranks 2 and 3. Places are taken before any is added, so they refer to the old order
    // alone.
    for (const uint64_t identifier : freshIdentifiers)
        freshPlaces_.push_back(
            static_cast<size_t>(std::ranges::lower_bound(ranksByIdentifier_, identifier, {},
                                                         &std::pair<uint64_t, uint64_t>::first) -
                                ranksByIdentifier_.begin()));
    const size_t seen = ranksByIdentifier_.size();
    for (const uint64_t identifier : freshIdentifiers) {
        ranksByIdentifier_.emplace_back(identifier, identifiers_.size());
        identifiers_.push_back(identifier);
    }
    // The binary search in findRank needs the pairs sorted by identifier; both halves are sorted
    // already.
    std::ranges::inplace_merge(ranksByIdentifier_, ranksByIdentifier_.begin() + static_cast<ptrdiff_t>(seen));

    size_t place = 0;
    const auto rank = [&](uint64_t identifier) {
        if (wantedRanks_[place] == fresh)
            wantedRanks_[place] = rankOf(identifier);
        ++place;
    };
    // A second walk over the same goals fills the gaps that the first one left at new identifiers.
    for (const Wanted& wanted : wanted_) {
        rank(wanted.key >> 4);
        for (const auto& term : wanted.goal.expression.terms)
            rank(term.first >> 2);
    }
}

namespace {

// Compares the bits, so 0.0 differs from -0.0 and a NaN equals itself. A replay then stands for
// exactly the same input, not a nearly equal one.
bool isSame(double one, double other) {
    return std::bit_cast<uint64_t>(one) == std::bit_cast<uint64_t>(other);
}

bool isSame(const SimplexSolver::Goal& one, const SimplexSolver::Goal& other) {
    return one.priorityAbove == other.priorityAbove && one.priorityBelow == other.priorityBelow &&
           isSame(one.expression.constant, other.expression.constant) &&
           std::ranges::equal(
               one.expression.terms, other.expression.terms, [](const auto& term, const auto& otherTerm) {
                   return term.first == otherTerm.first && isSame(term.second, otherTerm.second);
               });
}

} // namespace

/// Whether `step`, coming after where the island stands, came of the goals wanted now, to the bit.
bool LayoutEngine::isWanted(const Step& step) const {
    if (step.wantedCount != wanted_.size() || step.freshPlaces != freshPlaces_)
        return false;
    // The changes are in ascending order of place, so one pass suffices: a goal comes from the
    // next change if that is for this place, and otherwise from the state before.
    auto change = step.changes.cbegin();
    auto rank = wantedRanks_.cbegin();
    for (size_t index = 0; index < wanted_.size(); ++index) {
        const bool isChanged = change != step.changes.cend() && change->first == index;
        if (!isChanged && index >= rankedNow_.size())
            return false;
        const RankedGoal& ranked = isChanged ? (change++)->second : rankedNow_[index];
        const Wanted& wanted = wanted_[index];
        const SimplexSolver::Goal& goal = wanted.goal;
        // The low 4 bits of a key hold its reason and part and the rest the identifier, so the
        // rank replaces the identifier alone. Terms work the same way with 2 low bits.
        if (ranked.key != (*rank++ << 4 | (wanted.key & 15)) ||
            ranked.goal.priorityAbove != goal.priorityAbove ||
            ranked.goal.priorityBelow != goal.priorityBelow ||
            !isSame(ranked.goal.expression.constant, goal.expression.constant) ||
            ranked.goal.expression.terms.size() != goal.expression.terms.size())
            return false;
        for (size_t term = 0; term < goal.expression.terms.size(); ++term) {
            const auto& [variable, coefficient] = goal.expression.terms[term];
            const auto& [rankedVariable, rankedCoefficient] = ranked.goal.expression.terms[term];
            if (rankedVariable != (*rank++ << 2 | (variable & 3)) || !isSame(rankedCoefficient, coefficient))
                return false;
        }
    }
    return true;
}

std::optional<uint64_t> LayoutEngine::findRank(uint64_t identifier) const {
    const auto found =
        std::ranges::lower_bound(ranksByIdentifier_, identifier, {}, &std::pair<uint64_t, uint64_t>::first);
    if (found == ranksByIdentifier_.end() || found->first != identifier)
        return std::nullopt;
    return found->second;
}

// Only for identifiers that noteIdentifiers has ranked; for another one there is no value to read.
uint64_t LayoutEngine::rankOf(uint64_t identifier) const {
    return *findRank(identifier);
}

SimplexSolver::Variable LayoutEngine::rankedVariable(SimplexSolver::Variable variable) const {
    return rankOf(variable >> 2) << 2 | (variable & 3);
}

SimplexSolver::Variable LayoutEngine::identifiedVariable(SimplexSolver::Variable variable) const {
    return identifiers_[variable >> 2] << 2 | (variable & 3);
}

LayoutEngine::Key LayoutEngine::identifiedKey(Key key) const {
    return identifiers_[key >> 4] << 4 | (key & 15);
}

SimplexSolver::Goal
LayoutEngine::renamed(SimplexSolver::Goal goal,
                      SimplexSolver::Variable (LayoutEngine::*rename)(SimplexSolver::Variable) const) const {
    for (auto& term : goal.expression.terms)
        term.first = (this->*rename)(term.first);
    return goal;
}

void LayoutEngine::remember(std::vector<size_t> complaints) {
    auto step = std::make_shared<Step>();
    const bool isFirst = path_.empty();
    // The path's length is the place the new step will take, so steps 0, 8, 16 and so on keep the
    // solver.
    if (path_.size() % stepsBetweenTableaux == 0) {
        // Every installed goal is one of those wanted, which is all that the step keeps of it.
        Step::Tableau& tableau = step->tableau.emplace();
        std::vector<std::pair<Key, size_t>> byKey;
        byKey.reserve(wanted_.size());
        for (size_t index = 0; index < wanted_.size(); ++index)
            byKey.emplace_back(wanted_[index].key, index);
        std::ranges::sort(byKey);
        tableau.installed.reserve(installed_.size());
        for (const auto& [key, entry] : installed_) {
            // Several wanted goals can share a key. The search starts at the first of them and
            // goes on to the one whose goal was really installed.
            auto candidate = std::ranges::lower_bound(byKey, std::pair(key, size_t{0}));
            while (candidate != byKey.end() && candidate->first == key &&
                   wanted_[candidate->second].goal != entry.goal)
                ++candidate;
            // Without a match the step cannot describe the solver, so the island stops being
            // remembered. The solver itself is up to date and goes on from there.
            if (candidate == byKey.end() || candidate->first != key) {
                isFollowingSteps_ = false;
                path_.clear();
                rankedNow_.clear();
                return;
            }
            tableau.installed.emplace_back(candidate->second, entry.handle);
        }
        tableau.solver =
            solver_.renamed([&](SimplexSolver::Variable variable) { return rankedVariable(variable); });
    }
    step->freshPlaces = freshPlaces_;

    std::vector<RankedGoal> ranked;
    ranked.reserve(wanted_.size());
    auto rank = wantedRanks_.cbegin();
    for (const Wanted& wanted : wanted_) {
        RankedGoal& goal = ranked.emplace_back(RankedGoal{*rank++ << 4 | (wanted.key & 15), wanted.goal});
        for (auto& term : goal.goal.expression.terms)
            term.first = *rank++ << 2 | (term.first & 3);
    }
    for (size_t index = 0; index < ranked.size(); ++index) {
        // Keeps a goal if its place is new or if its key or content differs from the step before.
        if (index >= rankedNow_.size() || ranked[index].key != rankedNow_[index].key ||
            !isSame(ranked[index].goal, rankedNow_[index].goal))
            step->changes.emplace_back(index, ranked[index]);
    }
    rankedNow_ = std::move(ranked);
    step->wantedCount = wanted_.size();
    step->complaints = std::move(complaints);
    // An identifier owns four variables, so rank 3 has its values at 12 to 15.
    step->values.resize(identifiers_.size() * 4);
    for (size_t index = 0; index < step->values.size(); ++index)
        step->values[index] = solver_.valueOf(identifiedVariable(index));

    // Two plain values are counted as one term of the solver.
    size_t termCount = step->values.size() / 2 + step->freshPlaces.size();
    if (step->tableau)
        termCount += step->tableau->solver.termCount() + step->tableau->installed.size();
    for (const auto& [index, goal] : step->changes)
        termCount += goal.goal.expression.terms.size() + 2;

    Memory& memory = LayoutEngine::memory();
    if (isFirst) {
        auto& tree = memory.trees.emplace_back(std::make_unique<Tree>());
        tree->first = step;
        step->tree = tree.get();
    } else {
        step->tree = path_.back()->tree;
        path_.back()->next.push_back(step);
    }
    step->tree->termCount += termCount;
    step->tree->lastUse = ++memory.clock;
    memory.termCount += termCount;
    path_.push_back(std::move(step));
    // Comes last, when path_ already holds the step: if its own tree is dropped, the step lives on
    // for this engine.
    memory.forgetTheLeastRecentlyUsed();
}

/// Brings the solver up to the step that the island has reached without it: the state of the last step that
/// kept one, then the steps after it solved again in turn.
void LayoutEngine::takeUpRememberedState() {
    if (!std::exchange(isReplaying_, false))
        return;
    // The first step has a tableau, so the search ends. With 14 steps, 0 to 13, it stops at 8, and
    // 9 to 13 are solved again.
    size_t kept = path_.size() - 1;
    while (!path_[kept]->tableau)
        --kept;
    std::vector<RankedGoal> ranked;
    const auto takeStep = [&](const Step& step) {
        ranked.resize(step.wantedCount);
        for (const auto& [index, goal] : step.changes)
            ranked[index] = goal;
    };
    // The changes build on one another, so the goals have to be put together from the first step
    // even though the solver starts at a later one.
    for (size_t step = 0; step <= kept; ++step)
        takeStep(*path_[step]);
    const Step::Tableau& tableau = *path_[kept]->tableau;
    solver_ = tableau.solver.renamed(
        [&](SimplexSolver::Variable variable) { return identifiedVariable(variable); });
    installed_.clear();
    // The keys come in ascending order, as equal fresh places mean that the identifiers are
    // ordered alike in both islands; the hint at the end therefore fits.
    for (const auto& [index, handle] : tableau.installed)
        installed_.emplace_hint(
            installed_.end(), identifiedKey(ranked[index].key),
            Installed{renamed(ranked[index].goal, &LayoutEngine::identifiedVariable), handle, round_});

    // reconcileBySolving reads wanted_, so the current list is set aside while the old ones are
    // solved and put back afterwards.
    std::vector<Wanted> wanted = std::move(wanted_);
    for (size_t step = kept + 1; step < path_.size(); ++step) {
        takeStep(*path_[step]);
        wanted_.clear();
        for (const RankedGoal& goal : ranked)
            wanted_.push_back(
                {identifiedKey(goal.key), renamed(goal.goal, &LayoutEngine::identifiedVariable), nullptr});
        // What it complained of was said when it came.
        reconcileBySolving();
    }
    wanted_ = std::move(wanted);
}

double LayoutEngine::valueOf(SimplexSolver::Variable variable) const {
    if (!isReplaying_)
        return solver_.valueOf(variable);
    const std::optional<uint64_t> rank = findRank(variable >> 2);
    const std::vector<double>& values = path_.back()->values;
    // An identifier without a rank, or one that the step has no values for, counts as 0.
    if (!rank || (*rank << 2 | 3) >= values.size())
        return 0;
    return values[*rank << 2 | (variable & 3)];
}

// Works in three passes: it stamps the installed goals that are still wanted unchanged, removes
// those without this round's stamp, then adds what is new. A goal whose content changed under the
// same key misses the stamp, so it is removed and added again.
std::vector<size_t> LayoutEngine::reconcileBySolving() {
    std::vector<size_t> complaints;
    ++round_;
    for (const Wanted& wanted : wanted_) {
        if (const auto entry = installed_.find(wanted.key);
            entry != installed_.end() && entry->second.goal == wanted.goal)
            entry->second.lastWanted = round_;
    }
    // Removals come first, or an old goal could seem to conflict with the one that replaces it.
    const size_t removedCount = std::erase_if(installed_, [&](const auto& pair) {
        const Installed& entry = pair.second;
        if (entry.lastWanted != round_ && entry.handle)
            solver_.remove(*entry.handle);
        return entry.lastWanted != round_;
    });
    for (size_t index = 0; index < wanted_.size(); ++index) {
        const Wanted& wanted = wanted_[index];
        const auto [entry, isNew] =
            installed_.try_emplace(wanted.key, Installed{wanted.goal, std::nullopt, round_});
        // A goal dropped earlier is tried again if something was removed, since it may fit now. If
        // it fails once more, it is not reported again.
        if ((isNew || (!entry->second.handle && removedCount > 0)) && install(wanted, entry->second, !isNew))
            complaints.push_back(index);
    }
    return complaints;
}

bool LayoutEngine::install(const Wanted& wanted, Installed& entry, bool isRetry) {
    // A goal that conflicts shows as a rise of the error among required ones. It is taken out
    // again, so of two that cannot both hold, the one already installed wins. The entry stays
    // without a handle, which keeps a hopeless goal from being tried at every solve.
    const double errorBefore = solver_.errorAt(UILayoutPriorityRequired);
    entry.handle = solver_.add(wanted.goal);
    if (solver_.errorAt(UILayoutPriorityRequired) - errorBefore <= toleratedError)
        return false;
    solver_.remove(*std::exchange(entry.handle, std::nullopt));
    return !isRetry;
}

void LayoutEngine::complain(const Wanted& wanted) {
    logError("Unsatisfiable constraints; dropping " +
             (wanted.constraint ? wanted.constraint->description() : "an intrinsic size"));
}

void LayoutEngine::listGoals(const std::optional<Fitting>& fitting) {
    // Resets the count but not the list, so nextWanted can reuse the old goals and their storage.
    wantedCount_ = 0;
    placedViews_.clear();
    placedGuides_.clear();
    pinnedViews_.clear();

    listRootGoals(fitting);
    forEachMember(root_, [&](UIView& view) {
        ViewConstraints& state = ViewConstraints::of(view);
        if (&view != &root_) {
            // Laying out settles the members, so their marks are cleared; measuring must leave
            // them for the layout still to come.
            if (!fitting) {
                state.engine_ = nullptr;
                state.needsSolving_ = false;
            }
            if (state.isPlacedByFrame)
                pin(view);
            else
                listViewGoals(view);
        }
        for (const Ref<UILayoutGuide>& guide : state.guides())
            listGuideGoals(*guide);
        for (const Ref<NSLayoutConstraint>& constraint : state.installed())
            listConstraint(*constraint, view);
    });
    wanted_.resize(wantedCount_);
}

void LayoutEngine::listRootGoals(const std::optional<Fitting>& fitting) {
    const bool isSizedByConstraints = fitting || !ViewConstraints::of(root_).isPlacedByFrame;
    const float ownPriority = isSizedByConstraints ? keepSizePriority : givenFramePriority;
    const Fitting wish = fitting.value_or(Fitting{root_.bounds().size, ownPriority, ownPriority});
    const CGSize size = CGRect({}, wish.size).inset(root_.alignmentRectInsets()).size;
    // Caps even a required wish below the required constraints, so a target size that is too small
    // gives way instead of making one of them fail.
    const float horizontal = std::min(wish.horizontalPriority, givenFramePriority);
    const float vertical = std::min(wish.verticalPriority, givenFramePriority);
    want(root_, Reason::position, Part::width, size.width, horizontal, horizontal);
    want(root_, Reason::position, Part::height, size.height, vertical, vertical);
    if (isSizedByConstraints)
        listViewGoals(root_);
}

void LayoutEngine::listViewGoals(UIView& view) {
    placedViews_.push_back(&view);
    const ViewConstraints& state = ViewConstraints::of(view);
    const UIEdgeInsets insets = view.alignmentRectInsets();
    CGSize size = view.intrinsicContentSize();
    // Uses the width from the last solve. Before there is one, the view's intrinsic height stands.
    if (const auto width = wrappingWidths_.find(view.layoutIdentifier());
        width != wrappingWidths_.end() && view.intrinsicHeightDependsOnWidth())
        size.height = view.sizeThatFits({width->second, greatestFiniteLength}).height;

    // Hugging is the price of being wider than the contents, compression resistance that of being
    // narrower. The variables measure the alignment rectangle, so a width of 100 with insets of 2
    // on both sides is wanted as 96.
    if (size.width != UIViewNoIntrinsicMetric)
        want(view, Reason::intrinsicSize, Part::width, size.width - insets.horizontal(), state.hugging[0],
             state.compressionResistance[0]);
    if (size.height != UIViewNoIntrinsicMetric)
        want(view, Reason::intrinsicSize, Part::height, size.height - insets.vertical(), state.hugging[1],
             state.compressionResistance[1]);
    // Being above 0 costs a little, so a length that nothing else determines shrinks to 0.
    for (const Part part : {Part::width, Part::height})
        want(view, Reason::notNegative, part, 0, shrinkPriority, notNegativePriority);
}

void LayoutEngine::listGuideGoals(UILayoutGuide& guide) {
    if (!guide.insetsInOwner_) {
        placedGuides_.push_back(&guide);
        for (const Part part : {Part::width, Part::height})
            want(guide, Reason::notNegative, part, 0, shrinkPriority, notNegativePriority);
        return;
    }
    const UIEdgeInsets insets = guide.insetsInOwner_(*guide.owningView());
    const std::pair<Part, CGFloat> parts[] = {{Part::x, insets.left},
                                              {Part::y, insets.top},
                                              {Part::width, -insets.horizontal()},
                                              {Part::height, -insets.vertical()}};
    // Such a guide hangs on its owner: its position is fixed by the insets, and its lengths also
    // subtract the owner's. With 16 on both sides of an owner 320 wide, the goal makes the guide
    // 288 wide.
    for (const auto& [part, value] : parts) {
        Wanted& wanted =
            want(guide, Reason::position, part, value, UILayoutPriorityRequired, UILayoutPriorityRequired);
        if (part >= Part::width)
            wanted.goal.expression.add(variable(*guide.owningView(), part), -1);
    }
}

void LayoutEngine::listConstraint(const NSLayoutConstraint& constraint, const UIView& container) {
    const NSLayoutAnchor& first = constraint.firstAnchor();
    const std::optional<NSLayoutAnchor>& second = constraint.secondAnchor();
    // Right to left, a constraint on a leading or a trailing edge is read with the x axis reversed.
    const bool isMirrored =
        container.isRightToLeft() &&
        (followsWritingDirection(first.attribute) || (second && followsWritingDirection(second->attribute)));
    // Reversing the axis flips the terms but not the constant. A leading edge 16 after the
    // container's leading edge becomes a right edge 16 before the container's right edge, and the
    // two inequalities keep their sense as well.
    const double direction = isMirrored ? -1 : 1;

    // Made apart and listed after the views that it pins on the way, as they are listed as it is made.
    Expression& expression = expressionBeingMade_;
    // Listing a pinned view can make wanted_ grow and move, so a reference to a goal inside it
    // would not survive the calls to addTerms.
    expression.terms.clear();
    expression.constant = -usable(constraint.constant());
    // addTerms scales the terms by the factor but returns its constant unscaled, so the caller
    // multiplies it.
    expression.constant +=
        addTerms(expression, direction, *first.item, resolved(first.attribute, isMirrored), container) *
        direction;
    if (second) {
        const double factor = -direction * usable(constraint.multiplier());
        expression.constant +=
            addTerms(expression, factor, *second->item, resolved(second->attribute, isMirrored), container) *
            factor;
    }
    Wanted& wanted = nextWanted();
    wanted.key = keyOf(constraint.layoutIdentifier(), Reason::constraint, Part::x);
    wanted.constraint = &constraint;
    std::swap(wanted.goal.expression, expression);
    const float priority = std::min(constraint.priority(), UILayoutPriorityRequired);
    // A side with priority 0 costs nothing: greater-or-equal may exceed its bound freely,
    // less-or-equal may fall short of it, and an equality pays on both sides.
    wanted.goal.priorityAbove = constraint.relation() == NSLayoutRelation::greaterThanOrEqual ? 0 : priority;
    wanted.goal.priorityBelow = constraint.relation() == NSLayoutRelation::lessThanOrEqual ? 0 : priority;
}

/// Ties the variables of a view that is placed by its frame to that frame.
void LayoutEngine::pin(UIView& view) {
    // The walk over the members and several constraints can all reach the same view, so it is
    // listed once for each listing.
    if (std::ranges::find(pinnedViews_, &view) != pinnedViews_.end())
        return;
    pinnedViews_.push_back(&view);
    const CGRect rect = alignmentRect(view);
    const std::pair<Part, CGFloat> parts[] = {{Part::x, rect.origin.x},
                                              {Part::y, rect.origin.y},
                                              {Part::width, rect.size.width},
                                              {Part::height, rect.size.height}};
    for (const auto& [part, value] : parts)
        want(view, Reason::position, part, value, givenFramePriority, givenFramePriority);
}

LayoutEngine::Wanted& LayoutEngine::want(const LayoutItem& item, Reason reason, Part part, CGFloat value,
                                         float above, float below) {
    // States that the variable minus the value should be 0. The reference returned holds until the
    // next goal is listed, which may move the list.
    Wanted& wanted = nextWanted();
    wanted.key = keyOf(item.layoutIdentifier(), reason, part);
    wanted.constraint = nullptr;
    wanted.goal.expression.terms.push_back({variable(item, part), 1});
    wanted.goal.expression.constant = -usable(value);
    wanted.goal.priorityAbove = above;
    wanted.goal.priorityBelow = below;
    return wanted;
}

/// The next goal of the listing, empty. The goals of the last listing lend it their storage.
LayoutEngine::Wanted& LayoutEngine::nextWanted() {
    if (wantedCount_ == wanted_.size())
        wanted_.emplace_back();
    Wanted& wanted = wanted_[wantedCount_++];
    // Only the terms are emptied; the key, constraint, constant and priorities are left from the
    // last listing until the caller sets them.
    wanted.goal.expression.terms.clear();
    return wanted;
}

/// Adds `factor` times an attribute of `item`, measured from the corner of `container`, to `expression`,
/// but for its constant, which it answers.
double LayoutEngine::addTerms(Expression& expression, double factor, LayoutItem& item,
                              NSLayoutAttribute attribute, const UIView& container) {
    using enum NSLayoutAttribute;
    UIView* view = item.asView();
    if (view && (attribute == firstBaseline || attribute == lastBaseline))
        return addBaselineTerms(expression, factor, *view, attribute, container);
    // A constraint can name a view that the walk skips, such as one hosting its own island, so its
    // frame is tied down here.
    if (view && view != &root_ && ViewConstraints::of(*view).isPlacedByFrame)
        pin(*view);

    if (attribute == width || attribute == height) {
        expression.add(variable(item, attribute == width ? Part::width : Part::height), factor);
        return 0;
    }

    const bool isHorizontal = attribute < top;
    // The share of the length that lies before the attribute: none for left and top, half for a
    // centre, all for right and bottom.
    const double share = attribute == centerX || attribute == centerY                          ? 0.5
                         : attribute == left || attribute == top || attribute == firstBaseline ? 0
                                                                                               : 1;
    // No term rather than one of nothing, and each coefficient the product that adding whole expressions
    // would give, so that the goal comes out the same to the bit.
    if (share != 0)
        expression.add(variable(item, isHorizontal ? Part::width : Part::height), share * factor);
    double constant = 0;
    // Climbs to the container and adds up the positions on the way: a label at 10 in a box at 20
    // lies at 30, less the insets of the parents passed. The container must be the item itself or
    // lie above it.
    for (const LayoutItem* inner = &item; inner != &container; inner = inner->layoutParent()) {
        // A child is placed from its parent's frame, which lies outside the parent's alignment rectangle.
        const UIEdgeInsets insets = inner->layoutParent()->alignmentRectInsets();
        expression.add(variable(*inner, isHorizontal ? Part::x : Part::y), factor);
        constant -= isHorizontal ? insets.left : insets.top;
    }
    return constant;
}

double LayoutEngine::addBaselineTerms(Expression& expression, double factor, UIView& view,
                                      NSLayoutAttribute attribute, const UIView& container) {
    const bool isFirst = attribute == NSLayoutAttribute::firstBaseline;
    UIView* source = isFirst ? view.viewForFirstBaselineLayout() : view.viewForLastBaselineLayout();
    if (source && source != &view && source->superview() == &view) {
        // A view that hosts an island of its own has placed its subviews already.
        if (&view != &root_ && ViewConstraints::of(view).isHost()) {
            // That island's subviews are not tied together in this solver, so the baseline enters
            // as a constant distance from the top of the view.
            const CGRect rect = alignmentRect(*source);
            const auto baselines = source->contentBaselines();
            double constant = addTerms(expression, factor, view, NSLayoutAttribute::top, container);
            // Baselines are measured from the middle: a source from 10 to 30 with a baseline of 5
            // gives 25. Without one, its top or bottom edge serves.
            constant += baselines ? rect.midY() + (isFirst ? baselines->first : baselines->last)
                                  : (isFirst ? rect.minY() : rect.maxY());
            return constant;
        }
        return addBaselineTerms(expression, factor, *source, attribute, container);
    }

    const auto baselines = view.contentBaselines();
    if (!baselines)
        return addTerms(expression, factor, view,
                        isFirst ? NSLayoutAttribute::top : NSLayoutAttribute::bottom, container);
    // Tied to the centre, so the baseline moves along when the view comes out taller than its
    // text.
    double constant = addTerms(expression, factor, view, NSLayoutAttribute::centerY, container);
    constant += isFirst ? baselines->first : baselines->last;
    return constant;
}

SimplexSolver::Variable LayoutEngine::variable(const LayoutItem& item, Part part) {
    // Identifier 7 owns the variables 28 to 31; shifting right by 2 gives the identifier back, and
    // the low 2 bits the part.
    return item.layoutIdentifier() * 4 + static_cast<uint64_t>(part);
}

CGRect LayoutEngine::solvedRect(const LayoutItem& item) const {
    const auto value = [&](Part part) { return valueOf(variable(item, part)); };
    // A required constraint can still force a length below 0, as notNegativePriority yields to it,
    // so lengths are cut off at 0.
    return {value(Part::x), value(Part::y), std::max(0.0, value(Part::width)),
            std::max(0.0, value(Part::height))};
}

} // namespace platform
