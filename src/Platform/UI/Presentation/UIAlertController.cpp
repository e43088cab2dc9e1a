#include "Platform/UI/Presentation/UIAlertController.h"

#include "Platform/Graphics/CGContext.h"
#include "Platform/Graphics/CGPath.h"
#include "Platform/UI/Controls/UIImageView.h"
#include "Platform/UI/Controls/UILabel.h"
#include "Platform/UI/Presentation/UIPopoverPresentationController.h"
#include "Platform/UI/Presentation/UIPresentationStyles.h"
#include "Platform/UI/Touches/UITapGestureRecognizer.h"

namespace platform {
namespace {

constexpr CGFloat headerHeight = 64;
constexpr CGFloat checkMarkInset = 20;

UIControlContentHorizontalAlignment titleAlignment(NSTextAlignment alignment) {
    switch (alignment) {
    case NSTextAlignment::left:
        return UIControlContentHorizontalAlignment::left;
    case NSTextAlignment::right:
        return UIControlContentHorizontalAlignment::right;
    case NSTextAlignment::center:
        return UIControlContentHorizontalAlignment::center;
    case NSTextAlignment::justified:
    case NSTextAlignment::natural:
        return UIControlContentHorizontalAlignment::leading;
    }
    return UIControlContentHorizontalAlignment::center;
}
constexpr CGSize checkMarkSize{14, 12};
constexpr UIColor groupColor = UIColor::withWhite(0.97);
constexpr UIColor separatorColor = UIColor::withWhite(0, 0.15);

Ref<UIImage> checkMark() {
    return UIImage::render(checkMarkSize, 0, [](CGContext& context) {
        CGPath path;
        path.moveTo({1, 6});
        path.addLineTo({5, 10.5});
        path.addLineTo({13, 1.5});
        context.stroke(path, {.color = UIColor::systemBlue(), .lineWidth = 2, .lineCap = CGLineCap::round});
    });
}

/// Holds the sheet at the bottom of the screen, over a background that dims as it rises. A tap on the
/// background counts as the cancel action.
class ActionSheetPresentationController : public UIPresentationController {
public:
    ActionSheetPresentationController(UIViewController& presented, UIViewController* presenting, Block cancel)
        : UIPresentationController(presented, presenting), cancel_(std::move(cancel)) {}

    UIModalPresentationStyle presentationStyle() const override { return UIModalPresentationStyle::custom; }

    CGRect frameOfPresentedViewInContainerView() const override {
        const CGRect bounds = containerView()->bounds();
        const auto* alert = dynamic_cast<const UIAlertController*>(presentedViewController());
        const CGFloat height = std::min(bounds.height(), alert ? alert->sheetHeight() : 0) +
                               containerView()->safeAreaInsets().bottom;
        return {0, bounds.maxY() - height, bounds.width(), height};
    }

    void presentationTransitionWillBegin() override {
        dimming_ = makeDimmingView(*containerView());
        const auto tap = make<UITapGestureRecognizer>();
        tap_ = tap->addTarget([cancel = cancel_](UIGestureRecognizer& gesture) {
            if (gesture.state() == UIGestureRecognizerState::ended && cancel)
                cancel();
        });
        dimming_->addGestureRecognizer(tap);
        dimAlongsideTransition(presentedViewController(), dimming_, UIColor::_dimmingViewColor());
    }

    void dismissalTransitionWillBegin() override {
        dimAlongsideTransition(presentedViewController(), dimming_, UIColor::clear());
    }

