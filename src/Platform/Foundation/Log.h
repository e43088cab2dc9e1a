#pragma once

#include "Platform/Foundation/Subscription.h"

#include <functional>
#include <string_view>

namespace platform {

/// How much a logged line matters, which decides whether it is written.
enum class LogLevel {
    /// Ordinary progress, or a gap that has a fallback. Written only when the environment sets
    /// `PLATFORM_VERBOSE`.
    info,
    /// Something the host should see to, such as a resource it lacks. Always written.
    warning,
    /// Something that went wrong and was absorbed. Always written.
    error,
};

/// Writes `line` to the standard error (as its level says) and hands it to every observer.
void logLine(LogLevel level, std::string_view line);

inline void logError(std::string_view line) {
    logLine(LogLevel::error, line);
}
inline void logWarning(std::string_view line) {
    logLine(LogLevel::warning, line);
}
inline void logInfo(std::string_view line) {
    logLine(LogLevel::info, line);
}

/// Hands every logged line, written or not, to `observer`, on the thread that logs it.
Subscription observeLog(std::function<void(LogLevel, std::string_view)> observer);

/// Stops the process over a programmer error.
[[noreturn]] void fatalError(std::string_view message);

} // namespace platform
