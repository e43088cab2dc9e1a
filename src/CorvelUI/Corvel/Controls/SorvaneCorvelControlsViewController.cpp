/*
 * Builds the view tree of the playback controls once, when the view loads, and connects it to the
 * player. A chain of make methods creates the views, stores them in members and attaches handlers
 * that lead touches to methods such as seek, performTransportAction and performContextAction.
 * Bindings carry changes the other way, from player, route and device notifications to the update
 * methods. activateConstraints comes after the make methods because it ties together views that
 * they must already have put into the tree. Most rows take their left and right edges from one
 * artwork guide, so its width decides theirs.
 */
#include "CorvelUI/Corvel/Controls/SorvaneCorvelControlsViewController.h"

#include "CorvelUI/Corvel/Controls/CorvelQueueControlsView.h"
#include "CorvelUI/Corvel/Controls/PlayerTimeControl.h"
#include "CorvelUI/Corvel/Player/CorvelDataProvider.h"
#include "CorvelUI/Corvel/Player/PlayerNotifications.h"
#include "CorvelUI/Corvel/Player/PlayerProtocol.h"
#include "CorvelUI/Corvel/Screen/CorvelChevronView.h"
#include "CorvelUI/Corvel/Transport/CorvelTransportButton.h"
#include "CorvelUI/Corvel/Transport/CorvelTransportControlStackView.h"
#include "CorvelUI/Corvel/Video/SorvaneCorvelFullScreenVideoViewController.h"
#include "CorvelUI/Utilities/Observation/Binding.h"
#include "CorvelUI/Utilities/Observation/NotificationObserver.h"
#include "CorvelUI/Utilities/Other/Theme/Theme.h"
#include "CorvelUI/Utilities/Views/ControlEventHandler.h"
#include "CorvelUI/Utilities/Views/GestureRecognizerHandler.h"
#include "CorvelUI/Utilities/Views/Images.h"
#include "CorvelUI/Utilities/Views/LargeTextUtilities.h"
#include "CorvelUI/Utilities/Views/ViewLayout.h"
#include "Platform/Media/Playback/MPAVRoute.h"
#include "Platform/Media/Playback/MPAVRoutingController.h"
#include "Platform/Media/Support/VTUFontDescriptor.h"
#include "Platform/Media/Widgets/MPVolumeSlider.h"
#include "Platform/Media/Widgets/VTUMarqueeView.h"
#include "Platform/UI/Application/UIDevice.h"
#include "Platform/UI/Constraints/NSLayoutConstraint.h"
#include "Platform/UI/Constraints/UILayoutGuide.h"
#include "Platform/UI/Constraints/UIStackView.h"
#include "Platform/UI/Controls/UILabel.h"
#include "Platform/UI/Touches/UIPinchGestureRecognizer.h"
#include "Platform/UI/Touches/UITapGestureRecognizer.h"

namespace corvel {
namespace {

using Action = SorvaneCorvelControlsViewController::ButtonConfiguration::Action;

/// A button whose title may use the whole content area: the speed button has no image to leave room for.
class ImagelessMPButton : public MPButton {
public:
    using MPButton::MPButton;

