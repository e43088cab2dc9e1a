#pragma once

#include "CorvelUI/Corvel/Controls/KDDetailScrubController.h"
#include "Platform/Media/Playback/HVNPlayerTypes.h"
#include "Platform/Media/Support/AVTimeFormatter.h"
#include "Platform/UI/Views/AnimationOptions.h"

namespace platform {
class CADisplayLink;
class NSCoder;
class NSLayoutConstraint;
class UIImageView;
class UILabel;
class UILayoutGuide;
} // namespace platform

namespace corvel {

class NotificationObserver;

/// The time scrubber of the now-playing controls: a thin track whose elapsed and remaining parts meet under a
/// small round knob, with the elapsed time under its leading end and the remaining time under its trailing
/// end; a live item shows a badge instead. Its owner gives it each new duration snapshot, and from then on it
/// keeps itself current: a display link at 30 frames a second moves the knob, and the texts change once a
/// second of playing time. Dragging the knob scrubs at a speed that falls as the finger slides away from the
/// track; lifting the finger stores `selectedElapsedTime` and sends one value-changed event, on which the
/// owner seeks. The track never mirrors for right-to-left languages. Main thread only.
class PlayerTimeControl : public UIControl,
                          public MPDetailedScrubbing,
                          public KDDetailScrubControllerDelegate {
public:
    /// Whether a scrub is going on, and at which speed; no speed outside a scrub or without detailed
    /// scrubbing.
    using ScrubbingDidChangeHandler = std::function<void(bool scrubbing, std::optional<MPDetailScrubSpeed>)>;

    PlayerTimeControl();
    /// Never decoded.
    explicit PlayerTimeControl(const NSCoder&);
    ~PlayerTimeControl() override;

    /// The whole track, 3 points high, for the owner's constraints.
    const Ref<UILayoutGuide>& trackLayoutGuide() const { return trackLayoutGuide_; }
    const Ref<UIView>& elapsedTrack() const { return elapsedTrack_; }
    const Ref<UIView>& remainingTrack() const { return remainingTrack_; }
    const Ref<UIView>& knobView() const { return knobView_; }
    /// The white disc behind the knob: a ring around it while the finger is down.
    const Ref<UIView>& knobKnockoutView() const { return knobKnockoutView_; }
    const Ref<UILabel>& elapsedTimeLabel() const { return elapsedTimeLabel_; }
    const Ref<UILabel>& remainingTimeLabel() const { return remainingTimeLabel_; }
    const Ref<UILabel>& liveLabel() const { return liveLabel_; }
    const Ref<UIImageView>& liveBackground() const { return liveBackground_; }

    /// Called with every player response; none when nothing plays.
    void update(std::optional<HVNPlayerItemDurationSnapshot> durationSnapshot);
    const std::optional<HVNPlayerItemDurationSnapshot>& durationSnapshot() const { return durationSnapshot_; }

    /// Where the last scrub or accessibility adjustment ended, in seconds.
    double selectedElapsedTime() const { return selectedElapsedTime_; }

    const Ref<KDDetailScrubController>& scrubController() const { return scrubController_; }
    void setScrubController(Ref<KDDetailScrubController> controller) {
        scrubController_ = std::move(controller);
    }

    ScrubbingDidChangeHandler scrubbingDidChangeHandler;

    bool _tracking() const { return tracking_; }
    void set_tracking(bool tracking);
    std::optional<MPDetailScrubSpeed> detailScrubSpeed() const { return detailScrubSpeed_; }

    /// Shows the knob and its disc, or hides them; the rest keeps its look.
    void setEnabled(bool enabled) override;

    /// The fraction is limited to 0…1; one that is not a number counts as 0.
    virtual void setKnobPosition(float fraction);
    /// Both show the unknown-duration text when neither time is above 0.
    virtual void updateTimeLabels(double elapsedTime, double remainingTime);
    /// Moves a time label below the knob while the grown knob covers it.
    virtual void updateTimeLabelOffsets();
    virtual void preferredContentSizeDidChange();

    /// Whether the display link is waiting.
    bool isDisplayLinkPaused() const;

    // MPDetailedScrubbing: the knob's place along the control, from 0 to 1.
    float value() const override;
    float minimumValue() const override { return 0; }
    float maximumValue() const override { return 1; }
    CGRect thumbHitRect() const override;

    void detailScrubControllerDidChangeValue(KDDetailScrubController& controller, float value) override;
    void detailScrubControllerDidChangeScrubSpeed(KDDetailScrubController& controller,
                                                  MPDetailScrubSpeed speed) override;
    void detailScrubControllerDidBeginScrubbing(KDDetailScrubController& controller) override;
    void detailScrubControllerDidEndScrubbing(KDDetailScrubController& controller) override;

    double accessibilityTotalDuration() const;
    double accessibilityElapsedDuration() const;
    bool accessibilityIsLiveContent() const;
    /// Moves there and sends one value-changed event, as a finished scrub does.
    void accessibilityUpdateWithElapsedDuration(double elapsed);

    CGSize intrinsicContentSize() const override;
    UIEdgeInsets alignmentRectInsets() const override;
    UIView* viewForFirstBaselineLayout() const override;
    UIView* viewForLastBaselineLayout() const override;
    bool pointInside(CGPoint point) const override;

    static constexpr int framesPerSecond = 30;

protected:
    void init() override;
    void layoutSubviews() override;
    void tintColorDidChange() override;
    void didMoveToWindow() override;
    void boundsDidChange(CGRect previous) override;

    bool beginTrackingWithTouch(UITouch& touch) override;
    bool continueTrackingWithTouch(UITouch& touch) override;
    void endTrackingWithTouch(UITouch& touch) override;
    void cancelTracking() override;

private:
    static AnimationTiming springTiming(TimeInterval duration, double stiffness, double damping);
    void makeDisplayLink();
    void addParts();
    void makeConstraints();
    void observeApplication();
    void applyFonts();
    void applyKnobSize(bool tracking);
    void tick();
    void updatePauseState();
    void updateLiveAppearance();
    void showSnapshotPosition();
    double elapsedTimeNow() const;
    float progressAt(double elapsed) const;
    void notifyScrubbingDidChange();
    CGRect knobHitRect() const;

    const Ref<UILayoutGuide> trackLayoutGuide_;
    const Ref<UIView> elapsedTrack_;
    const Ref<UIView> remainingTrack_;
    const Ref<UIView> knobView_;
    const Ref<UIView> knobKnockoutView_;
    const Ref<UILabel> elapsedTimeLabel_;
    const Ref<UILabel> remainingTimeLabel_;
    const Ref<UILabel> liveLabel_;
    const Ref<UIImageView> liveBackground_;

    std::vector<Ref<NSLayoutConstraint>> defaultConstraints_;
    std::vector<Ref<NSLayoutConstraint>> trackingConstraints_;
    Ref<NSLayoutConstraint> elapsedTimeLabelBottomAnchorConstraint_;
    Ref<NSLayoutConstraint> knobViewXConstraint_;

    bool tracking_ = false;
    double selectedElapsedTime_ = 0;
    Ref<KDDetailScrubController> scrubController_;
    std::optional<MPDetailScrubSpeed> detailScrubSpeed_;

    Ref<NotificationObserver> backgroundObserver_;
    Ref<NotificationObserver> foregroundObserver_;
    Ref<NotificationObserver> preferredContentSizeDidChangeObserver_;

    std::optional<HVNPlayerItemDurationSnapshot> durationSnapshot_;
    Ref<CADisplayLink> displayLink_;
    bool isBackgrounded_ = false;
    TimeInterval lastTargetTimestamp_ = 0;
    AVTimeFormatter elapsedTimeFormatter_{AVTimeFormatter::Style::elapsed};
    AVTimeFormatter remainingTimeFormatter_{AVTimeFormatter::Style::remaining};
};

} // namespace corvel
