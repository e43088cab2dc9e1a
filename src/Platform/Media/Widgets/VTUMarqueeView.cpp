#include "Platform/Media/Widgets/VTUMarqueeView.h"

#include <cmath>

namespace platform {

/// Tells the marquee when the content's natural size may have changed.
class VTUMarqueeView::ContentView : public UIView {
public:
    explicit ContentView(VTUMarqueeView& marquee) : marquee_(&marquee) {}

    void marqueeDidGo() { marquee_ = nullptr; }

protected:
    void subviewDidInvalidateIntrinsicContentSize(UIView&) override {
        if (marquee_) {
            marquee_->invalidateIntrinsicContentSize();
            marquee_->setNeedsLayout();
        }
    }

private:
    VTUMarqueeView* marquee_;
};

/// Marquees that loop together. Each loop starts for all at once and lasts as long as the longest needs.
struct VTUMarqueeView::Group {
    std::vector<WeakRef<VTUMarqueeView>> members;
    std::optional<TimeInterval> start;

    std::vector<Ref<VTUMarqueeView>> liveMembers() {
        std::vector<Ref<VTUMarqueeView>> live;
        std::erase_if(members, [](const WeakRef<VTUMarqueeView>& member) { return member.expired(); });
        for (const auto& member : members)
            live.push_back(member.lock());
        return live;
    }

