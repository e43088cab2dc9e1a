#pragma once

#include "CorvelUI/Utilities/Namespace.h"
#include "Platform/UI/Constraints/UIStackView.h"

namespace corvel {

/// The row of transport buttons. A touch that misses the row but lands in a button's widened hit area still
/// reaches that button. Main thread only.
class CorvelTransportControlStackView : public UIStackView {
public:
    using UIStackView::UIStackView;

    bool pointInside(CGPoint point) const override;
};

} // namespace corvel
