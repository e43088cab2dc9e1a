/*
 * Opens the application's defaults suite once and reaches each setting through it. The constructor
 * stops on a null suite, so the other methods use it unchecked.
 */
#include "Platform/Media/Support/VTUApplicationDefaults.h"

#include "Platform/Foundation/Log.h"

#include <fmt/format.h>

namespace platform {

VTUApplicationDefaults::VTUApplicationDefaults(std::string_view applicationIdentifier)
    : suite_(UserDefaults::withSuiteName(applicationIdentifier)) {
    if (!suite_)
        fatalError(fmt::format("\"{}\" cannot identify an application", applicationIdentifier));
}

bool VTUApplicationDefaults::boolForKey(std::string_view key) const {
    // An empty conversion reads as false here, whereas numberForKey() hands it on, so its caller
    // can tell no number from zero.
    return suite_->objectForKey(key).boolValue().value_or(false);
}

void VTUApplicationDefaults::setBool(bool value, std::string_view key) {
    suite_->setObject(value, key);
}

std::optional<std::int64_t> VTUApplicationDefaults::numberForKey(std::string_view key) const {
    return suite_->objectForKey(key).int64Value();
}

void VTUApplicationDefaults::setNumber(std::int64_t value, std::string_view key) {
    suite_->setObject(value, key);
}

} // namespace platform
