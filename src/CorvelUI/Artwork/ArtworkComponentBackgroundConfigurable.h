#pragma once

#include "CorvelUI/Utilities/Namespace.h"
#include "Platform/Graphics/UIColor.h"

#include <optional>

namespace corvel {

/// A view whose artwork is shaped by an overlay in a colour that its owner chooses, to match what lies
/// behind it.
class ArtworkComponentBackgroundConfigurable {
public:
    virtual ~ArtworkComponentBackgroundConfigurable() = default;
    virtual std::optional<UIColor> artworkComponentBackgroundColor() const = 0;
    virtual void setArtworkComponentBackgroundColor(std::optional<UIColor> color) = 0;
};

} // namespace corvel
