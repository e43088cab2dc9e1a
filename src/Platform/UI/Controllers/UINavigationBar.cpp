/*
 * Shows the title and right button of one navigation item over a blurred background with a
 * hairline along the bottom. A new item, or a change to the current one, runs showItem, which
 * refreshes the title, replaces the button and asks for layout. Layout ties the content row to the
 * bottom edge, so any extra height above it shows just the background.
 */
#include "Platform/UI/Controllers/UINavigationBar.h"

#include "Platform/UI/Controls/UIButton.h"
#include "Platform/UI/Controls/UIVisualEffectView.h"

namespace platform {
namespace {

constexpr CGFloat standardHeight = 44;
constexpr CGFloat largeTitleHeight = 56;
constexpr CGFloat sideMargin = 20;

// The bar keeps its height, so its texts do not follow the user's text size.
constexpr UIFont titleFont{17, UIFontWeight::semibold};
constexpr UIFont largeTitleFont{30, UIFontWeight::bold};

} // namespace

void UINavigationBar::init() {
    UIView::init();
    background_ = make<UIVisualEffectView>(make<UIBlurEffect>(UIBlurEffectStyle::extraLight));
    hairline_ = make<UIView>();
    hairline_->setBackgroundColor(UIColor::_barHairlineShadowColor());
    titleLabel_ = make<UILabel>();
    addSubview(background_);
    addSubview(hairline_);
    addSubview(titleLabel_);
}

void UINavigationBar::setItem(Ref<UINavigationItem> item) {
    item_ = std::move(item);
    itemChanges_ =
        item_ ? item_->observeKey("contents", weakly(this, &UINavigationBar::showItem)) : Subscription();
    showItem();
}

bool UINavigationBar::hasLargeTitle() const {
    return item_ && item_->largeTitleDisplayMode() == UINavigationItem::LargeTitleDisplayMode::always;
}

CGFloat UINavigationBar::contentHeight() const {
    return hasLargeTitle() ? largeTitleHeight : standardHeight;
}

void UINavigationBar::showItem() {
    titleLabel_->setText(item_ ? item_->title() : "");
    titleLabel_->setFont(hasLargeTitle() ? largeTitleFont : titleFont);
    titleLabel_->setTextAlignment(hasLargeTitle() ? NSTextAlignment::natural : NSTextAlignment::center);
    if (button_)
        button_->removeFromSuperview();
    button_ = item_ && item_->rightBarButtonItem() ? item_->rightBarButtonItem()->makeButton() : nullptr;
    addSubview(button_);
    setNeedsLayout();
    // The title mode switches contentHeight between 44 and 56, and the bar's frame is set from
    // outside, so the superview has to lay out as well.
    if (superview())
        superview()->setNeedsLayout();
}

void UINavigationBar::layoutSubviews() {
    UIView::layoutSubviews();
    background_->setFrame(bounds());
    // One device pixel in points, a third of a point at scale 3.
    const CGFloat pixel = 1 / DeviceProfile::current()->screenScale;
    hairline_->setFrame({0, bounds().maxY() - pixel, bounds().width(), pixel});

    const UIEdgeInsets safe = safeAreaInsets();
    const CGRect row{safe.left, bounds().maxY() - contentHeight(), bounds().width() - safe.horizontal(),
                     contentHeight()};
    // Without a button this stays the plain margin at the title's trailing end.
    CGFloat buttonWidth = sideMargin;
    if (button_) {
        button_->setContentEdgeInsets({0, sideMargin, 0, sideMargin});
        // At most half the row, so a long button title cannot push out the bar's title.
        buttonWidth = std::min(button_->sizeThatFits({}).width, row.width() / 2);
        button_->setFrame(
            {isRightToLeft() ? row.minX() : row.maxX() - buttonWidth, row.minY(), buttonWidth, row.height()});
    }
    // A standard title gives up the button's width on both sides and so stays centred: in a row
    // 390 wide with a button of 60 it runs from 60 to 330. A large title starts at 20 instead.
    const CGFloat leading = hasLargeTitle() ? sideMargin : buttonWidth;
    titleLabel_->setFrame(row.inset(isRightToLeft() ? UIEdgeInsets{0, buttonWidth, 0, leading}
                                                    : UIEdgeInsets{0, leading, 0, buttonWidth}));
}

} // namespace platform
