/*
 * Defines string constants that each hold their own name, through a macro that is undefined again
 * at the end so that it does not reach includers.
 */
#pragma once

/// The names by which library queries order songs, albums and playlists.
namespace platform {

// `#name` makes the text from the argument, so renaming a key also changes its value.
#define PLATFORM_MODEL_KEY(name) inline constexpr char name[] = #name

PLATFORM_MODEL_KEY(MPModelPropertySongTitle);
PLATFORM_MODEL_KEY(MPModelPropertySongDiscNumber);
PLATFORM_MODEL_KEY(MPModelPropertySongTrackNumber);
// A relationship leads a key path: this, then `MPModelPropertyAlbumTitle`, orders songs by album
// title.
PLATFORM_MODEL_KEY(MPModelRelationshipSongAlbum);

PLATFORM_MODEL_KEY(MPModelPropertyAlbumTitle);
PLATFORM_MODEL_KEY(MPModelPropertyAlbumYear);
PLATFORM_MODEL_KEY(MPModelRelationshipAlbumArtist);

PLATFORM_MODEL_KEY(MPModelPropertyArtistName);

PLATFORM_MODEL_KEY(MPModelPropertyPlaylistName);
PLATFORM_MODEL_KEY(MPModelPropertyPlaylistLibraryAddedDate);
PLATFORM_MODEL_KEY(MPModelPropertyPlaylistLastModifiedDateComponents);

#undef PLATFORM_MODEL_KEY

} // namespace platform
