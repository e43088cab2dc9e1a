#pragma once

#include <map>
#include <set>
#include <string>

namespace platform {

/// What a request wants to know of a model object: its own properties, and those of related objects.
struct MPPropertySet {
    std::set<std::string, std::less<>> properties;
    std::map<std::string, MPPropertySet, std::less<>> relationships;

    /// Everything that either set asks for, at every depth.
    MPPropertySet propertySetByCombiningWithPropertySet(const MPPropertySet& other) const;

    bool operator==(const MPPropertySet& other) const;
};

} // namespace platform
