#pragma once

#include "Platform/UI/Presentation/UIViewControllerTransitioning.h"

#include <functional>

namespace platform {

/// A transition in progress, which others can add their own changes to.
class UIViewControllerTransitionCoordinator {
public:
    using Handler = std::function<void(UIViewControllerTransitionCoordinator*)>;

    virtual ~UIViewControllerTransitionCoordinator() = default;

    virtual bool isAnimated() const = 0;
    virtual bool isInteractive() const = 0;
    virtual bool isCancelled() const = 0;
    virtual TimeInterval transitionDuration() const = 0;

    /// `animation` moves with the transition and `completion` runs after it. Either may be null.
    virtual void animateAlongsideTransition(Handler animation, Handler completion) = 0;

    /// The transition between controllers that this coordinates; none for a change of size.
    virtual UIViewControllerContextTransitioning* transitionContext() { return nullptr; }
};

} // namespace platform
