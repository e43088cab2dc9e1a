#pragma once

#include "Platform/Device/Device.h"
#include "Platform/UI/Touches/UITouch.h"

#include <map>

namespace platform {

class UIView;

/// Runs the application without a display, on stepped time and scripted touches. It stops the clock. Every
/// call returns with the queues idle and the frame up to date. Points are on the screen.
class HeadlessDevice : public Device {
public:
    /// Whether a drag comes to rest before the finger lifts, or lifts while still moving.
    enum class Release { afterPausing, whileMoving };

    HeadlessDevice();

    // MARK: Time

    /// Does all that can be done without time passing.
    void flush();

    /// Lets `duration` pass, frame by frame.
    void advance(TimeInterval duration);

    /// Lets one frame's time pass and runs exactly one frame. Answers the pixels that it changed.
    std::vector<CGRect> step();

    /// Advances until no animation runs and no scroll view moves, for `limit` at most. Display links that
    /// run below the screen's rate do not count, being clocks rather than movements, and nor do endless
    /// ones, such as a marquee's loop: they would never let the screen come to rest.
    void settle(TimeInterval limit = 10);

    // MARK: Touches

    void touchDown(CGPoint point, int finger = 0);
    void touchMove(CGPoint point, int finger = 0);
    void touchUp(int finger = 0);
    void touchCancel(int finger = 0);

    /// Changes how hard a finger presses. An ordinary touch is 1.
    void touchPress(CGFloat force, int finger = 0);

    /// Moves a finger that is down, at a constant speed.
    void slide(CGPoint point, TimeInterval duration, int finger = 0);

    void tap(CGPoint point);
    void tap(const UIView& view) { tap(centerOf(view)); }
    void longPress(CGPoint point, TimeInterval duration);
    void drag(CGPoint from, CGPoint to, TimeInterval duration, Release release = Release::afterPausing);
    void pinch(CGPoint center, CGFloat fromDistance, CGFloat toDistance, TimeInterval duration);

    static CGPoint centerOf(const UIView& view);

    // MARK: Pixels

    UIColor colorAt(CGPoint point);
    bool savePNG(const std::filesystem::path& path);

private:
    struct Finger {
        CGPoint location;
        CGFloat force = 1;
    };

    void send(UITouchPhase phase, int finger);
    void overTime(TimeInterval duration, const std::function<void(double fraction)>& update);

    std::map<int, Finger> fingers_;
};

} // namespace platform
