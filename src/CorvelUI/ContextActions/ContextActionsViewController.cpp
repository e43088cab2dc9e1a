/*
 * Builds the sheet's views and lets the finger that opened it go on to choose a row. viewDidLoad
 * makes the lasting parts, and reloadViewsConfiguration empties the stack and fills it anew from
 * the provider's actions. The style (bottom sheet, popover or orb) is read during each reload and
 * settles the corners, the Cancel group and the constraints, so a change of style shows only after
 * another reload. For a press still down, armTakeover notes where it is, watchTakeover waits for
 * it to move far enough, and applySystemProvidedGestureRecognizer gives it to the groups.
 */
#include "CorvelUI/ContextActions/ContextActionsViewController.h"

#include "CorvelUI/ContextActions/ContextAction.h"
#include "CorvelUI/ContextActions/ContextActionsConfiguration.h"
#include "CorvelUI/ContextActions/ContextActionsProvider.h"
#include "CorvelUI/Corvel/Player/CorvelDataProvider.h"
#include "CorvelUI/Localization/Localization.h"
#include "CorvelUI/Utilities/Geometry/Rounding.h"
#include "CorvelUI/Utilities/Other/Theme/Theme.h"
#include "CorvelUI/Utilities/Views/ViewLayout.h"
#include "Platform/Media/Support/VTUFontDescriptor.h"
#include "Platform/UI/Application/UIWindow.h"
#include "Platform/UI/Constraints/UILayoutGuide.h"
#include "Platform/UI/Touches/UITapGestureRecognizer.h"

