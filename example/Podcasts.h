#pragma once

#include <string>
#include <vector>

namespace example {

struct Podcast {
    std::string title;
    std::string author;
    /// The name of an image in the bundle.
    std::string cover;
    std::string summary;
};

/// The sample library. Every show and person in it is invented.
const std::vector<Podcast>& podcasts();

} // namespace example
