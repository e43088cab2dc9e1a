/*
 * Lays out a row of tab buttons over a background made of visual effects or a plain colour.
 * Setting items builds one button for each, and a tap is passed to didTapItemHandler as an index;
 * the bar leaves its selection alone until setSelectedIndex is called. Changes of translucency or
 * effects rebuild the background. Layout places background, hairline and accessory view first,
 * then fits the buttons into the region that remains.
 */
#include "Platform/UI/Controllers/UITabBar.h"

#include "Platform/Foundation/NeverDestroyed.h"
#include "Platform/UI/Controllers/UITabBarButton.h"
#include "Platform/UI/Controls/UIVisualEffectView.h"

namespace platform {
namespace {

// In a wide bar the items gather in the middle instead of drifting apart.
constexpr CGFloat widestButton = 180;
constexpr TimeInterval fadeInDuration = 0.25;

} // namespace

UITabBar::TabBarHooks& UITabBar::tabBarHooks() {
    // One set of hooks, built on first use, serves all bars.
    static NeverDestroyed<TabBarHooks> hooks(TabBarHooks{Hook<bool(const UITabBar&)>([](const UITabBar& bar) {
        const UITraitCollection traits = bar.traitCollection();
        return traits.horizontalSizeClass == UIUserInterfaceSizeClass::regular ||
               traits.verticalSizeClass == UIUserInterfaceSizeClass::compact;
    })});
    return *hooks;
}

void UITabBar::init() {
    UIView::init();
    hairline_->setBackgroundColor(UIColor::_barHairlineShadowColor());
    addSubview(background_);
    addSubview(hairline_);
    rebuildBackground();
}

void UITabBar::setItems(std::vector<Ref<UITabBarItem>> items, bool animated) {
    // An equal list keeps the buttons and their selected state. Any other list brings new,
    // unselected buttons, so the caller has to set the selected index again.
    if (items == items_)
        return;
    items_ = std::move(items);
    for (const Ref<UITabBarButton>& button : std::exchange(buttons_, {}))
        button->removeFromSuperview();

    for (size_t index = 0; index < items_.size(); ++index) {
        const auto button = buttons_.emplace_back(make<UITabBarButton>(items_[index]));
        const auto reportTap = [index](UITabBar& self) {
            // Calls a copy, so the handler may replace didTapItemHandler while it runs.
            if (const auto handler = self.didTapItemHandler)
                handler(index);
        };
        button->addTarget(UIControlEvents::touchUpInside, weakly(this, reportTap)).detach();
        // Directly above the hairline means below an accessory view that was added earlier.
        insertSubviewAbove(button, *hairline_);
        if (animated) {
            // The starting alpha is set outside any animation, or a surrounding one would animate
            // it too.
            performWithoutAnimation([&] { button->setAlpha(0); });
            animate(fadeInDuration, [&] { button->setAlpha(1); });
        }
    }
    setNeedsLayout();
}

void UITabBar::setSelectedIndex(std::optional<size_t> selected) {
    for (size_t index = 0; index < buttons_.size(); ++index)
        buttons_[index]->setSelected(index == selected);
}

void UITabBar::setTranslucent(bool translucent) {
    if (std::exchange(isTranslucent_, translucent) != translucent)
        rebuildBackground();
}

void UITabBar::setBackgroundEffects(std::vector<Ref<UIVisualEffect>> effects) {
    if (std::exchange(backgroundEffects_, effects) != effects)
        rebuildBackground();
}

void UITabBar::setBackgroundColor(std::optional<UIColor> color) {
    UIView::setBackgroundColor(color);
    // White is the fallback of an opaque bar without a colour. Otherwise the backdrop is clear,
    // and lets the bar's own colour show through.
    background_->setBackgroundColor(isTranslucent_ || color ? UIColor::clear() : UIColor::white());
}

void UITabBar::rebuildBackground() {
    // Run again with the same colour, because the fallback depends on isTranslucent_.
    setBackgroundColor(backgroundColor());
    while (!background_->subviews().empty())
        background_->subviews().back()->removeFromSuperview();
    if (!isTranslucent_)
        return;

    std::vector<Ref<UIVisualEffect>> effects = backgroundEffects_;
    // The standard material goes into the local copy, so backgroundEffects() still reports an
    // empty list.
    if (effects.empty())
        effects.push_back(make<UIBlurEffect>(UIBlurEffectStyle::extraLight));
    for (const Ref<UIVisualEffect>& effect : effects) {
        const auto material = make<UIVisualEffectView>(effect);
        performWithoutAnimation([&] { material->setFrame(background_->bounds()); });
        material->setAutoresizingMask(UIViewAutoresizing::flexibleSize);
        background_->addSubview(material);
    }
}

void UITabBar::_setAccessoryView(Ref<UIView> view) {
    if (view == accessoryView_)
        return;
    if (accessoryView_)
        accessoryView_->removeFromSuperview();
    accessoryView_ = std::move(view);
    addSubview(accessoryView_);
    setNeedsLayout();
}

CGRect UITabBar::layoutRegion() const {
    UIEdgeInsets taken{.left = safeAreaInsets().left, .right = safeAreaInsets().right};
    if (accessoryView_) {
        CGFloat& trailing = isRightToLeft() ? taken.left : taken.right;
        // The accessory view sits at the bar's very edge and so overlaps the safe area inset; the
        // larger counts, not the sum. With an inset of 44, an accessory 100 wide takes 100 and one
        // 30 wide takes 44.
        trailing = std::max(trailing, accessoryView_->frame().width());
    }
    return {taken.left, 0, std::max(0.0, bounds().width() - taken.horizontal()), contentHeight};
}

void UITabBar::layoutSubviews() {
    UIView::layoutSubviews();
    background_->setFrame(bounds());
    const CGFloat pixel = 1 / DeviceProfile::current()->screenScale;
    hairline_->setFrame({0, -pixel, bounds().width(), pixel});
    if (accessoryView_) {
        const CGSize size = accessoryView_->frame().size;
        accessoryView_->setFrame({{isRightToLeft() ? 0 : bounds().width() - size.width, 0}, size});
    }
    // Decided before the buttons are laid out, since layOutButtons hands the answer to each of
    // them.
    usingHorizontalLayout_ = tabBarHooks().determineHorizontalLayout(*this);
    layOutButtons();
}

void UITabBar::layOutButtons() {
    if (buttons_.empty())
        return;
    const CGRect region = layoutRegion();
    const auto count = static_cast<CGFloat>(buttons_.size());
    // Four items in a region 390 wide get 97.5 each. In one 1000 wide they are held to 180, and
    // the row runs from 140 to 860.
    const CGFloat width = std::min(region.width() / count, widestButton);
    const auto edge = [&](CGFloat slot) {
        // Edges are rounded rather than widths, so neighbours share an edge and leave neither gap
        // nor overlap.
        return UIRoundToViewScale(region.midX() + (slot - count / 2) * width, this);
    };
    for (size_t index = 0; index < buttons_.size(); ++index) {
        // Right to left mirrors the slots: of four buttons, index 0 goes to slot 3.
        const auto slot = static_cast<CGFloat>(isRightToLeft() ? buttons_.size() - 1 - index : index);
        buttons_[index]->setHorizontal(usingHorizontalLayout_);
        buttons_[index]->setFrame(
            CGRect::fromEdges(edge(slot), region.minY(), edge(slot + 1), region.maxY()));
    }
}

} // namespace platform
