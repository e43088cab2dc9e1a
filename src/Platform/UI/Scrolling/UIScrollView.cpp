/*
 * Scrolls by moving the origin of the bounds, whether for a dragging finger, the momentum after
 * it, a timed animation or the scroll wheel. These go through `setContentOffset`, and
 * `boundsDidChange` then updates the indicators and tells the delegate and the observers. Momentum
 * and timed animation share one display link, and `advanceMovement` looks at the animation first.
 * A touch stops both before a drag can begin. Delegates and observers may stop or restart movement
 * from within a callback, so state is settled before they are called or checked afterwards.
 */
#include "Platform/UI/Scrolling/UIScrollView.h"

#include "Platform/Foundation/DispatchQueue.h"
#include "Platform/Layers/CADisplayLink.h"
#include "Platform/UI/Touches/UIPanGestureRecognizer.h"

#include <cmath>

namespace platform {
namespace {

constexpr TimeInterval offsetAnimationDuration = 0.3;

// In points per second. A slower release is not a fling, and a touch on slower content is a real tap.
constexpr CGFloat slowestFling = 60;
constexpr CGFloat fastestFling = 8000;
constexpr CGFloat slowestCatch = 120;

// Rounding errors in sizes must not make content scrollable.
constexpr CGFloat leastTravel = 0.25;

// Keeps the sign: a release at -50 becomes 0, one at -9000 becomes -8000.
CGFloat flingVelocity(CGFloat velocity) {
    return std::abs(velocity) < slowestFling ? 0 : std::clamp(velocity, -fastestFling, fastestFling);
}

// Chooses how one axis moves after a release. `natural` is where coasting would end, clamped to
// the range; a `target` that differs from it was picked by a subclass or the delegate, and only a
// spring can reach it.
ScrollMomentum momentumFor(CGFloat offset, CGFloat velocity, CGFloat natural, CGFloat target,
                           const ScrollRange& range, double decelerationFactor) {
    if (target != natural)
        return ScrollMomentum::aimedAt(target, velocity);
    // Beyond an end, with too little speed to get back past it. At -40 with a minimum of 0, a
    // coast of 30 reaches -10, which clamps to 0, the end itself.
    if (offset != range.clamp(offset) && natural == range.clamp(offset))
        return ScrollMomentum::aimedAt(natural, velocity * 0.3); // The rubber band took most of the speed.
    return velocity != 0 ? ScrollMomentum::coasting(velocity, decelerationFactor) : ScrollMomentum();
}

} // namespace

/// A pan that also tells of fingers that only touch.
class UIScrollView::Pan : public UIPanGestureRecognizer {
public:
    // Both blocks are called without a check, so `init` sets them before it adds the recognizer.
    Block didTouchDown;
    Block didFinish;

    // Relies on the order of the states: possible, began and changed count, but a pan that has
    // ended, failed or been cancelled does not, even with a finger still down.
    bool hasFingerDown() const { return state() <= State::changed && touchesStillDown() > 0; }

protected:
    void touchBegan(UITouch& touch) override {
        // Comes first, so that the content has stopped before the pan starts to follow the touch.
        didTouchDown();
        UIPanGestureRecognizer::touchBegan(touch);
    }

