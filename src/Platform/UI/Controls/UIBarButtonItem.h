#pragma once

#include "Platform/Foundation/HandlerList.h"
#include "Platform/Graphics/UIImage.h"

namespace platform {

class UIButton;
class UIView;

enum class UIBarButtonSystemItem { done = 0, cancel = 1 };
enum class UIBarButtonItemStyle { plain = 0, done = 2 };

/// Describes a button that a bar makes and shows.
class UIBarButtonItem : public Object {
public:
    /// Titled "Done" or "Cancel", as the host's table "Localizable" translates those.
    explicit UIBarButtonItem(UIBarButtonSystemItem item);
    UIBarButtonItem(Ref<UIImage> image, UIBarButtonItemStyle style);
    UIBarButtonItem(std::optional<std::string> title, UIBarButtonItemStyle style);

    const std::optional<std::string>& title() const { return title_; }
    const Ref<UIImage>& image() const { return image_; }
    UIBarButtonItemStyle style() const { return style_; }

    /// `action` runs when the item is tapped.
    Subscription addTarget(std::function<void(UIBarButtonItem&)> action) {
        return targets_.add(std::move(action));
    }

    /// For bars. The item does not keep the button alive.
    Ref<UIButton> makeButton();

    /// The button that shows the item, while there is one.
    UIView* view() const { return button_.lock().get(); }

private:
    const std::optional<std::string> title_;
    const Ref<UIImage> image_;
    const UIBarButtonItemStyle style_;
    HandlerList<UIBarButtonItem&> targets_;
    WeakRef<UIView> button_;
};

} // namespace platform
