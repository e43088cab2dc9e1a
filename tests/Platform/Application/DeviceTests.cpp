/*
 * Checks that the shared device announces a turn only when its orientation changes, and that just
 * the four orientations a screen can take count as valid.
 */
#include "Platform/Foundation/NotificationCenter.h"
#include "Platform/UI/Application/UIDevice.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

TEST(Device, TellsOfATurnOnceAndOnlyOfAValidOneForTheScreen) {
    UIDevice& device = UIDevice::current();
    // The device is one object for the whole process, so the test relies on its standing upright
    // at the start.
    EXPECT_EQ(device.orientation(), UIDeviceOrientation::portrait);
    int heard = 0;
    const Subscription observation = NotificationCenter::defaultCenter().addObserver(
        UIDeviceOrientationDidChangeNotification, nullptr, [&](const Notification&) { ++heard; });
    device.setOrientation(UIDeviceOrientation::landscapeRight);
    // The first call turns from portrait and is heard; this one repeats the value and adds
    // nothing.
    device.setOrientation(UIDeviceOrientation::landscapeRight);
    EXPECT_EQ(heard, 1) << "an unchanged orientation is no turn";
    EXPECT_TRUE(UIDeviceOrientationIsLandscape(device.orientation()));

    // Lying flat, like an unknown position, gives the screen no direction to turn to.
    for (const auto& [orientation, isValid] : {std::pair{UIDeviceOrientation::unknown, false},
                                               {UIDeviceOrientation::portrait, true},
                                               {UIDeviceOrientation::portraitUpsideDown, true},
                                               {UIDeviceOrientation::landscapeLeft, true},
                                               {UIDeviceOrientation::faceUp, false},
                                               {UIDeviceOrientation::faceDown, false}})
        EXPECT_EQ(UIDeviceOrientationIsValidInterfaceOrientation(orientation), isValid)
            << static_cast<int>(orientation);
}

} // namespace
} // namespace platform
