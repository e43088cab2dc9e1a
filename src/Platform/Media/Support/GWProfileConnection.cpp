/*
 * Passes named restriction flags straight to and from a defaults domain; the connection keeps no
 * copy, so each read asks the defaults again.
 */
#include "Platform/Media/Support/GWProfileConnection.h"

#include "Platform/Media/Support/VTUApplicationDefaults.h"

namespace platform {
namespace {

VTUApplicationDefaults restrictions() {
    return VTUApplicationDefaults("com.ostrel.restrictions");
}

} // namespace

GWProfileConnection& GWProfileConnection::sharedConnection() {
    // The language makes this initialization happen once, even if several threads come first
    // together.
    static GWProfileConnection connection;
    return connection;
}

bool GWProfileConnection::boolValue(std::string_view setting) const {
    return restrictions().boolForKey(setting);
}

void GWProfileConnection::setBoolValue(bool value, std::string_view setting) {
    restrictions().setBool(value, setting);
}

} // namespace platform
