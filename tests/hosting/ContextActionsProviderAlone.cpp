// A host's context actions, written with the provider's header alone.
#include "CorvelUI/ContextActions/ContextActionsProvider.h"

namespace {

using namespace corvel;

// Overrides the one member it needs to be constructible; the empty list means it offers no
// interface actions.
class Action : public ContextAction {
public:
    std::vector<Ref<UIInterfaceAction>>
    interfaceActions(const Ref<ContextActionsConfiguration>&) const override {
        return {};
    }
};

class Provider : public ContextActionsProvider {
public:
    std::vector<Ref<ContextAction>> topContextActions() const override {
        return {std::make_shared<Action>()};
    }
    std::vector<Ref<ContextAction>> scrollableContextActions() const override { return {}; }
    // Reads the configuration directly, so the caller must pass one that is not null.
    void performContextAction(PerformableContextActions,
                              const Ref<ContextActionsConfiguration>& configuration) override {
        hadPresentationSource = configuration->hasPresentationSource();
    }

    bool hadPresentationSource = false;
};

// Nothing calls this here. Compiling it is the check: constructing the provider fails if any pure
// virtual member lacks an override.
[[maybe_unused]] Ref<ContextActionsProvider> makeProvider() {
    return std::make_shared<Provider>();
}

} // namespace
