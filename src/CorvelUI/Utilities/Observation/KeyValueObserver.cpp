/*
 * Registers for changes only if the object still exists, and locks it again for each change so
 * that it outlives the handler's call.
 */
#include "CorvelUI/Utilities/Observation/KeyValueObserver.h"

namespace corvel {

void KeyValueObserver::init() {
    BindingObserver::init();
    if (const Ref<Object> object = object_.lock())
        registration_ =
            observeKeyPath(*object, keyPath_, options_, weakly(this, &KeyValueObserver::observeValue));
}

void KeyValueObserver::observeValue(const KeyValueChange& change) const {
    if (const Ref<Object> object = object_.lock())
        handler_(*object, change);
}

} // namespace corvel
