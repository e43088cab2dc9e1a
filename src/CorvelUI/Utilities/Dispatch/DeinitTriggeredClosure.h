#pragma once

#include "CorvelUI/Utilities/Namespace.h"

namespace corvel {

/// Runs a closure, once, on the thread where its last owner lets go of it. Captured in a completion block, it
/// acts whether that block runs or is dropped.
class DeinitTriggeredClosure : public Object {
public:
    explicit DeinitTriggeredClosure(Block closure) : closure_(std::move(closure)) {}
    ~DeinitTriggeredClosure() override { closure_(); }

private:
    const Block closure_;
};

} // namespace corvel
