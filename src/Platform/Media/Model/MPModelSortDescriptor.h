#pragma once

#include "Platform/Foundation/NSSortDescriptor.h"

#include <vector>

namespace platform {

/// Orders the media library's results by a property reached through relationships: the path names the
/// relationships in turn and ends with the property. Its key is the last name.
class MPModelSortDescriptor : public NSSortDescriptor {
public:
    MPModelSortDescriptor(std::vector<std::string> keyPath, bool ascending)
        : NSSortDescriptor(keyPath.empty() ? std::string() : keyPath.back(), ascending),
          keyPath_(std::move(keyPath)) {}

    static Ref<MPModelSortDescriptor> sortDescriptorWithKeyPath(std::vector<std::string> keyPath,
                                                                bool ascending) {
        return make<MPModelSortDescriptor>(std::move(keyPath), ascending);
    }

    const std::vector<std::string>& keyPath() const { return keyPath_; }

private:
    std::vector<std::string> keyPath_;
};

} // namespace platform
