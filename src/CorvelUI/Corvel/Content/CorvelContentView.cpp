/*
 * Shows an item's artwork or its video, with a glow behind it, a shadow and a glyph for a missing
 * picture. Changes of mode, route, picture or video mostly just request a layout pass;
 * layoutSubviews then gathers the current state, has layout compute the frames from it, and
 * applies the result. Several content views can share one video view, which sits in one of them at
 * a time, so they pass it on through a common list of weak references as they enter and leave
 * windows. The glow arrives asynchronously and is checked against the current picture before it is
 * shown.
 */
#include "CorvelUI/Corvel/Content/CorvelContentView.h"

#include "CorvelUI/Corvel/Player/KDHVNVideoView.h"
#include "CorvelUI/Corvel/Player/PlayerNotifications.h"
#include "CorvelUI/Utilities/Dispatch/Dispatch.h"
#include "CorvelUI/Utilities/Geometry/Comparison.h"
#include "CorvelUI/Utilities/Geometry/Placement.h"
#include "CorvelUI/Utilities/Geometry/Rounding.h"
#include "CorvelUI/Utilities/Observation/Binding.h"
#include "CorvelUI/Utilities/Other/Theme/Theme.h"
#include "CorvelUI/Utilities/Views/LargeTextUtilities.h"
#include "Platform/Foundation/Log.h"
#include "Platform/Foundation/NeverDestroyed.h"
#include "Platform/Media/Playback/AVPlayerLayer.h"
#include "Platform/Media/Playback/HVNPlayerPath.h"
#include "Platform/Media/Playback/MPAVRoute.h"

#include <fmt/format.h>

