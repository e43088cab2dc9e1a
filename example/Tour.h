#pragma once

#include <filesystem>

namespace example {

/// Walks through the app on the headless device by scripted touches, and writes a picture of each stop into
/// `folder`. Answers whether every stop was reached.
bool takeTour(const std::filesystem::path& folder);

} // namespace example
