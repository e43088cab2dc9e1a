#pragma once

#include "Platform/Graphics/NSAttributedString.h"
#include "Platform/Graphics/UIImage.h"
#include "Platform/UI/Controllers/UIViewController.h"

namespace platform {

/// What a row is. A custom-content row shows a controller of its own and has no platform handler.
enum class UIInterfaceActionType : long { default_ = 0, cancel = 1, destructive = 2, customContent = 100 };

/// Where a row's title stands. Natural puts it at the leading edge, with the trailing image at the far end.
enum class UIInterfaceActionTitleAlignment : long { center = 0, leading = 4 };

/// One row of an action group: a title with an optional trailing image, or the view of a controller. Its
/// handler is given the action and a flag that it sets to close what shows the group. Main thread only.
class UIInterfaceAction : public Object {
public:
    using Handler = std::function<void(UIInterfaceAction&, bool* dismiss)>;

    static Ref<UIInterfaceAction> actionWithTitle(std::string title, UIInterfaceActionType type,
                                                  Handler handler);
    static Ref<UIInterfaceAction> actionWithCustomContentViewController(Ref<UIViewController> controller);

    UIInterfaceAction(std::string title, UIInterfaceActionType type, Handler handler,
                      Ref<UIViewController> customContentViewController);

    const std::string& title() const { return title_; }
    UIInterfaceActionType type() const { return type_; }
    const Handler& handler() const { return handler_; }
    const Ref<UIViewController>& customContentViewController() const { return customContentViewController_; }

    UIInterfaceActionTitleAlignment titleAlignment() const { return titleAlignment_; }
    void setTitleAlignment(UIInterfaceActionTitleAlignment alignment) { titleAlignment_ = alignment; }

    /// Shown at the trailing end of the row, placed by its alignment rectangle.
    const Ref<UIImage>& trailingImage() const { return trailingImage_; }
    void setTrailingImage(Ref<UIImage> image) { trailingImage_ = std::move(image); }

    /// Colours that win over the group's own.
    const std::optional<UIColor>& _titleTextColor() const { return titleTextColor_; }
    void _setTitleTextColor(std::optional<UIColor> color) { titleTextColor_ = color; }
    const std::optional<UIColor>& _imageTintColor() const { return imageTintColor_; }
    void _setImageTintColor(std::optional<UIColor> color) { imageTintColor_ = color; }

private:
    const std::string title_;
    const UIInterfaceActionType type_;
    const Handler handler_;
    const Ref<UIViewController> customContentViewController_;
    UIInterfaceActionTitleAlignment titleAlignment_ = UIInterfaceActionTitleAlignment::center;
    Ref<UIImage> trailingImage_;
    std::optional<UIColor> titleTextColor_;
    std::optional<UIColor> imageTintColor_;
};

/// The actions that one group view shows, in order.
class UIInterfaceActionGroup : public Object {
public:
    static Ref<UIInterfaceActionGroup> actionGroupWithActions(std::vector<Ref<UIInterfaceAction>> actions) {
        return make<UIInterfaceActionGroup>(std::move(actions));
    }
    explicit UIInterfaceActionGroup(std::vector<Ref<UIInterfaceAction>> actions)
        : actions_(std::move(actions)) {}

    const std::vector<Ref<UIInterfaceAction>>& actions() const { return actions_; }

private:
    const std::vector<Ref<UIInterfaceAction>> actions_;
};

/// Carries out a chosen row. It calls `invokeActionHandler` with the action and a flag when it wants the
/// row's work done, and `completion` once it is finished with the row.
class UIInterfaceActionHandlerInvocationDelegate {
public:
    virtual ~UIInterfaceActionHandlerInvocationDelegate() = default;

    virtual void interfaceActionInvokeActionHandler(UIInterfaceAction& action,
                                                    const UIInterfaceAction::Handler& invokeActionHandler,
                                                    Block completion) = 0;
};

} // namespace platform
