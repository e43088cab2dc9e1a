#pragma once

#include "CorvelUI/Utilities/Namespace.h"

#include <unordered_map>
#include <unordered_set>

namespace platform {
class UIViewController;
}

namespace corvel::Artwork {

class Component;

/// Knows which artwork components are loading, so that a view controller can wait until the artwork inside
/// its view has arrived. One for the process; main thread only.
class LoadingStatusCoordinator {
public:
    static LoadingStatusCoordinator& shared();

    LoadingStatusCoordinator() = default;
    LoadingStatusCoordinator(const LoadingStatusCoordinator&) = delete;
    virtual ~LoadingStatusCoordinator() = default;

    virtual void artworkComponentDidBeginLoading(Component& component);
    /// Also for a component that is emptied or goes away while it loads, so that nobody waits for it forever.
    /// Reporting twice is harmless.
    virtual void artworkComponentDidFinishLoading(const Component& component);

    /// Runs `completionHandler` once none of the components now loading inside the controller's view is: at
    /// once when none is, or the view is not loaded; never if the controller goes first.
    virtual void observeArtworkLoading(UIViewController& viewController, Block completionHandler);

    bool isLoading(const Component& component) const {
        return loadingArtworkComponents_.contains(&component);
    }
    /// Whether anything still waits on the controller's behalf.
    bool hasObservers(const UIViewController& viewController) const {
        return activeObserverContexts_.contains(&viewController);
    }

private:
    struct ObserverContext {
        Block completionHandler;
        std::unordered_set<const Component*> observedArtworkComponents;
    };
    struct ObserverList {
        WeakRef<UIViewController> viewController;
        std::vector<ObserverContext> observerContexts;
    };

    // Keyed by address so that a component can still be told apart while it is being destroyed.
    std::unordered_map<const Component*, WeakRef<Component>> loadingArtworkComponents_;
    std::unordered_map<const UIViewController*, ObserverList> activeObserverContexts_;
};

} // namespace corvel::Artwork
