#pragma once

#include <string>

namespace platform {

/// A language and its regional conventions.
struct Locale {
    /// Such as "en_US".
    std::string identifier;

    /// The user's locale: the environment's, until it is set. Any thread may read it.
    static Locale current();
    static void setCurrent(Locale locale);

    std::string languageCode() const { return identifier.substr(0, identifier.find_first_of("_-@")); }

    bool operator==(const Locale&) const = default;
};

} // namespace platform
