#pragma once

#include "Platform/UI/Controllers/UITabBar.h"
#include "Platform/UI/Controllers/UIViewController.h"

namespace platform {

/// Shows one of its children at a time, under a tab bar that chooses among them. A tab's view fills the
/// controller's, and the bar is outside its safe area.
class UITabBarController : public UIViewController {
public:
    using Controllers = std::vector<Ref<UIViewController>>;

    const Ref<UITabBar>& tabBar() const { return tabBar_; }

    /// The selection stays with its controller if that is still a tab, and else goes to the first.
    Controllers viewControllers() const { return _viewControllersInTabBar(); }
    void setViewControllers(Controllers controllers, bool animated = false) {
        _setViewControllers(std::move(controllers), animated);
    }

    /// None only without tabs. Selecting what is not a tab does nothing.
    const Ref<UIViewController>& selectedViewController() const { return selected_; }
    void setSelectedViewController(const Ref<UIViewController>& controller);
    std::optional<size_t> selectedIndex() const;
    void setSelectedIndex(size_t index);

    /// Saves the selection, and the tabs that have a restoration identifier.
    void encodeRestorableState(NSCoder& coder) override;
    void decodeRestorableState(const NSCoder& coder) override;

protected:
    void init() override;
    void loadView() override;
    void viewDidLoad() override;
    void viewDidLayoutSubviews() override;
    void traitCollectionDidChange(const std::optional<UITraitCollection>& previous) override;

    void _setAccessoryView(Ref<UIView> view) { tabBar_->_setAccessoryView(std::move(view)); }

    // Every child counts as a tab. A subclass with children of another kind overrides these.

    /// Replaces all the children.
    virtual void _setViewControllers(Controllers controllers, bool animated);
    virtual Controllers _viewControllersInTabBar() const { return childViewControllers(); }

    /// What the next two take for the children.
    virtual Controllers mutableChildViewControllers() const { return childViewControllers(); }
    virtual void _rebuildTabBarItems(bool animated);
    virtual void _updateLayoutForTraitCollection(const std::optional<UITraitCollection>& traits);

    virtual void _setSelectedViewController(Ref<UIViewController> controller);
    virtual bool _ignoreUnselectedTabsForStateRestoration() const { return false; }

private:
    void showSelectedView();

    const Ref<UITabBar> tabBar_ = make<UITabBar>();
    Ref<UIView> contentView_;
    Ref<UIViewController> selected_;
    std::vector<Subscription> itemChanges_;
};

} // namespace platform
