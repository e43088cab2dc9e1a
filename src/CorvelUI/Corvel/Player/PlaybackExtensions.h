#pragma once

#include "CorvelUI/Utilities/Namespace.h"
#include "Platform/Media/Playback/HVNPlayerResponse.h"

namespace platform {
class MPModelPlayEvent;
}

/// The questions that the screens keep asking of the playback client. Whatever is given as a `Ref` may be
/// none, and the answer is then none too, so that they can be chained.
namespace corvel {

/// Identifies the one player whose items the screens show in full.
inline constexpr char systemOndrelBundleID[] = "com.ostrel.ondrel";

/// A player that plays on behalf of another app counts as that app's.
bool isSystemOndrelPath(const HVNPlayerPath& path);

/// `response` itself, unless it is from another app's player.
Ref<HVNPlayerResponse> systemOndrelResponse(const Ref<HVNPlayerResponse>& response);

Ref<HVNPlayerResponseItem> currentItem(const Ref<HVNPlayerResponseTracklist>& tracklist);

/// Describes what the playing section was made from, if that is known.
Ref<MPModelPlayEvent> currentPlayEvent(const Ref<HVNPlayerResponseTracklist>& tracklist);

/// The song, episode or movie behind however many generic objects.
Ref<MPModelObject> innermostContentItemObject(const Ref<MPModelGenericObject>& object);

} // namespace corvel
