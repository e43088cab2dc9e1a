#pragma once

#include "Platform/Foundation/Object.h"
#include "Platform/Foundation/Value.h"
#include "Platform/Graphics/Geometry.h"

namespace platform {

enum class UIUserInterfaceIdiom { unspecified = -1, phone = 0, pad = 1 };
enum class UIUserInterfaceLayoutDirection { leftToRight = 0, rightToLeft = 1 };

/// The user's text size, from smallest to largest. `large` is the default.
enum class UIContentSizeCategory {
    extraSmall,
    small,
    medium,
    large,
    extraLarge,
    extraExtraLarge,
    extraExtraExtraLarge,
    accessibilityMedium,
    accessibilityLarge,
    accessibilityExtraLarge,
    accessibilityExtraExtraLarge,
    accessibilityExtraExtraExtraLarge,
};

constexpr bool isAccessibilityCategory(UIContentSizeCategory category) {
    return category >= UIContentSizeCategory::accessibilityMedium;
}

/// The device that the app believes it runs on, and the user's settings on it. The host or a test chooses
/// it, and may change it at any time: windows, traits and fonts follow.
struct DeviceProfile {
    UIUserInterfaceIdiom idiom = UIUserInterfaceIdiom::phone;

    /// In points, with the device upright.
    CGSize screenSize;
    CGFloat screenScale = 2;
    bool isLandscape = false;

    /// What the shape of the screen takes away, without the status bar.
    UIEdgeInsets portraitSafeArea;
    UIEdgeInsets landscapeSafeArea;
    CGFloat statusBarHeight = 20;

    UIUserInterfaceLayoutDirection layoutDirection = UIUserInterfaceLayoutDirection::leftToRight;
    UIContentSizeCategory contentSizeCategory = UIContentSizeCategory::large;
    bool reducesTransparency = false;
    bool hasForceTouch = false;

    /// The answers to capability queries, by key.
    Value::Dictionary capabilities;

    /// 375 × 812, with a notch and a home indicator.
    static DeviceProfile phone();
    /// 375 × 667, with a plain rectangular screen.
    static DeviceProfile smallPhone();
    /// 1024 × 768, on its side.
    static DeviceProfile tablet();

    /// A snapshot that any thread may take and keep. The phone, until another profile is set.
    static std::shared_ptr<const DeviceProfile> current();

    /// Main thread only.
    static void setCurrent(DeviceProfile profile);
    static void update(const std::function<void(DeviceProfile&)>& change);

    /// `handler` runs after each change and receives the profile that was replaced.
    static Subscription observe(std::function<void(const DeviceProfile& previous)> handler);

    /// The screen's size the way the device is held.
    CGSize orientedScreenSize() const {
        return isLandscape ? CGSize{screenSize.height, screenSize.width} : screenSize;
    }
};

} // namespace platform