    TimeInterval loopDuration() {
        CGFloat longest = 0;
        for (const auto& member : liveMembers())
            longest = std::max(longest, member->scrollDistance());
        return restingDuration + longest / pointsPerSecond;
    }
};

VTUMarqueeView::VTUMarqueeView(CGRect frame) : UIView(frame) {}

VTUMarqueeView::~VTUMarqueeView() {
    if (contentView_)
        contentView_->marqueeDidGo();
    if (link_)
        link_->invalidate();
}

void VTUMarqueeView::init() {
    UIView::init();
    contentView_ = make<ContentView>(*this);
    addSubview(contentView_);
    setClipsToBounds(true);
    group_ = std::make_shared<Group>();
    group_->members.push_back(weak(this));
}

UIView& VTUMarqueeView::contentView() const {
    return *contentView_;
}

void VTUMarqueeView::setContentGap(CGFloat gap) {
    contentGap_ = gap;
    setNeedsLayout();
}

void VTUMarqueeView::setFadeEdgeInsets(UIEdgeInsets insets) {
    fadeEdgeInsets_ = insets;
    if (isScrolling())
        updateFadedEdges();
    setNeedsLayout();
}

void VTUMarqueeView::setViewForContentSize(UIView* view) {
    viewForContentSize_ = weak(view);
    invalidateIntrinsicContentSize();
    setNeedsLayout();
}

void VTUMarqueeView::setAnimationDirection(bool rightToLeft) {
    if (std::exchange(animatesRightToLeft_, rightToLeft) == rightToLeft)
        return;
    if (isScrolling())
        updateFadedEdges();
    setNeedsLayout();
}

void VTUMarqueeView::setMarqueeEnabled(bool enabled, VTUMarqueeOptions) {
    isMarqueeEnabled_ = enabled;
    updateScrolling();
}

void VTUMarqueeView::addCoordinatedMarqueeView(VTUMarqueeView& other) {
    if (other.group_ == group_)
        return;
    for (const auto& member : other.group_->liveMembers()) {
        member->group_ = group_;
        group_->members.push_back(member);
    }
    for (const auto& member : group_->liveMembers())
        member->updateScrolling();
}

CGSize VTUMarqueeView::contentSize() const {
    const UIView* view = viewForContentSize();
    if (!view)
        return {};
    CGSize size = view->intrinsicContentSize();
    if (size.width < 0 || size.height < 0)
        size = view->sizeThatFits({});
    return size;
}

CGSize VTUMarqueeView::intrinsicContentSize() const {
    return viewForContentSize() ? contentSize() : UIView::intrinsicContentSize();
}

std::optional<UIView::Baselines> VTUMarqueeView::contentBaselines() const {
    const UIView* view = viewForContentSize();
    return view ? view->contentBaselines() : std::nullopt;
}

CGSize VTUMarqueeView::sizeThatFits(CGSize) const {
    return contentSize();
}

CGFloat VTUMarqueeView::scrollDistance() const {
    const CGFloat width = contentSize().width;
    return width > bounds().size.width + 0.5 ? width + contentGap_ : 0;
}

void VTUMarqueeView::setHidden(bool hidden) {
    UIView::setHidden(hidden);
    updateScrolling();
}

void VTUMarqueeView::didMoveToWindow() {
    UIView::didMoveToWindow();
    updateScrolling();
}

void VTUMarqueeView::layoutSubviews() {
    UIView::layoutSubviews();
    place();
    // Starting to scroll takes its own picture of the content; one already scrolling takes a new one.
    const bool wasScrolling = isScrolling();
    updateScrolling();
    if (wasScrolling && isScrolling())
        refreshRepetition();
}

void VTUMarqueeView::place() {
    const CGSize size = contentSize();
    const CGFloat height = bounds().size.height;
    const CGFloat width = std::max(size.width, bounds().size.width);
    UIView* view = viewForContentSize();
    // Content that constraints place keeps its place; only content left to the marquee is put at the start.
    const bool placesContent = view && view->translatesAutoresizingMaskIntoConstraints();
    // The content slides by a transform, which layout leaves alone, so constraints on it never undo it.
    contentView_->setTransform({});
    if (animatesRightToLeft_) {
        // Mirrored: the text begins at the right edge and slides right, its copy following on the left.
        contentView_->setFrame({bounds().size.width - width, 0, width, height});
        contentView_->setTransform(CGAffineTransform::translation(offset_, 0));
        if (placesContent)
            view->setFrame({width - size.width, 0, size.width, height});
        if (repetition_) {
            const CGFloat start = view ? view->frame().minX() : width - size.width;
            const CGFloat copyWidth = repetition_->bounds().size.width;
            repetition_->setFrame({start - contentGap_ - copyWidth, 0, copyWidth, height});
        }
        return;
    }
    contentView_->setFrame({0, 0, width, height});
    contentView_->setTransform(CGAffineTransform::translation(-offset_, 0));
    if (placesContent)
        view->setFrame({0, 0, size.width, height});
    if (repetition_) {
        const CGFloat start = view ? view->frame().minX() : 0;
        repetition_->setFrame(
            {start + size.width + contentGap_, 0, repetition_->bounds().size.width, height});
    }
}

void VTUMarqueeView::updateScrolling() {
    // A hidden marquee or one off screen would only spend frames on nothing.
    const bool wanted = isMarqueeEnabled_ && window() && !isHidden() && scrollDistance() > 0;
    if (wanted && !link_)
        startScrolling();
    else if (!wanted && link_)
        stopScrolling();
}

void VTUMarqueeView::startScrolling() {
    link_ = make<CADisplayLink>(
        weakly(this, [](VTUMarqueeView& self, CADisplayLink& link) { self.advance(link.timestamp()); }));
    // It loops for as long as the content does not fit: nothing to wait for.
    link_->setEndless(true);
    link_->addToRunLoop();
    updateFadedEdges();
    refreshRepetition();
}

void VTUMarqueeView::stopScrolling() {
    link_->invalidate();
    link_ = nullptr;
    offset_ = 0;
    layer().setFadedEdges({});
    if (repetition_) {
        repetition_->removeFromSuperview();
        repetition_ = nullptr;
    }
    place();
    if (std::ranges::none_of(group_->liveMembers(), [](const auto& member) { return member->isScrolling(); }))
        group_->start.reset();
}

namespace {

bool isAnimating(const UIView& view) {
    return view.layer().isAnimating() || std::ranges::any_of(view.subviews(), [](const Ref<UIView>& subview) {
               return isAnimating(*subview);
           });
}

} // namespace

void VTUMarqueeView::refreshRepetition() {
    // The copy that follows the content is a picture of it, taken again whenever the content may change.
    // A picture taken while the content still grows or shrinks is taken again once it has come to rest.
    UIView* view = viewForContentSize();
    isRepetitionProvisional_ = view && isAnimating(*view);
    Ref<UIView> picture = view ? view->snapshotViewAfterScreenUpdates(false) : nullptr;
    if (repetition_)
        repetition_->removeFromSuperview();
    repetition_ = std::move(picture);
    if (repetition_)
        contentView_->addSubview(repetition_);
    place();
}

void VTUMarqueeView::advance(TimeInterval now) {
    if (isRepetitionProvisional_)
        if (const UIView* view = viewForContentSize(); !view || !isAnimating(*view))
            refreshRepetition();
    if (!group_->start)
        group_->start = now;
    const TimeInterval loop = group_->loopDuration();
    const TimeInterval intoLoop = std::fmod(now - *group_->start, loop);
    const CGFloat distance = scrollDistance();
    CGFloat offset = std::max<CGFloat>(0, (intoLoop - restingDuration) * pointsPerSecond);
    // Once the copy stands where the content began, the two are the same picture: back to rest.
    if (offset >= distance)
        offset = 0;
    if (offset != offset_) {
        offset_ = offset;
        place();
        updateFadedEdges();
    }
}

void VTUMarqueeView::updateFadedEdges() {
    // The text runs out past the trailing edge the whole time, but leaves by the leading edge only while
    // it slides: at rest its first letters stay clear.
    const CGFloat leading = offset_ > 0 ? 1 : 0;
    layer().setFadedEdges(animatesRightToLeft_
                              ? UIEdgeInsets{0, fadeEdgeInsets_.left, 0, leading * fadeEdgeInsets_.right}
                              : UIEdgeInsets{0, leading * fadeEdgeInsets_.left, 0, fadeEdgeInsets_.right});
}

} // namespace platform
