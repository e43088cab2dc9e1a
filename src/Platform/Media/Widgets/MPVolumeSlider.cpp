#include "Platform/Media/Widgets/MPVolumeSlider.h"

#include "Platform/Foundation/NotificationCenter.h"
#include "Platform/Media/Playback/MPSystemVolume.h"
#include "Platform/UI/Constraints/NSLayoutConstraint.h"
#include "Platform/UI/Constraints/UILayoutGuide.h"

namespace platform {

void MPVolumeSlider::init() {
    UISlider::init();
    setValue(MPSystemVolume::volume());
    valueChange_ = addTarget(UIControlEvents::valueChanged, [](UIControl& control) {
        MPSystemVolume::setVolume(static_cast<float>(static_cast<UISlider&>(control).value()));
    });
    volumeObservation_ = NotificationCenter::defaultCenter().addObserver(
        MPSystemVolumeDidChangeNotification, nullptr, weakly(this, [](MPVolumeSlider& self) {
            if (!self.isTracking())
                self.setValue(MPSystemVolume::volume());
        }));

    trackLayoutGuide_ = make<UILayoutGuide>();
    addLayoutGuide(trackLayoutGuide_);
    UILayoutGuide& guide = *trackLayoutGuide_;
    guideLeft_ = guide.leftAnchor().constraintEqualTo(leftAnchor());
    guideWidth_ = guide.widthAnchor().constraintEqualToConstant(0);
    guideTop_ = guide.topAnchor().constraintEqualTo(topAnchor());
    guideHeight_ = guide.heightAnchor().constraintEqualToConstant(0);
    NSLayoutConstraint::activateConstraints({guideLeft_, guideWidth_, guideTop_, guideHeight_});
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
