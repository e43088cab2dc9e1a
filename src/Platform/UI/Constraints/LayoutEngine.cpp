#include "Platform/UI/Constraints/LayoutEngine.h"

#include "Platform/Foundation/Log.h"
#include "Platform/UI/Constraints/ViewConstraints.h"
#include "Platform/UI/Views/UIView.h"

#include <cmath>

namespace platform {
namespace {

// Frames that are given yield to required constraints without complaint, so a view that is too small for
// its contents, as most are before their first layout, overflows instead of breaking a constraint.
constexpr float notNegativePriority = 999.75f;
constexpr float givenFramePriority = 999.5f;

// Below every real priority: they only settle what the constraints leave open.
constexpr float keepSizePriority = 0.5f;
constexpr float shrinkPriority = 0.25f;

constexpr double toleratedError = 1e-4;

// Stands in for unlimited lengths, which would wipe out the precision of everything else.
constexpr CGFloat longestLength = 1e7;

CGFloat usable(CGFloat length) {
    return std::isnan(length) ? 0 : std::clamp(length, -longestLength, longestLength);
}

CGRect alignmentRect(const UIView& view) {
    return CGRect::around(view.center(), view.bounds().size).inset(view.alignmentRectInsets());
}

bool followsWritingDirection(NSLayoutAttribute attribute) {
    return attribute == NSLayoutAttribute::leading || attribute == NSLayoutAttribute::trailing;
}

NSLayoutAttribute resolved(NSLayoutAttribute attribute, bool isMirrored) {
    if (!followsWritingDirection(attribute))
        return attribute;
    return (attribute == NSLayoutAttribute::leading) != isMirrored ? NSLayoutAttribute::left
                                                                   : NSLayoutAttribute::right;
}

} // namespace

template <class Visit>
void LayoutEngine::forEachMember(UIView& view, const Visit& visit) {
    visit(view);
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
        const CGRect exact = solvedRect(*view).inset(-view->alignmentRectInsets());
        CGRect frame{roundToScale(exact.origin.x, scale), roundToScale(exact.origin.y, scale),
                     roundToScale(exact.size.width, scale), roundToScale(exact.size.height, scale)};
        if (view == &root_)
            frame.origin = CGRect::around(view->center(), view->bounds().size).origin;
        frames.emplace_back(retained(view), frame);
    }
    for (const auto& [view, frame] : frames)
        view->placeAt(frame);
}

CGSize LayoutEngine::fittingSize(const Fitting& fitting) {
    updateConstraints();
    solve(fitting);
    const CGSize size = solvedRect(root_).inset(-root_.alignmentRectInsets()).size;
    return {ceilToScale(size.width, 0), ceilToScale(size.height, 0)};
}

void LayoutEngine::solve(const std::optional<Fitting>& fitting) {
    listGoals(fitting);
    reconcile();
    if (noteSolvedWidths()) {
        listGoals(fitting);
        reconcile();
    }
}

/// Answers whether a view that wraps has come out at another width than its height was for.
bool LayoutEngine::noteSolvedWidths() {
    std::map<uint64_t, CGFloat> widths;
    for (const UIView* view : placedViews_) {
        if (view->intrinsicHeightDependsOnWidth())
            widths[view->layoutIdentifier()] = roundToScale(solvedRect(*view).width(), 0);
    }
    return std::exchange(wrappingWidths_, widths) != widths;
}

void LayoutEngine::reconcile() {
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
    for (const Wanted& wanted : wanted_) {
        const auto [entry, isNew] =
            installed_.try_emplace(wanted.key, Installed{wanted.goal, std::nullopt, round_});
        if (isNew || (!entry->second.handle && removedCount > 0))
            install(wanted, entry->second, !isNew);
    }
}

void LayoutEngine::install(const Wanted& wanted, Installed& entry, bool isRetry) {
    const double errorBefore = solver_.errorAt(UILayoutPriorityRequired);
    entry.handle = solver_.add(wanted.goal);
    if (solver_.errorAt(UILayoutPriorityRequired) - errorBefore <= toleratedError)
        return;
    solver_.remove(*std::exchange(entry.handle, std::nullopt));
    if (!isRetry)
        logError("Unsatisfiable constraints; dropping " +
                 (wanted.constraint ? wanted.constraint->description() : "an intrinsic size"));
}

