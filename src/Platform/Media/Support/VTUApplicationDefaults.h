#pragma once

#include "Platform/Foundation/UserDefaults.h"

namespace platform {

/// The settings of one application, open to the user's other applications. Thread-safe.
class VTUApplicationDefaults {
public:
    /// An identifier that could not be a file's name is a programmer error.
    explicit VTUApplicationDefaults(std::string_view applicationIdentifier);

    /// False when it was never written.
    bool boolForKey(std::string_view key) const;
    void setBool(bool value, std::string_view key);

    std::optional<std::int64_t> numberForKey(std::string_view key) const;
    void setNumber(std::int64_t value, std::string_view key);

private:
    Ref<UserDefaults> suite_;
};

} // namespace platform
