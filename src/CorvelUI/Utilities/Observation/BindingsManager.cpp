/*
 * Gathers fired bindings in a weak list and runs their blocks in passes. Barrier blocks on
 * `accessQueue_` guard the list, whichever thread a trigger fires on.
 */
#include "CorvelUI/Utilities/Observation/BindingsManager.h"

#include "CorvelUI/Utilities/Dispatch/Dispatch.h"
#include "CorvelUI/Utilities/Observation/Binding.h"

#include <algorithm>

namespace corvel {

BindingsManager::BindingsManager()
    : accessQueue_(
          make<DispatchQueue>("com.ostrel.Sorvane.BindingsManager", DispatchQueue::Kind::concurrent)) {}

BindingsManager& BindingsManager::shared() {
    static BindingsManager* const manager = new BindingsManager;
    return *manager;
}

void BindingsManager::register_(Weak<Binding> binding) {
    const auto addOnce = [this, binding = std::move(binding)] {
        // Triggers of A, B and A again before a pass leave A, B: one run each, by first firing.
        if (std::ranges::find(_registeredBindings, binding) == _registeredBindings.end())
            _registeredBindings.push_back(binding);
    };
    accessQueue_->async(addOnce, DispatchQueue::Flags::barrier);
}

void BindingsManager::scheduleUpdate(Binding& binding) {
    // Must come before the pass is asked for: the queue then runs this barrier ahead of the pass's
    // own, which finds the binding listed.
    register_({weak(&binding)});
    dispatch_to_main_queue([this] { performPendingUpdates(); });
}

void BindingsManager::performPendingUpdates() {
    std::vector<Ref<Binding>> pending;
    const auto collect = [&] {
        // Taking the whole list leaves nothing for other passes already waiting, so a burst of
        // triggers costs one run.
        for (const Weak<Binding>& entry : std::exchange(_registeredBindings, {})) {
            if (Ref<Binding> binding = entry.value.lock())
                pending.push_back(std::move(binding));
        }
    };
    accessQueue_->sync(collect, DispatchQueue::Flags::barrier);

    // Outside the queue, because a block may fire further triggers.
    for (const Ref<Binding>& binding : pending)
        binding->configurationBlock_();
}

} // namespace corvel
