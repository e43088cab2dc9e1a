/*
 * Keeps the tree of views, and finds the view under a point. Joining, leaving or changing a
 * superview goes through `moveToSuperview`, which relinks views and layers and then brings window,
 * traits, safe area and tint up to date before the final callbacks. `placeSubview` keeps
 * `subviews_` and the sublayers in the same order. A superview owns its subviews through
 * `subviews_`; the links back, `superview_` and a recognizer's `view_`, are reset by hand.
 */
#include "Platform/UI/Views/UIView.h"

#include "Platform/Foundation/Log.h"
#include "Platform/Foundation/NeverDestroyed.h"
#include "Platform/UI/Constraints/ViewConstraints.h"
#include "Platform/UI/Controllers/UIViewController.h"
#include "Platform/UI/Touches/UIGestureRecognizer.h"

namespace platform {
namespace {

// Anything fainter cannot be seen, so it should not be touched either.
constexpr CGFloat leastTouchableAlpha = 0.01;

} // namespace

UIView::UIView(CGRect frame) : UIView(make<CALayer>(frame)) {}

UIView::UIView(Ref<CALayer> layer)
    : layer_(std::move(layer)), constraints_(std::make_unique<ViewConstraints>(*this)) {
    // `viewOfLayer` depends on this link to get from a layer back to its view.
    layer_->setDelegate(this);
}

UIView::~UIView() {
    // The layer is reference counted and may outlive the view, so it must not keep a pointer to
    // it.
    layer_->setDelegate(nullptr);
    constraints_->viewWillBeDestroyed();
    for (const Ref<UIGestureRecognizer>& recognizer : gestureRecognizers_)
        recognizer->view_ = nullptr;
    // Subviews that are held elsewhere live on without a superview. They get no callbacks about
    // it.
    for (const Ref<UIView>& subview : subviews_) {
        subview->superview_ = nullptr;
        subview->layer_->removeFromSuperlayer();
    }
}

UIView::Hooks& UIView::hooks() {
    // Made on first use and not destroyed at exit. The default hooks call virtual methods, so
    // overrides run unless a hook is replaced.
    static NeverDestroyed<Hooks> hooks(Hooks{
        Hook<void(UIView&)>([](UIView& view) { view.didMoveToSuperview(); }),
        Hook<void(UIView&)>([](UIView& view) { view.didMoveToWindow(); }),
    });
    return *hooks;
}

bool UIView::isDescendantOfView(const UIView& view) const {
    return this == &view || (superview_ && superview_->isDescendantOfView(view));
}

size_t UIView::indexInSuperview() const {
    if (!superview_)
        return 0;
    const auto& siblings = superview_->subviews_;
    return static_cast<size_t>(std::ranges::find(siblings, this, &Ref<UIView>::get) - siblings.begin());
}

int UIView::_viewOrderRelativeToView(const UIView& view) const {
    if (&view == this)
        return 0;
    if (isDescendantOfView(view))
        return -1;
    if (view.isDescendantOfView(*this))
        return 1;
    std::vector<const UIView*> ancestors;
    for (const UIView* ancestor = this; ancestor; ancestor = ancestor->superview_)
        ancestors.push_back(ancestor);
    // Below the nearest ancestor they share, the places of the two branches among its subviews decide.
    for (const UIView* branch = &view; branch->superview_; branch = branch->superview_) {
        const auto shared = std::ranges::find(ancestors, branch->superview_);
        if (shared == ancestors.end())
            continue;
        // `shared` is never the first entry, which is this view: `view` would then be its
        // descendant, and that was answered above. If `view` lies in branch 0 and this view in
        // branch 2, the answer is −2.
        const UIView* ownBranch = *std::prev(shared);
        return branch->indexInSuperview() < ownBranch->indexInSuperview() ? -2 : 2;
    }
    return 0;
}

UIView* UIView::viewWithTag(int tag) {
    if (tag_ == tag)
        return this;
    // Depth first, so a match deep in an earlier subview wins over a later subview itself.
    for (const Ref<UIView>& subview : subviews_) {
        if (UIView* found = subview->viewWithTag(tag))
            return found;
    }
    return nullptr;
}

void UIView::addSubview(Ref<UIView> view) {
    insertSubview(std::move(view), subviews_.size());
}

void UIView::insertSubview(Ref<UIView> view, size_t index) {
    if (!view)
        return;
    // A cycle would make views own each other and the walks up through `superview_` endless.
    if (isDescendantOfView(*view))
        fatalError("A view cannot become a subview of itself or of its own descendant");
    // Reordering skips `moveToSuperview`, so none of its callbacks run.
    if (view->superview_ == this)
        placeSubview(view, index);
    else
        view->moveToSuperview(this, index);
}

void UIView::insertSubviewBelow(Ref<UIView> view, const UIView& sibling) {
    if (!view || sibling.superview_ != this)
        return addSubview(std::move(view));
    const size_t index = sibling.indexInSuperview();
    // The index counts places after `view` has been taken out. In A, B, C, putting A below C turns
    // index 2 into 1 and gives B, A, C.
    const bool leavesGapBelow = view->superview_ == this && view->indexInSuperview() < index;
    insertSubview(std::move(view), index - leavesGapBelow);
}

void UIView::insertSubviewAbove(Ref<UIView> view, const UIView& sibling) {
    if (!view || sibling.superview_ != this)
        return addSubview(std::move(view));
    const size_t index = sibling.indexInSuperview();
    // Equality covers a view put above itself, which then keeps its place.
    const bool leavesGapBelow = view->superview_ == this && view->indexInSuperview() <= index;
    insertSubview(std::move(view), index + 1 - leavesGapBelow);
}

void UIView::bringSubviewToFront(UIView& view) {
    if (view.superview_ == this)
        addSubview(retained(&view));
}

void UIView::sendSubviewToBack(UIView& view) {
    if (view.superview_ == this)
        insertSubview(retained(&view), 0);
}

void UIView::removeFromSuperview() {
    if (superview_)
        moveToSuperview(nullptr, 0);
}

/// Puts `view` into the lists of subviews and sublayers, or moves it there.
void UIView::placeSubview(const Ref<UIView>& view, size_t index) {
    // An index past the end means the last place, so bringing the frontmost view to the front
    // stops here.
    if (!subviews_.empty() && subviews_[std::min(index, subviews_.size() - 1)] == view)
        return;
    std::erase(subviews_, view);
    // Limited again, because the list may have just become shorter.
    index = std::min(index, subviews_.size());
    layer_->insertSublayer(view->layer_, index < subviews_.size() ? subviews_[index]->layer_.get() : nullptr);
    subviews_.insert(subviews_.begin() + static_cast<ptrdiff_t>(index), view);
}

void UIView::moveToSuperview(UIView* superview, size_t index) {
    // The old superview may hold the last reference, which is erased below, and callbacks may
    // release the new superview.
    const Ref<UIView> self = retained(this);
    const Ref<UIView> keepSuperviewAlive = retained(superview);
    // Taken before the links change, since the inherited tint depends on them.
    const UIColor previousTint = tintColor();

    willMoveToSuperview(superview);
    if (UIWindow* window = superview ? superview->window_ : nullptr; window != window_)
        announceComingWindow(window);
    if (superview_)
        superview_->willRemoveSubview(*this);
    // Checked again, because the callback may have taken the view out.
    if (superview_) {
        // Comes while `superview_` still names the old superview.
        constraints_->willLeaveSuperview();
        std::erase(superview_->subviews_, self);
        layer_->removeFromSuperlayer();
    }

    superview_ = superview;
    if (superview) {
        superview->placeSubview(self, index);
        constraints_->didJoinSuperview();
        // The ancestors flagged earlier were the old ones. Without this the new ones would pass
        // over the pending layout.
        if (hasPendingLayout())
            tellAncestorsOfPendingLayout();
    }

    // Looked up afresh, as the callbacks so far may have moved the superview to another window.
    UIWindow* window = superview ? superview->window_ : nullptr;
    const bool changesWindow = window != window_;
    // The whole subtree gets its window before the updates below, since `updateTraits` does
    // nothing without one.
    if (changesWindow)
        adoptWindow(window);
    updateTraits();
    updateSafeAreaInsets();
    if (tintColor() != previousTint)
        announceTintColor();
    // Comes after traits, safe area and tint, so that `didMoveToWindow` finds them up to date.
    if (changesWindow)
        announceNewWindow();
    hooks().didMoveToSuperview(*this);
}

void UIView::announceComingWindow(UIWindow* window) {
    if (controller_)
        controller_->viewWillMoveToWindow(window);
    willMoveToWindow(window);
    forEachSubview([&](UIView& subview) { subview.announceComingWindow(window); });
}

void UIView::adoptWindow(UIWindow* window) {
    window_ = window;
    // Traits belong to the old window. Clearing them also makes the next `updateTraits` see a
    // change, even if the new traits are the same.
    traits_.reset();
    for (const Ref<UIView>& subview : subviews_)
        subview->adoptWindow(window);
}

void UIView::announceNewWindow() {
    // The view hears before its controller here; in `announceComingWindow` the controller is
    // first.
    hooks().didMoveToWindow(*this);
    if (controller_)
        controller_->viewDidMoveToWindow();
    forEachSubview([](UIView& subview) { subview.announceNewWindow(); });
}

/// `visit` may rearrange the tree: views that have left by their turn are skipped.
void UIView::forEachSubview(const std::function<void(UIView&)>& visit) const {
    // The loop runs over a copy, which stays valid while `subviews_` changes and keeps the
    // subviews alive until it ends.
    for (const Ref<UIView>& subview : std::vector(subviews_)) {
        if (subview->superview_ == this)
            visit(*subview);
    }
}

UIView* UIView::hitTest(CGPoint point) {
    // An alpha of 0.005 lets the touch through to what lies behind, while 0.01 still takes it.
    // Refusing here refuses for all subviews too.
    if (!isUserInteractionEnabled_ || isHidden() || alpha() < leastTouchableAlpha || !pointInside(point))
        return nullptr;
    const CGAffineTransform placement = layer_->model().placementOfSublayers();
    // Subviews are listed back to front, so going backwards asks the frontmost first.
    for (size_t index = subviews_.size(); index-- > 0;) {
        UIView& subview = *subviews_[index];
        // Maps the subview into this view and inverts that. A subview scaled to nothing has no
        // inverse and is passed over.
        const auto intoSubview = subview.layer_->model().toSuperlayer().concatenating(placement).inverted();
        if (UIView* hit = intoSubview ? subview.hitTest(intoSubview->apply(point)) : nullptr)
            return hit;
    }
    return this;
}

void UIView::addGestureRecognizer(Ref<UIGestureRecognizer> recognizer) {
    if (recognizer->view_ == this)
        return;
    // A recognizer has one view at a time. Leaving the old one also cancels it.
    if (recognizer->view_)
        recognizer->view_->removeGestureRecognizer(*recognizer);
    recognizer->view_ = this;
    gestureRecognizers_.push_back(std::move(recognizer));
}

void UIView::removeGestureRecognizer(UIGestureRecognizer& recognizer) {
    if (recognizer.view_ != this)
        return;
    // The list may hold the last reference, and the recognizer is still needed after it is erased.
    const Ref<UIGestureRecognizer> removed = retained(&recognizer);
    std::erase(gestureRecognizers_, removed);
    // Cleared before `cancel`, so the recognizer has already left the view when it is cancelled.
    recognizer.view_ = nullptr;
    recognizer.cancel();
}

UIResponder* UIView::nextResponder() const {
    // A controller stands in the chain between its view and that view's superview.
    return controller_ ? static_cast<UIResponder*>(controller_) : superview_;
}

} // namespace platform
