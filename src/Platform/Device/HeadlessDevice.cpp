/*
 * Drives the application by hand on a stopped clock, which `overTime` and `step` move on. Gestures
 * are built from a touch down, moves and a lift, and `fingers_` keeps each finger's place and
 * force between them, so a gesture has to begin with `touchDown`. `flush` brings the screen up to
 * date around these actions, while `step` runs a single frame without it.
 */
#include "Platform/Device/HeadlessDevice.h"

#include "Platform/Foundation/RunLoop.h"
#include "Platform/Layers/CADisplayLink.h"
#include "Platform/UI/Application/UIApplication.h"
#include "Platform/UI/Application/UIScreen.h"

#include <cmath>

namespace platform {
namespace {

constexpr TimeInterval tapDuration = 0.05;
constexpr TimeInterval pauseBeforeLifting = 0.15;

// A view that asks for another frame from every frame would otherwise keep time from ever passing.
constexpr int mostFramesInAnInstant = 16;

} // namespace

HeadlessDevice::HeadlessDevice() {
    if (!Clock::isStopped())
        Clock::stop();
}

// Runs one frame even if nothing is pending, then more while changes are pending, up to 16 in all.
void HeadlessDevice::flush() {
    RunLoop::main().runUntilIdle();
    for (int count = 0;
         count == 0 || (count < mostFramesInAnInstant && UIApplication::shared().hasPendingChanges());
         ++count) {
        runFrame();
        RunLoop::main().runUntilIdle();
    }
}

void HeadlessDevice::advance(TimeInterval duration) {
    overTime(duration, [](double) {});
}

void HeadlessDevice::overTime(TimeInterval duration, const std::function<void(double)>& update) {
    flush();
    const TimeInterval start = Clock::now();
    // A duration of 2.5 intervals takes 3 frames, at 1, 2 and 2.5 intervals, with fractions 0.4,
    // 0.8 and 1. The small subtraction keeps rounding from adding a frame to a whole number of
    // intervals.
    const int frameCount = std::max(1, static_cast<int>(std::ceil(duration / frameInterval - 1e-6)));
    for (int frame = 1; frame <= frameCount; ++frame) {
        const TimeInterval elapsed = frame == frameCount ? duration : frame * frameInterval;
        // Measured from `start` each time, so that rounding errors do not add up over the frames.
        RunLoop::main().advance(start + elapsed - Clock::now());
        // The last frame passes exactly 1, which also avoids dividing by a duration of 0.
        update(frame == frameCount ? 1 : elapsed / duration);
        flush();
    }
}

std::vector<CGRect> HeadlessDevice::step() {
    RunLoop::main().advance(frameInterval);
    return runFrame();
}

// The limit ends the wait even if an animation never stops.
void HeadlessDevice::settle(TimeInterval limit) {
    flush();
    const TimeInterval end = Clock::now() + limit;
    while (Clock::now() < end && (AnimationTimeline::isAnyRunning() || CADisplayLink::isAnyMovementActive()))
        advance(frameInterval);
}

void HeadlessDevice::send(UITouchPhase phase, int finger) {
    UIApplication::shared().sendTouch({finger, phase, fingers_[finger].location, fingers_[finger].force});
}

void HeadlessDevice::touchDown(CGPoint point, int finger) {
    flush();
    // Replaces the whole record, so the force of an earlier touch does not carry over.
    fingers_[finger] = {point};
    send(UITouchPhase::began, finger);
    flush();
}

void HeadlessDevice::touchMove(CGPoint point, int finger) {
    fingers_[finger].location = point;
    send(UITouchPhase::moved, finger);
    flush();
}

// A change of force is sent as a move to the same place.
void HeadlessDevice::touchPress(CGFloat force, int finger) {
    fingers_[finger].force = force;
    touchMove(fingers_[finger].location, finger);
}

void HeadlessDevice::touchUp(int finger) {
    send(UITouchPhase::ended, finger);
    flush();
}

void HeadlessDevice::touchCancel(int finger) {
    send(UITouchPhase::cancelled, finger);
    flush();
}

void HeadlessDevice::slide(CGPoint point, TimeInterval duration, int finger) {
    // `from` is copied once, because each step overwrites the finger's location and the fraction
    // counts from the start.
    overTime(duration, [&, from = fingers_[finger].location](double fraction) {
        fingers_[finger].location = from + (point - from) * fraction;
        send(UITouchPhase::moved, finger);
    });
}

void HeadlessDevice::tap(CGPoint point) {
    longPress(point, tapDuration);
}

void HeadlessDevice::longPress(CGPoint point, TimeInterval duration) {
    touchDown(point);
    advance(duration);
    touchUp();
}

void HeadlessDevice::drag(CGPoint from, CGPoint to, TimeInterval duration, Release release) {
    touchDown(from);
    slide(to, duration);
    if (release == Release::afterPausing)
        advance(pauseBeforeLifting);
    touchUp();
}

void HeadlessDevice::pinch(CGPoint center, CGFloat fromDistance, CGFloat toDistance, TimeInterval duration) {
    const auto location = [&](int finger, CGFloat distance) {
        // At a distance of 100, finger 0 is 50 left of the center and finger 1 is 50 right of it.
        return center + CGPoint{(finger - 0.5) * distance, 0};
    };
    for (const int finger : {0, 1})
        touchDown(location(finger, fromDistance), finger);
    overTime(duration, [&](double fraction) {
        // Both fingers move before `overTime` flushes, so no frame is run with only one of them
        // moved.
        for (const int finger : {0, 1}) {
            fingers_[finger].location = location(finger, std::lerp(fromDistance, toDistance, fraction));
            send(UITouchPhase::moved, finger);
        }
    });
    for (const int finger : {0, 1})
        touchUp(finger);
}

CGPoint HeadlessDevice::centerOf(const UIView& view) {
    // Pending layout would otherwise give the view's old place.
    if (UIWindow* window = view.window())
        window->layoutIfNeeded();
    return view.transformToScreen().apply(view.bounds().center());
}

UIColor HeadlessDevice::colorAt(CGPoint point) {
    flush();
    // At a scale of 2, the point (10.5, 3) falls in pixel (21, 6).
    const CGPoint pixel = point * UIScreen::main().scale();
    return frame() ? frame()->colorAt(static_cast<int>(std::floor(pixel.x)),
                                      static_cast<int>(std::floor(pixel.y)))
                   : UIColor::clear();
}

bool HeadlessDevice::savePNG(const std::filesystem::path& path) {
    flush();
    return frame() && frame()->writePNG(path);
}

} // namespace platform
