#pragma once

#include "CorvelUI/Utilities/Namespace.h"
#include "Platform/Media/Playback/MPRequestResponseController.h"
#include "Platform/UI/Controllers/UIViewController.h"

namespace corvel {
class SorvaneCorvelControlsViewController;
}

namespace example {
using namespace corvel;

/// The sample's own stand-in for a now-playing screen: the framework's controls on a white page, fed with
/// every response of the host's player and lent an artwork view. Presented over the tabs; the controls'
/// dismiss area or chevron closes it.
class NowPlayingStandIn : public UIViewController, public MPRequestResponseControllerDelegate {
public:
    NowPlayingStandIn();
    ~NowPlayingStandIn() override;

    SorvaneCorvelControlsViewController& controls() const { return *controls_; }

    void controllerDefersResponseReplacement(MPRequestResponseController& controller,
                                             Block replacement) override;

protected:
    void viewDidLoad() override;

private:
    void followPlayerPath();

    const Ref<SorvaneCorvelControlsViewController> controls_;
    const Ref<MPRequestResponseController> responses_ = make<MPRequestResponseController>();
    Subscription playerPathObservation_;
};

} // namespace example
