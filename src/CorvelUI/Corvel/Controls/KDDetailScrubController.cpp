/*
 * Reads the control's value on each move past the dead zone, adds the scaled sideways travel and
 * reports the result to the delegate in seconds. The controller does not write the control's
 * value: the next move starts from whatever the control shows by then, so the control has to be
 * moved in answer to the report. Small moves are gathered until the finger is far enough from the
 * last commit.
 */
#include "CorvelUI/Corvel/Controls/KDDetailScrubController.h"

#include "Platform/UI/Application/UIDevice.h"
#include "Platform/UI/Controls/UISlider.h"
#include "Platform/UI/Touches/UIFeedbackGenerator.h"
#include "Platform/UI/Touches/UITouch.h"

#include <cmath>
#include <limits>

namespace corvel {

namespace {

/// Sideways travel that does not count yet, so that a touch on the knob does not nudge it.
constexpr CGFloat deadZoneWidth = 12;

/// Moves closer than this to the last commit are added up instead of reported.
constexpr CGFloat commitDistanceX = 1;
constexpr CGFloat commitDistanceY = 4;

/// Lifting the finger this far sideways from the last commit commits once more.
constexpr CGFloat finalCommitDistance = 3;

/// A tablet is held further away, so the full speed reaches a little further from the start line.
constexpr double tabletFullSpeedBand = 20;

/// Even at the finest speed a point of travel is worth a tenth of a second.
constexpr float minimumSecondsPerPointFactor = 10;

} // namespace

KDDetailScrubController::KDDetailScrubController(UIControl* control) : control_(weak(control)) {}

KDDetailScrubController::~KDDetailScrubController() = default;

KDDetailScrubControllerDelegate* KDDetailScrubController::delegate() const {
    return delegateOwner_.expired() ? nullptr : delegate_;
}

void KDDetailScrubController::setDelegate(KDDetailScrubControllerDelegate* delegate, Object* owner) {
    delegate_ = delegate;
    delegateOwner_ = weak(owner);
}

MPDetailedScrubbing* KDDetailScrubController::scrubbing() const {
    return dynamic_cast<MPDetailedScrubbing*>(scrubbingControl());
}

float KDDetailScrubController::scaleForVerticalPosition(double y) const {
    const double pad =
        UIDevice::current().userInterfaceIdiom() == UIUserInterfaceIdiom::pad ? tabletFullSpeedBand : 0;
    // On a phone with the default range of 220, 110 points away gives 1 - 110 / 220 = 0.5. On a
    // tablet the first 20 points cost nothing, and 120 points away gives 1 - 100 / 200 = 0.5. The
    // range has to stay larger than the band, because their difference is the divisor.
    const double distance = std::min(scrubbingVerticalRange_, std::abs(y - beginLocation_.y));
    return static_cast<float>(1 - (std::max(pad, distance) - pad) / (scrubbingVerticalRange_ - pad));
}

// Names the speed for the delegate and the feedback tap; the value itself follows the continuous
// scale. On a phone with the default range, half speed starts about 55 points away, quarter speed
// at 143 and fine at 198.
MPDetailScrubSpeed KDDetailScrubController::speedForScale(float scale) {
    if (scale <= 0.1f)
        return MPDetailScrubSpeed::fine;
    if (scale <= 0.35f)
        return MPDetailScrubSpeed::quarterSpeed;
    if (scale <= 0.75f)
        return MPDetailScrubSpeed::halfSpeed;
    return MPDetailScrubSpeed::hiSpeed;
}

float KDDetailScrubController::minimumScale() const {
    const UIControl* control = scrubbingControl();
    const float width = control ? static_cast<float>(control->bounds().width()) : 0.0f;
    // A control 300 points wide with an item of 3600 seconds gives 300 / 3600 / 10, about 0.0083.
    // A point at full speed is worth about 12 seconds there, and this scale brings it to 0.1.
    return width / static_cast<float>(duration_) / minimumSecondsPerPointFactor;
}

float KDDetailScrubController::trackWidth() const {
    const UIControl* control = scrubbingControl();
    if (!control)
        return 0;
    if (const auto* slider = dynamic_cast<const UISlider*>(control))
        return static_cast<float>(slider->trackRectForBounds(slider->bounds()).width());
    return static_cast<float>(control->bounds().width());
}

bool KDDetailScrubController::beginTrackingWithTouch(const UITouch& touch) {
    didBeginTracking_ = false;
    const MPDetailedScrubbing* control = scrubbing();
    const CGPoint location = touch.locationInView(scrubbingControl());
    if (!control || !control->thumbHitRect().contains(location))
        return false;
    previousLocation_ = beginLocation_ = location;
    beginScrubbing();
    if (!feedbackGenerator_)
        feedbackGenerator_ = make<UISelectionFeedbackGenerator>();
    feedbackGenerator_->prepare();
    return true;
}

bool KDDetailScrubController::continueTrackingWithTouch(const UITouch& touch) {
    const MPDetailedScrubbing* control = scrubbing();
    if (!control)
        return true;
    const CGPoint location = touch.locationInView(scrubbingControl());
    float scale = 1;
    if (detailedScrubbingEnabled_ && durationAllowsForDetailedScrubbing()) {
        scale = scaleForVerticalPosition(location.y);
        changeSpeed(speedForScale(scale));
    }
    scale = std::max(scale, minimumScale());

    // Moves inside the dead zone still update previousLocation_, so the travel spent there is
    // dropped, not caught up: from 100 to 111 nothing happens, and going on to 113 counts 2
    // points.
    if (!didBeginTracking_ && std::abs(location.x - beginLocation_.x) < deadZoneWidth) {
        previousLocation_ = location;
        return true;
    }
    if (!didBeginTracking_) {
        didBeginTracking_ = true;
        accumulatedDelta_ = 0;
    }
    // The floor can exceed 1: 300 points and 20 seconds give 1.5, and a duration of 0 gives
    // infinity. The cap keeps the value from outrunning the finger.
    scale = std::min(scale, 1.0f);

    const float value = control->value();
    const float minimum = control->minimumValue();
    const float maximum = control->maximumValue();
    const float perPoint = (maximum - minimum) / trackWidth();
    const float proposed = value + scale * static_cast<float>(location.x - previousLocation_.x) * perPoint;
    const float clamped = std::min(std::max(proposed, minimum), maximum);
    if (std::abs(clamped - value) > std::numeric_limits<float>::epsilon())
        needsCommit_ = true;

    if (std::abs(location.x - lastCommittedLocation_.x) > commitDistanceX ||
        std::abs(location.y - lastCommittedLocation_.y) > commitDistanceY) {
        // The control still shows the last committed value, so clamped holds this move alone and
        // the earlier ones are added. From a value of 0.5 with two moves worth 0.002 each, the
        // first is kept back and the second commits 0.502 + 0.002 = 0.504.
        commitValue(clamped + accumulatedDelta_);
        accumulatedDelta_ = 0;
        lastCommittedLocation_ = location;
    } else {
        accumulatedDelta_ += clamped - value;
    }
    previousLocation_ = location;
    return true;
}

void KDDetailScrubController::endTrackingWithTouch(const UITouch& touch) {
    // The delegate hears the end of the scrub before the last value, if there is one: commitValue
    // reports only while a change is pending.
    endScrubbing();
    const CGPoint location = touch.locationInView(scrubbingControl());
    if (std::abs(lastCommittedLocation_.x - location.x) > finalCommitDistance)
        if (const MPDetailedScrubbing* control = scrubbing())
            commitValue(control->value());
}

void KDDetailScrubController::cancelTracking() {
    endScrubbing();
}

void KDDetailScrubController::beginScrubbing() {
    if (isTracking_)
        return;
    isTracking_ = true;
    // Holds the owner through both calls, in case the first one drops the last other reference to
    // it.
    const Ref<Object> keepAlive = delegateOwner_.lock();
    if (KDDetailScrubControllerDelegate* listener = delegate()) {
        listener->detailScrubControllerDidChangeScrubSpeed(*this, MPDetailScrubSpeed::hiSpeed);
        listener->detailScrubControllerDidBeginScrubbing(*this);
    }
}

void KDDetailScrubController::endScrubbing() {
    if (!isTracking_)
        return;
    isTracking_ = false;
    // Set directly, not through changeSpeed, so ending a scrub gives no tap and no speed callback;
    // the next beginScrubbing announces the full speed.
    currentScrubSpeed_ = MPDetailScrubSpeed::hiSpeed;
    const Ref<Object> keepAlive = delegateOwner_.lock();
    if (KDDetailScrubControllerDelegate* listener = delegate())
        listener->detailScrubControllerDidEndScrubbing(*this);
}

void KDDetailScrubController::changeSpeed(MPDetailScrubSpeed speed) {
    if (speed == currentScrubSpeed_)
        return;
    currentScrubSpeed_ = speed;
    if (feedbackGenerator_)
        feedbackGenerator_->selectionChanged();
    const Ref<Object> keepAlive = delegateOwner_.lock();
    if (KDDetailScrubControllerDelegate* listener = delegate())
        listener->detailScrubControllerDidChangeScrubSpeed(*this, speed);
}

void KDDetailScrubController::commitValue(float value) {
    const Ref<Object> keepAlive = delegateOwner_.lock();
    KDDetailScrubControllerDelegate* listener = delegate();
    if (!needsCommit_ || !listener)
        return;
    // Cleared before the call, so a nested commit finds nothing pending. Without a delegate the
    // flag stays set and the change waits. With a value from 0 to 1, 0.25 of a 240-second item is
    // reported as 60.
    needsCommit_ = false;
    listener->detailScrubControllerDidChangeValue(*this, value * static_cast<float>(duration_));
}

} // namespace corvel
