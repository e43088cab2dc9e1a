#include "Platform/Foundation/Log.h"

#include "Platform/Foundation/HandlerList.h"
#include "Platform/Foundation/NeverDestroyed.h"

#include <cstdio>
#include <cstdlib>

namespace platform {
namespace {

HandlerList<std::string_view>& observers() {
    static NeverDestroyed<HandlerList<std::string_view>> list;
    return *list;
}

void write(std::string_view line) {
    std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
}

} // namespace

void logError(std::string_view line) {
    write(line);
    observers()(line);
}

void logInfo(std::string_view line) {
    static const bool isVerbose = std::getenv("PLATFORM_VERBOSE") != nullptr;
    if (isVerbose)
        write(line);
    observers()(line);
}

Subscription observeLog(std::function<void(std::string_view)> observer) {
    return observers().add(std::move(observer));
}

void fatalError(std::string_view message) {
    write(message);
    std::abort();
}

} // namespace platform
