#pragma once

#include "Platform/Graphics/DeviceProfile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>

namespace support {

/// A device, text direction and text size that a gallery of pictures is drawn in. Its name names the
/// pictures.
struct GallerySetting {
    std::string name;
    platform::DeviceProfile profile;
};

inline void PrintTo(const GallerySetting& setting, std::ostream* out) {
    *out << setting.name;
}

/// `profile`, laid out in `direction` at the text size `category`.
inline platform::DeviceProfile with(platform::DeviceProfile profile,
                                    platform::UIUserInterfaceLayoutDirection direction,
                                    platform::UIContentSizeCategory category) {
    profile.layoutDirection = direction;
    profile.contentSizeCategory = category;
    return profile;
}

/// Phone and tablet, each as it comes, right to left, and at the largest text size.
inline auto phoneAndTabletSettings() {
    using platform::DeviceProfile;
    using platform::UIContentSizeCategory;
    using platform::UIUserInterfaceLayoutDirection;
    return testing::Values(
        GallerySetting{"phone", DeviceProfile::phone()},
        GallerySetting{"phone-rtl", with(DeviceProfile::phone(), UIUserInterfaceLayoutDirection::rightToLeft,
                                         UIContentSizeCategory::large)},
        GallerySetting{"phone-largest",
                       with(DeviceProfile::phone(), UIUserInterfaceLayoutDirection::leftToRight,
                            UIContentSizeCategory::accessibilityExtraExtraExtraLarge)},
        GallerySetting{"tablet", DeviceProfile::tablet()},
        GallerySetting{"tablet-rtl",
                       with(DeviceProfile::tablet(), UIUserInterfaceLayoutDirection::rightToLeft,
                            UIContentSizeCategory::large)},
        GallerySetting{"tablet-largest",
                       with(DeviceProfile::tablet(), UIUserInterfaceLayoutDirection::leftToRight,
                            UIContentSizeCategory::accessibilityExtraExtraExtraLarge)});
}

/// A test name made of the setting's name, which holds only letters, digits and hyphens.
inline std::string galleryTestName(const testing::TestParamInfo<GallerySetting>& info) {
    std::string name = info.param.name;
    std::ranges::replace(name, '-', '_');
    return name;
}

} // namespace support
