#pragma once

#include "Platform/Foundation/Subscription.h"
#include "Platform/UI/Controls/UISlider.h"

namespace platform {

class MPAVRoute;
class NSLayoutConstraint;
class UILayoutGuide;

/// How a volume slider is drawn; the now-playing screen's is `nowPlaying`.
enum class MPVolumeSliderStyle { standard = 0, nowPlaying = 4 };

/// A slider that shows and sets the volume of its route (the system volume until it is given one), and
/// follows it when something else changes it. Its track guide lets neighbours line up with the track itself,
/// between the end images. Main thread only.
class MPVolumeSlider : public UISlider {
public:
    explicit MPVolumeSlider(CGRect frame = {}, MPVolumeSliderStyle style = MPVolumeSliderStyle::standard)
        : UISlider(frame), style_(style) {}

    MPVolumeSliderStyle style() const { return style_; }

    /// None stands for the device's own route.
    const Ref<MPAVRoute>& route() const { return route_; }
    void setRoute(Ref<MPAVRoute> route);

    /// The track between the end images, 3 points high.
    const Ref<UILayoutGuide>& trackLayoutGuide() const { return trackLayoutGuide_; }

protected:
    void init() override;
    void updateConstraints() override;
    void layoutSubviews() override;

private:
    void placeTrackGuide(CGRect bounds);
    float routeVolume() const;
    void showRouteVolume();

    const MPVolumeSliderStyle style_;
    Ref<UILayoutGuide> trackLayoutGuide_;
    Ref<NSLayoutConstraint> guideLeft_, guideRight_, guideTop_, guideHeight_;
    Ref<MPAVRoute> route_;
    Subscription volumeObservation_;
    Subscription routeObservation_;
    Subscription valueChange_;
};

} // namespace platform
