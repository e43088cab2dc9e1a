/*
 * Keeps a window's root view, traits and safe area in step with its frame, and tells the
 * application when its visibility or level changes. A window starts hidden; the root controller's
 * view goes in once there is both a controller and a shown window, whichever comes last. A change
 * of frame made through the transition first warns the root controller, then applies the new
 * shape, and runs the handlers that the controller queued around the layout. Layout and trait
 * changes pass through a shared set of hooks.
 */
#include "Platform/UI/Application/UIWindow.h"

#include "Platform/Foundation/NeverDestroyed.h"
#include "Platform/UI/Application/UIApplication.h"
#include "Platform/UI/Application/UIScreen.h"
#include "Platform/UI/Controllers/UIViewController.h"
#include "Platform/UI/Scrolling/UIScrollView.h"

#include <ranges>

namespace platform {
namespace {

/// Coordinates a change of size or traits. The window takes its new shape at once, so nothing animates.
class ResizeCoordinator : public Object, public UIViewControllerTransitionCoordinator {
public:
    bool isAnimated() const override { return false; }
    bool isInteractive() const override { return false; }
    bool isCancelled() const override { return false; }
    TimeInterval transitionDuration() const override { return 0; }

    void animateAlongsideTransition(Handler animation, Handler completion) override {
        animations_.push_back(std::move(animation));
        completions_.push_back(std::move(completion));
    }

    void runAnimations() { run(animations_); }
    void runCompletions() { run(completions_); }

private:
    void run(std::vector<Handler>& handlers) {
        // The list is emptied before its handlers run, so one that queues another does not disturb
        // the loop; the newcomer is not part of this pass. A completion queued by an animation
        // handler still runs, since completions come later. Empty handlers are skipped.
        for (const Handler& handler : std::exchange(handlers, {})) {
            if (handler)
                handler(this);
        }
    }

