#pragma once

#include "Platform/Layers/CADisplayLink.h"
#include "Platform/UI/Views/UIView.h"

namespace platform {

/// None are defined yet; callers pass the empty set.
enum class VTUMarqueeOptions : unsigned { none = 0 };

/// Shows its content view scrolled sideways in a loop while the content is wider than itself: a pause at
/// rest, then the content slides away with a copy following a gap behind it, until the copy is where the
/// content began. The trailing edge fades meanwhile, and the leading one while the content slides.
/// Marquees that are coordinated start each loop together and wait for the longest. It asks for frames
/// only while it scrolls: never when its content fits or it is off screen. Its size and baselines are
/// those of the view that gives the content size.
class VTUMarqueeView : public UIView {
public:
    /// How fast the content slides, and how long it rests before each loop.
    static constexpr CGFloat pointsPerSecond = 30;
    static constexpr TimeInterval restingDuration = 2;

    explicit VTUMarqueeView(CGRect frame = {});
    ~VTUMarqueeView() override;

    /// Where the content goes. It is as wide as the content and clipped by the marquee.
    UIView& contentView() const;

    void setContentGap(CGFloat gap);

    /// Only the left and right widths fade.
    void setFadeEdgeInsets(UIEdgeInsets insets);

    /// A view inside the content view whose natural size is the content's. The marquee places it.
    UIView* viewForContentSize() const { return viewForContentSize_.lock().get(); }
    void setViewForContentSize(UIView* view);

    /// Right to left for texts that read that way: they begin at the right edge and slide to the right.
    void setAnimationDirection(bool rightToLeft);

    bool isMarqueeEnabled() const { return isMarqueeEnabled_; }
    void setMarqueeEnabled(bool enabled, VTUMarqueeOptions options = VTUMarqueeOptions::none);

    /// Runs `other` in step with this one, and with those already coordinated with either.
    void addCoordinatedMarqueeView(VTUMarqueeView& other);

    /// How far the content has slid, 0 at rest.
    CGFloat contentOffset() const { return offset_; }
    bool isScrolling() const { return link_ != nullptr; }

    CGSize intrinsicContentSize() const override;
    CGSize sizeThatFits(CGSize size) const override;
    UIView* viewForFirstBaselineLayout() const override { return viewForContentSize(); }
    UIView* viewForLastBaselineLayout() const override { return viewForContentSize(); }
    /// The content's: it always stands as tall as the marquee, at its top, so its baselines are the
    /// marquee's.
    std::optional<Baselines> contentBaselines() const override;

    void setHidden(bool hidden) override;

protected:
    void init() override;
    void layoutSubviews() override;
    void didMoveToWindow() override;

private:
    class ContentView;
    struct Group;

    CGSize contentSize() const;
    /// How far one loop slides the content; 0 when it fits.
    CGFloat scrollDistance() const;
    void updateScrolling();
    void startScrolling();
    void stopScrolling();
    void advance(TimeInterval now);
    void place();
    void updateFadedEdges();
    void refreshRepetition();

    Ref<ContentView> contentView_;
    Ref<UIView> repetition_;
    WeakRef<UIView> viewForContentSize_;
    CGFloat contentGap_ = 0;
    UIEdgeInsets fadeEdgeInsets_;
    bool isMarqueeEnabled_ = false;
    bool animatesRightToLeft_ = false;
    bool isRepetitionProvisional_ = false;
    CGFloat offset_ = 0;
    Ref<CADisplayLink> link_;
    std::shared_ptr<Group> group_;
};

} // namespace platform
