#pragma once

#include "Platform/Foundation/HandlerList.h"
#include "Platform/Foundation/NSCoder.h"
#include "Platform/UI/Application/ApplicationNotifications.h"
#include "Platform/UI/Application/UIInterfaceOrientation.h"
#include "Platform/UI/Application/UIStatusBar.h"
#include "Platform/UI/Application/UIWindow.h"
#include "Platform/UI/Touches/TouchDispatcher.h"

namespace platform {

enum class UIApplicationState { active, background };

/// The windows on screen, and the work of each frame. A device feeds it input and time, and composites its
/// screen layer. Main thread only, except for the two settings, which any thread may read.
class UIApplication : public Object {
public:
    static UIApplication& shared();

    UIUserInterfaceLayoutDirection userInterfaceLayoutDirection() const {
        return DeviceProfile::current()->layoutDirection;
    }
    UIContentSizeCategory preferredContentSizeCategory() const {
        return DeviceProfile::current()->contentSizeCategory;
    }

    /// The windows that are not hidden, back to front. The application keeps them alive.
    const std::vector<Ref<UIWindow>>& windows() const { return windows_; }
    UIWindow* keyWindow() const { return keyWindow_.lock().get(); }

    /// 0 while there is no status bar.
    CGFloat statusBarHeight() const;
    /// What the status bar is high when it is shown.
    CGFloat _statusBarDefaultHeight() const { return DeviceProfile::current()->statusBarHeight; }

    /// Above every window. Its style is that of the controller that has the say over it, unless that says
    /// only the default, when it is the application's own.
    UIStatusBar& statusBar() const { return *statusBar_; }
    /// Puts the status bar back above every window, after someone has lent it to a view of theirs.
    void _returnStatusBarToScreen();
    UIStatusBarStyle statusBarStyle() const { return statusBarStyle_; }
    void setStatusBarStyle(UIStatusBarStyle style, UIStatusBarAnimation animation);

    /// Asks the key window's controllers again how the status bar should look.
    void _updateStatusBarAppearance();

    /// Whether the home indicator fades away, as the controller with the say over the status bar, or the
    /// child it names, prefers.
    bool isHomeIndicatorAutoHidden() const { return isHomeIndicatorAutoHidden_; }
    void _updateHomeIndicator();

    /// What the status bar and the shape of the screen take away.
    UIEdgeInsets screenSafeAreaInsets() const;

    UIApplicationState applicationState() const { return state_; }

    // MARK: Orientation

    /// The application's own list of the orientations its interface may take; all of them by default.
    UIInterfaceOrientationMask supportedInterfaceOrientations() const { return supportedOrientations_; }
    void setSupportedInterfaceOrientations(UIInterfaceOrientationMask orientations) {
        supportedOrientations_ = orientations;
    }

    /// How the interface stands now. It follows the device where the controller with the say allows it.
    UIInterfaceOrientation interfaceOrientation() const { return interfaceOrientation_; }

    /// The controller with the say over the orientation: the last one presented over the whole screen of
    /// the key window and not on its way out, or else the root.
    UIViewController* _orientationController() const;

    /// Turns the interface to the device's orientation where the controller with the say takes it; else,
    /// when that controller does not take the present one, to the first one allowed. `carrier`, the view on
    /// screen, keeps its size and is turned the other way, so that it looks as it did, until the interface
    /// stands as it was laid out for again.
    void _updateInterfaceOrientationForTransition(UIView* carrier);

    /// Opens links. The host supplies it; without one, links lead nowhere.
    std::function<void(const std::string& url)> urlOpener;
    void openURL(const std::string& url) const;

    /// Runs `block` once the next frame has been laid out.
    void _performBlockAfterCATransactionCommits(Block block);
    /// Runs `handler` in every frame once the windows have been laid out, before they are laid out once
    /// more for what it changed: for a view that follows another that it does not contain. It asks for no
    /// frames of its own.
    Subscription _observeFramesAfterLayout(Block handler) { return afterLayout_.add(std::move(handler)); }

    /// The state of the key window's controllers (which tab is chosen, and what its controllers keep),
    /// kept in the standard settings when the app ends and given back to them when it starts again.
    void saveStateForNextLaunch() const;
    void restoreStateOfLastLaunch();

    // MARK: For the device

    CALayer& screenLayer() const { return *screenLayer_; }

    void sendTouch(const TouchInput& input);
    void sendScrollWheel(CGPoint location, CGPoint distance);

    /// Posts the notifications of going to the background and of coming back.
    void setApplicationState(UIApplicationState state);

    /// All of a frame but its pixels: display links, animations, and layout until it has settled.
    void prepareFrame();

    /// Whether a frame would show anything new even if no time had passed.
    bool hasPendingChanges() const;

    /// When the next frame is wanted, if ever.
    std::optional<TimeInterval> nextFrameTime() const;

    /// Takes every window off the screen and ends what is in flight.
    void closeAllWindows();

protected:
    void init() override;

private:
    friend class UIWindow;

    void windowDidChange(UIWindow& window);
    void deviceDidChange(const DeviceProfile& previous);
    UIView* hitTest(CGPoint location) const;
    /// The view a touch beginning at `location` goes to.
    UIView* touchedView(CGPoint location) const;

    void deviceOrientationDidChange();
    void turnInterface(UIInterfaceOrientation orientation, UIView* carrier);
    /// Lets `view` be laid out for the present orientation, if it was kept in the look of another.
    void releaseCarriedView(UIView* view);
    void placeStatusBar();
    /// With the controller's animation when none is given.
    void showStatusBarAppearance(std::optional<UIStatusBarAnimation> animation);
    void statusBarHeightMayHaveChanged(CGFloat previous, UIStatusBarAnimation animation);

    const Ref<CALayer> screenLayer_ = make<CALayer>();
    const Ref<UIStatusBar> statusBar_ = make<UIStatusBar>();
    UIStatusBarStyle statusBarStyle_ = UIStatusBarStyle::default_;
    /// What the controllers last asked for.
    bool isStatusBarHiddenByController_ = false;
    bool isHomeIndicatorAutoHidden_ = false;
    std::vector<Ref<UIWindow>> windows_;
    /// Also the hidden ones, which follow the device all the same.
    std::vector<WeakRef<UIWindow>> allWindows_;
    WeakRef<UIWindow> keyWindow_;
    std::vector<Block> afterCommit_;
    HandlerList<> afterLayout_;
    UIApplicationState state_ = UIApplicationState::active;
    Subscription deviceChanges_;
    Subscription deviceTurns_;

    UIInterfaceOrientationMask supportedOrientations_ = UIInterfaceOrientationMask::all;
    UIInterfaceOrientation interfaceOrientation_ = UIInterfaceOrientation::portrait;
    /// A view that keeps the look of the orientation that it was laid out for while the interface stands
    /// otherwise.
    struct CarriedView {
        WeakRef<UIView> view;
        UIInterfaceOrientation laidOutFor;
        CGRect frame;
        /// From the centre of its window, in the window's coordinates then.
        CGPoint offset;
        bool filledSuperview;
    };
    std::vector<CarriedView> carriedViews_;
};

} // namespace platform
