#include "Platform/Foundation/IndexPath.h"

#include "Platform/Foundation/Log.h"

namespace platform {

long IndexPath::operator[](size_t position) const {
    if (position >= indexes_.size())
        fatalError("The index path is too short");
    return indexes_[position];
}

} // namespace platform
