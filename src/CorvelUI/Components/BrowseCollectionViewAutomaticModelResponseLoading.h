#pragma once

#include "CorvelUI/Utilities/Namespace.h"
#include "Platform/Media/Playback/MPRequestResponseController.h"

namespace corvel {

/// A browse screen that loads its library content through a request-response controller, and keeps it up to
/// date only while it is on screen.
class BrowseCollectionViewAutomaticModelResponseLoading {
public:
    virtual ~BrowseCollectionViewAutomaticModelResponseLoading() = default;

    virtual const Ref<MPRequestResponseController>& modelRequestController() const = 0;
    /// Whether the screen is on screen now, and so loads.
    virtual bool wantsAutomaticResponseLoading() const = 0;
    /// With each new response, after the controller holds it.
    virtual void modelResponseDidChange() = 0;
};

} // namespace corvel
