/*
 * Checks URLs, and takes them apart and rebuilds them around their query. `URL::fromString` is the
 * gate: it only verifies the spelling and changes nothing. `URLComponents` splits a checked URL
 * into pieces that keep their escapes, and `url()` joins them and passes the result through the
 * same gate. Escaping happens when a query item is made from a name and a value, and unescaping
 * when its name is asked for.
 */
#include "Platform/Foundation/URL.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>

namespace platform {
namespace {

constexpr std::string_view punctuationInURL = "-._~:/?#[]@!$&'()*+,;=";
// Lacks `&`, `=`, `+`, `;`, `#` and the brackets, which a URL may hold but which are escaped
// inside a name or value.
constexpr std::string_view punctuationInQueryItem = "-._~:/?@!$'()*,";
constexpr size_t escapeLength = 3;

bool isAllowed(char character, std::string_view punctuation) {
    return (character >= 'a' && character <= 'z') || (character >= 'A' && character <= 'Z') ||
           (character >= '0' && character <= '9') || punctuation.find(character) != std::string_view::npos;
}

/// The byte that the escape at the start of `text` stands for.
std::optional<char> leadingEscape(std::string_view text) {
    if (text.size() < escapeLength || text[0] != '%')
        return std::nullopt;
    unsigned char byte = 0;
    const char* end = text.data() + escapeLength;
    // Parsing stops at the first character that is no hexadecimal digit, so only two good digits
    // reach `end`: "%4G" stops at the G and gives nothing.
    return std::from_chars(text.data() + 1, end, byte, 16).ptr == end ? std::optional<char>(byte)
                                                                      : std::nullopt;
}

std::string escaped(std::string_view text) {
    std::string result;
    // Works byte by byte, so "é" becomes "%C3%A9".
    for (const char character : text) {
        if (isAllowed(character, punctuationInQueryItem))
            result += character;
        else
            result += fmt::format("%{:02X}", static_cast<unsigned char>(character));
    }
    return result;
}

std::string unescaped(std::string_view text) {
    std::string result;
    while (!text.empty()) {
        const auto byte = leadingEscape(text);
        // A percent sign that starts no valid escape is kept as it is, and so is `+`.
        result += byte.value_or(text[0]);
        text.remove_prefix(byte ? escapeLength : 1);
    }
    return result;
}

/// Leaves in `text` what comes before the first `separator`, and answers what comes after it.
std::optional<std::string_view> cutAt(char separator, std::string_view& text) {
    const size_t at = text.find(separator);
    if (at == std::string_view::npos)
        return std::nullopt;
    const std::string_view rest = text.substr(at + 1);
    text = text.substr(0, at);
    return rest;
}

} // namespace

std::optional<URL> URL::fromString(std::string_view text) {
    if (text.empty() || std::ranges::count(text, '#') > 1)
        return std::nullopt;
    for (size_t at = 0; at < text.size(); ++at) {
        // An escape needs no skipping, because its two digits are allowed characters in their own
        // right.
        if (!isAllowed(text[at], punctuationInURL) && !leadingEscape(text.substr(at)))
            return std::nullopt;
    }
    return URL(text);
}

URLQueryItem::URLQueryItem(std::string_view name, std::string_view value)
    : spelling_(escaped(name) + '=' + escaped(value)) {}

std::string URLQueryItem::name() const {
    // Without a `=`, the whole spelling is the name.
    return unescaped(spelling_.substr(0, spelling_.find('=')));
}

URLComponents::URLComponents(const URL& url) {
    std::string_view text = url.absoluteString();
    // The fragment goes first because it may itself contain a question mark: "a?b=1#c?d" has the
    // fragment "c?d" and the query "b=1".
    fragment = cutAt('#', text);
    for (auto query = cutAt('?', text); query && !query->empty();) {
        std::string_view item = *query;
        // `item` shrinks to what precedes the `&` and `query` becomes the rest, or none after the
        // last item. "a=1&&b=2" gives three items, the middle one empty; a trailing `&` adds none.
        query = cutAt('&', item);
        queryItems.push_back(URLQueryItem(item));
    }
    resource = text;
}

std::optional<URL> URLComponents::url() const {
    std::string text = resource;
    for (const URLQueryItem& item : queryItems)
        text += (&item == &queryItems.front() ? '?' : '&') + item.spelling_;
    if (fragment)
        text += '#' + *fragment;
    // The members are open to change, so the joined text is checked again and may yield none.
    return URL::fromString(text);
}

} // namespace platform
