#pragma once

#include "Platform/Layers/CALayer.h"
#include "Platform/UI/Views/UITimingCurveProvider.h"

namespace platform {

class UIView;

enum class UIViewAnimatingState { inactive = 0, active = 1, stopped = 2 };

/// An animation that can be paused, scrubbed, reversed and stopped. Main thread only.
///
/// Its blocks run when it becomes active: by starting, pausing or scrubbing it. While it runs it keeps itself
/// alive. One that is released while paused leaves its views where they are and completes there.
class UIViewPropertyAnimator : public Object {
public:
    using Completion = std::function<void(UIViewAnimatingPosition)>;

    UIViewPropertyAnimator(TimeInterval duration, const Ref<UITimingCurveProvider>& timingParameters);
    UIViewPropertyAnimator(TimeInterval duration, CAMediaTimingFunction curve);
    ~UIViewPropertyAnimator() override;

    TimeInterval duration() const { return duration_; }

    const Ref<UITimingCurveProvider>& timingParameters() const { return timingParameters_; }

    UIViewAnimatingState state() const { return state_; }
    bool isRunning() const { return timeline_ && timeline_->isRunning(); }

    /// A block added to an active animator runs at once, and its changes take the rest of the way.
    /// `delayFactor` is the fraction of the way that passes before they begin.
    void addAnimations(Block animations, double delayFactor = 0);
    void addCompletion(Completion completion);

    void setReversed(bool reversed);

    /// In the direction it is running. Scrubbing is linear, whatever the curve. After the animator has
    /// finished it tells where: 1 at the end, 0 at the start.
    double fractionComplete() const;
    void setFractionComplete(double fraction);

    void startAnimation(TimeInterval delay = 0);
    void pauseAnimation();

    /// Runs on from where it is, with another curve if one is given, for `durationFactor` of the duration;
    /// 0 is what remains of it.
    void continueAnimation(const Ref<UITimingCurveProvider>& timingParameters, double durationFactor);

    /// Leaves the views where they are. Without finishing, the completions are dropped; otherwise they wait
    /// for `finishAnimation`.
    void stopAnimation(bool withoutFinishing);

    /// Goes to `position` at once and runs the completions. A stopped animator has already left its views
    /// where they were, and reports the current position.
    void finishAnimation(UIViewAnimatingPosition position);

protected:
    /// Describes the animation of one property. A timing function on it shapes time before the animator's
    /// own curve does.
    virtual std::optional<CABasicAnimation> _basicAnimationForView(UIView* view, std::string_view keyPath);

private:
    void activate();
    void runBlock(const Block& animations, double delayFactor);
    void run(const UITimingCurveProvider& timing, TimeInterval duration, TimeInterval delay);
    void timelineDidFinish(UIViewAnimatingPosition position);
    TimeInterval remainingDuration() const;

    const Ref<UITimingCurveProvider> timingParameters_;
    const TimeInterval duration_;
    std::vector<std::pair<Block, double>> waitingBlocks_;
    std::vector<Completion> completions_;

    Ref<AnimationTimeline> timeline_;
    Ref<UIViewPropertyAnimator> selfWhileRunning_;
    UIViewAnimatingState state_ = UIViewAnimatingState::inactive;
    double finalProgress_ = 0;
    bool isReversed_ = false;
};

} // namespace platform
