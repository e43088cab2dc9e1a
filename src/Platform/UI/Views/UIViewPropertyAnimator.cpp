/*
 * Runs blocks of view changes on an AnimationTimeline that exists from activation until it
 * finishes. activate() runs the waiting blocks inside AnimationScopes, which tie their changes to
 * the timeline; starting, scrubbing and continuing then steer it through hold() and run(). When
 * the timeline finishes, its completion calls timelineDidFinish(), which resets the state and
 * hands the position to the completions. Blocks and completions are callers' code that may release
 * or finish the animator midway, so the steering methods retain it and look at `timeline_` again
 * after activate().
 */
#include "Platform/UI/Views/UIViewPropertyAnimator.h"

#include "Platform/Foundation/RunLoop.h"
#include "Platform/Layers/AnimationScope.h"
#include "Platform/UI/Views/UIView.h"

#include <cmath>

namespace platform {
namespace {

/// Not a number counts as 0.
double unitClamped(double value) {
    // The order of the arguments matters: std::max returns its first unless the second compares
    // greater, which NaN never does, so max(0.0, NaN) is 0.0.
    return std::min(1.0, std::max(0.0, value));
}

} // namespace

// `duration_` is computed from `timingParameters_`, so that member must stay declared before it.
// The provider must not be null.
UIViewPropertyAnimator::UIViewPropertyAnimator(TimeInterval duration,
                                               const Ref<UITimingCurveProvider>& timingParameters)
    : timingParameters_(timingParameters), duration_(timingParameters_->durationFor(duration)) {}

UIViewPropertyAnimator::UIViewPropertyAnimator(TimeInterval duration, CAMediaTimingFunction curve)
    : UIViewPropertyAnimator(duration, make<UICubicTimingParameters>(curve)) {}

UIViewPropertyAnimator::~UIViewPropertyAnimator() {
    if (!timeline_)
        return;
    // Later, because whoever is releasing the animator does not expect views to change under its hands.
    RunLoop::main().post([timeline = timeline_, completions = std::move(completions_)] {
        timeline->finish(UIViewAnimatingPosition::current);
        for (const Completion& completion : completions)
            completion(UIViewAnimatingPosition::current);
    });
}

void UIViewPropertyAnimator::addAnimations(Block animations, double delayFactor) {
    if (timeline_)
        runBlock(animations, delayFactor);
    else
        waitingBlocks_.emplace_back(std::move(animations), delayFactor);
}

void UIViewPropertyAnimator::addCompletion(Completion completion) {
    if (completion)
        completions_.push_back(std::move(completion));
}

void UIViewPropertyAnimator::activate() {
    if (timeline_)
        return;
    // State and timeline are set before the blocks run, so that a block adding animations to this
    // animator has them run at once instead of queued.
    state_ = UIViewAnimatingState::active;
    timeline_ = make<AnimationTimeline>();
    for (const auto& [animations, delayFactor] : std::exchange(waitingBlocks_, {}))
        runBlock(animations, delayFactor);
    // After the blocks, so that the completions of animations nested in them come first.
    if (timeline_)
        timeline_->addCompletion(
            weakly(this, [](UIViewPropertyAnimator& self, UIViewAnimatingPosition position, bool) {
                self.timelineDidFinish(position);
            }));
}

void UIViewPropertyAnimator::runBlock(const Block& animations, double delayFactor) {
    if (!animations)
        return;
    // The delay counts from the present progress: at 0.4, a factor of 0.5 gives lerp(0.4, 1, 0.5)
    // = 0.7, and the changes take the last 0.3.
    const double start =
        std::lerp(timeline_ ? unitClamped(timeline_->progress()) : 0, 1, unitClamped(delayFactor));
    const AnimationScope scope(timeline_, {start, 1 - start}, [this](CALayer& layer, std::string_view key) {
        const auto animation = _basicAnimationForView(UIView::viewOfLayer(layer), key);
        return animation ? animation->timingFunction : std::nullopt;
    });
    animations();
}

std::optional<CABasicAnimation> UIViewPropertyAnimator::_basicAnimationForView(UIView*,
                                                                               std::string_view keyPath) {
    return CABasicAnimation{.keyPath = std::string(keyPath), .duration = duration_};
}

void UIViewPropertyAnimator::setReversed(bool reversed) {
    // The direction is stored first because continueAnimation() reads it: turned round at 0.3, the
    // fraction becomes 0.7, leaving 0.3 of the duration for the way back. A paused animator takes
    // it up when it next runs.
    if (std::exchange(isReversed_, reversed) != reversed && isRunning())
        continueAnimation(nullptr, 0);
}

double UIViewPropertyAnimator::fractionComplete() const {
    const double progress = unitClamped(timeline_ ? timeline_->linearProgress() : finalProgress_);
    return isReversed_ ? 1 - progress : progress;
}

void UIViewPropertyAnimator::setFractionComplete(double fraction) {
    const Ref<UIViewPropertyAnimator> keepAlive = retained(this);
    const bool wasRunning = isRunning();
    activate();
    if (timeline_)
        timeline_->hold(isReversed_ ? 1 - unitClamped(fraction) : unitClamped(fraction));
    if (wasRunning)
        continueAnimation(nullptr, 0);
}

void UIViewPropertyAnimator::startAnimation(TimeInterval delay) {
    if (isRunning())
        return;
    const Ref<UIViewPropertyAnimator> keepAlive = retained(this);
    activate();
    run(*timingParameters_, remainingDuration(), delay);
}

void UIViewPropertyAnimator::pauseAnimation() {
    const Ref<UIViewPropertyAnimator> keepAlive = retained(this);
    activate();
    if (timeline_)
        timeline_->hold();
    selfWhileRunning_ = nullptr;
}

void UIViewPropertyAnimator::continueAnimation(const Ref<UITimingCurveProvider>& timingParameters,
                                               double durationFactor) {
    // pauseAnimation() lets go of `selfWhileRunning_`, perhaps the last reference, before run()
    // takes it again.
    const Ref<UIViewPropertyAnimator> keepAlive = retained(this);
    pauseAnimation();
    // With a duration of 2 seconds, paused at 0.25, a factor of 0.5 gives 1 second and a factor of
    // 0 the remaining 1.5.
    run(timingParameters ? *timingParameters : *timingParameters_,
        durationFactor > 0 ? duration_ * durationFactor : remainingDuration(), 0);
}

TimeInterval UIViewPropertyAnimator::remainingDuration() const {
    return duration_ * (1 - fractionComplete());
}

void UIViewPropertyAnimator::run(const UITimingCurveProvider& timing, TimeInterval duration,
                                 TimeInterval delay) {
    if (!timeline_)
        return;
    // Set before the timeline runs: were it set afterwards, a timeline that finishes inside run()
    // would leave the animator owning itself for good.
    selfWhileRunning_ = retained(this);
    timeline_->run({duration, timing.curveFor(duration), delay,
                    isReversed_ ? UIViewAnimatingPosition::start : UIViewAnimatingPosition::end});
}

void UIViewPropertyAnimator::stopAnimation(bool withoutFinishing) {
    const Ref<UIViewPropertyAnimator> keepAlive = retained(this);
    // Taken out before finish(), whose way through timelineDidFinish() would call them. The state
    // is likewise settled only afterwards, since that method makes it inactive.
    std::vector<Completion> completions = std::exchange(completions_, {});
    const bool wasStarted = state_ != UIViewAnimatingState::inactive;
    waitingBlocks_.clear();
    if (timeline_)
        timeline_->finish(UIViewAnimatingPosition::current);
    state_ = wasStarted && !withoutFinishing ? UIViewAnimatingState::stopped : UIViewAnimatingState::inactive;
    if (!withoutFinishing)
        completions_ = std::move(completions);
}

void UIViewPropertyAnimator::finishAnimation(UIViewAnimatingPosition position) {
    const Ref<UIViewPropertyAnimator> keepAlive = retained(this);
    if (state_ == UIViewAnimatingState::stopped)
        return timelineDidFinish(UIViewAnimatingPosition::current);
    activate();
    if (timeline_)
        timeline_->finish(position);
}

void UIViewPropertyAnimator::timelineDidFinish(UIViewAnimatingPosition position) {
    // A stopped animator comes here again without a timeline and keeps the progress recorded when
    // it stopped.
    if (const Ref<AnimationTimeline> timeline = std::exchange(timeline_, nullptr))
        finalProgress_ = timeline->progress();
    state_ = UIViewAnimatingState::inactive;
    isReversed_ = false;
    selfWhileRunning_ = nullptr;
    // Everything is reset by now, so a completion may start the animator again; one added
    // meanwhile waits for the next finish.
    for (const Completion& completion : std::exchange(completions_, {}))
        completion(position);
}

} // namespace platform
