#pragma once

#include "Platform/Foundation/Log.h"
#include "Platform/Foundation/Object.h"
#include "Platform/Foundation/Value.h"

namespace platform {

/// Values under keys, written to save an object's state and read to restore it.
class NSCoder {
public:
    NSCoder() = default;
    explicit NSCoder(Value::Dictionary values) : values_(std::move(values)) {}

    const Value::Dictionary& values() const { return values_; }

    void encodeValue(Value value, std::string key) { values_[std::move(key)] = std::move(value); }

    /// Nothing when the key is absent.
    Value decodeValue(std::string_view key) const {
        const auto found = values_.find(key);
        return found == values_.end() ? Value() : found->second;
    }

private:
    Value::Dictionary values_;
};

/// Makes an object from an archive. Most classes are made only in code, and asking is a programmer error.
template <class T>
Ref<T> decode(const NSCoder& coder) {
    if constexpr (std::is_constructible_v<T, const NSCoder&>)
        return make<T>(coder);
    else
        fatalError("init(coder:) has not been implemented");
}

} // namespace platform
