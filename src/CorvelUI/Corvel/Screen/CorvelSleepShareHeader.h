#pragma once

#include "CorvelUI/Utilities/Namespace.h"
#include "Platform/UI/Collections/UICollectionReusableView.h"

namespace platform {
class NSCoder;
}

namespace corvel {

class NotificationObserver;

/// The header of the now-playing screen's sleep and share section. It hosts the controls' share and sleep
/// buttons inside the inherited layout insets, draws a one-pixel hairline along its top, and lays itself out
/// again when the preferred text size changes. Made and recycled by the collection view; main thread only.
class CorvelSleepShareHeader : public UICollectionReusableView {
public:
    static constexpr char kind[] = "SleepShareHeader";
    /// At the default text size.
    static constexpr CGFloat defaultHeight = 84;

    explicit CorvelSleepShareHeader(CGRect frame = {});
    /// Never decoded.
    explicit CorvelSleepShareHeader(const NSCoder&);

    /// The container's width, 84 high; at the largest text sizes it grows with the text, up to the growth
    /// of accessibility-large. The application's text size decides, not `traits`.
    static CGSize defaultSize(const UITraitCollection& traits, CGSize containerSize);

    UIView* sleepShareView() const { return sleepShareView_.get(); }
    /// Takes the view in as the last subview, leaving any view set earlier where it is.
    void setSleepShareView(Ref<UIView> view);

    UIView& topHairlineView() const { return *topHairlineView_; }

    /// Called after each change of the preferred text size, once layout has been asked for.
    std::function<void(CorvelSleepShareHeader&)> layoutInvalidationHandler;

protected:
    void init() override;
    void layoutSubviews() override;

private:
    void preferredContentSizeDidChange();

    Ref<UIView> sleepShareView_;
    const Ref<UIView> topHairlineView_;
    Ref<NotificationObserver> preferredContentSizeDidChangeObserver_;
};

} // namespace corvel
