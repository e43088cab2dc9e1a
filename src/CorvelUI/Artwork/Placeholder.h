#pragma once

#include "CorvelUI/Utilities/Namespace.h"
#include "Platform/UI/Controls/BackdropOverlay.h"

namespace platform {
class UIImage;
}

namespace corvel::Artwork {

/// What stands in for the artwork while there is no image of it.
class Placeholder {
public:
    enum class Kind { backgroundColor, monogram, podcastEpisode, profileSilhouette };

    /// A plain colour, drawn with `blend` when there is one.
    static Placeholder backgroundColor(UIColor color, std::optional<_UIBackdropViewOverlayBlendMode> blend);
    static Placeholder monogram(std::string fullName);
    static Placeholder podcastEpisode() { return Placeholder(Kind::podcastEpisode); }
    static Placeholder profileSilhouette() { return Placeholder(Kind::profileSilhouette); }

    Kind kind() const { return kind_; }
    UIColor color() const { return color_; }
    std::optional<_UIBackdropViewOverlayBlendMode> blend() const { return blend_; }
    const std::string& fullName() const { return fullName_; }

    /// The picture the placeholder shows by itself, for `size` in pixels. Only an episode's has one, which
    /// the host's player draws.
    Ref<UIImage> image(CGSize size) const;

    bool operator==(const Placeholder&) const = default;

private:
    explicit Placeholder(Kind kind) : kind_(kind) {}

    Kind kind_;
    UIColor color_;
    std::optional<_UIBackdropViewOverlayBlendMode> blend_;
    std::string fullName_;
};

} // namespace corvel::Artwork
