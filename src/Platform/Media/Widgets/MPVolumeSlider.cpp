#include "Platform/Media/Widgets/MPVolumeSlider.h"

#include "Platform/Foundation/NotificationCenter.h"
#include "Platform/Media/Playback/MPAVRoute.h"
#include "Platform/Media/Playback/MPSystemVolume.h"
#include "Platform/UI/Constraints/NSLayoutConstraint.h"
#include "Platform/UI/Constraints/UILayoutGuide.h"

namespace platform {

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
    guideWidth_ = guide.widthAnchor().constraintEqualToConstant(0);
    guideTop_ = guide.topAnchor().constraintEqualTo(topAnchor());
    guideHeight_ = guide.heightAnchor().constraintEqualToConstant(0);
    NSLayoutConstraint::activateConstraints({guideLeft_, guideWidth_, guideTop_, guideHeight_});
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

void MPVolumeSlider::layoutSubviews() {
    UISlider::layoutSubviews();
    placeTrackGuide();
}

/// The track's place depends on the end images and the bounds, so the guide follows it at each layout.
void MPVolumeSlider::placeTrackGuide() {
    const CGRect track = trackRectForBounds(bounds());
    const std::pair<NSLayoutConstraint*, CGFloat> constants[] = {
        {guideLeft_.get(), track.minX() - bounds().minX()},
        {guideWidth_.get(), track.width()},
        {guideTop_.get(), track.minY() - bounds().minY()},
        {guideHeight_.get(), track.height()},
    };
    for (const auto& [constraint, constant] : constants)
        if (constraint->constant() != constant)
            constraint->setConstant(constant);
}

} // namespace platform
