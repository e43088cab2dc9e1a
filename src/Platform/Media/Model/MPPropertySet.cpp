#include "Platform/Media/Model/MPPropertySet.h"

namespace platform {

MPPropertySet MPPropertySet::propertySetByCombiningWithPropertySet(const MPPropertySet& other) const {
    MPPropertySet result = *this;
    result.properties.insert(other.properties.begin(), other.properties.end());
    for (const auto& [name, related] : other.relationships) {
        MPPropertySet& own = result.relationships[name];
        own = own.propertySetByCombiningWithPropertySet(related);
    }
    return result;
}

bool MPPropertySet::operator==(const MPPropertySet& other) const {
    return properties == other.properties && relationships == other.relationships;
}

} // namespace platform
