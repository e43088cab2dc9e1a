#pragma once

#include "Platform/Layers/CALayer.h"
#include "Platform/UI/Scrolling/ScrollPhysics.h"

namespace platform {

/// The thin bar that shows, while content moves, which part of it is on view.
class ScrollIndicator {
public:
    static constexpr CGFloat thickness = 3;
    /// From the edges of the view.
    static constexpr CGFloat margin = 3;

    bool isEnabled = true;

    /// Shows the bar on top of `parent`'s sublayers, in `track`, which runs the longer way of the two.
    void show(CALayer& parent, CGRect track, CGFloat offset, const ScrollRange& range);
    void fadeOut();

    bool isShown() const { return bar_ && bar_->model().opacity > 0; }

private:
    Ref<CALayer> bar_;
};

} // namespace platform
