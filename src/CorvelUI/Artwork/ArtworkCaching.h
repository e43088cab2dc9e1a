#pragma once

#include "CorvelUI/Artwork/CachingContext.h"

namespace corvel {

/// A view whose artwork can share the images of the screen that shows it.
class ArtworkCaching {
public:
    virtual ~ArtworkCaching() = default;
    virtual Ref<Artwork::CachingContext> artworkCachingContext() const = 0;
    virtual void setArtworkCachingContext(Ref<Artwork::CachingContext> context) = 0;
};

} // namespace corvel
