#pragma once

#include "Platform/Foundation/Object.h"
#include "Platform/Graphics/Geometry.h"

namespace platform {

class LayoutItem;
class NSLayoutConstraint;
class UIView;

/// From 1 to 1000. A constraint yields to one of higher priority, and never to any number of lower ones.
using UILayoutPriority = float;
inline constexpr UILayoutPriority UILayoutPriorityRequired = 1000;
inline constexpr UILayoutPriority UILayoutPriorityDefaultHigh = 750;
inline constexpr UILayoutPriority UILayoutPriorityDefaultLow = 250;
inline constexpr UILayoutPriority UILayoutPriorityFittingSizeLevel = 50;

enum class UILayoutConstraintAxis { horizontal = 0, vertical = 1 };
enum class NSLayoutRelation { lessThanOrEqual = -1, equal = 0, greaterThanOrEqual = 1 };
enum class NSLayoutAttribute {
    left,
    right,
    leading,
    trailing,
    centerX,
    top,
    bottom,
    centerY,
    firstBaseline,
    lastBaseline,
    width,
    height,
};

/// One edge, centre line or dimension of a view or a guide. It does not keep its item alive.
struct NSLayoutAnchor {
    LayoutItem* item;
    WeakRef<Object> lifetime;
    NSLayoutAttribute attribute;

    // Each makes a constraint that is not yet active: this anchor against `other` plus `constant`. Both
    // anchors must be of one kind: horizontal, vertical, or a dimension.
    Ref<NSLayoutConstraint> constraintEqualTo(const NSLayoutAnchor& other, CGFloat constant = 0) const;
    Ref<NSLayoutConstraint> constraintGreaterThanOrEqualTo(const NSLayoutAnchor& other,
                                                           CGFloat constant = 0) const;
    Ref<NSLayoutConstraint> constraintLessThanOrEqualTo(const NSLayoutAnchor& other,
                                                        CGFloat constant = 0) const;

    // For dimensions only.
    Ref<NSLayoutConstraint> constraintEqualToMultiple(const NSLayoutAnchor& other, CGFloat multiplier,
                                                      CGFloat constant = 0) const;
    Ref<NSLayoutConstraint> constraintEqualToConstant(CGFloat constant) const;
    Ref<NSLayoutConstraint> constraintLessThanOrEqualToConstant(CGFloat constant) const;
};

/// A rectangle that constraints can speak of: a view or a layout guide.
class LayoutItem {
public:
    NSLayoutAnchor leftAnchor() { return anchor(NSLayoutAttribute::left); }
    NSLayoutAnchor rightAnchor() { return anchor(NSLayoutAttribute::right); }
    NSLayoutAnchor leadingAnchor() { return anchor(NSLayoutAttribute::leading); }
    NSLayoutAnchor trailingAnchor() { return anchor(NSLayoutAttribute::trailing); }
    NSLayoutAnchor centerXAnchor() { return anchor(NSLayoutAttribute::centerX); }
    NSLayoutAnchor topAnchor() { return anchor(NSLayoutAttribute::top); }
    NSLayoutAnchor bottomAnchor() { return anchor(NSLayoutAttribute::bottom); }
    NSLayoutAnchor centerYAnchor() { return anchor(NSLayoutAttribute::centerY); }
    NSLayoutAnchor firstBaselineAnchor() { return anchor(NSLayoutAttribute::firstBaseline); }
    NSLayoutAnchor lastBaselineAnchor() { return anchor(NSLayoutAttribute::lastBaseline); }
    NSLayoutAnchor widthAnchor() { return anchor(NSLayoutAttribute::width); }
    NSLayoutAnchor heightAnchor() { return anchor(NSLayoutAttribute::height); }
    NSLayoutAnchor anchor(NSLayoutAttribute attribute) {
        return {this, asObject().weak_from_this(), attribute};
    }

    /// Unique among items and constraints, and never reused.
    uint64_t layoutIdentifier() const { return identifier_; }
    static uint64_t makeLayoutIdentifier();

    /// The view in whose coordinates the item is placed: its superview, or a guide's owner.
    virtual UIView* layoutParent() const = 0;
    virtual UIView* asView() { return nullptr; }
    virtual Object& asObject() = 0;

protected:
    ~LayoutItem() = default;

private:
    const uint64_t identifier_ = makeLayoutIdentifier();
};

} // namespace platform
