#pragma once

#include "Platform/Foundation/NSCoder.h"
#include "Platform/UI/Constraints/NSLayoutConstraint.h"
#include "Platform/UI/Views/UIView.h"

namespace platform {

enum class UIStackViewDistribution { fill = 0, fillEqually = 1 };

/// Across the axis. In a horizontal stack leading is the top and trailing the bottom.
enum class UIStackViewAlignment {
    fill = 0,
    leading = 1,
    firstBaseline = 2,
    center = 3,
    trailing = 4,
    lastBaseline = 5
};

/// Lines its arranged subviews up with constraints. Hidden ones take no room and no spacing.
class UIStackView : public UIView {
public:
    using UIView::UIView;
    explicit UIStackView(std::vector<Ref<UIView>> arrangedSubviews)
        : arranged_(std::move(arrangedSubviews)) {}
    explicit UIStackView(const NSCoder&) {}

    const std::vector<Ref<UIView>>& arrangedSubviews() const { return arranged_; }

    /// The view becomes a subview, placed by constraints.
    void addArrangedSubview(Ref<UIView> view) { insertArrangedSubview(std::move(view), arranged_.size()); }
    void insertArrangedSubview(Ref<UIView> view, size_t index);

    /// The view stays a subview.
    void removeArrangedSubview(UIView& view);

    UILayoutConstraintAxis axis() const { return axis_; }
    void setAxis(UILayoutConstraintAxis axis) { change(axis_, axis); }
    UIStackViewDistribution distribution() const { return distribution_; }
    void setDistribution(UIStackViewDistribution distribution) { change(distribution_, distribution); }
    UIStackViewAlignment alignment() const { return alignment_; }
    void setAlignment(UIStackViewAlignment alignment) { change(alignment_, alignment); }
    CGFloat spacing() const { return spacing_; }
    void setSpacing(CGFloat spacing) { change(spacing_, spacing); }

    /// In a vertical stack, measures the spacing from each view's last baseline to the next one's first.
    void setBaselineRelativeArrangement(bool isRelative) { change(isBaselineRelative_, isRelative); }

    UIView* viewForFirstBaselineLayout() const override;
    UIView* viewForLastBaselineLayout() const override;

protected:
    void init() override;
    void updateConstraints() override;
    void willRemoveSubview(UIView& subview) override { removeArrangedSubview(subview); }
    void subviewDidChangeVisibility(UIView&) override { setNeedsUpdateConstraints(); }

private:
    template <class T>
    void change(T& field, T value) {
        if (std::exchange(field, value) != value)
            setNeedsUpdateConstraints();
    }

    std::vector<UIView*> visibleViews() const;
    void constrainAlongAxis(const std::vector<UIView*>& views);
    void constrainAcrossAxis(UIView& view, UIView& first);

    std::vector<Ref<UIView>> arranged_;
    std::vector<Ref<NSLayoutConstraint>> arrangement_;
    UILayoutConstraintAxis axis_ = UILayoutConstraintAxis::horizontal;
    UIStackViewDistribution distribution_ = UIStackViewDistribution::fill;
    UIStackViewAlignment alignment_ = UIStackViewAlignment::fill;
    CGFloat spacing_ = 0;
    bool isBaselineRelative_ = false;
};

} // namespace platform
