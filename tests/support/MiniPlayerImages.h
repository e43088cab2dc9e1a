#pragma once

#include "support/Artwork.h"

namespace support {

/// Gives the test's main bundle every image that the mini player loads, each a square of its own colour, so
/// that a picture tells which one a button shows.
inline void writeMiniPlayerImages() {
    const std::pair<const char*, const char*> images[] = {
        {"MiniPlayer-Transport-Play", "#00f"},   {"MiniPlayer-Transport-Pause", "#0f0"},
        {"MiniPlayer-Transport-Next", "#f0f"},   {"MiniPlayer-Transport-Stop", "#ff0"},
        {"CorvelMiniPlayerSkipForward", "#0ff"}, {"Corvel-Artwork-Placeholder", "#888"},
        {"GenericSpeaker-Empty", "#444"},        {"OstrelTV-Empty", "#444"},
    };
    for (const auto& [name, color] : images)
        writeImage(name, picture(color, 20, 20));
}

} // namespace support
