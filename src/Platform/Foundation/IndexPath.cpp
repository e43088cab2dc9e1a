#include "Platform/Foundation/IndexPath.h"

#include "Platform/Foundation/Log.h"

namespace platform {

long IndexPath::operator[](size_t position) const {
    if (position >= indexes_.size())
        fatalError("The index path is too short");
    return indexes_[position];
}

size_t IndexPath::hash() const {
    // A prime above the length of any likely section, so that neighbouring sections do not collide.
    constexpr size_t stride = 1'000'003;
    size_t result = indexes_.size();
    for (const long index : indexes_)
        result = result * stride + static_cast<size_t>(index);
    return result;
}

} // namespace platform
