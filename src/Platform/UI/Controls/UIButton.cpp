/*
 * Keeps what each state was given, and on a change of state or content passes the parts that apply
 * to a label, an image view and the layer's contents. Sizes flow the other way: the two subviews
 * report a change, which invalidates the button's own size and layout. Layout treats image and
 * title as a pair, measures the image first and gives the title the width that is left. Both
 * rectangles come from overridable methods, which the text inset uses too, so it agrees with the
 * layout.
 */
#include "Platform/UI/Controls/UIButton.h"

namespace platform {
namespace {

constexpr CGFloat pressedAlpha = 0.3;
constexpr TimeInterval releaseFadeDuration = 0.25;

} // namespace

void UIButton::init() {
    UIControl::init();
    titleLabel_->setFont(UIFont::systemFont(type_ == UIButtonType::system ? 15 : 17));
    addSubview(imageView_);
    addSubview(titleLabel_);
    showContent();
}

template <class T>
void UIButton::setContent(T Content::*part, T value, UIControlState state) {
    // An equal value ends here without a redraw. The lookup may leave an empty entry for the
    // state, which `content` passes over.
    if (contents_[state].*part == value)
        return;
    contents_[state].*part = std::move(value);
    showContent();
}

template <class T>
T UIButton::content(T Content::*part, UIControlState state) const {
    // A selected button stays recognisably selected while it is pressed.
    for (const UIControlState candidate :
         {state, state & ~UIControlState::highlighted, UIControlState::normal}) {
        // Each part is looked up on its own. While selected and highlighted, a title set only for
        // selected is found at the second step, and an image set only for normal at the third.
        if (const auto found = contents_.find(candidate); found != contents_.end() && found->second.*part)
            return found->second.*part;
    }
    return {};
}

void UIButton::setTitle(std::optional<std::string> title, UIControlState state) {
    setContent(&Content::title, std::move(title), state);
}

void UIButton::setAttributedTitle(std::optional<NSAttributedString> title, UIControlState state) {
    setContent(&Content::attributedTitle, std::move(title), state);
}

void UIButton::setTitleColor(std::optional<UIColor> color, UIControlState state) {
    setContent(&Content::titleColor, color, state);
}

void UIButton::setImage(Ref<UIImage> image, UIControlState state) {
    setContent(&Content::image, std::move(image), state);
}

void UIButton::setBackgroundImage(Ref<UIImage> image, UIControlState state) {
    setContent(&Content::backgroundImage, std::move(image), state);
}

std::optional<std::string> UIButton::titleForState(UIControlState state) const {
    return content(&Content::title, state);
}

std::optional<NSAttributedString> UIButton::attributedTitleForState(UIControlState state) const {
    return content(&Content::attributedTitle, state);
}

std::optional<UIColor> UIButton::titleColorForState(UIControlState state) const {
    return content(&Content::titleColor, state);
}

Ref<UIImage> UIButton::imageForState(UIControlState state) const {
    return content(&Content::image, state);
}

Ref<UIImage> UIButton::backgroundImageForState(UIControlState state) const {
    return content(&Content::backgroundImage, state);
}

void UIButton::stateDidChange() {
    showContent();
}

void UIButton::showContent() {
    const bool isSystem = type_ == UIButtonType::system;
    const std::optional<UIColor> color = titleColorForState(state());
    // An attributed title wins over a plain one even when it comes from the normal state and the
    // plain one was set for this very state.
    titleLabel_->setAttributedText(
        attributedTitleForState(state()).value_or(NSAttributedString(titleForState(state()).value_or(""))));
    titleLabel_->setTextColor(color.value_or(UIColor::white()));
    // A colour found for the state switches the tint off, and losing that colour switches it on
    // again.
    titleLabel_->_setTextColorFollowsTintColor(isSystem && !color);

    // The image is compared as it was given, since the image view may hold a template version of
    // it.
    if (const Ref<UIImage> image = imageForState(state()); std::exchange(shownImage_, image) != image) {
        const bool tints = isSystem && image && image->renderingMode() == UIImageRenderingMode::automatic;
        imageView_->setImage(tints ? image->withRenderingMode(UIImageRenderingMode::alwaysTemplate) : image);
    }
    if (const Ref<UIImage> background = backgroundImageForState(state());
        background != layer().model().contents) {
        layer().setContents(background);
        // The background sets a least size and is no subview, so nothing else reports this change.
        contentSizeDidChange();
    }

    const CGFloat alpha = contentAlpha();
    // Only a change of alpha animates, so a new title alone does not. Going from 1 to 0.3 takes no
    // time and going back takes 0.25 seconds, during which the button can be pressed again.
    if (const CGFloat previous = std::exchange(shownContentAlpha_, alpha); previous != alpha) {
        // A press shows at once and fades away, so that even the quickest tap is seen.
        animate({previous == pressedAlpha ? releaseFadeDuration : 0, 0,
                 UIViewAnimationOptions::allowUserInteraction},
                [&] {
                    titleLabel_->setAlpha(alpha);
                    imageView_->setAlpha(alpha);
                });
    }
}

CGFloat UIButton::contentAlpha() const {
    if (type_ != UIButtonType::system)
        return 1;
    // Disabled is asked first, so a button that is both disabled and highlighted looks disabled.
    return !isEnabled() ? UIInterfaceGetContentDisabledAlpha() : isHighlighted() ? pressedAlpha : 1;
}

void UIButton::subviewDidInvalidateIntrinsicContentSize(UIView& subview) {
    // Other subviews have no part in the natural size.
    if (&subview == titleLabel_.get() || &subview == imageView_.get())
        contentSizeDidChange();
}

void UIButton::contentSizeDidChange() {
    invalidateIntrinsicContentSize();
    setNeedsLayout();
}

CGSize UIButton::naturalSize() const {
    const CGSize image = imageView_->sizeThatFits({});
    const CGSize title = titleLabel_->sizeThatFits({});
    const Ref<UIImage>& background = layer().model().contents;
    const CGSize least = background ? background->size() : CGSize();
    // An image of 20 by 20, a title of 50 by 18 and insets of 10 across and 8 down in total need
    // 80 by 28. A background of 100 by 24 makes that 100 by 28.
    return {std::max(least.width, image.width + title.width + contentEdgeInsets_.horizontal()),
            std::max(least.height, std::max(image.height, title.height) + contentEdgeInsets_.vertical())};
}

std::optional<UIView::Baselines> UIButton::contentBaselines() const {
    // Without text there is no baseline to align on. The dereference below relies on the label
    // having baselines whenever it has text.
    if (titleLabel_->text().empty())
        return std::nullopt;
    const UIEdgeInsets insets = contentEdgeInsets_ + titleEdgeInsets_;
    // The title is centred in what the insets leave, so it moves by half their difference: 10 at
    // the top and 4 at the bottom move it down by 3.
    const CGFloat shift = (insets.top - insets.bottom) / 2;
    const Baselines title = *titleLabel_->contentBaselines();
    return Baselines{title.first + shift, title.last + shift};
}

CGSize UIButton::imageSizeIn(CGRect contentRect) const {
    const CGSize natural = imageView_->sizeThatFits({});
    const CGSize room = contentRect.inset(imageEdgeInsets_).size;
    // Also keeps the divisions below from dividing by zero.
    if (natural.isEmpty())
        return {};
    // Shrinks in proportion but never enlarges: 40 by 20 in a room of 20 by 20 is halved to 20 by
    // 10. Insets larger than the rectangle make the room negative, which counts as zero.
    return natural * std::max(0.0, std::min({1.0, room.width / natural.width, room.height / natural.height}));
}

CGSize UIButton::titleSizeIn(CGRect contentRect) const {
    // With a content width of 100, title insets of 10 in total and an image 20 wide, 70 is left. A
    // longer title is cut to that.
    const CGFloat room = std::max(0.0, contentRect.size.width - titleEdgeInsets_.horizontal() -
                                           imageSizeIn(contentRect).width);
    const CGSize size = titleLabel_->sizeThatFits({room, 0});
    return {std::min(size.width, room), size.height};
}

/// Image and title are aligned as a pair, each within its own insets.
CGRect UIButton::placePart(CGSize size, CGRect area, CGFloat offsetInPair, CGFloat pairWidth) const {
    using enum UIControlContentHorizontalAlignment;
    const bool isMirrored = isRightToLeft();
    // The share of the spare width that goes to the left of the pair. A pair of 60 centred in an
    // area of 100 starts at 20. In a right-to-left layout leading takes the whole share and
    // trailing none.
    const CGFloat share = alignment_ == center                                                     ? 0.5
                          : alignment_ == right || alignment_ == (isMirrored ? leading : trailing) ? 1
                                                                                                   : 0;
    // Mirroring swaps the order within the pair. With an image of 20 and a title of 40, the
    // image's offset goes from 0 to 40 and the title's from 20 to 0.
    const CGFloat offset = isMirrored ? pairWidth - offsetInPair - size.width : offsetInPair;
    return {{UIRoundToViewScale(area.origin.x + (area.size.width - pairWidth) * share + offset, this),
             UIRoundToViewScale(area.midY() - size.height / 2, this)},
            size};
}

CGRect UIButton::imageRectForContentRect(CGRect contentRect) const {
    const CGSize size = imageSizeIn(contentRect);
    // Both rectangles use the same pair width, so with equal insets the title starts where the
    // image ends, apart from rounding.
    return placePart(size, contentRect.inset(imageEdgeInsets_), 0,
                     size.width + titleSizeIn(contentRect).width);
}

CGRect UIButton::titleRectForContentRect(CGRect contentRect) const {
    const CGFloat imageWidth = imageSizeIn(contentRect).width;
    const CGSize size = titleSizeIn(contentRect);
    return placePart(size, contentRect.inset(titleEdgeInsets_), imageWidth, imageWidth + size.width);
}

void UIButton::layoutSubviews() {
    _layoutImageView();
    titleLabel_->placeAt(titleRectForContentRect(contentRectForBounds(bounds())));
    // Last, since constraints may refer to those two.
    UIControl::layoutSubviews();
}

void UIButton::_layoutImageView() {
    imageView_->placeAt(imageRectForContentRect(contentRectForBounds(bounds())));
}

// The title label always exists, and answers for the button's text through its own, overridable answers.

CGFloat UIButton::scaledValue(CGFloat value) const {
    return titleLabel_->scaledValue(value);
}

UIFont UIButton::tallestFont() const {
    return titleLabel_->tallestFont();
}

void UIButton::setTallestFont(const UIFont& font) {
    titleLabel_->setTallestFont(font);
}

UIEdgeInsets UIButton::textInset(CGRect bounds) const {
    // Worked out from the given bounds, not read from the label's frame, so it holds before layout
    // has run.
    const CGRect title = titleRectForContentRect(contentRectForBounds(bounds));
    return {title.minY() - bounds.minY(), title.minX() - bounds.minX(), bounds.maxY() - title.maxY(),
            bounds.maxX() - title.maxX()};
}

CGFloat UIButton::firstBaselineOffsetFromTop() const {
    return titleLabel_->firstBaselineOffsetFromTop();
}

CGFloat UIButton::lastBaselineOffsetFromBottom() const {
    return titleLabel_->lastBaselineOffsetFromBottom();
}

int UIButton::measuredNumberOfLines() const {
    return titleLabel_->measuredNumberOfLines();
}

int UIButton::maximumNumberOfLines() const {
    return titleLabel_->maximumNumberOfLines();
}

void UIButton::setMaximumNumberOfLines(int count) {
    titleLabel_->setMaximumNumberOfLines(count);
}

} // namespace platform
