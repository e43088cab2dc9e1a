#pragma once

#include "CorvelUI/Shell/Presentation/__UIDimmingView.h"
#include "Platform/UI/Presentation/UIPresentationController.h"
#include "Platform/UI/Scrolling/UIScrollView.h"

namespace corvel {

/// Presents a controller as a panel along the trailing edge, over a dimming view that covers the rest. The
/// panel's content gets a compact width. A pull of its scroll view drags it down and far enough dismisses
/// it, as does a tap beside it. A panel presented from a panel takes the dimming over. Owned by the
/// presented controller.
class _UISidePanelPresentationController : public UIPresentationController,
                                           public UIDimmingViewDelegate,
                                           public _UIScrollViewScrollObserver {
public:
    static constexpr CGFloat panelWidth = 416;
    /// How far from its top a scroll view still counts as at the top.
    static constexpr CGFloat scrollToTopTolerance = 1.1920928955078125e-07;

    _UISidePanelPresentationController(UIViewController& presented, UIViewController* presenting);

    UIModalPresentationStyle presentationStyle() const override;
    bool shouldRemovePresentersView() const override { return false; }
    CGRect frameOfPresentedViewInContainerView() const override;

    void presentationTransitionWillBegin() override;
    void presentationTransitionDidEnd(bool completed) override;
    void dismissalTransitionWillBegin() override;
    void dismissalTransitionDidEnd(bool completed) override;
    void containerViewDidLayoutSubviews() override;

    void dimmingViewWasTapped(__UIDimmingView& view) override;
    void _observeScrollViewDidScroll(UIScrollView& scrollView) override;

    /// The panel that this one is stacked on, if any.
    _UISidePanelPresentationController* _parentSidePanelPresentationController() const;

    const Ref<__UIDimmingView>& dimmingView() const { return dimmingView_; }
    void setDimmingView(Ref<__UIDimmingView> view) { dimmingView_ = std::move(view); }

private:
    UIScrollView* dismissalScrollView() const;
    void dismiss();

    CGFloat lastAppliedContentOffset_ = 0;
    bool lastWasDecelerating_ = false;
    bool dismissing_ = false;
    Ref<__UIDimmingView> dimmingView_;
};

} // namespace corvel
