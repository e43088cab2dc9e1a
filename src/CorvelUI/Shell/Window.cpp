#include "CorvelUI/Shell/Window.h"

#include "CorvelUI/Shell/__UIShims.h"
#include "CorvelUI/Utilities/Geometry/Comparison.h"
#include "CorvelUI/Utilities/Other/SorvaneCapabilities.h"
#include "CorvelUI/Utilities/Other/Theme/Theme.h"
#include "CorvelUI/Utilities/Views/Traits.h"

namespace corvel {

Window::Window(CGRect frame) : UIWindow(frame), lastSeenDimensions_{frame.size, dimensions(screen())} {}

void Window::init() {
    __UIShims::load();
    UIWindow::init();
    setBackgroundColor(UIColor::withWhite(0, 0.2));
    setTintColor(Theme::tintColor());
}

UITraitCollection Window::traitCollection() const {
    if (!overrideTraitCollection_) {
        overrideTraitCollection_ = UIWindow::traitCollection().merging(
            traitCollectionWithScreenSizeClass(_sorvane_sizeClass(screen())));
    }
    return *overrideTraitCollection_;
}

void Window::traitCollectionDidChange(const std::optional<UITraitCollection>& previous) {
    overrideTraitCollection_.reset();
    UIWindow::traitCollectionDidChange(previous);
}

void Window::layoutSubviews() {
    UIWindow::layoutSubviews();
    reportScreenChange();
    reportBoundsChange();
}

void Window::reportScreenChange() {
    const ScreenDimensions current = dimensions(screen());
    if (lastSeenDimensions_.screenDimensions == current)
        return;
    lastSeenDimensions_.screenDimensions = current;
    if (const auto handler = screenDimensionsDidChangeHandler)
        handler(current);
}

void Window::reportBoundsChange() {
    const CGSize size = bounds().size;
    if (isApproximatelyEqual(lastSeenDimensions_.boundsSize, size))
        return;
    lastSeenDimensions_.boundsSize = size;
    if (const auto handler = boundsSizeDidChangeHandler)
        handler(size);
}

} // namespace corvel
