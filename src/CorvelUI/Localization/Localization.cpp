/*
 * Looks typed keys up by raw value, filling in arguments only after the lookup; a device variant
 * is chosen earlier, on the key itself.
 */
#include "CorvelUI/Localization/Localization.h"

#include "CorvelUI/Utilities/Other/SorvaneCapabilities.h"
#include "Platform/Foundation/Bundle.h"

namespace corvel {
namespace {

std::string hostText(std::string_view key) {
    return Bundle::mainBundle()->localizedString(key, "", "Localizable");
}

} // namespace

std::string localizedString(LocalizationKey key) {
    return hostText(rawValue(key));
}

std::string localizedString(LocalizationFormatKey key, const std::vector<FormatArgument>& arguments) {
    return formatString(hostText(rawValue(key)), arguments);
}

std::string_view deviceFamilySuffix() {
    using enum SorvaneCapabilities::DeviceType;
    switch (SorvaneCapabilities::deviceType()) {
    case unknown:
        return "";
    case tablet:
        return "_LUMEX";
    case mediaPlayer:
        return "_ORBEL";
    // Also catches device types added later.
    default:
        return "_DRAVIK";
    }
}

LocalizationKey deviceFamilyVariant(LocalizationKey key) {
    // On a tablet, DOWNLOADED_ONLY_BAR becomes DOWNLOADED_ONLY_BAR_LUMEX, a declared key;
    // DONE_BUTTON_TITLE_LUMEX is not declared, so `key` returns unchanged.
    return fromRawValue<LocalizationKey>(std::string(rawValue(key)).append(deviceFamilySuffix()))
        .value_or(key);
}

} // namespace corvel
