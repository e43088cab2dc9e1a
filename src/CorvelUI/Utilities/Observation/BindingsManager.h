#pragma once

#include "CorvelUI/Utilities/Observation/Weak.h"
#include "Platform/Foundation/DispatchQueue.h"

namespace corvel {

class Binding;

/// Collects the bindings whose triggers fired and runs each once on the main thread, in the order they first
/// fired. Holds them only weakly. Thread-safe.
class BindingsManager {
public:
    static BindingsManager& shared();

    /// Includes `binding` in the next pass, without waiting and without asking for one.
    void register_(Weak<Binding> binding);

    /// Registers `binding` and asks for a pass, which on the main thread happens at once.
    void scheduleUpdate(Binding& binding);

    /// The pass. Main thread only.
    void performPendingUpdates();

private:
    BindingsManager();

    const Ref<DispatchQueue> accessQueue_;
    std::vector<Weak<Binding>> _registeredBindings;
};

} // namespace corvel
