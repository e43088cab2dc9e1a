/*
 * Places a thumb on a track according to a value from 0 to 1, and turns a drag back into a value.
 * The track's rectangle and the signed travel of the thumb are the common ground: layout, hit
 * testing and dragging all derive from them, so mirroring for right to left holds in each. A drag
 * notes where the thumb was taken, then sets the value at each move and reports it if it changed.
 * Setting the value from code only asks for layout and sends no event.
 */
#include "Platform/UI/Controls/UISlider.h"

#include "Platform/UI/Controls/UIImageView.h"
#include "Platform/UI/Touches/UITouch.h"

namespace platform {
namespace {

constexpr CGFloat sliderHeight = 32;
constexpr CGFloat trackHeight = 3;
constexpr CGFloat thumbDiameter = 22;
constexpr CGFloat thumbTouchDiameter = 48;
constexpr CGFloat imageGap = 10;
constexpr UIColor emptyTrackColor = UIColor::withWhite(0, 0.12);

// Without an image the gap goes too, and the track reaches the edge.
CGFloat roomFor(const UIImageView& view) {
    return view.image() ? view.image()->size().width + imageGap : 0;
}

} // namespace

void UISlider::init() {
    UIControl::init();
    addSubview(minimumImageView_ = make<UIImageView>());
    addSubview(maximumImageView_ = make<UIImageView>());
    addSubview(track_ = make<UIView>());
    addSubview(filledTrack_ = make<UIView>());
    addSubview(thumb_ = make<UIView>());
    // Touches on the parts must land on the slider itself, which does the tracking. The loop comes
    // after the parts have been added, since it goes through the subviews.
    for (const Ref<UIView>& part : subviews())
        part->setUserInteractionEnabled(false);

    track_->layer().setCornerRadius(trackHeight / 2);
    filledTrack_->layer().setCornerRadius(trackHeight / 2);
    CALayer& thumb = thumb_->layer();
    thumb.setBackgroundColor(UIColor::white());
    thumb.setCornerRadius(thumbDiameter / 2);
    thumb.setBorderWidth(0.5);
    thumb.setBorderColor(UIColor::withWhite(0, 0.08));
    thumb.setShadowColor(UIColor::black());
    thumb.setShadowOpacity(0.22);
    thumb.setShadowRadius(2.5);
    thumb.setShadowOffset({0, 2});
}

void UISlider::setValue(CGFloat value) {
    // Dragging relies on this clamp when the finger runs past an end. A NaN becomes 0, because
    // std::max keeps its first argument when the comparison fails.
    value = std::min(1.0, std::max(0.0, value));
    if (std::exchange(value_, value) != value)
        setNeedsLayout();
}

void UISlider::setMinimumTrackTintColor(std::optional<UIColor> color) {
    minimumTrackTintColor_ = color;
    setNeedsLayout();
}

void UISlider::setMaximumTrackTintColor(std::optional<UIColor> color) {
    maximumTrackTintColor_ = color;
    setNeedsLayout();
}

void UISlider::setMinimumValueImage(Ref<UIImage> image) {
    minimumImageView_->setImage(std::move(image));
    setNeedsLayout();
}

void UISlider::setMaximumValueImage(Ref<UIImage> image) {
    maximumImageView_->setImage(std::move(image));
    setNeedsLayout();
}

CGSize UISlider::intrinsicContentSize() const {
    return {UIViewNoIntrinsicMetric, sliderHeight};
}

CGRect UISlider::trackRectForBounds(CGRect bounds) const {
    // With a width of 300 and only a minimum image, 20 wide, the track starts at 30 and is 270
    // wide. Right to left that image is on the other side, so the track starts at 0.
    const CGFloat left = roomFor(isRightToLeft() ? *maximumImageView_ : *minimumImageView_);
    const CGFloat width = bounds.width() - roomFor(*minimumImageView_) - roomFor(*maximumImageView_);
    return {bounds.minX() + left, UIRoundToViewScale(bounds.midY() - trackHeight / 2, this),
            std::max(0.0, width), trackHeight};
}

/// How far the thumb moves from 0 to 1; negative right to left.
CGFloat UISlider::thumbTravel() const {
    // The thumb stays within the ends of the track: one 300 wide leaves 278 to travel. The lower
    // bound of 1 matters because dragging divides by this.
    return std::max(1.0, trackRectForBounds(bounds()).width() - thumbDiameter) * (isRightToLeft() ? -1 : 1);
}

CGRect UISlider::thumbRect() const {
    const CGPoint middle = trackRectForBounds(bounds()).center();
    // On a track from 0 to 300, a value of 0.25 puts the centre at 150 - 0.25 * 278 = 80.5, or at
    // 219.5 right to left.
    return CGRect::around({middle.x + (value_ - 0.5) * thumbTravel(), middle.y},
                          {thumbDiameter, thumbDiameter});
}

bool UISlider::isOnThumb(CGPoint point) const {
    return CGRect::around(thumbRect().center(), {thumbTouchDiameter, thumbTouchDiameter}).contains(point);
}

bool UISlider::pointInside(CGPoint point) const {
    // The area that takes hold of the thumb is higher than the slider's own height, so touches
    // slightly outside the bounds have to count as well.
    return UIControl::pointInside(point) || isOnThumb(point);
}

void UISlider::layoutSubviews() {
    UIControl::layoutSubviews();
    const CGRect track = trackRectForBounds(bounds());
    // The end that stands for 0, from which the filled part runs to the thumb's centre.
    const CGFloat start = isRightToLeft() ? track.maxX() : track.minX();
    track_->setFrame(track);
    track_->setBackgroundColor(maximumTrackTintColor_.value_or(emptyTrackColor));
    filledTrack_->setFrame(CGRect::fromEdges(start, track.minY(), thumbRect().midX(), track.maxY()));
    filledTrack_->setBackgroundColor(minimumTrackTintColor_.value_or(tintColor()));
    thumb_->setFrame(thumbRect());

    for (const Ref<UIImageView>& view : {minimumImageView_, maximumImageView_}) {
        const CGSize size = view->sizeThatFits({});
        // The minimum image is on the left unless the layout runs right to left; the maximum image
        // is the reverse.
        const bool isOnLeft = (view == minimumImageView_) != isRightToLeft();
        view->setFrame(
            {{isOnLeft ? bounds().minX() : bounds().maxX() - size.width, track.midY() - size.height / 2},
             size});
    }
}

bool UISlider::beginTrackingWithTouch(UITouch& touch) {
    // Keeping this distance stops the thumb from jumping to the finger: taken 5 right of its
    // centre, it stays 5 behind. A touch elsewhere on the track is turned down.
    grabOffset_ = touch.locationInView(this).x - thumbRect().midX();
    return isOnThumb(touch.locationInView(this));
}

bool UISlider::continueTrackingWithTouch(UITouch& touch) {
    const CGFloat previous = value_;
    // The inverse of thumbRect(). With the track's middle at 150, a travel of 278 and a hold of 5,
    // a finger at 224.5 gives 0.5 + 69.5 / 278 = 0.75.
    setValue(0.5 + (touch.locationInView(this).x - grabOffset_ - trackRectForBounds(bounds()).midX()) /
                       thumbTravel());
    // Compared after clamping, so a finger that moves on beyond an end sends nothing more.
    if (value_ != previous)
        sendActionsForControlEvents(UIControlEvents::valueChanged);
    return true;
}

} // namespace platform
