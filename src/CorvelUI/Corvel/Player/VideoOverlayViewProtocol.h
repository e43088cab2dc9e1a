#pragma once

#include "CorvelUI/Utilities/Namespace.h"
#include "Platform/Media/Widgets/MPVideoOverlayUserEventType.h"
#include "Platform/UI/Controllers/UIViewController.h"
#include "Platform/UI/Views/UIView.h"

namespace corvel {

class VideoOverlayViewProtocol;

/// Hears what the person does with the overlay over full-screen video.
class VideoOverlayViewDelegate {
public:
    virtual ~VideoOverlayViewDelegate() = default;

    /// An interaction with the overlay begins, ends or is called off; the overlay stays up meanwhile.
    virtual void overlayDidBegin(VideoOverlayViewProtocol& overlay, MPVideoOverlayUserEventType event) = 0;
    virtual void overlayDidEnd(VideoOverlayViewProtocol& overlay, MPVideoOverlayUserEventType event) = 0;
    virtual void overlayDidCancel(VideoOverlayViewProtocol& overlay, MPVideoOverlayUserEventType event) = 0;

    virtual void overlayTappedPictureInPictureButton(VideoOverlayViewProtocol& overlay) = 0;
    virtual void overlayTappedBackButton(VideoOverlayViewProtocol& overlay) = 0;
    virtual void overlayTappedScaleModeButton(VideoOverlayViewProtocol& overlay) = 0;
    virtual void overlayDidDismissAlternateTracksPicker(VideoOverlayViewProtocol& overlay) = 0;
};

/// The controls over full-screen video, which the host's player makes: what they look like and do is the
/// host's; the full-screen controller shows, hides and listens to them.
class VideoOverlayViewProtocol {
public:
    virtual ~VideoOverlayViewProtocol() = default;

    virtual WeakRef<VideoOverlayViewDelegate> delegate() const = 0;
    virtual void setDelegate(WeakRef<VideoOverlayViewDelegate> delegate) = 0;

    /// The controller that shows the overlay, for presenting from.
    virtual WeakRef<UIViewController> hostViewController() const = 0;
    virtual void setHostViewController(WeakRef<UIViewController> controller) = 0;

    virtual const Ref<UIView>& view() const = 0;

    virtual void setHidden(bool hidden, bool animated) = 0;
    virtual void setHidden(bool hidden, bool animated, Block completion) = 0;
};

} // namespace corvel
