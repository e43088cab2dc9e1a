/*
 * Draws one table row and runs its sideways swipe. The setters store a value and ask for layout,
 * some by way of updateLooks, and layoutSubviews derives the frames from what is stored. A swipe
 * first passes gestureRecognizerShouldBegin, which builds the action buttons through
 * loadSwipeActions; swipeDidChange then moves swipeOffset_, and the reveal and close methods
 * settle it at either end. The gesture, the animations and the layout share swipeOffset_ and
 * actionViews_. init has to run before the setters that use the subviews it makes.
 */
#include "Platform/UI/Collections/UITableViewCell.h"

#include "Platform/Graphics/CGContext.h"
#include "Platform/UI/Controls/UILabel.h"
#include "Platform/UI/Touches/UIPanGestureRecognizer.h"
#include "Platform/UI/Touches/UITapGestureRecognizer.h"

#include <algorithm>

namespace platform {

namespace {

constexpr UIColor separatorColor = UIColor::tableSeparatorLightColor();
constexpr UIColor chevronColor = UIColor::withHex(0xc4c4c9);
constexpr CGSize chevronSize{8, 13};
constexpr CGFloat chevronLineWidth = 2;
constexpr UIColor selectionColor = UIColor::withHex(0xd1d1d6);
constexpr UIColor reorderGripColor = UIColor::withHex(0xa3a3a8);

/// A swipe that ends past this share of the actions' width opens them; a shorter one closes them.
constexpr double openingShare = 0.5;

/// Pulled past the actions, the content follows the finger only this much.
constexpr double rubberBanding = 0.3;

/// Three short bars, the grip that a person drags a row by.
class ReorderControl : public UIView {
public:
    using UIView::UIView;

protected:
    void drawRect(CGContext& context, CGRect) override {
        // The gap runs from middle to middle: the bars lie at -5, 0 and 5 points from the centre,
        // with 3.5 points clear between them.
        constexpr CGFloat barWidth = 18, barHeight = 1.5, gap = 5;
        const CGPoint middle = bounds().center();
        for (int bar = -1; bar <= 1; ++bar)
            context.fill(CGRect::around({middle.x, middle.y + bar * gap}, {barWidth, barHeight}),
                         reorderGripColor);
    }
};

} // namespace

UITableViewCell::~UITableViewCell() = default;

void UITableViewCell::init() {
    UIView::init();
    setClipsToBounds(true);
    selectedBackgroundView_ = make<UIView>();
    selectedBackgroundView_->setBackgroundColor(selectionColor);
    selectedBackgroundView_->setHidden(true);
    addSubview(selectedBackgroundView_);
    contentView_ = make<UIView>();
    addSubview(contentView_);
    separator_ = make<UIView>();
    separator_->setBackgroundColor(separatorColor);
    addSubview(separator_);
    topSeparator_ = make<UIView>();
    topSeparator_->setBackgroundColor(separatorColor);
    topSeparator_->setHidden(true);
    addSubview(topSeparator_);

    reorderControl_ = make<ReorderControl>();
    reorderControl_->setHidden(true);
    reorderControl_->setNeedsDisplay();
    addSubview(reorderControl_);
    reorderPan_ = make<UIPanGestureRecognizer>();
    // The handler is looked up when the pan reports, so reorderHandler may be set or replaced
    // after init.
    subscriptions_.push_back(
        reorderPan_->addTarget(weakly(this, [](UITableViewCell& self, UIGestureRecognizer&) {
            if (self.reorderHandler)
                self.reorderHandler(*self.reorderPan_);
        })));
    reorderControl_->addGestureRecognizer(reorderPan_);

    swipe_ = make<UIPanGestureRecognizer>();
    subscriptions_.push_back(swipe_->addTarget(
        weakly(this, [](UITableViewCell& self, UIGestureRecognizer&) { self.swipeDidChange(); })));
    addGestureRecognizer(swipe_);
}

void UITableViewCell::setSeparatorStyle(UITableViewCellSeparatorStyle style) {
    separatorStyle_ = style;
    updateLooks();
}

void UITableViewCell::setSeparatorInset(UIEdgeInsets inset) {
    if (std::exchange(separatorInset_, inset) != inset)
        setNeedsLayout();
}

void UITableViewCell::setSelectionStyle(UITableViewCellSelectionStyle style) {
    selectionStyle_ = style;
    updateLooks();
}

// Goes by the flag it is given and not by isEditing_, so a caller can measure a state that the row
// is not in. With the control showing, a row 320 wide leaves 276.
CGRect UITableViewCell::_contentRectForEditingState(bool editing) const {
    const bool showsControl = showsReorderControl_ && (editing || allowsReorderingWhenNotEditing_);
    const CGRect whole = bounds();
    return {whole.minX(), whole.minY(), whole.width() - (showsControl ? reorderControlWidth : 0),
            whole.height()};
}

Ref<UIImage> UITableViewCell::_disclosureChevronImage(bool highlighted) {
    const auto draw = [](UIColor color) {
        return UIImage::render(chevronSize, 0, [color](CGContext& context) {
            // Half the line's width plus half a point keeps the stroke within the image: the inset
            // is 1.5, so the path runs from (1.5, 1.5) over (6.5, 6.5) to (1.5, 11.5).
            const CGFloat inset = chevronLineWidth / 2 + 0.5;
            CGPath path;
            path.moveTo({inset, inset});
            path.addLineTo({chevronSize.width - inset, chevronSize.height / 2});
            path.addLineTo({inset, chevronSize.height - inset});
            context.stroke(path,
                           {.color = color, .lineWidth = chevronLineWidth, .lineCap = CGLineCap::round});
        });
    };
    static const Ref<UIImage> plain = draw(chevronColor), white = draw(UIColor::white());
    return highlighted ? white : plain;
}

void UITableViewCell::_setDrawsSeparatorAtTopOfSection(bool draws) {
    if (std::exchange(drawsTopSeparator_, draws) != draws)
        setNeedsLayout();
}

void UITableViewCell::_setDrawsSeparatorAtBottomOfSection(bool draws) {
    if (std::exchange(drawsBottomSeparator_, draws) != draws)
        setNeedsLayout();
}

void UITableViewCell::_setIsLastRowOfSection(bool last) {
    if (isLastRowOfSection_ == last)
        return;
    isLastRowOfSection_ = last;
    setNeedsLayout();
}

void UITableViewCell::setSelected(bool selected) {
    isSelected_ = selected;
    updateLooks();
}

void UITableViewCell::setHighlighted(bool highlighted) {
    isHighlighted_ = highlighted;
    updateLooks();
}

void UITableViewCell::setEditing(bool editing) {
    // Set before the swipe is closed, because closing an open row lays it out at once, and that
    // layout asks whether the reorder control is visible.
    isEditing_ = editing;
    if (editing)
        _closeSwipeActions(false);
    updateLooks();
}

void UITableViewCell::setShowsReorderControl(bool shows) {
    showsReorderControl_ = shows;
    updateLooks();
}

void UITableViewCell::_setAllowsReorderingWhenNotEditing(bool allows) {
    allowsReorderingWhenNotEditing_ = allows;
    updateLooks();
}

bool UITableViewCell::_isReorderControlVisible() const {
    return showsReorderControl_ && (isEditing_ || allowsReorderingWhenNotEditing_);
}

void UITableViewCell::prepareForReuse() {
    // Not animated, so the old row's buttons are gone before the cell shows another. Editing,
    // separator and reorder settings stay as they were.
    _closeSwipeActions(false);
    isSelected_ = isHighlighted_ = false;
    updateLooks();
}

void UITableViewCell::updateLooks() {
    selectedBackgroundView_->setHidden(selectionStyle_ == UITableViewCellSelectionStyle::none ||
                                       !(isSelected_ || isHighlighted_));
    reorderControl_->setHidden(!_isReorderControlVisible());
    setNeedsLayout();
}

void UITableViewCell::layoutSubviews() {
    UIView::layoutSubviews();
    const CGRect whole = bounds();
    // One pixel of the screen, 0.5 points at a scale of 2. The lower bound of 1 keeps a scale of 0
    // from dividing by zero.
    const CGFloat hairline = 1 / std::max<CGFloat>(1, traitCollection().displayScale);
    const CGFloat reorderWidth = _isReorderControlVisible() ? reorderControlWidth : 0;
    // Laid out left to right, then mirrored for a row that reads right to left: there the reorder control
    // and the swipe actions are on the left, and a swipe moves the content to the right.
    const bool mirrored = isRightToLeft();
    // Mirrors a frame about the middle of the row: in a row from 0 to 320, a reorder control at
    // 276 to 320 lands at 0 to 44.
    const auto place = [&](CGRect frame) {
        return mirrored ? CGRect{whole.minX() + whole.maxX() - frame.maxX(), frame.minY(), frame.width(),
                                 frame.height()}
                        : frame;
    };
    const CGRect content{whole.minX() - swipeOffset_, whole.minY(), whole.width() - reorderWidth,
                         whole.height()};
    contentView_->setFrame(place(content));
    selectedBackgroundView_->setFrame(place(whole.offsetBy(-swipeOffset_, 0)));
    reorderControl_->setFrame(
        place({whole.maxX() - reorderWidth - swipeOffset_, whole.minY(), reorderWidth, whole.height()}));

    const bool separates = separatorStyle_ != UITableViewCellSeparatorStyle::none && whole.height() > 0;
    const bool bottomVisible = separates && (!isLastRowOfSection_ || drawsBottomSeparator_);
    // The insets are leading and trailing: a row that reads right to left is separated from the right.
    const CGFloat leading = isLastRowOfSection_ ? 0 : separatorInset_.left;
    // With the default insets the line of an inner row starts 16 points from the left or,
    // mirrored, ends 16 points before the right edge. It does not follow a swipe.
    const CGFloat left = isRightToLeft() ? separatorInset_.right : leading;
    const CGFloat right = isRightToLeft() ? leading : separatorInset_.right;
    separator_->setHidden(!bottomVisible);
    separator_->setFrame(
        {whole.minX() + left, whole.maxY() - hairline, whole.width() - left - right, hairline});
    topSeparator_->setHidden(!(separates && drawsTopSeparator_));
    topSeparator_->setFrame({whole.minX(), whole.minY(), whole.width(), hairline});

    // The actions fill what the content has uncovered, each an equal share.
    const CGFloat revealed = std::max<CGFloat>(0, swipeOffset_);
    // Two actions at an offset of 100 get 50 points each; in a row 320 wide they start at 220 and
    // 270. The test for no buttons avoids a division by zero.
    const CGFloat share = actionViews_.empty() ? 0 : revealed / static_cast<CGFloat>(actionViews_.size());
    for (size_t index = 0; index < actionViews_.size(); ++index) {
        UIView& button = *actionViews_[index];
        button.setFrame(place({whole.maxX() - revealed + share * static_cast<CGFloat>(index), whole.minY(),
                               share, whole.height()}));
        // The title stays at the leading side of its button while a longer pull stretches it.
        const CGFloat titleWidth = std::max(share, swipeActionWidth);
        // Below a share of 80 points the label is wider than its button, which clips it. Mirrored
        // at a share of 50 it starts at -30, so that the right edges meet.
        for (const auto& title : button.subviews())
            title->setFrame({mirrored ? share - titleWidth : 0, 0, titleWidth, whole.height()});
    }
}

// MARK: Swipe actions

bool UITableViewCell::gestureRecognizerShouldBegin(UIGestureRecognizer& recognizer) {
    if (&recognizer != swipe_.get())
        return UIView::gestureRecognizerShouldBegin(recognizer);
    if (isEditing_)
        return false;
    // Only a drag mostly sideways: an upward or downward one scrolls the list.
    const CGPoint translation = swipe_->translationInView(this);
    if (std::abs(translation.x) <= std::abs(translation.y))
        return false;
    const bool towardsLeading = isRightToLeft() ? translation.x > 0 : translation.x < 0;
    // An open row takes a swipe either way, so that it can be closed. A closed one takes it
    // towards the leading side alone, and the provider is asked last because loading replaces the
    // buttons; without actions the swipe does not begin.
    return _isShowingSwipeActions() || (towardsLeading && loadSwipeActions());
}

bool UITableViewCell::loadSwipeActions() {
    actions_ =
        trailingSwipeActionsProvider ? trailingSwipeActionsProvider() : std::vector<Ref<UISwipeAction>>{};
    for (const auto& view : actionViews_)
        view->removeFromSuperview();
    actionViews_.clear();
    for (const auto& action : actions_) {
        auto button = make<UIView>();
        button->setBackgroundColor(action->backgroundColor());
        button->setClipsToBounds(true);
        auto label = make<UILabel>();
        label->setText(action->title());
        label->setTextColor(UIColor::white());
        label->setFont(UIFont::systemFont(15, UIFontWeight::medium));
        label->setTextAlignment(NSTextAlignment::center);
        button->addSubview(label);
        auto tap = make<UITapGestureRecognizer>();
        subscriptions_.push_back(tap->addTarget(
            weakly(this, [action = WeakRef<UISwipeAction>(action),
                          button = weak(button.get())](UITableViewCell& self, UIGestureRecognizer&) {
                // Held strongly for the rest of the tap, since closing the row clears actions_ and
                // could release the action while it is still in use. If either is gone, the tap
                // does nothing.
                const auto chosen = action.lock();
                const auto source = button.lock();
                if (!chosen || !source)
                    return;
                chosen->perform(*source);
                if (chosen->resetsSwipedRow())
                    self._closeSwipeActions(true);
            })));
        button->addGestureRecognizer(tap);
        // Goes beneath the other subviews, so the content covers the button until it slides aside.
        insertSubview(button, 0);
        actionViews_.push_back(std::move(button));
    }
    return !actions_.empty();
}

CGFloat UITableViewCell::revealedWidth() const {
    return swipeActionWidth * static_cast<CGFloat>(actionViews_.size());
}

void UITableViewCell::setSwipeOffset(CGFloat offset) {
    swipeOffset_ = offset;
    setNeedsLayout();
    // Laying out now puts the new frames inside the caller's animation block; in a later pass they
    // would jump instead of moving.
    layoutIfNeeded();
}

void UITableViewCell::swipeDidChange() {
    switch (swipe_->state()) {
    case UIGestureRecognizerState::began:
        // The translation counts from where the pan began, so a swipe on an open row adds to this
        // offset; from 0 the row would jump shut.
        swipeStartOffset_ = swipeOffset_;
        break;
    case UIGestureRecognizerState::changed: {
        // How far the finger has gone towards the trailing edge.
        const CGFloat trailingwards = swipe_->translationInView(this).x * (isRightToLeft() ? -1 : 1);
        // Read left to right with two actions, full is 160. From an open row, 50 points further
        // left want 210 and give 160 + 50 * 0.3 = 175; 200 points to the right want -40 and give
        // 0.
        const CGFloat wanted = swipeStartOffset_ - trailingwards;
        const CGFloat full = revealedWidth();
        setSwipeOffset(wanted <= full ? std::max<CGFloat>(0, wanted)
                                      : full + (wanted - full) * rubberBanding);
        break;
    }
    case UIGestureRecognizerState::ended:
        // With two actions the limit is 80 points; a swipe that ends at exactly 80 closes the row.
        if (swipeOffset_ > revealedWidth() * openingShare)
            _revealTrailingSwipeActions(true);
        else
            _closeSwipeActions(true);
        break;
    case UIGestureRecognizerState::cancelled:
    case UIGestureRecognizerState::failed:
        _closeSwipeActions(true);
        break;
    default:
        break;
    }
}

void UITableViewCell::_revealTrailingSwipeActions(bool animated) {
    if (actionViews_.empty() && !loadSwipeActions())
        return;
    const auto open = [this] { setSwipeOffset(revealedWidth()); };
    animated ? UIView::animate(0.25, open) : open();
}

void UITableViewCell::_closeSwipeActions(bool animated) {
    if (actionViews_.empty() && swipeOffset_ == 0)
        return;
    // Emptied before the layout in close, so an unanimated close no longer arranges buttons that
    // are about to go.
    const auto views = std::exchange(actionViews_, {});
    const auto close = [this] { setSwipeOffset(0); };
    const auto removeActions = [views](bool) {
        for (const auto& view : views)
            view->removeFromSuperview();
    };
    if (animated) {
        // Put back for the animation, whose layout has to shrink the buttons while the content
        // slides back.
        actionViews_ = views;
        UIView::animate(0.25, close, [weakSelf = weak(this), removeActions](bool finished) {
            const auto self = weakSelf.lock();
            // A new swipe may have pulled the row open during the animation; the offset is then
            // above 0 and the buttons stay.
            if (self && self->swipeOffset_ == 0) {
                self->actionViews_.clear();
                removeActions(finished);
            }
        });
    } else {
        close();
        removeActions(true);
    }
    // The buttons refer to their actions weakly, so a tap during the closing animation does
    // nothing unless someone else still holds the action.
    actions_.clear();
}

} // namespace platform
