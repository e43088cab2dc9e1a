/*
 * Draws one tab bar item as an icon and a label, coloured by the button's state. Image and title
 * are read once in init, so a changed item needs a new button. Layout picks the stacked or the
 * side-by-side arrangement, and each sets its own font before measuring the label.
 */
#include "Platform/UI/Controllers/UITabBarButton.h"

#include "Platform/UI/Controllers/UITabBarItem.h"
#include "Platform/UI/Controls/UIImageView.h"
#include "Platform/UI/Controls/UILabel.h"

namespace platform {
namespace {

// The bar keeps its height, so its texts do not follow the user's text size.
constexpr UIFont captionFont{10, UIFontWeight::medium};
constexpr UIFont standaloneFont{13, UIFontWeight::medium};

constexpr CGFloat largestIconSide = 28;
constexpr CGFloat stackedIconCenter = 19;
constexpr CGFloat stackedTitleCenter = 40;
constexpr CGFloat iconToTitle = 7;
constexpr CGFloat sideMargin = 2;
constexpr CGFloat pressedAlpha = 0.55;

} // namespace

void UITabBarButton::init() {
    UIControl::init();
    Ref<UIImage> image = item_->image();
    // A template image takes the tint colour that stateDidChange sets. An image with an explicit
    // rendering mode keeps it.
    if (image && image->renderingMode() == UIImageRenderingMode::automatic)
        image = image->withRenderingMode(UIImageRenderingMode::alwaysTemplate);
    icon_ = make<UIImageView>(image);
    label_ = make<UILabel>();
    label_->setText(item_->title());
    label_->_setTextColorFollowsTintColor(true);
    addSubview(icon_);
    addSubview(label_);
    stateDidChange();
}

void UITabBarButton::setHorizontal(bool horizontal) {
    if (std::exchange(isHorizontal_, horizontal) != horizontal)
        setNeedsLayout();
}

void UITabBarButton::stateDidChange() {
    // When selected, the button has no tint of its own and takes the inherited one. The label
    // follows the tint as well.
    setTintColor(isSelected() ? std::nullopt : std::optional(UIColor::systemGray()));
    setAlpha(isHighlighted() && !isSelected() ? pressedAlpha : 1);
}

CGSize UITabBarButton::iconSize() const {
    const CGSize size = icon_->sizeThatFits({});
    // Having the limit itself in the maximum keeps the factor at 1 or below and avoids dividing by
    // zero for an empty icon. An icon of 56 by 28 is halved to 28 by 14, and one of 20 by 20 keeps
    // its size.
    return size * (largestIconSide / std::max({size.width, size.height, largestIconSide}));
}

void UITabBarButton::layoutSubviews() {
    UIControl::layoutSubviews();
    // With the image or the title missing, side by side is used in either mode: there is no gap,
    // and what remains is centred.
    if (isHorizontal_ || !item_->image() || item_->title().empty())
        layOutSideBySide();
    else
        layOutStacked();
}

void UITabBarButton::layOutStacked() {
    label_->setFont(captionFont);
    CGSize title = label_->sizeThatFits({});
    title.width = std::min(title.width, bounds().insetBy(sideMargin, 0).width());
    icon_->setFrame(
        UIRectIntegralWithScale(CGRect::around({bounds().midX(), stackedIconCenter}, iconSize()), 0));
    label_->setFrame(
        UIRectIntegralWithScale(CGRect::around({bounds().midX(), stackedTitleCenter}, title), 0));
}

void UITabBarButton::layOutSideBySide() {
    label_->setFont(standaloneFont);
    const CGSize icon = iconSize();
    CGSize title = label_->sizeThatFits({});
    const CGFloat gap = icon.width > 0 && title.width > 0 ? iconToTitle : 0;
    // The inset applies to both sides, so it takes off two margins, the icon and the gap. With
    // bounds 180 wide and an icon of 28, the title may have 180 - 39 = 141.
    title.width = std::min(title.width, bounds().insetBy(sideMargin + (icon.width + gap) / 2, 0).width());

    const CGFloat forward = isRightToLeft() ? -1 : 1;
    // Each part shifts by half of what the other takes up, which centres the pair. With an icon of
    // 28, a gap of 7 and a title of 65, the icon's centre lies 36 before the middle and the
    // title's 17.5 after it.
    const CGPoint iconCenter = bounds().center() - CGPoint{forward * (title.width + gap) / 2, 0};
    const CGPoint titleCenter = bounds().center() + CGPoint{forward * (icon.width + gap) / 2, 0};
    icon_->setFrame(UIRectIntegralWithScale(CGRect::around(iconCenter, icon), 0));
    label_->setFrame(UIRectIntegralWithScale(CGRect::around(titleCenter, title), 0));
}

} // namespace platform
