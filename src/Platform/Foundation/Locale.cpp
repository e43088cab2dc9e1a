#include "Platform/Foundation/Locale.h"

#include "Platform/Foundation/NeverDestroyed.h"

#include <unicode/locid.h>

#include <mutex>

namespace platform {
namespace {

constinit std::mutex currentLocaleMutex;

Locale environmentLocale() {
    // The C locale is a program's way of having none; people are better served by English.
    const std::string name = icu::Locale::getDefault().getBaseName();
    return {name == "en_US_POSIX" || name == "c" || name.empty() ? "en_US" : name};
}

Locale& currentLocale() {
    static NeverDestroyed<Locale> locale(environmentLocale());
    return *locale;
}

} // namespace

Locale Locale::current() {
    const std::lock_guard lock(currentLocaleMutex);
    return currentLocale();
}

void Locale::setCurrent(Locale locale) {
    const std::lock_guard lock(currentLocaleMutex);
    currentLocale() = std::move(locale);
}

} // namespace platform
