#pragma once

#include "CorvelUI/Utilities/Namespace.h"
#include "Platform/UI/Controls/UIControl.h"

namespace corvel {

/// Passes some of a control's events to a callback for as long as it lives. It does not keep the control
/// alive. Main thread only.
class ControlEventHandler : public Object {
public:
    /// `handler` takes the control as its own class.
    template <std::derived_from<UIControl> Control>
    ControlEventHandler(Control& control, UIControlEvents events,
                        std::type_identity_t<std::function<void(Control&)>> handler)
        : target_(control.addTarget(events, [handler = std::move(handler)](UIControl& sender) {
              handler(static_cast<Control&>(sender));
          })) {}

    /// The handlers that a control owns.
    struct List : std::vector<Ref<ControlEventHandler>> {};

private:
    const Subscription target_;
};

/// Has `handler` called for each of `events`, for the life of the control.
template <std::derived_from<UIControl> Control>
void addHandler(Control& control, UIControlEvents events,
                std::type_identity_t<std::function<void(Control&)>> handler) {
    control.template slot<ControlEventHandler::List>().push_back(
        make<ControlEventHandler>(control, events, std::move(handler)));
}

} // namespace corvel
