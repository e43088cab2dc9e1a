#pragma once

#include "Platform/Layers/AnimationTimeline.h"

namespace platform {

/// The part of a timeline's progress during which an animation moves.
struct AnimationWindow {
    double start = 0;
    double length = 1;

    bool operator==(const AnimationWindow&) const = default;
};

/// While one exists, changes to layers animate on its timeline; with no timeline, they do not animate.
/// Scopes live on the main thread's stack, and the innermost holds.
class [[nodiscard]] AnimationScope {
public:
    /// Chooses how time passes for the animation of one property of one layer.
    using TimeShaper = std::function<std::optional<CAMediaTimingFunction>(CALayer&, std::string_view key)>;

    explicit AnimationScope(Ref<AnimationTimeline> timeline, AnimationWindow window = {},
                            TimeShaper timeShaper = {});
    AnimationScope(const AnimationScope&) = delete;
    ~AnimationScope();

    /// The innermost scope, if it animates.
    static const AnimationScope* current();

    /// False anywhere inside a scope without a timeline.
    static bool areAnimationsEnabled();

    const Ref<AnimationTimeline> timeline;
    const AnimationWindow window;
    const TimeShaper timeShaper;

private:
    const AnimationScope* const outer_;
    const bool isEnabled_;
};

} // namespace platform
