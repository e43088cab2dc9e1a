/*
 * Draws the handle from two rounded bars that sit at opposite ends of the view and turn about
 * their centres. Layout runs once, in init(); after that a state change touches just the wings'
 * transforms, which leave the constraints alone, and a tint change touches just colours and alpha.
 */
#include "CorvelUI/Corvel/Screen/CorvelChevronView.h"

#include "Platform/Foundation/Log.h"
#include "Platform/UI/Constraints/NSLayoutConstraint.h"

namespace corvel {

namespace {

Ref<UIView> makeWing() {
    const auto wing = make<UIView>();
    wing->setBounds({wing->bounds().origin, CorvelChevronView::wingSize});
    // Half the height gives fully round ends: 2.5 for a wing 5 high.
    wing->layer().setCornerRadius(CorvelChevronView::wingSize.height / 2);
    wing->setTranslatesAutoresizingMaskIntoConstraints(false);
    return wing;
}

} // namespace

CorvelChevronView::CorvelChevronView(CGRect frame)
    : UIView(frame), leftView_(makeWing()), rightView_(makeWing()), contentView_(make<UIView>()) {}

CorvelChevronView::CorvelChevronView(const NSCoder&) : CorvelChevronView(CGRect{}) {
    fatalError("init(coder:) has not been implemented");
}

void CorvelChevronView::init() {
    UIView::init();
    contentView_->setTranslatesAutoresizingMaskIntoConstraints(false);
    addSubview(contentView_);
    contentView_->addSubview(leftView_);
    contentView_->addSubview(rightView_);
    // Spatial content isn't flipped for right-to-left languages; swapping the wings would make up
    // look like down.
    setSemanticContentAttribute(UISemanticContentAttribute::spatial);
    // The constraints tie the wings to this view rather than to contentView_, so all three must
    // already be in one hierarchy when they are activated. At the intrinsic width of 36 the flat
    // wings span 0 to 20 and 16 to 36, overlapping by 4.
    NSLayoutConstraint::activateConstraints({
        contentView_->widthAnchor().constraintEqualTo(widthAnchor()),
        contentView_->heightAnchor().constraintEqualTo(heightAnchor()),
        contentView_->centerXAnchor().constraintEqualTo(centerXAnchor()),
        contentView_->centerYAnchor().constraintEqualTo(centerYAnchor()),
        leftView_->leadingAnchor().constraintEqualTo(leadingAnchor()),
        leftView_->centerYAnchor().constraintEqualTo(centerYAnchor()),
        leftView_->widthAnchor().constraintEqualToConstant(wingSize.width),
        leftView_->heightAnchor().constraintEqualToConstant(wingSize.height),
        rightView_->trailingAnchor().constraintEqualTo(trailingAnchor()),
        rightView_->centerYAnchor().constraintEqualTo(centerYAnchor()),
        rightView_->widthAnchor().constraintEqualToConstant(wingSize.width),
        rightView_->heightAnchor().constraintEqualToConstant(wingSize.height),
    });
    updateWingTransforms(state_);
}

void CorvelChevronView::setState(State state) {
    state_ = state;
    updateWingTransforms(state);
}

// With y pointing down, a positive angle turns clockwise. For up, the left wing turns by -20
// degrees and the right by 20, which lifts the inner ends; down swaps the signs.
void CorvelChevronView::updateWingTransforms(State state) {
    const CGFloat angle = wingRotation;
    switch (state) {
    case State::up:
        leftView_->setTransform(CGAffineTransform::rotation(-angle));
        rightView_->setTransform(CGAffineTransform::rotation(angle));
        break;
    case State::down:
        leftView_->setTransform(CGAffineTransform::rotation(angle));
        rightView_->setTransform(CGAffineTransform::rotation(-angle));
        break;
    case State::flat:
        leftView_->setTransform(CGAffineTransform::identity());
        rightView_->setTransform(CGAffineTransform::identity());
        break;
    }
}

void CorvelChevronView::tintColorDidChange() {
    UIView::tintColorDidChange();
    // The wings are painted opaque and the tint's alpha goes to their container once. At alpha
    // 0.5, two half-transparent wings would cover 0.75 where they overlap.
    const UIColor tint = tintColor();
    leftView_->setBackgroundColor(tint.withAlphaComponent(1));
    rightView_->setBackgroundColor(tint.withAlphaComponent(1));
    contentView_->setAlpha(tint.alpha);
}

} // namespace corvel
