/*
 * Runs blocks of changes under an `AnimationScope`, which carries the timeline and time window for
 * what the block does. An outermost `animate` makes a timeline, opens the scope, calls the block,
 * adds the completion and then runs the timeline. A nested call joins the timeline it finds unless
 * it overrides the duration, and keyframes narrow the window of the current scope.
 */
#include "Platform/UI/Views/UIView.h"

#include "Platform/Foundation/RunLoop.h"
#include "Platform/Layers/AnimationScope.h"

namespace platform {
namespace {

void addCompletion(AnimationTimeline& timeline, UIView::Completion completion) {
    if (completion) {
        timeline.addCompletion(
            [completion = std::move(completion)](UIViewAnimatingPosition position, bool wasInterrupted) {
                completion(position == UIViewAnimatingPosition::end && !wasInterrupted);
            });
    }
}

} // namespace

void UIView::animate(TimeInterval duration, const Block& animations, Completion completion) {
    animate(AnimationTiming{duration}, animations, std::move(completion));
}

void UIView::animate(const AnimationTiming& timing, const Block& animations, Completion completion) {
    const AnimationScope* outer = AnimationScope::current();
    if (outer && !contains(timing.options, UIViewAnimationOptions::overrideInheritedDuration)) {
        // The inner timing is dropped here. The completion waits for the whole outer timeline.
        addCompletion(*outer->timeline, std::move(completion));
        return animations();
    }

    // A spring without a positive duration runs for as long as it takes to settle; one given 0.5
    // keeps 0.5.
    const TimeInterval duration =
        timing.spring && timing.duration <= 0 ? timing.spring->settlingDuration() : timing.duration;
    const auto timeline = make<AnimationTimeline>();
    timeline->allowsUserInteraction = contains(timing.options, UIViewAnimationOptions::allowUserInteraction);
    {
        const AnimationScope scope(duration > 0 || timing.delay > 0 ? timeline : nullptr);
        animations();
    }
    // After the block, so that the completions of animations nested in it come first.
    addCompletion(*timeline, std::move(completion));
    if (timeline->hasAnimations())
        timeline->run({duration, timing.spring ? timing.spring->curve() : timing.curve, timing.delay});
    else
        RunLoop::main().post([timeline] { timeline->finish(UIViewAnimatingPosition::end); });
}

void UIView::animateKeyframes(const AnimationTiming& timing, const Block& animations, Completion completion) {
    animate(timing, animations, std::move(completion));
}

void UIView::addKeyframe(double relativeStartTime, double relativeDuration, const Block& animations) {
    const AnimationScope* outer = AnimationScope::current();
    if (!outer)
        return animations();
    // Keyframe times are fractions of the current window: in one that starts at 0.5 with length
    // 0.5, a start of 0.5 and a duration of 0.25 become 0.75 and 0.125.
    const AnimationWindow whole = outer->window;
    const AnimationScope scope(
        outer->timeline, {whole.start + relativeStartTime * whole.length, relativeDuration * whole.length},
        outer->timeShaper);
    animations();
}

void UIView::performWithoutAnimation(const Block& changes) {
    const AnimationScope scope(nullptr);
    changes();
}

bool UIView::isInAnimationBlock() {
    return AnimationScope::current() != nullptr;
}

bool UIView::_shouldAnimatePropertyWithKey(std::string_view key) const {
    return key != "contents" && !key.starts_with("shadow") && !key.starts_with("border");
}

} // namespace platform
