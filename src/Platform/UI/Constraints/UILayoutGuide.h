#pragma once

#include "Platform/UI/Constraints/NSLayoutAnchor.h"

namespace platform {

/// A rectangle that takes part in constraints without being a view. Owned by the view it is added to.
class UILayoutGuide : public Object, public LayoutItem {
public:
    /// A name for debugging.
    std::string identifier;

    UIView* owningView() const { return owningView_; }

    /// In the owning view's coordinates, as last solved.
    CGRect layoutFrame() const;

    UIView* layoutParent() const override { return owningView_; }
    Object& asObject() override { return *this; }

private:
    friend class LayoutEngine;
    friend class ViewConstraints;

    UIView* owningView_ = nullptr;
    CGRect solvedFrame_;
    /// Set for the guides that follow their view's margins or safe area instead of constraints.
    std::function<UIEdgeInsets(const UIView&)> insetsInOwner_;
};

} // namespace platform
