#pragma once

#include "Platform/UI/Controllers/UINavigationBar.h"
#include "Platform/UI/Controllers/UIViewController.h"

namespace platform {

/// Shows one controller under a navigation bar. Nothing here drills down, so there is no pushing.
class UINavigationController : public UIViewController {
public:
    /// The root may be null.
    explicit UINavigationController(Ref<UIViewController> root = nullptr) : root_(std::move(root)) {}

    const std::vector<Ref<UIViewController>>& viewControllers() const { return childViewControllers(); }
    UINavigationBar& navigationBar() const { return *bar_; }

    /// Saves the root, if it has a restoration identifier.
    void encodeRestorableState(NSCoder& coder) override;

protected:
    void init() override;
    void viewDidLoad() override;
    void viewDidLayoutSubviews() override;

private:
    const Ref<UIViewController> root_;
    const Ref<UINavigationBar> bar_ = make<UINavigationBar>();
};

} // namespace platform