namespace corvel {
namespace {

/// The Cancel row's empty image reaches far above it, which keeps its title where the others' stand.
constexpr UIEdgeInsets cancelImageInsets{-55, 0, 0, 0};

// Flattens the actions into rows in the provider's order; an action may give several rows or none.
std::vector<Ref<UIInterfaceAction>> rowsOf(const std::vector<Ref<ContextAction>>& actions,
                                           const Ref<ContextActionsConfiguration>& configuration) {
    std::vector<Ref<UIInterfaceAction>> rows;
    for (const Ref<ContextAction>& action : actions)
        std::ranges::move(action->interfaceActions(configuration), std::back_inserter(rows));
    return rows;
}

// Looked up at each use, so a reload asks the provider that is current then. Without a shared
// record the program stops here, and the record must hold a provider, since the result is
// dereferenced unchecked.
ContextActionsProvider& provider() {
    auto& record = CorvelDataProvider::shared();
    if (!record)
        fatalError("A context-action sheet needs the host's provider record");
    return *record->contextActionsProvider();
}

// Clipping is needed as well as the radius: without it the rows inside would still draw over the
// rounded corners.
void roundCorners(UIView& view, CACornerMask corners) {
    view.layer().setCornerRadius(ContextActionsViewController::cornerRadius);
    view.layer().setCornerCurve(CALayerCornerCurve::continuous);
    view.layer().setMaskedCorners(corners);
    view.setClipsToBounds(true);
}

} // namespace

ContextActionsViewController::ContextActionsViewController(Ref<ContextActionsConfiguration> configuration)
    : configuration_(std::move(configuration)) {}

void ContextActionsViewController::init() {
    UIViewController::init();
    // The sheet is its own transitioning delegate, held weakly so that it does not keep itself
    // alive. The custom style below is what has the platform ask it for a presentation controller.
    setTransitioningDelegate(WeakRef<UIViewControllerTransitioningDelegate>(retained(this)));
    setModalPresentationStyle(UIModalPresentationStyle::custom);
}

// MARK: The view tree

void ContextActionsViewController::viewDidLoad() {
    UIViewController::viewDidLoad();
    const Ref<UIView>& root = view();
    root->setBackgroundColor(UIColor::clear());

    const auto tap = make<UITapGestureRecognizer>();
    // The handler holds the sheet weakly because the sheet owns the view, the view its recognizer
    // and the recognizer its handlers; a strong reference would close that circle.
    dismissTapHandler_ =
        addHandler(*tap, weakly(this, [](ContextActionsViewController& self, UITapGestureRecognizer&,
                                         UIGestureRecognizerState state) {
            if (state == UIGestureRecognizerState::ended)
                self.dismissViewControllerAnimated(true);
        }));
    root->addGestureRecognizer(tap);

    backgroundView_ = make<UIVisualEffectView>(make<UIBlurEffect>(UIBlurEffectStyle::extraLight));
    backgroundView_->setTranslatesAutoresizingMaskIntoConstraints(false);
    roundCorners(*backgroundView_, CACornerMask::all);
    // Hidden until placementConstraints knows the style and shows it for the sheet and the orb.
    backgroundView_->setHidden(true);
    // Added before the stack, so that the blur lies behind the groups, which draw no background of
    // their own.
    root->addSubview(backgroundView_);

    stackView_ = make<UIStackView>();
    stackView_->setAxis(UILayoutConstraintAxis::vertical);
    stackView_->setTranslatesAutoresizingMaskIntoConstraints(false);
    root->addSubview(stackView_);
}

// Returns the stack to its state after viewDidLoad. The constraints go first because they tie the
// lasting views to the group stack about to be removed, and the spacing is reset because only a
// reload with a Cancel group sets it.
void ContextActionsViewController::clearGroups() {
    NSLayoutConstraint::deactivateConstraints(constraints_);
    stackView_->setSpacing(0);
    // Walks a copy, since removing a view changes the list being read. Each view is also taken
    // from its superview, as removeArrangedSubview alone leaves it a subview and on the screen.
    for (const Ref<UIView>& arranged : std::vector(stackView_->arrangedSubviews())) {
        stackView_->removeArrangedSubview(*arranged);
        arranged->removeFromSuperview();
    }
    actionGroupViews_.clear();
    constraints_.clear();
    cancelGroupView_ = nullptr;
}

// Each group reports its chosen rows to the sheet, which is how they reach
// interfaceActionInvokeActionHandler. The reference is weak because the sheet owns the groups.
Ref<UIInterfaceActionGroupView>
ContextActionsViewController::makeGroupView(std::vector<Ref<UIInterfaceAction>> actions) {
    return make<UIInterfaceActionGroupView>(
        UIInterfaceActionGroup::actionGroupWithActions(std::move(actions)),
        WeakRef<UIInterfaceActionHandlerInvocationDelegate>(retained(this)));
}

Ref<UIInterfaceActionGroupView> ContextActionsViewController::makeCancelGroupView() {
    // The handler only asks for the dismissal; interfaceActionInvokeActionHandler reads the flag
    // and carries it out.
    const Ref<UIInterfaceAction> cancel = UIInterfaceAction::actionWithTitle(
        localizedString(LocalizationKey::cancelButtonTitle), UIInterfaceActionType::cancel,
        [](UIInterfaceAction&, bool* dismiss) {
            if (dismiss)
                *dismiss = true;
        });
    cancel->setTrailingImage(Theme::clearSinglePointImage()->withAlignmentRectInsets(cancelImageInsets));
    const Ref<UIInterfaceActionGroupView> group = makeGroupView({cancel});
    group->setTranslatesAutoresizingMaskIntoConstraints(false);
    group->heightAnchor().constraintEqualToConstant(cancelGroupHeight)->setActive(true);
    group->_setVisualStyleOverrideTitleLabelFont(
        VTUFontDescriptor::fontDescriptorWithTextStyle(VTUFontTextStyle::action, VTUFontWeight::bold)
            .defaultFont());
    return group;
}

// Can be called again at any time, even before the view is loaded: the view is loaded first
// because clearGroups uses the stack that viewDidLoad makes. The groups must be listed and the
// Cancel group made before the stacking and placing below, which read them.
void ContextActionsViewController::reloadViewsConfiguration() {
    loadViewIfNeeded();
    clearGroups();

    const UIFont scrollableFont = VTUFontDescriptor::fontDescriptorWithTextStyle(
                                      VTUFontTextStyle::action, VTUFontLeadingAdjustment::tight)
                                      .defaultFont();

    const Ref<UIInterfaceActionGroupView> top =
        makeGroupView(rowsOf(provider().topContextActions(), configuration_));
    actionGroupViews_.push_back(top);
    const Ref<UIInterfaceActionGroupView> scrollable =
        makeGroupView(rowsOf(provider().scrollableContextActions(), configuration_));
    scrollable->_setVisualStyleOverrideTitleLabelFont(scrollableFont);
    // Below the platform's usual 750, so when height runs short this group is squeezed and scrolls
    // while the top group keeps its full height.
    scrollable->setContentCompressionResistancePriority(250, UILayoutConstraintAxis::vertical);
    scrollableActionGroupView_ = scrollable;
    actionGroupViews_.push_back(scrollable);

    const bool isPopover = _isInPopoverPresentation();
    // Only the bottom sheet gets a Cancel group; clearGroups has left the field null for the other
    // two.
    if (!isOrbPresentation_ && !isPopover)
        cancelGroupView_ = makeCancelGroupView();

    // The groups get a stack of their own, apart from Cancel, so that the blur can be sized to
    // them alone.
    const auto groupStack = make<UIStackView>();
    groupStack->setAxis(UILayoutConstraintAxis::vertical);
    groupStack->setTranslatesAutoresizingMaskIntoConstraints(false);
    stackView_->addArrangedSubview(groupStack);
    styleAndStackGroups(*groupStack, isPopover);

    if (cancelGroupView_) {
        // Apart from the others, it rounds all of its corners as they do together.
        roundCorners(*cancelGroupView_, CACornerMask::all);
        stackView_->setSpacing(cancelGroupSpacing);
        stackView_->addArrangedSubview(cancelGroupView_);
    }
    // A popover wins over the orb flag, so an orb sheet shown in a popover is laid out as a
    // popover.
    const Mode mode = isPopover ? Mode::popover : isOrbPresentation_ ? Mode::orb : Mode::sheet;
    // Joins the separator heights that styleAndStackGroups has already put in the list, so the
    // next clearGroups can switch them all off together. Activation comes last because both ends
    // of a constraint must by then share an ancestor view.
    std::ranges::move(placementConstraints(*groupStack, mode), std::back_inserter(constraints_));
    NSLayoutConstraint::activateConstraints(constraints_);
}

// Rounds the outer corners of the groups as if they were one panel and puts a separator before
// each group but the first. With two groups, index 0 gets the top corners, then come the separator
// and index 1 with the bottom corners. In a popover none are rounded.
void ContextActionsViewController::styleAndStackGroups(UIStackView& groupStack, bool isPopover) {
    const size_t count = actionGroupViews_.size();
    for (size_t index = 0; index < count; ++index) {
        UIInterfaceActionGroupView& group = *actionGroupViews_[index];
        if (!isPopover && index == 0)
            roundCorners(group, CACornerMask::top);
        else if (!isPopover && index == count - 1)
            roundCorners(group, CACornerMask::bottom);
        group._setDrawsBackground(false);
        group.setSimultaneouslyPresentedGroupViews(actionGroupViews_);
        if (index >= 1) {
            if (const Ref<UIView> separator = group.newActionSeparatorView()) {
                separator->setTranslatesAutoresizingMaskIntoConstraints(false);
                groupStack.addArrangedSubview(separator);
                // One pixel in points: at a display scale of 2 the line is 0.5 high, at 3 a third.
                constraints_.push_back(separator->heightAnchor().constraintEqualToConstant(
                    1 / safeDisplayScale(traitCollection())));
            }
        }
        groupStack.addArrangedSubview(actionGroupViews_[index]);
        // Groups built after the press was handed over have not received it yet, so a reload
        // passes it on to them here.
        if (_hasAppliedSystemRecognizer_ && systemRecognizer_)
            group.beginTrackingSessionByTakingOverForSystemProvidedGestureRecognizer(*systemRecognizer_);
    }
}

// Returns the constraints without activating them. The sheet hangs from the bottom margin, while
// popover and orb are centred.
std::vector<Ref<NSLayoutConstraint>>
ContextActionsViewController::placementConstraints(UIStackView& groupStack, Mode mode) {
    UIView& root = *view();
    std::vector<Ref<NSLayoutConstraint>> placed;
    // A popover has no material of its own behind the groups: the popover's bubble is that.
    backgroundView_->setHidden(mode == Mode::popover);
    // With a centred orb in a view 800 high, the top may come no nearer than 70, which leaves 330
    // above the centre and so 660 for the whole stack. At 999, just under required, the rule gives
    // way instead of conflicting when the content cannot shrink that far.
    if (mode != Mode::popover)
        placed.push_back(withPriority(
            stackView_->topAnchor().constraintGreaterThanOrEqualTo(root.topAnchor(), minimumTopSpacing),
            999));
    if (mode == Mode::sheet)
        placed.push_back(stackView_->bottomAnchor().constraintEqualTo(
            root.layoutMarginsGuide().bottomAnchor(), -bottomSpacing));
    else
        placed.push_back(stackView_->centerYAnchor().constraintEqualTo(root.centerYAnchor()));
    // The popover's groups reach its edges; the others stay inside the layout margins.
    LayoutItem& edges = mode == Mode::popover ? static_cast<LayoutItem&>(root)
                                              : static_cast<LayoutItem&>(root.layoutMarginsGuide());
    placed.push_back(stackView_->leadingAnchor().constraintEqualTo(edges.leadingAnchor()));
    placed.push_back(stackView_->trailingAnchor().constraintEqualTo(edges.trailingAnchor()));
    placed.push_back(stackView_->bottomAnchor().constraintLessThanOrEqualTo(root.bottomAnchor()));
    // The blur follows the group stack and not the outer stack, so the gap and the Cancel group
    // below stay outside it.
    placed.push_back(backgroundView_->centerYAnchor().constraintEqualTo(groupStack.centerYAnchor()));
    placed.push_back(backgroundView_->centerXAnchor().constraintEqualTo(groupStack.centerXAnchor()));
    placed.push_back(backgroundView_->widthAnchor().constraintEqualTo(groupStack.widthAnchor()));
    placed.push_back(backgroundView_->heightAnchor().constraintEqualTo(groupStack.heightAnchor()));
    return placed;
}

// MARK: Taking over the press

void ContextActionsViewController::armTakeover() {
    if (!systemRecognizer_)
        return;
    UIGestureRecognizer& recognizer = *systemRecognizer_;
    // Measured when the sheet has appeared and not when the press began, so movement during the
    // presentation does not count towards the takeover.
    gestureRecognizerInitialLocation_ = recognizer.locationInView(view()->window());
    // The recognizer owns its handlers, so the handler must not own it in turn.
    gestureRecognizerHysterisHandler_ = addHandler(
        recognizer, weakly(this, [](ContextActionsViewController& self, UIGestureRecognizer& sender,
                                    UIGestureRecognizerState) { self.watchTakeover(sender); }));
}

// Either direction is enough, and the distance must exceed its threshold. From (100, 300), a move
// to (140, 325) is exactly 40 and 25 and does nothing, while (100, 326) hands the press over. Both
// points are in window coordinates, so they stay comparable if the sheet's own view moves.
void ContextActionsViewController::watchTakeover(UIGestureRecognizer& recognizer) {
    if (!gestureRecognizerInitialLocation_ || recognizer.state() != UIGestureRecognizerState::changed)
        return;
    const CGPoint location = recognizer.locationInView(view()->window());
    const CGPoint start = *gestureRecognizerInitialLocation_;
    if (std::abs(location.x - start.x) > takeoverHorizontalThreshold ||
        std::abs(location.y - start.y) > takeoverVerticalThreshold)
        applySystemProvidedGestureRecognizer();
}

// Works without armTakeover too, in which case there is no watching handler to remove. With no
// recognizer set it does nothing.
void ContextActionsViewController::applySystemProvidedGestureRecognizer() {
    if (!systemRecognizer_)
        return;
    // Own references to the recognizer and the groups keep the loop valid should a takeover change
    // the fields.
    const Ref<UIGestureRecognizer> recognizer = systemRecognizer_;
    for (const Ref<UIInterfaceActionGroupView>& group : std::vector(actionGroupViews_))
        group->beginTrackingSessionByTakingOverForSystemProvidedGestureRecognizer(*recognizer);
    if (gestureRecognizerHysterisHandler_) {
        // Cleared too, or the handler would go on firing and take over again at every move.
        removeHandler(*recognizer, gestureRecognizerHysterisHandler_);
        gestureRecognizerHysterisHandler_ = nullptr;
    }
    // Stays set, so that styleAndStackGroups hands the same press to groups built by later
    // reloads.
    _hasAppliedSystemRecognizer_ = true;
}

} // namespace corvel
