#pragma once

#include "Platform/Foundation/Object.h"
#include "Platform/Foundation/OptionSet.h"

#include <cstdint>

namespace platform {

/// Which of a library's items are shown. The host gives the bits their meaning.
enum class MPMediaLibraryFilteringOptions : std::uint64_t { none = 0 };
PLATFORM_OPTION_SET(MPMediaLibraryFilteringOptions);

/// Stands for one collection of media. The host keeps the contents; screens only pass on which one is meant.
class MPMediaLibrary : public Object {
public:
    static Ref<MPMediaLibrary> deviceMediaLibrary();
};

} // namespace platform
