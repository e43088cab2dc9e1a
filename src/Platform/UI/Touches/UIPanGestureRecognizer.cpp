/*
 * Adds up finger movement on screen into one running total, from which both translation and
 * velocity are read. Each touch callback first calls follow(), which extends the total and a short
 * history of samples, and only then decides the state. Distances stay in screen coordinates until
 * a caller asks for them in a view.
 */
#include "Platform/UI/Touches/UIPanGestureRecognizer.h"

#include "Platform/UI/Views/UIView.h"

namespace platform {
namespace {

// Long enough to even out a jittery mouse, short enough that a pause before lifting means no fling.
constexpr TimeInterval velocityWindow = 0.08;

// Events that arrive in one burst say nothing about speed.
constexpr TimeInterval shortestVelocitySpan = 0.004;

// Converts a distance, not a position: subtracting the converted zero point cancels the view's
// offset and leaves its scale and rotation.
CGPoint vectorInView(CGPoint onScreen, const UIView* view) {
    return view ? view->convertPointFromScreen(onScreen) - view->convertPointFromScreen({}) : onScreen;
}

} // namespace

CGPoint UIPanGestureRecognizer::translationInView(const UIView* view) const {
    return vectorInView(travelled_ - translationOrigin_, view);
}

void UIPanGestureRecognizer::setTranslation(CGPoint translation, const UIView* view) {
    const CGAffineTransform toScreen = view ? view->transformToScreen() : CGAffineTransform();
    // Moves the origin and leaves the total alone, so velocity and hysteresis are unaffected. With
    // 30 travelled, setting 10 on screen puts the origin at 20.
    translationOrigin_ = travelled_ - (toScreen.apply(translation) - toScreen.apply(CGPoint()));
}

CGPoint UIPanGestureRecognizer::velocityInView(const UIView* view) const {
    if (recentSamples_.empty())
        return {};
    const Sample &first = recentSamples_.front(), &last = recentSamples_.back();
    const TimeInterval span = last.time - first.time;
    return span < shortestVelocitySpan ? CGPoint()
                                       : vectorInView((last.travelled - first.travelled) * (1 / span), view);
}

void UIPanGestureRecognizer::follow(const UITouch& touch) {
    const CGPoint step = touch.locationInView(nullptr) - touch.previousLocationInView(nullptr);
    // Each finger adds its share: two fingers that both move by 10 add 5 + 5, so the total follows
    // their average.
    travelled_ = travelled_ + step * (1.0 / static_cast<CGFloat>(numberOfTouches()));
    recentSamples_.push_back({touch.timestamp(), travelled_});
    // Two samples are kept however old the first is, so that a velocity can still be measured
    // after a pause.
    while (recentSamples_.size() > 2 && touch.timestamp() - recentSamples_.front().time > velocityWindow)
        recentSamples_.pop_front();
}

void UIPanGestureRecognizer::touchBegan(UITouch& touch) {
    follow(touch);
    if (!isInProgress() && numberOfTouches() > maximumNumberOfTouches)
        setState(State::failed);
}

void UIPanGestureRecognizer::touchMoved(UITouch& touch) {
    follow(touch);
    if (isInProgress())
        setState(State::changed);
    else if (numberOfTouches() >= minimumNumberOfTouches && travelled_.length() >= hysteresis_)
        setState(State::began);
}

void UIPanGestureRecognizer::touchEnded(UITouch& touch) {
    follow(touch);
    if (touchesStillDown() == 0)
        setState(isInProgress() ? State::ended : State::failed);
}

void UIPanGestureRecognizer::reset() {
    travelled_ = translationOrigin_ = {};
    recentSamples_.clear();
}

} // namespace platform
