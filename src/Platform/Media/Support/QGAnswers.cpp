/*
 * Looks questions up in the current profile's capabilities; the typed forms replace a missing
 * value with a fixed one.
 */
#include "Platform/Media/Support/QGAnswers.h"

#include "Platform/Foundation/Numbers.h"
#include "Platform/Graphics/DeviceProfile.h"

namespace platform {

Value QGCopyAnswer(std::string_view question) {
    // Held in a local so that the search and the end test use the same profile.
    const auto profile = DeviceProfile::current();
    const auto answer = profile->capabilities.find(question);
    return answer == profile->capabilities.end() ? Value() : answer->second;
}

bool QGGetBoolAnswer(std::string_view question) {
    return QGCopyAnswer(question).boolValue().value_or(false);
}

std::int32_t QGGetSInt32Answer(std::string_view question) {
    // An answer too large for 32 bits is limited, so 3000000000 gives 2147483647.
    return saturated<std::int32_t>(QGCopyAnswer(question).doubleValue().value_or(-1));
}

} // namespace platform
