#pragma once

#include "CorvelUI/Corvel/Controls/PlayerControlsLayoutManager.h"
#include "Platform/Foundation/Clock.h"
#include "Platform/UI/Views/UIView.h"

#include <functional>
#include <optional>

namespace platform {
class NSCoder;
class UIButton;
} // namespace platform

namespace corvel {

class NotificationObserver;

/// The share and sleep-timer buttons that stand under the now-playing controls: rounded, tinted, side by
/// side, image-only when a title would not fit, and the sleep button showing the time left while a timer
/// runs. What a tap does is its owner's: it runs one of two handlers. The now-playing controls make it and
/// keep it; the screen's sleep-and-share header shows it. Main thread only.
class CorvelQueueControlsView : public UIView {
public:
    explicit CorvelQueueControlsView(CGRect frame = {});
    /// Never decoded.
    explicit CorvelQueueControlsView(const NSCoder&);
    ~CorvelQueueControlsView() override;

    std::function<void()> sleepHandler;
    std::function<void()> shareHandler;
    /// Runs with the view once the titles have taken a new text size and a layout has been asked for, so
    /// that whoever sizes the view can measure it again.
    std::function<void(CorvelQueueControlsView&)> layoutInvalidationHandler;

    const Ref<UIButton>& shareButton() const { return shareButton_; }
    /// Stores the button only: it gets its look at the next update, and joins the view at the next layout.
    void setShareButton(Ref<UIButton> button) { shareButton_ = std::move(button); }
    const Ref<UIButton>& sleepButton() const { return sleepButton_; }
    void setSleepButton(Ref<UIButton> button) { sleepButton_ = std::move(button); }

    /// Whether the sleep button shows a remaining time, which the owner clears when the timer stops.
    bool isShowingSleepTimer() const { return isShowingSleepTimer_; }
    void setIsShowingSleepTimer(bool showing) { isShowingSleepTimer_ = showing; }

    /// Images, titles and looks of both buttons. A time left of none, 0 or less shows the plain title.
    virtual void updateButtons(std::optional<TimeInterval> sleepTimerTimeRemaining = std::nullopt);
    /// From the large text sizes on, the titles grow and wrap.
    virtual void updateFonts();

    const PlayerControlsLayoutManager& layoutManager() const { return layoutManager_; }

    UIButton* accessibilitySleepButton() const { return sleepButton_.get(); }
    UIButton* accessibilityShareButton() const { return shareButton_.get(); }
    // The row has neither a repeat nor a shuffle button, so there is nothing to update.
    void accessibilityUpdateRepeatButton() {}
    void accessibilityUpdateShuffleButton() {}

    static constexpr CGFloat contentSpacing = 12;
    static constexpr UIEdgeInsets contentEdgeInsets{.top = 0, .left = 12, .bottom = 0, .right = 12};

protected:
    void init() override;
    void layoutSubviews() override;

private:
    void preferredContentSizeDidChange();

    PlayerControlsLayoutManager layoutManager_;
    Ref<UIButton> shareButton_;
    Ref<UIButton> sleepButton_;
    bool isShowingSleepTimer_ = false;
    Ref<NotificationObserver> preferredContentSizeDidChangeObserver_;
};

} // namespace corvel
