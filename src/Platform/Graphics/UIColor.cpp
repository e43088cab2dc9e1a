/*
 * Paints one colour over another and hashes colours, both on components that are not
 * premultiplied.
 */
#include "Platform/Graphics/UIColor.h"

#include <functional>

namespace platform {

UIColor UIColor::over(UIColor background) const {
    // Alpha 0.5 over alpha 0.5 shows 0.25 of the background: total 0.75, two thirds from the top.
    const CGFloat showing = background.alpha * (1 - alpha);
    const CGFloat total = alpha + showing;
    if (total <= 0)
        return clear();
    const auto mix = [&](CGFloat top, CGFloat bottom) { return (top * alpha + bottom * showing) / total; };
    return {mix(red, background.red), mix(green, background.green), mix(blue, background.blue), total};
}

size_t UIColor::hash() const {
    size_t result = 0;
    for (const CGFloat component : {red, green, blue, alpha})
        result = result * 31 + std::hash<CGFloat>()(component);
    return result;
}

} // namespace platform
