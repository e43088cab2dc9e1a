#pragma once

#include "CorvelUI/Utilities/Namespace.h"
#include "Platform/UI/Controls/UIVisualEffectView.h"
#include "Platform/UI/Presentation/UIPresentationController.h"

namespace corvel {

/// Presents a context-action sheet in its custom style, the bottom sheet and the firm-press preview: dims
/// everything behind it with a view that fades with the transition and keeps the presenter's view on
/// screen. In the preview it lays the status bar under the dimming for as long as the sheet is shown. Made
/// by the sheet, which keeps it; main thread only.
class ContextActionPresentationController : public UIPresentationController {
public:
    static constexpr UIColor dimmingColor = UIColor::withWhite(0, 0.4);

    ContextActionPresentationController(UIViewController& presented, UIViewController* presenting);

    /// The dimming. A clear background turns its fade-in off.
    const Ref<UIVisualEffectView>& backgroundView() const { return backgroundView_; }
    void setBackgroundView(Ref<UIVisualEffectView> view) { backgroundView_ = std::move(view); }

    /// Run alongside the fade of every dismissal.
    const Block& dismissalAnimations() const { return dismissalAnimations_; }
    void setDismissalAnimations(Block animations) { dismissalAnimations_ = std::move(animations); }

    bool shouldRemovePresentersView() const override { return false; }
    void presentationTransitionWillBegin() override;
    void dismissalTransitionWillBegin() override;

private:
    Ref<UIVisualEffectView> backgroundView_;
    Block dismissalAnimations_;
};

} // namespace corvel
