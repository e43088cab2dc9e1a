/*
 * Shows the playing position as a knob on a two-part track with two time texts, and keeps it
 * moving between snapshots. `init()` builds the display link, views, constraints, scrub controller
 * and observers; after that `update()` stores a snapshot, from which the elapsed time at any
 * moment is worked out. `tick()` repeats that calculation for each frame, and `updatePauseState()`
 * decides whether frames are needed at all. The constant of `knobViewXConstraint_` is the one
 * record of the knob's position: playback, scrubbing and accessibility write it through
 * `setKnobPosition()`, and `value()` reads it back. While `tracking_` is set, snapshots are stored
 * but do not move the knob.
 */
#include "CorvelUI/Corvel/Controls/PlayerTimeControl.h"

#include "CorvelUI/Localization/AssetIdentifier.h"
#include "CorvelUI/Localization/Localization.h"
#include "CorvelUI/Utilities/Observation/NotificationObserver.h"
#include "CorvelUI/Utilities/Other/Theme/Theme.h"
#include "CorvelUI/Utilities/Views/DisplayLinkHandler.h"
#include "CorvelUI/Utilities/Views/Images.h"
#include "CorvelUI/Utilities/Views/LargeTextUtilities.h"
#include "Platform/Foundation/Log.h"
#include "Platform/Media/Support/VTUFontDescriptor.h"
#include "Platform/UI/Application/ApplicationNotifications.h"
#include "Platform/UI/Constraints/NSLayoutConstraint.h"
#include "Platform/UI/Constraints/UILayoutGuide.h"
#include "Platform/UI/Controls/UIImageView.h"
#include "Platform/UI/Controls/UILabel.h"

#include <cmath>

