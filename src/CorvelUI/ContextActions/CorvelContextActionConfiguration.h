#pragma once

#include "CorvelUI/ContextActions/ContextActionsConfiguration.h"

namespace platform {
class MPModelPodcastEpisode;
}

namespace corvel {

/// The context actions of a podcast episode, such as the one that is playing.
class CorvelContextActionConfiguration : public ContextActionsConfiguration {
public:
    explicit CorvelContextActionConfiguration(
        Ref<MPModelPodcastEpisode> modelObject,
        std::optional<PresentationSource> presentationSource = std::nullopt)
        : ContextActionsConfiguration(std::move(presentationSource)), modelObject_(std::move(modelObject)) {}

    const Ref<MPModelPodcastEpisode>& modelObject() const { return modelObject_; }
    void setModelObject(Ref<MPModelPodcastEpisode> modelObject) { modelObject_ = std::move(modelObject); }

private:
    Ref<MPModelPodcastEpisode> modelObject_;
};

} // namespace corvel
