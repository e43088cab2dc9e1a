#pragma once

#include <string>
#include <vector>

namespace example {

/// A stretch of show notes: plain text, or a link when `link` is given.
struct NotesRun {
    std::string text;
    std::string link = {};
};

struct Chapter {
    std::string title;
    double startTime;
};

struct Episode {
    std::string title;
    /// In seconds; a live episode has none.
    double duration = 0;
    std::string description;
    std::vector<NotesRun> notes = {};
    std::vector<Chapter> chapters = {};
    bool isExplicit = false;
    /// Without it the episode has no artwork of its own, and the player's placeholder stands in.
    bool hasArtwork = true;
    bool isLive = false;
    bool isVideo = false;
    /// The words of the song that the episode ends with, one line to a line; most have none.
    std::string lyrics = {};
};

struct Podcast {
    std::string title;
    std::string author;
    /// The name of an image in the bundle.
    std::string cover;
    std::string summary;
    std::vector<Episode> episodes = {};
};

/// The sample library. Every show and person in it is invented.
const std::vector<Podcast>& podcasts();

} // namespace example
