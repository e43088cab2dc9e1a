/*
 * Turns a drag into knob movement and a chosen time. The touch methods pass the finger to the
 * scrub controller, which answers through the delegate methods: begin and end switch `tracking_`
 * and the knob's size inside a spring animation, and a new value moves the knob and the texts.
 * While `tracking_` is set, the display link leaves both to the finger. When the finger lifts, the
 * time is read back from the knob's constraint and sent as one value-changed event.
 */
#include "CorvelUI/Corvel/Controls/PlayerTimeControl.h"

#include "Platform/Layers/CADisplayLink.h"
#include "Platform/Layers/LayerState.h"
#include "Platform/UI/Constraints/NSLayoutConstraint.h"
#include "Platform/UI/Controls/UILabel.h"
#include "Platform/UI/Touches/UITouch.h"

namespace corvel {

namespace {

/// How far a covered label moves out of the grown knob's way.
constexpr CGFloat coveredLabelDrop = 10;

} // namespace

bool PlayerTimeControl::beginTrackingWithTouch(UITouch& touch) {
    if (!thumbHitRect().contains(touch.locationInView(this)))
        return false;
    return scrubController_ && scrubController_->beginTrackingWithTouch(touch);
}

bool PlayerTimeControl::continueTrackingWithTouch(UITouch& touch) {
    return scrubController_ && scrubController_->continueTrackingWithTouch(touch);
}

void PlayerTimeControl::endTrackingWithTouch(UITouch& touch) {
    if (scrubController_)
        scrubController_->endTrackingWithTouch(touch);
    if (!durationSnapshot_)
        return;
    const CGFloat width = bounds().width();
    // The time comes from the limited knob position, not from the finger, so it stays within the
    // item: a constant of 80 in a width of 320 is a quarter, which in a 200-second item gives 50.
    selectedElapsedTime_ =
        width > 0 ? durationSnapshot_->duration * (knobViewXConstraint_->constant() / width) : 0;
    sendActionsForControlEvents(UIControlEvents::valueChanged);
}

/// Nothing is sought, so the knob and the texts go back to where the item really is: for a paused item no
/// frame would ever move them.
void PlayerTimeControl::cancelTracking() {
    if (scrubController_)
        scrubController_->cancelTracking();
    if (tracking_)
        return;
    // Must come before `showSnapshotPosition()`, which works out the position for this timestamp
    // and not for the present moment.
    lastTargetTimestamp_ = Clock::now();
    showSnapshotPosition();
}

void PlayerTimeControl::detailScrubControllerDidBeginScrubbing(KDDetailScrubController&) {
    displayLink_->setPaused(true);
    UIView::animate(springTiming(1, 300, 24), [&] {
        // `tracking_` has to change first because the label offsets depend on it.
        // `layoutIfNeeded()` inside the block is what makes the new constraints animate instead of
        // jumping.
        set_tracking(true);
        updateTimeLabelOffsets();
        layoutIfNeeded();
    });
}

void PlayerTimeControl::detailScrubControllerDidEndScrubbing(KDDetailScrubController&) {
    UIView::animate(
        springTiming(1, 300, 30),
        [&] {
            set_tracking(false);
            updateTimeLabelOffsets();
            layoutIfNeeded();
        },
        weakly(this, &PlayerTimeControl::updatePauseState));
}

void PlayerTimeControl::detailScrubControllerDidChangeScrubSpeed(KDDetailScrubController&,
                                                                 MPDetailScrubSpeed speed) {
    detailScrubSpeed_ = speed;
    notifyScrubbingDidChange();
}

void PlayerTimeControl::detailScrubControllerDidChangeValue(KDDetailScrubController&, float value) {
    if (!durationSnapshot_)
        return;
    updateTimeLabelOffsets();
    const float duration = scrubController_ ? static_cast<float>(scrubController_->duration()) : 0.0f;
    // The value counts in the same units as the controller's duration. A value of -10 with a
    // duration of 200 gives -0.05: the knob stays at 0 while the texts get -10 and 210.
    const float fraction = value / duration;
    setKnobPosition(fraction);
    // The texts follow the finger even past the ends, where the knob stops.
    const double elapsed = durationSnapshot_->duration * fraction;
    updateTimeLabels(elapsed, durationSnapshot_->duration - elapsed);
}

void PlayerTimeControl::set_tracking(bool tracking) {
    tracking_ = tracking;
    applyKnobSize(tracking);
    if (tracking)
        detailScrubSpeed_ = MPDetailScrubSpeed::hiSpeed;
    else
        detailScrubSpeed_.reset();
    notifyScrubbingDidChange();
    // While scrubbing, the knob takes the colour of its surroundings.
    setTintColor(tracking ? std::nullopt : std::optional(UIColor::systemGray()));
}

void PlayerTimeControl::notifyScrubbingDidChange() {
    if (!scrubbingDidChangeHandler)
        return;
    const bool detailed = scrubController_ && scrubController_->detailedScrubbingEnabled();
    // Calls a copy, so that a handler may replace or clear the property while it runs.
    const auto handler = scrubbingDidChangeHandler;
    handler(tracking_, detailed ? detailScrubSpeed_ : std::nullopt);
}

void PlayerTimeControl::updateTimeLabelOffsets() {
    // Taken from what is on screen now, so that a knob in the middle of growing counts at its present size.
    const auto onScreen = [](const UIView& view) {
        const LayerState now = view.layer().presentation();
        return CGRect{now.position.x - now.boundsSize.width / 2, now.position.y - now.boundsSize.height / 2,
                      now.boundsSize.width, now.boundsSize.height};
    };
    const CGRect knob = onScreen(*knobView_);
    const CGRect elapsed = onScreen(*elapsedTimeLabel_);
    const CGRect remaining = onScreen(*remainingTimeLabel_);
    // Only horizontal overlap counts. A 28-point knob centred at 40 begins at 26, so it covers a
    // label that ends at 35. Outside a scrub neither label is covered, and both return to their
    // places.
    const bool elapsedCovered = tracking_ && knob.minX() <= elapsed.maxX();
    const bool remainingCovered = tracking_ && remaining.minX() <= knob.maxX();
    const auto drop = [](bool covered) {
        return covered ? CGAffineTransform::translation(0, coveredLabelDrop) : CGAffineTransform::identity();
    };
    UIView::animate(springTiming(0.5, 500, 30), [&] {
        elapsedTimeLabel_->setTransform(drop(elapsedCovered));
        remainingTimeLabel_->setTransform(drop(remainingCovered));
    });
}

} // namespace corvel
