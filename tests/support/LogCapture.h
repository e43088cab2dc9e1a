#pragma once

#include "Platform/Foundation/Log.h"

#include <mutex>
#include <string>

namespace support {

/// Collects what is logged while it exists.
class LogCapture {
public:
    /// All lines so far, each ending in a line break.
    std::string text() const {
        const std::lock_guard lock(mutex_);
        return text_;
    }

private:
    mutable std::mutex mutex_;
    std::string text_;
    platform::Subscription subscription_ = platform::observeLog([this](std::string_view line) {
        const std::lock_guard lock(mutex_);
        text_.append(line).push_back('\n');
    });
};

} // namespace support
