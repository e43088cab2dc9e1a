/*
 * Keeps text components in order and shows the non-empty ones, each in a drawing view of its own.
 * An ordered list and an index by identifier hold the same components and have to change together.
 * Adding, removing or changing a component empties the metrics memo and asks for layout; the
 * layout pass then reads the metrics, hands out views and sets their frames. A view no longer
 * needed is hidden and kept for a later component that lacks one, so it stays a subview.
 */
#include "CorvelUI/Components/Text/Stacking/TextStackView.h"

#include "CorvelUI/Utilities/Geometry/Comparison.h"
#include "CorvelUI/Utilities/Geometry/Placement.h"
#include "CorvelUI/Utilities/Observation/NotificationObserver.h"
#include "CorvelUI/Utilities/Views/Traits.h"
#include "Platform/Foundation/Log.h"

#include <unordered_set>

namespace corvel::Text {
namespace {

UIViewContentMode contentModeFor(Alignment alignment) {
    const bool isRightToLeft =
        DeviceProfile::current()->layoutDirection == UIUserInterfaceLayoutDirection::rightToLeft;
    // Leading and trailing change sides in a right-to-left layout, while left and right name a
    // fixed side.
    switch (alignment) {
    case Alignment::leading:
    case Alignment::justified:
        return isRightToLeft ? UIViewContentMode::right : UIViewContentMode::left;
    case Alignment::trailing:
        return isRightToLeft ? UIViewContentMode::left : UIViewContentMode::right;
    case Alignment::center:
        return UIViewContentMode::center;
    case Alignment::left:
        return UIViewContentMode::left;
    case Alignment::right:
        return UIViewContentMode::right;
    }
    return UIViewContentMode::left;
}

} // namespace

StackView::StackView(CGRect frame) : UIView(frame) {}

void StackView::setTextDrawingCache(Ref<Drawing::Cache> cache) {
    if (cache == textDrawingCache_)
        return;
    textDrawingCache_ = std::move(cache);
    // The observer is tied to one cache, so it is replaced together with it. Its handler is weak
    // and does not keep this view alive.
    textDrawingCacheInvalidationNotificationObserver_ =
        textDrawingCache_
            ? make<NotificationObserver>(Drawing::Cache::didInvalidateNotification, textDrawingCache_,
                                         weakly(this, &StackView::componentDidChange))
            : nullptr;
    invalidateLayoutMetrics();
}

void StackView::setVerticalAlignment(VerticalAlignment alignment) {
    verticalAlignment_ = alignment;
    invalidateLayoutMetrics();
}

void StackView::setExclusionRectangle(std::optional<CGRect> rectangle) {
    exclusionRectangle_ = rectangle;
    invalidateLayoutMetrics();
}

CGFloat StackView::firstBaselineOffsetFromTop() const {
    return computeLayoutMetrics(bounds(), safeDisplayScale(traitCollection())).firstBaselineOffsetFromTop;
}

CGFloat StackView::lastBaselineOffsetFromBottom() const {
    return computeLayoutMetrics(bounds(), safeDisplayScale(traitCollection())).lastBaselineOffsetFromBottom;
}

void StackView::setIsDisabled(bool disabled) {
    isDisabled_ = disabled;
    // Compared with the state last passed on to the views, so the loop runs only on a change.
    if (std::exchange(announcedIsDisabled_, disabled) == disabled)
        return;
    // Hidden views take the state when they are shown again.
    for (const Ref<Component>& component : orderedComponents_) {
        if (component->textDrawingView && !component->textDrawingView->isHidden())
            component->textDrawingView->setIsDisabled(disabled);
    }
}

bool StackView::contains(const Component& component) const {
    return indexedComponents_.contains(component.identifier());
}

Ref<StackView::Component> StackView::component(std::string_view identifier) const {
    const auto found = indexedComponents_.find(std::string(identifier));
    return found == indexedComponents_.end() ? nullptr : found->second;
}

void StackView::add(Ref<Component> component) {
    // The index can hold only one component per identifier; a duplicate would stand in the ordered
    // list alone, out of reach of lookups.
    if (indexedComponents_.contains(component->identifier())) {
        fatalError(
            "Invalid attempt to add two text components to a Text.StackView with the same identifier: \"" +
            component->identifier() + "\".");
    }
    component->invalidationHandler = weakly(this, &StackView::componentDidChange);
    // Indexed before the move below, which leaves `component` empty.
    indexedComponents_.emplace(component->identifier(), component);
    orderedComponents_.push_back(std::move(component));
    componentDidChange();
}

void StackView::add(const std::vector<Ref<Component>>& components) {
    for (const Ref<Component>& component : components)
        add(component);
}

void StackView::remove(const Ref<Component>& component) {
    const auto found = std::ranges::find_if(
        orderedComponents_, [&](const Ref<Component>& candidate) { return candidate->isEqual(*component); });
    if (found != orderedComponents_.end())
        orderedComponents_.erase(found);
    // From here on, changes to the removed component no longer invalidate this view's layout.
    component->invalidationHandler = nullptr;
    recycle(*component);
    indexedComponents_.erase(component->identifier());
    componentDidChange();
}

void StackView::removeAll() {
    std::vector<std::string> identifiers;
    for (const Ref<Component>& component : orderedComponents_) {
        component->invalidationHandler = nullptr;
        identifiers.push_back(component->identifier());
    }
    // Must come before the index is cleared, because the views are found through it.
    recycleTextDrawingViews(identifiers);
    orderedComponents_.clear();
    indexedComponents_.clear();
    componentDidChange();
}

std::vector<StackView::ComponentLayoutMetrics> StackView::componentLayoutMetrics() const {
    return computeLayoutMetrics(bounds(), safeDisplayScale(traitCollection())).componentMetrics;
}

std::optional<StackView::ComponentLayoutMetrics>
StackView::layoutMetrics(const Component& component, CGRect bounds, CGFloat displayScale) const {
    return layoutMetrics(component.identifier(), bounds, displayScale);
}

std::optional<StackView::ComponentLayoutMetrics>
StackView::layoutMetrics(std::string_view identifier, CGRect bounds, CGFloat displayScale) const {
    for (const ComponentLayoutMetrics& metrics :
         computeLayoutMetrics(bounds, displayScale).componentMetrics) {
        // Equivalent spellings match, such as a precomposed é and an e with a combining accent. A
        // component whose text is empty has no metrics, so asking for it gives none.
        if (isCanonicallyEquivalent(metrics.component->identifier(), identifier))
            return metrics;
    }
    return std::nullopt;
}

CGSize StackView::sizeThatFits(CGSize size) const {
    return fittingMetrics(size).size;
}

// Ends the life of the references that `computeLayoutMetrics` has handed out.
void StackView::invalidateLayoutMetrics() const {
    if (!cacheKeyStackViewLayoutMetrics_.empty())
        cacheKeyStackViewLayoutMetrics_.clear();
}

void StackView::componentDidChange() {
    // Without this, a layout pass with the same bounds and scale would find the old metrics in the
    // memo.
    invalidateLayoutMetrics();
    setNeedsLayout();
}

void StackView::recycle(Component& component) {
    // The view is taken off its component, so that one waiting for reuse has no owner and cannot
    // be shared by two.
    if (const Ref<Drawing::View> view = std::exchange(component.textDrawingView, nullptr)) {
        view->setHidden(true);
        recycledTextDrawingViews_.push_back(view);
    }
}

void StackView::recycleTextDrawingViews(const std::vector<std::string>& identifiers) {
    for (const std::string& identifier : identifiers) {
        if (const auto found = indexedComponents_.find(identifier); found != indexedComponents_.end())
            recycle(*found->second);
    }
}

void StackView::layoutSubviews() {
    UIView::layoutSubviews();
    const CGRect bounds = this->bounds();
    const CGFloat scale = safeDisplayScale(traitCollection());
    const UIUserInterfaceLayoutDirection direction = effectiveUserInterfaceLayoutDirection();
    // A copy: the memo is emptied below.
    const LayoutMetrics layout = computeLayoutMetrics(bounds, scale);
    const bool disabled = isDisabled();

    // Starts with the identifiers of all components; those given a view below are struck out, and
    // the rest give their views back at the end.
    std::unordered_set<std::string> pending;
    for (const auto& [identifier, component] : indexedComponents_)
        pending.insert(identifier);

    for (const ComponentLayoutMetrics& metrics : layout.componentMetrics) {
        Component& component = *metrics.component;
        // The component's plain text was not empty, but the attributed string made from it can be.
        // The component then stays in `pending`, so its view is set aside for reuse below.
        if (metrics.textDrawingContext.attributedString.string().empty()) {
            if (component.textDrawingView && !component.textDrawingView->isHidden())
                component.textDrawingView->setHidden(true);
            continue;
        }
        if (!component.textDrawingView) {
            // A view waiting for reuse is already a subview; only a new one has to be added.
            if (!recycledTextDrawingViews_.empty()) {
                component.textDrawingView = recycledTextDrawingViews_.back();
                recycledTextDrawingViews_.pop_back();
            } else {
                component.textDrawingView = make<Drawing::View>();
                component.textDrawingView->setBackgroundColor(UIColor::clear());
                addSubview(component.textDrawingView);
            }
        }
        Drawing::View& view = *component.textDrawingView;
        if (view.isHidden())
            view.setHidden(false);
        view.setTextDrawingContext(metrics.textDrawingContext);
        // Brings a view up to date that missed a change of state while it was hidden.
        view.setIsDisabled(disabled);
        view.setContentMode(contentModeFor(metrics.textAlignment));
        pending.erase(component.identifier());
        // The metrics put leading text at the left edge whatever the direction. Only the view's
        // frame is adjusted for the direction, so the stored metrics keep theirs as worked out.
        view.setFrame(flippedHorizontally(metrics.frame, direction, bounds));
    }

    // Drops the results for other sizes, such as those left by fitting requests, and keeps the one
    // in use, from which the baselines are then answered.
    cacheKeyStackViewLayoutMetrics_.clear();
    cacheKeyStackViewLayoutMetrics_.emplace(LayoutMetricsCacheKey{bounds, scale}, layout);
    // Runs after the loop, so a view given up in this pass is reused in the next one at the
    // earliest.
    recycleTextDrawingViews({pending.begin(), pending.end()});
}

void StackView::traitCollectionDidChange(const std::optional<UITraitCollection>& previous) {
    UIView::traitCollectionDidChange(previous);
    // The scale is part of the memo's key, so a new layout pass is enough to have the texts placed
    // for the new scale; the memo need not be cleared here.
    if (isNotApproximatelyEqual(displayScale(previous), safeDisplayScale(traitCollection())))
        setNeedsLayout();
}

} // namespace corvel::Text
