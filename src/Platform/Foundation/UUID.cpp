#include "Platform/Foundation/UUID.h"

#include <random>

namespace platform {

UUID UUID::random() {
    std::random_device source;
    return {{source(), source(), source(), source()}};
}

} // namespace platform
