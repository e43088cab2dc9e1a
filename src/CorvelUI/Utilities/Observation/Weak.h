#pragma once

#include "CorvelUI/Utilities/Namespace.h"

namespace corvel {

/// A weak reference that can be compared: two are equal when they hold the same object, or both hold none.
template <class T>
struct Weak {
    WeakRef<T> value;

    bool operator==(const Weak& other) const {
        // Without locking either, or the comparing thread could end up as the object's last owner.
        return (!value.owner_before(other.value) && !other.value.owner_before(value)) ||
               (value.expired() && other.value.expired());
    }
};

} // namespace corvel