namespace corvel {
namespace {

using Kind = CorvelContentView::Mode::Kind;

constexpr std::string_view cachingIdentifier = "Now Playing";
constexpr TimeInterval glowFadeDuration = 0.2;
constexpr CGFloat glowSaturation = 1.8;
// Equal to the corner radius that updateArtworkConfiguration gives the artwork in corvel mode, the
// mode that casts a shadow; the two must change together.
constexpr CGFloat shadowPathCornerRadius = 6;
/// The video is shown a little larger than its own shape, so that its edges are not lost to the corners.
constexpr CGFloat videoOutset = 10;
/// Paused artwork steps back from the listener.
constexpr CGFloat pausedScale = 0.8;
constexpr Shadow playingShadow{.color = UIColor::black(), .opacity = 0.24, .radius = 20, .offset = {0, 10}};
constexpr Shadow pausedShadow{.color = UIColor::black(), .opacity = 0.08, .radius = 10, .offset = {0, 10}};
constexpr Shadow noShadow{.color = UIColor::clear()};

// Grows the rectangle on every side, so a width of 100 with a dx of 8 becomes 116.
CGRect enlarged(CGRect rect, CGFloat dx, CGFloat dy) {
    return rect.insetBy(-dx, -dy);
}

CGRect movedDown(CGRect rect, CGFloat dy) {
    return rect.offsetBy(0, dy);
}

std::string describe(const std::optional<bool>& value) {
    return value ? fmt::format("Optional({})", *value) : "nil";
}

std::string describe(const std::optional<CGSize>& value) {
    return value ? fmt::format("Optional(({}, {}))", value->width, value->height) : "nil";
}

} // namespace

std::string CorvelContentView::Mode::description() const {
    switch (kind) {
    case Kind::corvel:
        return fmt::format("corvel(playing: {}, scrubbing: {})", playing, scrubbing);
    case Kind::miniPlayer:
        return "miniPlayer";
    case Kind::fullScreen:
        return "fullScreen";
    }
    return {};
}

CorvelContentView::CorvelContentView(CGRect frame)
    : UIView(frame), artworkComponent_(make<Artwork::Component>()), radiosityView_(make<UIImageView>()),
      placeholderImageView_(make<UIImageView>()) {}

/// Every content view there is, so that one that leaves the screen can hand its video to another on it.
std::vector<WeakRef<CorvelContentView>>& CorvelContentView::allContentViews() {
    static NeverDestroyed<std::vector<WeakRef<CorvelContentView>>> views;
    return *views;
}

void CorvelContentView::init() {
    UIView::init();
    setUserInteractionEnabled(false);
    // Views that have died are cleared out whenever a new one registers. In between, the list can
    // hold expired references, so readers must lock and check each one.
    std::erase_if(allContentViews(), [](const WeakRef<CorvelContentView>& view) { return view.expired(); });
    allContentViews().push_back(weak(this));

    artworkComponent_->setCachingContext(make<Artwork::CachingContext>());
    artworkComponent_->setCachingIdentifier(std::string(cachingIdentifier));
    artworkComponent_->setIdealSize(bounds().size);
    // The component belongs to this view, so its handlers hold the view weakly; a strong hold
    // would keep both alive.
    artworkComponent_->requiresContentsAndLayoutUpdateHandler = weakly(this, &UIView::setNeedsLayout);
    artworkComponent_->imageDidChangeHandler = weakly(this, [](CorvelContentView& view) {
        view.updateRadiosity();
        view.updatePlaceholder();
    });

    placeholderImageView_->setContentMode(UIViewContentMode::scaleAspectFit);
    layer().setAllowsGroupOpacity(false);

    radiosityView_->setContentMode(UIViewContentMode::scaleAspectFill);
    radiosityView_->_setAnimatesContents(true);
    radiosityView_->layer().setCompositingMode(CGBlendMode::multiply);
    radiosityView_->layer().setContentsSaturation(glowSaturation);

    // The order of adding is the stacking order: the glow at the back, the artwork over it, the
    // placeholder glyph on top.
    addSubview(radiosityView_);
    addSubview(artworkComponent_->imageView());
    addSubview(placeholderImageView_);

    playerPath_ = nullptr;
    updateArtworkConfiguration();
}

// MARK: Properties

void CorvelContentView::setMode(Mode mode) {
    mode_ = mode;
    updateArtworkConfiguration();
}

void CorvelContentView::setPlayerPath(Ref<HVNPlayerPath> path) {
    // Identity also covers two null paths. A change between null and a path counts as different,
    // as do two paths that are not equal.
    const bool isSame = path == playerPath_ || (path && playerPath_ && path->isEqual(*playerPath_));
    // Stored even when equal, so that the view holds the caller's latest object; only the updates
    // below are skipped.
    playerPath_ = std::move(path);
    if (isSame)
        return;
    updateArtworkConfiguration();
    updatePlaceholder();
}

void CorvelContentView::setDeferArtworkUpdates(bool defers) {
    // While updates are deferred, layoutSubviews leaves the artwork's ideal size alone. The pass
    // requested when deferral ends brings it up to date with the bounds.
    if (std::exchange(deferArtworkUpdates_, defers) != defers)
        setNeedsLayout();
}

void CorvelContentView::setVideoView(Ref<KDHVNVideoView> videoView) {
    // Keeps the old video view alive past the assignment below, since it is still compared and may
    // still have to be removed.
    const Ref<KDHVNVideoView> old = videoView_;
    if (!videoView && old)
        old->removeFromSuperview();
    videoView_ = videoView;
    // Setting the same video view again is not wasted: it may have lost its place on screen in the
    // meantime, and this is a chance to reclaim it.
    if (videoView == old) {
        takeBackVideoViewIfUnseen();
        return;
    }
    // A video view that is replaced would otherwise stay on screen, and alive, under the new one.
    if (old && old->superview() == artworkComponent_->_treatmentOverlayView().get())
        old->removeFromSuperview();
    // The last pass framed the old video and blacked out the artwork behind it: without a pass of its own,
    // a view whose video goes would keep that empty black frame until something else laid it out.
    setNeedsLayout();
    if (!videoView) {
        videoBinding_ = nullptr;
        return;
    }
    // Off screen, it leaves the video where it is seen; it takes it once it comes on screen.
    if (videoView->superview() != artworkComponent_->_treatmentOverlayView().get() &&
        (window() || !videoView->window()))
        artworkComponent_->_treatmentOverlayView()->addSubview(videoView);
    // Layout depends on both readiness and preferred size, and either can change long after the
    // video view is set, so each triggers a new pass. Assigning here also replaces the binding
    // that watched the previous video view.
    videoBinding_ = make<Binding>(
        Binding::Triggers{
            BindingTrigger::notification(std::string(PlayerNotification_VideoViewReadyForDisplay)),
            BindingTrigger::keyValue(videoView, std::string(KDHVNVideoView::preferredContentSizeKey))},
        weakly(this, &UIView::setNeedsLayout));
}

// Claims the video only if this view is in a window and the video is in none, so a video that is
// visible in another content view is not pulled away from it.
void CorvelContentView::takeBackVideoViewIfUnseen() {
    // One video view serves every content view of the item: the one on screen shows it.
    if (videoView_ && window() && !videoView_->window() &&
        videoView_->superview() != artworkComponent_->_treatmentOverlayView().get())
        attachVideoLayer();
}

void CorvelContentView::didMoveToWindow() {
    UIView::didMoveToWindow();
    if (window())
        return takeBackVideoViewIfUnseen();
    // Only the view that holds the video has anything to hand over. One that merely refers to it
    // leaves without disturbing whoever shows it.
    if (!videoView_ || videoView_->superview() != artworkComponent_->_treatmentOverlayView().get())
        return;
    // Leaving the screen, it lets another that shows the same item on screen have the video.
    for (const WeakRef<CorvelContentView>& reference : std::vector(allContentViews())) {
        // The loop runs over a copy of the list, so a content view created while the video is
        // being moved cannot invalidate the iteration.
        const Ref<CorvelContentView> other = reference.lock();
        // The first other view on screen with the same video view takes it. If there is none, the
        // video stays in this view's overlay.
        if (other && other.get() != this && other->videoView_ == videoView_ && other->window()) {
            other->attachVideoLayer();
            return;
        }
    }
}

void CorvelContentView::attachVideoLayer() {
    if (!videoView_)
        return;
    // Adding a view to a new parent takes it out of its former one, so the move needs no separate
    // removal. The pass requested next gives it a frame that fits its new home.
    artworkComponent_->_treatmentOverlayView()->addSubview(videoView_);
    setNeedsLayout();
}

AVPlayerLayer* CorvelContentView::accessibilityPlayerVideoLayer() const {
    // Null without a video view, and also when its layer is of another class.
    return videoView_ ? dynamic_cast<AVPlayerLayer*>(&videoView_->layer()) : nullptr;
}

bool CorvelContentView::_shouldAnimatePropertyWithKey(std::string_view key) const {
    // Adds the layer's shadow properties to those that animate, so that in an animated change the
    // shadow can move along with the artwork instead of jumping.
    return UIView::_shouldAnimatePropertyWithKey(key) || key.starts_with("shadow");
}

// MARK: Configuration

bool CorvelContentView::isRouteLocal() const {
    // A missing path or a missing route counts as not local, so until a route is known the view
    // uses the placeholders meant for remote playback.
    return playerPath_ && playerPath_->route() && playerPath_->route()->isDeviceRoute();
}

void CorvelContentView::updateArtworkConfiguration() {
    using Artwork::Placeholder;
    using Artwork::Treatment;
    constexpr auto plain = _UIBackdropViewOverlayBlendMode::plain;
    switch (mode_.kind) {
    case Kind::corvel:
        artworkComponent_->setTreatment(Treatment::liveRoundedCorners(6));
        break;
    case Kind::miniPlayer:
        artworkComponent_->setTreatment(Treatment::liveRoundedCorners(Theme::artworkListCornerRadius()));
        break;
    case Kind::fullScreen:
        artworkComponent_->setTreatment(Treatment::liveRoundedCorners(0));
        break;
    }
    // Full screen is tested before the route, so its placeholder is black for local and remote
    // playback alike.
    if (mode_.kind == Kind::fullScreen)
        artworkComponent_->setPlaceholder(Placeholder::backgroundColor(UIColor::black(), plain));
    else if (isRouteLocal())
        artworkComponent_->setPlaceholder(Placeholder::podcastEpisode());
    else
        artworkComponent_->setPlaceholder(Placeholder::backgroundColor(UIColor::withWhite(0, 0.1), plain));
    setNeedsLayout();
}

void CorvelContentView::updatePlaceholder() {
    // The glyph stands in for a picture only on a route that is not local. On a local one the
    // artwork component has its own podcast episode placeholder, and a glyph would lie on top of
    // it.
    if (!isRouteLocal() && !artworkComponent_->hasActualImage()) {
        placeholderImageView_->setHidden(false);
        if (const Ref<MPAVRoute> route = playerPath_ ? playerPath_->route() : nullptr) {
            const Ref<UIImage> glyph = UIImage::named(route->isDomeloRoute()     ? "Domelo-Empty"
                                                      : route->isOstrelTVRoute() ? "OstrelTV-Empty"
                                                                                 : "GenericSpeaker-Empty");
            // The glyph is tinted to a 40 percent black, and one that cannot be loaded clears the
            // image.
            placeholderImageView_->setImage(glyph ? glyph->_flatImageWithColor(UIColor::withWhite(0, 0.4))
                                                  : nullptr);
        }
    } else {
        placeholderImageView_->setImage(nullptr);
    }
    setNeedsLayout();
}

void CorvelContentView::updateRadiosity() {
    // The old glow goes first, before the checks below, so that an item without a picture does not
    // keep the glow of the one before it.
    UIView::animate(glowFadeDuration, weakly(this, [](CorvelContentView& view) {
                        view.radiosityView_->setImage(Theme::clearSinglePointImage());
                    }));
    const Ref<MPArtworkCatalog> catalog = artworkComponent_->catalog();
    // The glow is made from the picture: with none delivered yet there is nothing to make it from, and a
    // catalog that never answers would hold the request, and itself with it, for good.
    if (!catalog || !artworkComponent_->hasActualImage())
        return;
    catalog->requestRadiosityImage([self = weak(this), catalog](Ref<UIImage> glow) {
        // The views and the current catalog are touched only on the main queue, wherever the
        // catalog calls back.
        dispatch_to_main_queue([self, catalog, glow = std::move(glow)] {
            const auto view = self.lock();
            if (!view)
                return;
            // The glow of an item that has since been replaced would cover the new item's.
            const Ref<MPArtworkCatalog> current = view->artworkComponent_->catalog();
            // Compared by look and not by identity: a new catalog object for the same picture
            // still accepts the glow requested through the old one.
            if (!current || !current->isArtworkVisuallyIdenticalToCatalog(*catalog))
                return;
            UIView::animate(glowFadeDuration, [view, glow] { view->radiosityView_->setImage(glow); });
        });
    });
}

// MARK: Layout

CorvelContentView::Mode CorvelContentView::effectiveMode() const {
    // At accessibility text sizes the corvel mode is laid out as paused and not scrubbing,
    // whatever the player does: artwork at 0.8 of its size, a faint shadow and no upward shift.
    // The stored mode is untouched, so the real state returns with a smaller text size.
    if (mode_.kind == Kind::corvel && LargeTextUtilities::isAccessibilityContentSizeCategory())
        return Mode::corvel(false, false);
    return mode_;
}

// Computes every frame from the inputs and the constants above, without touching the view, so the
// same inputs give the same result. The stored mode is passed beside the effective one for the
// choices that must not depend on text size.
CorvelContentView::Layout CorvelContentView::layout(const LayoutInputs& inputs) {
    const CGRect bounds = inputs.bounds;
    const CGFloat scale = inputs.scale;
    Layout result{.shadow = noShadow};
    // Nothing to fill: everything is empty, rather than divided by zero.
    if (bounds.isEmpty()) {
        // The same rule as for filled bounds: a ready video or full screen. The frames keep their
        // defaults.
        result.showsVideo = inputs.readyVideoSize.has_value() || inputs.storedMode.kind == Kind::fullScreen;
        return result;
    }

    CGRect content{{}, inputs.proposedSize};
    if (inputs.readyVideoSize) {
        const CGSize fitted = aspectFit({{}, *inputs.readyVideoSize}, bounds, scale).size;
        // The outset on each axis follows the share of the bounds that the fitted video covers,
        // which keeps its shape. A 1600 by 800 video in 300 by 300 fits as 300 by 150; it grows by
        // 10 and 5 on each side to 320 by 160, still two to one.
        content = enlarged({{}, fitted}, videoOutset * fitted.width / bounds.width(),
                           videoOutset * fitted.height / bounds.height());
        result.showsVideo = true;
    }
    // The share of the bounds that the content covers on each axis, used to scale the margins
    // below. Artwork of 300 by 150 in 300 by 300 gives 1 and 0.5, so the mini player's glow
    // reaches out 8 points sideways but 4 up and down. The division relies on the empty bounds
    // having been dealt with above.
    const CGFloat rw = content.width() / bounds.width(), rh = content.height() / bounds.height();
    const CGRect centred =
        centeringAlong(aspectFit(content, bounds, scale), LayoutAxis::allAxes, bounds, scale);

    const Mode mode = inputs.effectiveMode;
    CGRect artwork = centred, backdrop;
    switch (mode.kind) {
    case Kind::miniPlayer:
        backdrop = movedDown(enlarged(centred, 8 * rw, 8 * rh), 4);
        break;
    case Kind::fullScreen:
        // The frame fills the bounds whatever the shape of the content; fitting the picture inside
        // is left to the video gravity.
        artwork = bounds;
        backdrop = bounds.insetBy(40 * rw, 40 * rh);
        // Plain resize would stretch the video to the bounds, so it gives way to resizeAspect, as
        // does a missing gravity. Any other gravity already set on the video view is kept.
        result.videoGravity =
            !inputs.currentVideoGravity || inputs.currentVideoGravity == AVLayerVideoGravity::resize
                ? AVLayerVideoGravity::resizeAspect
                : *inputs.currentVideoGravity;
        // True even before a video is ready, so layoutSubviews paints the overlay black from the
        // start.
        result.showsVideo = true;
        break;
    case Kind::corvel:
        if (mode.playing) {
            result.shadow = playingShadow;
            if (mode.scrubbing) {
                // The artwork shrinks and lifts while the listener scrubs. Square artwork filling
                // 300 by 300 goes to (18, -2) with a side of 264, slightly above the bounds.
                artwork = centred.insetBy(18 * rw, 18 * rh).offsetBy(0, -20);
                // Built from the lifted artwork, so that the glow follows it. In the same example
                // it is 324 on a side at (-12, -12).
                backdrop = movedDown(enlarged(artwork, 30 * rw, 30 * rh), 20 * rh);
            } else {
                backdrop = movedDown(enlarged(centred, 56 * rw, 56 * rh), 20 * rh);
            }
        } else {
            result.shadow = pausedShadow;
            const CGRect shrunk{centred.origin * pausedScale, centred.size * pausedScale};
            // Centred again because scaling pulls the rectangle towards the origin. Artwork of 300
            // by 300 becomes 240 by 240 at (30, 30).
            artwork = centeringAlong(shrunk, LayoutAxis::allAxes, bounds, scale);
            if (mode.scrubbing)
                artwork = artwork.offsetBy(0, -20 * rh);
            // Smaller than the paused artwork on every side, so the glow draws in behind it: 240
            // by 240 leaves 160 by 160.
            backdrop = artwork.insetBy(40 * rw, 40 * rh);
        }
        break;
    }
    // Insets and the paused scale can leave fractions of a pixel. Both frames are aligned to the
    // display before the midpoint and the placeholder are derived from them.
    artwork = UIRectIntegralWithScale(artwork, scale);
    backdrop = UIRectIntegralWithScale(backdrop, scale);
    // Behind video the glow collapses to a point.
    if (result.showsVideo)
        backdrop = {{artwork.midX(), artwork.midY()}, CGSize{1, 1}};

    // The glyph takes a larger share of the small artwork in the mini player. Elsewhere, artwork
    // 240 wide gives 80.4, rounded up to 81.
    const CGFloat placeholderScale = inputs.storedMode.kind == Kind::miniPlayer ? 0.435 : 0.335;
    const CGRect placeholder{0, 0, std::ceil(artwork.width() * placeholderScale),
                             std::ceil(artwork.height() * placeholderScale)};
    result.artworkFrame = artwork;
    result.backdropFrame = backdrop;
    result.placeholderFrame = UIRectCenteredIntegralRect(placeholder, artwork);
    return result;
}

void CorvelContentView::layoutSubviews() {
    UIView::layoutSubviews();
    const CGRect b = bounds();
    const CGFloat scale = safeDisplayScale(traitCollection());
    // Only the ideal size is held back while updates are deferred; the proposal and the frames
    // still follow the current bounds.
    if (!deferArtworkUpdates_)
        artworkComponent_->setIdealSize(b.size);
    const CGSize proposed = artworkComponent_->proposeSize(b.size, scale);

    std::optional<CGSize> readyVideoSize;
    // A video view can report ready before it has a size. Without a positive width and height
    // there is no shape to fit, so the artwork's proposal is used until then.
    if (videoView_ && videoView_->readyForDisplay() && videoView_->preferredContentSize().width > 0 &&
        videoView_->preferredContentSize().height > 0)
        readyVideoSize = videoView_->preferredContentSize();
    const Mode effective = effectiveMode();
    const Layout placed = layout(
        {.bounds = b,
         .scale = scale,
         .proposedSize = proposed,
         .storedMode = mode_,
         .effectiveMode = effective,
         .readyVideoSize = readyVideoSize,
         .currentVideoGravity = videoView_ ? std::optional(videoView_->videoGravity()) : std::nullopt});
    logLayout(effective, placed.showsVideo);

    const auto& overlay = artworkComponent_->_treatmentOverlayView();
    // Black covers the artwork where the video leaves bars; clear lets the artwork show through.
    overlay->setBackgroundColor(placed.showsVideo ? UIColor::black() : UIColor::clear());
    // A video view that another content view shows now is that one's to place.
    if (videoView_ && videoView_->superview() == overlay.get()) {
        // The frame is in the overlay's coordinates, so it starts at zero and takes only the size
        // of the artwork frame.
        videoView_->setFrame({{}, placed.artworkFrame.size});
        // Kept hidden until it counts as shown, so that an unready video does not cover the
        // artwork.
        videoView_->setHidden(!placed.showsVideo);
        videoView_->setVideoGravity(placed.videoGravity);
    }
    artworkComponent_->updateContentsAndLayout(placed.artworkFrame, scale);
    radiosityView_->setFrame(placed.backdropFrame);
    placeholderImageView_->setFrame(placed.placeholderFrame);
    // This view's own layer casts the shadow, so the path below is given in this view's
    // coordinates and has to be renewed in each pass as the artwork frame moves.
    setShadow(*this, placed.shadow);
    // The same curve as the artwork's own live corners, so that the shadow follows its outline.
    layer().setShadowPath(CGPath::roundedRect(placed.artworkFrame, shadowPathCornerRadius, CACornerMask::all,
                                              CALayerCornerCurve::continuous));
}

void CorvelContentView::logLayout(const Mode& effective, bool showsVideo) const {
    // Without a video view both values are logged as nil, which tells a missing view apart from
    // one that is not ready.
    const std::optional<bool> ready =
        videoView_ ? std::optional(videoView_->readyForDisplay()) : std::nullopt;
    const std::optional<CGSize> size =
        videoView_ ? std::optional(videoView_->preferredContentSize()) : std::nullopt;
    // The effective mode is logged, so at accessibility text sizes a playing view reads as
    // corvel(playing: false, scrubbing: false).
    logInfo(fmt::format(
        "KDPCVideoView.readyForDisplay={}, .preferredContentSize={} .mode={} => shouldShowLayer={}",
        describe(ready), describe(size), effective.description(), showsVideo));
}

} // namespace corvel
