#pragma once

#include "CorvelUI/Utilities/Namespace.h"

#include <optional>

namespace platform {
class HVNPlayerPath;
class MPArtworkCatalog;
} // namespace platform

namespace corvel {

/// What the screens show in place of an item while another app is playing.
struct CorvelMetadataPlaceholder {
    /// None unless `playerPath` leads to a known app other than the system player.
    static std::optional<CorvelMetadataPlaceholder> forPlayerPath(const Ref<HVNPlayerPath>& playerPath);

    Ref<MPArtworkCatalog> artwork;
    std::optional<std::string> appName;
};

} // namespace corvel
