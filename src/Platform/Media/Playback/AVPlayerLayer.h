#pragma once

#include "Platform/Layers/CALayer.h"
#include "Platform/Media/Playback/AVLayerVideoGravity.h"

namespace platform {

/// The layer of a view that shows video. Its contents are the current frame.
class AVPlayerLayer : public CALayer {
public:
    using CALayer::CALayer;

    AVLayerVideoGravity videoGravity() const { return videoGravity_; }
    void setVideoGravity(AVLayerVideoGravity gravity);

protected:
    void init() override;

private:
    AVLayerVideoGravity videoGravity_ = AVLayerVideoGravity::resizeAspect;
};

} // namespace platform
