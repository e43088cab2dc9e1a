/*
 * Answers questions about the device by asking the system through the `QG` functions. The
 * yes-or-no capabilities and the screen class are kept after the first answer, while the device
 * type and disk usage are asked for on every call.
 */
#include "CorvelUI/Utilities/Other/SorvaneCapabilities.h"

#include "Platform/Media/Support/GWProfileConnection.h"
#include "Platform/Media/Support/QGAnswers.h"

#include <array>
#include <atomic>

namespace corvel {

bool SorvaneCapabilities::hasCellularDataCapability() {
    // A local static is initialised once even when several threads arrive together; the others
    // wait for the answer.
    static const bool answer = QGGetBoolAnswer("cellular-data");
    return answer;
}

bool SorvaneCapabilities::hasWAPICapability() {
    static const bool answer = QGGetBoolAnswer("wapi");
    return answer;
}

bool SorvaneCapabilities::isInternalInstall() {
    static const bool answer = QGGetBoolAnswer("ostrel-internal-install");
    return answer;
}

bool SorvaneCapabilities::hasWatchCompanionCapability() {
    static const bool answer = QGGetBoolAnswer("watch-companion");
    return answer;
}

SorvaneCapabilities::DeviceType SorvaneCapabilities::deviceType() {
    // The numbers differ from the enumeration's own values, 2 and 3 being swapped, so a cast would
    // confuse tablets with media players.
    switch (QGGetSInt32Answer("DeviceClassNumber")) {
    case 1:
        return DeviceType::phone;
    case 2:
        return DeviceType::mediaPlayer;
    case 3:
        return DeviceType::tablet;
    default:
        return DeviceType::unknown;
    }
}

Value SorvaneCapabilities::diskUsage() {
    return QGCopyAnswer("DiskUsage");
}

void SorvaneCapabilities::setRestrictedContentAllowed() {
    GWProfileConnection::sharedConnection().setBoolValue(true, GWFeatureExplicitContentAllowed);
}

int _sorvane_sizeClass(const UIScreen&) {
    // Indexed by screen class: 8 gives size class 2, and 12 gives 9. Negative classes and those
    // from 16 up give 0.
    constexpr std::array sizeClassOfScreenClass{0, 1, 1, 6, 6, 1, 5, 5, 2, 4, 4, 7, 9, 8, 6, 3};
    constexpr int unanswered = -1;
    static constinit std::atomic<int> keptScreenClass = unanswered;

    int screenClass = keptScreenClass;
    // Threads that arrive together may each ask; the atomic keeps their reads and writes from
    // racing.
    if (screenClass == unanswered)
        keptScreenClass = screenClass = QGGetSInt32Answer("main-screen-class");
    const bool isListed = screenClass >= 0 && screenClass < std::ssize(sizeClassOfScreenClass);
    return isListed ? sizeClassOfScreenClass[screenClass] : 0;
}

} // namespace corvel
