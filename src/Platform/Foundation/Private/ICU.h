/*
 * Converts locales and UTF-8 text to ICU's types and text back again.
 */
#pragma once

#include "Platform/Foundation/Locale.h"

#include <unicode/locid.h>
#include <unicode/unistr.h>

#include <string_view>

namespace platform {

inline icu::Locale toICU(const Locale& locale) {
    return icu::Locale(locale.identifier.c_str());
}

inline icu::UnicodeString toICU(std::string_view text) {
    // Bytes that are not valid UTF-8 become U+FFFD instead of making the conversion fail.
    return icu::UnicodeString::fromUTF8(icu::StringPiece(text.data(), static_cast<int32_t>(text.size())));
}

inline std::string fromICU(const icu::UnicodeString& text) {
    std::string result;
    return text.toUTF8String(result);
}

} // namespace platform