    std::vector<Handler> animations_;
    std::vector<Handler> completions_;
};

/// The frontmost shown scroll view in `view`'s tree whose width spans `x`, in the window's coordinates.
UIScrollView* frontmostScrollViewInColumn(UIView& view, CGFloat x) {
    if (view.isHidden() || view.alpha() <= 0)
        return nullptr;
    // Later subviews lie in front, hence the reverse order. Subviews are asked before the view
    // itself, so a list nested in another scroll view wins over the one around it.
    for (const Ref<UIView>& subview : std::views::reverse(view.subviews())) {
        if (UIScrollView* found = frontmostScrollViewInColumn(*subview, x))
            return found;
    }
    auto* scrollView = dynamic_cast<UIScrollView*>(&view);
    if (!scrollView)
        return nullptr;
    // A shelf that only scrolls sideways is not what runs down through the column.
    const UIEdgeInsets inset = scrollView->adjustedContentInset();
    const CGSize size = scrollView->bounds().size;
    // A shelf 320 by 100 with content 900 by 100 and no insets is passed over; with content 900 by
    // 400 it also scrolls down and counts.
    const bool scrollsOnlySideways =
        scrollView->contentSize().width + inset.left + inset.right > size.width &&
        scrollView->contentSize().height + inset.top + inset.bottom <= size.height;
    const CGRect inWindow = scrollView->convertRectToView(scrollView->bounds(), nullptr);
    // The right edge is left out, so of two lists side by side, 0 to 160 and 160 to 320, x = 160
    // belongs to the second. Height plays no part.
    return !scrollsOnlySideways && inWindow.minX() <= x && x < inWindow.maxX() ? scrollView : nullptr;
}

} // namespace

UIWindow::UIWindow() : UIWindow(UIScreen::main().bounds()) {}

UIWindow::UIWindow(CGRect frame) : UIView(frame) {
    window_ = this;
}

UIWindow::~UIWindow() {
    // The root controller's views hear that they leave; no view may go on pointing here.
    while (!subviews().empty())
        subviews().back()->removeFromSuperview();
}

UIWindow::WindowHooks& UIWindow::windowHooks() {
    using Traits = const std::optional<UITraitCollection>&;
    // By default nothing more happens after init, and the other two hooks call the window's own
    // methods. Layout and trait announcements reach those methods only through here.
    static NeverDestroyed<WindowHooks> hooks(WindowHooks{
        Hook<void(UIWindow&)>([](UIWindow&) {}),
        Hook<void(UIWindow&)>([](UIWindow& window) { window.layoutSubviews(); }),
        Hook<void(UIWindow&, Traits)>(
            [](UIWindow& window, Traits previous) { window.traitCollectionDidChange(previous); }),
    });
    return *hooks;
}

void UIWindow::init() {
    UIView::init();
    // Set on the layer directly, because setHidden would report to the application while the
    // window is still being set up.
    layer().setHidden(true);
    traits_ = inheritedTraits();
    safeAreaInsets_ = inheritedSafeAreaInsets();
    auto& allWindows = UIApplication::shared().allWindows_;
    // The list holds weak references, so entries of windows that are gone are swept out whenever a
    // new one joins.
    std::erase_if(allWindows, [](const WeakRef<UIWindow>& window) { return window.expired(); });
    allWindows.push_back(weak(this));
    // Comes last, so that the hook finds the traits, the safe area and the registration in place.
    windowHooks().didInitialize(*this);
}

UIScreen& UIWindow::screen() const {
    return UIScreen::main();
}

void UIWindow::setRootViewController(Ref<UIViewController> controller) {
    // Holding the old controller here keeps it alive until its view has left the window. A view
    // that was never loaded is not loaded just to be removed.
    const Ref<UIViewController> previous = std::exchange(rootViewController_, std::move(controller));
    if (previous == rootViewController_)
        return;
    if (previous && previous->isViewLoaded())
        previous->view()->removeFromSuperview();
    if (!isHidden())
        installRootView();
}

void UIWindow::installRootView() {
    // A window that is hidden and shown again still contains its root view, which then keeps its
    // frame and place.
    if (!rootViewController_ || rootViewController_->view()->window() == this)
        return;
    const Ref<UIView> view = rootViewController_->view();
    view->setFrame(bounds());
    view->setAutoresizingMask(UIViewAutoresizing::flexibleSize);
    // Index 0 puts it behind whatever was added to the window before.
    insertSubview(view, 0);
}

void UIWindow::setWindowLevel(CGFloat level) {
    level_ = level;
    UIApplication::shared().windowDidChange(*this);
}

bool UIWindow::isKeyWindow() const {
    return UIApplication::shared().keyWindow() == this;
}

void UIWindow::makeKeyAndVisible() {
    // Set before showing, so that the application already finds this window as key when setHidden
    // reports the change.
    UIApplication::shared().keyWindow_ = weak(this);
    setHidden(false);
}

void UIWindow::setHidden(bool hidden) {
    if (hidden == isHidden())
        return;
    // The application keeps shown windows alive, and hiding may end that; this reference lasts
    // until the method is done.
    const Ref<UIWindow> keepAlive = retained(this);
    UIView::setHidden(hidden);
    UIApplication::shared().windowDidChange(*this);
    if (!hidden)
        installRootView();
}

void UIWindow::transitionToFrame(CGRect newFrame) {
    const Ref<UIWindow> keepAlive = retained(this);
    const auto coordinator = make<ResizeCoordinator>();
    const UITraitCollection traits = UITraitCollection::forWindowOfSize(newFrame.size);
    const bool resizes = newFrame.size != bounds().size;
    // The controller is told before the frame changes, so it can still measure the old layout and
    // queue handlers. A window that only moves gets no size call and no forced layout, but its
    // safe area is worked out again.
    if (const Ref<UIViewController> root = rootViewController_; root && root->isViewLoaded()) {
        if (traits != traits_)
            root->willTransitionToTraitCollection(traitCollection().merging(traits), *coordinator);
        if (resizes)
            root->viewWillTransitionToSize(newFrame.size, *coordinator);
    }

    setFrame(newFrame);
    updateTraits();
    updateSafeAreaInsets();
    // Runs once the new frame, traits and insets are in place but before layout, so what the
    // handlers change is covered by the same pass; completions then see the finished layout.
    coordinator->runAnimations();
    if (resizes)
        layoutIfNeeded();
    coordinator->runCompletions();
}

void UIWindow::_scrollToTopViewsUnderScreenPointIfNecessary(CGPoint point,
                                                            const std::function<void(bool)>& resultHandler) {
    // A touch at the top of the screen concerns the frontmost list that runs down through its column,
    // whatever lies between that list and the top.
    UIScrollView* scrollView = frontmostScrollViewInColumn(*this, convertPointFromScreen(point).x);
    bool didScroll = false;
    if (scrollView) {
        // Rest at the top is minus the inset: with an inset of 64 it is -64. An offset of -63.7
        // counts as there already, while -60 scrolls. The sideways offset is kept.
        const CGPoint top{scrollView->contentOffset().x, -scrollView->adjustedContentInset().top};
        if (std::abs(scrollView->contentOffset().y - top.y) > 0.5) {
            scrollView->setContentOffsetAnimated(top, true);
            didScroll = true;
        }
    }
    if (resultHandler)
        resultHandler(didScroll);
}

void UIWindow::boundsDidChange(CGRect) {
    updateTraits();
}

UITraitCollection UIWindow::inheritedTraits() const {
    return UITraitCollection::forWindowOfSize(bounds().size);
}

UIEdgeInsets UIWindow::inheritedSafeAreaInsets() const {
    // Uses the frame rather than the bounds, because it matters where on the screen the window
    // lies.
    return insetsReaching(frame(), screen().bounds().size, UIApplication::shared().screenSafeAreaInsets());
}

void UIWindow::performLayoutSubviews() {
    windowHooks().layoutSubviews(*this);
}

void UIWindow::announceTraits(const std::optional<UITraitCollection>& previous) {
    windowHooks().traitCollectionDidChange(*this, previous);
}

} // namespace platform
