#pragma once

#include "CorvelUI/Utilities/Namespace.h"
#include "Platform/Media/Widgets/MPVideoView.h"

namespace corvel {

/// The host's view of the video that is playing, which the screens show in place of artwork. The host posts
/// `PlayerNotification_VideoViewReadyForDisplay` once it has a frame to show, and calls
/// `didChange(preferredContentSizeKey)` when the video's natural size changes.
class KDHVNVideoView : public MPVideoView {
public:
    using MPVideoView::MPVideoView;
};

} // namespace corvel
