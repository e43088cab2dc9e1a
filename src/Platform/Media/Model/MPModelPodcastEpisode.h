/*
 * Adds podcasts, their authors and their episodes to the media model. An episode refers to its
 * podcast and its author, and a podcast to its author, but nothing refers back, so these
 * references form no cycle. Each object is given its details when it is made and keeps them
 * unchanged.
 */
#pragma once

#include "Platform/Foundation/URL.h"
#include "Platform/Media/Model/MPModelObject.h"

namespace platform {

class MPModelPodcastAuthor : public MPModelPerson {
public:
    using MPModelPerson::MPModelPerson;
};

class MPModelPodcast : public MPModelContainer {
public:
    // Every field has a default, so `{}` means no author, no subscription and no link.
    struct Details {
        Ref<MPModelPodcastAuthor> author;
        bool supportsSubscription = false;
        std::optional<URL> shareURL;
    };

    MPModelPodcast(std::optional<std::string> title, Details details, MPIdentifierSet identifiers = {})
        : MPModelContainer(std::move(title), std::move(identifiers)), details_(std::move(details)) {}

    const Ref<MPModelPodcastAuthor>& author() const { return details_.author; }
    bool supportsSubscription() const { return details_.supportsSubscription; }
    const std::optional<URL>& shareURL() const { return details_.shareURL; }

private:
    const Details details_;
};

/// One episode of a podcast. Its author and its podcast may each be none.
class MPModelPodcastEpisode : public MPModelContentItem {
public:
    struct Details {
        Ref<MPModelPodcast> podcast;
        Ref<MPModelPodcastAuthor> author;
        std::optional<std::string> descriptionText;
        bool isExplicit = false;
        std::optional<URL> shareURL;
    };

    // Passes empty details on, so `podcast()` and `author()` are null and the episode does not
    // count as explicit.
    explicit MPModelPodcastEpisode(Basics basics) : MPModelPodcastEpisode(std::move(basics), {}) {}
    MPModelPodcastEpisode(Basics basics, Details details)
        : MPModelContentItem(std::move(basics)), details_(std::move(details)) {}

    const Ref<MPModelPodcast>& podcast() const { return details_.podcast; }
    // Only what the episode itself was given: it does not fall back on the podcast's author.
    const Ref<MPModelPodcastAuthor>& author() const { return details_.author; }
    const std::optional<std::string>& descriptionText() const { return details_.descriptionText; }
    bool isExplicitEpisode() const { return details_.isExplicit; }
    const std::optional<URL>& shareURL() const { return details_.shareURL; }

private:
    const Details details_;
};

} // namespace platform
