/*
 * Adds songs, artists and albums to the media model. A song refers to its artist and album, which
 * do not refer back, and keeps its details unchanged once made.
 */
#pragma once

#include "Platform/Media/Model/MPModelObject.h"

namespace platform {

class MPModelArtist : public MPModelPerson {
public:
    using MPModelPerson::MPModelPerson;
};

class MPModelAlbum : public MPModelContainer {
public:
    using MPModelContainer::MPModelContainer;
};

/// A piece of music. Its artist and its album may each be none.
class MPModelSong : public MPModelContentItem {
public:
    struct Details {
        Ref<MPModelArtist> artist;
        Ref<MPModelAlbum> album;
        bool isExplicit = false;
    };

    // Passes empty details on, so the song has neither artist nor album and does not count as
    // explicit.
    explicit MPModelSong(Basics basics) : MPModelSong(std::move(basics), {}) {}
    MPModelSong(Basics basics, Details details)
        : MPModelContentItem(std::move(basics)), details_(std::move(details)) {}

    // May be null, so check it before reading the name, which may itself be absent.
    const Ref<MPModelArtist>& artist() const { return details_.artist; }
    const Ref<MPModelAlbum>& album() const { return details_.album; }
    bool isExplicitSong() const { return details_.isExplicit; }

private:
    const Details details_;
};

} // namespace platform