namespace corvel {

namespace {

constexpr CGFloat trackHeight = 3;
constexpr UIColor remainingTrackColor = UIColor::withWhite(0.87);

constexpr CGFloat restingKnobSide = 6;
// Smaller than the resting knob, so at rest the disc is hidden behind it.
constexpr CGFloat restingKnockoutSide = 4;
constexpr CGFloat trackingKnobSide = 28;
/// Wider than the grown knob, so it shows as a white ring around it.
constexpr CGFloat trackingKnockoutSide = 32;

/// The badge is wider than its text by this much.
constexpr CGFloat liveBadgePadding = 32;

/// A finger this close to the knob has it, even outside the control.
constexpr CGFloat knobHitOutset = 20;

constexpr CGFloat textSize = 13;
constexpr CGFloat height = 44;
constexpr CGFloat accessibilityHeight = 54;
/// In the accessibility sizes the texts grow taller than the control, and hang below it.
constexpr CGFloat elapsedLabelBottom = -1.5;
constexpr CGFloat accessibilityElapsedLabelBottom = 5;
/// Leaves the neighbours room for the knob's ring and the labels' descenders.
constexpr UIEdgeInsets alignmentInsets{.top = -6, .left = 0, .bottom = -1, .right = 0};

/// Set up so that the knob follows the finger only where the finger goes past its ends.
constexpr UILayoutPriority knobPositionPriority = 750;

CGFloat timeTextSize() {
    return LargeTextUtilities::accessibilityScaledValue(textSize, UIContentSizeCategory::accessibilityLarge);
}

CGRect outset(CGRect rect, CGFloat by) {
    return rect.inset({.top = -by, .left = -by, .bottom = -by, .right = -by});
}

/// A time reads the same in every language: "-1:10" keeps its sign in front even among right-to-left text.
NSAttributedString leftToRight(const std::string& time) {
    TextAttributes attributes;
    attributes.paragraphStyle = NSParagraphStyle{.baseWritingDirection = NSWritingDirection::leftToRight};
    return NSAttributedString(time, attributes);
}

CGFloat elapsedLabelBottomConstant() {
    return LargeTextUtilities::isAccessibilityContentSizeCategory() ? accessibilityElapsedLabelBottom
                                                                    : elapsedLabelBottom;
}

} // namespace

/// The control's motions are all springs of unit mass that start at rest.
AnimationTiming PlayerTimeControl::springTiming(TimeInterval duration, double stiffness, double damping) {
    return {.duration = duration, .spring = Spring(1, stiffness, damping)};
}

// Creates the views but does not connect them. The display link, the constraints and the scrub
// controller are set up in `init()`, which must run before `update()` or any method that moves the
// knob.
PlayerTimeControl::PlayerTimeControl()
    : trackLayoutGuide_(make<UILayoutGuide>()), elapsedTrack_(make<UIView>()),
      remainingTrack_(make<UIView>()), knobView_(make<UIView>()), knobKnockoutView_(make<UIView>()),
      elapsedTimeLabel_(make<UILabel>()), remainingTimeLabel_(make<UILabel>()), liveLabel_(make<UILabel>()),
      liveBackground_(make<UIImageView>(requiredImage(rawValue(AssetIdentifier::corvelScrubberLive)))) {}

PlayerTimeControl::PlayerTimeControl(const NSCoder&) : PlayerTimeControl() {
    fatalError("init(coder:) has not been implemented");
}

PlayerTimeControl::~PlayerTimeControl() {
    // The run loop holds on to a link until it is invalidated. There is no link yet if `init()`
    // never ran.
    if (displayLink_)
        displayLink_->invalidate();
}

void PlayerTimeControl::init() {
    UIControl::init();
    setSemanticContentAttribute(UISemanticContentAttribute::playback);
    // The order matters. The link must exist before anything pauses or starts it, the views must
    // be subviews before constraints between them are activated, and the observers come last
    // because their handlers use the link and the label constraint.
    makeDisplayLink();
    addParts();
    makeConstraints();
    setTintColor(UIColor::systemGray());
    knobKnockoutView_->setBackgroundColor(UIColor::white());
    // Set apart from the tint, so the remaining time stays grey when a scrub changes the tint of
    // the knob, the elapsed track and the elapsed time.
    remainingTimeLabel_->setTextColor(UIColor::systemGray());
    scrubController_ = make<KDDetailScrubController>(this);
    scrubController_->setDelegate(this, this);
    observeApplication();
}

void PlayerTimeControl::makeDisplayLink() {
    displayLink_ = corvel::makeDisplayLink(weakly(this, &PlayerTimeControl::tick));
    displayLink_->addToRunLoop();
    // Starts paused, as there is nothing to show yet. `updatePauseState()` is the one place that
    // starts it.
    displayLink_->setPaused(true);
    displayLink_->setPreferredFramesPerSecond(framesPerSecond);
}

void PlayerTimeControl::addParts() {
    // Only the outer end is rounded by the radius set in `layoutSubviews()`; the inner end meets
    // the elapsed track under the knob's centre.
    remainingTrack_->layer().setMaskedCorners(CACornerMask::topRight | CACornerMask::bottomRight);
    remainingTrack_->setBackgroundColor(remainingTrackColor);
    liveLabel_->setText(localizedString(LocalizationKey::scrubberLive));
    liveLabel_->setTextColor(Theme::tintColor());
    liveBackground_->setTintColor(Theme::tintColor());
    applyFonts();

    elapsedTrack_->_setLayoutDebuggingIdentifier("elapsedTrack");
    remainingTrack_->_setLayoutDebuggingIdentifier("remainingTrack");
    elapsedTimeLabel_->_setLayoutDebuggingIdentifier("elapsedTimeLabel");
    liveBackground_->_setLayoutDebuggingIdentifier("liveBackground");
    liveLabel_->_setLayoutDebuggingIdentifier("liveLabel");
    remainingTimeLabel_->_setLayoutDebuggingIdentifier("remainingTimeLabel");
    knobKnockoutView_->_setLayoutDebuggingIdentifier("knobKnockoutView");
    knobView_->_setLayoutDebuggingIdentifier("knobView");
    // The order is also the drawing order: the tracks lie lowest, then the texts and the badge,
    // then the white disc, and the knob on top. Moving the disc after the knob would cover the
    // knob while it is grown.
    for (const Ref<UIView>& part : std::initializer_list<Ref<UIView>>{
             elapsedTrack_, remainingTrack_, elapsedTimeLabel_, liveBackground_, liveLabel_,
             remainingTimeLabel_, knobKnockoutView_, knobView_}) {
        // Without this, constraints made from each view's frame would conflict with the ones from
        // `makeConstraints()`.
        part->setTranslatesAutoresizingMaskIntoConstraints(false);
        // Touches must land on the control itself, whose tracking methods handle them, and not on
        // a part of it.
        part->setUserInteractionEnabled(false);
        addSubview(part);
    }
    addLayoutGuide(trackLayoutGuide_);
}

void PlayerTimeControl::applyFonts() {
    const CGFloat size = timeTextSize();
    UIFont timeFont = UIFont::systemFont(size, UIFontWeight::medium);
    // Digits of equal width keep the texts from shifting sideways as the seconds change.
    timeFont.hasMonospacedDigits = true;
    elapsedTimeLabel_->setFont(timeFont);
    remainingTimeLabel_->setFont(timeFont);
    liveLabel_->setFont(UIFont::systemFont(size, UIFontWeight::heavy));
}

void PlayerTimeControl::makeConstraints() {
    UIView& knob = *knobView_;
    UIView& knockout = *knobKnockoutView_;
    UIView& elapsed = *elapsedTrack_;
    UIView& remaining = *remainingTrack_;
    UILabel& elapsedLabel = *elapsedTimeLabel_;
    UILabel& remainingLabel = *remainingTimeLabel_;
    UILayoutGuide& guide = *trackLayoutGuide_;

    // These two sets hold the resting and the grown sizes of the knob and its disc. They are only
    // created here; `applyKnobSize()` keeps one set active at a time.
    defaultConstraints_ = {
        knob.widthAnchor().constraintEqualToConstant(restingKnobSide),
        knob.heightAnchor().constraintEqualToConstant(restingKnobSide),
        knockout.widthAnchor().constraintEqualToConstant(restingKnockoutSide),
        knockout.heightAnchor().constraintEqualToConstant(restingKnockoutSide),
    };
    trackingConstraints_ = {
        knob.widthAnchor().constraintEqualToConstant(trackingKnobSide),
        knob.heightAnchor().constraintEqualToConstant(trackingKnobSide),
        knockout.widthAnchor().constraintEqualToConstant(trackingKnockoutSide),
        knockout.heightAnchor().constraintEqualToConstant(trackingKnockoutSide),
    };
    // The constant is the distance in points from the control's leading edge to the knob's centre.
    // Its priority is below required, so the limits that keep the whole knob on the track win:
    // with a constant of 0, a 6-point knob is centred at 3 and a 28-point one at 14.
    knobViewXConstraint_ = knob.centerXAnchor().constraintEqualTo(leadingAnchor());
    knobViewXConstraint_->setPriority(knobPositionPriority);
    elapsedTimeLabelBottomAnchorConstraint_ =
        elapsedLabel.bottomAnchor().constraintEqualTo(bottomAnchor(), elapsedLabelBottomConstant());

    // Both tracks end at the knob's centre, so changing the knob's one position constraint resizes
    // them together. The remaining label hangs on the elapsed label's bottom, so adjusting that
    // single constant for the text size moves both texts.
    NSLayoutConstraint::activateConstraints({
        liveLabel_->centerYAnchor().constraintEqualTo(centerYAnchor()),
        liveLabel_->centerXAnchor().constraintEqualTo(centerXAnchor()),
        liveBackground_->centerXAnchor().constraintEqualTo(liveLabel_->centerXAnchor()),
        liveBackground_->centerYAnchor().constraintEqualTo(liveLabel_->centerYAnchor()),
        liveBackground_->widthAnchor().constraintEqualTo(liveLabel_->widthAnchor(), liveBadgePadding),
        elapsed.leadingAnchor().constraintEqualTo(leadingAnchor()),
        elapsed.trailingAnchor().constraintEqualTo(knob.centerXAnchor()),
        elapsed.centerYAnchor().constraintEqualTo(centerYAnchor()),
        elapsed.heightAnchor().constraintEqualToConstant(trackHeight),
        remaining.leadingAnchor().constraintEqualTo(knob.centerXAnchor()),
        remaining.trailingAnchor().constraintEqualTo(trailingAnchor()),
        remaining.centerYAnchor().constraintEqualTo(centerYAnchor()),
        remaining.heightAnchor().constraintEqualToConstant(trackHeight),
        guide.leadingAnchor().constraintEqualTo(elapsed.leadingAnchor()),
        guide.trailingAnchor().constraintEqualTo(remaining.trailingAnchor()),
        guide.topAnchor().constraintEqualTo(elapsed.topAnchor()),
        guide.bottomAnchor().constraintEqualTo(elapsed.bottomAnchor()),
        knobViewXConstraint_,
        knob.centerYAnchor().constraintEqualTo(centerYAnchor()),
        knockout.centerYAnchor().constraintEqualTo(centerYAnchor()),
        knockout.centerXAnchor().constraintEqualTo(knob.centerXAnchor()),
        knob.leadingAnchor().constraintGreaterThanOrEqualTo(elapsed.leadingAnchor()),
        knob.trailingAnchor().constraintLessThanOrEqualTo(remaining.trailingAnchor()),
        elapsedLabel.leadingAnchor().constraintEqualTo(leadingAnchor()),
        elapsedTimeLabelBottomAnchorConstraint_,
        remainingLabel.trailingAnchor().constraintEqualTo(trailingAnchor()),
        remainingLabel.bottomAnchor().constraintEqualTo(elapsedLabel.bottomAnchor()),
    });
    // Activates the resting sizes; until this call the knob and the disc have no width or height.
    applyKnobSize(false);
}

void PlayerTimeControl::observeApplication() {
    backgroundObserver_ = make<NotificationObserver>(UIApplicationDidEnterBackgroundNotification, nullptr,
                                                     weakly(this, [](PlayerTimeControl& self) {
                                                         // Pausing alone would not last: a snapshot that
                                                         // arrives in the background makes `update()` call
                                                         // `updatePauseState()`, and this flag is what keeps
                                                         // the link paused then.
                                                         self.isBackgrounded_ = true;
                                                         self.displayLink_->setPaused(true);
                                                     }));
    foregroundObserver_ = make<NotificationObserver>(UIApplicationWillEnterForegroundNotification, nullptr,
                                                     weakly(this, [](PlayerTimeControl& self) {
                                                         // Cleared before `updatePauseState()`, which reads
                                                         // it.
                                                         self.isBackgrounded_ = false;
                                                         self.updatePauseState();
                                                     }));
    preferredContentSizeDidChangeObserver_ =
        make<NotificationObserver>(VTUFontDescriptorPreferredContentSizeCategoryDidChangeNotification,
                                   VTUFontDescriptor::invalidationHandler(),
                                   weakly(this, &PlayerTimeControl::preferredContentSizeDidChange));
}

// MARK: - Progress

bool PlayerTimeControl::isDisplayLinkPaused() const {
    return displayLink_->isPaused();
}

// Carries the snapshot forward to the present, so the result moves on between calls to `update()`.
// Gives 0 without a snapshot.
double PlayerTimeControl::elapsedTimeNow() const {
    return durationSnapshot_
               ? HVNPlayerItemDurationSnapshotGetElapsedTimeForCurrentTime(*durationSnapshot_, Clock::now())
               : 0;
}

float PlayerTimeControl::progressAt(double elapsed) const {
    // Written as a negation so that a duration that is not a number gives 0 too, as a zero or
    // negative one does.
    if (!durationSnapshot_ || !(durationSnapshot_->duration > 0))
        return 0;
    return static_cast<float>(elapsed / durationSnapshot_->duration);
}

void PlayerTimeControl::tick() {
    // `updatePauseState()` does not look at `tracking_`, so a snapshot that arrives during a scrub
    // can start the link again. The next frame then stops it here before it can pull the knob from
    // the finger; the end of the scrub calls `updatePauseState()` again.
    if (!durationSnapshot_ || tracking_) {
        displayLink_->setPaused(true);
        return;
    }
    const TimeInterval now = Clock::now();
    const double elapsed = HVNPlayerItemDurationSnapshotGetElapsedTimeForCurrentTime(*durationSnapshot_, now);
    // One second of playing time, but never more than one second of real time: rate 2 gives 0.5,
    // rate 1 gives 1, and rate 0.5 also gives 1 because the divisor is at least 1. The absolute
    // value lets a negative rate count by its speed.
    const double refreshInterval = 1 / std::max<double>(std::abs(durationSnapshot_->rate), 1);
    if (std::abs(now - lastTargetTimestamp_) >= refreshInterval) {
        lastTargetTimestamp_ = now;
        updateTimeLabels(elapsed, durationSnapshot_->duration - elapsed);
    }
    // The knob moves on every frame, even when the texts are not yet due, so that it glides
    // instead of stepping.
    setKnobPosition(progressAt(elapsed));
}

void PlayerTimeControl::updatePauseState() {
    // Frames are needed only when the position can change and be seen. A negative rate counts as
    // moving. For a paused item the link rests, so whoever changes its position has to update the
    // knob and the texts directly. Call this again whenever one of these conditions changes.
    const bool canMove = window() && durationSnapshot_ && !isBackgrounded_ &&
                         !durationSnapshot_->isLiveContent && durationSnapshot_->rate != 0;
    displayLink_->setPaused(!canMove);
}

void PlayerTimeControl::update(std::optional<HVNPlayerItemDurationSnapshot> durationSnapshot) {
    // Stored first, because every step below reads it. The timestamp must likewise be set before
    // `showSnapshotPosition()`, which uses it as the current time.
    durationSnapshot_ = durationSnapshot;
    updatePauseState();
    scrubController_->setDuration(durationSnapshot_ ? durationSnapshot_->duration : 0);
    lastTargetTimestamp_ = Clock::now();
    updateLiveAppearance();
    // During a scrub the knob and the texts belong to the finger; the duration and the live look
    // are still brought up to date.
    if (!tracking_)
        showSnapshotPosition();
}

void PlayerTimeControl::updateLiveAppearance() {
    const bool isLive = durationSnapshot_ && durationSnapshot_->isLiveContent;
    const bool isPlaying = durationSnapshot_ && durationSnapshot_->rate > 0;
    UIView::animate(springTiming(1, 300, 24), [&] {
        for (UIView* badge :
             {static_cast<UIView*>(liveBackground_.get()), static_cast<UIView*>(liveLabel_.get())}) {
            // Being live decides whether the badge is hidden, and playing decides its opacity, so
            // a live item at rate 0 keeps its badge in place but transparent. The track, the knob
            // and the texts give way to the badge for any live item.
            badge->setHidden(!isLive);
            badge->setAlpha(isPlaying ? 1 : 0);
        }
        for (UIView* part :
             {elapsedTrack_.get(), remainingTrack_.get(), static_cast<UIView*>(elapsedTimeLabel_.get()),
              static_cast<UIView*>(remainingTimeLabel_.get()), knobKnockoutView_.get(), knobView_.get()})
            part->setHidden(isLive);
    });
}

/// Where the snapshot says the item was when it was last told, without waiting for a frame.
void PlayerTimeControl::showSnapshotPosition() {
    if (!durationSnapshot_) {
        setKnobPosition(0);
        // Two zeros make both labels show the unknown-duration text.
        updateTimeLabels(0, 0);
        return;
    }
    // Uses the stored timestamp, so callers set `lastTargetTimestamp_` to the present first. The
    // texts then next change one refresh interval after this moment.
    const double elapsed =
        HVNPlayerItemDurationSnapshotGetElapsedTimeForCurrentTime(*durationSnapshot_, lastTargetTimestamp_);
    setKnobPosition(progressAt(elapsed));
    updateTimeLabels(elapsed, durationSnapshot_->duration - elapsed);
}

void PlayerTimeControl::setKnobPosition(float fraction) {
    // A comparison with NaN is false, so it falls through to 0; clamping alone would keep it.
    const float limited = fraction > 0 ? std::min(fraction, 1.0f) : 0.0f;
    // A fraction of 0.25 in a width of 320 gives 80 points. The result depends on the present
    // width and has to be worked out again when that changes.
    const CGFloat constant = limited * bounds().width();
    // Setting a constant asks for layout, so an unchanged one is left alone; this is called up to
    // 30 times a second.
    if (knobViewXConstraint_->constant() != constant)
        knobViewXConstraint_->setConstant(constant);
}

void PlayerTimeControl::updateTimeLabels(double elapsedTime, double remainingTime) {
    // One positive time is enough: at the start of a 200-second item the times are 0 and 200, and
    // both are formatted. A scrub past the start, with -10 and 210, also keeps showing times.
    if (elapsedTime > 0 || remainingTime > 0) {
        elapsedTimeLabel_->setAttributedText(
            leftToRight(elapsedTimeFormatter_.stringFromSeconds(elapsedTime)));
        remainingTimeLabel_->setAttributedText(
            leftToRight(remainingTimeFormatter_.stringFromSeconds(remainingTime)));
    } else {
        const std::string unknown = localizedString(LocalizationKey::unknownDuration);
        elapsedTimeLabel_->setText(unknown);
        remainingTimeLabel_->setText(unknown);
    }
}

void PlayerTimeControl::didMoveToWindow() {
    UIControl::didMoveToWindow();
    // Having a window is one of the conditions for running, so the link stops when the control
    // leaves its window and may start when it enters one.
    updatePauseState();
}

void PlayerTimeControl::boundsDidChange(CGRect previous) {
    UIControl::boundsDidChange(previous);
    // The knob's constant is in points, so it must follow the width: 50 is a quarter of 200 but
    // only an eighth of 400.
    if (durationSnapshot_)
        setKnobPosition(progressAt(elapsedTimeNow()));
}

void PlayerTimeControl::preferredContentSizeDidChange() {
    // The label offset, the fonts and the intrinsic height all depend on the text size category,
    // so they have to be renewed together.
    elapsedTimeLabelBottomAnchorConstraint_->setConstant(elapsedLabelBottomConstant());
    applyFonts();
    invalidateIntrinsicContentSize();
    setNeedsUpdateConstraints();
    setNeedsLayout();
}

// MARK: - Look

/// The knob and its disc stay round while they grow: their constraints may be solved by an ancestor's layout,
/// which does not lay this control out again.
void PlayerTimeControl::applyKnobSize(bool tracking) {
    // The old set goes first: with both active, the knob would have to be 6 and 28 points wide at
    // once.
    NSLayoutConstraint::deactivateConstraints(tracking ? defaultConstraints_ : trackingConstraints_);
    NSLayoutConstraint::activateConstraints(tracking ? trackingConstraints_ : defaultConstraints_);
    knobView_->layer().setCornerRadius((tracking ? trackingKnobSide : restingKnobSide) / 2);
    knobKnockoutView_->layer().setCornerRadius((tracking ? trackingKnockoutSide : restingKnockoutSide) / 2);
}

void PlayerTimeControl::layoutSubviews() {
    UIControl::layoutSubviews();
    // Half of the size that layout really gave, so the knob and the disc are circles and the
    // 3-point tracks get ends with a radius of 1.5.
    knobView_->layer().setCornerRadius(knobView_->bounds().width() / 2);
    knobKnockoutView_->layer().setCornerRadius(knobKnockoutView_->bounds().width() / 2);
    elapsedTrack_->layer().setCornerRadius(elapsedTrack_->bounds().height() / 2);
    remainingTrack_->layer().setCornerRadius(remainingTrack_->bounds().height() / 2);
}

void PlayerTimeControl::tintColorDidChange() {
    UIControl::tintColorDidChange();
    // The knob, the elapsed track and the elapsed time share the tint, so setting the control's
    // tint at the start or end of a scrub recolours all three.
    const UIColor tint = tintColor();
    knobView_->setBackgroundColor(tint);
    elapsedTrack_->setBackgroundColor(tint);
    elapsedTimeLabel_->setTextColor(tint);
}

void PlayerTimeControl::setEnabled(bool enabled) {
    if (enabled == isEnabled())
        return;
    UIControl::setEnabled(enabled);
    // Uses opacity because `updateLiveAppearance()` sets the hidden flag of the same views; kept
    // apart, neither undoes the other.
    knobView_->setAlpha(enabled ? 1 : 0);
    knobKnockoutView_->setAlpha(enabled ? 1 : 0);
}

CGSize PlayerTimeControl::intrinsicContentSize() const {
    return {UIViewNoIntrinsicMetric,
            LargeTextUtilities::isAccessibilityContentSizeCategory() ? accessibilityHeight : height};
}

UIEdgeInsets PlayerTimeControl::alignmentRectInsets() const {
    return alignmentInsets;
}

UIView* PlayerTimeControl::viewForFirstBaselineLayout() const {
    // Both baselines come from the elapsed label. The remaining label has the same font and the
    // same bottom, so neighbours line up with either text.
    return elapsedTimeLabel_.get();
}

UIView* PlayerTimeControl::viewForLastBaselineLayout() const {
    return elapsedTimeLabel_.get();
}

CGRect PlayerTimeControl::knobHitRect() const {
    // Follows the knob's frame, so the area grows with it: 46 points square around the resting
    // 6-point knob and 68 around the grown 28-point one.
    return outset(knobView_->frame(), knobHitOutset);
}

bool PlayerTimeControl::pointInside(CGPoint point) const {
    // Without the first test, a touch just outside the bounds would never reach the control, even
    // though it is close enough to take the knob. A touch inside the bounds but far from the knob
    // does arrive, and `beginTrackingWithTouch()` turns it down.
    return knobHitRect().contains(point) || UIControl::pointInside(point);
}

// MARK: - Scrubbing values

float PlayerTimeControl::value() const {
    // Read from the constraint and not from the knob's frame, which stops half a knob short of
    // each end; the constant does reach 0 and the full width. Before layout gives a width, the
    // value is 0.
    const CGFloat width = bounds().width();
    return width > 0 ? static_cast<float>(knobViewXConstraint_->constant() / width) : 0;
}

CGRect PlayerTimeControl::thumbHitRect() const {
    return knobHitRect();
}

// MARK: - Accessibility

double PlayerTimeControl::accessibilityTotalDuration() const {
    return durationSnapshot_ ? durationSnapshot_->duration : 0;
}

double PlayerTimeControl::accessibilityElapsedDuration() const {
    return elapsedTimeNow();
}

bool PlayerTimeControl::accessibilityIsLiveContent() const {
    return durationSnapshot_ && durationSnapshot_->isLiveContent;
}

void PlayerTimeControl::accessibilityUpdateWithElapsedDuration(double elapsed) {
    if (!durationSnapshot_)
        return;
    setKnobPosition(static_cast<float>(elapsed / durationSnapshot_->duration));
    updateTimeLabels(elapsed, durationSnapshot_->duration - elapsed);
    // Stored before the event is sent, so that a receiver can read the new time. This is the time
    // as it was passed in, while the knob is limited to the track. Without a snapshot nothing
    // changes and no event is sent.
    selectedElapsedTime_ = elapsed;
    sendActionsForControlEvents(UIControlEvents::valueChanged);
}

} // namespace corvel
