/*
 * Holds the state of the running application: windows sorted by level on a screen layer under the
 * status bar, the interface's orientation, and whether the application is active. Changes of the
 * device profile arrive in deviceDidChange and changes of the bar in
 * statusBarHeightMayHaveChanged, and both pass the windows through transitionToFrame.
 * turnInterface changes the orientation first and the profile after it, and keeps views that are
 * on their way out looking as they did. prepareFrame runs the steps of a frame in a fixed order,
 * and nextFrameTime tells when the next is due.
 */
#include "Platform/UI/Application/UIApplication.h"

#include "Platform/Foundation/NeverDestroyed.h"
#include "Platform/Foundation/NotificationCenter.h"
#include "Platform/Foundation/RunLoop.h"
#include "Platform/Foundation/UserDefaults.h"
#include "Platform/Layers/CADisplayLink.h"
#include "Platform/UI/Application/UIScreen.h"
#include "Platform/UI/Controllers/UIViewController.h"
#include "Platform/UI/Presentation/UIPresentationController.h"

namespace platform {

UIApplication& UIApplication::shared() {
    static NeverDestroyed<Ref<UIApplication>> application(make<UIApplication>());
    return **application;
}

namespace {

constexpr TimeInterval statusBarChangeDuration = 0.35;
constexpr std::string_view savedStateKey = "UIApplicationSavedInterfaceState";

/// The window's root controller, or the last one presented over it and not on its way out whose
/// presentation `takesIt`.
UIViewController*
lastPresentedWithTheSay(const UIWindow* window,
                        const std::function<bool(const UIPresentationController&)>& takesIt) {
    // The walk climbs the chain of presentations and remembers the topmost that passes, so one
    // that fails does not hide those above it. Without a window or a root the result is null.
    UIViewController* chosen = window ? window->rootViewController().get() : nullptr;
    for (UIViewController* presented = chosen ? chosen->presentedViewController() : nullptr;
         presented && !presented->isBeingDismissed(); presented = presented->presentedViewController()) {
        const UIPresentationController* presentation = presented->presentationController();
        if (presentation && takesIt(*presentation->_activePresentationController()))
            chosen = presented;
    }
    return chosen;
}

} // namespace

void UIApplication::init() {
    screenLayer_->setBackgroundColor(UIColor::black());
    screenLayer_->setFrame(UIScreen::main().bounds());
    deviceChanges_ = DeviceProfile::observe(weakly(this, &UIApplication::deviceDidChange));
    deviceTurns_ = NotificationCenter::defaultCenter().addObserver(
        UIDeviceOrientationDidChangeNotification, nullptr,
        weakly(this, [](UIApplication& self, const Notification&) { self.deviceOrientationDidChange(); }));
    // The profile tells only that the screen is on its side, not which way, so landscapeRight
    // stands for both.
    if (DeviceProfile::current()->isLandscape)
        interfaceOrientation_ = UIInterfaceOrientation::landscapeRight;
    placeStatusBar();
}

CGFloat UIApplication::statusBarHeight() const {
    const auto device = DeviceProfile::current();
    // A phone on its side shows no bar whatever its controllers prefer. Either reason for hiding
    // gives a height of 0, which placeStatusBar takes as hidden.
    const bool isShown = !isStatusBarHiddenByController_ &&
                         !(device->isLandscape && device->idiom == UIUserInterfaceIdiom::phone);
    return isShown ? device->statusBarHeight : 0;
}

void UIApplication::placeStatusBar() {
    UIView::performWithoutAnimation([this] {
        const CGFloat height = statusBarHeight();
        statusBar_->setFrame({0, 0, UIScreen::main().bounds().width(), _statusBarDefaultHeight()});
        statusBar_->setHidden(height == 0);
        statusBar_->layoutIfNeeded();
    });
    // Adding the layer again moves it to the end of the sublayers, above the windows' layers.
    screenLayer_->addSublayer(retained(&statusBar_->layer()));
}

void UIApplication::_returnStatusBarToScreen() {
    // The bar must leave the view it was lent to before it is placed: removed afterwards, its
    // layer would be taken off the screen again.
    if (statusBar_->superview())
        statusBar_->removeFromSuperview();
    placeStatusBar();
}

void UIApplication::setStatusBarStyle(UIStatusBarStyle style, UIStatusBarAnimation animation) {
    statusBarStyle_ = style;
    showStatusBarAppearance(animation);
}

void UIApplication::_updateStatusBarAppearance() {
    showStatusBarAppearance(std::nullopt);
}

void UIApplication::showStatusBarAppearance(std::optional<UIStatusBarAnimation> animation) {
    const UIWindow* window = keyWindow();
    const Ref<UIViewController> root = window ? window->rootViewController() : nullptr;
    auto& hooks = UIViewController::presentationHooks();
    UIStatusBarAppearance* styleController =
        root ? hooks._currentStatusBarStyleViewController(*root) : nullptr;
    UIStatusBarAppearance* hiddenController =
        root ? hooks._currentStatusBarHiddenViewController(*root) : nullptr;
    const UIStatusBarStyle chosen =
        styleController ? styleController->preferredStatusBarStyle() : UIStatusBarStyle::default_;
    const UIStatusBarAnimation controllerAnimation =
        styleController ? styleController->preferredStatusBarUpdateAnimation() : UIStatusBarAnimation::none;
    // A controller that answers default_ has made no choice, so the style given to
    // setStatusBarStyle applies. An animation passed in wins over the controller's own.
    statusBar_->setStyle(chosen == UIStatusBarStyle::default_ ? statusBarStyle_ : chosen,
                         animation.value_or(controllerAnimation));

    const bool hidden = hiddenController && hiddenController->prefersStatusBarHidden();
    // prepareFrame comes through here on each frame, so an unchanged answer must cost nothing and
    // post nothing.
    if (hidden == isStatusBarHiddenByController_)
        return;
    // Has to be read before the flag changes, since statusBarHeight depends on it.
    const CGFloat previous = statusBarHeight();
    isStatusBarHiddenByController_ = hidden;
    statusBarHeightMayHaveChanged(previous, hiddenController
                                                ? hiddenController->preferredStatusBarUpdateAnimation()
                                                : UIStatusBarAnimation::none);
}

void UIApplication::statusBarHeightMayHaveChanged(CGFloat previous, UIStatusBarAnimation animation) {
    const CGFloat height = statusBarHeight();
    placeStatusBar();
    // The flag can change without the height: on a phone in landscape it is 0 before and after,
    // and neither windows nor observers need to hear of it.
    if (height == previous)
        return;
    const TimeInterval duration = animation == UIStatusBarAnimation::none ? 0 : statusBarChangeDuration;
    // Goes through a copy, because what controllers and windows do in response may show or hide
    // windows and so change windows_.
    for (const Ref<UIWindow>& window : std::vector(windows_)) {
        if (const Ref<UIViewController> root = window->rootViewController())
            UIViewController::presentationHooks().statusBarWillChangeHeight(*root, *window, previous, height);
        window->transitionToFrame(window->frame());
    }
    NotificationCenter::defaultCenter().post({UIApplicationStatusBarHeightChangedNotification,
                                              retained(this),
                                              {{UIApplicationStatusBarHeightChangedDurationKey, duration}}});
}

UIEdgeInsets UIApplication::screenSafeAreaInsets() const {
    const auto device = DeviceProfile::current();
    UIEdgeInsets insets = device->isLandscape ? device->landscapeSafeArea : device->portraitSafeArea;
    // The bar can reach lower than the device's own inset: with an inset of 0 and a bar of 20 the
    // top is 20, while with 47 and 44 it stays 47.
    insets.top = std::max(insets.top, statusBarHeight());
    return insets;
}

void UIApplication::windowDidChange(UIWindow& window) {
    const Ref<UIWindow> changed = retained(&window);
    // A window that was shown, hidden or given another level is taken out first and, unless
    // hidden, sorted in afresh. The reference in `changed` keeps it alive in between.
    std::erase(windows_, changed);
    window.layer().removeFromSuperlayer();
    if (window.isHidden()) {
        if (window.isKeyWindow())
            keyWindow_.reset();
        return;
    }
    // Relies on windows_ being sorted by level. The upper bound puts a window after its equals:
    // among levels 0, 0 and 1, another 0 goes third, so the latest of a level lies on top.
    const auto above = std::ranges::upper_bound(windows_, window.windowLevel(), {}, &UIWindow::windowLevel);
    screenLayer_->insertSublayer(retained(&window.layer()),
                                 above == windows_.end() ? &statusBar_->layer() : &(*above)->layer());
    windows_.insert(above, changed);
}

void UIApplication::deviceDidChange(const DeviceProfile& previous) {
    // Whoever turned the screen itself turned the interface with it.
    if (DeviceProfile::current()->isLandscape != UIInterfaceOrientationIsLandscape(interfaceOrientation_)) {
        // Reached only when the profile changed without turnInterface, which sets the orientation
        // beforehand. The records of carried views belong to turns made there and no longer hold.
        interfaceOrientation_ = DeviceProfile::current()->isLandscape ? UIInterfaceOrientation::landscapeRight
                                                                      : UIInterfaceOrientation::portrait;
        carriedViews_.clear();
        UIDevice::current()._standAsTheScreen();
    }
    const CGRect previousBounds({}, previous.orientedScreenSize());
    const CGRect bounds = UIScreen::main().bounds();
    // Touches under way were located on a screen of the old size.
    if (bounds != previousBounds)
        TouchDispatcher::shared().cancelAllTouches();

    UIView::performWithoutAnimation([&] { screenLayer_->setFrame(bounds); });
    placeStatusBar();
    CALayer::setNeedsComposite();
    for (const WeakRef<UIWindow>& reference : std::vector(allWindows_)) {
        // A window whose frame equals the old screen's follows it, as from 390 by 844 to 844 by
        // 390; others keep their frame and are only told.
        if (const Ref<UIWindow> window = reference.lock())
            window->transitionToFrame(window->frame() == previousBounds ? bounds : window->frame());
    }
    if (preferredContentSizeCategory() != previous.contentSizeCategory)
        NotificationCenter::defaultCenter().post(UIContentSizeCategoryDidChangeNotification, this);
}

void UIApplication::_updateHomeIndicator() {
    UIViewController* chosen =
        lastPresentedWithTheSay(keyWindow(), [](const UIPresentationController& presentation) {
            return presentation._shouldPresentedViewControllerControlStatusBarAppearance();
        });
    // Each controller may pass the question to a child, so the last one that names no further
    // child answers.
    while (chosen && chosen->childViewControllerForHomeIndicatorAutoHidden())
        chosen = chosen->childViewControllerForHomeIndicatorAutoHidden();
    isHomeIndicatorAutoHidden_ = chosen && chosen->prefersHomeIndicatorAutoHidden();
}

// MARK: Orientation

UIViewController* UIApplication::_orientationController() const {
    return lastPresentedWithTheSay(keyWindow(), [](const UIPresentationController& presentation) {
        return presentation.presentationStyle() == UIModalPresentationStyle::fullScreen;
    });
}

void UIApplication::deviceOrientationDidChange() {
    const UIInterfaceOrientation wanted = interfaceOrientationFor(UIDevice::current().orientation());
    const UIViewController* controller = _orientationController();
    if (state_ == UIApplicationState::background || wanted == UIInterfaceOrientation::unknown || !controller)
        return;
    // No view is passed to be carried here, but turnInterface still turns those carried since
    // earlier transitions.
    if (intersects(controller->_allowedInterfaceOrientations(), maskOf(wanted)))
        turnInterface(wanted, nullptr);
}

void UIApplication::_updateInterfaceOrientationForTransition(UIView* carrier) {
    const UIViewController* controller = _orientationController();
    if (!controller)
        return;
    const UIInterfaceOrientationMask allowed = controller->_allowedInterfaceOrientations();
    // The device comes first even when the present orientation is allowed too: leaving a presentation that
    // turned the interface must stand it as the device is held again, not leave it on its side.
    const UIInterfaceOrientation device = interfaceOrientationFor(UIDevice::current().orientation());
    // The device's orientation is tried first, then the present one, then a fixed list. In the
    // first two cases the controller's view, if it was being carried, is released to stand
    // upright.
    if (device != UIInterfaceOrientation::unknown && intersects(allowed, maskOf(device))) {
        turnInterface(device, carrier);
        return releaseCarriedView(controller->viewIfLoaded());
    }
    if (intersects(allowed, maskOf(interfaceOrientation_)))
        return releaseCarriedView(controller->viewIfLoaded());
    // The first allowed entry wins, so a controller that takes both landscapes but not portrait
    // gets landscapeRight.
    for (const UIInterfaceOrientation orientation :
         {UIInterfaceOrientation::portrait, UIInterfaceOrientation::landscapeRight,
          UIInterfaceOrientation::landscapeLeft, UIInterfaceOrientation::portraitUpsideDown}) {
        if (intersects(allowed, maskOf(orientation)))
            return turnInterface(orientation, carrier);
    }
}

void UIApplication::releaseCarriedView(UIView* view) {
    // The view of a controller that takes the orientation the interface now stands in has nothing to keep:
    // turned on, it would show the controller on its side for as long as the interface stands so.
    const auto found = std::ranges::find_if(carriedViews_, [view](const CarriedView& carried) {
        // A null view must match nothing: a reference whose view is gone locks to null as well and
        // would compare equal.
        return view && carried.view.lock().get() == view;
    });
    if (found == carriedViews_.end())
        return;
    // Copied out, because erasing the record invalidates `found`.
    const CarriedView carried = *found;
    carriedViews_.erase(found);
    UIView::performWithoutAnimation([&] {
        // The transform goes first, since a frame set under a rotation does not describe the
        // view's own size.
        view->setTransform(CGAffineTransform::identity());
        const UIView* superview = view->superview();
        view->setFrame(superview && carried.filledSuperview ? superview->bounds() : carried.frame);
    });
}

void UIApplication::turnInterface(UIInterfaceOrientation orientation, UIView* carrier) {
    const UIInterfaceOrientation previous = interfaceOrientation_;
    if (orientation == previous)
        return;
    const auto isCarried = [carrier](const CarriedView& carried) {
        return carried.view.lock().get() == carrier;
    };
    // Records a carrier only while it stands upright in a window and has no record yet, so the
    // orientation and frame kept are those it was laid out for, even after several turns.
    if (carrier && carrier->window() && carrier->transform().isIdentity() &&
        std::ranges::none_of(carriedViews_, isCarried)) {
        const UIWindow& window = *carrier->window();
        // The position is kept relative to the window's middle, the point about which the
        // interface turns, because the window's size is about to change.
        const CGPoint center = carrier->superview()->convertPointToView(carrier->center(), &window);
        carriedViews_.push_back({retained(carrier),
                                 previous,
                                 carrier->frame(),
                                 {center.x - window.bounds().midX(), center.y - window.bounds().midY()},
                                 carrier->frame() == carrier->superview()->bounds()});
    }
    // Set before the profile changes: deviceDidChange compares the two and, finding them alike,
    // leaves the carried views alone.
    interfaceOrientation_ = orientation;
    UIDevice::current()._holdAsItIs();
    // The profile knows only portrait and landscape, so a turn from one landscape to the other
    // leaves it as it is, though carried views still turn below.
    if (UIInterfaceOrientationIsLandscape(orientation) != UIInterfaceOrientationIsLandscape(previous))
        DeviceProfile::update([&](DeviceProfile& device) { device.isLandscape = !device.isLandscape; });

    UIView::performWithoutAnimation([&] {
        // The predicate does the work as it goes: true drops the record because the view needs no
        // more turning, false keeps it for the next turn.
        std::erase_if(carriedViews_, [&](const CarriedView& carried) {
            const Ref<UIView> view = carried.view.lock();
            if (!view)
                return true;
            if (!view->superview() || !view->window()) {
                // Taken off the screen, it would come back on its side; whoever puts it back places it.
                view->setTransform(CGAffineTransform::identity());
                view->setBounds({view->bounds().origin, carried.frame.size});
                return true;
            }
            const double angle = carriedRotation(carried.laidOutFor, orientation);
            // The interface is back in the orientation the view was laid out for, so its old frame
            // fits again.
            if (angle == 0) {
                view->setTransform(CGAffineTransform::identity());
                view->setFrame(carried.frame);
                return true;
            }
            const UIWindow& window = *view->window();
            const CGAffineTransform turn = CGAffineTransform::rotation(angle);
            // An offset of (0, -200) turned by +90 degrees becomes (200, 0): in a window now 844
            // by 390, the centre lands at (622, 195).
            const CGPoint offset = turn.apply(carried.offset);
            view->setTransform(turn);
            // The size stays that of the old layout, so the contents are turned as a whole and not
            // laid out anew. Bounds and centre are used because the frame is no guide under a
            // rotation.
            view->setBounds({view->bounds().origin, carried.frame.size});
            view->setCenter(view->superview()->convertPointFromView(
                {window.bounds().midX() + offset.x, window.bounds().midY() + offset.y}, &window));
            return false;
        });
    });
}

UIView* UIApplication::hitTest(CGPoint location) const {
    // Runs from the highest window down. Testing before decrementing keeps the unsigned index from
    // wrapping, also when there are no windows.
    for (size_t index = windows_.size(); index-- > 0;) {
        if (UIView* view = windows_[index]->hitTest(windows_[index]->convertPointFromScreen(location)))
            return view;
    }
    return nullptr;
}

UIView* UIApplication::touchedView(CGPoint location) const {
    UIView* hit = hitTest(location);
    if (!hit || statusBar_->isHidden() || !statusBar_->frame().contains(location))
        return hit;
    // The status bar takes no touches itself, but a view under it may want those that begin there.
    for (UIView* view = hit; view; view = view->superview()) {
        if (view->_canHandleStatusBarTouchAtLocation(view->convertPointFromScreen(location)))
            return view;
    }
    return hit;
}

void UIApplication::sendTouch(const TouchInput& input) {
    // Input is dropped unless the application is active. A view is looked up only when a touch
    // begins; later phases pass null.
    if (state_ == UIApplicationState::active)
        TouchDispatcher::shared().dispatch(
            input, input.phase == UITouchPhase::began ? touchedView(input.location) : nullptr);
}

void UIApplication::sendScrollWheel(CGPoint location, CGPoint distance) {
    if (const Ref<UIView> view = retained(hitTest(location)))
        view->scrollWheelDidTurn(distance);
}

void UIApplication::setApplicationState(UIApplicationState state) {
    if (state == state_)
        return;
    const bool isLeaving = state == UIApplicationState::background;
    // Has to happen while still active: once the state changes, sendTouch lets nothing through, so
    // touches under way would get no end.
    if (isLeaving)
        TouchDispatcher::shared().cancelAllTouches();
    NotificationCenter& center = NotificationCenter::defaultCenter();
    // The first notification goes out under the old state and the second under the new, so an
    // observer that asks for the state gets the one that fits.
    center.post(isLeaving ? UIApplicationWillResignActiveNotification
                          : UIApplicationWillEnterForegroundNotification,
                this);
    state_ = state;
    center.post(isLeaving ? UIApplicationDidEnterBackgroundNotification
                          : UIApplicationDidBecomeActiveNotification,
                this);
}

void UIApplication::openURL(const std::string& url) const {
    if (const auto opener = urlOpener)
        opener(url);
}

void UIApplication::_performBlockAfterCATransactionCommits(Block block) {
    afterCommit_.push_back(std::move(block));
}

void UIApplication::prepareFrame() {
    const auto layOutWindows = [this] {
        // Layout may show or hide windows, hence the copy.
        for (const Ref<UIWindow>& window : std::vector(windows_))
            window->layoutIfNeeded();
    };
    const TimeInterval now = Clock::now();
    CADisplayLink::fireAll(now);
    // Animations end before layout, and what their completions queue runs too, so that no frame shows the
    // moment between an animation's end and the tidying up after it.
    AnimationTimeline::advanceAll(now);
    RunLoop::main().runReadyWork();
    layOutWindows();
    // The queue is emptied before the blocks run, so a block queued by another waits for the next
    // frame, which hasPendingChanges then asks for.
    for (const Block& block : std::exchange(afterCommit_, {}))
        block();
    layOutWindows();
    // What follows other views sees them where this frame leaves them, after the blocks' layout too.
    if (!afterLayout_.empty()) {
        afterLayout_();
        layOutWindows();
    }
    _updateStatusBarAppearance();
    AnimationTimeline::commitAll(Clock::now());
}

bool UIApplication::hasPendingChanges() const {
    return CALayer::needsComposite() || !afterCommit_.empty() ||
           std::ranges::any_of(windows_,
                               [](const Ref<UIWindow>& window) { return window->needsLayoutPass(); });
}

std::optional<TimeInterval> UIApplication::nextFrameTime() const {
    // Pending changes and running animations want a frame at once; otherwise the display links
    // alone set the time.
    if (hasPendingChanges() || AnimationTimeline::isAnyRunning())
        return Clock::now();
    return CADisplayLink::nextFireTime();
}

void UIApplication::closeAllWindows() {
    TouchDispatcher::shared().cancelAllTouches();
    // Ends because hiding a window leads to windowDidChange, which takes it out of windows_. The
    // extra reference keeps the window alive through its own removal.
    while (!windows_.empty())
        Ref<UIWindow>(windows_.back())->setHidden(true);
    AnimationTimeline::finishAll();
    // Cleared last, so that blocks queued while the animations finish are dropped too.
    afterCommit_.clear();
}

void UIApplication::saveStateForNextLaunch() const {
    const UIWindow* window = keyWindow();
    if (!window || !window->rootViewController())
        return;
    NSCoder coder;
    window->rootViewController()->encodeRestorableState(coder);
    UserDefaults::standardUserDefaults()->setObject(Value(coder.values()), savedStateKey);
}

void UIApplication::restoreStateOfLastLaunch() {
    const Value state = UserDefaults::standardUserDefaults()->objectForKey(savedStateKey);
    // Null when nothing was saved or the value is no dictionary, and then nothing is restored.
    const auto* values = state.as<Value::Dictionary>();
    if (const UIWindow* window = keyWindow(); values && window && window->rootViewController())
        window->rootViewController()->decodeRestorableState(NSCoder(*values));
}

} // namespace platform
