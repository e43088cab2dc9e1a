#pragma once

#include "Platform/UI/Views/UIView.h"

namespace platform {

class UIScreen;

inline constexpr CGFloat UIWindowLevelNormal = 0;
inline constexpr CGFloat UIWindowLevelStatusBar = 1000;
inline constexpr CGFloat UIWindowLevelAlert = 2000;

/// The root of a view tree, placed on the screen. It starts hidden; while it is not, the application keeps
/// it alive. A window that fills the screen goes on filling it when the device turns.
class UIWindow : public UIView {
public:
    /// Fills the screen.
    UIWindow();
    explicit UIWindow(CGRect frame);
    ~UIWindow() override;

    UIScreen& screen() const;

    /// Its view fills the window, from the time the window is first shown.
    const Ref<UIViewController>& rootViewController() const { return rootViewController_; }
    void setRootViewController(Ref<UIViewController> controller);

    /// Higher levels lie in front; within a level, the window shown last does.
    CGFloat windowLevel() const { return level_; }
    void setWindowLevel(CGFloat level);

    bool isKeyWindow() const;
    void makeKeyAndVisible();
    void setHidden(bool hidden) override;

    /// Resizes the window and takes on the device's present traits, telling the controllers beforehand.
    void transitionToFrame(CGRect frame);

    bool needsLayoutPass() const { return hasPendingLayout(); }

    /// Scrolls to their tops the scroll views under `point` (in screen coordinates) that are away from it,
    /// and tells whether there were any.
    void _scrollToTopViewsUnderScreenPointIfNecessary(CGPoint point,
                                                      const std::function<void(bool)>& resultHandler);

    struct WindowHooks {
        /// Runs when `UIWindow`'s own part of `init()` is done.
        Hook<void(UIWindow&)> didInitialize;
        /// Each runs the callback of the same name, unless it is replaced.
        Hook<void(UIWindow&)> layoutSubviews;
        Hook<void(UIWindow&, const std::optional<UITraitCollection>&)> traitCollectionDidChange;
    };
    static WindowHooks& windowHooks();

protected:
    void init() override;
    void boundsDidChange(CGRect previous) override;

private:
    UITraitCollection inheritedTraits() const final;
    UIEdgeInsets inheritedSafeAreaInsets() const final;
    void performLayoutSubviews() final;
    void announceTraits(const std::optional<UITraitCollection>& previous) final;
    void installRootView();

    Ref<UIViewController> rootViewController_;
    CGFloat level_ = UIWindowLevelNormal;
};

} // namespace platform
