#pragma once

#include "CorvelUI/Utilities/Namespace.h"
#include "Platform/Media/Widgets/MPModalPresentationWindow.h"
#include "Platform/UI/Controllers/UIViewController.h"
#include "Platform/UI/Controls/UIImageView.h"
#include "Platform/UI/Controls/UILabel.h"
#include "Platform/UI/Controls/UIVisualEffectView.h"

namespace corvel {

/// The short confirmation that the host shows once a context action has done its work: a frosted square in
/// the middle of the screen with an image or a drawn check mark and one or two lines, which scales in,
/// stays a moment and fades away by itself. It shows in a window of its own that never takes a touch.
/// Main thread only.
class ContextActionsHUDViewController : public UIViewController {
public:
    enum class HUDType : uint8_t { playNext, playLater, save, subscribed, added };

    static constexpr CGFloat width = 250;
    static constexpr CGFloat minimumHeight = 250;
    static constexpr CGFloat maximumHeight = 450;
    static constexpr CGFloat cornerRadius = 9;
    static constexpr CGFloat hiddenScale = 0.88;
    static constexpr TimeInterval appearDuration = 0.2;
    static constexpr TimeInterval dwell = 1.5;
    static constexpr TimeInterval disappearDuration = 0.2;
    static constexpr TimeInterval checkmarkDuration = 0.26;
    static constexpr CGFloat contentAlpha = 0.64;

    explicit ContextActionsHUDViewController(HUDType type);

    HUDType type() const { return type_; }
    UILabel& primaryLabel() const { return *primaryLabel_; }
    UILabel& secondaryLabel() const { return *secondaryLabel_; }
    UIImageView& imageView() const { return *imageView_; }
    UIVisualEffectView& _HUDView() const { return *HUDView_; }
    MPModalPresentationWindow* presentationWindow() const { return presentationWindow_.get(); }
    /// The drawn check mark, once it is there.
    CALayer* _checkmarkLayer() const { return checkmarkLayer_.get(); }

    virtual CGFloat imagePaddingTop() const;
    virtual CGFloat primaryTextTopPaddingAdjustment() const { return 0; }

    /// Shows the overlay in a new window above everything.
    void present();
    /// The closing animation, after `delay`.
    virtual void dismissAfterDelay(TimeInterval delay);
    virtual void animateCheckmark();

protected:
    void init() override;
    void viewDidLoad() override;
    void viewDidAppear(bool animated) override;
    void viewDidLayoutSubviews() override;

private:
    struct TextBox {
        CGRect frame;
        CGFloat remainingHeight;
    };
    CGRect placeLabel(UILabel& label, TextBox& box, CGFloat top);

    const HUDType type_;
    const Ref<UILabel> primaryLabel_ = make<UILabel>();
    const Ref<UILabel> secondaryLabel_ = make<UILabel>();
    const Ref<UIImageView> imageView_ = make<UIImageView>();
    Ref<MPModalPresentationWindow> presentationWindow_;
    Ref<UIVisualEffectView> HUDView_;
    Ref<CALayer> checkmarkLayer_;
};

} // namespace corvel
