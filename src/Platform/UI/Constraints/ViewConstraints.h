#pragma once

#include "Platform/UI/Constraints/NSLayoutConstraint.h"
#include "Platform/UI/Constraints/UILayoutGuide.h"

#include <array>

namespace platform {

class LayoutEngine;

/// A view's part in constraint layout. The platform's own business; others go through `UIView`.
///
/// The view tree falls into islands that are solved apart. A view that is placed by its frame is the host of
/// an island, unless a constraint from above reaches into it; the island holds everything below it down to
/// the next hosts.
class ViewConstraints {
public:
    explicit ViewConstraints(UIView& view);
    ~ViewConstraints();

    static ViewConstraints& of(const UIView& view);

    bool isPlacedByFrame = true;
    bool needsUpdate = false;
    /// By `UILayoutConstraintAxis`.
    std::array<UILayoutPriority, 2> hugging{UILayoutPriorityDefaultLow, UILayoutPriorityDefaultLow};
    std::array<UILayoutPriority, 2> compressionResistance{UILayoutPriorityDefaultHigh,
                                                          UILayoutPriorityDefaultHigh};

    const std::vector<Ref<NSLayoutConstraint>>& installed() const { return installed_; }
    void install(Ref<NSLayoutConstraint> constraint);
    void uninstall(Ref<NSLayoutConstraint> constraint);

    const std::vector<Ref<UILayoutGuide>>& guides() const { return guides_; }
    void addGuide(Ref<UILayoutGuide> guide);
    void removeGuide(UILayoutGuide& guide);
    UILayoutGuide& marginsGuide();
    UILayoutGuide& safeAreaGuide();

    bool isHost() const;

    /// Marks the view's island.
    void setNeedsSolving();

    /// Whether this is the host of an island that is marked.
    bool needsSolving() const { return needsSolving_; }
    void clearNeedsSolving() { needsSolving_ = false; }

    /// Solves the view's island if it is marked, and answers whether it did.
    bool solveIfNeeded();

    // What happens to the view.
    /// Whether its size changed, and whether its top left corner moved in its superview.
    void frameDidChange(bool didResize, bool didMove);
    void environmentDidChange();
    void willLeaveSuperview();
    void didJoinSuperview();
    void viewWillBeDestroyed();

private:
    friend class LayoutEngine;

    ViewConstraints& host();
    void countReferences(const NSLayoutConstraint& constraint, int change);
    void dropConstraintsReaching(LayoutItem& item);
    UILayoutGuide& insetGuide(Ref<UILayoutGuide>& guide, UIEdgeInsets (UIView::*insets)() const);

    UIView& view_;
    std::vector<Ref<NSLayoutConstraint>> installed_;
    std::vector<Ref<UILayoutGuide>> guides_;
    Ref<UILayoutGuide> marginsGuide_;
    Ref<UILayoutGuide> safeAreaGuide_;

    /// Of the constraints installed above the view: their references to it, and to what lies inside it.
    int outerReferences_ = 0;
    int innerReferences_ = 0;

    std::unique_ptr<LayoutEngine> engine_;
    bool needsSolving_ = false;
    bool isSolving_ = false;
};

} // namespace platform
