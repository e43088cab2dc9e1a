#pragma once

#include "CorvelUI/Utilities/Namespace.h"
#include "Platform/UI/Views/UIView.h"

namespace corvel {

/// A plain view that tells its owner each time its tint colour changes, so that the owner can colour it
/// after the tint, such as a row's background in a pale form of it.
class TintColorObservingView : public UIView {
public:
    using UIView::UIView;

    /// Receives the new tint. It should hold the view weakly.
    std::function<void(UIColor)> tintColorDidChangeCallback;

protected:
    void tintColorDidChange() override;
};

} // namespace corvel
