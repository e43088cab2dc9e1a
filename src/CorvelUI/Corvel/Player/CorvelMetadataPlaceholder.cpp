#include "CorvelUI/Corvel/Player/CorvelMetadataPlaceholder.h"

#include "CorvelUI/Corvel/Player/PlaybackExtensions.h"
#include "CorvelUI/Utilities/Views/Images.h"
#include "Platform/Media/Model/MPArtworkCatalog.h"

namespace corvel {

std::optional<CorvelMetadataPlaceholder>
CorvelMetadataPlaceholder::forPlayerPath(const Ref<HVNPlayerPath>& playerPath) {
    // The null test must come first, as the next one dereferences the path. A path without a
    // bundle ID also gives none.
    if (!playerPath || isSystemOndrelPath(*playerPath) || !playerPath->bundleID())
        return std::nullopt;
    return CorvelMetadataPlaceholder{
        .artwork =
            MPArtworkCatalog::staticArtworkCatalogWithImage(requiredImage("Corvel-Artwork-Placeholder")),
        .appName = playerPath->representedBundleDisplayName(),
    };
}

} // namespace corvel
