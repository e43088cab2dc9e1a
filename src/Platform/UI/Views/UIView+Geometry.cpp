/*
 * Changes view geometry and converts between coordinate systems. `setFrame`, `setBounds` and
 * `setCenter` end in `setGeometry`, which writes to the layer, autoresizes the subviews and calls
 * `geometryDidChange` to inform constraints, layout, safe area and `boundsDidChange`. A reverted
 * layer joins at that last step. Conversions go from one view up to the screen and back down to
 * the other, with a shortcut from a view to its superview.
 */
#include "Platform/UI/Views/UIView.h"

#include "Platform/UI/Application/UIWindow.h"
#include "Platform/UI/Constraints/ViewConstraints.h"

#include <cmath>

namespace platform {
namespace {

/// Geometry that differs by less is the same, so that a frame read and written back changes nothing.
bool isSame(CGPoint a, CGPoint b) {
    constexpr CGFloat noise = 1e-9;
    // The exact test comes first because the difference of two equal infinities is NaN, which
    // compares as not less than `noise`.
    return a == b || (std::abs(a.x - b.x) < noise && std::abs(a.y - b.y) < noise);
}

bool isSame(CGSize a, CGSize b) {
    return isSame(CGPoint{a.width, a.height}, CGPoint{b.width, b.height});
}

struct Span {
    CGFloat start;
    CGFloat length;
};

/// Shares the change of the superview's length among the flexible parts (the margin before, the view, the
/// margin after) in proportion to their lengths.
Span autoresized(Span span, CGFloat oldTotal, CGFloat newTotal, std::array<bool, 3> isFlexible) {
    // The three parts add up to the old total. The last is negative when the view sticks out past
    // the end, which is why the shares below use absolute values.
    const std::array<CGFloat, 3> lengths{span.start, span.length, oldTotal - span.start - span.length};
    CGFloat flexibleLength = 0;
    int flexibleCount = 0;
    for (size_t i = 0; i < lengths.size(); ++i) {
        flexibleLength += isFlexible[i] ? std::abs(lengths[i]) : 0;
        flexibleCount += isFlexible[i];
    }
    const auto grown = [&](size_t i) {
        if (!isFlexible[i])
            return lengths[i];
        // With parts of 20, 60 and 20, a total going from 100 to 200, and a flexible length and
        // end margin, the length takes 60/80 of the change and becomes 135, the end margin 45. If
        // the flexible parts are all 0 long, they share the change equally.
        return lengths[i] +
               (newTotal - oldTotal) *
                   (flexibleLength > 0 ? std::abs(lengths[i]) / flexibleLength : 1.0 / flexibleCount);
    };
    // The end margin is not returned, as it is whatever remains. A shrinking superview can take
    // the length down to 0 but not below.
    return {grown(0), std::max(0.0, grown(1))};
}

CGAffineTransform conversion(const UIView* from, const UIView* to) {
    if (from == to)
        return {};
    // Everything above the superview would cancel out, so neither walk to the screen is needed,
    // nor an inverse that may not exist.
    if (from && to && from->superview() == to)
        return from->layer().model().toSuperlayer().concatenating(to->layer().model().placementOfSublayers());
    const auto toScreen = [](const UIView* view) {
        return view ? view->transformToScreen() : CGAffineTransform();
    };
    // A null view means the screen itself. If `to` is scaled to nothing there is no inverse, and
    // the result stays in screen coordinates.
    return toScreen(from).concatenating(toScreen(to).inverted().value_or(CGAffineTransform()));
}

} // namespace

void UIView::setFrame(CGRect frame) {
    const CGAffineTransform& t = transform();
    const CGAffineTransform linear{t.a, t.b, t.c, t.d, 0, 0};
    // A frame 100 wide under a scale of 2 gives bounds 50 wide. A transform that cannot be
    // inverted leaves the size as asked.
    const CGSize size = linear.inverted().value_or(CGAffineTransform()).apply(frame).size;
    // The translation is left out of the size but shows in the frame, so it is taken off again
    // here: a frame centred on 60 with a `tx` of 10 puts the centre at 50.
    setGeometry({bounds().origin, size}, frame.center() - CGPoint{t.tx, t.ty});
}

void UIView::setBounds(CGRect bounds) {
    setGeometry({bounds.origin, bounds.standardized().size}, center());
}

void UIView::setCenter(CGPoint center) {
    setGeometry(bounds(), center);
}

void UIView::setTransform(const CGAffineTransform& transform) {
    layer_->setTransform(transform);
}

void UIView::placeAt(CGRect frame) {
    // Size and centre are set one after the other, so a change of both runs `geometryDidChange`
    // twice.
    if (!isSame(frame.center(), center()))
        setCenter(frame.center());
    if (!isSame(frame.standardized().size, bounds().size))
        setBounds({bounds().origin, frame.size});
}

void UIView::setGeometry(CGRect newBounds, CGPoint newCenter) {
    const CGRect previous = bounds();
    const CGPoint previousCenter = center();
    const bool didResize = !isSame(newBounds.size, previous.size);
    if (!didResize && newBounds.origin == previous.origin && isSame(newCenter, center()))
        return;
    // A difference in size that is only noise keeps the old size exactly, because
    // `geometryDidChange` compares exactly and would otherwise see a resize that the subviews were
    // not autoresized for.
    layer_->setBounds({newBounds.origin, didResize ? newBounds.size : previous.size});
    layer_->setPosition(newCenter);
    // Comes before `geometryDidChange`, so that its callbacks find the subviews already resized.
    // The old size is passed because the layer has the new one by now.
    if (didResize)
        forEachSubview([&](UIView& subview) { subview.autoresize(previous.size); });
    geometryDidChange(previous, previousCenter);
}

void UIView::layerDidRevert(const LayerState& previous) {
    if (previous.bounds() == bounds() && previous.position == center())
        return;
    // Subviews were animated along with the view and go back by themselves, so there is no autoresizing.
    geometryDidChange(previous.bounds(), previous.position);
    invalidateIntrinsicContentSize();
}

void UIView::geometryDidChange(CGRect previousBounds, CGPoint previousCenter) {
    const bool didResize = bounds().size != previousBounds.size;
    // Moving is judged by the origin, not the centre: a view at 0 that grows from 100 to 200 has
    // its centre go from 50 to 100 but has not moved.
    const bool didMove = CGRect::around(center(), bounds().size).origin !=
                         CGRect::around(previousCenter, previousBounds.size).origin;
    constraints_->frameDidChange(didResize, didMove);
    if (bounds() != previousBounds)
        setNeedsLayout();
    updateSafeAreaInsets();
    // The call above stops when the view's own insets are unchanged, yet a new size alters how far
    // the subviews are from the bottom and right edges.
    if (didResize)
        forEachSubview([](UIView& subview) { subview.updateSafeAreaInsets(); });
    if (bounds() != previousBounds)
        boundsDidChange(previousBounds);
}

void UIView::autoresize(CGSize oldSuperviewSize) {
    using enum UIViewAutoresizing;
    if (autoresizingMask_ == none || !constraints_->isPlacedByFrame)
        return;
    const auto has = [&](UIViewAutoresizing part) { return contains(autoresizingMask_, part); };
    const CGRect old = CGRect::around(center(), bounds().size);
    const CGSize total = superview_->bounds().size;
    const Span x = autoresized({old.minX(), old.width()}, oldSuperviewSize.width, total.width,
                               {has(flexibleLeftMargin), has(flexibleWidth), has(flexibleRightMargin)});
    const Span y = autoresized({old.minY(), old.height()}, oldSuperviewSize.height, total.height,
                               {has(flexibleTopMargin), has(flexibleHeight), has(flexibleBottomMargin)});
    const CGRect resized{x.start, y.start, x.length, y.length};
    // `resized` ignores the transform, whereas `setFrame` would take it for the box around the
    // transformed view.
    if (!transform().isIdentity())
        placeAt(resized);
    else if (resized != old)
        setFrame(resized);
}

void UIView::sizeToFit() {
    setFrame({frame().origin, sizeThatFits(bounds().size)});
}

CGAffineTransform UIView::transformToScreen() const {
    // Each superview adds the placement of its sublayers first and then its own step up; the order
    // matters, since transforms do not commute.
    CGAffineTransform result = layer_->model().toSuperlayer();
    for (const UIView* view = superview_; view; view = view->superview_) {
        const LayerState& state = view->layer_->model();
        result = result.concatenating(state.placementOfSublayers()).concatenating(state.toSuperlayer());
    }
    return result;
}

CGPoint UIView::convertPointToView(CGPoint point, const UIView* view) const {
    // Outside a window a null `view` leaves both null, and the point comes out in screen
    // coordinates.
    return conversion(this, view ? view : window_).apply(point);
}

CGPoint UIView::convertPointFromView(CGPoint point, const UIView* view) const {
    return conversion(view ? view : window_, this).apply(point);
}

CGRect UIView::convertRectToView(CGRect rect, const UIView* view) const {
    return conversion(this, view ? view : window_).apply(rect);
}

CGRect UIView::convertRectFromView(CGRect rect, const UIView* view) const {
    return conversion(view ? view : window_, this).apply(rect);
}

CGPoint UIView::convertPointFromScreen(CGPoint point) const {
    return conversion(nullptr, this).apply(point);
}

CGFloat UIRoundToViewScale(CGFloat length, const UIView* view) {
    return roundToScale(length, view ? view->traitCollection().displayScale : 0);
}

} // namespace platform
