#include "Platform/UI/Application/UIDevice.h"

#include "Platform/Foundation/NotificationCenter.h"

namespace platform {

void UIDevice::setOrientation(UIDeviceOrientation orientation) {
    if (std::exchange(orientation_, orientation) != orientation)
        NotificationCenter::defaultCenter().post(UIDeviceOrientationDidChangeNotification);
}

} // namespace platform
