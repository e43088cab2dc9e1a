#pragma once

#include "Platform/Foundation/Object.h"

#include <string>

namespace platform {

/// Asks a query to order its results by one property of each result. Immutable, so any thread may read it.
class NSSortDescriptor : public Object {
public:
    NSSortDescriptor(std::string key, bool ascending) : key_(std::move(key)), ascending_(ascending) {}

    const std::string& key() const { return key_; }
    bool ascending() const { return ascending_; }

private:
    std::string key_;
    bool ascending_;
};

} // namespace platform
