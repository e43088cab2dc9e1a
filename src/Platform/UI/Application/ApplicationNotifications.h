#pragma once

namespace platform {

// Posted on the main thread, by the application.
inline constexpr char UIApplicationDidBecomeActiveNotification[] = "UIApplicationDidBecomeActiveNotification";
inline constexpr char UIApplicationWillResignActiveNotification[] =
    "UIApplicationWillResignActiveNotification";
inline constexpr char UIApplicationDidEnterBackgroundNotification[] =
    "UIApplicationDidEnterBackgroundNotification";
inline constexpr char UIApplicationWillEnterForegroundNotification[] =
    "UIApplicationWillEnterForegroundNotification";
inline constexpr char UIContentSizeCategoryDidChangeNotification[] =
    "UIContentSizeCategoryDidChangeNotification";

/// Posted when the status bar grows, shrinks, comes or goes. Its user info holds the duration of the change.
inline constexpr char UIApplicationStatusBarHeightChangedNotification[] =
    "UIApplicationStatusBarHeightChangedNotification";
inline constexpr char UIApplicationStatusBarHeightChangedDurationKey[] =
    "UIApplicationStatusBarHeightChangedDurationKey";

} // namespace platform
