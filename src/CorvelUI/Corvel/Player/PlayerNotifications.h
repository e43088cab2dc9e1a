#pragma once

#include <string_view>

/// What the host's player posts on the default notification centre. The framework only listens.
namespace corvel {

/// Time has passed: the sleep-timer button shows what is left.
inline constexpr std::string_view PlayerNotification_PeriodicUpdate = "PlayerNotification_PeriodicUpdate";

/// The sleep timer was set or cancelled.
inline constexpr std::string_view PlayerNotification_AutoStopModeDidChange =
    "PlayerNotification_AutoStopModeDidChange";

/// The current item's video view has a frame to show.
inline constexpr std::string_view PlayerNotification_VideoViewReadyForDisplay =
    "PlayerNotification_VideoViewReadyForDisplay";

/// For the host's own use: the framework observes the player's "metadataPlayerPath" instead.
inline constexpr std::string_view PlayerNotification_PlayerPathDidChange =
    "PlayerNotification_PlayerPathDidChange";

} // namespace corvel
