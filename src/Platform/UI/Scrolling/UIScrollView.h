#pragma once

#include "Platform/UI/Scrolling/ScrollIndicator.h"
#include "Platform/UI/Views/UIView.h"

namespace platform {

class CADisplayLink;
class UIPanGestureRecognizer;
class UIScrollView;

class UIScrollViewDelegate {
public:
    virtual ~UIScrollViewDelegate() = default;

    /// After every change of the content offset, whoever made it.
    virtual void scrollViewDidScroll(UIScrollView&) {}
    virtual void scrollViewWillBeginDragging(UIScrollView&) {}

    /// `velocity` is that of the content offset, in points per millisecond. The delegate may change where
    /// the content will come to rest.
    virtual void scrollViewWillEndDragging(UIScrollView&, CGPoint /*velocity*/,
                                           CGPoint& /*targetContentOffset*/) {}
    virtual void scrollViewDidEndDragging(UIScrollView&, bool /*willDecelerate*/) {}
    virtual void scrollViewDidEndDecelerating(UIScrollView&) {}
};

class _UIScrollViewScrollObserver {
public:
    virtual ~_UIScrollViewScrollObserver() = default;
    virtual void _observeScrollViewDidScroll(UIScrollView& scrollView) = 0;
};

/// A window onto content larger than itself. The content offset is the origin of its bounds, so it animates
/// inside an animation like any other geometry.
class UIScrollView : public UIView {
public:
    enum class ContentInsetAdjustmentBehavior {
        /// The safe area adds to the content inset at the top and the bottom.
        automatic,
        never,
    };

    explicit UIScrollView(CGRect frame = {});
    ~UIScrollView() override;

    Ref<UIScrollViewDelegate> delegate() const { return delegate_.lock(); }
    virtual void setDelegate(WeakRef<UIScrollViewDelegate> delegate) { delegate_ = std::move(delegate); }

    /// Observers hear after the delegate, and are not kept alive.
    void _addScrollViewScrollObserver(WeakRef<_UIScrollViewScrollObserver> observer);

    CGPoint contentOffset() const { return bounds().origin; }
    virtual void setContentOffset(CGPoint offset);

    /// Stops any movement first.
    virtual void setContentOffsetAnimated(CGPoint offset, bool animated);
    TimeInterval _contentOffsetAnimationDuration() const;

    /// The nearest offset at which the content can rest.
    CGPoint clampedContentOffset(CGPoint offset) const;

    CGSize contentSize() const { return contentSize_; }
    virtual void setContentSize(CGSize size);
    UIEdgeInsets contentInset() const { return contentInset_; }
    virtual void setContentInset(UIEdgeInsets inset);

    /// The content inset with what the safe area adds.
    UIEdgeInsets adjustedContentInset() const { return adjustedContentInset_; }
    void setContentInsetAdjustmentBehavior(ContentInsetAdjustmentBehavior behavior);

    /// While on, content at rest follows a change of the insets or sizes: it stays at its start if it was
    /// there, and otherwise within reach.
    bool _isAutomaticContentOffsetAdjustmentEnabled() const { return adjustsOffset_; }
    void _setAutomaticContentOffsetAdjustmentEnabled(bool enabled) { adjustsOffset_ = enabled; }

    bool isScrollEnabled() const;
    void setScrollEnabled(bool enabled);
    void setBounces(bool bounces) { bounces_ = bounces; }

    /// Lets content that fits be dragged all the same.
    void setAlwaysBounceVertical(bool always) { alwaysBouncesVertically_ = always; }
    void setAlwaysBounceHorizontal(bool always) { alwaysBouncesHorizontally_ = always; }

    void setShowsVerticalScrollIndicator(bool shows) { verticalIndicator_.isEnabled = shows; }
    void setShowsHorizontalScrollIndicator(bool shows) { horizontalIndicator_.isEnabled = shows; }
    UIEdgeInsets scrollIndicatorInsets() const { return scrollIndicatorInsets_; }
    void setScrollIndicatorInsets(UIEdgeInsets insets) { scrollIndicatorInsets_ = insets; }
    /// Shows the indicators for a moment, to say that there is more to scroll to.
    void flashScrollIndicators();
    static constexpr TimeInterval scrollIndicatorFlashDuration = 0.6;

