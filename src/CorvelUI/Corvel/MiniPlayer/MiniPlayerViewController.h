#pragma once

#include "CorvelUI/Corvel/Transport/TransportControlsController.h"
#include "CorvelUI/Shell/Presentation/_UIPalettePresentationTransitioning.h"
#include "CorvelUI/Utilities/Namespace.h"
#include "Platform/Media/Playback/MPRequestResponseController.h"
#include "Platform/UI/Controllers/UIViewController.h"
#include "Platform/UI/Touches/UIGestureRecognizer.h"

#include <optional>

namespace platform {
class MPArtworkCatalog;
class MPModelContentItem;
class UILabel;
class UILayoutGuide;
class UILongPressGestureRecognizer;
class UIPanGestureRecognizer;
class UIStackView;
class VTUMarqueeView;
} // namespace platform

namespace corvel {

class Binding;
class CorvelContentView;
class CorvelTransportButton;
class CorvelTransportControlStackView;
class NotificationObserver;

/// The strip in the tab container's palette: the playing item's artwork, the output route above its title,
/// and a play or pause button and a skip button. At the accessibility text sizes the two lines give way to
/// one large title that scrolls. It shows only what the system player plays; for another app it shows that
/// app's name, and with nothing playing it says so. A hold of two fingers clears playback. Its artwork view
/// is the one that flies up into the now-playing card and back. Main thread only.
class MiniPlayerViewController : public UIViewController,
                                 public MPRequestResponseControllerDelegate,
                                 public UIGestureRecognizerDelegate,
                                 public _UIPalettePresentationTransitioning {
public:
    /// How long a change of the host's player path waits before it reaches the request.
    static constexpr TimeInterval playerPathChangeDelay = 0.5;
    /// How long two fingers rest on the strip before lifting them clears playback.
    static constexpr TimeInterval playbackCancellationPressDuration = 2;
    /// The name of the artwork in the card's transitions, both going up and coming back.
    static constexpr char artworkDonationIdentifier[] = "Artwork";

    MiniPlayerViewController();

    /// Empty while the now-playing screen has borrowed it.
    const Ref<CorvelContentView>& artworkView() const { return artworkView_; }
    void setArtworkView(Ref<CorvelContentView> view) { artworkView_ = std::move(view); }

    /// Where the artwork sits, also while it is lent out.
    const Ref<UILayoutGuide>& artworkLayoutGuide() const { return artworkLayoutGuide_; }
    const Ref<UIStackView>& corvelItemStackView() const { return corvelItemStackView_; }
    const Ref<UILabel>& corvelItemRouteLabel() const { return corvelItemRouteLabel_; }
    const Ref<UILabel>& corvelItemTitleLabel() const { return corvelItemTitleLabel_; }
    const Ref<UILabel>& corvelItemLargeTextTitleLabel() const { return corvelItemLargeTextTitleLabel_; }
    const Ref<VTUMarqueeView>& corvelItemLargeTextMarqueeView() const {
        return corvelItemLargeTextMarqueeView_;
    }

    /// Open to other code; the strip itself neither fills nor reads it.
    const Ref<UIPanGestureRecognizer>& panGestureRecognizer() const { return panGestureRecognizer_; }
    void setPanGestureRecognizer(Ref<UIPanGestureRecognizer> recognizer) {
        panGestureRecognizer_ = std::move(recognizer);
    }

    const Ref<CorvelTransportControlStackView>& transportControlsStack() const {
        return transportControlsStack_;
    }
    const Ref<CorvelTransportButton>& playPauseButton() const { return playPauseButton_; }
    const Ref<CorvelTransportButton>& skipButton() const { return skipButton_; }

    const Ref<MPRequestResponseController>& playerRequestController() const {
        return playerRequestController_;
    }
    const Ref<UILongPressGestureRecognizer>& playbackCancellationGesture() const {
        return playbackCancellationGesture_;
    }

    /// Once the fingers of the hold have lifted: back to this device, and the player's queue cleared.
    void cancelPlayback(UILongPressGestureRecognizer& recognizer, UIGestureRecognizerState state);
    /// A hold that starts on the buttons is theirs.
    bool gestureRecognizerShouldReceiveTouch(UIGestureRecognizer& recognizer, UITouch& touch) override;

    // MARK: Card transitions

    /// The artwork view, unless it is lent out.
    Ref<_UIPresentationDonationItem> donationItemForTarget(_UIPresentationDonationTarget& target) override;
    /// The artwork slot, to take the view back.
    DonationTargets
    donationTargetsForTransitionContext(UIViewControllerContextTransitioning& context) override;
    /// A screen on its way up shows this strip's response until its own arrives.
    void
    performAnimationsForTransitionContext(UIViewControllerContextTransitioning& context,
                                          const DonationItems& items,
                                          _UIPalettePresentationAnimationCoordinator& coordinator) override;

    /// Swaps between the two-line and the large-text layout for the user's text size.
    virtual void updateTextStyles();
    /// Title, artwork and the labels' visibility, from the latest response.
    virtual void updateMetadata();
    /// The name of the output, unless the device itself plays.
    virtual void updateRouteLabel();

    /// Reached after every metadata update, for assistive technologies to re-read the strip.
    virtual void accessibilityUpdateMetadata() {}

    void willMoveToParentViewController(UIViewController* parent) override;
    void controllerDefersResponseReplacement(MPRequestResponseController& controller,
                                             Block replacement) override;

protected:
    void viewDidLoad() override;
    void viewDidAppear(bool animated) override;

private:
    void makeLabels();
    void makeMarquee();
    void makeTransportButtons();
    void activateConstraints();
    void observePlayerPath();
    void handleResponseReplacement(const Block& replacement);
    void showMetadata(const Ref<MPModelContentItem>& object);
    void showArtworkCatalog(Ref<MPArtworkCatalog> catalog);
    void setTitles(const std::string& title);
    void setTitleFollowsTint(bool follows);
    void updateTransportControls();
    void makePlaybackCancellationGesture();
    void adoptArtworkView(const Ref<CorvelContentView>& view);
    /// Centred on the artwork slot and as large.
    void tieArtworkToSlot(UIView& view);

    Ref<CorvelContentView> artworkView_;
    Ref<UILayoutGuide> artworkLayoutGuide_;
    Ref<UIStackView> corvelItemStackView_;
    Ref<UILabel> corvelItemRouteLabel_;
    Ref<UILabel> corvelItemTitleLabel_;
    Ref<UILabel> corvelItemLargeTextTitleLabel_;
    Ref<VTUMarqueeView> corvelItemLargeTextMarqueeView_;
    Ref<UIPanGestureRecognizer> panGestureRecognizer_;
    TransportControlsController transportControlsController_;
    Ref<CorvelTransportControlStackView> transportControlsStack_;
    Ref<CorvelTransportButton> playPauseButton_;
    std::optional<TransportControlsController::ButtonConfiguration> playPauseButtonConfiguration_;
    Ref<CorvelTransportButton> skipButton_;
    std::optional<TransportControlsController::ButtonConfiguration> skipButtonConfiguration_;
    std::vector<Ref<Binding>> bindings_;
    Ref<NotificationObserver> preferredContentSizeDidChangeObserver_;
    Ref<NotificationObserver> routeDidChangeObserver_;
    const Ref<MPRequestResponseController> playerRequestController_;
    Ref<UILongPressGestureRecognizer> playbackCancellationGesture_;
    /// Counts the items shown, so that a catalog read for an earlier one cannot replace a later one's.
    unsigned long shownItemSerial_ = 0;
};

} // namespace corvel
