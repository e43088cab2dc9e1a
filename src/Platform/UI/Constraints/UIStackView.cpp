/*
 * The stack places its visible arranged views purely by constraints, which it discards and
 * rebuilds as a whole in updateConstraints. Inserting, removing or hiding a view, or changing a
 * setting, only requests that update. One pass chains the views along the axis, another ties each
 * view to the stack's edges across it. Both append to arrangement_, which is then activated in one
 * go.
 */
#include "Platform/UI/Constraints/UIStackView.h"

namespace platform {
namespace {

struct AxisAttributes {
    NSLayoutAttribute start, middle, end, length;
};

// Passing whether the stack is vertical gives the attributes along its axis; passing whether it is
// horizontal gives those across it.
AxisAttributes attributesOf(bool isVertical) {
    using enum NSLayoutAttribute;
    return isVertical ? AxisAttributes{top, centerY, bottom, height}
                      : AxisAttributes{leading, centerX, trailing, width};
}

} // namespace

void UIStackView::init() {
    UIView::init();
    // The list is emptied first because each insertion writes to arranged_, which must not change
    // while it is being looped over.
    for (Ref<UIView>& view : std::exchange(arranged_, {}))
        addArrangedSubview(std::move(view));
}

void UIStackView::insertArrangedSubview(Ref<UIView> view, size_t index) {
    // Erasing first makes this a move for a view already arranged, and the index counts the
    // remaining views: inserting a at 2 in [a, b, c] gives [b, c, a].
    std::erase(arranged_, view);
    // Constraints derived from the view's frame would otherwise compete with the stack's.
    view->setTranslatesAutoresizingMaskIntoConstraints(false);
    if (view->superview() != this)
        addSubview(view);
    // The clamp also covers appending a view already in the list, as the index was taken before
    // the erase shortened it.
    arranged_.insert(arranged_.begin() + static_cast<ptrdiff_t>(std::min(index, arranged_.size())),
                     std::move(view));
    setNeedsUpdateConstraints();
}

void UIStackView::removeArrangedSubview(UIView& view) {
    // Removal of any subview leads here, so one that was never arranged must leave the arrangement
    // alone.
    if (std::erase(arranged_, retained(&view)) == 0)
        return;
    // Now rather than later: these would keep holding the view where it was.
    NSLayoutConstraint::deactivateConstraints(std::exchange(arrangement_, {}));
    setNeedsUpdateConstraints();
}

std::vector<UIView*> UIStackView::visibleViews() const {
    std::vector<UIView*> views;
    for (const Ref<UIView>& view : arranged_) {
        if (!view->isHidden())
            views.push_back(view.get());
    }
    return views;
}

UIView* UIStackView::viewForFirstBaselineLayout() const {
    const std::vector<UIView*> views = visibleViews();
    return views.empty() ? nullptr : views.front();
}

UIView* UIStackView::viewForLastBaselineLayout() const {
    const std::vector<UIView*> views = visibleViews();
    return views.empty() ? nullptr : views.back();
}

void UIStackView::updateConstraints() {
    UIView::updateConstraints();
    // Emptied before the passes below append, so old and new constraints never mix.
    NSLayoutConstraint::deactivateConstraints(std::exchange(arrangement_, {}));
    const std::vector<UIView*> views = visibleViews();
    // With nothing visible the stack adds no constraints, and so leaves its own size open.
    if (views.empty())
        return;
    constrainAlongAxis(views);
    for (UIView* view : views)
        constrainAcrossAxis(*view, *views.front());
    NSLayoutConstraint::activateConstraints(arrangement_);
}

void UIStackView::constrainAlongAxis(const std::vector<UIView*>& views) {
    const bool isVertical = axis_ == UILayoutConstraintAxis::vertical;
    const auto [start, middle, end, length] = attributesOf(isVertical);
    // The first start and last end are pinned to the stack, so the views and gaps together span
    // its whole length.
    arrangement_.push_back(views.front()->anchor(start).constraintEqualTo(anchor(start)));
    for (size_t index = 1; index < views.size(); ++index) {
        UIView &view = *views[index], &previous = *views[index - 1];
        arrangement_.push_back(
            isVertical && isBaselineRelative_
                ? view.firstBaselineAnchor().constraintEqualTo(previous.lastBaselineAnchor(), spacing_)
                : view.anchor(start).constraintEqualTo(previous.anchor(end), spacing_));
        // Equal neighbours make all lengths equal: two views in a length of 100 with spacing 8 get
        // 46 each.
        if (distribution_ == UIStackViewDistribution::fillEqually)
            arrangement_.push_back(view.anchor(length).constraintEqualTo(previous.anchor(length)));
    }
    arrangement_.push_back(views.back()->anchor(end).constraintEqualTo(anchor(end)));
}

void UIStackView::constrainAcrossAxis(UIView& view, UIView& first) {
    using Alignment = UIStackViewAlignment;
    const bool isHorizontal = axis_ == UILayoutConstraintAxis::horizontal;
    // The flag is reversed on purpose: a horizontal stack needs top, centerY and bottom here.
    const auto [start, middle, end, length] = attributesOf(isHorizontal);
    const bool fills = alignment_ == Alignment::fill;
    // An edge that is not aligned is still kept inside the stack, so the stack is at least as deep
    // as its deepest view.
    arrangement_.push_back(fills || alignment_ == Alignment::leading
                               ? view.anchor(start).constraintEqualTo(anchor(start))
                               : view.anchor(start).constraintGreaterThanOrEqualTo(anchor(start)));
    arrangement_.push_back(fills || alignment_ == Alignment::trailing
                               ? view.anchor(end).constraintEqualTo(anchor(end))
                               : view.anchor(end).constraintLessThanOrEqualTo(anchor(end)));
    if (alignment_ == Alignment::center)
        arrangement_.push_back(view.anchor(middle).constraintEqualTo(anchor(middle)));
    // The first visible view is the reference for the others, so it is not tied to itself. In a
    // vertical stack the baseline alignments leave just the two edge limits.
    if (isHorizontal && &view != &first && alignment_ == Alignment::firstBaseline)
        arrangement_.push_back(view.firstBaselineAnchor().constraintEqualTo(first.firstBaselineAnchor()));
    if (isHorizontal && &view != &first && alignment_ == Alignment::lastBaseline)
        arrangement_.push_back(view.lastBaselineAnchor().constraintEqualTo(first.lastBaselineAnchor()));
}

} // namespace platform
