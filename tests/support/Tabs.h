/*
 * Helpers for tab bar tests: one builds a controller with a drawn icon, the other reads back the
 * titles for comparison.
 */
#pragma once

#include "Platform/Graphics/CGContext.h"
#include "Platform/UI/Controllers/UITabBarController.h"

namespace support {

/// A plain coloured controller with a ring for its tab bar item.
inline platform::Ref<platform::UIViewController> makeTab(const std::string& title, platform::UIColor color) {
    using namespace platform;
    const auto ring = UIImage::render({24, 24}, 0, [](CGContext& context) {
        // The stroke is centred on the path, so 3 points fall on either side: the ring spans 0 to
        // 24 and exactly fills the image.
        context.stroke(CGPath::oval({3, 3, 18, 18}), {.lineWidth = 6});
    });
    const auto tab = make<UIViewController>();
    tab->view()->setBackgroundColor(color);
    tab->setTabBarItem(make<UITabBarItem>(title, ring));
    return tab;
}

inline std::vector<std::string> titlesIn(const platform::UITabBar& bar) {
    std::vector<std::string> titles;
    for (const auto& item : bar.items())
        titles.push_back(item->title());
    return titles;
}

} // namespace support