    void containerViewDidLayoutSubviews() override {
        UIViewController* presented = presentedViewController();
        if (presented && !presented->isBeingPresented() && !presented->isBeingDismissed())
            presentedView()->setFrame(frameOfPresentedViewInContainerView());
    }

private:
    const Block cancel_;
    Ref<UIView> dimming_;
    Subscription tap_;
};

} // namespace

UIAlertController::UIAlertController(std::optional<std::string> title, std::optional<std::string> message,
                                     UIAlertControllerStyle preferredStyle)
    : title_(std::move(title)), message_(std::move(message)), style_(preferredStyle) {}

void UIAlertController::init() {
    UIViewController::init();
    setModalPresentationStyle(UIModalPresentationStyle::custom);
    setTransitioningDelegate(WeakRef<UIViewControllerTransitioningDelegate>(retained(this)));
}

void UIAlertController::addAction(Ref<UIAlertAction> action) {
    if (action->style() == UIAlertActionStyle::cancel)
        std::erase_if(actions_, [](const Ref<UIAlertAction>& each) {
            return each->style() == UIAlertActionStyle::cancel;
        });
    actions_.push_back(std::move(action));
    // In a popover the sheet is as tall as its rows, not the popover's usual size.
    setPreferredContentSize({UIPopoverPresentationController::defaultContentSize.width, sheetHeight()});
}

Ref<UIPresentationController> UIAlertController::presentationControllerForPresentedViewController(
    UIViewController& presented, UIViewController* presenting, UIViewController&) {
    return make<ActionSheetPresentationController>(
        presented, presenting, weakly(this, [](UIAlertController& self) {
            const auto cancel =
                std::ranges::find(self.actions_, UIAlertActionStyle::cancel, &UIAlertAction::style);
            if (cancel != self.actions_.end())
                self.choose(*cancel);
            else
                self.dismissViewControllerAnimated(true);
        }));
}

CGFloat UIAlertController::sheetHeight() const {
    const bool hasCancel = std::ranges::any_of(actions_, [](const Ref<UIAlertAction>& action) {
        return action->style() == UIAlertActionStyle::cancel;
    });
    const size_t rows = actions_.size() - (hasCancel ? 1 : 0);
    const bool hasHeader = title_ || message_;
    return margin + (hasHeader ? headerHeight : 0) + rows * rowHeight + (hasCancel ? margin + rowHeight : 0) +
           margin;
}

UIButton* UIAlertController::_buttonForAction(const UIAlertAction& action) const {
    for (const auto& [each, button] : buttons_) {
        if (each == &action)
            return button.get();
    }
    return nullptr;
}

void UIAlertController::loadView() {
    const auto view = make<UIView>();
    view->setBackgroundColor(UIColor::clear());
    std::vector<Ref<UIAlertAction>> main, cancel;
    for (const Ref<UIAlertAction>& action : actions_)
        (action->style() == UIAlertActionStyle::cancel ? cancel : main).push_back(action);
    mainGroup_ = makeGroup(main, title_ || message_);
    view->addSubview(mainGroup_);
    if (!cancel.empty()) {
        cancelGroup_ = makeGroup(cancel, false);
        view->addSubview(cancelGroup_);
    }
    setView(view);
}

Ref<UIView> UIAlertController::makeGroup(const std::vector<Ref<UIAlertAction>>& actions, bool withHeader) {
    const auto group = make<UIView>();
    group->setBackgroundColor(groupColor);
    group->setClipsToBounds(true);
    group->layer().setCornerRadius(cornerRadius);
    CGFloat y = 0;
    if (withHeader) {
        const auto header = make<UILabel>(CGRect(0, 0, 0, headerHeight));
        header->setText((title_ ? *title_ : "") + (title_ && message_ ? "\n" : "") +
                        (message_ ? *message_ : ""));
        header->setNumberOfLines(2);
        header->setFont(UIFont::systemFont(13, UIFontWeight::semibold));
        header->setTextColor(UIColor::systemGray());
        header->setTextAlignment(NSTextAlignment::center);
        header->setAutoresizingMask(UIViewAutoresizing::flexibleWidth);
        group->addSubview(header);
        y = headerHeight;
    }
    const Ref<UIImage> mark = checkMark();
    for (const Ref<UIAlertAction>& action : actions) {
        if (y > 0) {
            const auto separator = make<UIView>(CGRect(0, y, 0, 0.5));
            separator->setBackgroundColor(separatorColor);
            separator->setAutoresizingMask(UIViewAutoresizing::flexibleWidth);
            group->addSubview(separator);
        }
        const auto button = make<UIButton>(UIButtonType::custom, CGRect(0, y, 0, rowHeight));
        button->setTitle(action->title());
        const bool isCancel = action->style() == UIAlertActionStyle::cancel;
        button->setTitleColor(action->style() == UIAlertActionStyle::destructive ? UIColor::systemRed()
                                                                                 : UIColor::systemBlue());
        button->titleLabel()->setFont(
            UIFont::systemFont(20, isCancel ? UIFontWeight::semibold : UIFontWeight::regular));
        if (const auto alignment = titleAlignment(action->_titleTextAlignment());
            alignment != UIControlContentHorizontalAlignment::center) {
            button->setContentHorizontalAlignment(alignment);
            button->setContentEdgeInsets({0, checkMarkInset, 0, checkMarkInset});
        }
        button->setAutoresizingMask(UIViewAutoresizing::flexibleWidth);
        if (action->_isChecked()) {
            const auto check = make<UIImageView>(mark);
            check->setFrame(
                {0, (rowHeight - checkMarkSize.height) / 2, checkMarkSize.width, checkMarkSize.height});
            check->setTag(1);
            button->addSubview(check);
        }
        taps_.push_back(
            button->addTarget(UIControlEvents::touchUpInside,
                              weakly(this, [action](UIAlertController& self) { self.choose(action); })));
        group->addSubview(button);
        buttons_.emplace_back(action.get(), button);
        y += rowHeight;
    }
    group->setFrame({0, 0, 0, y});
    return group;
}

void UIAlertController::viewDidLayoutSubviews() {
    UIViewController::viewDidLayoutSubviews();
    const CGRect bounds = view()->bounds();
    const CGFloat width = bounds.width() - 2 * margin;
    CGFloat y = margin;
    mainGroup_->setFrame({margin, y, width, mainGroup_->frame().height()});
    y += mainGroup_->frame().height() + margin;
    if (cancelGroup_)
        cancelGroup_->setFrame({margin, y, width, cancelGroup_->frame().height()});
    for (const auto& [action, button] : buttons_) {
        if (UIView* check = button->viewWithTag(1))
            check->setFrame({width - checkMarkInset - checkMarkSize.width, check->frame().minY(),
                             checkMarkSize.width, checkMarkSize.height});
    }
}

void UIAlertController::choose(const Ref<UIAlertAction>& action) {
    if (isBeingPresented() || isBeingDismissed())
        return;
    dismissViewControllerAnimated(true, [action] {
        if (action->handler())
            action->handler()(*action);
    });
}

} // namespace platform
