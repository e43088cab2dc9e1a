#pragma once

#include "Platform/Foundation/Object.h"
#include "Platform/Foundation/OptionSet.h"

namespace platform {

enum class KeyValueObservingOptions : unsigned {
    new_ = 1,    ///< Changes carry the value after the change.
    old = 2,     ///< Changes carry the value before it.
    initial = 4, ///< One change is delivered at once, while registering.
};
PLATFORM_OPTION_SET(KeyValueObservingOptions);

/// A value is empty when it was not asked for, or when the path ends early at an absent object.
struct KeyValueChange {
    std::any newValue;
    std::any oldValue;
};

/// Calls `handler` on the changing thread whenever a key along `keyPath` ("path.route") changes, following
/// the path to new objects as they replace old ones. Keeps no object on the path alive, and either side may
/// go first.
Subscription observeKeyPath(Object& object, std::string keyPath, KeyValueObservingOptions options,
                            std::function<void(const KeyValueChange&)> handler);

} // namespace platform
