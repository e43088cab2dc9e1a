#pragma once

#include "Platform/Foundation/Object.h"
#include "Platform/Graphics/NSAttributedString.h"
#include "Platform/Media/Model/MPPropertySet.h"

namespace platform {

class HVNPlayerPath;

/// What a screen wants to know, and of which player. Changed in place, after which its controller is told to
/// reload. Main thread only.
class HVNPlayerRequest : public Object {
public:
    /// Says who is asking, for the log.
    std::string label;

    /// Nothing is loaded while there is none.
    Ref<HVNPlayerPath> playerPath;

    /// What the asker means to read. Model objects come whole whatever these say.
    MPPropertySet playingItemProperties;
    MPPropertySet queueItemProperties;

    /// Counted from the playing item. The tracklist runs from that item to the end of the range.
    NSRange tracklistRange;
};

} // namespace platform
