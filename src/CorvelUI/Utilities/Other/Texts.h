#pragma once

#include "CorvelUI/Utilities/Namespace.h"
#include "Platform/Foundation/URL.h"
#include "Platform/Foundation/Value.h"

namespace corvel {

/// Two lower-case digits for each byte.
std::string hexString(const Data& data);

/// Without the white space and line breaks at either end.
std::string trimmed(std::string_view text);

/// No script gets a layout of its own, so this is false for every text: Chinese, Japanese and Korean too.
constexpr bool sorvane_containsCJKScripts(std::string_view /*text*/) {
    return false;
}

/// `url` with `parameters` in its query. Each takes the place of the first item of its name, or goes last.
URL parametrize(const URL& url, const std::map<std::string, std::string>& parameters);

} // namespace corvel
