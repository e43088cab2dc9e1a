#pragma once

#include "CorvelUI/Utilities/Namespace.h"

namespace corvel {

/// An observation, of any kind, that lasts as long as this object does.
class BindingObserver : public Object {
protected:
    BindingObserver() = default;
};

} // namespace corvel
