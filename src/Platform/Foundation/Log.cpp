/*
 * Sends every log line to the observers, and to the standard error according to its level.
 */
#include "Platform/Foundation/Log.h"

#include "Platform/Foundation/HandlerList.h"
#include "Platform/Foundation/NeverDestroyed.h"

#include <cstdio>
#include <cstdlib>

namespace platform {
namespace {

// Never destroyed, so a line logged while the process exits still finds the list.
HandlerList<LogLevel, std::string_view>& observers() {
    static NeverDestroyed<HandlerList<LogLevel, std::string_view>> list;
    return *list;
}

void write(std::string_view line) {
    std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
}

} // namespace

void logLine(LogLevel level, std::string_view line) {
    // Read once, at the first logged line; changing the variable later has no effect.
    static const bool isVerbose = std::getenv("PLATFORM_VERBOSE") != nullptr;
    if (level != LogLevel::info || isVerbose)
        write(line);
    observers()(level, line);
}

Subscription observeLog(std::function<void(LogLevel, std::string_view)> observer) {
    return observers().add(std::move(observer));
}

void fatalError(std::string_view message) {
    write(message);
    std::abort();
}

} // namespace platform
