#pragma once

#include "Platform/Layers/CALayer.h"

namespace platform {

/// How a video fills a rectangle of another shape: stretched, whole, or cropped.
enum class AVLayerVideoGravity { resize, resizeAspect, resizeAspectFill };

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
