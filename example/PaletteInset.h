#pragma once

#include "Platform/UI/Controllers/UIViewController.h"
#include "Platform/UI/Scrolling/UIScrollView.h"

namespace example {
using namespace platform;

/// Keeps the end of a tab's scrolling content clear of the palette band over the tab bar. The band covers
/// the tab without taking it from the tab's safe area, so a host insets its content by the band itself.
/// Owned by the tab's controller; main thread only.
class PaletteInset {
public:
    /// From the tab's `viewDidLayoutSubviews`: gives `view` the band's height as bottom content inset, and
    /// lays the tab out again whenever the band comes or goes.
    void apply(UIViewController& tab, UIScrollView& view);

    /// What the band covers of `tab`, 0 outside a tab container.
    static CGFloat of(const UIViewController& tab);

private:
    Subscription paletteChanges_;
};

} // namespace example
