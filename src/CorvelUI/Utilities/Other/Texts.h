#pragma once

#include "CorvelUI/Utilities/Namespace.h"
#include "Platform/Foundation/URL.h"
#include "Platform/Foundation/Value.h"

namespace corvel {

/// Two lower-case digits for each byte.
std::string hexString(const Data& data);

/// Without the white space and line breaks at either end.
std::string trimmed(std::string_view text);

/// `url` with `parameters` in its query. Each takes the place of the first item of its name, or goes last.
URL parametrize(const URL& url, const std::map<std::string, std::string>& parameters);

} // namespace corvel
