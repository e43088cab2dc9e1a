#pragma once

#include <string_view>

namespace platform {

inline constexpr char GWFeatureExplicitContentAllowed[] = "explicitContentAllowed";

/// The device's restrictions, which all of the user's apps share. Thread-safe.
class GWProfileConnection {
public:
    static GWProfileConnection& sharedConnection();

    /// False until it is set.
    bool boolValue(std::string_view setting) const;
    void setBoolValue(bool value, std::string_view setting);

private:
    GWProfileConnection() = default;
};

} // namespace platform
