#pragma once

#include "CorvelUI/Utilities/Namespace.h"
#include "Platform/Media/Playback/AVLayerVideoGravity.h"
#include "Platform/UI/Views/UIView.h"

namespace corvel {

/// The host's view of the video that is playing, which the screens show in place of artwork.
class KDHVNVideoView : public UIView {
public:
    using UIView::UIView;

    static constexpr std::string_view preferredContentSizeKey = "preferredContentSize";

    /// Whether there is a frame to show. Post `PlayerNotification_VideoViewReadyForDisplay` once there is.
    virtual bool readyForDisplay() const = 0;

    /// The video's natural size. Call `didChange(preferredContentSizeKey)` when it changes.
    virtual CGSize preferredContentSize() const = 0;

    virtual AVLayerVideoGravity videoGravity() const = 0;
    virtual void setVideoGravity(AVLayerVideoGravity gravity) = 0;

    std::any valueForKey(std::string_view key) const override {
        return key == preferredContentSizeKey ? preferredContentSize() : UIView::valueForKey(key);
    }
};

} // namespace corvel
