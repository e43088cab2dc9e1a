#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace corvel {

/// How the host knows a podcast episode. Made whole, and read only.
class EpisodeIdentifierSet {
public:
    EpisodeIdentifierSet(std::optional<std::string> uuid, std::optional<std::int64_t> storeTrackId)
        : uuid_(std::move(uuid)), storeTrackId_(storeTrackId) {}

    const std::optional<std::string>& uuid() const { return uuid_; }
    std::optional<std::int64_t> storeTrackId() const { return storeTrackId_; }

    bool operator==(const EpisodeIdentifierSet&) const = default;

private:
    std::optional<std::string> uuid_;
    std::optional<std::int64_t> storeTrackId_;
};

} // namespace corvel
