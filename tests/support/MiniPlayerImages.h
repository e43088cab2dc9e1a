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

/// A grey square for each image that the now-playing controls load.
inline void writeControlsImages() {
    for (const char* name :
         {"Corvel-Transport-Play", "Corvel-Transport-Pause", "Corvel-Transport-Stop", "Corvel-Transport-Next",
          "Corvel-Transport-Previous", "Corvel-Transport-SkipForward", "Corvel-Transport-SkipBack",
          "Corvel-Volume-Min", "Corvel-Volume-Max", "Corvel-Wevra", "Corvel-More", "Corvel-Share",
          "Corvel-Sleep", "Corvel-Scrubber-Live", "Corvel-Artwork-Placeholder", "GenericSpeaker-Empty",
          "OstrelTV-Empty", "Domelo-Empty"})
        writeImage(name, picture("#8a8a8e", 20, 20));
}

/// The mini player's images, and the now-playing controls' own over them.
inline void writeNowPlayingImages() {
    writeMiniPlayerImages();
    writeControlsImages();
}

} // namespace support
