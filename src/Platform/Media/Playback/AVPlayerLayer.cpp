#include "Platform/Media/Playback/AVPlayerLayer.h"

namespace platform {
namespace {

UIViewContentMode contentModeFor(AVLayerVideoGravity gravity) {
    switch (gravity) {
    case AVLayerVideoGravity::resizeAspect:
        return UIViewContentMode::scaleAspectFit;
    case AVLayerVideoGravity::resizeAspectFill:
        return UIViewContentMode::scaleAspectFill;
    case AVLayerVideoGravity::resize:
        break;
    }
    return UIViewContentMode::scaleToFill;
}

} // namespace

void AVPlayerLayer::init() {
    CALayer::init();
    setMasksToBounds(true);
    setContentMode(contentModeFor(videoGravity_));
}

void AVPlayerLayer::setVideoGravity(AVLayerVideoGravity gravity) {
    videoGravity_ = gravity;
    setContentMode(contentModeFor(gravity));
}

} // namespace platform
