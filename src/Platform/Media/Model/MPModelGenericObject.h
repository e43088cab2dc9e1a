#pragma once

#include "Platform/Media/Model/MPModelObject.h"

namespace platform {

/// Stands for a model object of any kind, which may itself be generic, and shares its identifiers.
class MPModelGenericObject : public MPModelObject {
public:
    explicit MPModelGenericObject(Ref<MPModelObject> object);

    /// May be none.
    const Ref<MPModelObject>& anyObject() const { return object_; }

    /// The innermost generic object: this one, unless it holds another.
    const MPModelGenericObject& flattenedGenericObject() const;

private:
    const Ref<MPModelObject> object_;
};

} // namespace platform
