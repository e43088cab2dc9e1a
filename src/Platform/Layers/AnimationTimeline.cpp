/*
 * Moves timelines from a held progress towards their start or end as frame times arrive. A run
 * joins a shared list, a commit stamps its begin time, and each advance turns the time since then
 * into a fraction. On arrival the timeline leaves the list, settles its layers and then calls its
 * completions. The list has no lock.
 */
#include "Platform/Layers/AnimationTimeline.h"

#include "Platform/Foundation/NeverDestroyed.h"
#include "Platform/Layers/CALayer.h"

#include <cmath>

namespace platform {
namespace {

// Frame times add up with rounding errors; a run this close to its end has arrived.
constexpr TimeInterval arrivalTolerance = 1e-6;

std::vector<Ref<AnimationTimeline>>& runningTimelines() {
    static NeverDestroyed<std::vector<Ref<AnimationTimeline>>> timelines;
    return *timelines;
}

} // namespace

double AnimationTimeline::progress(const std::optional<CAMediaTimingFunction>& timeShape) const {
    if (!run_ || elapsedFraction_ == 0)
        return heldProgress_;
    // The animation's own time shape bends the fraction first, then the run's curve.
    return progressAt(run_->curve(timeShape ? (*timeShape)(elapsedFraction_) : elapsedFraction_));
}

double AnimationTimeline::linearProgress() const {
    return run_ ? progressAt(elapsedFraction_) : heldProgress_;
}

// From a held 0.25, a fraction of 0.5 gives 0.625 towards the end and 0.125 towards the start.
double AnimationTimeline::progressAt(double fraction) const {
    return std::lerp(heldProgress_, run_->goal == UIViewAnimatingPosition::start ? 0.0 : 1.0, fraction);
}

void AnimationTimeline::run(Run run) {
    const Ref<AnimationTimeline> self = retained(this);
    // Makes the progress reached so far the origin of the new run, and takes the timeline off the
    // list so that it is never there twice.
    hold();
    run_ = std::move(run);
    runningTimelines().push_back(self);
}

void AnimationTimeline::hold() {
    hold(progress(latestTimeShape_));
}

void AnimationTimeline::hold(double progress) {
    heldProgress_ = progress;
    CALayer::setNeedsComposite();
    stopRunning();
}

void AnimationTimeline::stopRunning() {
    run_.reset();
    beginTime_.reset();
    elapsedFraction_ = 0;
    // The list may own the last other reference, so this one must outlive the erasure.
    const Ref<AnimationTimeline> self = retained(this);
    std::erase(runningTimelines(), self);
}

void AnimationTimeline::settle(UIViewAnimatingPosition position) {
    const Ref<AnimationTimeline> keepAlive = retained(this);
    if (position == UIViewAnimatingPosition::current)
        hold();
    else
        hold(position == UIViewAnimatingPosition::end ? 1 : 0);
    // The list is emptied first, so layers added while settling are not lost or visited in this
    // loop.
    for (const WeakRef<CALayer>& reference : std::exchange(layers_, {})) {
        if (const Ref<CALayer> layer = reference.lock())
            layer->settleAnimations(*this, position);
    }
}

void AnimationTimeline::finish(UIViewAnimatingPosition position) {
    const Ref<AnimationTimeline> keepAlive = retained(this);
    settle(position);
    for (const Completion& completion : std::exchange(completions_, {}))
        completion(position, wasInterrupted_);
}

void AnimationTimeline::addCompletion(Completion completion) {
    completions_.push_back(std::move(completion));
}

void AnimationTimeline::didAddAnimation(CALayer& layer,
                                        const std::optional<CAMediaTimingFunction>& timeShape) {
    // Compares with the last layer only: A, A, B, A is stored as A, B, A.
    if (layers_.empty() || layers_.back().lock().get() != &layer)
        layers_.push_back(weak(&layer));
    latestTimeShape_ = timeShape;
}

void AnimationTimeline::advanceAll(TimeInterval now) {
    // A copy, since finishing changes the list, and a completion may stop a timeline further on;
    // hence the check of `run_`.
    for (const Ref<AnimationTimeline>& timeline : std::vector(runningTimelines())) {
        if (!timeline->run_)
            continue;
        const Run& run = *timeline->run_;
        // Begun at 10 with a delay of 0.5 and a duration of 2, at 11.5 it has run for 1, half way.
        // Before its commit a run stays at no time elapsed.
        const TimeInterval elapsed = now - timeline->beginTime_.value_or(now) - run.delay;
        // Negated so that a NaN ends the run instead of keeping it for ever.
        if (!(elapsed + arrivalTolerance < run.duration)) {
            // Resets `run_`, so `run` must not be used afterwards.
            timeline->finish(run.goal);
        } else if (elapsed > 0) {
            timeline->elapsedFraction_ = elapsed / run.duration;
            CALayer::setNeedsComposite();
        }
    }
}

void AnimationTimeline::commitAll(TimeInterval now) {
    // Only a run without a begin time is stamped; later commits leave it alone.
    for (const Ref<AnimationTimeline>& timeline : runningTimelines())
        timeline->beginTime_ = timeline->beginTime_.value_or(now);
}

void AnimationTimeline::finishAll() {
    for (const Ref<AnimationTimeline>& timeline : std::vector(runningTimelines())) {
        if (timeline->run_)
            timeline->finish(timeline->run_->goal);
    }
}

bool AnimationTimeline::isAnyRunning() {
    return !runningTimelines().empty();
}

} // namespace platform
