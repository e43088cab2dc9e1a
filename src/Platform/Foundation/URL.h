#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

/// An address, absolute or relative, in the characters that RFC 3986 allows.
class URL {
public:
    /// None if `text` is empty, or holds a character that needs escaping or a broken escape.
    static std::optional<URL> fromString(std::string_view text);

    const std::string& absoluteString() const { return text_; }

    bool operator==(const URL&) const = default;

private:
    explicit URL(std::string_view text) : text_(text) {}

    std::string text_;
};

/// One `name=value` of a query. It keeps its spelling, since servers differ on what `+` means.
class URLQueryItem {
public:
    /// Escapes whatever could end the name or the value early, or change its meaning.
    URLQueryItem(std::string_view name, std::string_view value);

    /// Without its escapes.
    std::string name() const;

private:
    friend struct URLComponents;
    explicit URLQueryItem(std::string_view spelling) : spelling_(spelling) {}

    std::string spelling_;
};

/// A URL taken apart around its query.
struct URLComponents {
    explicit URLComponents(const URL& url);

    /// The scheme, the authority and the path.
    std::string resource;
    std::vector<URLQueryItem> queryItems;
    std::optional<std::string> fragment;

    std::optional<URL> url() const;
};

} // namespace platform
