#pragma once

#include "Platform/Layers/AnimationScope.h"
#include "Platform/Layers/Private/Interpolation.h"

namespace platform {

/// The change of one property of one layer, played on a timeline.
///
/// Changes of place, size and transform are additive: each sets the model value back by what is left of its
/// own way, so a new one blends smoothly with those still in flight. Any other change starts from what is on
/// screen and replaces its predecessor.
class LayerAnimation {
public:
    virtual ~LayerAnimation() = default;

    std::string_view key;
    Ref<AnimationTimeline> timeline;
    AnimationWindow window;
    std::optional<CAMediaTimingFunction> timeShape;
    /// Set for a keyframe that follows another of the same property, which holds until this one begins.
    bool waitsForItsWindow = false;

    virtual bool isAdditive() const = 0;

    /// Turns `state` from the model into what is presented.
    virtual void apply(LayerState& state) const = 0;

    /// Makes the value at the timeline's present progress the model's own, unless the model has been given
    /// another value since. `successor` is the next animation of the same property, if there is one.
    virtual void writeBack(LayerState& model, LayerAnimation* successor) const = 0;

protected:
    double timelineProgress() const { return timeline->progress(timeShape); }

    double progress() const {
        const double whole = timelineProgress();
        if (window == AnimationWindow())
            return whole;
        if (!(window.length > 0))
            return whole > window.start ? 1 : 0;
        return std::clamp((whole - window.start) / window.length, 0.0, 1.0);
    }
};

template <class T>
class PropertyAnimation : public LayerAnimation {
public:
    static constexpr bool canAdd = requires(const T& value) { displace(value, value, value, 0.0); };

    PropertyAnimation(T LayerState::*member, T original, T from, T to)
        : member_(member), original_(std::move(original)), from_(std::move(from)), to_(std::move(to)) {}

    bool isAdditive() const override { return canAdd; }

    void apply(LayerState& state) const override {
        if constexpr (canAdd)
            state.*member_ = displace(state.*member_, from_, to_, progress());
        else if (!waitsForItsWindow || timelineProgress() > window.start)
            state.*member_ = interpolate(from_, to_, progress());
    }

    void writeBack(LayerState& model, LayerAnimation* successor) const override {
        auto* next = static_cast<PropertyAnimation*>(successor);
        T& value = next ? next->original_ : model.*member_;
        if (!(value == to_))
            return;
        if (progress() == 0)
            value = original_;
        else if constexpr (canAdd)
            value = displace(to_, from_, to_, progress());
        else
            value = interpolate(from_, to_, progress());
        if (next && canAdd)
            next->from_ = value;
    }

    void setGoal(T to) { to_ = std::move(to); }

private:
    T LayerState::*member_;
    T original_; // The model's value before the change.
    T from_;
    T to_;
};

/// Fades old contents into whatever the layer now has. They cannot be brought back, so it never reverts.
class CrossFade : public LayerAnimation {
public:
    explicit CrossFade(Ref<UIImage> oldContents) : oldContents_(std::move(oldContents)) {}

    bool isAdditive() const override { return false; }

    void apply(LayerState& state) const override {
        state.fadingContents = oldContents_;
        state.fadingAmount = std::clamp(1 - progress(), 0.0, 1.0);
    }

    void writeBack(LayerState&, LayerAnimation*) const override {}

private:
    const Ref<UIImage> oldContents_;
};

} // namespace platform
