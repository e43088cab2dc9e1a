#pragma once

#include "Platform/Media/Playback/MPAVRoute.h"

#include <optional>

namespace platform {

class MPMediaControlsStandaloneViewController;
class UIAlertController;

class MPMediaControlsViewControllerDelegate {
public:
    virtual ~MPMediaControlsViewControllerDelegate() = default;

    /// After the picked route has become the active one.
    virtual void mediaControlsViewControllerDidSelectRoute(MPMediaControlsStandaloneViewController&,
                                                           const Ref<MPAVRoute>&) {}
};

/// The route picker: a list of the routes within reach, the active one checked, that rises over whatever the
/// key window shows. Picking a route moves every player to it and then tells the delegate, if the picker
/// is still there; "Cancel" or a tap
/// beside the list changes nothing. Main thread only.
class MPMediaControlsStandaloneViewController : public Object {
public:
    explicit MPMediaControlsStandaloneViewController(
        WeakRef<MPMediaControlsViewControllerDelegate> delegate = {})
        : delegate_(std::move(delegate)) {}

    /// For a finger that has come down on a route button: the list is made now, so that it is ready when the
    /// finger lifts. It is made again should the routes change in the meantime.
    void startPrewarming();
    /// The finger went elsewhere: the prepared list is dropped.
    void stopPrewarming();
    bool isPrewarming() const { return prepared_.has_value(); }

    /// Shows the list above the topmost controller of the key window; nothing while one is already shown or
    /// there is no key window. `completion` runs once it is on screen.
    void presentAnimated(bool animated, Block completion = nullptr);

    /// The list on screen, while there is one.
    UIAlertController* routeSheet() const { return shown_.lock().get(); }

private:
    struct Prepared {
        std::vector<Ref<MPAVRoute>> routes;
        Ref<MPAVRoute> active;
        Ref<UIAlertController> sheet;
    };

    Prepared prepare();
    void tellDelegate(const Ref<MPAVRoute>& route);

    const WeakRef<MPMediaControlsViewControllerDelegate> delegate_;
    std::optional<Prepared> prepared_;
    WeakRef<UIAlertController> shown_;
};

} // namespace platform
