/*
 * Draws 128 random bits and spells them out as grouped hexadecimal digits.
 */
#include "Platform/Foundation/UUID.h"

#include <fmt/format.h>

#include <random>

namespace platform {

UUID UUID::random() {
    std::random_device source;
    return {{source(), source(), source(), source()}};
}

std::string UUID::UUIDString() const {
    const std::string digits =
        fmt::format("{:08X}{:08X}{:08X}{:08X}", words[0], words[1], words[2], words[3]);
    // The second and third words each span two groups, so hyphens are placed after joining; zero
    // padding keeps the cuts at fixed offsets.
    return digits.substr(0, 8) + "-" + digits.substr(8, 4) + "-" + digits.substr(12, 4) + "-" +
           digits.substr(16, 4) + "-" + digits.substr(20);
}

} // namespace platform
