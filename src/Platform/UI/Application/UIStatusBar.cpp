/*
 * Draws the strip with the time and the battery in one colour that follows the style. The time is
 * a label stretched over the whole strip, while the battery is drawn by hand, so a change of style
 * has to recolour the first and redraw the second.
 */
#include "Platform/UI/Application/UIStatusBar.h"

#include "Platform/Graphics/CGContext.h"
#include "Platform/Graphics/CGPath.h"

namespace platform {
namespace {

constexpr CGSize batterySize{24, 11};
constexpr CGFloat batteryTrailingMargin = 6;
constexpr CGFloat batteryCharge = 0.8;
// The time that every picture of the device shows, so that pictures of the same screen compare.
constexpr const char* shownTime = "9:41";

} // namespace

void UIStatusBar::init() {
    UIView::init();
    setBackgroundColor(UIColor::clear());
    time_->setText(shownTime);
    time_->setFont(UIFont::systemFont(12, UIFontWeight::semibold));
    time_->setTextAlignment(NSTextAlignment::center);
    time_->setTextColor(contentColor(style_));
    addSubview(time_);
}

UIColor UIStatusBar::contentColor(UIStatusBarStyle style) {
    return style == UIStatusBarStyle::lightContent ? UIColor::white() : UIColor::black();
}

void UIStatusBar::setStyle(UIStatusBarStyle style, UIStatusBarAnimation animation) {
    // The new style is stored either way; when it equals the old one there is no redraw and no
    // fade.
    if (std::exchange(style_, style) == style)
        return;
    time_->setTextColor(contentColor(style_));
    setNeedsDisplay();
    if (animation != UIStatusBarAnimation::fade)
        return;
    // The new colours come up out of nothing, rather than jump.
    UIView::performWithoutAnimation([this] { setAlpha(0); });
    UIView::animate(fadeDuration, [this] { setAlpha(1); });
}

void UIStatusBar::layoutSubviews() {
    UIView::layoutSubviews();
    time_->setFrame(bounds());
}

void UIStatusBar::drawRect(CGContext& context, CGRect) {
    const UIColor color = contentColor(style_);
    // In a strip 320 wide and 20 high the battery starts at x = 320 - 6 - 24 = 290 and y = 10 -
    // 5.5 = 4.5.
    const CGRect battery{bounds().maxX() - batteryTrailingMargin - batterySize.width,
                         bounds().midY() - batterySize.height / 2, batterySize.width, batterySize.height};
    // Half a point of inset keeps the one-point line, which straddles its path, inside the 24 by
    // 11 box.
    context.stroke(CGPath::roundedRect(battery.inset({0.5, 0.5, 0.5, 0.5}), 3),
                   {.color = color, .lineWidth = 1});
    // Leaves 20 by 7 inside the outline, of which the charge fills 20 * 0.8 = 16 across.
    const CGRect charge = battery.inset({2, 2, 2, 2});
    context.fill(CGPath::roundedRect({charge.origin, {charge.width() * batteryCharge, charge.height()}}, 1.5),
                 color);
}

} // namespace platform
