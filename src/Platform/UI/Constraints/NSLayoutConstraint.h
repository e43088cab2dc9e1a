#pragma once

#include "Platform/UI/Constraints/NSLayoutAnchor.h"

namespace platform {

/// first (=, ≤ or ≥) second × multiplier + constant. Made from anchors. Main thread only.
///
/// While active it is owned by the nearest view that holds both items. It is deactivated when either item
/// leaves that view's tree, or moves within it to another superview.
class NSLayoutConstraint : public Object {
public:
    NSLayoutConstraint(NSLayoutAnchor first, NSLayoutRelation relation, std::optional<NSLayoutAnchor> second,
                       CGFloat multiplier, CGFloat constant);

    static void activateConstraints(const std::vector<Ref<NSLayoutConstraint>>& constraints);
    static void deactivateConstraints(const std::vector<Ref<NSLayoutConstraint>>& constraints);

    const NSLayoutAnchor& firstAnchor() const { return first_; }
    const std::optional<NSLayoutAnchor>& secondAnchor() const { return second_; }
    NSLayoutRelation relation() const { return relation_; }
    CGFloat multiplier() const { return multiplier_; }
    uint64_t layoutIdentifier() const { return identifier_; }

    CGFloat constant() const { return constant_; }
    void setConstant(CGFloat constant);

    UILayoutPriority priority() const { return priority_; }
    void setPriority(UILayoutPriority priority);

    /// Items without a common ancestor are logged, and the constraint stays inactive.
    bool isActive() const { return container_ != nullptr; }
    void setActive(bool active);

    std::string description() const;

private:
    friend class ViewConstraints;

    UIView* findContainer() const;
    void didChangeTerms();

    const NSLayoutAnchor first_;
    const NSLayoutRelation relation_;
    const std::optional<NSLayoutAnchor> second_;
    const CGFloat multiplier_;
    CGFloat constant_;
    UILayoutPriority priority_ = UILayoutPriorityRequired;
    const uint64_t identifier_ = LayoutItem::makeLayoutIdentifier();
    UIView* container_ = nullptr;
};

} // namespace platform
