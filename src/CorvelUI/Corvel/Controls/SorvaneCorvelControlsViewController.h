#pragma once

#include "CorvelUI/ContextActions/PerformableContextActions.h"
#include "CorvelUI/Corvel/Content/CorvelContentView.h"
#include "CorvelUI/Corvel/Controls/KDDetailScrubController.h"
#include "CorvelUI/Corvel/Player/CorvelMetadataPlaceholder.h"
#include "CorvelUI/Corvel/Transport/TransportControlsController.h"
#include "CorvelUI/Utilities/Namespace.h"
#include "Platform/Media/Playback/HVNPlayerTypes.h"
#include "Platform/Media/Widgets/MPMediaControlsStandaloneViewController.h"
#include "Platform/UI/Controllers/UIViewController.h"
#include "Platform/UI/Touches/UIGestureRecognizer.h"

#include <optional>

namespace platform {
class HVNPlayerResponse;
class HVNPlayerResponseItem;
class MPArtworkCatalog;
class MPButton;
class MPModelPodcastEpisode;
class MPModelSong;
class MPModelContentItem;
class MPModelObject;
class MPVolumeSlider;
class NSLayoutConstraint;
class NSCoder;
struct Notification;
class UIButton;
class UIDevice;
class UILabel;
class UILayoutGuide;
class UIPinchGestureRecognizer;
class UIStackView;
class UITapGestureRecognizer;
class VTUMarqueeView;
} // namespace platform

