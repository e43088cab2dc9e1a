/*
 * Lays out a scrolling column of action rows and turns touches into one chosen action. A row asks
 * its group for the highlight when a touch begins, and its tap recognizer calls the group's
 * invoke; a gesture taken over from elsewhere reaches the same highlight and invoke through
 * trackSystemGesture. Both paths share isInvoking_, which lets one choice run at a time, from
 * invoke until its completion is called. The group owns its rows, and they refer back to it
 * weakly.
 */
#include "Platform/UI/Presentation/UIInterfaceActionGroupView.h"

#include "Platform/UI/Controls/UIControl.h"
#include "Platform/UI/Controls/UIImageView.h"
#include "Platform/UI/Controls/UILabel.h"
#include "Platform/UI/Touches/UITapGestureRecognizer.h"

namespace platform {
namespace {

constexpr CGFloat hairline = 0.5;
constexpr CGFloat titleFontSize = 20;

UIFont defaultTitleFont(UIInterfaceActionType type) {
    return UIFont::systemFont(titleFontSize, type == UIInterfaceActionType::cancel ? UIFontWeight::semibold
                                                                                   : UIFontWeight::regular);
}

UIColor defaultTitleColor(UIInterfaceActionType type) {
    return type == UIInterfaceActionType::destructive ? UIColor::systemRed() : UIColor::systemBlue();
}

// Walks up from the touched view and stops before the row, so the row itself is not tested. A null
// view gives false.
bool liesInControl(const UIView* view, const UIView& row) {
    for (; view && view != &row; view = view->superview()) {
        if (dynamic_cast<const UIControl*>(view))
            return true;
    }
    return false;
}

} // namespace

// MARK: Rows

UIInterfaceActionRowView::UIInterfaceActionRowView(Ref<UIInterfaceAction> action,
                                                   UIInterfaceActionGroupView& group)
    : action_(std::move(action)), group_(weak(&group)) {}

void UIInterfaceActionRowView::init() {
    UIView::init();
    // Added before the content so that it lies beneath it, and closed to touches so that it never
    // becomes the touched view.
    highlightView_ = make<UIView>();
    highlightView_->setBackgroundColor(UIInterfaceActionGroupView::highlightColor);
    highlightView_->setHidden(true);
    highlightView_->setUserInteractionEnabled(false);
    addSubview(highlightView_);

    if (const Ref<UIViewController>& content = action_->customContentViewController()) {
        // On this path titleLabel_ and imageView_ stay null, which is why setTitleFont tests the
        // label and layoutSubviews returns early.
        addSubview(content->view());
    } else {
        titleLabel_ = make<UILabel>();
        titleLabel_->setText(action_->title());
        titleLabel_->setFont(defaultTitleFont(action_->type()));
        // A colour set on the action wins; otherwise the type decides. The action is read once,
        // here, so a later change to its colours or image does not reach a row already built.
        titleLabel_->setTextColor(action_->_titleTextColor().value_or(defaultTitleColor(action_->type())));
        titleLabel_->setTextAlignment(action_->titleAlignment() == UIInterfaceActionTitleAlignment::leading
                                          ? NSTextAlignment::natural
                                          : NSTextAlignment::center);
        addSubview(titleLabel_);
        if (action_->trailingImage()) {
            imageView_ = make<UIImageView>(action_->trailingImage());
            imageView_->setTintColor(action_->_imageTintColor().value_or(defaultTitleColor(action_->type())));
            addSubview(imageView_);
        }
    }

    // Deeper than the recognizers of whatever shows the group, so a tap on a row is the row's.
    const auto tap = make<UITapGestureRecognizer>();
    // The group is the delegate so that its gestureRecognizerShouldReceiveTouch can turn away
    // touches on controls inside the row.
    tap->delegate = group_;
    tap_ = tap->addTarget([this](UIGestureRecognizer& gesture) {
        if (gesture.state() != UIGestureRecognizerState::ended)
            return;
        // The lock holds the group for the length of the call, and a tap that arrives after the
        // group is gone does nothing.
        if (const Ref<UIInterfaceActionGroupView> group = group_.lock())
            group->invoke(*this);
    });
    addGestureRecognizer(tap);
}

void UIInterfaceActionRowView::setTitleFont(const UIFont& font) {
    if (titleLabel_)
        titleLabel_->setFont(font);
}

void UIInterfaceActionRowView::setHighlighted(bool highlighted) {
    isHighlighted_ = highlighted;
    highlightView_->setHidden(!highlighted);
}

// Highlights at touch down, before the tap is recognized. Going through the group clears the other
// rows, and those of the groups shown with it.
void UIInterfaceActionRowView::touchesBegan(UITouch& touch) {
    if (const Ref<UIInterfaceActionGroupView> group = group_.lock();
        group && !liesInControl(touch.view(), *this))
        group->highlight(this);
}

// Once the row's action is being invoked, the highlight stays after the finger lifts; the
// completion made in invoke clears it.
void UIInterfaceActionRowView::touchesEnded(UITouch&) {
    if (const Ref<UIInterfaceActionGroupView> group = group_.lock();
        group && isHighlighted_ && !group->isInvoking_)
        group->highlight(nullptr);
}

void UIInterfaceActionRowView::touchesCancelled(UITouch&) {
    if (const Ref<UIInterfaceActionGroupView> group = group_.lock(); group && isHighlighted_)
        group->highlight(nullptr);
}

void UIInterfaceActionRowView::layoutSubviews() {
    UIView::layoutSubviews();
    const CGRect bounds = this->bounds();
    highlightView_->setFrame(bounds);
    if (const Ref<UIViewController>& content = action_->customContentViewController()) {
        content->view()->setFrame(bounds);
        return;
    }
    const CGFloat inset = UIInterfaceActionGroupView::rowContentInset;
    CGFloat trailing = inset;
    // For a row 300 by 57 and a 24 by 24 image with alignment insets of 2 on each side, the
    // aligned size is 20 by 20, x is 300 - 20 - 20 - 2 = 258 and y is 18.5 - 2 = 16.5. The visible
    // part then ends at 280, one inset from the edge.
    if (imageView_) {
        // The image is placed by its alignment rectangle, centred on the row's height.
        const Ref<UIImage>& image = action_->trailingImage();
        const UIEdgeInsets insets = image->alignmentRectInsets();
        const CGSize size = image->size();
        const CGFloat alignedHeight = size.height - insets.top - insets.bottom;
        const CGFloat alignedWidth = size.width - insets.left - insets.right;
        const CGFloat x = bounds.width() - inset - alignedWidth - insets.left;
        const CGFloat y = (bounds.height() - alignedHeight) / 2 - insets.top;
        imageView_->setFrame(mirrored({x, y, size.width, size.height}));
        // The room kept for the image includes a half-inset gap before it: 20 + 20 + 10 = 50 in
        // the example above.
        trailing = inset + alignedWidth + (alignedWidth > 0 ? inset / 2 : 0);
    }
    // A centred title gives up the same room on both sides, so it stays in the middle of the row
    // and not of the space left by the image: 50 to 250 in a row 300 wide. A leading title runs
    // from 20 to 250. The width is held at zero or more for very narrow rows.
    const bool centred = action_->titleAlignment() == UIInterfaceActionTitleAlignment::center;
    const CGFloat leading = centred ? trailing : inset;
    titleLabel_->setFrame(
        mirrored({leading, 0, std::max<CGFloat>(0, bounds.width() - leading - trailing), bounds.height()}));
}

// Reflects a frame about the row's vertical middle. In a row 300 wide, a frame from 258 to 282
// moves to 18 to 42.
CGRect UIInterfaceActionRowView::mirrored(CGRect frame) const {
    // Laid out left to right; a right-to-left row puts its image at the left and its title at the right.
    if (effectiveUserInterfaceLayoutDirection() != UIUserInterfaceLayoutDirection::rightToLeft)
        return frame;
    return {bounds().width() - frame.maxX(), frame.minY(), frame.width(), frame.height()};
}

// MARK: The group

UIInterfaceActionGroupView::UIInterfaceActionGroupView(
    Ref<UIInterfaceActionGroup> group, WeakRef<UIInterfaceActionHandlerInvocationDelegate> delegate)
    : group_(std::move(group)), delegate_(std::move(delegate)) {}

UIInterfaceActionGroupView::~UIInterfaceActionGroupView() = default;

void UIInterfaceActionGroupView::init() {
    UIView::init();
    setBackgroundColor(backgroundColor_);
    scrollView_ = make<UIScrollView>();
    scrollView_->setContentInsetAdjustmentBehavior(UIScrollView::ContentInsetAdjustmentBehavior::never);
    addSubview(scrollView_);
    // A separator is made before each row but the first, so separators_[i - 1] belongs above
    // rows_[i]; layoutSubviews relies on that pairing.
    for (const Ref<UIInterfaceAction>& action : group_->actions()) {
        if (!rows_.empty()) {
            const Ref<UIView> separator = newActionSeparatorView();
            separator->setUserInteractionEnabled(false);
            scrollView_->addSubview(separator);
            separators_.push_back(separator);
        }
        const auto row = make<UIInterfaceActionRowView>(action, *this);
        scrollView_->addSubview(row);
        rows_.push_back(row);
    }
}

// No font brings back the default of each row's type, in which cancel is heavier than the rest.
void UIInterfaceActionGroupView::_setVisualStyleOverrideTitleLabelFont(std::optional<UIFont> font) {
    titleFont_ = font;
    for (const Ref<UIInterfaceActionRowView>& row : rows_)
        row->setTitleFont(font ? *font : defaultTitleFont(row->action()->type()));
    invalidateIntrinsicContentSize();
}

void UIInterfaceActionGroupView::_setDrawsBackground(bool draws) {
    setBackgroundColor(draws ? backgroundColor_ : UIColor::clear());
}

void UIInterfaceActionGroupView::setSimultaneouslyPresentedGroupViews(
    const std::vector<Ref<UIInterfaceActionGroupView>>& views) {
    // The references are weak, so groups that list one another do not keep each other alive.
    simultaneous_.assign(views.begin(), views.end());
}

Ref<UIView> UIInterfaceActionGroupView::newActionSeparatorView() const {
    const auto separator = make<UIView>();
    separator->setBackgroundColor(separatorColor);
    return separator;
}

// A title row has a fixed height. Custom content is fitted with its width required and its height
// at the lowest fitting priority, so it reports the height it needs at that width; a result of 80
// is raised to 112, while 200 stands.
CGFloat UIInterfaceActionGroupView::rowHeightFor(const UIInterfaceActionRowView& row, CGFloat width) const {
    const Ref<UIViewController>& content = row.action()->customContentViewController();
    if (!content)
        return rowHeight;
    const CGSize fitting = content->view()->systemLayoutSizeFittingSize({width, 0}, UILayoutPriorityRequired,
                                                                        UILayoutPriorityFittingSizeLevel);
    return std::max(customContentMinimumHeight, fitting.height);
}

// Three title rows come to 3 * 57 + 2 * 0.5 = 172. No width is asked for, so the owner has to
// supply one.
CGSize UIInterfaceActionGroupView::intrinsicContentSize() const {
    CGFloat height = separators_.size() * hairline;
    // Rows of custom content grow taller as they narrow, so the height is asked for the width the group has.
    const CGFloat width = bounds().width() > 0 ? bounds().width() : unknownWidth;
    // Remembered so that layoutSubviews can tell when the height was measured for another width
    // and has to be asked for again.
    measuredWidth_ = width;
    for (const Ref<UIInterfaceActionRowView>& row : rows_)
        height += rowHeightFor(*row, width);
    return {UIViewNoIntrinsicMetric, height};
}

void UIInterfaceActionGroupView::layoutSubviews() {
    UIView::layoutSubviews();
    const CGRect bounds = this->bounds();
    if (bounds.width() != measuredWidth_)
        invalidateIntrinsicContentSize();
    scrollView_->setFrame(bounds);
    CGFloat y = 0;
    for (size_t index = 0; index < rows_.size(); ++index) {
        if (index > 0) {
            separators_[index - 1]->setFrame({0, y, bounds.width(), hairline});
            y += hairline;
        }
        // Uses the same rowHeightFor as the intrinsic size, so at equal widths the rows fill
        // exactly the height that was asked for.
        const CGFloat height = rowHeightFor(*rows_[index], bounds.width());
        rows_[index]->setFrame({0, y, bounds.width(), height});
        y += height;
    }
    // The content is as tall as the stacked rows, and the view bounces only when they exceed the
    // visible height.
    scrollView_->setContentSize({bounds.width(), y});
    scrollView_->setAlwaysBounceVertical(y > bounds.height());
}

bool UIInterfaceActionGroupView::gestureRecognizerShouldReceiveTouch(UIGestureRecognizer& recognizer,
                                                                     UITouch& touch) {
    // A control inside a custom row, such as a play button, takes its own taps.
    const UIView* row = recognizer.view();
    // The same test guards the highlight in touchesBegan, so a touch on such a control neither
    // highlights the row nor chooses it.
    return !row || !liesInControl(touch.view(), *row);
}

UIInterfaceAction* UIInterfaceActionGroupView::_highlightedAction() const {
    for (const Ref<UIInterfaceActionRowView>& row : rows_) {
        if (row->isHighlighted())
            return row->action().get();
    }
    return nullptr;
}

// Highlights one row and clears the rest; null clears them all.
void UIInterfaceActionGroupView::highlight(UIInterfaceActionRowView* chosen) {
    for (const Ref<UIInterfaceActionRowView>& row : rows_)
        row->setHighlighted(row.get() == chosen);
    // Clearing must stop here. The loop below calls highlight with null on other groups, and two
    // groups that list each other would otherwise call back and forth without end.
    if (!chosen)
        return;
    for (const WeakRef<UIInterfaceActionGroupView>& reference : simultaneous_) {
        const Ref<UIInterfaceActionGroupView> other = reference.lock();
        if (other && other.get() != this)
            other->highlight(nullptr);
    }
}

// Runs a row's action through the delegate, or directly when there is none. Further choices are
// ignored until the completion is called, so a delegate has to call it, even if it does so later.
void UIInterfaceActionGroupView::invoke(UIInterfaceActionRowView& row) {
    if (isInvoking_)
        return;
    // The handler may release whatever shows the group, so the group and the action are held until
    // this method returns.
    const Ref<UIInterfaceActionGroupView> keepAlive = retained(this);
    const Ref<UIInterfaceAction> action = row.action();
    // Set again here because a cancelled touch may have cleared it, and a taken-over gesture may
    // end on a row that was not highlighted.
    highlight(&row);
    isInvoking_ = true;
    // Holds the group weakly, since a delegate may keep the completion longer than the group
    // lives.
    const Block completion = weakly(this, [](UIInterfaceActionGroupView& self) {
        self.isInvoking_ = false;
        self.highlight(nullptr);
    });
    if (const auto delegate = delegate_.lock()) {
        delegate->interfaceActionInvokeActionHandler(*action, action->handler(), completion);
    } else {
        bool dismiss = false;
        // A custom-content action has an empty handler; the completion still runs and releases the
        // group for the next choice.
        if (action->handler())
            action->handler()(*action, &dismiss);
        completion();
    }
}

void UIInterfaceActionGroupView::beginTrackingSessionByTakingOverForSystemProvidedGestureRecognizer(
    UIGestureRecognizer& recognizer) {
    systemGesture_ =
        recognizer.addTarget(weakly(this, [](UIInterfaceActionGroupView& self, UIGestureRecognizer& gesture) {
            self.trackSystemGesture(gesture);
        }));
    // The finger is already down, so its present position is handled at once, without waiting for
    // the next change.
    trackSystemGesture(recognizer);
}

void UIInterfaceActionGroupView::trackSystemGesture(UIGestureRecognizer& recognizer) {
    if (!window())
        return;
    UIInterfaceActionRowView* under = nullptr;
    // Two coordinate spaces are needed. Row frames lie in the scroll view's content, while the
    // bounds test uses the group's own space and rules out rows scrolled out of sight. With the
    // content scrolled by 100, a finger 10 below the group's top is at 110, within the second
    // title row (57.5 to 114.5).
    const CGPoint location = recognizer.locationInView(scrollView_.get());
    if (bounds().contains(recognizer.locationInView(this))) {
        for (const Ref<UIInterfaceActionRowView>& row : rows_) {
            if (row->frame().contains(location))
                under = row.get();
        }
    }
    switch (recognizer.state()) {
    case UIGestureRecognizerState::began:
    case UIGestureRecognizerState::changed:
        // Moving off the rows clears the highlight once; after that nothing is lit and no more
        // calls are made.
        if (!isInvoking_ && (under || _highlightedAction()))
            highlight(under);
        break;
    case UIGestureRecognizerState::ended: {
        // Moved out before invoke, so a new session begun by the handler is stored in an empty
        // member and is not dropped when this one goes out of scope.
        const Subscription ending = std::move(systemGesture_);
        if (under)
            invoke(*under);
        else
            highlight(nullptr);
        break;
    }
    // Any other state, such as cancelled, ends the session without choosing a row.
    default: {
        const Subscription ending = std::move(systemGesture_);
        highlight(nullptr);
        break;
    }
    }
}

} // namespace platform