void LayoutEngine::listGoals(const std::optional<Fitting>& fitting) {
    wanted_.clear();
    placedViews_.clear();
    placedGuides_.clear();
    pinnedViews_.clear();

    listRootGoals(fitting);
    forEachMember(root_, [&](UIView& view) {
        ViewConstraints& state = ViewConstraints::of(view);
        if (&view != &root_) {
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
}

void LayoutEngine::listRootGoals(const std::optional<Fitting>& fitting) {
    const bool isSizedByConstraints = fitting || !ViewConstraints::of(root_).isPlacedByFrame;
    const float ownPriority = isSizedByConstraints ? keepSizePriority : givenFramePriority;
    const Fitting wish = fitting.value_or(Fitting{root_.bounds().size, ownPriority, ownPriority});
    const CGSize size = CGRect({}, wish.size).inset(root_.alignmentRectInsets()).size;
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
    if (const auto width = wrappingWidths_.find(view.layoutIdentifier());
        width != wrappingWidths_.end() && view.intrinsicHeightDependsOnWidth())
        size.height = view.sizeThatFits({width->second, greatestFiniteLength}).height;

    if (size.width != UIViewNoIntrinsicMetric)
        want(view, Reason::intrinsicSize, Part::width, size.width - insets.horizontal(), state.hugging[0],
             state.compressionResistance[0]);
    if (size.height != UIViewNoIntrinsicMetric)
        want(view, Reason::intrinsicSize, Part::height, size.height - insets.vertical(), state.hugging[1],
             state.compressionResistance[1]);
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
    for (const auto& [part, value] : parts) {
        want(guide, Reason::position, part, value, UILayoutPriorityRequired, UILayoutPriorityRequired);
        if (part >= Part::width)
            wanted_.back().goal.expression.add(variable(*guide.owningView(), part), -1);
    }
}

void LayoutEngine::listConstraint(const NSLayoutConstraint& constraint, const UIView& container) {
    const NSLayoutAnchor& first = constraint.firstAnchor();
    const std::optional<NSLayoutAnchor>& second = constraint.secondAnchor();
    // Right to left, a constraint on a leading or a trailing edge is read with the x axis reversed.
    const bool isMirrored =
        container.isRightToLeft() &&
        (followsWritingDirection(first.attribute) || (second && followsWritingDirection(second->attribute)));
    const double direction = isMirrored ? -1 : 1;

    SimplexSolver::Goal goal{{.constant = -usable(constraint.constant())}};
    goal.expression.add(expressionFor(*first.item, resolved(first.attribute, isMirrored), container),
                        direction);
    if (second)
        goal.expression.add(expressionFor(*second->item, resolved(second->attribute, isMirrored), container),
                            -direction * usable(constraint.multiplier()));
    const float priority = std::min(constraint.priority(), UILayoutPriorityRequired);
    goal.priorityAbove = constraint.relation() == NSLayoutRelation::greaterThanOrEqual ? 0 : priority;
    goal.priorityBelow = constraint.relation() == NSLayoutRelation::lessThanOrEqual ? 0 : priority;
    wanted_.push_back(
        {keyOf(constraint.layoutIdentifier(), Reason::constraint, Part::x), std::move(goal), &constraint});
}

/// Ties the variables of a view that is placed by its frame to that frame.
void LayoutEngine::pin(UIView& view) {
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

void LayoutEngine::want(const LayoutItem& item, Reason reason, Part part, CGFloat value, float above,
                        float below) {
    wanted_.push_back({keyOf(item.layoutIdentifier(), reason, part),
                       {{{{variable(item, part), 1}}, -usable(value)}, above, below},
                       nullptr});
}

/// An attribute of `item`, measured from the corner of `container`.
LayoutEngine::Expression LayoutEngine::expressionFor(LayoutItem& item, NSLayoutAttribute attribute,
                                                     const UIView& container) {
    using enum NSLayoutAttribute;
    UIView* view = item.asView();
    if (view && (attribute == firstBaseline || attribute == lastBaseline))
        return baselineExpression(*view, attribute, container);
    if (view && view != &root_ && ViewConstraints::of(*view).isPlacedByFrame)
        pin(*view);

    Expression expression;
    if (attribute == width || attribute == height) {
        expression.add(variable(item, attribute == width ? Part::width : Part::height), 1);
        return expression;
    }

    const bool isHorizontal = attribute < top;
    const double share = attribute == centerX || attribute == centerY                          ? 0.5
                         : attribute == left || attribute == top || attribute == firstBaseline ? 0
                                                                                               : 1;
    expression.add(variable(item, isHorizontal ? Part::width : Part::height), share);
    for (const LayoutItem* inner = &item; inner != &container; inner = inner->layoutParent()) {
        // A child is placed from its parent's frame, which lies outside the parent's alignment rectangle.
        const UIEdgeInsets insets = inner->layoutParent()->alignmentRectInsets();
        expression.add(variable(*inner, isHorizontal ? Part::x : Part::y), 1);
        expression.constant -= isHorizontal ? insets.left : insets.top;
    }
    return expression;
}

LayoutEngine::Expression LayoutEngine::baselineExpression(UIView& view, NSLayoutAttribute attribute,
                                                          const UIView& container) {
    const bool isFirst = attribute == NSLayoutAttribute::firstBaseline;
    UIView* source = isFirst ? view.viewForFirstBaselineLayout() : view.viewForLastBaselineLayout();
    if (source && source != &view && source->superview() == &view) {
        // A view that hosts an island of its own has placed its subviews already.
        if (&view != &root_ && ViewConstraints::of(view).isHost()) {
            const CGRect rect = alignmentRect(*source);
            const auto baselines = source->contentBaselines();
            Expression expression = expressionFor(view, NSLayoutAttribute::top, container);
            expression.constant += baselines ? rect.midY() + (isFirst ? baselines->first : baselines->last)
                                             : (isFirst ? rect.minY() : rect.maxY());
            return expression;
        }
        return baselineExpression(*source, attribute, container);
    }

    const auto baselines = view.contentBaselines();
    if (!baselines)
        return expressionFor(view, isFirst ? NSLayoutAttribute::top : NSLayoutAttribute::bottom, container);
    Expression expression = expressionFor(view, NSLayoutAttribute::centerY, container);
    expression.constant += isFirst ? baselines->first : baselines->last;
    return expression;
}

SimplexSolver::Variable LayoutEngine::variable(const LayoutItem& item, Part part) {
    return item.layoutIdentifier() * 4 + static_cast<uint64_t>(part);
}

CGRect LayoutEngine::solvedRect(const LayoutItem& item) const {
    const auto value = [&](Part part) { return solver_.valueOf(variable(item, part)); };
    return {value(Part::x), value(Part::y), std::max(0.0, value(Part::width)),
            std::max(0.0, value(Part::height))};
}

} // namespace platform