    CGRect titleRectForContentRect(CGRect contentRect) const override { return contentRect; }
};

constexpr CGFloat marqueeGap = 32;
/// Where the marquees fade; the titles reach this far beyond the artwork on each side.
constexpr CGFloat marqueeFadeWidth = 24;
// The same 24 points return in activateConstraints. The titles stack overhangs the artwork guide
// by 24 on each side and a title starts at least 24 inside its marquee, so a long title at rest
// begins level with the artwork's edge (-24 + 24 = 0) and clear of the fade. Change the width
// through marqueeFadeWidth so that the three stay equal.
constexpr UIEdgeInsets marqueeFadeInsets{
    .top = 0, .left = marqueeFadeWidth, .bottom = 0, .right = marqueeFadeWidth};
// Below required, so that centring gives way to the minimum leading distance. In a marquee 374
// wide, a title 400 wide would start at -13 if centred; the required 24 wins and the title runs
// out on the right instead.
constexpr UILayoutPriority marqueeCentringPriority = 900;
constexpr CGFloat chevronTop = 11;
/// The artwork is this much narrower than the view, and never wider than the largest.
constexpr CGFloat artworkInset = 64;
// A view 390 wide gives artwork of 390 - 64 = 326. At 416 the result is exactly 352, and any wider
// view stays at 352.
constexpr CGFloat maximumArtworkSide = 352;
// One below required, because the width rule and the cap contradict each other in views wider than
// 416. The cap is required and wins; with both required the layout could not be satisfied.
constexpr UILayoutPriority artworkWidthPriority = 999;
constexpr CGFloat transportInset = 8;
constexpr CGFloat secondaryRowHeight = 28;
// The least space between the route button and its neighbours. As the button is also centred in
// the row, the tighter side limits both: in a row 326 wide, with a speed button 40 wide and a more
// button 24 wide, the left edge may not pass 68 and the right edge may not pass 274. The centre is
// at 163, so the button can be at most 2 * 95 = 190 wide.
constexpr CGFloat routeButtonClearance = 28;
constexpr CGFloat speedFontSize = 22;
constexpr CGFloat routeFontSize = 13;
// Negative insets enlarge the touch area beyond the button: 25 above and below and 30 outwards.
// The side towards the middle button stays at 0, so that the enlarged area does not grow over
// play/pause. The right button mirrors this.
constexpr UIEdgeInsets leftButtonHitInsets{.top = -25, .left = -30, .bottom = -25, .right = 0};
constexpr UIEdgeInsets rightButtonHitInsets{.top = -25, .left = 0, .bottom = -25, .right = -30};
constexpr UIEdgeInsets secondaryButtonHitInsets{.top = -10, .left = -28, .bottom = -20, .right = -28};
// Negative content insets take 4 points off each side of the button's natural width, so it counts
// as 8 narrower when the row is laid out.
constexpr UIEdgeInsets routeContentInsets{.top = 0, .left = -4, .bottom = 0, .right = -4};
constexpr UIEdgeInsets moreButtonHitInsets = UIEdgeInsets::all(-20);
// One above the usual 750. When a long route name makes the row too tight, a button with the
// default resistance is squeezed before the more button is.
constexpr UILayoutPriority moreButtonCompressionResistance = 751;
constexpr UIColor volumeMaximumTrackTint = UIColor::withWhite(0.87, 1);
/// The route of the player's path: a new path, or the same path's route changing, both count.
constexpr std::string_view playerRouteKeyPath = "metadataPlayerPath.route";

// The content is added to the marquee and also named as the view whose size counts; neither call
// does the work of the other. Its position is left open here, and activateConstraints pins its
// top, centre and least leading distance.
Ref<VTUMarqueeView> makeMarquee(const Ref<UIView>& content) {
    const auto marquee = make<VTUMarqueeView>();
    marquee->setContentGap(marqueeGap);
    marquee->setFadeEdgeInsets(marqueeFadeInsets);
    marquee->contentView().addSubview(content);
    marquee->setViewForContentSize(content.get());
    return marquee;
}

// The default factory that both constructors install. A new controller is made on each call and
// takes over the dismissal handler. Since makeFullscreenVideoViewController is a public member, an
// owner can put another factory in its place.
Ref<UIViewController> makeFullScreenVideo(Block didDismissHandler) {
    return make<SorvaneCorvelFullScreenVideoViewController>(std::move(didDismissHandler));
}

// Colours the image itself in the grey that makeVolumeSlider also gives the minimum track, so the
// icons do not depend on a tint colour.
Ref<UIImage> volumeImage(std::string_view name) {
    return requiredImage(name)->_flatImageWithColor(UIColor::systemGray());
}

} // namespace

// No view is made here. The view members stay empty until viewDidLoad has run, so code that
// reaches them earlier has to expect null references.
SorvaneCorvelControlsViewController::SorvaneCorvelControlsViewController()
    : makeFullscreenVideoViewController(makeFullScreenVideo) {}

/// A decoded controller starts as empty as a new one: everything it shows comes later, from responses.
SorvaneCorvelControlsViewController::SorvaneCorvelControlsViewController(const NSCoder&)
    : makeFullscreenVideoViewController(makeFullScreenVideo) {}

// Defined here because the header only forward-declares many of the types its members hold, such
// as Binding and CorvelTransportButton. In this place they are complete when the members are
// destroyed.
SorvaneCorvelControlsViewController::~SorvaneCorvelControlsViewController() = default;

// The order matters. The route binding in makeSecondaryButtons needs the volume slider,
// makeBindings applies the transport configurations at once and so needs the three transport
// buttons, and activateConstraints needs the views under one root, because activating a constraint
// between views without a common ancestor raises an exception. Add a new view before
// activateConstraints.
void SorvaneCorvelControlsViewController::viewDidLoad() {
    UIViewController::viewDidLoad();
    makeChevronAndDismissArea();
    makeTimeControl();
    makeTitles();
    makeTransportControls();
    makeVolumeSlider();
    makeSecondaryButtons();
    makeQueueControls();
    makeBindings();
    makeVideoGestureRecognizers();
    activateConstraints();
    // The callback holds a bare `this`, unlike the handlers that views keep. That rests on the
    // member being what keeps the observer alive, so do not store a second reference to it
    // anywhere that may outlast the controller.
    preferredContentSizeDidChangeObserver_ = make<NotificationObserver>(
        VTUFontDescriptorPreferredContentSizeCategoryDidChangeNotification,
        VTUFontDescriptor::invalidationHandler(), true, [self = this](const Notification& notification) {
            self->preferredContentSizeDidChange(notification);
        });
}

void SorvaneCorvelControlsViewController::makeChevronAndDismissArea() {
    UIView& root = *view();
    chevronView_ = make<CorvelChevronView>();
    chevronView_->_setLayoutDebuggingIdentifier("chevronView");
    chevronView_->setTranslatesAutoresizingMaskIntoConstraints(false);
    chevronView_->setState(CorvelChevronView::State::down);
    chevronView_->setTintColor(Theme::corvelChevronColor());
    root.addSubview(chevronView_);

    // Added after the chevron, and therefore in front of it: where the two overlap, a tap reaches
    // this button. It has no title or image, and its area comes from the constraints, which
    // stretch it across the full width from the top of the view to the top of the artwork.
    dismissButton_ = make<UIButton>(UIButtonType::custom);
    dismissButton_->_setLayoutDebuggingIdentifier("dismissButton");
    dismissButton_->setTranslatesAutoresizingMaskIntoConstraints(false);
    root.addSubview(dismissButton_);
    // Weakly, as every handler that a view keeps: a finger that is still down keeps its view, and so the
    // handler, after the controller has gone.
    addHandler(*dismissButton_, UIControlEvents::touchUpInside,
               weakly(this, &SorvaneCorvelControlsViewController::dismiss));

    // Reserves the square for the artwork without putting a view there. The time control, titles,
    // transport buttons, volume slider and bottom row all measure their width from this guide,
    // whether or not an artwork view is present.
    artworkLayoutGuide_ = make<UILayoutGuide>();
    artworkLayoutGuide_->identifier = "artworkLayoutGuide";
    root.addLayoutGuide(artworkLayoutGuide_);
}

void SorvaneCorvelControlsViewController::makeTimeControl() {
    timeControl_ = make<PlayerTimeControl>();
    timeControl_->setTranslatesAutoresizingMaskIntoConstraints(false);
    // The control reports in two ways. A changed value leads to seek, while the start and end of
    // scrubbing and its speed come through scrubbingDidChangeHandler below; a change to scrubbing
    // usually has to consider both.
    addHandler(*timeControl_, UIControlEvents::valueChanged,
               weakly(this, [](SorvaneCorvelControlsViewController& self, PlayerTimeControl& control) {
                   self.seek(control);
               }));
    timeControl_->scrubbingDidChangeHandler =
        weakly(this, &SorvaneCorvelControlsViewController::scrubbingDidChange);
    view()->addSubview(timeControl_);
}

void SorvaneCorvelControlsViewController::makeTitles() {
    titleLabel_ = make<UILabel>();
    titleLabel_->setTranslatesAutoresizingMaskIntoConstraints(false);
    // A long title must keep its full width and run out of the marquee, as that is what gives the
    // marquee something to scroll. With a lower priority the label could be compressed and its
    // text cut short. The subtitle button follows the same rule.
    titleLabel_->setContentCompressionResistancePriority(UILayoutPriorityRequired,
                                                         UILayoutConstraintAxis::horizontal);
    titleLabel_->setTextColor(UIColor::black());
    titleLabel_->setNumberOfLines(1);
    titleMarqueeView_ = makeMarquee(titleLabel_);

    subtitleButton_ = make<UIButton>(UIButtonType::system);
    subtitleButton_->setTranslatesAutoresizingMaskIntoConstraints(false);
    subtitleButton_->setContentCompressionResistancePriority(UILayoutPriorityRequired,
                                                             UILayoutConstraintAxis::horizontal);
    // Sets the grey for the disabled state alone. While enabled, a system button draws its title
    // in the tint colour, which marks the subtitle as something to tap.
    subtitleButton_->setTitleColor(UIColor::systemGray(), UIControlState::disabled);
    subtitleButton_->titleLabel()->setNumberOfLines(1);
    addHandler(*subtitleButton_, UIControlEvents::touchUpInside,
               weakly(this, [](SorvaneCorvelControlsViewController& self, UIButton& button) {
                   self.performContextAction(PerformableContextActions::presentPodcast, button);
               }));
    subtitleMarqueeView_ = makeMarquee(subtitleButton_);
    titleMarqueeView_->addCoordinatedMarqueeView(*subtitleMarqueeView_);

    // The stack view turns off the autoresizing constraints of the views it arranges, which is why
    // makeMarquee does not do so for the marquees.
    titlesStackView_ = make<UIStackView>(std::vector<Ref<UIView>>{titleMarqueeView_, subtitleMarqueeView_});
    titlesStackView_->setTranslatesAutoresizingMaskIntoConstraints(false);
    titlesStackView_->setAxis(UILayoutConstraintAxis::vertical);
    titlesStackView_->setAlignment(UIStackViewAlignment::center);
    // The stack's spacing counts from the title's last baseline to the subtitle's first baseline,
    // not between the edges of the two marquees, so the padding of the fonts does not add to it.
    titlesStackView_->setBaselineRelativeArrangement(true);
    view()->addSubview(titlesStackView_);
}

void SorvaneCorvelControlsViewController::makeTransportControls() {
    // This lambda uses `this` directly, but lives only as long as the method. What the buttons
    // keep is the handler it returns, which refers to the controller weakly and carries its own
    // copy of the action.
    const auto transportHandler = [this](Action action) {
        return weakly(this,
                      [action](SorvaneCorvelControlsViewController& self, CorvelTransportButton& button) {
                          self.performTransportAction(action, button);
                      });
    };
    leftButton_ = make<CorvelTransportButton>();
    leftButton_->setImage(requiredImage("Corvel-Transport-Previous"));
    leftButton_->setHitRectInsets(leftButtonHitInsets);
    rightButton_ = make<CorvelTransportButton>();
    rightButton_->setImage(requiredImage("Corvel-Transport-Next"));
    rightButton_->setHitRectInsets(rightButtonHitInsets);
    // Both ends of a hold have to be connected: holdEndHandlers_ keeps what must run when the hold
    // that began is over, and without holdEnd that handler would never get its turn. The middle
    // button reports taps only.
    for (const auto& button : {leftButton_, rightButton_}) {
        addHandler(*button, UIControlEvents::touchUpInside, transportHandler(Action::touchUpInside));
        addHandler(*button, UIControlEvents::holdBegin, transportHandler(Action::holdBegin));
        addHandler(*button, UIControlEvents::holdEnd, transportHandler(Action::holdEnd));
    }
    // Its image comes with the first configuration.
    playPauseStopButton_ = make<CorvelTransportButton>();
    addHandler(*playPauseStopButton_, UIControlEvents::touchUpInside,
               transportHandler(Action::touchUpInside));

    // The order of the list is the order on screen, from left to right.
    transportControlsStackView_ = make<CorvelTransportControlStackView>(
        std::vector<Ref<UIView>>{leftButton_, playPauseStopButton_, rightButton_});
    transportControlsStackView_->setTranslatesAutoresizingMaskIntoConstraints(false);
    transportControlsStackView_->setTintColor(UIColor::black());
    // Back stays on the left and forward on the right in either writing direction.
    transportControlsStackView_->setSemanticContentAttribute(UISemanticContentAttribute::playback);
    transportControlsStackView_->setAxis(UILayoutConstraintAxis::horizontal);
    // The three buttons get equal widths, so the middle one stays on the centre line even when the
    // images of its neighbours differ in width.
    transportControlsStackView_->setDistribution(UIStackViewDistribution::fillEqually);
    transportControlsStackView_->setAlignment(UIStackViewAlignment::center);
    view()->addSubview(transportControlsStackView_);
}

void SorvaneCorvelControlsViewController::makeVolumeSlider() {
    // The empty frame is no more than a start. Width comes from the artwork guide, and the
    // vertical position is set through the slider's track, not its outer edges.
    volumeSlider_ = make<MPVolumeSlider>(CGRect{}, MPVolumeSliderStyle::nowPlaying);
    volumeSlider_->setTranslatesAutoresizingMaskIntoConstraints(false);
    volumeSlider_->setMinimumTrackTintColor(UIColor::systemGray());
    volumeSlider_->setMaximumTrackTintColor(volumeMaximumTrackTint);
    volumeSlider_->setMinimumValueImage(volumeImage("Corvel-Volume-Min"));
    volumeSlider_->setMaximumValueImage(volumeImage("Corvel-Volume-Max"));
    view()->addSubview(volumeSlider_);
}

void SorvaneCorvelControlsViewController::makeSecondaryButtons() {
    UIView& root = *view();
    // Stands for the bottom row as a whole. The buttons centre themselves on it and the volume
    // track is placed from its top, so a button that grows taller does not move the slider.
    secondaryTransportControlsGuide_ = make<UILayoutGuide>();
    secondaryTransportControlsGuide_->identifier = "secondaryTransportControlsGuide";
    root.addLayoutGuide(secondaryTransportControlsGuide_);

    playbackSpeedButton_ = make<ImagelessMPButton>(UIButtonType::system);
    playbackSpeedButton_->setTranslatesAutoresizingMaskIntoConstraints(false);
    playbackSpeedButton_->titleLabel()->setFont(UIFont::systemFont(speedFontSize, UIFontWeight::semibold));
    playbackSpeedButton_->setHitRectInsets(secondaryButtonHitInsets);
    // A speed title that lacks room is cut at the edge and does not lose characters to an
    // ellipsis.
    playbackSpeedButton_->_setLineBreakMode(NSLineBreakMode::byClipping);
    addHandler(*playbackSpeedButton_, UIControlEvents::touchUpInside,
               weakly(this, &SorvaneCorvelControlsViewController::changePlaybackSpeed));
    root.addSubview(playbackSpeedButton_);

    wevraButton_ = make<MPButton>(UIButtonType::system);
    wevraButton_->setTranslatesAutoresizingMaskIntoConstraints(false);
    wevraButton_->setImage(requiredImage("Corvel-Wevra"));
    wevraButton_->setContentEdgeInsets(routeContentInsets);
    wevraButton_->titleLabel()->setFont(UIFont::systemFont(routeFontSize, UIFontWeight::semibold));
    wevraButton_->setHitRectInsets(secondaryButtonHitInsets);
    addHandler(*wevraButton_, UIControlEvents::touchDown,
               weakly(this, [](SorvaneCorvelControlsViewController& self, MPButton&) {
                   // The picker is present only from an appearance to the next disappearance, so a
                   // touch can find none and then does nothing. Warming up starts on touch down to
                   // gain the time until the finger lifts.
                   if (self.mediaControlsViewController_)
                       self.mediaControlsViewController_->startPrewarming();
               }));
    addHandler(*wevraButton_, UIControlEvents::touchUpOutside,
               weakly(this, [](SorvaneCorvelControlsViewController& self, MPButton&) {
                   // The finger left the button before lifting, so no picker will be presented,
                   // and the warming up begun on touch down is ended.
                   if (self.mediaControlsViewController_)
                       self.mediaControlsViewController_->stopPrewarming();
               }));
    addHandler(*wevraButton_, UIControlEvents::touchUpInside,
               weakly(this, [](SorvaneCorvelControlsViewController& self, MPButton&) {
                   // Takes a reference of its own, so the picker lives through the call even if
                   // the member is cleared meanwhile, for instance by a disappearance.
                   if (const auto picker = self.mediaControlsViewController_)
                       picker->presentAnimated(true);
               }));
    root.addSubview(wevraButton_);

    // The route button exists before its binding first runs.
    const Ref<PlayerProtocol>& player = CorvelDataProvider::current().player();
    // Two sources, because the route can change through the player's path or through the system
    // route alone. updateRoute writes to the volume slider as well as to the route button, so
    // makeVolumeSlider has to run before this method. contextButton_ is still empty at this point,
    // so updateRoute must not rely on it.
    bindings_.push_back(make<Binding>(
        Binding::Triggers{BindingTrigger::keyValue(player, std::string(playerRouteKeyPath)),
                          BindingTrigger::notification(std::string(MPAVRouteDidChangeNotification),
                                                       MPAVRoutingController::systemRoute())},
        weakly(this, &SorvaneCorvelControlsViewController::updateRoute)));

    contextButton_ = make<MPButton>(UIButtonType::system);
    contextButton_->setTranslatesAutoresizingMaskIntoConstraints(false);
    contextButton_->setImage(requiredImage("Corvel-More"));
    contextButton_->setContentCompressionResistancePriority(moreButtonCompressionResistance,
                                                            UILayoutConstraintAxis::horizontal);
    contextButton_->setHitRectInsets(moreButtonHitInsets);
    addHandler(*contextButton_, UIControlEvents::touchUpInside,
               weakly(this, [](SorvaneCorvelControlsViewController& self, MPButton&) {
                   self.showContextActions();
               }));
    root.addSubview(contextButton_);
}

// The view gets neither a superview nor constraints here. Whoever shows it may keep it longer than
// this controller lives, which is why its handlers are weak too. Each handler passes the tapped
// button on as the source of the action.
void SorvaneCorvelControlsViewController::makeQueueControls() {
    queueControlsView_ = make<CorvelQueueControlsView>(CGRect{});
    queueControlsView_->shareHandler = weakly(this, [](SorvaneCorvelControlsViewController& self) {
        self.performContextAction(PerformableContextActions::share, *self.queueControlsView_->shareButton());
    });
    queueControlsView_->sleepHandler = weakly(this, [](SorvaneCorvelControlsViewController& self) {
        self.performContextAction(PerformableContextActions::sleep, *self.queueControlsView_->sleepButton());
    });
}

void SorvaneCorvelControlsViewController::makeBindings() {
    // The periodic update keeps the remaining time moving during playback, and the mode change
    // shows a timer being set or cleared without waiting for the next update. These callbacks hold
    // a bare `this`, so the bindings belong in bindings_ and should not be shared beyond the
    // controller.
    bindings_.push_back(make<Binding>(
        Binding::Triggers{
            BindingTrigger::notification(std::string(PlayerNotification_PeriodicUpdate)),
            BindingTrigger::notification(std::string(PlayerNotification_AutoStopModeDidChange))},
        [self = this] { self->updateSleepTimer(); }));
    // Turning the device affects the video on phones alone; with any other idiom the binding is
    // not made and deviceOrientationDidChange is not called from here.
    if (UIDevice::current().userInterfaceIdiom() == UIUserInterfaceIdiom::phone) {
        bindings_.push_back(make<Binding>(
            Binding::Triggers{
                BindingTrigger::notification(std::string(UIDeviceOrientationDidChangeNotification))},
            [self = this, &device = UIDevice::current()] { self->deviceOrientationDidChange(device); }));
    }
    transportControlsController_.configurationsChangedHandler =
        weakly(this, &SorvaneCorvelControlsViewController::applyTransportButtonConfigurations);
    // Runs the handler once by hand, so that the buttons match the configurations as they are now.
    // Later runs come from the transport controller when something changes.
    transportControlsController_.configurationsChangedHandler();
}

// Both recognisers cover the whole controls view, not just the artwork, so UIKit asks
// gestureRecognizerShouldBegin before either starts. They share one handler that is not told which
// of them fired, so a tap and a pinch have the same effect.
void SorvaneCorvelControlsViewController::makeVideoGestureRecognizers() {
    videoTapGestureRecognizer_ = make<UITapGestureRecognizer>();
    videoPinchGestureRecognizer_ = make<UIPinchGestureRecognizer>();
    for (const Ref<UIGestureRecognizer>& recognizer :
         {Ref<UIGestureRecognizer>(videoTapGestureRecognizer_),
          Ref<UIGestureRecognizer>(videoPinchGestureRecognizer_)}) {
        recognizer->delegate = weak(this);
        view()->addGestureRecognizer(recognizer);
        addHandler(*recognizer, weakly(this, &SorvaneCorvelControlsViewController::videoGestureRecognized));
    }
}

// Vertically the constraints form one chain from the top of the view to its bottom: artwork, time
// track, titles, transport buttons, volume track, bottom row. That closed chain gives the view its
// height, and removing a link leaves the height undetermined. In a view 390 wide at ordinary text
// sizes the artwork starts at 32, is 326 high and ends at 358.
void SorvaneCorvelControlsViewController::activateConstraints() {
    UIView& root = *view();
    UILayoutGuide& guide = *artworkLayoutGuide_;
    UILayoutGuide& row = *secondaryTransportControlsGuide_;
    UILayoutGuide& track = *timeControl_->trackLayoutGuide();
    UILayoutGuide& volumeTrack = *volumeSlider_->trackLayoutGuide();
    UIView& titles = *titlesStackView_;
    UIView& transport = *transportControlsStackView_;
    // Read once, and used only for the starting distance above the artwork, 5 in place of 32. A
    // later change of text size has to go through the stored constraint.
    const bool accessibility = LargeTextUtilities::isAccessibilityContentSizeCategory();

    // Five constraints are kept in members so that their constants can be changed afterwards;
    // apart from the artwork's top they start without an offset. Mind the signs: this one and
    // volumeSliderBottomConstraint_ need a negative constant to leave room below, so -20 here ends
    // the row 20 above the bottom, while titlesYConstraint_ and timeControlLayoutGuideTopAnchor_
    // need a positive one to move down.
    buttonsYConstraint_ = row.bottomAnchor().constraintEqualTo(root.bottomAnchor());
    titlesYConstraint_ = titles.firstBaselineAnchor().constraintEqualTo(track.bottomAnchor());
    artworkLayoutGuideTopAnchorConstraint_ = guide.topAnchor().constraintEqualTo(
        root.topAnchor(), accessibility ? accessibilityArtworkTop : artworkTop);
    // Tied to the track and not to the control's frame, so the visible line keeps its distance
    // from the artwork whatever else the control draws around it. The volume slider is placed by
    // its track in the same way.
    timeControlLayoutGuideTopAnchor_ = track.topAnchor().constraintEqualTo(guide.bottomAnchor());
    volumeSliderBottomConstraint_ = volumeTrack.bottomAnchor().constraintEqualTo(row.topAnchor());

    // Activated as one group, with the stored constraints included; one that is made above but
    // left out of this list has no effect. The sizes of the buttons are not set here and follow
    // from their contents.
    NSLayoutConstraint::activateConstraints({
        dismissButton_->topAnchor().constraintEqualTo(root.topAnchor()),
        dismissButton_->bottomAnchor().constraintEqualTo(guide.topAnchor()),
        dismissButton_->leadingAnchor().constraintEqualTo(root.leadingAnchor()),
        dismissButton_->trailingAnchor().constraintEqualTo(root.trailingAnchor()),
        chevronView_->topAnchor().constraintEqualTo(root.topAnchor(), chevronTop),
        chevronView_->centerXAnchor().constraintEqualTo(root.centerXAnchor()),
        artworkLayoutGuideTopAnchorConstraint_,
        guide.centerXAnchor().constraintEqualTo(root.centerXAnchor()),
        withPriority(guide.widthAnchor().constraintEqualToMultiple(root.widthAnchor(), 1, -artworkInset),
                     artworkWidthPriority),
        guide.widthAnchor().constraintLessThanOrEqualToConstant(maximumArtworkSide),
        guide.heightAnchor().constraintEqualTo(guide.widthAnchor()),
        timeControlLayoutGuideTopAnchor_,
        timeControl_->widthAnchor().constraintEqualTo(guide.widthAnchor()),
        timeControl_->centerXAnchor().constraintEqualTo(root.centerXAnchor()),
        titleLabel_->topAnchor().constraintEqualTo(titleMarqueeView_->topAnchor()),
        withPriority(titleLabel_->centerXAnchor().constraintEqualTo(titleMarqueeView_->centerXAnchor()),
                     marqueeCentringPriority),
        titleLabel_->leadingAnchor().constraintGreaterThanOrEqualTo(titleMarqueeView_->leadingAnchor(),
                                                                    marqueeFadeWidth),
        subtitleButton_->topAnchor().constraintEqualTo(subtitleMarqueeView_->topAnchor()),
        withPriority(
            subtitleButton_->centerXAnchor().constraintEqualTo(subtitleMarqueeView_->centerXAnchor()),
            marqueeCentringPriority),
        subtitleButton_->leadingAnchor().constraintGreaterThanOrEqualTo(subtitleMarqueeView_->leadingAnchor(),
                                                                        marqueeFadeWidth),
        titlesYConstraint_,
        titles.leadingAnchor().constraintEqualTo(guide.leadingAnchor(), -marqueeFadeWidth),
        titles.trailingAnchor().constraintEqualTo(guide.trailingAnchor(), marqueeFadeWidth),
        transport.topAnchor().constraintEqualTo(titles.lastBaselineAnchor()),
        transport.bottomAnchor().constraintEqualTo(volumeTrack.topAnchor()),
        transport.leadingAnchor().constraintEqualTo(guide.leadingAnchor(), transportInset),
        transport.trailingAnchor().constraintEqualTo(guide.trailingAnchor(), -transportInset),
        volumeSliderBottomConstraint_,
        volumeSlider_->leadingAnchor().constraintEqualTo(guide.leadingAnchor()),
        volumeSlider_->trailingAnchor().constraintEqualTo(guide.trailingAnchor()),
        row.leadingAnchor().constraintEqualTo(guide.leadingAnchor()),
        row.trailingAnchor().constraintEqualTo(guide.trailingAnchor()),
        row.heightAnchor().constraintEqualToConstant(secondaryRowHeight),
        buttonsYConstraint_,
        playbackSpeedButton_->centerYAnchor().constraintEqualTo(row.centerYAnchor()),
        playbackSpeedButton_->leadingAnchor().constraintEqualTo(guide.leadingAnchor()),
        wevraButton_->centerYAnchor().constraintEqualTo(row.centerYAnchor()),
        wevraButton_->centerXAnchor().constraintEqualTo(row.centerXAnchor()),
        wevraButton_->leadingAnchor().constraintGreaterThanOrEqualTo(playbackSpeedButton_->trailingAnchor(),
                                                                     routeButtonClearance),
        wevraButton_->trailingAnchor().constraintLessThanOrEqualTo(contextButton_->leadingAnchor(),
                                                                   -routeButtonClearance),
        contextButton_->trailingAnchor().constraintEqualTo(row.trailingAnchor()),
        contextButton_->centerYAnchor().constraintEqualTo(row.centerYAnchor()),
    });
}

} // namespace corvel