namespace corvel {

class Binding;
class CorvelChevronView;
class CorvelContextActionConfiguration;
class CorvelQueueControlsView;
class CorvelTransportButton;
class CorvelTransportControlStackView;
class NotificationObserver;
class PlayerTimeControl;

/// The controls at the top of the now-playing screen: the pull-down chevron, an invisible dismiss area above
/// the artwork, the time scrubber, the title and subtitle in two marquees that scroll together, the three
/// transport buttons, the volume slider and a bottom row of speed, route and more buttons. It also makes the
/// share and sleep-timer buttons, which the screen shows further down. Its owner, the now-playing screen,
/// gives it every player response and lends it the artwork view; the controls show only what the system
/// player plays. The view's height follows from its contents. Main thread only.
class SorvaneCorvelControlsViewController : public UIViewController,
                                            public UIGestureRecognizerDelegate,
                                            public MPMediaControlsViewControllerDelegate {
public:
    using ButtonConfiguration = TransportControlsController::ButtonConfiguration;

    SorvaneCorvelControlsViewController();
    explicit SorvaneCorvelControlsViewController(const NSCoder& coder);
    ~SorvaneCorvelControlsViewController() override;

    /// What the controls show: the last response assigned, unless it came from another player. Assign only
    /// once the view has loaded.
    Ref<HVNPlayerResponse> response() const { return systemOndrelResponse_; }
    void setResponse(const Ref<HVNPlayerResponse>& response);

    const Ref<UILayoutGuide>& artworkLayoutGuide() const { return artworkLayoutGuide_; }
    const Ref<UITapGestureRecognizer>& videoTapGestureRecognizer() const {
        return videoTapGestureRecognizer_;
    }
    const Ref<UIPinchGestureRecognizer>& videoPinchGestureRecognizer() const {
        return videoPinchGestureRecognizer_;
    }
    /// Empty while another presentation has borrowed it.
    const Ref<CorvelContentView>& artworkView() const { return artworkView_; }
    /// Only the reference: `adoptWithArtworkView` is what puts a view into the artwork slot.
    void setArtworkView(Ref<CorvelContentView> view) { artworkView_ = std::move(view); }
    const Ref<UIButton>& dismissButton() const { return dismissButton_; }
    const Ref<CorvelChevronView>& chevronView() const { return chevronView_; }
    const Ref<PlayerTimeControl>& timeControl() const { return timeControl_; }
    std::optional<MPDetailScrubSpeed> timeControlScrubSpeed() const { return timeControlScrubSpeed_; }
    /// Shows the speed in the titles while there is one.
    void setTimeControlScrubSpeed(std::optional<MPDetailScrubSpeed> speed);
    bool timeControlScrubbing() const { return timeControlScrubbing_; }
    const Ref<UIStackView>& titlesStackView() const { return titlesStackView_; }
    const Ref<UILabel>& titleLabel() const { return titleLabel_; }
    const Ref<VTUMarqueeView>& titleMarqueeView() const { return titleMarqueeView_; }
    const Ref<UIButton>& subtitleButton() const { return subtitleButton_; }
    const Ref<VTUMarqueeView>& subtitleMarqueeView() const { return subtitleMarqueeView_; }
    const TransportControlsController& transportControlsController() const {
        return transportControlsController_;
    }
    const Ref<CorvelTransportControlStackView>& transportControlsStackView() const {
        return transportControlsStackView_;
    }
    const Ref<CorvelTransportButton>& leftButton() const { return leftButton_; }
    const Ref<CorvelTransportButton>& playPauseStopButton() const { return playPauseStopButton_; }
    const Ref<CorvelTransportButton>& rightButton() const { return rightButton_; }
    const std::optional<ButtonConfiguration>& leftButtonConfiguration() const {
        return transportControlsController_.leftButtonConfiguration;
    }
    const std::optional<ButtonConfiguration>& playPauseStopButtonConfiguration() const {
        return transportControlsController_.middleButtonConfiguration;
    }
    const std::optional<ButtonConfiguration>& rightButtonConfiguration() const {
        return transportControlsController_.rightButtonConfiguration;
    }
    const Ref<MPVolumeSlider>& volumeSlider() const { return volumeSlider_; }
    const Ref<UILayoutGuide>& secondaryTransportControlsGuide() const {
        return secondaryTransportControlsGuide_;
    }
    const Ref<MPButton>& playbackSpeedButton() const { return playbackSpeedButton_; }
    /// The route button.
    const Ref<MPButton>& wevraButton() const { return wevraButton_; }
    /// The more button.
    const Ref<MPButton>& contextButton() const { return contextButton_; }
    /// Not in this controller's view: the screen places it.
    const Ref<CorvelQueueControlsView>& queueControlsView() const { return queueControlsView_; }
    /// The route picker, from each appearance to the next disappearance.
    const Ref<MPMediaControlsStandaloneViewController>& mediaControlsViewController() const {
        return mediaControlsViewController_;
    }
    bool presentingVideo() const { return presentingVideo_; }
    const Ref<UIViewController>& fullscreenVideoViewController() const {
        return fullscreenVideoViewController_;
    }

    const Ref<NSLayoutConstraint>& artworkLayoutGuideTopAnchorConstraint() const {
        return artworkLayoutGuideTopAnchorConstraint_;
    }
    const Ref<NSLayoutConstraint>& timeControlLayoutGuideTopAnchor() const {
        return timeControlLayoutGuideTopAnchor_;
    }
    const Ref<NSLayoutConstraint>& titlesYConstraint() const { return titlesYConstraint_; }
    const Ref<NSLayoutConstraint>& volumeSliderBottomConstraint() const {
        return volumeSliderBottomConstraint_;
    }
    const Ref<NSLayoutConstraint>& buttonsYConstraint() const { return buttonsYConstraint_; }

    /// Makes the full-screen video controller, given what it runs once it has been dismissed: by default the
    /// framework's own, which takes the artwork view over while it is shown.
    std::function<Ref<UIViewController>(Block didDismissHandler)> makeFullscreenVideoViewController;

    /// Shows the action sheet of the playing episode, pointing at the rectangle of the given view, in place
    /// of the framework's own sheet, which the more button opens while this is unset.
    std::function<void(UIView& source, CGRect rect, const Ref<CorvelContextActionConfiguration>&)>
        presentContextActions;

    // The hand-over of the artwork view between the presentations.
    virtual void adoptWithArtworkView(const Ref<CorvelContentView>& view);
    bool deferArtworkModeUpdates() const { return deferArtworkModeUpdates_; }
    void setDeferArtworkModeUpdates(bool defers) { deferArtworkModeUpdates_ = defers; }
    /// Brings the view's mode in line with playing and scrubbing, springing between the looks.
    virtual void updateArtworkMode(CorvelContentView& view);

    virtual void preferredContentSizeDidChange(const Notification& notification);
    bool gestureRecognizerShouldBegin(UIGestureRecognizer& recognizer) override;
    /// For the playing podcast episode; none for anything else.
    virtual Ref<CorvelContextActionConfiguration> makeContextActionConfiguration() const;
    /// The route on the volume slider, and its name on the route button.
    virtual void updateRoute();
    virtual void beginFullscreenTransition();
    virtual void updateMetadata();
    virtual void updateMarqueeDirections();
    virtual void
    updatePlaybackSpeedButton(const std::optional<HVNPlayerItemDurationSnapshot>& durationSnapshot);

    void mediaControlsViewControllerDidSelectRoute(MPMediaControlsStandaloneViewController& picker,
                                                   const Ref<MPAVRoute>& route) override;
    void traitCollectionDidChange(const std::optional<UITraitCollection>& previous) override;
    /// For full-screen video: chooses the views of its transitions and takes a picture of the card without
    /// the artwork, which the video takes with it.
    void _preparePresentationControllerForPresenting(UIPresentationController& presentation) override;

    /// The artwork guide's top in ordinary and in accessibility text sizes.
    static constexpr CGFloat artworkTop = 32;
    static constexpr CGFloat accessibilityArtworkTop = 5;

protected:
    void viewDidLoad() override;
    void viewDidAppear(bool animated) override;
    void viewDidDisappear(bool animated) override;

private:
    // Building the view.
    void makeChevronAndDismissArea();
    void makeTimeControl();
    void makeTitles();
    void makeTransportControls();
    void makeVolumeSlider();
    void makeSecondaryButtons();
    void makeQueueControls();
    void makeBindings();
    void makeVideoGestureRecognizers();
    void activateConstraints();

    // Keeping it current.
    void updateTimeControl(const Ref<HVNPlayerResponseItem>& item, bool& isAtEnd);
    void updatePodcastControls(const Ref<MPModelObject>& mediaObject);
    void closeFullscreenVideoIfNeeded(bool isAtEnd);
    void updateMetadata(const MPModelPodcastEpisode& episode);
    void updateMetadata(const MPModelSong& song);
    void updateMetadataForVideoItem(const MPModelContentItem& item);
    void requestArtworkCatalog(const Ref<MPModelContentItem>& object);
    void setArtworkCatalog(const Ref<MPArtworkCatalog>& catalog);
    void updateScrubbingTexts();
    void scrubbingDidChange(bool isScrubbing, std::optional<MPDetailScrubSpeed> speed);
    void applyTransportButtonConfigurations();

    // Acting on the user's touches.
    void seek(UIControl& sender);
    void performTransportAction(ButtonConfiguration::Action action, CorvelTransportButton& button);
    void changePlaybackSpeed();
    void updateRouteButtonTitle(const MPAVRoute& route);
    void didSelectRoute(const Ref<MPAVRoute>& route);
    void showContextActions();
    void performContextAction(PerformableContextActions action, UIView& source);
    void updateSleepTimer();
    void deviceOrientationDidChange(const UIDevice& device);
    void videoGestureRecognized();
    void dismiss();

    std::vector<Ref<Binding>> bindings_;
    Ref<UILayoutGuide> artworkLayoutGuide_;
    Ref<UITapGestureRecognizer> videoTapGestureRecognizer_;
    Ref<UIPinchGestureRecognizer> videoPinchGestureRecognizer_;
    Ref<CorvelContentView> artworkView_;
    Ref<UIButton> dismissButton_;
    Ref<CorvelChevronView> chevronView_;
    Ref<PlayerTimeControl> timeControl_;
    std::optional<MPDetailScrubSpeed> timeControlScrubSpeed_;
    bool timeControlScrubbing_ = false;
    Ref<UIStackView> titlesStackView_;
    Ref<UILabel> titleLabel_;
    Ref<VTUMarqueeView> titleMarqueeView_;
    Ref<UIButton> subtitleButton_;
    Ref<VTUMarqueeView> subtitleMarqueeView_;
    TransportControlsController transportControlsController_;
    Ref<CorvelTransportControlStackView> transportControlsStackView_;
    Ref<CorvelTransportButton> leftButton_;
    Ref<CorvelTransportButton> playPauseStopButton_;
    Ref<CorvelTransportButton> rightButton_;
    Ref<MPVolumeSlider> volumeSlider_;
    Ref<UILayoutGuide> secondaryTransportControlsGuide_;
    Ref<MPButton> playbackSpeedButton_;
    Ref<MPButton> wevraButton_;
    Ref<MPButton> contextButton_;
    Ref<CorvelQueueControlsView> queueControlsView_;
    Ref<NotificationObserver> preferredContentSizeDidChangeObserver_;
    Ref<NSLayoutConstraint> artworkLayoutGuideTopAnchorConstraint_;
    Ref<NSLayoutConstraint> timeControlLayoutGuideTopAnchor_;
    Ref<NSLayoutConstraint> titlesYConstraint_;
    Ref<NSLayoutConstraint> volumeSliderBottomConstraint_;
    Ref<NSLayoutConstraint> buttonsYConstraint_;
    std::optional<CorvelMetadataPlaceholder> placeholder_;
    Ref<HVNPlayerResponse> systemOndrelResponse_;
    bool deferArtworkModeUpdates_ = false;
    bool presentingVideo_ = false;
    /// The phone was turned back upright while the video was opening.
    bool closesVideoOnceShown_ = false;
    Ref<UIViewController> fullscreenVideoViewController_;
    Ref<MPMediaControlsStandaloneViewController> mediaControlsViewController_;

    /// What ends a hold of the left or the right button: the handler of the configuration that began it, even
    /// when a newer response has changed the button since.
    std::map<const CorvelTransportButton*, std::function<void(UIControl&)>> holdEndHandlers_;
    /// The artwork last chosen while nobody held the artwork view, for the view when it comes back.
    std::optional<Ref<MPArtworkCatalog>> undeliveredArtworkCatalog_;
    /// Counts the items shown, so that a catalog read for an earlier one cannot replace a later one's.
    unsigned long shownItemSerial_ = 0;
};

} // namespace corvel
