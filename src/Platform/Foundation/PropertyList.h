#pragma once

#include "Platform/Foundation/Value.h"

#include <filesystem>
#include <string_view>

namespace platform {

/// Far beyond any settings file or string table, and small enough to parse at once.
inline constexpr size_t propertyListSizeLimit = 8 << 20;

/// Parses an XML or a binary property list; none if it is malformed, cut short, huge or nested too deeply.
std::optional<Value> parsePropertyList(std::string_view bytes);

/// None if the file is missing or unreadable. Only the latter is logged.
std::optional<Value> readPropertyList(const std::filesystem::path& path);

/// The XML form. Elements that hold nothing are left out.
std::string serializePropertyList(const Value& value);

} // namespace platform
