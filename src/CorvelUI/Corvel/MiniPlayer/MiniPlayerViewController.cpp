/*
 * Runs the strip that shows the playing item's artwork, title and route beside play and skip
 * buttons. A player request follows the player's current path. Each response is applied on the
 * main queue and then passed on to the titles, the artwork, the tab container and the transport
 * controls. Artwork catalogs are read on another queue and come back tagged with a serial number,
 * so that late ones can be told apart. The artwork view can be lent to another screen during a
 * card transition, so `artworkView_` may be null at times, while the layout guide keeps its slot
 * in place.
 */
#include "CorvelUI/Corvel/MiniPlayer/MiniPlayerViewController.h"

#include "CorvelUI/Corvel/Content/CorvelContentView.h"
#include "CorvelUI/Corvel/Controls/SorvaneCorvelControlsViewController.h"
#include "CorvelUI/Corvel/CorvelViewController.h"
#include "CorvelUI/Corvel/Player/CorvelDataProvider.h"
#include "CorvelUI/Corvel/Player/CorvelMetadataPlaceholder.h"
#include "CorvelUI/Corvel/Player/PlaybackExtensions.h"
#include "CorvelUI/Corvel/Player/PlayerProtocol.h"
#include "CorvelUI/Corvel/Player/TabContainer.h"
#include "CorvelUI/Corvel/Transport/CorvelTransportButton.h"
#include "CorvelUI/Corvel/Transport/CorvelTransportControlStackView.h"
#include "CorvelUI/Localization/Localization.h"
#include "CorvelUI/Utilities/Dispatch/Dispatch.h"
#include "CorvelUI/Utilities/Observation/Binding.h"
#include "CorvelUI/Utilities/Observation/NotificationObserver.h"
#include "CorvelUI/Utilities/Views/ControlEventHandler.h"
#include "CorvelUI/Utilities/Views/GestureRecognizerHandler.h"
#include "CorvelUI/Utilities/Views/LargeTextUtilities.h"
#include "CorvelUI/Utilities/Views/ViewLayout.h"
#include "Platform/Foundation/DispatchQueue.h"
#include "Platform/Foundation/Strings.h"
#include "Platform/Media/Model/MPModelPodcastEpisode.h"
#include "Platform/Media/Model/MPModelPodcastKeys.h"
#include "Platform/Media/Model/MPModelSong.h"
#include "Platform/Media/Model/MPModelVideo.h"
#include "Platform/Media/Playback/HVNPlayerChangeRequest.h"
#include "Platform/Media/Playback/HVNPlayerCommands.h"
#include "Platform/Media/Playback/HVNPlayerPath.h"
#include "Platform/Media/Playback/HVNPlayerRequest.h"
#include "Platform/Media/Playback/HVNPlayerResponse.h"
#include "Platform/Media/Playback/HVNPlayerResponseItem.h"
#include "Platform/Media/Playback/HVNPlayerResponseTracklist.h"
#include "Platform/Media/Playback/MPAVRoute.h"
#include "Platform/Media/Playback/MPAVRoutingController.h"
#include "Platform/Media/Support/VTUDevice.h"
#include "Platform/Media/Support/VTUFontDescriptor.h"
#include "Platform/Media/Widgets/VTUMarqueeView.h"
#include "Platform/UI/Constraints/NSLayoutConstraint.h"
#include "Platform/UI/Constraints/UILayoutGuide.h"
#include "Platform/UI/Constraints/UIStackView.h"
#include "Platform/UI/Controls/BackdropOverlay.h"
#include "Platform/UI/Controls/UILabel.h"
#include "Platform/UI/Touches/UILongPressGestureRecognizer.h"

