#pragma once

#include "Platform/UI/Controls/UIBarButtonItem.h"

namespace platform {

/// What a controller shows in its navigation bar. Every change is observable under the key "contents".
class UINavigationItem : public Object {
public:
    enum class LargeTitleDisplayMode { automatic = 0, always = 1, never = 2 };

    const std::string& title() const { return title_; }
    void setTitle(std::string title) { change(title_, std::move(title)); }

    /// Only `always` gives a large title.
    LargeTitleDisplayMode largeTitleDisplayMode() const { return largeTitleDisplayMode_; }
    void setLargeTitleDisplayMode(LargeTitleDisplayMode mode) { change(largeTitleDisplayMode_, mode); }

    /// On the trailing side.
    const Ref<UIBarButtonItem>& rightBarButtonItem() const { return rightBarButtonItem_; }
    void setRightBarButtonItem(Ref<UIBarButtonItem> item) { change(rightBarButtonItem_, std::move(item)); }

private:
    template <class T>
    void change(T& field, T value) {
        field = std::move(value);
        didChange("contents");
    }

    std::string title_;
    LargeTitleDisplayMode largeTitleDisplayMode_ = LargeTitleDisplayMode::automatic;
    Ref<UIBarButtonItem> rightBarButtonItem_;
};

} // namespace platform
