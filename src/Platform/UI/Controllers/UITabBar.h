#pragma once

#include "Platform/UI/Controllers/UITabBarItem.h"
#include "Platform/UI/Views/UIView.h"

namespace platform {

class UITabBarButton;
class UIVisualEffect;

/// A blurred bar of items, of which one is selected, and beside them room for an accessory view. The items
/// keep to its safe area. Its hairline lies just above its bounds.
class UITabBar : public UIView {
public:
    /// Without what lies below the safe area.
    static constexpr CGFloat contentHeight = 49;

    const std::vector<Ref<UITabBarItem>>& items() const { return items_; }
    void setItems(std::vector<Ref<UITabBarItem>> items, bool animated);
    void setSelectedIndex(std::optional<size_t> index);

    /// Receives the index of the item that was tapped.
    std::function<void(size_t)> didTapItemHandler;

    /// A bar that is not translucent has no material, and shows its background colour, else white.
    void setTranslucent(bool translucent);

    /// The materials of a translucent bar, back to front. With none, it has the standard one.
    const std::vector<Ref<UIVisualEffect>>& backgroundEffects() const { return backgroundEffects_; }
    void setBackgroundEffects(std::vector<Ref<UIVisualEffect>> effects);

    void setBackgroundColor(std::optional<UIColor> color) override;

    /// Lies at the trailing end and keeps its own size. Whoever resizes it asks the bar for layout.
    const Ref<UIView>& accessoryView() const { return accessoryView_; }
    void _setAccessoryView(Ref<UIView> view);

    /// What the accessory view and the safe area leave to the items.
    CGRect layoutRegion() const;

    /// Whether the last layout put titles beside their images rather than below them.
    bool usingHorizontalLayout() const { return usingHorizontalLayout_; }

    struct TabBarHooks {
        /// Asked in every layout. By default true in regular width and in compact height.
        Hook<bool(const UITabBar&)> determineHorizontalLayout;
    };
    static TabBarHooks& tabBarHooks();

protected:
    void init() override;
    void layoutSubviews() override;

private:
    void rebuildBackground();
    void layOutButtons();

    std::vector<Ref<UITabBarItem>> items_;
    std::vector<Ref<UITabBarButton>> buttons_;
    std::vector<Ref<UIVisualEffect>> backgroundEffects_;
    const Ref<UIView> background_ = make<UIView>();
    const Ref<UIView> hairline_ = make<UIView>();
    Ref<UIView> accessoryView_;
    bool isTranslucent_ = true;
    bool usingHorizontalLayout_ = false;
};

} // namespace platform
