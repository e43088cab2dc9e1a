#pragma once

#include "CorvelUI/Localization/LocalizationFormatKey.h"
#include "CorvelUI/Localization/LocalizationKey.h"
#include "Platform/Foundation/Strings.h"

namespace corvel {

// The framework has no texts of its own: they all come from the table "Localizable" of the host's main
// bundle. A key that the table lacks shows as its raw value.

std::string localizedString(LocalizationKey key);

/// The format filled in the user's locale. A specifier that no argument fits stays as it is.
std::string localizedString(LocalizationFormatKey key, const std::vector<FormatArgument>& arguments);

/// What the keys of texts written for this device's family end in; empty for an unknown family.
std::string_view deviceFamilySuffix();

/// The form of `key` written for this device's family, or `key` itself when there is none.
LocalizationKey deviceFamilyVariant(LocalizationKey key);

} // namespace corvel
