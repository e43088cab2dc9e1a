#pragma once

#include "CorvelUI/Utilities/Namespace.h"
#include "Platform/UI/Presentation/UIViewControllerTransitioning.h"
#include "Platform/UI/Views/UIView.h"

namespace corvel {

class _UIPresentationDonationTarget;

/// A live view that one controller offers to another for the length of a transition.
class _UIPresentationDonationItem : public Object {
public:
    _UIPresentationDonationItem(std::string identifier, Ref<UIView> view)
        : identifier_(std::move(identifier)), view_(std::move(view)) {}

    const std::string& identifier() const { return identifier_; }
    const Ref<UIView>& view() const { return view_; }

    /// Set when the item is paired.
    Ref<_UIPresentationDonationTarget> target;
    /// Inside the animation, before the view moves.
    std::function<void(_UIPresentationDonationTarget&)> prepareForAdoption;
    /// When the animation ends; `finished` is false when it went back, and the view must then go home.
    std::function<void(bool finished, _UIPresentationDonationTarget&)> finishAdoption;

private:
    const std::string identifier_;
    const Ref<UIView> view_;
};

/// A place that takes a donated view: where it lands, and how it is taken in.
class _UIPresentationDonationTarget : public Object {
public:
    _UIPresentationDonationTarget(std::string identifier, Ref<UIView> containerView)
        : identifier_(std::move(identifier)), containerView_(std::move(containerView)) {}

    const std::string& identifier() const { return identifier_; }
    /// The coordinates of `targetFrame`.
    const Ref<UIView>& containerView() const { return containerView_; }

    /// Both are needed for the target to take part.
    std::function<CGRect(_UIPresentationDonationItem&)> targetFrame;
    std::function<void(_UIPresentationDonationItem&)> adopt;

    std::function<void(_UIPresentationDonationItem&)> prepareForAdoption;
    std::function<void(bool finished, _UIPresentationDonationItem&)> finalizeAdoption;

private:
    const std::string identifier_;
    const Ref<UIView> containerView_;
};

using DonationItems = std::vector<Ref<_UIPresentationDonationItem>>;
using DonationTargets = std::vector<Ref<_UIPresentationDonationTarget>>;

/// A controller that offers places for donated views, or views for others' places, in a transition.
class _UIPresentationDonating {
public:
    virtual ~_UIPresentationDonating() = default;

    virtual DonationTargets donationTargetsForTransitionContext(UIViewControllerContextTransitioning&) {
        return {};
    }
    /// Only for targets of a kind that this controller gives.
    virtual Ref<_UIPresentationDonationItem> donationItemForTarget(_UIPresentationDonationTarget&) {
        return nullptr;
    }
};

/// Pairs every target that a donor offers with the first item that another donor gives for it, in the
/// order of the donors and of their targets. Targets that nobody serves, or that cannot take a view, drop
/// out.
DonationItems _UIPresentationDonationItemsFromDonors(const std::vector<Object*>& donors,
                                                     UIViewControllerContextTransitioning& context);

} // namespace corvel
