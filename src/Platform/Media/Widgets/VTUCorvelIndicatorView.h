#pragma once

#include "Platform/Foundation/OptionSet.h"
#include "Platform/Layers/CADisplayLink.h"
#include "Platform/UI/Views/UIView.h"

namespace platform {

/// What the item beside an indicator is doing. The empty set is at rest.
enum class VTUCorvelIndicatorPlaybackState : unsigned { none = 0, playing = 1 << 0 };
PLATFORM_OPTION_SET(VTUCorvelIndicatorPlaybackState);

/// A row of level bars that rise and fall while the item beside it plays, and stand still, low, while it
/// does not. It asks for frames only while it plays and can be seen: in a window and not hidden.
class VTUCorvelIndicatorView : public UIView {
public:
    static constexpr CGFloat barWidth = 3;
    static constexpr CGFloat barSpacing = 2;
    static constexpr CGFloat height = 13;

    explicit VTUCorvelIndicatorView(CGRect frame = {}) : UIView(frame) {}

    long numberOfLevels() const { return static_cast<long>(bars_.size()); }
    void setNumberOfLevels(long count);

    VTUCorvelIndicatorPlaybackState playbackState() const { return playbackState_; }
    void setPlaybackState(VTUCorvelIndicatorPlaybackState state);

    /// The colour of the bars.
    UIColor levelGuttersColor() const { return levelGuttersColor_; }
    void setLevelGuttersColor(UIColor color);

    /// Whether the bars are moving now.
    bool isAnimating() const { return !link_->isPaused(); }

    /// The height of each bar, as a share of the view's.
    const std::vector<CGFloat>& levels() const { return levels_; }

    CGSize sizeThatFits(CGSize) const override;
    CGSize intrinsicContentSize() const override { return sizeThatFits({}); }
    void setHidden(bool hidden) override;

protected:
    void init() override;
    void layoutSubviews() override;
    void didMoveToWindow() override { updateAnimating(); }

private:
    void updateAnimating();
    void showLevelsAt(std::optional<TimeInterval> time);
    void placeBars();

    std::vector<Ref<CALayer>> bars_;
    std::vector<CGFloat> levels_;
    Ref<CADisplayLink> link_;
    VTUCorvelIndicatorPlaybackState playbackState_ = VTUCorvelIndicatorPlaybackState::none;
    UIColor levelGuttersColor_ = UIColor::black();
};

} // namespace platform
