#include "CorvelUI/Corvel/Controls/SorvaneCorvelControlsViewController.h"

#include "CorvelUI/Corvel/Controls/CorvelQueueControlsView.h"
#include "CorvelUI/Corvel/Controls/PlayerTimeControl.h"
#include "CorvelUI/Corvel/Player/CorvelDataProvider.h"
#include "CorvelUI/Corvel/Player/PlaybackExtensions.h"
#include "CorvelUI/Corvel/Player/PlayerProtocol.h"
#include "CorvelUI/Corvel/Transport/CorvelTransportButton.h"
#include "CorvelUI/Corvel/Video/SorvaneCorvelFullScreenVideoViewController.h"
#include "CorvelUI/Localization/Localization.h"
#include "CorvelUI/Utilities/Dispatch/Dispatch.h"
#include "CorvelUI/Utilities/Other/Theme/Theme.h"
#include "CorvelUI/Utilities/Views/CubicSpringPropertyAnimator.h"
#include "CorvelUI/Utilities/Views/CubicSpringTimingParameters.h"
#include "CorvelUI/Utilities/Views/LargeTextUtilities.h"
#include "CorvelUI/Utilities/Views/Traits.h"
#include "Platform/Foundation/DispatchQueue.h"
#include "Platform/Foundation/Strings.h"
#include "Platform/Media/Model/MPModelPodcastEpisode.h"
#include "Platform/Media/Model/MPModelSong.h"
#include "Platform/Media/Model/MPModelVideo.h"
#include "Platform/Media/Playback/HVNPlayerPath.h"
#include "Platform/Media/Playback/HVNPlayerResponseItem.h"
#include "Platform/Media/Playback/MPAVRoute.h"
#include "Platform/Media/Widgets/MPButton.h"
#include "Platform/Media/Widgets/VTUMarqueeView.h"
#include "Platform/UI/Constraints/NSLayoutConstraint.h"
#include "Platform/UI/Constraints/UILayoutGuide.h"
#include "Platform/UI/Constraints/UIStackView.h"
#include "Platform/UI/Controls/UILabel.h"

