/*
 * Draws a button from a background image chosen by control state and a text stack built from line
 * descriptions, and derives from it a variant with a title and subtitle. Setters store their
 * value, then remake the images, rebuild the stack or ask for layout. The images are cached by
 * state with the tint and corner radius baked in, so a change of either has to go through
 * updateBackgroundImages, while a change of state just picks another cached image. The subtitled
 * variant turns its title, subtitle and colour into lines and passes them to setLineComponents,
 * which does nothing when they equal the present ones.
 */
#include "CorvelUI/Components/OtherViews/MultilineButton.h"

#include "CorvelUI/Utilities/Geometry/Comparison.h"
#include "CorvelUI/Utilities/Other/Theme/Theme.h"
#include "CorvelUI/Utilities/Views/Images.h"
#include "CorvelUI/Utilities/Views/Traits.h"

namespace corvel {
namespace {

/// How faint the lines are while the button is pressed.
constexpr CGFloat highlightedTextAlpha = 0.25;
constexpr CGFloat highlightedBackgroundAlpha = 0.5;
/// Below this a view is as good as invisible, and takes no touch.
constexpr CGFloat leastTouchableAlpha = 0.01;
/// The border is two device pixels wide.
constexpr CGFloat borderPixels = 2;

/// The tint with black at a quarter strength laid over it in the plus-darker way: each component less a
/// quarter, never below none.
UIColor selectedColor(UIColor tint) {
    constexpr CGFloat darkening = 0.25;
    // A tint of 0.9, 0.5, 0.1 becomes 0.65, 0.25, 0: the last would fall to -0.15 and is held at
    // 0. Alpha is kept as it was.
    const auto darker = [](CGFloat component) { return std::max<CGFloat>(0, component - darkening); };
    return {darker(tint.red), darker(tint.green), darker(tint.blue), tint.alpha};
}

// States combine with |, so the raw bits give a combination such as selected and highlighted an
// entry of its own in the image map.
unsigned key(UIControlState state) {
    return static_cast<unsigned>(state);
}

} // namespace

MultilineButton::MultilineButton(CGRect frame) : UIControl(frame) {}

// The background goes in before the text stack, because later subviews lie above earlier ones and
// the lines must show over the image. The images are made here once, so there is one to show
// before any setter runs.
void MultilineButton::init() {
    UIControl::init();
    textStackView_->setTextDrawingCache(make<Text::Drawing::Cache>());
    addSubview(backgroundImageView_);
    addSubview(textStackView_);
    updateBackgroundImages();
}

// MARK: Properties

void MultilineButton::setBackgroundCornerRadius(CGFloat radius) {
    // The new radius is stored even when it is nearly equal to the old one; only the remaking of
    // the images is skipped then.
    if (isNotApproximatelyEqual(std::exchange(backgroundCornerRadius_, radius), radius))
        updateBackgroundImages();
}

void MultilineButton::setBorderColor(std::optional<UIColor> color) {
    const std::optional<UIColor> previous = std::exchange(borderColor_, color);
    if (previous == color)
        return;
    if (!color) {
        layer().setBorderColor(UIColor::clear());
        layer().setBorderWidth(0);
        layer().setCornerRadius(0);
    } else {
        layer().setBorderColor(*color);
        // Layer widths are in points, so the pixel count is divided by the scale: 2 pixels are 1
        // point at scale 2 and about 0.67 at scale 3.
        layer().setBorderWidth(borderPixels / safeDisplayScale(traitCollection()));
        layer().setCornerRadius(backgroundCornerRadius_);
    }
    updateBackgroundImages();
}

// Nothing is swapped here. The next layout pass reads the flag, hides or shows the lines and
// starts or stops the spinner.
void MultilineButton::setIsActivityIndicatorActive(bool active) {
    if (std::exchange(isActivityIndicatorActive_, active) != active)
        setNeedsLayout();
}

void MultilineButton::setContentEdgeInsets(UIEdgeInsets insets) {
    if (isNotApproximatelyEqual(std::exchange(contentEdgeInsets_, insets), insets))
        setNeedsLayout();
}

void MultilineButton::setLineComponents(std::vector<LineComponent> lines) {
    // Comparing whole lines, attributes included, lets callers pass a freshly built list each time
    // without paying for a rebuild when nothing differs.
    if (lines == lineComponents_)
        return;
    lineComponents_ = std::move(lines);
    rebuildTextComponents();
}

// Components are not updated in place: the stack is emptied and filled again in the order of the
// lines, so a reference to a component taken earlier no longer belongs to the stack. An empty list
// leaves an empty stack.
void MultilineButton::rebuildTextComponents() {
    textStackView_->removeAll();
    std::vector<Ref<Text::StackView::Component>> components;
    for (const LineComponent& line : lineComponents_) {
        Text::LabelProperties properties(Text::Attributor::uniform(line.attributes));
        // Each component stays on a single line; several lines of text come from several
        // components, not from wrapping.
        properties.maximumNumberOfLines = 1;
        properties.defaultFirstBaselineOffset = line.defaultFirstBaselineOffset;
        properties.defaultLastBaselineToBottomOffset = line.defaultLastBaselineToBottomOffset;
        auto component = make<Text::StackView::Component>(line.identifier, std::move(properties));
        component->setTextValue(line.text);
        components.push_back(std::move(component));
    }
    textStackView_->add(components);
    setNeedsLayout();
}

// MARK: Background

Ref<UIImage> MultilineButton::backgroundImage(UIControlState state) const {
    const auto found = backgroundImagesForStates_.find(key(state));
    return found == backgroundImagesForStates_.end() ? nullptr : found->second;
}

void MultilineButton::updateBackgroundImages() {
    const UIColor tint = tintColor();
    const CGFloat radius = backgroundCornerRadius_;
    const UIColor selected = selectedColor(tint);
    // One grey image serves both disabled states, so a disabled button looks the same whether or
    // not it is selected, and whatever its tint.
    const Ref<UIImage> disabled = stretchableImage(UIColor::systemMidGray(), radius);
    const std::pair<UIControlState, Ref<UIImage>> images[] = {
        {UIControlState::normal, stretchableImage(tint, radius)},
        {UIControlState::disabled, disabled},
        {UIControlState::selected | UIControlState::disabled, disabled},
        {UIControlState::highlighted,
         stretchableImage(tint.withAlphaComponent(highlightedBackgroundAlpha), radius)},
        {UIControlState::selected, stretchableImage(selected, radius)},
        {UIControlState::selected | UIControlState::highlighted,
         stretchableImage(selected.withAlphaComponent(highlightedBackgroundAlpha), radius)},
    };
    for (const auto& [state, image] : images) {
        // A state whose image could not be made loses its entry, so no image from an earlier tint
        // or radius lingers and the lookup falls back to the normal one.
        if (image)
            backgroundImagesForStates_[key(state)] = image;
        else
            backgroundImagesForStates_.erase(key(state));
        showBackgroundImageForState();
    }
}

// A combination without an entry, such as disabled with highlighted, shows the normal image.
void MultilineButton::showBackgroundImageForState() {
    Ref<UIImage> image = backgroundImage(state());
    backgroundImageView_->setImage(image ? image : backgroundImage(UIControlState::normal));
}

// MARK: State

void MultilineButton::setEnabled(bool enabled) {
    UIControl::setEnabled(enabled);
    showBackgroundImageForState();
}

void MultilineButton::setHighlighted(bool highlighted) {
    const bool was = isHighlighted();
    UIControl::setHighlighted(highlighted);
    // What the control reports after the base call is compared, not the argument, so the look
    // follows the state actually in force.
    if (isHighlighted() == was)
        return;
    showBackgroundImageForState();
    textStackView_->setAlpha(isHighlighted() ? highlightedTextAlpha : 1);
}

void MultilineButton::setSelected(bool selected) {
    const bool was = isSelected();
    UIControl::setSelected(selected);
    if (isSelected() != was)
        showBackgroundImageForState();
}

// The tint is painted into the cached images, so they have to be made anew for the colour to show.
void MultilineButton::tintColorDidChange() {
    UIControl::tintColorDidChange();
    updateBackgroundImages();
}

UIView* MultilineButton::hitTest(CGPoint point) {
    // The lines and the spinner never take the touch themselves. A button that cannot be seen or touched
    // lets it through to what lies behind, as a disabled one does.
    const bool touchable = isUserInteractionEnabled() && !isHidden() && alpha() >= leastTouchableAlpha;
    return touchable && isEnabled() && pointInside(point) ? this : nullptr;
}

std::string MultilineButton::accessibilityLabel() const {
    std::string label;
    for (const LineComponent& line : lineComponents_) {
        // The break goes in only once there is text before it: empty, "A", "B" reads as "A",
        // break, "B", with no blank line at the front.
        if (!label.empty())
            label += "\n";
        label += line.text;
    }
    return label;
}

// MARK: Layout

void MultilineButton::layoutSubviews() {
    UIControl::layoutSubviews();
    const CGRect content = bounds().inset(contentEdgeInsets_);
    backgroundImageView_->setFrame(bounds());
    textStackView_->setFrame(content);
    textStackView_->setHidden(isActivityIndicatorActive_);
    if (isActivityIndicatorActive_) {
        // The spinner is made the first time it is needed and then kept, so later activations
        // reuse it and a button that never shows one has no such view.
        if (!activityIndicatorView_) {
            activityIndicatorView_ = make<UIActivityIndicatorView>();
            activityIndicatorView_->setColor(UIColor::white());
        }
        // Above the lines.
        if (!activityIndicatorView_->isDescendantOfView(*this))
            addSubview(activityIndicatorView_);
        activityIndicatorView_->startAnimating();
        activityIndicatorView_->setFrame(content);
    } else if (activityIndicatorView_) {
        activityIndicatorView_->stopAnimating();
    }
}

CGSize MultilineButton::sizeThatFits(CGSize size) const {
    const CGFloat horizontal = contentEdgeInsets_.left + contentEdgeInsets_.right;
    const CGFloat vertical = contentEdgeInsets_.top + contentEdgeInsets_.bottom;
    // A length of about none means no limit, and is handed on as it is.
    const auto inset = [](CGFloat length, CGFloat insets) {
        return isApproximatelyEqual(length, 0) ? length : std::max<CGFloat>(0, length - insets);
    };
    const CGSize fitting =
        textStackView_->sizeThatFits({inset(size.width, horizontal), inset(size.height, vertical)});
    return {fitting.width + horizontal, fitting.height + vertical};
}

// MARK: Subtitled

namespace {

constexpr CGFloat titleFontSize = 17;

Text::Attributes centredAttributes(const VTUFontDescriptor& font, UIColor color) {
    Text::Attributes attributes(font);
    attributes.textColor = Text::Color::constant(color);
    attributes.textAlignment = Text::Alignment::center;
    return attributes;
}

} // namespace

SubtitledButton::SubtitledButton(CGRect frame) : MultilineButton(frame) {}

// The lines are built once even if no setter is called, so a new button already has its title
// component, with empty text.
void SubtitledButton::init() {
    MultilineButton::init();
    updateLineComponents();
}

void SubtitledButton::setTitle(std::string title) {
    if (std::exchange(title_, title) != title)
        updateLineComponents();
}

// Going from no subtitle to an empty one changes the stored value, but yields the same lines, so
// setLineComponents stops there.
void SubtitledButton::setSubtitle(std::optional<std::string> subtitle) {
    if (std::exchange(subtitle_, subtitle) != subtitle)
        updateLineComponents();
}

void SubtitledButton::setTextColor(UIColor color) {
    if (std::exchange(textColor_, color) != color)
        updateLineComponents();
}

// The title line is present even when its text is empty; the subtitle line is added after it,
// which places it below. The differing identifiers meet the rule that a button's lines must not
// share one.
void SubtitledButton::updateLineComponents() {
    std::vector<LineComponent> lines{{
        .identifier = "title",
        .text = title_,
        .attributes = centredAttributes(
            VTUFontDescriptor::fontDescriptorWithSystemFontSize(titleFontSize, VTUFontWeight::medium),
            textColor_),
        .defaultFirstBaselineOffset = 30,
        .defaultLastBaselineToBottomOffset = 16,
    }};
    if (subtitle_ && !subtitle_->empty())
        lines.push_back({
            .identifier = "subtitle",
            .text = *subtitle_,
            .attributes = centredAttributes(VTUFontDescriptor::fontDescriptorWithTextStyle(
                                                VTUFontTextStyle::caption, VTUFontWeight::regular),
                                            textColor_),
            .defaultFirstBaselineOffset = 16,
            .defaultLastBaselineToBottomOffset = 16,
        });
    setLineComponents(std::move(lines));
}

// Only the width is taken from the lines. Their height is dropped, so adding or removing a
// subtitle does not change the button's height.
CGSize SubtitledButton::sizeThatFits(CGSize size) const {
    return {MultilineButton::sizeThatFits(size).width, fixedHeight};
}

} // namespace corvel
