#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace corvel {

/// How the host knows a podcast episode.
struct EpisodeIdentifierSet {
    std::optional<std::string> uuid;
    std::optional<std::int64_t> storeTrackId;

    bool operator==(const EpisodeIdentifierSet&) const = default;
};

} // namespace corvel