namespace corvel {
namespace {

using Description = TransportControlsController::ButtonConfiguration::Description;

/// Fonts, spacing and the kept constraints' constants for one screen size class and text size.
struct Metrics {
    CGFloat titleFontSize;
    CGFloat titlesSpacing;
    CGFloat titlesY;
    /// Before the bottom safe-area inset is taken off.
    CGFloat buttonsY;
    CGFloat volumeSliderBottom;
    CGFloat timeControlTop;
};

/// The smallest phones have the tightest spacing whatever the text size; the largest phones the loosest.
constexpr long smallestScreenSizeClass = 1;
constexpr long largePhoneScreenSizeClass = 3;

CGFloat timeControlTop(long screenSizeClass, bool accessibility) {
    const bool large = screenSizeClass == largePhoneScreenSizeClass;
    if (accessibility)
        return large ? -6 : -10;
    return large ? 24 : 20;
}

Metrics metrics(long screenSizeClass, bool accessibility) {
    const CGFloat top = timeControlTop(screenSizeClass, accessibility);
    const CGFloat spacing = accessibility ? 45 : 26;
    switch (screenSizeClass) {
    case smallestScreenSizeClass:
        return {17, 20, 44, -20, -24, top};
    case 2:
        return {22, spacing, accessibility ? 65.0 : 52.0, -20, -24, top};
    case largePhoneScreenSizeClass:
        return {22, spacing, 84, -18, -44, top};
    default:
        return {22, spacing, accessibility ? 65.0 : 52.0, -32, -24, top};
    }
}

LocalizationKey speedTitleKey(PlayerPlaybackSpeed speed) {
    switch (speed) {
    case PlayerPlaybackSpeed::half:
        return LocalizationKey::PLAYBACK_SPEED_HALF;
    case PlayerPlaybackSpeed::normal:
    case PlayerPlaybackSpeed::oneAndAQuarter:
        return LocalizationKey::PLAYBACK_SPEED_NORMAL;
    case PlayerPlaybackSpeed::oneAndAHalf:
        return LocalizationKey::PLAYBACK_SPEED_ONE_AND_HALF;
    case PlayerPlaybackSpeed::double_:
        return LocalizationKey::PLAYBACK_SPEED_TWO;
    }
    return LocalizationKey::PLAYBACK_SPEED_NORMAL;
}

LocalizationKey scrubbingTitleKey(MPDetailScrubSpeed speed) {
    switch (speed) {
    case MPDetailScrubSpeed::halfSpeed:
        return LocalizationKey::halfSpeedScrubbing;
    case MPDetailScrubSpeed::quarterSpeed:
        return LocalizationKey::quarterSpeedScrubbing;
    case MPDetailScrubSpeed::fine:
        return LocalizationKey::fineSpeedScrubbing;
    default:
        return LocalizationKey::hiSpeedScrubbing;
    }
}

/// " 🅴": a space, then the negative squared E.
constexpr std::string_view explicitBadge = " \U0001F174";
constexpr std::string_view subtitleSeparator = " \u2014 ";

Ref<MPModelObject> mediaObject(const Ref<HVNPlayerResponse>& response) {
    const Ref<HVNPlayerResponseItem> item = response ? currentItem(response->tracklist()) : nullptr;
    return item ? innermostContentItemObject(item->metadataObject()) : nullptr;
}

std::string joined(const std::vector<std::string>& parts) {
    if (parts.empty())
        return " ";
    std::string text = parts.front();
    for (size_t index = 1; index < parts.size(); ++index)
        text += std::string(subtitleSeparator) + parts[index];
    return text;
}

NSAttributedString titleText(const std::optional<std::string>& title, bool isExplicit) {
    NSAttributedString text(title.value_or(localizedString(LocalizationKey::unknownTitle)));
    if (isExplicit)
        text.append(explicitBadge, TextAttributes{.foregroundColor = Theme::subtitleColor()});
    return text;
}

Ref<UIViewPropertyAnimator> modeAnimator(const CorvelContentView::Mode& from,
                                         const CorvelContentView::Mode& to) {
    const auto spring = [](double mass, double stiffness, double damping) {
        return make<CubicSpringTimingParameters>(
            UISpringTimingParameters::Values{.mass = mass, .stiffness = stiffness, .damping = damping});
    };
    Ref<CubicSpringTimingParameters> timing;
    if (!from.playing && to.playing)
        timing = spring(2, 300, 28);
    else if (from.playing && from.scrubbing && !to.scrubbing)
        timing = spring(2, 300, 28);
    else if (from.playing && !to.playing) {
        timing = spring(5, 500, 1000);
        // Single precision, as the curve's points were measured.
        timing->setSpringCubicTimingParameters(make<UICubicTimingParameters>(
            CGPoint{float(0.1878), float(0.0023)}, CGPoint{float(0.5399), float(0.9629)}));
    } else
        timing = spring(2, 500, 1000);
    return make<CubicSpringPropertyAnimator>(0, timing);
}

} // namespace

void SorvaneCorvelControlsViewController::setResponse(const Ref<HVNPlayerResponse>& newResponse) {
    placeholder_ =
        CorvelMetadataPlaceholder::forPlayerPath(newResponse ? newResponse->playerPath() : nullptr);
    systemOndrelResponse_ = systemOndrelResponse(newResponse);
    const Ref<HVNPlayerResponseItem> item =
        systemOndrelResponse_ ? currentItem(systemOndrelResponse_->tracklist()) : nullptr;

    bool isAtEnd = false;
    updateTimeControl(item, isAtEnd);
    updatePlaybackSpeedButton(item ? std::optional(item->duration()) : std::nullopt);
    updatePodcastControls(mediaObject(systemOndrelResponse_));

    const auto& rateCommand = item ? item->playbackRateCommand() : std::nullopt;
    playbackSpeedButton_->setHidden(!rateCommand || rateCommand->supportedPlaybackRates().size() < 2);

    const Ref<MPAVRoute> route = systemOndrelResponse_ && systemOndrelResponse_->playerPath()
                                     ? systemOndrelResponse_->playerPath()->route()
                                     : nullptr;
    queueControlsView_->sleepButton()->setEnabled(route && route->isDeviceRoute());

    closeFullscreenVideoIfNeeded(isAtEnd);
    MPModelObject::performWithoutEnforcement([this] { updateMetadata(); });
    transportControlsController_.update(systemOndrelResponse_);
    if (artworkView_)
        updateArtworkMode(*artworkView_);
}

void SorvaneCorvelControlsViewController::updateTimeControl(const Ref<HVNPlayerResponseItem>& item,
                                                            bool& isAtEnd) {
    std::optional<HVNPlayerItemDurationSnapshot> snapshot;
    if (item) {
        snapshot = item->duration();
        isAtEnd = snapshot->duration <= HVNPlayerItemDurationSnapshotGetElapsedTimeForCurrentTime(*snapshot);
    }
    timeControl_->setEnabled(item != nullptr);
    timeControl_->update(snapshot);
}

void SorvaneCorvelControlsViewController::updatePodcastControls(const Ref<MPModelObject>& object) {
    const auto episode = std::dynamic_pointer_cast<MPModelPodcastEpisode>(object);
    const bool isSubscribable = episode && episode->podcast() && episode->podcast()->supportsSubscription();
    contextButton_->setHidden(!isSubscribable);
    queueControlsView_->shareButton()->setEnabled(isSubscribable);
    subtitleButton_->setEnabled(isSubscribable);
}

void SorvaneCorvelControlsViewController::closeFullscreenVideoIfNeeded(bool isAtEnd) {
    const bool stays = systemOndrelResponse_ && currentPlayerVideoView() &&
                       (systemOndrelResponse_->state() == HVNPlayerState::playing || !isAtEnd);
    if (stays || !fullscreenVideoViewController_)
        return;
    std::exchange(fullscreenVideoViewController_, nullptr)->dismissViewControllerAnimated(true);
}

void SorvaneCorvelControlsViewController::updateMetadata() {
    // Whatever catalog is still being read belongs to what the controls showed before this update.
    ++shownItemSerial_;
    const Ref<MPModelObject> object = mediaObject(systemOndrelResponse_);
    if (object) {
        titleLabel_->setTextColor(UIColor::black());
        timeControl_->setHidden(false);
        if (const auto episode = std::dynamic_pointer_cast<MPModelPodcastEpisode>(object))
            updateMetadata(*episode);
        else if (const auto song = std::dynamic_pointer_cast<MPModelSong>(object))
            updateMetadata(*song);
        else if (const auto video = std::dynamic_pointer_cast<MPModelTVEpisode>(object))
            updateMetadataForVideoItem(*video);
        else if (const auto movie = std::dynamic_pointer_cast<MPModelMovie>(object))
            updateMetadataForVideoItem(*movie);
        // Another kind keeps the texts it had; it has no rule of its own.
        if (const auto content = std::dynamic_pointer_cast<MPModelContentItem>(object))
            requestArtworkCatalog(content);
        if (artworkView_)
            artworkView_->setPlayerPath(systemOndrelResponse_->playerPath());
    } else if (placeholder_) {
        titleLabel_->setTextColor(UIColor::systemGray());
        timeControl_->setHidden(true);
        titleLabel_->setText(localizedString(LocalizationKey::corvelCurrentlyPlayingTitle));
        subtitleButton_->setTitle(placeholder_->appName);
        setArtworkCatalog(placeholder_->artwork);
        if (artworkView_)
            artworkView_->setPlayerPath(nullptr);
    } else {
        titleLabel_->setTextColor(UIColor::black());
        timeControl_->setHidden(false);
        titleLabel_->setText(localizedString(LocalizationKey::mediaControlsEmptyStateTitle));
        subtitleButton_->setTitle(std::nullopt);
        setArtworkCatalog(nullptr);
        if (artworkView_ && systemOndrelResponse_)
            artworkView_->setPlayerPath(systemOndrelResponse_->playerPath());
    }
    updateMarqueeDirections();
}

void SorvaneCorvelControlsViewController::updateMetadata(const MPModelPodcastEpisode& episode) {
    titleLabel_->setAttributedText(titleText(episode.title(), episode.isExplicitEpisode()));
    std::vector<std::string> parts;
    if (episode.author() && episode.author()->name())
        parts.push_back(*episode.author()->name());
    if (episode.podcast() && episode.podcast()->author() && episode.podcast()->author()->name())
        parts.push_back(*episode.podcast()->author()->name());
    subtitleButton_->setTitle(joined(parts));
}

void SorvaneCorvelControlsViewController::updateMetadata(const MPModelSong& song) {
    titleLabel_->setAttributedText(titleText(song.title(), song.isExplicitSong()));
    std::vector<std::string> parts;
    if (song.artist() && song.artist()->name())
        parts.push_back(*song.artist()->name());
    if (song.album() && song.album()->title())
        parts.push_back(*song.album()->title());
    subtitleButton_->setTitle(joined(parts));
}

void SorvaneCorvelControlsViewController::updateMetadataForVideoItem(const MPModelContentItem& item) {
    titleLabel_->setText(item.title().value_or(localizedString(LocalizationKey::unknownTitle)));
    subtitleButton_->setTitle(std::nullopt);
}

void SorvaneCorvelControlsViewController::requestArtworkCatalog(const Ref<MPModelContentItem>& object) {
    const unsigned long serial = shownItemSerial_;
    CorvelDataProvider::current().player()->artworkCatalogQueue().async([self = weak(this), object, serial] {
        Ref<MPArtworkCatalog> catalog = object->artworkCatalog();
        dispatch_to_main_queue([self, serial, catalog = std::move(catalog)] {
            const auto controller = self.lock();
            // A catalog that comes after a later item's is dropped, or it would show the wrong artwork.
            if (controller && controller->shownItemSerial_ == serial)
                controller->setArtworkCatalog(catalog);
        });
    });
}

void SorvaneCorvelControlsViewController::setArtworkCatalog(const Ref<MPArtworkCatalog>& catalog) {
    bool delivered = false;
    if (artworkView_) {
        artworkView_->artworkComponent()->setCatalog(catalog);
        delivered = true;
    }
    // While full-screen video holds the artwork view, it is the one that comes back to the card.
    const auto* fullscreen =
        dynamic_cast<const SorvaneCorvelFullScreenVideoViewController*>(fullscreenVideoViewController_.get());
    if (fullscreen && fullscreen->artworkView()) {
        fullscreen->artworkView()->artworkComponent()->setCatalog(catalog);
        delivered = true;
    }
    // Nobody holds the view while it travels, as from a full-screen video that has just let it go back to
    // the card: it takes this choice when it arrives, or it would show the artwork of the item before.
    if (delivered)
        undeliveredArtworkCatalog_.reset();
    else
        undeliveredArtworkCatalog_ = catalog;
}

void SorvaneCorvelControlsViewController::updateMarqueeDirections() {
    const auto direct = [](VTUMarqueeView& marquee, const std::string& text) {
        const bool rightToLeft = isNaturallyRTL(text);
        marquee.setAnimationDirection(rightToLeft);
        marquee.setSemanticContentAttribute(rightToLeft ? UISemanticContentAttribute::forceRightToLeft
                                                        : UISemanticContentAttribute::forceLeftToRight);
    };
    direct(*titleMarqueeView_, titleLabel_->text());
    direct(*subtitleMarqueeView_, subtitleButton_->titleForState(UIControlState::normal).value_or(""));
    titleMarqueeView_->invalidateIntrinsicContentSize();
    subtitleMarqueeView_->invalidateIntrinsicContentSize();
}

void SorvaneCorvelControlsViewController::updatePlaybackSpeedButton(
    const std::optional<HVNPlayerItemDurationSnapshot>& durationSnapshot) {
    if (!durationSnapshot)
        return;
    const PlayerProtocol& player = *CorvelDataProvider::current().player();
    const float rate =
        player.hasPreferredPlaybackRate() ? player.preferredPlaybackRate() : durationSnapshot->defaultRate;
    const std::string title = localizedString(speedTitleKey(player.playbackSpeed(rate)));
    playbackSpeedButton_->setTitle(title);
    // A speed such as "1×" has no letters to give it a direction: it reads as written in either language,
    // where a right-to-left paragraph would turn it into "×1".
    playbackSpeedButton_->setAttributedTitle(NSAttributedString(
        title,
        {.paragraphStyle = NSParagraphStyle{.baseWritingDirection = NSWritingDirection::leftToRight}}));
    playbackSpeedButton_->setNeedsLayout();
}

void SorvaneCorvelControlsViewController::setTimeControlScrubSpeed(std::optional<MPDetailScrubSpeed> speed) {
    timeControlScrubSpeed_ = speed;
    updateScrubbingTexts();
}

void SorvaneCorvelControlsViewController::updateScrubbingTexts() {
    if (!timeControlScrubSpeed_) {
        updateMetadata();
        return;
    }
    titleLabel_->setText(localizedString(scrubbingTitleKey(*timeControlScrubSpeed_)));
    subtitleButton_->setTitle(localizedString(LocalizationKey::scrubInstructions));
}

void SorvaneCorvelControlsViewController::scrubbingDidChange(bool isScrubbing,
                                                             std::optional<MPDetailScrubSpeed> speed) {
    setTimeControlScrubSpeed(speed);
    timeControlScrubbing_ = isScrubbing;
    if (artworkView_)
        updateArtworkMode(*artworkView_);
}

void SorvaneCorvelControlsViewController::updateArtworkMode(CorvelContentView& artwork) {
    if (deferArtworkModeUpdates_)
        return;
    const bool playing = systemOndrelResponse_ ? systemOndrelResponse_->state() == HVNPlayerState::playing
                                               : placeholder_.has_value();
    const auto mode = CorvelContentView::Mode::corvel(playing, timeControlScrubbing_);
    const CorvelContentView::Mode current = artwork.mode();
    if (current == mode)
        return;
    if (current.kind != CorvelContentView::Mode::Kind::corvel) {
        artwork.setMode(mode);
        return;
    }
    const Ref<UIViewPropertyAnimator> animator = modeAnimator(current, mode);
    animator->addAnimations([view = retained(&artwork), mode] {
        view->setMode(mode);
        view->layoutIfNeeded();
    });
    animator->startAnimation();
    if (!(artwork.mode() == mode))
        artwork.setMode(mode);
}

void SorvaneCorvelControlsViewController::applyTransportButtonConfigurations() {
    using enum Description::Style;
    const std::tuple<CorvelTransportButton*, const std::optional<ButtonConfiguration>*, Description>
        buttons[] = {
            {leftButton_.get(), &transportControlsController_.leftButtonConfiguration,
             Description::skip(HVNPlayerDirection::backwards)},
            {playPauseStopButton_.get(), &transportControlsController_.middleButtonConfiguration,
             Description::play()},
            {rightButton_.get(), &transportControlsController_.rightButtonConfiguration,
             Description::skip(HVNPlayerDirection::forwards)},
        };
    for (const auto& [button, configuration, fallback] : buttons) {
        if (!button)
            continue;
        button->setImage(TransportControlsController::image(
            *configuration ? (*configuration)->description : fallback, corvel));
        button->setEnabled(*configuration && (*configuration)->isEnabled());
    }
}

void SorvaneCorvelControlsViewController::traitCollectionDidChange(
    const std::optional<UITraitCollection>& previous) {
    UIViewController::traitCollectionDidChange(previous);
    const UITraitCollection& traits = traitCollection();
    const bool accessibility = LargeTextUtilities::isAccessibilityContentSizeCategory();
    const bool rightToLeft = traits.layoutDirection == UIUserInterfaceLayoutDirection::rightToLeft;
    const UIEdgeInsets titleInsets{
        .top = 0, .left = rightToLeft ? -8.0 : 8.0, .bottom = 0, .right = rightToLeft ? 8.0 : -8.0};
    wevraButton_->setTitleEdgeInsets(titleInsets);
    playbackSpeedButton_->setTitleEdgeInsets(titleInsets);

    const long sizeClass = screenSizeClass(traits);
    const Metrics values = metrics(sizeClass, accessibility);
    CGFloat fontSize = values.titleFontSize;
    if (accessibility && sizeClass != smallestScreenSizeClass)
        fontSize = LargeTextUtilities::scaledValue(fontSize, UIContentSizeCategory::accessibilityLarge);
    titleLabel_->setFont(UIFont::systemFont(fontSize, UIFontWeight::semibold));
    if (subtitleButton_->titleLabel())
        subtitleButton_->titleLabel()->setFont(UIFont::systemFont(fontSize));
    titlesStackView_->setSpacing(values.titlesSpacing);
    buttonsYConstraint_->setConstant(values.buttonsY - view()->safeAreaInsets().bottom);
    titlesYConstraint_->setConstant(values.titlesY);
    timeControlLayoutGuideTopAnchor_->setConstant(values.timeControlTop);
    volumeSliderBottomConstraint_->setConstant(values.volumeSliderBottom);
}

void SorvaneCorvelControlsViewController::preferredContentSizeDidChange(const Notification&) {
    const bool accessibility = LargeTextUtilities::isAccessibilityContentSizeCategory();
    artworkLayoutGuideTopAnchorConstraint_->setConstant(accessibility ? accessibilityArtworkTop : artworkTop);
    timeControlLayoutGuideTopAnchor_->setConstant(
        timeControlTop(screenSizeClass(traitCollection()), accessibility));
    view()->setNeedsUpdateConstraints();
    view()->setNeedsLayout();
}

void SorvaneCorvelControlsViewController::viewDidAppear(bool animated) {
    UIViewController::viewDidAppear(animated);
    if (!mediaControlsViewController_)
        mediaControlsViewController_ = make<MPMediaControlsStandaloneViewController>(weak(this));
    titleMarqueeView_->setMarqueeEnabled(true);
    subtitleMarqueeView_->setMarqueeEnabled(true);
}

void SorvaneCorvelControlsViewController::viewDidDisappear(bool animated) {
    UIViewController::viewDidDisappear(animated);
    mediaControlsViewController_ = nullptr;
}

void SorvaneCorvelControlsViewController::adoptWithArtworkView(const Ref<CorvelContentView>& artwork) {
    artworkView_ = artwork;
    if (const auto chosen = std::exchange(undeliveredArtworkCatalog_, std::nullopt))
        artwork->artworkComponent()->setCatalog(*chosen);
    view()->addSubview(artwork);
    deferArtworkModeUpdates_ = false;
    artwork->setTranslatesAutoresizingMaskIntoConstraints(false);
    UILayoutGuide& guide = *artworkLayoutGuide_;
    NSLayoutConstraint::activateConstraints({
        artwork->centerXAnchor().constraintEqualTo(guide.centerXAnchor()),
        artwork->centerYAnchor().constraintEqualTo(guide.centerYAnchor()),
        artwork->widthAnchor().constraintEqualTo(guide.widthAnchor()),
        artwork->heightAnchor().constraintEqualTo(guide.heightAnchor()),
    });
}

} // namespace corvel
