/*
 * Ties a controller's view, children, appearance, traits and saved state together. The view is
 * loaded on first use, and from then on its moves in and out of a window drive the appearance
 * callbacks through startAppearanceChange and finishAppearanceChange. A container can take over
 * with beginAppearanceTransition and endAppearanceTransition, during which window moves are mostly
 * ignored for it and its descendants. Changes run from parent to child over a copy of children_,
 * because the callbacks may add or remove children. Children are owned, while the links back to
 * parent, presenter and controller are plain pointers that have to be cleared by hand.
 */
#include "Platform/UI/Controllers/UIViewController.h"

#include "Platform/UI/Application/UIApplication.h"
#include "Platform/UI/Application/UIScreen.h"
#include "Platform/UI/Controllers/UINavigationController.h"

namespace platform {

UIViewController::~UIViewController() {
    // The view and the children may be held by others and live on, so their plain pointers to this
    // controller must go first.
    if (view_)
        view_->controller_ = nullptr;
    for (const Ref<UIViewController>& child : children_)
        child->parent_ = nullptr;
    // What it presents may outlive it in someone else's hands.
    if (presented_ && presented_->presenting_ == this)
        presented_->presenting_ = nullptr;
}

const Ref<UIView>& UIViewController::view() {
    if (view_)
        return view_;
    // Setting a view up is not a change that anyone should see happen.
    UIView::performWithoutAnimation([this] {
        // setView fills view_ during loadView, so viewDidLoad can call view() without loading
        // again. A loadView that calls view() before setView would start over without end.
        loadView();
        if (!view_)
            fatalError(className() + "::loadView did not set a view");
        viewDidLoad();
    });
    return view_;
}

void UIViewController::loadView() {
    const auto view = make<UIView>(UIScreen::main().bounds());
    view->setAutoresizingMask(UIViewAutoresizing::flexibleSize);
    setView(view);
}

void UIViewController::setView(Ref<UIView> view) {
    // The old view may still be held elsewhere and must stop pointing here. The new view must not
    // be null, as it is used at once.
    if (view_)
        view_->controller_ = nullptr;
    view_ = std::move(view);
    view_->controller_ = this;
    view_->updateSafeAreaInsets();
}

CGFloat UIViewController::_horizontalContentMarginForView(const UIView& view) {
    constexpr CGFloat widestNarrowView = 400;
    // The limit itself still counts as narrow: 400 gives 16, and 401 gives 20.
    return view.bounds().width() > widestNarrowView ? 20 : 16;
}

void UIViewController::setAdditionalSafeAreaInsets(UIEdgeInsets insets) {
    additionalSafeAreaInsets_ = insets;
    // Before the view is loaded the insets are just stored; setView has the safe area worked out
    // when the view arrives.
    if (view_)
        view_->updateSafeAreaInsets();
}

void UIViewController::setTitle(std::string title) {
    title_ = std::move(title);
    navigationItem().setTitle(title_);
    // A tab without an item shows the title, so a new title counts as a change of the item. With
    // an item of its own, the tab does not depend on the title.
    if (!tabBarItem_)
        didChange("tabBarItem");
}

void UIViewController::setTabBarItem(Ref<UITabBarItem> item) {
    tabBarItem_ = std::move(item);
    didChange("tabBarItem");
}

UINavigationItem& UIViewController::navigationItem() {
    if (!navigationItem_)
        navigationItem_ = make<UINavigationItem>();
    return *navigationItem_;
}

UINavigationController* UIViewController::navigationController() const {
    // The search starts at the parent, so a navigation controller does not find itself. It ends at
    // the nearest one, or with null at the top.
    auto* controller = dynamic_cast<UINavigationController*>(parent_);
    return controller || !parent_ ? controller : parent_->navigationController();
}

void UIViewController::addChildViewController(Ref<UIViewController> child) {
    // Adding a child twice neither moves it in the list nor tells it anything.
    if (child->parent_ == this)
        return;
    // The old parent lets go before the new one is set, so a controller is never in two lists. The
    // child parameter keeps it alive in between.
    if (child->parent_) {
        child->willMoveToParentViewController(nullptr);
        child->removeFromParentViewController();
    }
    child->willMoveToParentViewController(this);
    child->parent_ = this;
    children_.push_back(std::move(child));
}

void UIViewController::removeFromParentViewController() {
    if (!parent_)
        return;
    // The parent's list may hold the last reference; without this one, the erase could destroy the
    // controller before it hears that it moved.
    const Ref<UIViewController> self = retained(this);
    // parent_ is cleared as the list is reached, so the callback below already finds no parent.
    std::erase(std::exchange(parent_, nullptr)->children_, self);
    didMoveToParentViewController(nullptr);
}

void UIViewController::setEditing(bool editing, bool /*animated*/) {
    editing_ = editing;
}

void UIViewController::beginAppearanceTransition(bool isAppearing, bool animated) {
    // Set before the callbacks, so that views moved into or out of the window by them do not start
    // an appearance change of their own.
    hasBegunTransition_ = true;
    startAppearanceChange(isAppearing, animated);
}

void UIViewController::endAppearanceTransition() {
    hasBegunTransition_ = false;
    finishAppearanceChange();
}

bool UIViewController::isInExplicitTransition() const {
    return hasBegunTransition_ || (parent_ && parent_->isInExplicitTransition());
}

void UIViewController::startAppearanceChange(bool isAppearing, bool animated) {
    // A second call in the same direction does nothing, so viewWillAppear is not repeated. A
    // change of direction midway passes: appearing turns into disappearing, and viewDidAppear is
    // left out.
    if (isAppearing == (appearance_ == Appearance::appearing || appearance_ == Appearance::appeared))
        return;
    const Ref<UIViewController> keepAlive = retained(this);
    // The test of the children below needs view_, and a container may begin a transition before
    // the view was ever asked for.
    loadViewIfNeeded();
    appearance_ = isAppearing ? Appearance::appearing : Appearance::disappearing;
    isAppearanceAnimated_ = animated;
    if (isAppearing)
        viewWillAppear(animated);
    else
        viewWillDisappear(animated);
    for (const Ref<UIViewController>& child : std::vector(children_)) {
        // Children whose view is not loaded or lies elsewhere are left alone, and their views are
        // not loaded for this.
        if (child->view_ && child->view_->isDescendantOfView(*view_))
            child->startAppearanceChange(isAppearing, animated);
    }
}

void UIViewController::finishAppearanceChange() {
    const Ref<UIViewController> keepAlive = retained(this);
    if (appearance_ == Appearance::appearing) {
        // The state settles before the callback, so a change of direction started inside it is
        // judged from the finished state.
        appearance_ = Appearance::appeared;
        viewDidAppear(isAppearanceAnimated_);
    } else if (appearance_ == Appearance::disappearing) {
        appearance_ = Appearance::disappeared;
        viewDidDisappear(isAppearanceAnimated_);
    }
    for (const Ref<UIViewController>& child : std::vector(children_)) {
        // A child whose own container transition is still open finishes with its own
        // endAppearanceTransition. For a child that is not changing, the call does nothing itself
        // but still reaches its children.
        if (!child->hasBegunTransition_)
            child->finishAppearanceChange();
    }
}

void UIViewController::viewWillMoveToWindow(UIWindow* window) {
    // A child that joins a parent on its way in comes along; otherwise the container has the say.
    const bool joinsAppearingParent =
        window && !hasBegunTransition_ && parent_ && parent_->appearance_ == Appearance::appearing;
    // If a parent adds a child's view in viewWillAppear, the child appears too and takes over the
    // parent's animated flag, even inside an explicit transition. Other window moves count as not
    // animated.
    if (joinsAppearingParent || !isInExplicitTransition())
        startAppearanceChange(window != nullptr, joinsAppearingParent && parent_->isAppearanceAnimated_);
}

void UIViewController::viewDidMoveToWindow() {
    if (isInExplicitTransition())
        return;
    if (!view_->window())
        return finishAppearanceChange();
    // Leaving finishes at once, but arriving waits for the commit. If the view leaves again before
    // that, the state is already disappeared and the late call changes nothing. The weak reference
    // lets the controller go meanwhile, and the test is repeated because a container may have
    // begun a transition.
    UIApplication::shared()._performBlockAfterCATransactionCommits(weakly(this, [](UIViewController& self) {
        if (!self.isInExplicitTransition())
            self.finishAppearanceChange();
    }));
}

UITraitCollection UIViewController::traitCollection() const {
    if (view_ && view_->traits_)
        return view_->traitCollection();
    return (parent_ ? parent_->traitCollection() : UIScreen::main().traitCollection())
        .merging(overrideTraits_);
}

void UIViewController::setOverrideTraitCollection(UITraitCollection traits) {
    overrideTraits_ = std::move(traits);
    if (view_)
        view_->updateTraits();
}

void UIViewController::willTransitionToTraitCollection(const UITraitCollection& traits,
                                                       UIViewControllerTransitionCoordinator& coordinator) {
    for (const Ref<UIViewController>& child : std::vector(children_)) {
        // A child is told the traits as its overrides leave them. If the change affects just a
        // trait that the child overrides, the result equals what it has, and it hears nothing.
        if (const UITraitCollection own = traits.merging(child->overrideTraits_);
            own != child->traitCollection())
            child->willTransitionToTraitCollection(own, coordinator);
    }
}

void UIViewController::viewWillTransitionToSize(CGSize size,
                                                UIViewControllerTransitionCoordinator& coordinator) {
    // The size goes on unchanged, whatever part of it a child's view fills.
    for (const Ref<UIViewController>& child : std::vector(children_))
        child->viewWillTransitionToSize(size, coordinator);
}

void UIViewController::encodeObject(NSCoder& coder, UIViewController& controller, std::string key) {
    NSCoder own;
    controller.encodeRestorableState(own);
    // The controller's values are nested as one dictionary under the key, so its keys cannot clash
    // with those of the parent. For the default decoding to find them, the key must be the child's
    // restoration identifier.
    coder.encodeValue(own.values(), std::move(key));
}

void UIViewController::decodeRestorableState(const NSCoder& coder) {
    for (const Ref<UIViewController>& child : std::vector(children_)) {
        const Value saved =
            child->restorationIdentifier_ ? coder.decodeValue(*child->restorationIdentifier_) : Value();
        // A child without an identifier, or whose saved value is not a dictionary, is skipped and
        // keeps its present state.
        if (const auto* values = saved.as<Value::Dictionary>())
            child->decodeRestorableState(NSCoder(*values));
    }
}

} // namespace platform