namespace corvel {
namespace {

using Configuration = TransportControlsController::ButtonConfiguration;
using Description = Configuration::Description;
using Action = Configuration::Action;

/// Both the strip's tint and the title's colour while no item is shown.
constexpr UIColor tint = UIColor::withWhite(0, 0.67);
constexpr CGFloat artworkLeading = 20;
// With the inset below, a strip 50 points high gets artwork of 42, one of 56 gets exactly 48, and
// one of 64 would get 56 but stays at 48.
constexpr CGFloat maximumArtworkSide = 48;
/// The artwork is this much shorter than the strip until it reaches its largest.
constexpr CGFloat artworkVerticalInset = 8;
// Below the required priority, so the height that follows the strip can yield to the 48-point cap
// without a conflict. The title and route labels resist compression at one less, 749.
constexpr UILayoutPriority artworkSizePriority = 750;
constexpr CGFloat textSpacing = 16;
constexpr CGFloat transportTrailing = 20;
constexpr CGFloat transportSpacing = 16;
constexpr CGFloat highlightIndicatorWidth = 32;
constexpr CGFloat marqueeGap = 32;
// Used twice: as the width of the fade at both sides of the marquee, and as the least distance of
// its label from the leading edge, so that a resting title starts clear of the fade.
constexpr CGFloat marqueeFadeWidth = 24;
constexpr CGFloat routeFontSize = 13;
constexpr CGFloat titleFontSize = 17;

// Computes the font from the text size in force at the time of the call. The result does not
// follow later changes, which is why `updateTextStyles` has to ask for it again.
UIFont largeTitleFont() {
    return UIFont::systemFont(LargeTextUtilities::accessibilityScaledValue(
        titleFontSize, UIContentSizeCategory::accessibilityLarge));
}

// The labels take their colour from the strip's tint. Only the small title is switched away from
// that later, by `setTitleFollowsTint`.
Ref<UILabel> makeLabel(const UIFont& font) {
    const auto label = make<UILabel>();
    label->setTranslatesAutoresizingMaskIntoConstraints(false);
    label->setNumberOfLines(1);
    label->setFont(font);
    label->_setTextColorFollowsTintColor(true);
    return label;
}

bool hasText(const UILabel& label) {
    return !label.text().empty();
}

/// The playing item's title and artwork, and nothing of its podcast beyond what the screens ask.
MPPropertySet playingItemProperties() {
    const MPPropertySet podcast{.properties = {std::string(MPModelPropertyPodcastSupportsSubscription)}};
    const MPPropertySet episode{
        .properties = {std::string(MPModelPropertyPodcastEpisodeTitle),
                       std::string(MPModelPropertyPodcastEpisodeArtwork)},
        .relationships = {{std::string(MPModelRelationshipPodcastEpisodePodcast), podcast},
                          {std::string(MPModelRelationshipPodcastEpisodeAuthor), MPPropertySet{}}}};
    return {.relationships = {{std::string(MPModelRelationshipGenericPodcastEpisode), episode}}};
}

// Tries the kinds one after another and returns the object as the base type that `showMetadata`
// reads title and artwork from. Null in gives null out, and so does an object of any other kind,
// because the last cast then fails.
Ref<MPModelContentItem> shownContentItem(const Ref<MPModelObject>& object) {
    if (!object)
        return nullptr;
    if (const auto episode = std::dynamic_pointer_cast<MPModelPodcastEpisode>(object))
        return episode;
    if (const auto song = std::dynamic_pointer_cast<MPModelSong>(object))
        return song;
    if (const auto episode = std::dynamic_pointer_cast<MPModelTVEpisode>(object))
        return episode;
    return std::dynamic_pointer_cast<MPModelMovie>(object);
}

} // namespace

MiniPlayerViewController::MiniPlayerViewController()
    : playerRequestController_(make<MPRequestResponseController>()) {}

// The order matters. The artwork view must exist before `observePlayerPath`, whose binding
// captures it, and every view must be in the tree before `activateConstraints`, because a
// constraint needs a common ancestor for both of its ends.
void MiniPlayerViewController::viewDidLoad() {
    UIViewController::viewDidLoad();
    UIView& root = *view();
    root.setTintColor(tint);

    artworkLayoutGuide_ = make<UILayoutGuide>();
    artworkLayoutGuide_->identifier = "artworkLayoutGuide";
    root.addLayoutGuide(artworkLayoutGuide_);

    artworkView_ = make<CorvelContentView>();
    artworkView_->setTranslatesAutoresizingMaskIntoConstraints(false);
    root.addSubview(artworkView_);
    makePlaybackCancellationGesture();

    // This can come before the labels are made: the binding puts its work off to a later turn of
    // the main queue, so `updateRouteLabel` finds them in place.
    observePlayerPath();
    makeLabels();
    makeMarquee();
    // Either the two stacked labels or the marquee is shown, never both. `updateTextStyles` makes
    // the same choice again when the preferred text size changes.
    const bool large = LargeTextUtilities::isAccessibilityContentSizeCategory();
    corvelItemTitleLabel_->setHidden(large);
    corvelItemLargeTextMarqueeView_->setHidden(!large);
    corvelItemRouteLabel_->setHidden(large);

    makeTransportButtons();
    if (VTUDeviceGetGraphicsQuality() == VTUGraphicsQualityFull) {
        // Over the blurred palette the texts and glyphs darken what lies behind them rather than cover it.
        for (UIView* overlay :
             std::initializer_list<UIView*>{corvelItemTitleLabel_.get(), corvelItemLargeTextTitleLabel_.get(),
                                            corvelItemRouteLabel_.get(), playPauseButton_->imageView().get(),
                                            skipButton_->imageView().get()})
            _setDrawsAsBackdropOverlayWithBlendMode(*overlay, _UIBackdropViewOverlayBlendMode::darken);
    }
    transportControlsController_.configurationsChangedHandler =
        weakly(this, &MiniPlayerViewController::updateTransportControls);
    // The handler only hears of later changes, so the buttons are filled once by hand. Without
    // this they would have no glyph and no enabled state of their own until the first change.
    updateTransportControls();

    transportControlsStack_ =
        make<CorvelTransportControlStackView>(std::vector<Ref<UIView>>{playPauseButton_, skipButton_});
    transportControlsStack_->setTranslatesAutoresizingMaskIntoConstraints(false);
    // Play comes first and skip second in either writing direction.
    transportControlsStack_->setSemanticContentAttribute(UISemanticContentAttribute::playback);
    transportControlsStack_->setAxis(UILayoutConstraintAxis::horizontal);
    transportControlsStack_->setDistribution(UIStackViewDistribution::fill);
    transportControlsStack_->setAlignment(UIStackViewAlignment::center);
    transportControlsStack_->setSpacing(transportSpacing);
    root.addSubview(transportControlsStack_);

    activateConstraints();

    // Both observers call back through weak references, so they do not keep the strip alive.
    preferredContentSizeDidChangeObserver_ = make<NotificationObserver>(
        VTUFontDescriptorPreferredContentSizeCategoryDidChangeNotification,
        VTUFontDescriptor::invalidationHandler(), weakly(this, &MiniPlayerViewController::updateTextStyles));
    routeDidChangeObserver_ =
        make<NotificationObserver>(std::string(MPAVRouteDidChangeNotification), nullptr,
                                   weakly(this, &MiniPlayerViewController::updateRouteLabel));
}

// Stacks the route above the title. A stack view gives no room to a hidden arranged view, so with
// no route to name the title stands alone in the vertical centre.
void MiniPlayerViewController::makeLabels() {
    corvelItemRouteLabel_ = makeLabel(UIFont::systemFont(routeFontSize));
    corvelItemTitleLabel_ = makeLabel(UIFont::systemFont(titleFontSize));
    // A long title is cut short: it must not win room from the artwork, whose size is only preferred.
    for (const auto& label : {corvelItemRouteLabel_, corvelItemTitleLabel_})
        label->setContentCompressionResistancePriority(artworkSizePriority - 1,
                                                       UILayoutConstraintAxis::horizontal);
    corvelItemStackView_ = make<UIStackView>();
    corvelItemStackView_->setAxis(UILayoutConstraintAxis::vertical);
    corvelItemStackView_->setTranslatesAutoresizingMaskIntoConstraints(false);
    view()->addSubview(corvelItemStackView_);
    corvelItemStackView_->insertArrangedSubview(corvelItemRouteLabel_, 0);
    corvelItemStackView_->insertArrangedSubview(corvelItemTitleLabel_, 1);
}

// Builds the scrolling title for the accessibility text sizes. It is laid out even while hidden,
// and `setTitles` fills it together with the small label, so a change of text size needs no new
// metadata.
void MiniPlayerViewController::makeMarquee() {
    corvelItemLargeTextTitleLabel_ = makeLabel(largeTitleFont());
    corvelItemLargeTextMarqueeView_ = make<VTUMarqueeView>();
    VTUMarqueeView& marquee = *corvelItemLargeTextMarqueeView_;
    // The marquee gives way before the buttons do.
    marquee.setContentCompressionResistancePriority(248, UILayoutConstraintAxis::horizontal);
    marquee.setTranslatesAutoresizingMaskIntoConstraints(false);
    marquee.setContentGap(marqueeGap);
    marquee.setFadeEdgeInsets({0, marqueeFadeWidth, 0, marqueeFadeWidth});
    marquee.contentView().addSubview(corvelItemLargeTextTitleLabel_);
    // The marquee measures its content by this label, so the length of the title decides how far
    // there is to scroll.
    marquee.setViewForContentSize(corvelItemLargeTextTitleLabel_.get());
    // Touches on the moving title pass through to the views behind it.
    marquee.setUserInteractionEnabled(false);
    view()->addSubview(corvelItemLargeTextMarqueeView_);
}

// The targets are added once and look up the current configuration at the time of the touch.
// `updateTransportControls` can therefore swap configurations freely without removing or adding
// targets. A missing configuration, or one without a handler for the action, makes the touch do
// nothing.
void MiniPlayerViewController::makeTransportButtons() {
    playPauseButton_ = make<CorvelTransportButton>();
    skipButton_ = make<CorvelTransportButton>();
    for (const auto& button : {playPauseButton_, skipButton_})
        button->setHighlightIndicatorWidth(highlightIndicatorWidth);

    addHandler(*playPauseButton_, UIControlEvents::touchUpInside,
               weakly(this, [](MiniPlayerViewController& self, CorvelTransportButton& button) {
                   if (!self.playPauseButtonConfiguration_)
                       return;
                   const auto& handlers = self.playPauseButtonConfiguration_->handlers;
                   if (const auto handler = handlers.find(Action::touchUpInside); handler != handlers.end())
                       handler->second(button);
               }));
    // Makes one weak handler for each action, so that tap, start of hold and end of hold share the
    // same lookup. The pointer captured here is only used to build them, within this method.
    const auto runSkip = [this](Action action) {
        return weakly(this, [action](MiniPlayerViewController& self, CorvelTransportButton& button) {
            // The touch that ends a hold is not also a tap.
            if (action == Action::touchUpInside && button.isHolding())
                return;
            if (!self.skipButtonConfiguration_)
                return;
            const auto& handlers = self.skipButtonConfiguration_->handlers;
            if (const auto handler = handlers.find(action); handler != handlers.end())
                handler->second(button);
        });
    };
    addHandler(*skipButton_, UIControlEvents::touchUpInside, runSkip(Action::touchUpInside));
    addHandler(*skipButton_, UIControlEvents::holdBegin, runSkip(Action::holdBegin));
    addHandler(*skipButton_, UIControlEvents::holdEnd, runSkip(Action::holdEnd));
}

void MiniPlayerViewController::activateConstraints() {
    UIView& root = *view();
    UILayoutGuide& guide = *artworkLayoutGuide_;
    UIView& art = *artworkView_;
    UIView& items = *corvelItemStackView_;
    UIView& transport = *transportControlsStack_;
    UIView& marquee = *corvelItemLargeTextMarqueeView_;
    UIView& large = *corvelItemLargeTextTitleLabel_;
    // Along the strip, with artwork at its largest: the artwork begins at 20 and ends at 68, and
    // the stacked labels begin 16 further on, at 84. The marquee begins right at 68, but its label
    // stands at least 24 in, at 92. Labels and marquee may end early but may not run into the
    // buttons.
    NSLayoutConstraint::activateConstraints({
        guide.leadingAnchor().constraintEqualTo(root.leadingAnchor(), artworkLeading),
        guide.centerYAnchor().constraintEqualTo(root.centerYAnchor()),
        withPriority(
            guide.heightAnchor().constraintEqualToMultiple(root.heightAnchor(), 1, -artworkVerticalInset),
            artworkSizePriority),
        guide.heightAnchor().constraintLessThanOrEqualToConstant(maximumArtworkSide),
        guide.widthAnchor().constraintEqualTo(guide.heightAnchor()),
        transport.centerYAnchor().constraintEqualTo(root.centerYAnchor()),
        transport.trailingAnchor().constraintEqualTo(root.trailingAnchor(), -transportTrailing),
        items.trailingAnchor().constraintLessThanOrEqualTo(transport.leadingAnchor(), -textSpacing),
        items.leadingAnchor().constraintEqualTo(guide.trailingAnchor(), textSpacing),
        items.centerYAnchor().constraintEqualTo(root.centerYAnchor()),
        marquee.leadingAnchor().constraintEqualTo(guide.trailingAnchor()),
        marquee.trailingAnchor().constraintLessThanOrEqualTo(transport.leadingAnchor()),
        marquee.topAnchor().constraintEqualTo(root.topAnchor()),
        marquee.bottomAnchor().constraintEqualTo(root.bottomAnchor()),
        large.topAnchor().constraintEqualTo(marquee.topAnchor()),
        withPriority(large.centerYAnchor().constraintEqualTo(marquee.centerYAnchor()), 900),
        large.leadingAnchor().constraintGreaterThanOrEqualTo(marquee.leadingAnchor(), marqueeFadeWidth),
    });
    // Kept apart from the constraints above because it has to be repeated each time the artwork
    // view comes back, while the others last as long as the views.
    tieArtworkToSlot(art);
}

// Ties the view to the guide and not to the strip, so the slot has a size and a place even while
// no artwork view is in it. The view must already be a descendant of the strip's view when this is
// called.
void MiniPlayerViewController::tieArtworkToSlot(UIView& art) {
    UILayoutGuide& guide = *artworkLayoutGuide_;
    NSLayoutConstraint::activateConstraints({
        art.centerXAnchor().constraintEqualTo(guide.centerXAnchor()),
        art.centerYAnchor().constraintEqualTo(guide.centerYAnchor()),
        art.widthAnchor().constraintEqualTo(guide.widthAnchor()),
        art.heightAnchor().constraintEqualTo(guide.heightAnchor()),
    });
}

// Sets up the request once; from then on only its path changes. The delegate is held weakly, and
// responses arrive at `controllerDefersResponseReplacement`.
void MiniPlayerViewController::observePlayerPath() {
    const auto request = make<HVNPlayerRequest>();
    request->label = "MiniPlayer";
    request->playingItemProperties = playingItemProperties();
    playerRequestController_->setDelegate(weak(this));
    playerRequestController_->setRequest(request);

    const Ref<PlayerProtocol>& player = CorvelDataProvider::current().player();
    // The artwork view is held strongly, so that a path change still reaches it while it is lent out.
    // Every run waits, the first included, so that of a quick run of changes only the last reaches the
    // request.
    bindings_.push_back(make<Binding>(
        Binding::Triggers{
            BindingTrigger::keyValue(player, std::string(PlayerProtocol::metadataPlayerPathKey))},
        [self = weak(this), artworkView = artworkView_] {
            dispatch_after(playerPathChangeDelay, DispatchQueue::main(), [self, artworkView] {
                // The path is read after the wait and not when the change was noticed. If it goes
                // from A to B to C within the delay, each of the delayed runs reads C, and neither
                // A nor B is asked for.
                const Ref<HVNPlayerPath> path = CorvelDataProvider::current().player()->metadataPlayerPath();
                const auto controller = self.lock();
                if (controller) {
                    // The request object is changed in place, so the controller has to be told in
                    // the next step that its response no longer fits.
                    controller->playerRequestController_->request()->playerPath = path;
                    controller->playerRequestController_->setNeedsReloadForSignificantRequestChange();
                }
                artworkView->setPlayerPath(path);
                if (controller)
                    controller->updateRouteLabel();
            });
        }));
}

// The marquee starts to move here and not in `viewDidLoad`, so that a long title does not begin
// scrolling before the strip can be seen.
void MiniPlayerViewController::viewDidAppear(bool animated) {
    UIViewController::viewDidAppear(animated);
    if (LargeTextUtilities::isAccessibilityContentSizeCategory() &&
        !corvelItemLargeTextMarqueeView_->isHidden())
        corvelItemLargeTextMarqueeView_->setMarqueeEnabled(true);
}

// Loading lasts as long as the strip has a parent. The calls come in pairs: a parent begins it,
// and null, which UIKit passes on removal, ends it.
void MiniPlayerViewController::willMoveToParentViewController(UIViewController* parent) {
    UIViewController::willMoveToParentViewController(parent);
    if (parent)
        playerRequestController_->beginAutomaticResponseLoading();
    else
        playerRequestController_->endAutomaticResponseLoading();
}

void MiniPlayerViewController::updateTextStyles() {
    corvelItemLargeTextTitleLabel_->setFont(largeTitleFont());
    const bool large = LargeTextUtilities::isAccessibilityContentSizeCategory();
    corvelItemTitleLabel_->setHidden(large);
    corvelItemRouteLabel_->setHidden(large);
    corvelItemLargeTextMarqueeView_->setHidden(!large);
    corvelItemLargeTextMarqueeView_->setMarqueeEnabled(large);
}

// Puts the replacement off to the main queue, so that the response and the views change in the
// same turn. If the strip is gone by then, the block is still run, so the deferred replacement is
// not left hanging.
void MiniPlayerViewController::controllerDefersResponseReplacement(MPRequestResponseController&,
                                                                   Block replacement) {
    dispatch_to_main_queue([self = weak(this), replacement = std::move(replacement)] {
        if (const auto controller = self.lock())
            controller->handleResponseReplacement(replacement);
        else
            replacement();
    });
}

void MiniPlayerViewController::handleResponseReplacement(const Block& replacement) {
    // Must come first: everything after it reads the response from the request controller and
    // would otherwise show the previous one.
    replacement();
    updateMetadata();
    const Ref<HVNPlayerResponse> shown = systemOndrelResponse(playerRequestController_->response());
    const CorvelDataProvider& record = CorvelDataProvider::current();
    if (record.hasRootViewController() && shown)
        record.tabContainer().updateCorvelPresentation(shown);
    // The view is null while it is lent out. With no response to show, the video view is taken
    // away, so that an old picture does not stay over the artwork.
    if (artworkView_)
        artworkView_->setVideoView(shown ? currentPlayerVideoView() : nullptr);
    transportControlsController_.update(shown);
}

// Chooses between three states: an item with metadata, a placeholder for the player path, and the
// empty state with its fixed title. Any link missing between response and metadata leads to one of
// the last two. It does nothing until the view is loaded, because the labels do not exist before
// that.
void MiniPlayerViewController::updateMetadata() {
    if (!isViewLoaded())
        return;
    const Ref<HVNPlayerResponse> response = playerRequestController_->response();
    const Ref<HVNPlayerResponse> ondrel = systemOndrelResponse(response);
    const Ref<HVNPlayerResponseItem> item = ondrel ? currentItem(ondrel->tracklist()) : nullptr;
    const Ref<MPModelGenericObject> metadata = item ? item->metadataObject() : nullptr;
    // Whatever catalog is still being read belongs to what the strip showed before this update.
    ++shownItemSerial_;
    if (metadata) {
        // Another kind of item keeps what the strip showed before, but no longer the earlier item's artwork.
        if (const auto content = shownContentItem(innermostContentItemObject(metadata)))
            showMetadata(content);
        if (artworkView_)
            artworkView_->setPlayerPath(ondrel->playerPath());
        setTitleFollowsTint(true);
    } else {
        const Ref<HVNPlayerPath> path = response ? response->playerPath() : nullptr;
        // A placeholder brings its own artwork, so the artwork view is given no path; in the empty
        // state it is the other way round, with no catalog but with the path. A placeholder
        // without a name sets an empty title, which is hidden at the end of this method.
        if (const auto placeholder = CorvelMetadataPlaceholder::forPlayerPath(path)) {
            if (artworkView_)
                artworkView_->artworkComponent()->setCatalog(placeholder->artwork);
            setTitles(placeholder->appName.value_or(""));
            if (artworkView_)
                artworkView_->setPlayerPath(nullptr);
        } else {
            if (artworkView_)
                artworkView_->artworkComponent()->setCatalog(nullptr);
            setTitles(localizedString(LocalizationKey::mediaControlsEmptyStateTitle));
            if (artworkView_)
                artworkView_->setPlayerPath(path);
        }
        setTitleFollowsTint(false);
    }
    accessibilityUpdateMetadata();

    // Runs last because it depends on the texts just set. An empty label is hidden so that it
    // takes no line in the stack; at the accessibility sizes both are hidden whatever they hold,
    // since the marquee stands in for them.
    const bool large = LargeTextUtilities::isAccessibilityContentSizeCategory();
    corvelItemRouteLabel_->setHidden(large || !hasText(*corvelItemRouteLabel_));
    corvelItemTitleLabel_->setHidden(large || !hasText(*corvelItemTitleLabel_));
}

// The title is set at once, while the artwork catalog is read on the player's queue and handed
// back to the main queue. The object is captured strongly, so it lasts until the read is done even
// if the player moves on.
void MiniPlayerViewController::showMetadata(const Ref<MPModelContentItem>& object) {
    setTitles(object->title().value_or(localizedString(LocalizationKey::unknownTitle)));

    // Taken before leaving the main queue. If item A is shown at 5 and item B raises the count to
    // 6, A's catalog comes back with 5, does not match and is dropped; B's comes back with 6 and
    // is shown.
    const unsigned long serial = shownItemSerial_;
    CorvelDataProvider::current().player()->artworkCatalogQueue().async([self = weak(this), object, serial] {
        Ref<MPArtworkCatalog> catalog = object->artworkCatalog();
        dispatch_to_main_queue([self, serial, catalog = std::move(catalog)]() mutable {
            const auto controller = self.lock();
            // A catalog that comes after a later item's is dropped, or it would show the wrong artwork.
            if (controller && controller->shownItemSerial_ == serial)
                controller->showArtworkCatalog(std::move(catalog));
        });
    });
}

// The view is checked again because it may have been lent out while the catalog was being read.
void MiniPlayerViewController::showArtworkCatalog(Ref<MPArtworkCatalog> catalog) {
    if (artworkView_)
        artworkView_->artworkComponent()->setCatalog(std::move(catalog));
}

void MiniPlayerViewController::setTitles(const std::string& title) {
    corvelItemTitleLabel_->setText(title);
    corvelItemLargeTextTitleLabel_->setText(title);
}

void MiniPlayerViewController::setTitleFollowsTint(bool follows) {
    // The label must stop following the tint before it gets a fixed colour of its own.
    corvelItemTitleLabel_->_setTextColorFollowsTintColor(follows);
    if (!follows)
        corvelItemTitleLabel_->setTextColor(tint);
}

// Runs for a change of path as well as of route. No route, or the device's own, gives an empty
// text; a route named "Kitchen" gives "KITCHEN".
void MiniPlayerViewController::updateRouteLabel() {
    if (!isViewLoaded())
        return;
    const Ref<HVNPlayerPath> path = CorvelDataProvider::current().player()->metadataPlayerPath();
    const Ref<MPAVRoute> route = path ? path->route() : nullptr;
    corvelItemRouteLabel_->setText(!route || route->isDeviceRoute() ? std::string()
                                                                    : uppercased(route->routeName()));
}

// Copies the middle and right configurations into the strip. Without one, the button keeps a
// default glyph, play or skip forwards, but is disabled, so the layout does not change when the
// controls come and go.
void MiniPlayerViewController::updateTransportControls() {
    using enum Description::Style;
    const auto& middle = transportControlsController_.middleButtonConfiguration;
    playPauseButton_->setImage(
        TransportControlsController::image(middle ? middle->description : Description::play(), miniPlayer));
    playPauseButton_->setEnabled(middle.has_value());
    playPauseButtonConfiguration_ = middle;

    const auto& right = transportControlsController_.rightButtonConfiguration;
    skipButton_->setImage(TransportControlsController::image(
        right ? right->description : Description::skip(HVNPlayerDirection::forwards), miniPlayer));
    skipButton_->setEnabled(right.has_value());
    skipButtonConfiguration_ = right;
}

// MARK: Cancelling playback

void MiniPlayerViewController::makePlaybackCancellationGesture() {
    playbackCancellationGesture_ = make<UILongPressGestureRecognizer>();
    playbackCancellationGesture_->numberOfTouchesRequired = 2;
    playbackCancellationGesture_->minimumPressDuration = playbackCancellationPressDuration;
    addHandler(*playbackCancellationGesture_, weakly(this, &MiniPlayerViewController::cancelPlayback));
    view()->addGestureRecognizer(playbackCancellationGesture_);
    playbackCancellationGesture_->delegate = WeakRef<UIGestureRecognizerDelegate>(retained(this));
}

// Tests the touch in the stack's own coordinates. A finger on the buttons, or in the gap between
// them, does not count towards the two-finger press, so holding skip cannot cancel playback.
bool MiniPlayerViewController::gestureRecognizerShouldReceiveTouch(UIGestureRecognizer&, UITouch& touch) {
    UIView& stack = *transportControlsStack_;
    return !stack.bounds().contains(touch.locationInView(&stack));
}

// Acts only when the fingers lift after a full press. The earlier states, and a press that is
// cancelled, leave playback as it is.
void MiniPlayerViewController::cancelPlayback(UILongPressGestureRecognizer&, UIGestureRecognizerState state) {
    if (state != UIGestureRecognizerState::ended)
        return;
    // Playback leaves the other device whatever the player offers, so the sound stops there at once.
    MPAVRoutingController::setActiveRoute(nullptr);
    const Ref<HVNPlayerResponse> response = playerRequestController_->response();
    const Ref<HVNPlayerResponseTracklist> tracklist = response ? response->tracklist() : nullptr;
    // With nothing on offer to clear, no command is sent.
    if (Ref<HVNPlayerCommandRequest> clear = tracklist ? tracklist->resetCommand().clear() : nullptr)
        HVNPlayerChangeRequest::performRequest(std::move(clear));
}

// MARK: Card transitions

Ref<_UIPresentationDonationItem>
MiniPlayerViewController::donationItemForTarget(_UIPresentationDonationTarget& target) {
    // Null for a target of another name, and also while the view is already lent out.
    if (!artworkView_ || target.identifier() != artworkDonationIdentifier)
        return nullptr;
    auto item = make<_UIPresentationDonationItem>(artworkDonationIdentifier, artworkView_);
    // The closure holds the artwork view strongly, so it survives being moved between superviews.
    // If the other side keeps it, the strip lets go, and its artwork updates are skipped through
    // the null checks; if the transition is called off, the view goes back into its slot.
    item->finishAdoption = [self = weak(this), artwork = artworkView_](bool adopted,
                                                                       _UIPresentationDonationTarget&) {
        const auto controller = self.lock();
        if (!controller)
            return;
        if (adopted)
            controller->artworkView_ = nullptr;
        else
            controller->adoptArtworkView(artwork);
    };
    return item;
}

// The way back for the artwork view. Its updates are deferred before the flight, so that the
// picture does not change on the way, and `adoptArtworkView` lets them through again once the view
// has landed.
DonationTargets
MiniPlayerViewController::donationTargetsForTransitionContext(UIViewControllerContextTransitioning&) {
    auto target = make<_UIPresentationDonationTarget>(artworkDonationIdentifier, view());
    target->prepareForAdoption = [](_UIPresentationDonationItem& item) {
        if (const auto artwork = std::dynamic_pointer_cast<CorvelContentView>(item.view())) {
            artwork->setDeferArtworkUpdates(true);
            artwork->setMode(CorvelContentView::Mode::miniPlayer());
        }
    };
    // Read from the guide each time it is asked for, so the view flies to where the slot is then,
    // not to where it was when the target was made.
    target->targetFrame = [guide = artworkLayoutGuide_](_UIPresentationDonationItem&) {
        return guide->layoutFrame();
    };
    target->adopt = [self = weak(this)](_UIPresentationDonationItem& item) {
        const auto controller = self.lock();
        if (const auto artwork = std::dynamic_pointer_cast<CorvelContentView>(item.view());
            controller && artwork)
            controller->adoptArtworkView(artwork);
    };
    return {target};
}

// Serves both a finished return and a transition that was called off. Moving the view to a new
// superview drops its constraints to the old one, so it is tied to the slot anew, and only after
// `addSubview`, when both share an ancestor.
void MiniPlayerViewController::adoptArtworkView(const Ref<CorvelContentView>& artwork) {
    artworkView_ = artwork;
    artwork->setTranslatesAutoresizingMaskIntoConstraints(false);
    view()->addSubview(artwork);
    artwork->setDeferArtworkUpdates(false);
    artwork->setMode(CorvelContentView::Mode::miniPlayer());
    tieArtworkToSlot(*artwork);
}

// Only matters when the now-playing screen is the one coming up; on the way down the cast gives
// null and nothing is done. The screen is loaded before its controls are read, and it borrows the
// strip's response so that it need not open empty. A response that it already has is kept.
void MiniPlayerViewController::performAnimationsForTransitionContext(
    UIViewControllerContextTransitioning& context, const DonationItems&,
    _UIPalettePresentationAnimationCoordinator&) {
    auto* screen =
        dynamic_cast<CorvelViewController*>(context.viewControllerForKey(UITransitionContextKey::to));
    if (!screen)
        return;
    // Without this, the first layout and the filling in of the controls would be animated along
    // with the transition.
    UIView::performWithoutAnimation([&] {
        screen->loadViewIfNeeded();
        const Ref<SorvaneCorvelControlsViewController>& controls = screen->controlsViewController();
        if (!controls)
            fatalError("The now-playing screen has no controls");
        if (!controls->response())
            controls->setResponse(playerRequestController_->response());
    });
}

} // namespace corvel