    /// What is left of a fling's speed after each millisecond, along each axis. Higher coasts further.
    double horizontalScrollDecelerationFactor() const { return horizontalDecelerationFactor_; }
    void setHorizontalScrollDecelerationFactor(double factor) { horizontalDecelerationFactor_ = factor; }
    double verticalScrollDecelerationFactor() const { return verticalDecelerationFactor_; }
    void setVerticalScrollDecelerationFactor(double factor) { verticalDecelerationFactor_ = factor; }

    UIPanGestureRecognizer& panGestureRecognizer() const;

    /// A finger is down, whether or not it has begun to drag.
    bool isTracking() const;
    bool isDragging() const { return isDragging_; }
    bool isDecelerating() const { return momentumX_.isMoving() || momentumY_.isMoving(); }

    /// Whether the latest drag ended because its touch was cancelled, as when the screen changes size or
    /// the app leaves, rather than because the finger lifted. The content goes back to rest all the same.
    bool wasDraggingCancelled() const { return wasDraggingCancelled_; }

    /// Leaves the content where it is.
    void _stopScrollingAndZoomingAnimations();

    UIView* hitTest(CGPoint point) override;
    bool gestureRecognizerShouldBegin(UIGestureRecognizer& recognizer) override;
    void scrollWheelDidTurn(CGPoint distance) override;

protected:
    void init() override;
    void boundsDidChange(CGRect previous) override;
    void safeAreaInsetsDidChange() override { updateAdjustedContentInset(); }
    UIEdgeInsets safeAreaInsetsForSubviews() const override;

    virtual void adjustedContentInsetDidChange() {}

    /// Where a fling will rest, before the delegate has its say. `velocity` is in points per millisecond.
    virtual CGPoint targetContentOffset(CGPoint proposed, CGPoint /*velocity*/) { return proposed; }

private:
    class Pan;

    struct OffsetAnimation {
        CGPoint from;
        CGPoint to;
        TimeInterval startTime;
        CAMediaTimingFunction curve;
    };

    ScrollRange horizontalRange() const;
    ScrollRange verticalRange() const;
    /// `vector` without its parts along the axes that do not scroll.
    CGPoint alongScrollingAxes(CGPoint vector) const;

    void updateAdjustedContentInset();
    void keepContentWithinReach();
    bool isAtRest() const;

    void fingerDidTouchDown();
    void panDidChange();
    void followFinger();
    void release(CGPoint velocity);
    void fingerDidLiftWithoutDragging();
    void startMoving();
    void advanceMovement(TimeInterval now);
    void showIndicators();
    void hideIndicators();

    WeakRef<UIScrollViewDelegate> delegate_;
    std::vector<WeakRef<_UIScrollViewScrollObserver>> observers_;

    CGSize contentSize_;
    UIEdgeInsets contentInset_;
    UIEdgeInsets adjustedContentInset_;
    UIEdgeInsets scrollIndicatorInsets_;
    ContentInsetAdjustmentBehavior adjustmentBehavior_ = ContentInsetAdjustmentBehavior::automatic;
    bool adjustsOffset_ = true;
    bool bounces_ = true;
    bool alwaysBouncesVertically_ = false;
    bool alwaysBouncesHorizontally_ = false;
    double horizontalDecelerationFactor_ = ScrollMomentum::normalDecelerationFactor;
    double verticalDecelerationFactor_ = ScrollMomentum::normalDecelerationFactor;

    Ref<Pan> pan_;
    bool isDragging_ = false;
    bool wasDraggingCancelled_ = false;
    bool wasCaught_ = false;
    ScrollMomentum momentumX_, momentumY_;
    std::optional<OffsetAnimation> offsetAnimation_;
    Ref<CADisplayLink> link_;
    TimeInterval lastMoveTime_ = 0;
    ScrollIndicator verticalIndicator_, horizontalIndicator_;
};

} // namespace platform
