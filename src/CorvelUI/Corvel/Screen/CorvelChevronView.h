#pragma once

#include "CorvelUI/Utilities/Namespace.h"
#include "Platform/UI/Views/UIView.h"

#include <numbers>

namespace platform {
class NSCoder;
}

namespace corvel {

/// The pull-down handle at the top of the now-playing card: two short rounded wings that point up, lie flat
/// or point down. It draws in its tint colour, never mirrors, and never animates by itself: set the state
/// inside an animation for motion. Main thread only.
class CorvelChevronView : public UIView {
public:
    enum class State { up = 0, flat = 1, down = 2 };

    explicit CorvelChevronView(CGRect frame = {});
    /// Never decoded.
    explicit CorvelChevronView(const NSCoder&);

    State state() const { return state_; }
    /// Applies the wings' angles again even when the state is unchanged.
    void setState(State state);

    const Ref<UIView>& leftView() const { return leftView_; }
    const Ref<UIView>& rightView() const { return rightView_; }
    /// Holds the wings, and carries the tint colour's alpha, so that their overlap is no darker.
    const Ref<UIView>& contentView() const { return contentView_; }

    /// How far each wing turns away from flat: 20 degrees.
    static constexpr CGFloat wingRotation = 20 * std::numbers::pi / 180;
    static constexpr CGSize wingSize{20, 5};

    CGSize intrinsicContentSize() const override { return {36, 15}; }
    CGSize sizeThatFits(CGSize) const override { return intrinsicContentSize(); }

protected:
    void init() override;
    void tintColorDidChange() override;
    virtual void updateWingTransforms(State state);

private:
    State state_ = State::flat;
    const Ref<UIView> leftView_;
    const Ref<UIView> rightView_;
    const Ref<UIView> contentView_;
};

} // namespace corvel
