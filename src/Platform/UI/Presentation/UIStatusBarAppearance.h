#pragma once

namespace platform {

enum class UIStatusBarStyle { default_ = 0, lightContent = 1, darkContent = 3 };
enum class UIStatusBarAnimation { none = 0, fade = 1, slide = 2 };

/// What the status bar asks of whoever has the say over it: a view controller, or a presentation controller
/// that takes the say from the controller it presents.
class UIStatusBarAppearance {
public:
    virtual ~UIStatusBarAppearance() = default;

    virtual UIStatusBarStyle preferredStatusBarStyle() const = 0;
    virtual bool prefersStatusBarHidden() const { return false; }
    virtual UIStatusBarAnimation preferredStatusBarUpdateAnimation() const {
        return UIStatusBarAnimation::fade;
    }
};

} // namespace platform
