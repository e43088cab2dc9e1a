#pragma once

#include "CorvelUI/Utilities/Namespace.h"
#include "Platform/UI/Touches/UIGestureRecognizer.h"

namespace corvel {

/// Passes a recognizer's actions to a callback for as long as it lives. It does not keep the recognizer
/// alive. Main thread only.
class GestureRecognizerHandler : public Object {
public:
    /// `handler` takes the recognizer as its own class.
    template <std::derived_from<UIGestureRecognizer> Recognizer>
    GestureRecognizerHandler(Recognizer& recognizer,
                             std::type_identity_t<std::function<void(Recognizer&)>> handler)
        : target_(recognizer.addTarget([handler = std::move(handler)](UIGestureRecognizer& sender) {
              handler(static_cast<Recognizer&>(sender));
          })) {}

    /// The handlers that a recognizer owns, in the order they were added.
    struct List : std::vector<Ref<GestureRecognizerHandler>> {};

private:
    const Subscription target_;
};

/// Has `handler` called for every action, whatever the state. The recognizer owns the result, which is only
/// needed for `removeHandler`.
template <std::derived_from<UIGestureRecognizer> Recognizer>
Ref<GestureRecognizerHandler>
addHandler(Recognizer& recognizer,
           std::type_identity_t<std::function<void(Recognizer&, UIGestureRecognizerState)>> handler) {
    const auto added = make<GestureRecognizerHandler>(
        recognizer, [handler = std::move(handler)](Recognizer& sender) { handler(sender, sender.state()); });
    recognizer.template slot<GestureRecognizerHandler::List>().push_back(added);
    return added;
}

/// The recognizer lets go of `handler`, which stops once its other owners have too.
inline void removeHandler(UIGestureRecognizer& recognizer, const Ref<GestureRecognizerHandler>& handler) {
    std::erase(recognizer.slot<GestureRecognizerHandler::List>(), handler);
}

} // namespace corvel
