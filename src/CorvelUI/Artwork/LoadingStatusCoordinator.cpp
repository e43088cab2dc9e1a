/*
 * Keeps the loading components by address, and each waiting handler with the set of components it
 * still waits for. Observing takes a snapshot of what is loading inside the view at that moment,
 * so a component that starts later does not prolong the wait. Each finish report takes its
 * component out of the sets, and a handler runs once its set is empty.
 */
#include "CorvelUI/Artwork/LoadingStatusCoordinator.h"

#include "CorvelUI/Artwork/Component.h"
#include "Platform/Foundation/NeverDestroyed.h"
#include "Platform/UI/Controllers/UIViewController.h"

namespace corvel::Artwork {

LoadingStatusCoordinator& LoadingStatusCoordinator::shared() {
    static NeverDestroyed<LoadingStatusCoordinator> coordinator;
    return *coordinator;
}

void LoadingStatusCoordinator::artworkComponentDidBeginLoading(Component& component) {
    loadingArtworkComponents_.try_emplace(&component, weak(&component));
}

void LoadingStatusCoordinator::artworkComponentDidFinishLoading(const Component& component) {
    loadingArtworkComponents_.erase(&component);

    // Every list is brought up to date before any handler runs, since a handler may register again.
    std::vector<Block> handlers;
    for (auto entry = activeObserverContexts_.begin(); entry != activeObserverContexts_.end();) {
        ObserverList& list = entry->second;
        // The handlers of a controller that is gone are dropped without being run.
        if (list.viewController.expired()) {
            entry = activeObserverContexts_.erase(entry);
            continue;
        }
        std::erase_if(list.observerContexts, [&](ObserverContext& context) {
            context.observedArtworkComponents.erase(&component);
            // No empty set is ever stored, so an empty one has just lost its last component: a
            // handler waiting for A and B stays when A finishes and runs when B does.
            if (!context.observedArtworkComponents.empty())
                return false;
            handlers.push_back(std::move(context.completionHandler));
            return true;
        });
        entry = list.observerContexts.empty() ? activeObserverContexts_.erase(entry) : std::next(entry);
    }
    for (const auto& handler : handlers)
        handler();
}

void LoadingStatusCoordinator::observeArtworkLoading(UIViewController& viewController,
                                                     Block completionHandler) {
    UIView* const view = viewController.viewIfLoaded();
    if (!view)
        return completionHandler();

    std::unordered_set<const Component*> observed;
    for (const auto& [address, component] : loadingArtworkComponents_) {
        if (const auto alive = component.lock(); alive && alive->imageView()->isDescendantOfView(*view))
            observed.insert(address);
    }
    if (observed.empty())
        return completionHandler();

    auto& list = activeObserverContexts_[&viewController];
    // True for a list just created, and for one left by a destroyed controller whose address is in
    // use again, whose handlers must not pass to the new controller.
    if (list.viewController.expired())
        list = ObserverList{.viewController = weak(&viewController)};
    list.observerContexts.push_back({std::move(completionHandler), std::move(observed)});
}

} // namespace corvel::Artwork
