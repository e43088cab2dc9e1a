#pragma once

#include "CorvelUI/Utilities/Namespace.h"

#include <optional>

namespace platform {
class UIViewController;
}

namespace corvel {

class ChapterResultsControllerProtocol;
class ContextActionsProvider;
class PlayerProtocol;
class TabContainer;

/// The objects that the host handed to the tab container, kept where every screen can reach them. Main thread
/// only.
class CorvelDataProvider {
public:
    CorvelDataProvider(Ref<PlayerProtocol> player, Ref<ContextActionsProvider> contextActionsProvider,
                       Ref<ChapterResultsControllerProtocol> chapterResultsController,
                       Ref<UIViewController> rootViewController = nullptr);

    /// The process-wide slot: empty until a tab container is made, and replaced by each later one.
    static std::optional<CorvelDataProvider>& shared();

    /// The record in the slot. Asking while it is empty is a programmer error.
    static CorvelDataProvider& current();

    const Ref<PlayerProtocol>& player() const { return player_; }
    const Ref<ContextActionsProvider>& contextActionsProvider() const { return contextActionsProvider_; }
    const Ref<ChapterResultsControllerProtocol>& chapterResultsController() const {
        return chapterResultsController_;
    }

    /// False while the tab container is still being made.
    bool hasRootViewController() const { return rootViewController_ != nullptr; }

    /// The tab container. Asking while there is none is a programmer error.
    const Ref<UIViewController>& rootViewController() const;
    void setRootViewController(Ref<UIViewController> controller) {
        rootViewController_ = std::move(controller);
    }

    /// The root view controller, as the screens inside it talk to it.
    TabContainer& tabContainer() const;

private:
    Ref<PlayerProtocol> player_;
    Ref<ContextActionsProvider> contextActionsProvider_;
    Ref<ChapterResultsControllerProtocol> chapterResultsController_;
    Ref<UIViewController> rootViewController_;
};

} // namespace corvel
