/*
 * Runs the application's frames one by one, preparing each and compositing it only if something
 * has asked for that.
 */
#include "Platform/Device/Device.h"

#include "Platform/Foundation/RunLoop.h"
#include "Platform/UI/Application/UIApplication.h"
#include "Platform/UI/Application/UIScreen.h"

namespace platform {

Device::Device() {
    UIApplication::shared().setApplicationState(UIApplicationState::active);
    // Makes the first frame composite.
    CALayer::setNeedsComposite();
}

Device::~Device() {
    RunLoop::main().runUntilIdle();
    UIApplication::shared().closeAllWindows();
    // Runs whatever closing the windows has queued.
    RunLoop::main().runUntilIdle();
}

std::vector<CGRect> Device::runFrame() {
    UIApplication& application = UIApplication::shared();
    application.prepareFrame();
    if (!CALayer::needsComposite())
        return {};
    // Cleared before compositing, so that a request made meanwhile counts for the next frame.
    CALayer::setNeedsComposite(false);
    std::vector<CGRect> damage = compositor_.composite(application.screenLayer(), UIScreen::main().scale());
    compositedFrameCount_ += !damage.empty();
    if (!damage.empty() && frameObserver_)
        frameObserver_();
    return damage;
}

} // namespace platform
