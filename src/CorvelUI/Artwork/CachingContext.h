#pragma once

#include "CorvelUI/Utilities/Namespace.h"

namespace corvel::Artwork {

/// The identity under which the artwork components of one screen share the images they load. A screen makes
/// one and hands it to all of its components; the images go with it.
class CachingContext : public Object {};

} // namespace corvel::Artwork
