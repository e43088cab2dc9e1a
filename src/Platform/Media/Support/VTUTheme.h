#pragma once

#include "Platform/Foundation/Object.h"
#include "Platform/Foundation/Value.h"

namespace platform {

/// The base of an app's theme: a process-wide cache for what is costly to make, such as rendered images.
/// Thread-safe. The objects that were used longest ago make room for new ones.
class VTUTheme : public Object {
public:
    /// The object kept under an equal key; failing that, what `block` makes, which is kept unless it is null.
    template <class MakeObject>
    static auto cachedObject(const Value& key, MakeObject block) {
        using Class = typename std::invoke_result_t<MakeObject>::element_type;
        return std::dynamic_pointer_cast<Class>(findOrMakeObject(key, std::move(block)));
    }

private:
    static Ref<Object> findOrMakeObject(const Value& key, const std::function<Ref<Object>()>& block);
};

} // namespace platform
