#pragma once

#include "Platform/Foundation/Log.h"

#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace support {

/// Collects what is logged while it exists.
class LogCapture {
public:
    /// The lines so far, of `level` or of any level, each ending in a line break.
    std::string text(std::optional<platform::LogLevel> level = std::nullopt) const {
        const std::lock_guard lock(mutex_);
        std::string text;
        for (const auto& [lineLevel, line] : lines_) {
            if (!level || lineLevel == *level)
                text.append(line).push_back('\n');
        }
        return text;
    }

private:
    mutable std::mutex mutex_;
    std::vector<std::pair<platform::LogLevel, std::string>> lines_;
    platform::Subscription subscription_ =
        platform::observeLog([this](platform::LogLevel level, std::string_view line) {
            const std::lock_guard lock(mutex_);
            lines_.emplace_back(level, line);
        });
};

} // namespace support
