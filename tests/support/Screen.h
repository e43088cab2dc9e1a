#pragma once

#include "Platform/Device/HeadlessDevice.h"
#include "Platform/UI/Application/UIWindow.h"
#include "Platform/UI/Controllers/UIViewController.h"

#include "support/Printers.h"

#include <gmock/gmock.h>

namespace support {

/// A headless device with a window on it, and a white root view that fills the window.
class ScreenTest : public testing::Test {
protected:
    explicit ScreenTest(platform::DeviceProfile profile = platform::DeviceProfile::phone());

    /// A coloured view, added to `parent` or to the root view.
    platform::Ref<platform::UIView> addBox(platform::CGRect frame, platform::UIColor color = {},
                                           platform::UIView* parent = nullptr);

    /// Writes the screen to `$CORVELUI_PICTURES/<name>.png` if that variable is set, for a person to look at.
    void keepPicture(const std::string& name);

    platform::HeadlessDevice device;
    platform::Ref<platform::UIWindow> window;
    platform::Ref<platform::UIViewController> rootController;
    platform::Ref<platform::UIView> root;
};

/// A view that counts its layout passes, to tell whether a change laid it out again.
template <class View>
class LayoutCounting : public View {
public:
    using View::View;
    int layouts = 0;

protected:
    void layoutSubviews() override {
        ++layouts;
        View::layoutSubviews();
    }
};

inline constexpr platform::UIColor red{1, 0, 0, 1}, green{0, 1, 0, 1}, blue{0, 0, 1, 1};

/// Matches a colour whose components are each within `tolerance`.
testing::Matcher<platform::UIColor> IsColor(platform::UIColor expected, double tolerance = 0.02);

/// Matches a rectangle whose components are each within `tolerance`.
testing::Matcher<platform::CGRect> IsRect(platform::CGRect expected, double tolerance = 0.001);

/// The box, in points, around the pixels in `area` of `image` that differ clearly from `background`.
platform::CGRect inkBounds(const platform::CGImage& image, platform::CGFloat scale, platform::CGRect area,
                           platform::UIColor background = platform::UIColor::white());

} // namespace support
