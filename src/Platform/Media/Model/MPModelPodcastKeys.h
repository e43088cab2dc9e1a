/*
 * Defines string constants that each hold their own name, grouped by the kind of object they
 * describe: the episode, its podcast and the author.
 */
#pragma once

/// The names by which an `MPPropertySet` asks for the parts of a podcast episode.
namespace platform {

#define PLATFORM_MODEL_KEY(name) inline constexpr char name[] = #name

// Leads from a generic object to the episode in it.
PLATFORM_MODEL_KEY(MPModelRelationshipGenericPodcastEpisode);

PLATFORM_MODEL_KEY(MPModelPropertyPodcastEpisodeTitle);
PLATFORM_MODEL_KEY(MPModelPropertyPodcastEpisodeExplicit);
PLATFORM_MODEL_KEY(MPModelPropertyPodcastEpisodeArtwork);
PLATFORM_MODEL_KEY(MPModelPropertyPodcastEpisodeShareURL);
PLATFORM_MODEL_KEY(MPModelPropertyPodcastEpisodeDescriptionText);
PLATFORM_MODEL_KEY(MPModelPropertyPodcastEpisodeDuration);
// This and the next name lead to other objects, whose own properties have their names in the
// groups below.
PLATFORM_MODEL_KEY(MPModelRelationshipPodcastEpisodeAuthor);
PLATFORM_MODEL_KEY(MPModelRelationshipPodcastEpisodePodcast);

PLATFORM_MODEL_KEY(MPModelPropertyPodcastTitle);
PLATFORM_MODEL_KEY(MPModelPropertyPodcastShareURL);
PLATFORM_MODEL_KEY(MPModelPropertyPodcastFeedURL);
PLATFORM_MODEL_KEY(MPModelPropertyPodcastSupportsSubscription);
PLATFORM_MODEL_KEY(MPModelRelationshipPodcastAuthor);

PLATFORM_MODEL_KEY(MPModelPropertyPodcastAuthorName);

#undef PLATFORM_MODEL_KEY

} // namespace platform
