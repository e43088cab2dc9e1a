#pragma once

#include "Platform/UI/Controls/UIControl.h"

namespace platform {

class UIImageView;
class UILabel;
class UITabBarItem;

/// One item of a tab bar: its image above its title, or beside it. Grey until it is selected.
class UITabBarButton : public UIControl {
public:
    explicit UITabBarButton(Ref<UITabBarItem> item) : item_(std::move(item)) {}

    void setHorizontal(bool horizontal);

protected:
    void init() override;
    void layoutSubviews() override;
    void stateDidChange() override;

private:
    void layOutStacked();
    void layOutSideBySide();
    CGSize iconSize() const;

    const Ref<UITabBarItem> item_;
    Ref<UIImageView> icon_;
    Ref<UILabel> label_;
    bool isHorizontal_ = false;
};

} // namespace platform
