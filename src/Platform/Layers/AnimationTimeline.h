#pragma once

#include "Platform/Foundation/Object.h"
#include "Platform/Layers/Timing.h"

#include <optional>

namespace platform {

class CALayer;

enum class UIViewAnimatingPosition { end = 0, start = 1, current = 2 };

/// The progress that a set of layer animations share: 0 shows their old values and 1 their new ones. It can
/// be held at any progress or run from there to either end. Main thread only.
///
/// A running timeline keeps itself alive. Its time starts with the next frame, so that work done between
/// starting an animation and showing it does not eat into it.
class AnimationTimeline : public Object {
public:
    /// `wasInterrupted` tells that an animation was replaced or removed before it ended.
    using Completion = std::function<void(UIViewAnimatingPosition, bool wasInterrupted)>;

    struct Run {
        TimeInterval duration = 0;
        TimingCurve curve = CAMediaTimingFunction::linear();
        TimeInterval delay = 0;
        UIViewAnimatingPosition goal = UIViewAnimatingPosition::end;
    };

    /// Set before any animation is added.
    bool allowsUserInteraction = true;

    /// The progress of an animation that passes time through `timeShape` first, if it has one.
    double progress(const std::optional<CAMediaTimingFunction>& timeShape = {}) const;

    /// What the progress would be if it ran at a constant speed.
    double linearProgress() const;

    bool isRunning() const { return run_.has_value(); }
    bool hasAnimations() const { return !layers_.empty(); }

    void run(Run run);

    /// Stops running, at what is on screen or at `progress`.
    void hold();
    void hold(double progress);

    /// Takes the animations off their layers. At the start or the current position, their values there
    /// become the layers' own.
    void settle(UIViewAnimatingPosition position);

    /// Settles, then runs the completions and lets go of them.
    void finish(UIViewAnimatingPosition position);

    void addCompletion(Completion completion);

    /// Moves every running timeline to `now`, and finishes those that have arrived.
    static void advanceAll(TimeInterval now);

    /// Starts the time of the timelines that began to run since the last frame.
    static void commitAll(TimeInterval now);

    /// Finishes every running timeline at its goal.
    static void finishAll();

    static bool isAnyRunning();

private:
    friend class CALayer;

    void didAddAnimation(CALayer& layer, const std::optional<CAMediaTimingFunction>& timeShape);
    double progressAt(double fraction) const;
    void stopRunning();

    double heldProgress_ = 0; // While running: where the run began.
    std::optional<Run> run_;
    std::optional<TimeInterval> beginTime_;
    double elapsedFraction_ = 0;

    std::vector<WeakRef<CALayer>> layers_;
    std::optional<CAMediaTimingFunction> latestTimeShape_;
    std::vector<Completion> completions_;
    bool wasInterrupted_ = false;
};

} // namespace platform
