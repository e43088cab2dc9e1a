#pragma once

#include "Platform/Foundation/Object.h"
#include "Platform/Graphics/UIColor.h"

#include <functional>
#include <string>

namespace platform {

class UIView;

enum class UISwipeActionStyle { normal = 0, destructive = 1 };

/// A button that a row shows beside it when a person swipes it aside.
class UISwipeAction : public Object {
public:
    using Handler = std::function<void(UISwipeAction&, UIView& sourceView)>;

    UISwipeAction(UISwipeActionStyle style, std::string title, Handler handler)
        : style_(style), title_(std::move(title)), handler_(std::move(handler)) {}

    static Ref<UISwipeAction> swipeActionWithStyle(UISwipeActionStyle style, std::string title,
                                                   Handler handler) {
        return make<UISwipeAction>(style, std::move(title), std::move(handler));
    }

    UISwipeActionStyle style() const { return style_; }
    const std::string& title() const { return title_; }

    /// Red for a destructive action, grey otherwise, unless set.
    UIColor backgroundColor() const;
    void setBackgroundColor(std::optional<UIColor> color) { backgroundColor_ = color; }

    /// Whether the row closes again when the action runs.
    bool resetsSwipedRow() const { return resetsSwipedRow_; }
    void setResetsSwipedRow(bool resets) { resetsSwipedRow_ = resets; }

    void perform(UIView& sourceView);

private:
    UISwipeActionStyle style_;
    std::string title_;
    Handler handler_;
    std::optional<UIColor> backgroundColor_;
    bool resetsSwipedRow_ = true;
};

} // namespace platform
