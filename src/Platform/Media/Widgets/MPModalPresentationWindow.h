#pragma once

#include "Platform/UI/Application/UIWindow.h"

namespace platform {

/// A window above the app's own, at alert level, that presents a controller over everything. It is never
/// the key window and takes no touch: they all reach the windows below it. Main thread only.
class MPModalPresentationWindow : public UIWindow {
public:
    MPModalPresentationWindow();

    /// Presents `controller` from the window's own clear root controller.
    void presentViewController(Ref<UIViewController> controller, bool animated, Block completion = nullptr);

    UIView* hitTest(CGPoint point) override;

protected:
    void init() override;
};

} // namespace platform
