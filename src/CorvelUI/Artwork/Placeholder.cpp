/*
 * Builds the placeholder kinds that carry data and fetches the one picture a placeholder can
 * supply itself.
 */
#include "CorvelUI/Artwork/Placeholder.h"

#include "CorvelUI/Corvel/Player/CorvelDataProvider.h"
#include "CorvelUI/Corvel/Player/PlayerProtocol.h"

namespace corvel::Artwork {

Placeholder Placeholder::backgroundColor(UIColor color,
                                         std::optional<_UIBackdropViewOverlayBlendMode> blend) {
    Placeholder placeholder(Kind::backgroundColor);
    placeholder.color_ = color;
    placeholder.blend_ = blend;
    return placeholder;
}

Placeholder Placeholder::monogram(std::string fullName) {
    Placeholder placeholder(Kind::monogram);
    placeholder.fullName_ = std::move(fullName);
    return placeholder;
}

Ref<UIImage> Placeholder::image(CGSize size) const {
    // Null tells the caller that there is no ready picture, so it has to draw from the kind and
    // its fields.
    if (kind_ != Kind::podcastEpisode)
        return nullptr;
    return CorvelDataProvider::current().player()->podcastPlaceholderImage(size);
}

} // namespace corvel::Artwork
