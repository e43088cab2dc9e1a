#pragma once

#include "Platform/Foundation/Object.h"
#include "Platform/Graphics/Geometry.h"

namespace platform {

class UITouch;

/// Something that input can reach. What it does not handle goes on to the next responder: from a view to its
/// controller, then to its superview.
class UIResponder : public Object {
public:
    static constexpr bool isReleasedOnMainThread = true;

    virtual UIResponder* nextResponder() const = 0;

    // Each touch that began is later either ended or cancelled.
    virtual void touchesBegan(UITouch& touch) { forward(&UIResponder::touchesBegan, touch); }
    virtual void touchesMoved(UITouch& touch) { forward(&UIResponder::touchesMoved, touch); }
    virtual void touchesEnded(UITouch& touch) { forward(&UIResponder::touchesEnded, touch); }
    virtual void touchesCancelled(UITouch& touch) { forward(&UIResponder::touchesCancelled, touch); }

    /// A wheel was turned over the responder, asking for the content offset to grow by `distance`.
    virtual void scrollWheelDidTurn(CGPoint distance) { forward(&UIResponder::scrollWheelDidTurn, distance); }

private:
    template <class Method, class Argument>
    void forward(Method method, Argument& argument) {
        if (const Ref<UIResponder> next = retained(nextResponder()))
            (*next.*method)(argument);
    }
};

} // namespace platform
