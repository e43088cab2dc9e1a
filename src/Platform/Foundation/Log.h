#pragma once

#include "Platform/Foundation/Subscription.h"

#include <functional>
#include <string_view>

namespace platform {

/// Reports something that went wrong and was absorbed. Always written to the standard error.
void logError(std::string_view line);

/// Reports ordinary progress. Written only when the environment sets `PLATFORM_VERBOSE`.
void logInfo(std::string_view line);

/// Hands every logged line to `observer`, on the thread that logs it.
Subscription observeLog(std::function<void(std::string_view)> observer);

/// Stops the process over a programmer error.
[[noreturn]] void fatalError(std::string_view message);

} // namespace platform
