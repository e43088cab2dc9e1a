#include "Platform/Media/Support/VTUTheme.h"

#include "Platform/Foundation/Cache.h"
#include "Platform/Foundation/NeverDestroyed.h"

namespace platform {
namespace {

// Many times what all screens together show at once.
constexpr CacheLimits limits{.count = 512};

/// Looks at what keys are made of: texts, numbers and dictionaries of them. Equality decides the rest.
struct KeyHash {
    size_t operator()(const Value& key) const {
        if (const auto* text = key.as<std::string>())
            return std::hash<std::string>()(*text);
        size_t hash = std::hash<double>()(key.doubleValue().value_or(0));
        if (const auto* dictionary = key.as<Value::Dictionary>()) {
            for (const auto& [name, value] : *dictionary)
                hash = hash * 31 + (*this)(value);
        }
        return hash;
    }
};

} // namespace

Ref<Object> VTUTheme::findOrMakeObject(const Value& key, const std::function<Ref<Object>()>& block) {
    static NeverDestroyed<Cache<Value, Ref<Object>, KeyHash>> cache(limits);
    if (const auto kept = cache->find(key))
        return *kept;
    Ref<Object> object = block();
    if (object)
        cache->insert(key, object);
    return object;
}

} // namespace platform
