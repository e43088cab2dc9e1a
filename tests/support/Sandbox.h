#pragma once

#include <filesystem>
#include <string_view>

namespace support {

/// The running test's own folder. The user's configuration, cache and runtime folders lie inside it.
const std::filesystem::path& sandbox();

/// Writes a file, with the folders above it, at `path` (relative to the sandbox, or absolute).
std::filesystem::path writeFile(const std::filesystem::path& path, std::string_view contents);

void enterSandbox();
void leaveSandbox();

} // namespace support
