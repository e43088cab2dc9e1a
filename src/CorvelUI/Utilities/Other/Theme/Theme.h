#pragma once

#include "CorvelUI/Utilities/Namespace.h"
#include "Platform/Media/Support/AVTimeFormatter.h"
#include "Platform/Media/Support/VTUTheme.h"

namespace corvel {

/// What gives the screens one look and one way of speaking. Everything is asked of the class itself.
class Theme : public VTUTheme {
public:
    // Formatters. Any thread may use them.

    /// For the length of a song or a chapter.
    static const AVTimeFormatter& timeFormatter();

    /// The time since `date` in its largest unit, such as "3d". Empty under an hour, and for the future.
    static std::string stringForTimeSince(Date date);

    /// Such as "1.2K".
    static std::string shortString(double number);

    /// Such as "12 songs, 48 minutes", leaving out what is absent.
    static std::string stringForSongCount(std::optional<long> count, std::optional<TimeInterval> duration);
};

} // namespace corvel
