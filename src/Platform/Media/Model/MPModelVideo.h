#pragma once

#include "Platform/Media/Model/MPModelObject.h"

namespace platform {

/// Who a video may be shown to.
enum class MPContentRating { general, restricted };

class MPModelTVShow : public MPModelContainer {
public:
    using MPModelContainer::MPModelContainer;
};

class MPModelTVEpisode : public MPModelContentItem {
public:
    explicit MPModelTVEpisode(Basics basics, Ref<MPModelTVShow> show = nullptr,
                              MPContentRating rating = MPContentRating::general)
        : MPModelContentItem(std::move(basics)), show_(std::move(show)), rating_(rating) {}

    /// May be none.
    const Ref<MPModelTVShow>& show() const { return show_; }
    MPContentRating rating() const { return rating_; }

private:
    const Ref<MPModelTVShow> show_;
    const MPContentRating rating_;
};

class MPModelMovie : public MPModelContentItem {
public:
    explicit MPModelMovie(Basics basics, MPContentRating rating = MPContentRating::general)
        : MPModelContentItem(std::move(basics)), rating_(rating) {}

    MPContentRating rating() const { return rating_; }

private:
    const MPContentRating rating_;
};

inline bool MPModelTVEpisodeIsRestricted(const MPModelTVEpisode& episode) {
    return episode.rating() == MPContentRating::restricted;
}

inline bool MPModelMovieIsRestricted(const MPModelMovie& movie) {
    return movie.rating() == MPContentRating::restricted;
}

} // namespace platform
