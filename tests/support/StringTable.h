#pragma once

#include "Platform/Foundation/PropertyList.h"

#include "support/Sandbox.h"

namespace support {

/// Gives the test's main bundle its texts for one language. Call it before the first look-up.
inline void writeStringTable(const platform::Value::Dictionary& texts, const std::string& language = "en") {
    writeFile("Resources/Strings/" + language + "/Localizable.plist", platform::serializePropertyList(texts));
}

} // namespace support
