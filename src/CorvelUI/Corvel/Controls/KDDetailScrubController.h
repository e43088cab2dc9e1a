#pragma once

#include "CorvelUI/Utilities/Namespace.h"
#include "Platform/UI/Controls/UIControl.h"

#include <cstdint>

namespace platform {
class UISelectionFeedbackGenerator;
class UITouch;
} // namespace platform

namespace corvel {

/// How much of the finger's travel reaches the value, from all of it down to a fine tenth.
enum class MPDetailScrubSpeed : std::int64_t { hiSpeed = 0, halfSpeed = 1, quarterSpeed = 2, fine = 3 };

/// What a control that scrubs tells its scrub controller. The knob area is in the control's coordinates.
class MPDetailedScrubbing {
public:
    virtual ~MPDetailedScrubbing() = default;

    virtual float value() const = 0;
    virtual float minimumValue() const = 0;
    virtual float maximumValue() const = 0;
    virtual CGRect thumbHitRect() const = 0;
};

class KDDetailScrubController;

/// Hears how a scrub goes. Values are in seconds of the item.
class KDDetailScrubControllerDelegate {
public:
    virtual ~KDDetailScrubControllerDelegate() = default;

    virtual void detailScrubControllerDidBeginScrubbing(KDDetailScrubController&) {}
    virtual void detailScrubControllerDidEndScrubbing(KDDetailScrubController&) {}
    virtual void detailScrubControllerDidChangeValue(KDDetailScrubController&, float /*value*/) {}
    virtual void detailScrubControllerDidChangeScrubSpeed(KDDetailScrubController&, MPDetailScrubSpeed) {}
};

/// Turns a control's touches into value changes at a variable speed: the further the finger slides away
/// from the line where the drag began, the less each point of sideways travel moves the value. It owns no
/// view: the control forwards its own tracking calls and answers `MPDetailedScrubbing`. It holds the control
/// and the delegate weakly. Main thread only.
class KDDetailScrubController : public Object {
public:
    /// `control` must also be an `MPDetailedScrubbing`.
    explicit KDDetailScrubController(UIControl* control);
    ~KDDetailScrubController() override;

    UIControl* scrubbingControl() const { return control_.lock().get(); }
    void setScrubbingControl(UIControl* control) { control_ = weak(control); }

    KDDetailScrubControllerDelegate* delegate() const;
    /// `owner` is the object whose lifetime bounds the delegate; often the delegate itself.
    void setDelegate(KDDetailScrubControllerDelegate* delegate, Object* owner);

    /// Of the item, in seconds: committed values are the control's value times this.
    double duration() const { return duration_; }
    void setDuration(double duration) { duration_ = duration; }

    /// How far from the start line, in points, the scale reaches 0.
    double scrubbingVerticalRange() const { return scrubbingVerticalRange_; }
    void setScrubbingVerticalRange(double range) { scrubbingVerticalRange_ = range; }

    /// When off, the speed never changes from `hiSpeed`.
    bool detailedScrubbingEnabled() const { return detailedScrubbingEnabled_; }
    void setDetailedScrubbingEnabled(bool enabled) { detailedScrubbingEnabled_ = enabled; }

    /// Slower speeds are not worth it for a short item.
    bool durationAllowsForDetailedScrubbing() const { return duration_ >= minimumDetailedDuration; }

    bool isTracking() const { return isTracking_; }
    MPDetailScrubSpeed currentScrubSpeed() const { return currentScrubSpeed_; }

    /// Starts a scrub when the touch lands in the control's knob area.
    bool beginTrackingWithTouch(const UITouch& touch);
    /// Always true.
    bool continueTrackingWithTouch(const UITouch& touch);
    void endTrackingWithTouch(const UITouch& touch);
    /// Ends the scrub without committing anything more.
    void cancelTracking();

    /// From 1 near the start line to 0 at `scrubbingVerticalRange` and beyond.
    float scaleForVerticalPosition(double y) const;

    static constexpr double minimumDetailedDuration = 60;
    static constexpr double defaultScrubbingVerticalRange = 220;

    static MPDetailScrubSpeed speedForScale(float scale);

private:
    MPDetailedScrubbing* scrubbing() const;
    float minimumScale() const;
    float trackWidth() const;
    void beginScrubbing();
    void endScrubbing();
    void changeSpeed(MPDetailScrubSpeed speed);
    void commitValue(float value);

    WeakRef<UIControl> control_;
    WeakRef<Object> delegateOwner_;
    KDDetailScrubControllerDelegate* delegate_ = nullptr;
    double duration_ = 0;
    double scrubbingVerticalRange_ = defaultScrubbingVerticalRange;
    bool detailedScrubbingEnabled_ = true;
    bool isTracking_ = false;
    MPDetailScrubSpeed currentScrubSpeed_ = MPDetailScrubSpeed::hiSpeed;

    /// The finger has left the dead zone of this gesture.
    bool didBeginTracking_ = false;
    bool needsCommit_ = false;
    /// Value increments not committed yet: the control does not move between commits.
    float accumulatedDelta_ = 0;
    CGPoint previousLocation_;
    CGPoint beginLocation_;
    /// Kept from one gesture to the next.
    CGPoint lastCommittedLocation_;
    Ref<UISelectionFeedbackGenerator> feedbackGenerator_;
};

} // namespace corvel
