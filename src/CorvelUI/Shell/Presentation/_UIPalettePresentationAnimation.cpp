/*
 * Runs one transition of the card from set-up to completeTransition(). init() ties three animators
 * to a dispatch group, lays out the starting state and loads the animations, then either starts
 * the animators or pauses them for the pan to scrub. When the pan ends, _completionPosition()
 * picks an end, the context is told, and the animators run there, forwards or reversed. Their
 * completions leave the group, and only when it is empty is the transition reported and the
 * palette put back. Animations have to be loaded before the animators start, and the interaction
 * rect set before progress is computed.
 */
#include "CorvelUI/Shell/Presentation/_UIPalettePresentationAnimation.h"

#include "CorvelUI/Shell/Presentation/_UIPalettePresentationInteraction.h"
#include "CorvelUI/Utilities/Views/CubicSpringPropertyAnimator.h"
#include "CorvelUI/Utilities/Views/CubicSpringTimingParameters.h"
#include "Platform/UI/Controllers/UIViewController.h"

#include <cmath>

namespace corvel {
namespace {

constexpr TimeInterval basicDuration = 0.5;
constexpr double epsilon = 2.220446049250313e-16;

Ref<UIViewPropertyAnimator> makeSpringAnimator(double mass, double stiffness, double damping) {
    const auto timing = make<CubicSpringTimingParameters>(
        UISpringTimingParameters::Values{.mass = mass, .stiffness = stiffness, .damping = damping});
    // Single precision, as the curve's points were measured.
    timing->setSpringCubicTimingParameters(make<UICubicTimingParameters>(
        CGPoint{float(0.1878), float(0.0023)}, CGPoint{float(0.5399), float(0.9629)}));
    return make<CubicSpringPropertyAnimator>(0, timing);
}

} // namespace

Ref<UIViewPropertyAnimator> _UIPalettePresentationAnimation::makeBasicAnimator() {
    return make<UIViewPropertyAnimator>(basicDuration, make<UICubicTimingParameters>());
}

Ref<UIViewPropertyAnimator> _UIPalettePresentationAnimation::makeEasingAnimator() {
    return makeSpringAnimator(3, 500, 1000);
}

// Critical damping for mass 2 and stiffness 300 is 2·√600, about 49. The 100 used when presenting
// lies above it, so that spring settles without overshoot; the 39 used when dismissing is about
// 0.8 of it and swings slightly past.
Ref<UIViewPropertyAnimator> _UIPalettePresentationAnimation::makeAscentDescentAnimator(bool isDismissal) {
    return makeSpringAnimator(2, 300, isDismissal ? 39 : 100);
}

_UIPalettePresentationAnimation::_UIPalettePresentationAnimation(
    _UIPalettePresentationInteraction& interaction, UIViewControllerContextTransitioning& transitionContext,
    Ref<UIPanGestureRecognizer> panGestureRecognizer, bool isDismissal, DonationItems items)
    : interaction_(retained(&interaction)), context_(transitionContext),
      contextOwner_(retained(dynamic_cast<Object*>(&transitionContext))),
      pan_(std::move(panGestureRecognizer)), isDismissal_(isDismissal), items_(std::move(items)),
      ascentDescentAnimator_(makeAscentDescentAnimator(isDismissal)), basicAnimator_(makeBasicAnimator()),
      easingAnimator_(makeEasingAnimator()) {}

std::vector<UIViewPropertyAnimator*> _UIPalettePresentationAnimation::animatorsInStartingOrder() const {
    return {ascentDescentAnimator_.get(), basicAnimator_.get(), easingAnimator_.get()};
}

void _UIPalettePresentationAnimation::init() {
    Object::init();
    for (UIViewPropertyAnimator* animator :
         {easingAnimator_.get(), ascentDescentAnimator_.get(), basicAnimator_.get()}) {
        // All three entries have to come before notify() below, since a group with nothing in it
        // fires at once.
        completionGroup_->enter();
        animator->addCompletion(
            weakly(this, [](_UIPalettePresentationAnimation& self, UIViewAnimatingPosition position) {
                // The animator that finishes last has the say.
                self.finished_ = position == UIViewAnimatingPosition::end;
                self.completionGroup_->leave();
            }));
    }
    // The group belongs to this object and its block holds this object, so the animation stays
    // alive until all three completions have run, and through completeTransition() itself.
    completionGroup_->notify(DispatchQueue::main(),
                             [self = retained(this)] { self->context_.completeTransition(self->finished_); });
    _preparePresentationAnimations();

    if (!context_.isInteractive()) {
        for (UIViewPropertyAnimator* animator : animatorsInStartingOrder())
            animator->startAnimation();
        // Without animation the animators still run, but to their ends at once.
        if (!context_.isAnimated())
            for (UIViewPropertyAnimator* animator : animatorsInStartingOrder())
                animator->finishAnimation(UIViewAnimatingPosition::end);
        return;
    }
    panTracking_ = pan_->addTarget(weakly(this, &_UIPalettePresentationAnimation::_panGestureRecognized));
    for (UIViewPropertyAnimator* animator : animatorsInStartingOrder())
        animator->pauseAnimation();
    // For a presentation the pan's began is what set off the transition, so the handler may see
    // only changed. The baseline is therefore taken here as well.
    initialLocation_ = pan_->locationInView(&context_.containerView());
    using State = UIGestureRecognizerState;
    // The finger may have lifted before the transition got going. No further callback would then
    // come and the animators would stay paused, so the release is handled now.
    if (const State state = pan_->state(); state == State::possible || state == State::ended ||
                                           state == State::cancelled || state == State::failed)
        _endInteraction();
}

void _UIPalettePresentationAnimation::addCompletion(std::function<void(UIViewAnimatingPosition)> completion) {
    // The position is worked out when the block runs, not when it is registered.
    completionGroup_->notify(DispatchQueue::main(),
                             [self = retained(this), completion = std::move(completion)] {
                                 completion(self->_completionPosition());
                             });
}

// MARK: Preparing

void _UIPalettePresentationAnimation::_preparePresentationAnimations() {
    UIView& container = context_.containerView();
    UIViewController* from = context_.viewControllerForKey(UITransitionContextKey::from);
    UIViewController* to = context_.viewControllerForKey(UITransitionContextKey::to);
    UIViewController* presented = isDismissal_ ? from : to;
    UIViewController* presenting = isDismissal_ ? to : from;
    const Ref<_UIPalettePresentationInteraction> interaction = interaction_.lock();
    const Ref<UIView> palette = interaction ? retained(interaction->view()) : nullptr;
    // Measured before the palette moves into the card below, which changes what the conversion
    // gives. Without a palette the rect is empty, and the card rises from or sinks to (0, 0).
    const CGRect paletteRect =
        palette ? palette->convertRectToView(palette->bounds(), presenting->view().get()) : CGRect();
    const CGRect final = context_.finalFrameForViewController(*presented);
    const Ref<UIView> toView = retained(context_.viewForKey(UITransitionContextKey::to));

    Ref<UIView> card;
    CGRect goal;
    if (isDismissal_) {
        // The context may give no view, or may have placed it already. Index 0 puts it beneath the
        // card, which uncovers it while sinking.
        if (toView && toView->superview() != &container)
            container.insertSubview(toView, 0);
        card = retained(context_.viewForKey(UITransitionContextKey::from));
        interactionRect_ = {0, card->frame().minX(), container.bounds().width(), paletteRect.minY()};
        goal = {paletteRect.origin, card->frame().size};
    } else {
        if (toView && toView->superview() != &container)
            container.addSubview(toView);
        // The stretch from the card's resting top to the palette's top: with a final top of 50 and
        // the palette at 700, it begins at 50 and is 650 high.
        interactionRect_ = {0, final.minY(), container.bounds().width(), paletteRect.minY() - final.minY()};
        card = toView;
        // The card starts at the palette's origin in its full final size, so the ascent moves it
        // without resizing its content.
        UIView::performWithoutAnimation([&] { card->setFrame({paletteRect.origin, final.size}); });
        goal = final;
    }
    // Settles pending layout at the starting frame; otherwise it could be carried out within the
    // animation, and subviews would slide into place.
    UIView::performWithoutAnimation([&] { card->layoutIfNeeded(); });
    ascentDescentAnimator_->addAnimations([card, goal] { card->setFrame(goal); });

    if (palette) {
        // The palette's content rides on the card's top edge, and goes home at the end whatever happened.
        const Ref<UIView> home = retained(palette->superview());
        // Noted before addSubview() takes the palette from its siblings, so that the completion
        // can put it back among them.
        const size_t index = home ? palette->indexInSuperview() : 0;
        const CGRect frame = palette->frame();
        UIView::performWithoutAnimation([&] {
            card->addSubview(palette);
            palette->setFrame({{}, frame.size});
        });
        // When dismissing, the content fades in over the whole 0.5 s of the basic animator; when
        // presenting, it is gone after half of that, 0.25 s.
        if (isDismissal_) {
            UIView::performWithoutAnimation([&] { palette->setAlpha(0); });
            basicAnimator_->addAnimations([palette] { palette->setAlpha(1); });
        } else {
            // A keyframe over the first half of the basic animator's time.
            basicAnimator_->addAnimations(
                [palette] { UIView::addKeyframe(0, 0.5, [palette] { palette->setAlpha(0); }); });
        }
        // The index is clamped because siblings may have gone meanwhile: with index 3 and two
        // left, the palette goes in at 2.
        addCompletion([palette, home, index, frame](UIViewAnimatingPosition) {
            UIView::performWithoutAnimation([&] {
                if (home)
                    home->insertSubview(palette, std::min(index, home->subviews().size()));
                palette->setFrame(frame);
                palette->setAlpha(1);
            });
        });
    }

    std::vector<UIViewController*> participants{from, to};
    if (interaction)
        for (const Ref<UIViewController>& coordinated : interaction->coordinatedViewControllers())
            participants.push_back(coordinated.get());
    // The cast passes over controllers that do not take part, and a null from or to.
    for (UIViewController* participant : participants) {
        if (auto* transitioning = dynamic_cast<_UIPalettePresentationTransitioning*>(participant))
            transitioning->performAnimationsForTransitionContext(context_, items_, *this);
    }
    // Comes last so that the donated views are measured after the participants' changes and land
    // above what the container holds so far.
    flyDonatedViews();
}

void _UIPalettePresentationAnimation::flyDonatedViews() {
    UIView& container = context_.containerView();
    for (const Ref<_UIPresentationDonationItem>& item : items_) {
        const Ref<UIView> view = item->view();
        // Has to be read while the view is still in its old hierarchy, so that it does not jump
        // when the container takes it.
        const CGRect onScreen = view->convertRectToView(view->bounds(), &container);
        UIView::performWithoutAnimation([&] {
            // With this off, constraints would decide the view's place and override the frames set
            // here and in the flight.
            view->setTranslatesAutoresizingMaskIntoConstraints(true);
            view->setFrame(onScreen);
            container.addSubview(view);
        });
        // Both hooks run before the target frame is read, so layout they change is already in the
        // frame the view flies to.
        ascentDescentAnimator_->addAnimations([item, view, &container] {
            _UIPresentationDonationTarget& target = *item->target;
            if (target.prepareForAdoption)
                target.prepareForAdoption(*item);
            if (item->prepareForAdoption)
                item->prepareForAdoption(target);
            view->setFrame(target.containerView()->convertRectToView(target.targetFrame(*item), &container));
        });
        // Adoption happens only at the end position. On a return to the start the item's hook and
        // then the target's still run, with finished false, so either side can undo its
        // preparations.
        ascentDescentAnimator_->addCompletion([item](UIViewAnimatingPosition position) {
            _UIPresentationDonationTarget& target = *item->target;
            const bool finished = position == UIViewAnimatingPosition::end;
            if (finished)
                target.adopt(*item);
            if (item->finishAdoption)
                item->finishAdoption(finished, target);
            if (target.finalizeAdoption)
                target.finalizeAdoption(finished, *item);
        });
    }
}

// MARK: Following the pan

void _UIPalettePresentationAnimation::_panGestureRecognized(UIGestureRecognizer&) {
    using State = UIGestureRecognizerState;
    switch (pan_->state()) {
    case State::began:
        initialLocation_ = pan_->locationInView(&context_.containerView());
        _updateToProgress(_progressForRecognizer(*pan_));
        break;
    case State::changed:
        _updateToProgress(_progressForRecognizer(*pan_));
        break;
    case State::ended:
    case State::cancelled:
        initialLocation_ = {};
        _endInteraction();
        break;
    default:
        break;
    }
}

// Moving up lowers y, so a presentation gains progress upwards, and the sign turns that round for
// a dismissal. The NaN test matters when the rect has no height: std::min(1.0, NaN) returns 1.0,
// so 0 / 0 would otherwise count as complete.
double
_UIPalettePresentationAnimation::_progressForRecognizer(const UIPanGestureRecognizer& recognizer) const {
    const CGFloat y = recognizer.locationInView(&context_.containerView()).y;
    const double sign = isDismissal_ ? -1 : 1;
    const double progress =
        sign * (initialLocation_.y - (y - interactionRect_.minY())) / interactionRect_.height();
    // Not a number counts as 0.
    return std::isnan(progress) ? 0 : std::max(0.0, std::min(1.0, progress));
}

// Puts the animators at the same elapsed time, not the same fraction. Were the ascent 1 s long,
// progress 0.2 would set the 0.5 s basic animator to 0.2 · (1 / 0.5) = 0.4, which is 0.2 s into
// both.
void _UIPalettePresentationAnimation::_updateToProgress(double progress) {
    const TimeInterval ascent = ascentDescentAnimator_->duration();
    ascentDescentAnimator_->setFractionComplete(progress);
    basicAnimator_->setFractionComplete(progress * (ascent / basicAnimator_->duration()));
    easingAnimator_->setFractionComplete(progress * (ascent / easingAnimator_->duration()));
    context_.updateInteractiveTransition(progress);
}

void _UIPalettePresentationAnimation::_endInteraction() {
    if (!context_.isInteractive())
        return;
    panTracking_ = {};
    // Decided before the animators are turned, while the easing animator's fraction still stands
    // where the finger left it.
    const UIViewAnimatingPosition position = _completionPosition();
    if (position == UIViewAnimatingPosition::start)
        context_.cancelInteractiveTransition();
    else
        context_.finishInteractiveTransition();
    _animateToPosition(position);
}

// Speed counts both axes, direction only y, where negative is up. While presenting, (300, -1300)
// has a speed of about 1334, above 1200, and leads to the end; in a dismissal the same flick leads
// to the start. A slow release goes by the fraction: 0.4 finishes, exactly 0.33 goes back.
UIViewAnimatingPosition _UIPalettePresentationAnimation::_completionPosition() const {
    const CGPoint velocity = pan_->velocityInView(&context_.containerView());
    const double speed = std::hypot(velocity.x, velocity.y);
    const bool flickUp = speed > flickSpeed && velocity.y < epsilon;
    const bool flickDown = speed > flickSpeed && velocity.y > epsilon;
    if ((!isDismissal_ && flickUp) || (isDismissal_ && flickDown))
        return UIViewAnimatingPosition::end;
    if ((!isDismissal_ && flickDown) || (isDismissal_ && flickUp))
        return UIViewAnimatingPosition::start;
    return easingAnimator_->fractionComplete() > finishingFraction ? UIViewAnimatingPosition::end
                                                                   : UIViewAnimatingPosition::start;
}

// A return reverses all three together. They then report start to their completions, which leaves
// finished_ false, and completeTransition(false) follows.
void _UIPalettePresentationAnimation::_animateToPosition(UIViewAnimatingPosition position) {
    const bool reversed = position == UIViewAnimatingPosition::start;
    for (UIViewPropertyAnimator* animator : animatorsInStartingOrder())
        animator->setReversed(reversed);
    // Read once before the loop: starting the card's animator, the first in order, changes this
    // state, and the other two would then be continued instead of started.
    const bool starts = ascentDescentAnimator_->state() == UIViewAnimatingState::inactive;
    for (UIViewPropertyAnimator* animator : animatorsInStartingOrder()) {
        if (starts)
            animator->startAnimation();
        else
            animator->continueAnimation(nullptr, 0);
    }
}

} // namespace corvel
