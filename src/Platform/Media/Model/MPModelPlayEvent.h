#pragma once

#include "Platform/Media/Model/MPModelSong.h"

namespace platform {

class MPModelPlaylist : public MPModelContainer {
public:
    using MPModelContainer::MPModelContainer;
};

class MPModelRadioStation : public MPModelContainer {
public:
    using MPModelContainer::MPModelContainer;
};

/// Records what was chosen to be played: at most one of an album, a playlist, an artist and a station.
class MPModelPlayEvent : public MPModelObject {
public:
    struct Source {
        Ref<MPModelAlbum> album;
        Ref<MPModelPlaylist> playlist;
        Ref<MPModelArtist> artist;
        Ref<MPModelRadioStation> radioStation;
    };

    MPModelPlayEvent(MPIdentifierSet identifiers, Source source)
        : MPModelObject(std::move(identifiers)), source_(std::move(source)) {}

    const Ref<MPModelAlbum>& album() const { return source_.album; }
    const Ref<MPModelPlaylist>& playlist() const { return source_.playlist; }
    const Ref<MPModelArtist>& artist() const { return source_.artist; }
    const Ref<MPModelRadioStation>& radioStation() const { return source_.radioStation; }

private:
    const Source source_;
};

} // namespace platform
