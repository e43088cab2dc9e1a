#pragma once

#include "Platform/Graphics/NSAttributedString.h"
#include "Platform/UI/Controls/UIButton.h"
#include "Platform/UI/Presentation/UIPresentationController.h"
#include "Platform/UI/Scrolling/UIScrollView.h"

namespace platform {

enum class UIAlertControllerStyle { actionSheet = 0, alert = 1 };
enum class UIAlertActionStyle { default_ = 0, cancel = 1, destructive = 2 };

/// One choice of an alert controller. Its handler runs once the sheet has gone.
class UIAlertAction : public Object {
public:
    using Handler = std::function<void(UIAlertAction&)>;

    UIAlertAction(std::string title, UIAlertActionStyle style, Handler handler)
        : title_(std::move(title)), style_(style), handler_(std::move(handler)) {}

    const std::string& title() const { return title_; }
    UIAlertActionStyle style() const { return style_; }
    const Handler& handler() const { return handler_; }

    /// A check mark beside the title, for the choice that holds now.
    bool _isChecked() const { return isChecked_; }
    void _setChecked(bool checked) { isChecked_ = checked; }

    /// Where the title stands in its row: centred unless set; natural puts it at the leading edge, as a list
    /// of choices reads.
    NSTextAlignment _titleTextAlignment() const { return titleTextAlignment_; }
    void _setTitleTextAlignment(NSTextAlignment alignment) { titleTextAlignment_ = alignment; }

private:
    const std::string title_;
    const UIAlertActionStyle style_;
    const Handler handler_;
    bool isChecked_ = false;
    NSTextAlignment titleTextAlignment_ = NSTextAlignment::center;
};

/// A list of choices that rises from the bottom of the screen over a dimmed background: an optional title
/// and message, the actions in their order in one rounded group, and the cancel action apart below it. A
/// tap on a choice, or beside the sheet for the cancel action, closes it and then runs that handler. Its
/// text and rows grow with the user's text size, and the choices scroll when the sheet is given less
/// height than they need.
class UIAlertController : public UIViewController, public UIViewControllerTransitioningDelegate {
public:
    /// At the default text size.
    static constexpr CGFloat rowHeight = 57;
    static constexpr CGFloat margin = 8;
    static constexpr CGFloat cornerRadius = 13;

    UIAlertController(std::optional<std::string> title, std::optional<std::string> message,
                      UIAlertControllerStyle preferredStyle);

    const std::optional<std::string>& title() const { return title_; }
    const std::optional<std::string>& message() const { return message_; }
    UIAlertControllerStyle preferredStyle() const { return style_; }

    /// Before it is shown. A second cancel action replaces the first.
    void addAction(Ref<UIAlertAction> action);
    const std::vector<Ref<UIAlertAction>>& actions() const { return actions_; }

    /// The height of the sheet with its margins, at the user's text size.
    CGFloat sheetHeight() const;
    /// The row of an action, once the view has loaded.
    UIButton* _buttonForAction(const UIAlertAction& action) const;

    Ref<UIPresentationController> presentationControllerForPresentedViewController(
        UIViewController& presented, UIViewController* presenting, UIViewController& source) override;

protected:
    void init() override;
    void loadView() override;
    void viewDidLayoutSubviews() override;

private:
    void choose(const Ref<UIAlertAction>& action);
    void makeGroups();
    Ref<UIView> makeGroup(const std::vector<Ref<UIAlertAction>>& actions, bool withHeader);
    void textSizeDidChange();

    const std::optional<std::string> title_;
    const std::optional<std::string> message_;
    const UIAlertControllerStyle style_;
    std::vector<Ref<UIAlertAction>> actions_;
    /// Scrolls the choices when they do not all fit.
    Ref<UIScrollView> mainScroller_;
    Ref<UIView> mainGroup_;
    Ref<UIView> cancelGroup_;
    std::vector<std::pair<const UIAlertAction*, Ref<UIButton>>> buttons_;
    std::vector<Subscription> taps_;
    Subscription textSizeChanges_;
};

} // namespace platform
