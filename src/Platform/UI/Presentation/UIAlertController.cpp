/*
 * Builds a bottom sheet of tappable rows and the presentation controller that places it.
 * sheetHeight() sums margins, header and rows from the actions alone,
 * frameOfPresentedViewInContainerView() turns that sum into a frame, and viewDidLayoutSubviews()
 * divides the frame between the scrolling choices and the fixed cancel row. The sum and the built
 * rows agree because both use the same scaled height helpers. Actions come first, loadView() then
 * builds their rows, and a text size change builds them anew.
 */
#include "Platform/UI/Presentation/UIAlertController.h"

#include "Platform/Foundation/NotificationCenter.h"
#include "Platform/Graphics/CGContext.h"
#include "Platform/Graphics/CGPath.h"
#include "Platform/UI/Application/ApplicationNotifications.h"
#include "Platform/UI/Application/UIApplication.h"
#include "Platform/UI/Controls/UIImageView.h"
#include "Platform/UI/Controls/UILabel.h"
#include "Platform/UI/Presentation/UIPopoverPresentationController.h"
#include "Platform/UI/Presentation/UIPresentationStyles.h"
#include "Platform/UI/Touches/UITapGestureRecognizer.h"

namespace platform {
namespace {

constexpr CGFloat headerHeight = 64;
constexpr CGFloat checkMarkInset = 20;

// The sheet's text is designed at these sizes, and grows with the user's text size. Its rows grow by as much
// as their text does, keeping the room around it as designed.
constexpr UIFont designedTitleFont{20};
constexpr UIFont designedHeaderFont{13, UIFontWeight::semibold};
/// The header has room for two lines.
constexpr int headerLines = 2;

UIFont titleFont(bool isCancel) {
    UIFont font = designedTitleFont;
    font.weight = isCancel ? UIFontWeight::semibold : UIFontWeight::regular;
    return font.scaled();
}
UIFont headerFont() {
    return designedHeaderFont.scaled();
}
/// A choice's row at the user's text size.
CGFloat scaledRowHeight() {
    // Adds only the growth of one text line: if the scaled line is 6 points taller than the
    // designed one, a row of 57 becomes 63. The cancel row uses this height too, though its font
    // is semibold.
    return UIAlertController::rowHeight + titleFont(false).lineHeight() - designedTitleFont.lineHeight();
}
CGFloat scaledHeaderHeight() {
    // Growth counts once for each line the header may hold, so 3 points more per line turn 64 into
    // 70, even when the text fills one line.
    return headerHeight + headerLines * (headerFont().lineHeight() - designedHeaderFont.lineHeight());
}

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
    // Reached only by a value that matches no case above; such a title is centred.
    return UIControlContentHorizontalAlignment::center;
}
constexpr CGSize checkMarkSize{14, 12};
constexpr UIColor groupColor = UIColor::withWhite(0.97);
constexpr UIColor separatorColor = UIColor::withWhite(0, 0.15);

Ref<UIImage> checkMark() {
    // The stroke is 2 wide with round caps, so its ends at x 1 and 13 reach exactly to the image's
    // edges at 0 and 14. Moving a point outward would clip the mark.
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

    // The bottom safe area is left out of the limit and then added back, so the sheet's background
    // area reaches the screen's edge while its rows stay above it. With bounds of 390 by 844,
    // insets of 47 and 34 and a sheet of 252, the height is min(763, 252) + 34 = 286 and the top
    // lies at 558.
    CGRect frameOfPresentedViewInContainerView() const override {
        const CGRect bounds = containerView()->bounds();
        const auto* alert = dynamic_cast<const UIAlertController*>(presentedViewController());
        const UIEdgeInsets safe = containerView()->safeAreaInsets();
        // Too tall for the screen, it stops below the status bar, where its first rows stay in reach.
        const CGFloat height =
            std::min(bounds.height() - safe.top - safe.bottom, alert ? alert->sheetHeight() : 0) +
            safe.bottom;
        return {0, bounds.maxY() - height, bounds.width(), height};
    }

    void presentationTransitionWillBegin() override {
        dimming_ = makeDimmingView(*containerView());
        const auto tap = make<UITapGestureRecognizer>();
        // The closure takes its own copy of the cancel block instead of capturing this, so the
        // recognizer holds no pointer to the presentation controller. Only the ended state counts,
        // and an empty block is passed over.
        tap_ = tap->addTarget([cancel = cancel_](UIGestureRecognizer& gesture) {
            if (gesture.state() == UIGestureRecognizerState::ended && cancel)
                cancel();
        });
        dimming_->addGestureRecognizer(tap);
        dimAlongsideTransition(presentedViewController(), dimming_, UIColor::_dimmingViewColor());
    }

    // Fades out the same view that presentationTransitionWillBegin() stored, so that call has to
    // come first.
    void dismissalTransitionWillBegin() override {
        dimAlongsideTransition(presentedViewController(), dimming_, UIColor::clear());
    }

    void containerViewDidLayoutSubviews() override {
        UIViewController* presented = presentedViewController();
        // While the sheet is rising or leaving, its frame belongs to the transition, and setting
        // it here would make the sheet jump to its resting place. At other times this is how a new
        // container size or sheet height reaches the view.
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
    // The delegate is the controller itself, so the reference is weak; a strong one would be a
    // cycle that keeps it alive for good.
    setTransitioningDelegate(WeakRef<UIViewControllerTransitioningDelegate>(retained(this)));
    textSizeChanges_ = NotificationCenter::defaultCenter().addObserver(
        UIContentSizeCategoryDidChangeNotification, &UIApplication::shared(),
        weakly(this, [](UIAlertController& self, const Notification&) { self.textSizeDidChange(); }));
}

void UIAlertController::textSizeDidChange() {
    // A new height lays out the presentation that holds the sheet, which gives it that height.
    setPreferredContentSize({UIPopoverPresentationController::defaultContentSize.width, sheetHeight()});
    // The preferred size above is wanted even before loading, but the rows are not: makeGroups()
    // needs the scroller that loadView() creates, and loadView() will read the new text size
    // anyway.
    if (!isViewLoaded())
        return;
    makeGroups();
    // Fresh groups have zero width until viewDidLayoutSubviews() runs.
    view()->setNeedsLayout();
}

void UIAlertController::addAction(Ref<UIAlertAction> action) {
    // Erasing before the push keeps at most one cancel action in the list, which sheetHeight()
    // relies on when it subtracts a single row.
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
    // The cancel action is looked up when the background is tapped, not when the presentation is
    // made, so the tap finds whichever one the list holds by then. Without one, the sheet just
    // closes and no handler runs.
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
    const CGFloat row = scaledRowHeight();
    // Three choices and a cancel action without a header, at the default size, give 8 + 0 + 171 +
    // 65 + 8 = 252. The bottom safe area is not included; the presentation adds it.
    return margin + (hasHeader ? scaledHeaderHeight() : 0) + static_cast<CGFloat>(rows) * row +
           (hasCancel ? margin + row : 0) + margin;
}

// Compares identity, not title. Gives null before the rows are built, and for an action that has
// no row here.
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
    mainScroller_ = make<UIScrollView>();
    mainScroller_->setClipsToBounds(true);
    // The sheet keeps clear of the screen's edges itself; its choices scroll within their group alone.
    mainScroller_->setContentInsetAdjustmentBehavior(UIScrollView::ContentInsetAdjustmentBehavior::never);
    mainScroller_->layer().setCornerRadius(cornerRadius);
    view->addSubview(mainScroller_);
    // Has to come before makeGroups(), which adds the cancel group to view().
    setView(view);
    makeGroups();
}

// Replaces every row, so it can run again at any time after loading. Button pointers obtained
// earlier from _buttonForAction() no longer belong to the sheet afterwards.
void UIAlertController::makeGroups() {
    if (mainGroup_)
        mainGroup_->removeFromSuperview();
    if (cancelGroup_)
        cancelGroup_->removeFromSuperview();
    // Layout tests this pointer to decide whether a cancel row takes up room, and it is set again
    // below only if there is a cancel action.
    cancelGroup_ = nullptr;
    buttons_.clear();
    taps_.clear();
    std::vector<Ref<UIAlertAction>> main, cancel;
    for (const Ref<UIAlertAction>& action : actions_)
        (action->style() == UIAlertActionStyle::cancel ? cancel : main).push_back(action);
    // Made even when there are no choices, because layout reads its frame without a null check.
    mainGroup_ = makeGroup(main, title_ || message_);
    mainScroller_->addSubview(mainGroup_);
    if (!cancel.empty()) {
        cancelGroup_ = makeGroup(cancel, false);
        view()->addSubview(cancelGroup_);
    }
}

// Stacks the header and rows downwards, with y as the next free offset. All widths start at zero
// and follow the group through flexibleWidth once layout gives it a real width; heights are final
// here. A header of 64 and two rows of 57 make a group 178 high.
Ref<UIView> UIAlertController::makeGroup(const std::vector<Ref<UIAlertAction>>& actions, bool withHeader) {
    const auto group = make<UIView>();
    group->setBackgroundColor(groupColor);
    group->setClipsToBounds(true);
    group->layer().setCornerRadius(cornerRadius);
    CGFloat y = 0;
    const CGFloat row = scaledRowHeight();
    if (withHeader) {
        const CGFloat height = scaledHeaderHeight();
        const auto header = make<UILabel>(CGRect(0, 0, 0, height));
        header->setText((title_ ? *title_ : "") + (title_ && message_ ? "\n" : "") +
                        (message_ ? *message_ : ""));
        header->setNumberOfLines(headerLines);
        header->setFont(headerFont());
        header->setTextColor(UIColor::systemGray());
        header->setTextAlignment(NSTextAlignment::center);
        header->setAutoresizingMask(UIViewAutoresizing::flexibleWidth);
        group->addSubview(header);
        y = height;
    }
    const Ref<UIImage> mark = checkMark();
    for (const Ref<UIAlertAction>& action : actions) {
        // The first row of a group without a header gets no line above it.
        if (y > 0) {
            const auto separator = make<UIView>(CGRect(0, y, 0, 0.5));
            separator->setBackgroundColor(separatorColor);
            separator->setAutoresizingMask(UIViewAutoresizing::flexibleWidth);
            group->addSubview(separator);
        }
        const auto button = make<UIButton>(UIButtonType::custom, CGRect(0, y, 0, row));
        button->setTitle(action->title());
        const bool isCancel = action->style() == UIAlertActionStyle::cancel;
        button->setTitleColor(action->style() == UIAlertActionStyle::destructive ? UIColor::systemRed()
                                                                                 : UIColor::systemBlue());
        button->titleLabel()->setFont(titleFont(isCancel));
        // Centred titles keep the button's own insets; the others are held 20 points from the
        // sides.
        if (const auto alignment = titleAlignment(action->_titleTextAlignment());
            alignment != UIControlContentHorizontalAlignment::center) {
            button->setContentHorizontalAlignment(alignment);
            button->setContentEdgeInsets({0, checkMarkInset, 0, checkMarkInset});
        }
        button->setAutoresizingMask(UIViewAutoresizing::flexibleWidth);
        if (action->_isChecked()) {
            const auto check = make<UIImageView>(mark);
            // Only the vertical place is settled here, (57 - 12) / 2 = 22.5 in a default row. The
            // x waits for layout, which knows the width and finds the mark by its tag.
            check->setFrame({0, (row - checkMarkSize.height) / 2, checkMarkSize.width, checkMarkSize.height});
            check->setTag(1);
            button->addSubview(check);
        }
        taps_.push_back(
            button->addTarget(UIControlEvents::touchUpInside,
                              weakly(this, [action](UIAlertController& self) { self.choose(action); })));
        group->addSubview(button);
        // The raw pointer serves as a key for comparison; actions_ holds the reference.
        buttons_.emplace_back(action.get(), button);
        y += row;
    }
    // Layout reads this height back to size the scroller and to place the cancel row.
    group->setFrame({0, 0, 0, y});
    return group;
}

void UIAlertController::viewDidLayoutSubviews() {
    UIViewController::viewDidLayoutSubviews();
    const CGRect bounds = view()->bounds();
    const CGFloat width = bounds.width() - 2 * margin;
    // The cancel row stays whole at the bottom, above the home indicator; the choices have what is left, and
    // scroll in it.
    const CGFloat cancelHeight = cancelGroup_ ? cancelGroup_->frame().height() + margin : 0;
    const CGFloat choicesHeight = mainGroup_->frame().height();
    // For a view 286 high with a bottom inset of 34 and a cancel row of 57, the room is 286 - 34 -
    // 16 - 65 = 171, just enough for three default rows. At a height of 200 it is 85, and the rest
    // scrolls. A view too short for the cancel row leaves zero, never a negative height.
    const CGFloat room =
        std::max(0.0, bounds.height() - view()->safeAreaInsets().bottom - 2 * margin - cancelHeight);
    const CGFloat shown = std::min(choicesHeight, room);
    mainScroller_->setFrame({margin, margin, width, shown});
    mainGroup_->setFrame({0, 0, width, choicesHeight});
    mainScroller_->setContentSize({width, choicesHeight});
    if (cancelGroup_)
        cancelGroup_->setFrame({margin, margin + shown + margin, width, cancelGroup_->frame().height()});
    for (const auto& [action, button] : buttons_) {
        if (UIView* check = button->viewWithTag(1))
            check->setFrame({width - checkMarkInset - checkMarkSize.width, check->frame().minY(),
                             checkMarkSize.width, checkMarkSize.height});
    }
}

void UIAlertController::choose(const Ref<UIAlertAction>& action) {
    // Ignores taps during either transition, so a second tap while the sheet is closing cannot run
    // another handler.
    if (isBeingPresented() || isBeingDismissed())
        return;
    // The completion holds the action itself and not the controller, so the handler can still run
    // if the controller is released once the sheet has gone. An action without a handler only
    // closes the sheet.
    dismissViewControllerAnimated(true, [action] {
        if (action->handler())
            action->handler()(*action);
    });
}

} // namespace platform
