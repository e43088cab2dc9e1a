/*
 * A constraint is checked when it is made, and does nothing until it is activated. Activation
 * climbs from the first item's view to the nearest view that holds both items and installs the
 * constraint with that view's ViewConstraints; deactivation takes it out again. Nothing here
 * assigns container_: that is left to ViewConstraints, a friend, and a non-null container_ is what
 * counts as active. Changing the constant or priority of an active constraint asks the container
 * for a new solve and layout.
 */
#include "Platform/UI/Constraints/NSLayoutConstraint.h"

#include "Platform/Foundation/Log.h"
#include "Platform/UI/Constraints/UILayoutGuide.h"
#include "Platform/UI/Constraints/ViewConstraints.h"
#include "Platform/UI/Views/UIView.h"

#include <fmt/format.h>

namespace platform {
namespace {

enum class AnchorKind { horizontal, vertical, dimension };

AnchorKind kindOf(const NSLayoutAnchor& anchor) {
    // Relies on the order of the enumerators: horizontal attributes first, then the vertical ones
    // from top, then width and height.
    return anchor.attribute >= NSLayoutAttribute::width ? AnchorKind::dimension
           : anchor.attribute >= NSLayoutAttribute::top ? AnchorKind::vertical
                                                        : AnchorKind::horizontal;
}

/// The view itself, or a guide's owner.
UIView* viewOf(const NSLayoutAnchor& anchor) {
    // The item is a plain pointer, so the lifetime has to be checked before it is touched.
    if (anchor.lifetime.expired())
        return nullptr;
    // Null for a guide that no view owns yet.
    return anchor.item->asView() ? anchor.item->asView() : anchor.item->layoutParent();
}

/// The name a view or a guide was given for debugging, if any.
std::string debuggingIdentifier(LayoutItem& item) {
    if (const UIView* view = item.asView())
        return view->_layoutDebuggingIdentifier();
    const auto* guide = dynamic_cast<const UILayoutGuide*>(&item);
    return guide ? guide->identifier : "";
}

std::string describe(const NSLayoutAnchor& anchor) {
    // Indexed by the enumerator's value, so this order must match NSLayoutAttribute.
    constexpr const char* names[] = {"left",          "right",        "leading", "trailing",
                                     "centerX",       "top",          "bottom",  "centerY",
                                     "firstBaseline", "lastBaseline", "width",   "height"};
    const char* const attribute = names[static_cast<size_t>(anchor.attribute)];
    // Holding the reference keeps the item alive while its names are read.
    const Ref<Object> item = anchor.lifetime.lock();
    if (!item)
        return fmt::format("(released).{}", attribute);
    const std::string identifier = debuggingIdentifier(*anchor.item);
    if (identifier.empty())
        return fmt::format("{}.{}", item->className(), attribute);
    return fmt::format("{} \"{}\".{}", item->className(), identifier, attribute);
}

} // namespace

NSLayoutConstraint::NSLayoutConstraint(NSLayoutAnchor first, NSLayoutRelation relation,
                                       std::optional<NSLayoutAnchor> second, CGFloat multiplier,
                                       CGFloat constant)
    : first_(std::move(first)), relation_(relation), second_(std::move(second)), multiplier_(multiplier),
      constant_(constant) {
    // Without a second anchor there is only a constant to compare with, which suits a dimension:
    // width = 100 passes, left = 100 is fatal.
    if (kindOf(first_) != (second_ ? kindOf(*second_) : AnchorKind::dimension))
        fatalError("A constraint relates anchors of different kinds: " + description());
}

void NSLayoutConstraint::activateConstraints(const std::vector<Ref<NSLayoutConstraint>>& constraints) {
    for (const Ref<NSLayoutConstraint>& constraint : constraints)
        constraint->setActive(true);
}

void NSLayoutConstraint::deactivateConstraints(const std::vector<Ref<NSLayoutConstraint>>& constraints) {
    // A copy: the list may be a view's own, which shrinks.
    for (const Ref<NSLayoutConstraint>& constraint : std::vector(constraints))
        constraint->setActive(false);
}

void NSLayoutConstraint::setConstant(CGFloat constant) {
    // The exchange stores the new value and yields the old one, so setting an equal constant
    // causes no solve.
    if (std::exchange(constant_, constant) != constant)
        didChangeTerms();
}

void NSLayoutConstraint::setPriority(UILayoutPriority priority) {
    if (std::exchange(priority_, priority) != priority)
        didChangeTerms();
}

void NSLayoutConstraint::didChangeTerms() {
    if (!container_)
        return;
    ViewConstraints::of(*container_).setNeedsSolving();
    container_->setNeedsLayout();
}

void NSLayoutConstraint::setActive(bool active) {
    if (active == isActive())
        return;
    // An active constraint has a container, so only activation can fail below.
    UIView* container = active ? findContainer() : container_;
    if (!container)
        return logError("A constraint's items have no common ancestor: " + description());
    if (active)
        ViewConstraints::of(*container).install(retained(this));
    else
        ViewConstraints::of(*container).uninstall(retained(this));
    // The local pointer serves both directions, as container_ is still null when an activation
    // starts.
    container->setNeedsLayout();
}

UIView* NSLayoutConstraint::findContainer() const {
    // With no second anchor the first stands in for it, so the climb ends at once: a fixed width
    // is held by the view itself, or by a guide's owner.
    const UIView* other = viewOf(second_ ? *second_ : first_);
    UIView* container = other ? viewOf(first_) : nullptr;
    // For siblings A and B in P, B is not inside A, so the climb goes on to P. It runs out at null
    // when the trees are separate.
    while (container && !other->isDescendantOfView(*container))
        container = container->superview();
    return container;
}

std::string NSLayoutConstraint::description() const {
    const char* sign = relation_ == NSLayoutRelation::equal             ? "="
                       : relation_ == NSLayoutRelation::lessThanOrEqual ? "<="
                                                                        : ">=";
    if (!second_)
        return fmt::format("{} {} {}", describe(first_), sign, constant_);
    return fmt::format("{} {} {} * {} + {}", describe(first_), sign, describe(*second_), multiplier_,
                       constant_);
}

} // namespace platform
