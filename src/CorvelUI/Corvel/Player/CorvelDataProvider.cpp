/*
 * Keeps one process-wide record of the host's objects and hands it to the screens. The slot starts
 * empty and current() ends in a fatal error until it is filled, so code that may run earlier has
 * to test shared() itself. tabContainer() goes through rootViewController(), so a missing
 * controller is reported before the cast is tried.
 */
#include "CorvelUI/Corvel/Player/CorvelDataProvider.h"

#include "CorvelUI/Corvel/Player/TabContainer.h"
#include "Platform/Foundation/Log.h"
#include "Platform/Foundation/NeverDestroyed.h"
#include "Platform/UI/Controllers/UIViewController.h"

namespace corvel {

CorvelDataProvider::CorvelDataProvider(Ref<PlayerProtocol> player,
                                       Ref<ContextActionsProvider> contextActionsProvider,
                                       Ref<ChapterResultsControllerProtocol> chapterResultsController,
                                       Ref<UIViewController> rootViewController)
    : player_(std::move(player)), contextActionsProvider_(std::move(contextActionsProvider)),
      chapterResultsController_(std::move(chapterResultsController)),
      rootViewController_(std::move(rootViewController)) {}

std::optional<CorvelDataProvider>& CorvelDataProvider::shared() {
    // Built on the first call; the reference returned is to the slot itself, so assigning through
    // it replaces the record for everyone.
    static NeverDestroyed<std::optional<CorvelDataProvider>> slot;
    return *slot;
}

CorvelDataProvider& CorvelDataProvider::current() {
    if (!shared())
        fatalError("There is no data provider: make the TabBarController first");
    return *shared();
}

const Ref<UIViewController>& CorvelDataProvider::rootViewController() const {
    if (!rootViewController_)
        fatalError("The data provider has no root view controller");
    return rootViewController_;
}

TabContainer& CorvelDataProvider::tabContainer() const {
    // The cast gives null for a controller of another class, which the check below reports
    // separately from a missing one.
    auto* container = dynamic_cast<TabContainer*>(rootViewController().get());
    if (!container)
        fatalError("The data provider's root view controller is not a tab container");
    return *container;
}

} // namespace corvel
