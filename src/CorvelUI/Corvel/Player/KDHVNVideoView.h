#pragma once

#include "CorvelUI/Utilities/Namespace.h"
#include "Platform/Media/Widgets/MPVideoView.h"

namespace corvel {

/// The host's view of the video that is playing, which the screens show in place of artwork. The host posts
/// `PlayerNotification_VideoViewReadyForDisplay` once it has a frame to show. When the video's natural size
/// changes, `setFrameRenderer` with the new size announces it; a subclass that answers
/// `preferredContentSize()` itself calls `preferredContentSizeDidChange()`, and the screens lay it out again.
class KDHVNVideoView : public MPVideoView {
public:
    using MPVideoView::MPVideoView;

    /// Tells those who observe `preferredContentSizeKey` that `preferredContentSize()` has changed.
    void preferredContentSizeDidChange() { didChange(preferredContentSizeKey); }
};

} // namespace corvel
