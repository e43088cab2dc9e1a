/*
 * Links the living scopes from the innermost outwards; each restores its predecessor when it ends,
 * so they must end in reverse order.
 */
#include "Platform/Layers/AnimationScope.h"

namespace platform {
namespace {

constinit const AnimationScope* innermost = nullptr;

} // namespace

AnimationScope::AnimationScope(Ref<AnimationTimeline> timeline, AnimationWindow window, TimeShaper timeShaper)
    : timeline(std::move(timeline)), window(window), timeShaper(std::move(timeShaper)), outer_(innermost),
      isEnabled_(this->timeline && areAnimationsEnabled()) {
    // Set last, because `isEnabled_` must be read from the enclosing scope.
    innermost = this;
}

AnimationScope::~AnimationScope() {
    innermost = outer_;
}

const AnimationScope* AnimationScope::current() {
    return areAnimationsEnabled() ? innermost : nullptr;
}

bool AnimationScope::areAnimationsEnabled() {
    return !innermost || innermost->isEnabled_;
}

} // namespace platform
