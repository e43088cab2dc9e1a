#pragma once

#include "Platform/UI/Controllers/UINavigationItem.h"
#include "Platform/UI/Views/UIView.h"

namespace platform {

class UIButton;
class UILabel;
class UIVisualEffectView;

/// A blurred bar with a title and a button. Its contents keep to its safe area.
class UINavigationBar : public UIView {
public:
    void setItem(Ref<UINavigationItem> item);

    /// Without what lies above the safe area.
    CGFloat contentHeight() const;

protected:
    void init() override;
    void layoutSubviews() override;

private:
    void showItem();
    bool hasLargeTitle() const;

    Ref<UINavigationItem> item_;
    Subscription itemChanges_;
    Ref<UIVisualEffectView> background_;
    Ref<UIView> hairline_;
    Ref<UILabel> titleLabel_;
    Ref<UIButton> button_;
};

} // namespace platform
