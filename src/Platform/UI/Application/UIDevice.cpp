/*
 * Records how the device is held and announces a turn only when the reported orientation really
 * changes.
 */
#include "Platform/UI/Application/UIDevice.h"

#include "Platform/Foundation/NotificationCenter.h"

namespace platform {

void UIDevice::setOrientation(UIDeviceOrientation orientation) {
    // Read through the getter, so a first call with the orientation the profile already implies
    // posts nothing, though it is stored.
    const UIDeviceOrientation previous = this->orientation();
    orientation_ = orientation;
    if (previous != orientation)
        NotificationCenter::defaultCenter().post(UIDeviceOrientationDidChangeNotification);
}

} // namespace platform
