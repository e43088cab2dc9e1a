#pragma once

#include "CorvelUI/Utilities/Namespace.h"
#include "Platform/UI/Touches/UIFeedbackGenerator.h"

namespace platform {
class UIView;
}

namespace corvel {

/// Gives haptic feedback while a finger moves along an index bar. The bar's owner reports what the finger
/// does. Main thread only.
class IndexBarSelectionManager : public Object {
public:
    explicit IndexBarSelectionManager(const UIView& /*indexBar*/) {}

    /// None turns the feedback off.
    Ref<UISelectionFeedbackGenerator> selectionFeedbackGenerator = make<UISelectionFeedbackGenerator>();

    void userInteractionStarted();
    void selectionUpdated();
    void userInteractionEnded() {}
    void userInteractionCancelled() {}
};

} // namespace corvel
