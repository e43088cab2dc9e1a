#pragma once

#include "Platform/Graphics/UIFont.h"
#include "Platform/UI/Controls/UIImageView.h"
#include "Platform/UI/Controls/UILabel.h"
#include "Platform/UI/Presentation/UIInterfaceAction.h"
#include "Platform/UI/Scrolling/UIScrollView.h"
#include "Platform/UI/Touches/UIGestureRecognizer.h"

namespace platform {

class UIInterfaceActionRowView;

/// Shows the rows of one action group, one under the other with hairlines between, and scrolls them when it
/// is given less height than they need. A row highlights under the finger and, once chosen, is handed to the
/// invocation delegate. A press that began elsewhere, and is still down, can be taken over: the row under
/// that finger highlights, and lifting the finger there chooses it. Main thread only.
class UIInterfaceActionGroupView : public UIView, public UIGestureRecognizerDelegate {
public:
    static constexpr CGFloat rowHeight = 57;
    /// A row that shows a controller is at least this tall, whatever its view asks for.
    static constexpr CGFloat customContentMinimumHeight = 112;
    static constexpr CGFloat rowContentInset = 20;
    static constexpr UIColor separatorColor = UIColor::withWhite(0, 0.15);
    static constexpr UIColor backgroundColor_ = UIColor::withWhite(0.97);
    static constexpr UIColor highlightColor = UIColor::withWhite(0, 0.08);
    /// What the rows are measured at before the group has a width of its own.
    static constexpr CGFloat unknownWidth = 320;

    UIInterfaceActionGroupView(Ref<UIInterfaceActionGroup> group,
                               WeakRef<UIInterfaceActionHandlerInvocationDelegate> delegate);
    ~UIInterfaceActionGroupView() override;

    /// The font of every title row, in place of the platform's.
    void _setVisualStyleOverrideTitleLabelFont(std::optional<UIFont> font);
    /// Whether the group paints its own platter; off when it lies on a material of its owner's.
    void _setDrawsBackground(bool draws);

    /// The group views shown together with this one (this one may be among them): a row highlighted in one
    /// clears the highlight in the others.
    void setSimultaneouslyPresentedGroupViews(const std::vector<Ref<UIInterfaceActionGroupView>>& views);

    /// A hairline for the owner to put between this group and the one before it. Its thickness is the
    /// owner's to set.
    Ref<UIView> newActionSeparatorView() const;

    /// From now until `recognizer` ends, its finger drives the rows.
    void beginTrackingSessionByTakingOverForSystemProvidedGestureRecognizer(UIGestureRecognizer& recognizer);

    /// The row views, in the group's order.
    const std::vector<Ref<UIInterfaceActionRowView>>& _rowViews() const { return rows_; }
    UIScrollView& _scrollView() const { return *scrollView_; }
    /// The action whose row is highlighted now, if any.
    UIInterfaceAction* _highlightedAction() const;

    CGSize intrinsicContentSize() const override;

    bool gestureRecognizerShouldReceiveTouch(UIGestureRecognizer& recognizer, UITouch& touch) override;

protected:
    void init() override;
    void layoutSubviews() override;

private:
    friend class UIInterfaceActionRowView;

    CGFloat rowHeightFor(const UIInterfaceActionRowView& row, CGFloat width) const;
    void highlight(UIInterfaceActionRowView* row);
    void invoke(UIInterfaceActionRowView& row);
    void trackSystemGesture(UIGestureRecognizer& recognizer);

    const Ref<UIInterfaceActionGroup> group_;
    const WeakRef<UIInterfaceActionHandlerInvocationDelegate> delegate_;
    std::optional<UIFont> titleFont_;
    Ref<UIScrollView> scrollView_;
    std::vector<Ref<UIInterfaceActionRowView>> rows_;
    std::vector<Ref<UIView>> separators_;
    std::vector<WeakRef<UIInterfaceActionGroupView>> simultaneous_;
    Subscription systemGesture_;
    bool isInvoking_ = false;
    /// The width that the intrinsic height was last measured for.
    mutable CGFloat measuredWidth_ = 0;
};

/// One row of a group view: a title and a trailing image, or the view of the action's own controller.
class UIInterfaceActionRowView : public UIView {
public:
    UIInterfaceActionRowView(Ref<UIInterfaceAction> action, UIInterfaceActionGroupView& group);

    const Ref<UIInterfaceAction>& action() const { return action_; }
    UILabel* titleLabel() const { return titleLabel_.get(); }
    UIImageView* imageView() const { return imageView_.get(); }
    bool isHighlighted() const { return isHighlighted_; }
    void setHighlighted(bool highlighted);
    void setTitleFont(const UIFont& font);

    void touchesBegan(UITouch& touch) override;
    void touchesEnded(UITouch& touch) override;
    void touchesCancelled(UITouch& touch) override;

protected:
    void init() override;
    void layoutSubviews() override;

private:
    CGRect mirrored(CGRect frame) const;

    const Ref<UIInterfaceAction> action_;
    const WeakRef<UIInterfaceActionGroupView> group_;
    Ref<UILabel> titleLabel_;
    Ref<UIImageView> imageView_;
    Ref<UIView> highlightView_;
    Subscription tap_;
    bool isHighlighted_ = false;
};

} // namespace platform
