#pragma once

#include "Platform/Foundation/Value.h"

#include <string_view>

namespace platform {

// Questions about the device, answered from the current `DeviceProfile`. Any thread may ask.

/// Nothing when the device has no answer.
Value QGCopyAnswer(std::string_view question);

/// False when the device has no answer.
bool QGGetBoolAnswer(std::string_view question);

/// -1 when the device has no answer.
std::int32_t QGGetSInt32Answer(std::string_view question);

} // namespace platform
