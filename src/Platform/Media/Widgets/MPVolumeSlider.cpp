#include "Platform/Media/Widgets/MPVolumeSlider.h"

#include "Platform/Foundation/NotificationCenter.h"
#include "Platform/Media/Playback/MPAVRoute.h"
#include "Platform/Media/Playback/MPSystemVolume.h"
#include "Platform/UI/Constraints/NSLayoutConstraint.h"
#include "Platform/UI/Constraints/UILayoutGuide.h"

namespace platform {
namespace {

/// Wider than any screen, so that the end images leave the track room.
constexpr CGFloat roomyWidth = 10000;

} // namespace

void MPVolumeSlider::init() {
    UISlider::init();
    setValue(routeVolume());
    valueChange_ = addTarget(UIControlEvents::valueChanged, [](UIControl& control) {
        auto& slider = static_cast<MPVolumeSlider&>(control);
        const auto volume = static_cast<float>(slider.value());
        if (slider.route_)
            slider.route_->setVolume(volume);
        else
            MPSystemVolume::setVolume(volume);
    });
    volumeObservation_ = NotificationCenter::defaultCenter().addObserver(
        MPSystemVolumeDidChangeNotification, nullptr, weakly(this, &MPVolumeSlider::showRouteVolume));

    trackLayoutGuide_ = make<UILayoutGuide>();
    addLayoutGuide(trackLayoutGuide_);
    UILayoutGuide& guide = *trackLayoutGuide_;
    guideLeft_ = guide.leftAnchor().constraintEqualTo(leftAnchor());
    guideRight_ = guide.rightAnchor().constraintEqualTo(rightAnchor());
    guideTop_ = guide.topAnchor().constraintEqualTo(topAnchor());
    guideHeight_ = guide.heightAnchor().constraintEqualToConstant(0);
    NSLayoutConstraint::activateConstraints({guideLeft_, guideRight_, guideTop_, guideHeight_});
    setNeedsUpdateConstraints();
}

void MPVolumeSlider::setRoute(Ref<MPAVRoute> route) {
    if (route_ == route)
        return;
    route_ = std::move(route);
    routeObservation_ =
        route_
            ? NotificationCenter::defaultCenter().addObserver(MPAVRouteDidChangeNotification, route_.get(),
                                                              weakly(this, &MPVolumeSlider::showRouteVolume))
            : Subscription();
    showRouteVolume();
}

float MPVolumeSlider::routeVolume() const {
    return route_ ? route_->volume() : MPSystemVolume::volume();
}

/// A finger on the slider has the last word until it lifts.
void MPVolumeSlider::showRouteVolume() {
    if (!isTracking())
        setValue(routeVolume());
}

/// Before the slider is first laid out, the guide stands where the track will be at the slider's natural
/// height, which is the height that it almost always gets. So the first solution already has the track in its
/// place, and the layout after it has nothing to correct, which would have the constraints solved again.
void MPVolumeSlider::updateConstraints() {
    UISlider::updateConstraints();
    if (bounds().size == CGSize())
        placeTrackGuide({bounds().origin, {roomyWidth, intrinsicContentSize().height}});
}

void MPVolumeSlider::layoutSubviews() {
    UISlider::layoutSubviews();
    placeTrackGuide(bounds());
}

/// The track's place depends on the end images and the bounds, so the guide follows it at each layout. Its
/// ends are held from the slider's ends, so that only a change of height moves it.
void MPVolumeSlider::placeTrackGuide(CGRect bounds) {
    const CGRect track = trackRectForBounds(bounds);
    const std::pair<NSLayoutConstraint*, CGFloat> constants[] = {
        {guideLeft_.get(), track.minX() - bounds.minX()},
        {guideRight_.get(), track.maxX() - bounds.maxX()},
        {guideTop_.get(), track.minY() - bounds.minY()},
        {guideHeight_.get(), track.height()},
    };
    for (const auto& [constraint, constant] : constants)
        if (constraint->constant() != constant)
            constraint->setConstant(constant);
}

} // namespace platform