    void reset() override {
        UIPanGestureRecognizer::reset();
        didFinish();
    }
};

UIScrollView::UIScrollView(CGRect frame) : UIView(frame), pan_(make<Pan>()) {}
UIScrollView::~UIScrollView() = default;

void UIScrollView::init() {
    UIView::init();
    setClipsToBounds(true);
    // The view owns the pan, so strong references back to the view would keep both alive for ever.
    pan_->didTouchDown = weakly(this, &UIScrollView::fingerDidTouchDown);
    pan_->didFinish = weakly(this, &UIScrollView::fingerDidLiftWithoutDragging);
    pan_->addTarget(weakly(this, &UIScrollView::panDidChange)).detach();
    addGestureRecognizer(pan_);
}

UIPanGestureRecognizer& UIScrollView::panGestureRecognizer() const {
    return *pan_;
}

bool UIScrollView::isTracking() const {
    return pan_->hasFingerDown();
}

bool UIScrollView::isScrollEnabled() const {
    return pan_->isEnabled();
}

void UIScrollView::setScrollEnabled(bool enabled) {
    pan_->setEnabled(enabled);
}

void UIScrollView::_addScrollViewScrollObserver(WeakRef<_UIScrollViewScrollObserver> observer) {
    // Adding an observer again moves it to the end instead of having it called twice.
    std::erase_if(observers_,
                  [&](const auto& other) { return other.expired() || other.lock() == observer.lock(); });
    observers_.push_back(std::move(observer));
}

// MARK: Offset, sizes and insets

void UIScrollView::setContentOffset(CGPoint offset) {
    // NaN differs from everything, itself included, so the comparison alone would let it through
    // into the bounds.
    if (offset != contentOffset() && std::isfinite(offset.x) && std::isfinite(offset.y))
        setBounds({offset, bounds().size});
}

void UIScrollView::setContentOffsetAnimated(CGPoint offset, bool animated) {
    // Needed for a plain jump too, or the next step of a running movement would carry the content
    // off again.
    _stopScrollingAndZoomingAnimations();
    if (!animated || !window() || offset == contentOffset())
        return setContentOffset(offset);
    offsetAnimation_ = {contentOffset(), offset, Clock::now(), CAMediaTimingFunction::easeInEaseOut()};
    startMoving();
}

TimeInterval UIScrollView::_contentOffsetAnimationDuration() const {
    return offsetAnimationDuration;
}

void UIScrollView::boundsDidChange(CGRect previous) {
    // A delegate or observer may let go of the last reference to this view while it is being told.
    const Ref<UIScrollView> keepAlive = retained(this);
    if (contentOffset() != previous.origin) {
        // A jump made by code does not bring up hidden indicators.
        if (isDragging_ || isDecelerating() || verticalIndicator_.isShown() || horizontalIndicator_.isShown())
            showIndicators();
        if (const auto delegate = delegate_.lock())
            delegate->scrollViewDidScroll(*this);
        // Loops over a copy, because an observer may add another and so reallocate the vector.
        for (const auto& reference : std::vector(observers_)) {
            if (const auto observer = reference.lock())
                observer->_observeScrollViewDidScroll(*this);
        }
    }
    // The offset this may set leaves the size alone, so the nested call does not get here again.
    if (bounds().size != previous.size)
        keepContentWithinReach();
}

void UIScrollView::setContentSize(CGSize size) {
    if (std::exchange(contentSize_, size) != size)
        keepContentWithinReach();
}

void UIScrollView::setContentInset(UIEdgeInsets inset) {
    contentInset_ = inset;
    updateAdjustedContentInset();
}

void UIScrollView::setContentInsetAdjustmentBehavior(ContentInsetAdjustmentBehavior behavior) {
    adjustmentBehavior_ = behavior;
    updateAdjustedContentInset();
}

void UIScrollView::updateAdjustedContentInset() {
    const bool isAutomatic = adjustmentBehavior_ == ContentInsetAdjustmentBehavior::automatic;
    const UIEdgeInsets safe = isAutomatic ? safeAreaInsets() : UIEdgeInsets();
    const UIEdgeInsets inset = contentInset_ + UIEdgeInsets{.top = safe.top, .bottom = safe.bottom};
    const UIEdgeInsets previous = std::exchange(adjustedContentInset_, inset);
    if (inset == previous)
        return;
    if (adjustsOffset_ && isAtRest()) {
        // Content at or before its old start goes to the new one. When the top inset grows from 0
        // to 20, an offset of 0 becomes -20, while one of 300 stays if it is still in range.
        const CGPoint offset = contentOffset();
        setContentOffset(clampedContentOffset({offset.x <= -previous.left ? -inset.left : offset.x,
                                               offset.y <= -previous.top ? -inset.top : offset.y}));
    }
    setNeedsLayout();
    adjustedContentInsetDidChange();
}

UIEdgeInsets UIScrollView::safeAreaInsetsForSubviews() const {
    // Content passes under the bars; the insets are what keeps its ends clear of them.
    return {.left = safeAreaInsets().left, .right = safeAreaInsets().right};
}

bool UIScrollView::isAtRest() const {
    return !isTracking() && !isDragging_ && !isDecelerating() && !offsetAnimation_;
}

void UIScrollView::keepContentWithinReach() {
    // Content in motion is left alone, as each step of momentum reads the range afresh.
    if (adjustsOffset_ && isAtRest())
        setContentOffset(clampedContentOffset(contentOffset()));
}

ScrollRange UIScrollView::horizontalRange() const {
    const CGFloat minimum = 0 - adjustedContentInset_.left;
    return {minimum, std::max(minimum, contentSize_.width + adjustedContentInset_.right - bounds().width()),
            bounds().width(), bounces_};
}

ScrollRange UIScrollView::verticalRange() const {
    const CGFloat minimum = 0 - adjustedContentInset_.top;
    // Content 2000 high in a view of 600, with insets of 20 and 34, rests from -20 to 1434.
    // Content that fits gets a maximum equal to its minimum, so it has one place to rest.
    return {minimum,
            std::max(minimum, contentSize_.height + adjustedContentInset_.bottom - bounds().height()),
            bounds().height(), bounces_};
}

CGPoint UIScrollView::clampedContentOffset(CGPoint offset) const {
    return {horizontalRange().clamp(offset.x), verticalRange().clamp(offset.y)};
}

CGPoint UIScrollView::alongScrollingAxes(CGPoint vector) const {
    const auto scrolls = [](const ScrollRange& range, bool alwaysBounces) {
        return range.maximum - range.minimum > leastTravel || (alwaysBounces && range.bounces);
    };
    return {scrolls(horizontalRange(), alwaysBouncesHorizontally_) ? vector.x : 0,
            scrolls(verticalRange(), alwaysBouncesVertically_) ? vector.y : 0};
}

// MARK: Touches

UIView* UIScrollView::hitTest(CGPoint point) {
    // A touch that catches flying content is not meant for whatever happens to be passing.
    UIView* hit = UIView::hitTest(point);
    const auto speed = [](const ScrollMomentum& momentum) {
        return momentum.isMoving() ? std::abs(momentum.velocity()) : 0;
    };
    // Returning this view keeps the touch from its subviews. A point that hits nothing still gives
    // null.
    return hit && std::max(speed(momentumX_), speed(momentumY_)) > slowestCatch ? this : hit;
}

bool UIScrollView::gestureRecognizerShouldBegin(UIGestureRecognizer& recognizer) {
    if (&recognizer != pan_.get())
        return true;
    // A drag mostly across the way this view scrolls is left for a view around it.
    const CGPoint translation = pan_->translationInView(this);
    const CGPoint along = alongScrollingAxes(translation);
    // With only vertical scrolling, a translation of (10, 4) leaves 4 along and 10 across, so the
    // pan does not begin; (4, 10) does. Where both axes scroll nothing is left across, and any
    // movement will do.
    return along.length() > 0 && along.length() >= (translation - along).length();
}

void UIScrollView::fingerDidTouchDown() {
    // Must be read before the stop below clears it. A second finger finds the content already
    // still, and `|=` keeps it from wiping out what the first one caught.
    wasCaught_ |= isDecelerating() || offsetAnimation_;
    _stopScrollingAndZoomingAnimations();
}

void UIScrollView::panDidChange() {
    using State = UIGestureRecognizerState;
    if (pan_->state() == State::began) {
        isDragging_ = true;
        wasDraggingCancelled_ = false;
        // Drops the distance covered before the pan was recognized, or the content would jump by
        // it.
        pan_->setTranslation({}, this);
        if (const auto delegate = delegate_.lock())
            delegate->scrollViewWillBeginDragging(*this);
    } else if (pan_->state() == State::changed) {
        followFinger();
    } else {
        wasDraggingCancelled_ = pan_->state() == State::cancelled;
        // A cancelled drag is released without speed, so it is not flung but still returns from
        // beyond an end.
        const CGPoint finger = pan_->state() == State::ended ? pan_->velocityInView(this) : CGPoint();
        // Negated because the offset grows as the finger moves up or left.
        release(alongScrollingAxes({flingVelocity(-finger.x), flingVelocity(-finger.y)}));
    }
}

void UIScrollView::followFinger() {
    const CGPoint distance = alongScrollingAxes(pan_->translationInView(this) * -1);
    // Starts again from zero, so each change brings only the movement since the last.
    pan_->setTranslation({}, this);
    const CGPoint offset = contentOffset();
    setContentOffset({distance.x != 0 ? horizontalRange().drag(offset.x, distance.x) : offset.x,
                      distance.y != 0 ? verticalRange().drag(offset.y, distance.y) : offset.y});
}

void UIScrollView::release(CGPoint velocity) {
    const auto delegate = delegate_.lock();
    // At 1000 points per second and a factor of 0.998, this comes to about 495 points.
    const CGPoint coast{ScrollMomentum::coastingDistance(velocity.x, horizontalDecelerationFactor_),
                        ScrollMomentum::coastingDistance(velocity.y, verticalDecelerationFactor_)};
    const CGPoint natural = clampedContentOffset(contentOffset() + coast);
    const CGPoint perMillisecond = velocity * 0.001;
    CGPoint target = targetContentOffset(natural, perMillisecond);
    if (delegate)
        delegate->scrollViewWillEndDragging(*this, perMillisecond, target);

    // Cleared only now, so that the delegate still sees a drag in the call above. The offset is
    // read again below, as that call may have moved the content.
    isDragging_ = false;
    momentumX_ = momentumFor(contentOffset().x, velocity.x, natural.x, target.x, horizontalRange(),
                             horizontalDecelerationFactor_);
    momentumY_ = momentumFor(contentOffset().y, velocity.y, natural.y, target.y, verticalRange(),
                             verticalDecelerationFactor_);
    if (isDecelerating())
        startMoving();
    else
        hideIndicators();
    // Comes last, so that a movement the delegate starts here is not overwritten.
    if (delegate)
        delegate->scrollViewDidEndDragging(*this, isDecelerating());
}

/// The finger may have caught the content somewhere it cannot rest.
void UIScrollView::fingerDidLiftWithoutDragging() {
    // The pan also resets after a real drag, whose momentum must be left to run.
    if (!isAtRest())
        return;
    const CGPoint offset = contentOffset();
    const CGPoint natural = clampedContentOffset(offset);
    // Only caught content is given a new place to rest; a tap on still content moves nothing.
    const CGPoint target = std::exchange(wasCaught_, false) ? targetContentOffset(natural, {}) : offset;
    if (target == offset)
        return hideIndicators();
    momentumX_ = ScrollMomentum::aimedAt(target.x, 0);
    momentumY_ = ScrollMomentum::aimedAt(target.y, 0);
    startMoving();
}

void UIScrollView::scrollWheelDidTurn(CGPoint distance) {
    const CGPoint along = isScrollEnabled() ? alongScrollingAxes(distance) : CGPoint();
    if (along == CGPoint())
        return UIView::scrollWheelDidTurn(distance);
    if (isTracking())
        return;
    // Quick turns add up: a turn of 100 during an animation towards 100 aims for 200. This must be
    // read before the stop below discards the animation.
    const CGPoint from = offsetAnimation_ ? offsetAnimation_->to : contentOffset();
    // Of length 1, it tells `targetContentOffset` which way the wheel turned, not how fast.
    const CGPoint direction = along * (1 / along.length());
    const CGPoint to = targetContentOffset(clampedContentOffset(from + along), direction);
    _stopScrollingAndZoomingAnimations();
    offsetAnimation_ = {contentOffset(), to, Clock::now(), CAMediaTimingFunction::easeOut()};
    showIndicators();
    startMoving();
}

// MARK: Movement

void UIScrollView::_stopScrollingAndZoomingAnimations() {
    momentumX_ = momentumY_ = {};
    offsetAnimation_.reset();
    link_ = nullptr;
    if (!isTracking())
        hideIndicators();
}

void UIScrollView::startMoving() {
    wasCaught_ = false;
    lastMoveTime_ = Clock::now();
    // A new link for each movement also lets `advanceMovement` notice that another one has begun.
    link_ = make<CADisplayLink>(weakly(
        this, [](UIScrollView& self, CADisplayLink& link) { self.advanceMovement(link.timestamp()); }));
    link_->addToRunLoop();
}

void UIScrollView::advanceMovement(TimeInterval now) {
    const TimeInterval elapsed = now - std::exchange(lastMoveTime_, now);
    // A copy, since the stop below, or a callback during the step, may reset the member.
    if (const std::optional<OffsetAnimation> animation = offsetAnimation_) {
        const double time = (now - animation->startTime) / offsetAnimationDuration;
        if (time < 1)
            return setContentOffset(animation->from +
                                    (animation->to - animation->from) * animation->curve(time));
        // Stops before the last step, so that a movement begun by a callback during that step
        // survives.
        _stopScrollingAndZoomingAnimations();
        setContentOffset(animation->to);
        return;
    }

    // On copies, so that observers of the last step still see the view decelerating.
    ScrollMomentum x = momentumX_, y = momentumY_;
    // Holding the old link keeps its address from being reused, so a new link cannot be mistaken
    // for it. Without the check, writing the copies back would revive a movement that a callback
    // had stopped.
    const Ref<CADisplayLink> link = link_;
    setContentOffset({x.advance(contentOffset().x, elapsed, horizontalRange()),
                      y.advance(contentOffset().y, elapsed, verticalRange())});
    if (link_ != link)
        return; // One of them has stopped the movement or begun another.
    momentumX_ = x;
    momentumY_ = y;
    if (isDecelerating())
        return;
    // The view is at rest before the delegate hears, so it may start another movement from there.
    _stopScrollingAndZoomingAnimations();
    if (const auto delegate = delegate_.lock())
        delegate->scrollViewDidEndDecelerating(*this);
}

void UIScrollView::showIndicators() {
    constexpr CGFloat thickness = ScrollIndicator::thickness;
    // What remains is the part the safe area adds; the content inset itself does not shorten the
    // tracks.
    const UIEdgeInsets fromSafeArea = adjustedContentInset_ - contentInset_;
    // The bounds move with the offset, so the tracks stay put on screen while the content passes.
    const CGRect area =
        bounds().inset(scrollIndicatorInsets_ + fromSafeArea + UIEdgeInsets::all(ScrollIndicator::margin));
    verticalIndicator_.show(
        layer(),
        {isRightToLeft() ? area.minX() : area.maxX() - thickness, area.origin.y, thickness, area.size.height},
        contentOffset().y, verticalRange());
    horizontalIndicator_.show(layer(), {area.origin.x, area.maxY() - thickness, area.size.width, thickness},
                              contentOffset().x, horizontalRange());
}

void UIScrollView::flashScrollIndicators() {
    showIndicators();
    DispatchQueue::main().asyncAfter(scrollIndicatorFlashDuration, [self = weak(this)] {
        // A finger or momentum that has taken over by now hides the indicators itself when it is
        // done.
        if (const auto view = self.lock(); view && !view->isTracking() && !view->isDecelerating())
            view->hideIndicators();
    });
}

void UIScrollView::hideIndicators() {
    verticalIndicator_.fadeOut();
    horizontalIndicator_.fadeOut();
}

} // namespace platform
