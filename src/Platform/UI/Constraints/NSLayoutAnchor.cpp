/*
 * Builds constraints that tie one anchor to another, or to a plain number, and hands out the
 * identifiers by which the layout engine sorts its goals.
 */
#include "Platform/UI/Constraints/NSLayoutAnchor.h"

#include "Platform/UI/Constraints/NSLayoutConstraint.h"

#include <atomic>

namespace platform {

using enum NSLayoutRelation;

Ref<NSLayoutConstraint> NSLayoutAnchor::constraintEqualTo(const NSLayoutAnchor& other,
                                                          CGFloat constant) const {
    return make<NSLayoutConstraint>(*this, equal, other, 1, constant);
}

Ref<NSLayoutConstraint> NSLayoutAnchor::constraintGreaterThanOrEqualTo(const NSLayoutAnchor& other,
                                                                       CGFloat constant) const {
    return make<NSLayoutConstraint>(*this, greaterThanOrEqual, other, 1, constant);
}

Ref<NSLayoutConstraint> NSLayoutAnchor::constraintLessThanOrEqualTo(const NSLayoutAnchor& other,
                                                                    CGFloat constant) const {
    return make<NSLayoutConstraint>(*this, lessThanOrEqual, other, 1, constant);
}

// With a multiplier of 0.5 and a constant of 8, an other width of 200 asks for 108.
Ref<NSLayoutConstraint> NSLayoutAnchor::constraintEqualToMultiple(const NSLayoutAnchor& other,
                                                                  CGFloat multiplier,
                                                                  CGFloat constant) const {
    return make<NSLayoutConstraint>(*this, equal, other, multiplier, constant);
}

Ref<NSLayoutConstraint> NSLayoutAnchor::constraintEqualToConstant(CGFloat constant) const {
    // There is no second anchor here, so the constant alone is the target.
    return make<NSLayoutConstraint>(*this, equal, std::nullopt, 1, constant);
}

Ref<NSLayoutConstraint> NSLayoutAnchor::constraintLessThanOrEqualToConstant(CGFloat constant) const {
    return make<NSLayoutConstraint>(*this, lessThanOrEqual, std::nullopt, 1, constant);
}

uint64_t LayoutItem::makeLayoutIdentifier() {
    // Atomic, so that items made on two threads at once cannot share a number.
    static constinit std::atomic<uint64_t> count = 0;
    // Counts from 1, so 0 is never given out. Later items get higher numbers, and
    // LayoutEngine::keyOf shifts them left by four bits, so keys stay distinct only below 2^60.
    return ++count;
}

} // namespace platform
