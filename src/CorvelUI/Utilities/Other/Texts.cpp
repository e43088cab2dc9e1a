/*
 * Small conversions for bytes, text and URLs; the white space rules and the parsing of URLs are
 * left to the platform.
 */
#include "CorvelUI/Utilities/Other/Texts.h"

#include "Platform/Foundation/Strings.h"

#include <fmt/format.h>

#include <algorithm>

namespace corvel {

std::string hexString(const Data& data) {
    // The format applies to each byte, so 0x0a and 0xff give "0aff".
    return fmt::format("{:02x}", fmt::join(data, ""));
}

std::string trimmed(std::string_view text) {
    return trimmingWhitespaceAndNewlines(text);
}

URL parametrize(const URL& url, const std::map<std::string, std::string>& parameters) {
    if (parameters.empty())
        return url;
    URLComponents components(url);
    std::vector<URLQueryItem>& items = components.queryItems;
    // Setting a to 9 in "a=1&b=2&a=3" gives "a=9&b=2&a=3". New names are appended in the map's
    // sorted order.
    for (const auto& [name, value] : parameters) {
        if (const auto existing = std::ranges::find(items, name, &URLQueryItem::name);
            existing != items.end())
            *existing = {name, value};
        else
            items.emplace_back(name, value);
    }
    return components.url().value_or(url);
}

} // namespace corvel
