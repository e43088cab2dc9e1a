/*
 * Wraps a model object under its own identifiers, and finds the innermost of nested wrappers by
 * recursion.
 */
#include "Platform/Media/Model/MPModelGenericObject.h"

namespace platform {

// The base is built first, so `object` is read before it is moved.
MPModelGenericObject::MPModelGenericObject(Ref<MPModelObject> object)
    : MPModelObject(object ? object->identifiers() : MPIdentifierSet{}), object_(std::move(object)) {}

const MPModelGenericObject& MPModelGenericObject::flattenedGenericObject() const {
    const auto* inner = dynamic_cast<const MPModelGenericObject*>(object_.get());
    return inner ? inner->flattenedGenericObject() : *this;
}

} // namespace platform
