/*
 * Stacks an image, a title with a message and an action button in one column, or shows a single
 * custom view in their place. Changes that can affect the size go through notify(), which asks for
 * layout and tells layoutInvalidationHandler. The visibility methods decide what is hidden, while
 * layoutSubviews() and sizeThatFits() each measure image, button and text, in that order. init()
 * adds the subviews and connects the button and the text size notification, so the view shows and
 * reacts to nothing before it has run.
 */
#include "CorvelUI/Components/OtherViews/InformativeView.h"

#include "CorvelUI/Utilities/Geometry/Comparison.h"
#include "CorvelUI/Utilities/Geometry/Placement.h"
#include "CorvelUI/Utilities/Observation/NotificationObserver.h"
#include "CorvelUI/Utilities/Other/Theme/Theme.h"
#include "CorvelUI/Utilities/Views/ControlEventHandler.h"
#include "CorvelUI/Utilities/Views/LargeTextUtilities.h"
#include "CorvelUI/Utilities/Views/LayoutInsets.h"
#include "CorvelUI/Utilities/Views/Traits.h"

namespace corvel {
namespace {

using Mode = InformativeView::ButtonSizingMode;

/// The image is never taller than this.
constexpr CGFloat maximumImageHeight = 80;
/// A regular button is inset this much on either side of the column.
constexpr CGFloat regularButtonSideInset = 22;
constexpr CGFloat buttonFontSize = 17;

// A minimum, not a fixed height: layout and measuring both take the larger of this and the
// button's fitted height.
constexpr CGFloat buttonBandHeight(Mode mode) {
    return mode == Mode::regular ? 50 : 32;
}

constexpr CGFloat buttonCornerRadius(Mode mode) {
    return mode == Mode::regular ? 8 : 4;
}

// Asked afresh at each call, as the text size can change while the app runs. A title that already
// exists gets the new limit from handlePreferredContentSizeDidChangeNotification().
int titleLineLimit() {
    return LargeTextUtilities::isAccessibilityContentSizeCategory() ? 3 : 2;
}

Text::LabelProperties properties(const VTUFontDescriptor& font, UIColor color, NSLineBreakMode lineBreak,
                                 int lines, CGFloat firstBaseline, CGFloat lastBaseline) {
    Text::Attributes attributes(font, Text::Color::constant(color));
    attributes.textAlignment = Text::Alignment::center;
    attributes.lineBreakMode = lineBreak;
    Text::LabelProperties result(std::move(attributes));
    result.maximumNumberOfLines = lines;
    result.defaultFirstBaselineOffset = firstBaseline;
    result.defaultLastBaselineToBottomOffset = lastBaseline;
    return result;
}

const VTUFontDescriptor& buttonFont() {
    // Built on first use and then shared by all instances.
    static const VTUFontDescriptor font =
        VTUFontDescriptor::fontDescriptorWithSystemFontSize(buttonFontSize, VTUFontWeight::semibold);
    return font;
}

} // namespace

InformativeView::TextComponents::TextComponents()
    : title(make<Text::StackView::Component>(
          "title",
          properties(VTUFontDescriptor::fontDescriptorWithTextStyle(VTUFontTextStyle::sectionTitle,
                                                                    VTUFontLeadingAdjustment::tight,
                                                                    VTUFontWeight::semibold),
                     Theme::titleColor(), NSLineBreakMode::byTruncatingTail, titleLineLimit(), 36, 20))),
      subtitle(make<Text::StackView::Component>(
          "subtitle", properties(VTUFontDescriptor::fontDescriptorWithTextStyle(
                                     VTUFontTextStyle::body, VTUFontLeadingAdjustment::tight),
                                 Theme::subtitleColor(), NSLineBreakMode::byWordWrapping, 0, 24, 20))) {}

InformativeView::InformativeView(CGRect frame) : UIView(frame) {}

InformativeView::~InformativeView() = default;

void InformativeView::init() {
    UIView::init();
    setBackgroundColor(UIColor::white());
    actionButton_->setBackgroundCornerRadius(buttonCornerRadius(actionButtonSizingMode_));
    // The view is captured weakly because it owns this event handler; a strong capture would form
    // a cycle that keeps both alive.
    actionEventHandler_ = make<ControlEventHandler>(*actionButton_, UIControlEvents::touchUpInside,
                                                    weakly(this, [](InformativeView& self, MultilineButton&) {
                                                        // The handler is fetched at each tap, so
                                                        // setActionHandler() need not touch this
                                                        // registration. The local copy keeps the function
                                                        // alive if the action replaces or clears the
                                                        // handler.
                                                        if (const auto handler = self.actionHandler())
                                                            handler();
                                                    }));
    textStackView_->setTextDrawingCache(make<Text::Drawing::Cache>());
    textStackView_->add(textComponents_.orderedList());
    imageView_->setContentMode(UIViewContentMode::scaleAspectFit);
    // There is no image, title or handler yet, so image and button start hidden until the
    // visibility methods find something to show.
    imageView_->setHidden(true);
    actionButton_->setHidden(true);
    addSubview(actionButton_);
    addSubview(imageView_);
    addSubview(textStackView_);
    // Weakly: a size change posted elsewhere reaches the view later, on the main queue, and its owner may
    // let go of it from `layoutInvalidationHandler`.
    preferredContentSizeDidChangeObserver_ =
        make<NotificationObserver>(VTUFontDescriptorPreferredContentSizeCategoryDidChangeNotification,
                                   VTUFontDescriptor::invalidationHandler(),
                                   weakly(this, [](InformativeView& self, const Notification& notification) {
                                       self.handlePreferredContentSizeDidChangeNotification(notification);
                                   }));
}

// MARK: Properties

void InformativeView::notify() {
    setNeedsLayout();
    // The local copy keeps the function alive even if the call replaces layoutInvalidationHandler
    // or releases this view.
    if (const auto handler = layoutInvalidationHandler)
        handler(*this);
}

void InformativeView::setCustomView(Ref<UIView> view) {
    if (view == customView_)
        return;
    // The new view is stored before the old one is taken out, so customView_ already names the new
    // one while removeFromSuperview() runs.
    if (const Ref<UIView> previous = std::exchange(customView_, view))
        previous->removeFromSuperview();
    if (view)
        addSubview(view);
    notify();
    updateImageVisibility();
    updateTextVisibility();
    updateButtonVisibility();
}

void InformativeView::setImage(Ref<UIImage> image) {
    // Compares references, so another image object counts as a change even if it looks the same.
    if (image == image_)
        return;
    image_ = std::move(image);
    updateImageVisibility();
    imageView_->setImage(image_);
    notify();
}

void InformativeView::setTitle(std::optional<std::string> title) {
    if (title == title_)
        return;
    title_ = std::move(title);
    // No title and an empty one show the same text but stay different values in title_, so
    // switching between them still notifies.
    textComponents_.title->setTextValue(title_.value_or(""));
    notify();
}

void InformativeView::setMessage(std::optional<std::string> message) {
    if (message == message_)
        return;
    message_ = std::move(message);
    textComponents_.subtitle->setTextValue(message_.value_or(""));
    notify();
}

void InformativeView::setActionTitle(std::optional<std::string> title) {
    if (title == actionTitle_)
        return;
    actionTitle_ = std::move(title);
    // Clearing the title hides the button. The call after it then returns early and leaves the old
    // text in place, unseen.
    updateButtonVisibility();
    updateActionButtonLineComponents();
    notify();
}

void InformativeView::setActionHandler(std::function<void()> handler) {
    // Functions can't be compared, so there is no early return as for the title: each call
    // notifies, even with an equivalent handler.
    actionHandler_ = std::move(handler);
    updateButtonVisibility();
    notify();
}

void InformativeView::setActionButtonSizingMode(ButtonSizingMode mode) {
    // std::exchange stores the new mode and returns the old one, so this compares old with new.
    if (std::exchange(actionButtonSizingMode_, mode) == mode)
        return;
    actionButton_->setBackgroundCornerRadius(buttonCornerRadius(mode));
    updateActionButtonLineComponents();
    notify();
}

void InformativeView::setRegularWidthConstraint(CGFloat width) {
    // The new width is stored even when it lies within the tolerance; only the notification is
    // skipped. Zero or less turns the limit off.
    if (isNotApproximatelyEqual(std::exchange(regularWidthConstraint_, width), width))
        notify();
}

void InformativeView::setTextDrawingCache(Ref<Text::Drawing::Cache> cache) {
    textDrawingCache_ = cache;
    // Takes the place of the cache that init() gave the text stack.
    textStackView_->setTextDrawingCache(std::move(cache));
}

void InformativeView::updateActionButtonLineComponents() {
    // With no title there is nothing to build. A mode set meanwhile is not lost, since
    // setActionTitle() calls this again and the mode is read then.
    if (!actionTitle_)
        return;
    Text::Attributes attributes(buttonFont(), Text::Color::constant(UIColor::white()));
    attributes.textAlignment = Text::Alignment::center;
    const bool regular = actionButtonSizingMode_ == Mode::regular;
    actionButton_->setLineComponents({{
        .identifier = "title",
        .text = *actionTitle_,
        .attributes = std::move(attributes),
        .defaultFirstBaselineOffset = regular ? 30.0 : 22.0,
        .defaultLastBaselineToBottomOffset = regular ? 18.0 : 10.0,
    }});
}

void InformativeView::updateImageVisibility() {
    // The custom view wins, but image_ is kept, so the image returns once the custom view is
    // removed.
    imageView_->setHidden(!image_ || customView_);
}

void InformativeView::updateTextVisibility() {
    textStackView_->setHidden(customView_ != nullptr);
}

bool InformativeView::showsActionButton() const {
    // Takes no account of the custom view: updateButtonVisibility() checks that itself, and the
    // layout methods return before asking when there is one.
    return actionTitle_ && actionHandler_;
}

void InformativeView::updateButtonVisibility() {
    actionButton_->setHidden(!showsActionButton() || customView_);
}

// MARK: Surroundings

void InformativeView::handlePreferredContentSizeDidChangeNotification(const Notification&) {
    // Only the title's line limit depends on the text size; moving to an accessibility size raises
    // it from 2 to 3. The properties are copied, changed and set back as a whole.
    Text::LabelProperties title = textComponents_.title->labelProperties();
    title.maximumNumberOfLines = titleLineLimit();
    textComponents_.title->setLabelProperties(std::move(title));
    notify();
}

void InformativeView::sorvane_inheritedLayoutInsetsDidChange() {
    UIView::sorvane_inheritedLayoutInsetsDidChange();
    notify();
}

void InformativeView::traitCollectionDidChange(const std::optional<UITraitCollection>& previous) {
    UIView::traitCollectionDidChange(previous);
    // No previous traits count as a change. The size class matters to the column only through the
    // width limit, so without a limit nobody is notified.
    const bool sizeClassChanged =
        !previous || safeHorizontalSizeClass(*previous) != safeHorizontalSizeClass(traitCollection());
    if (sizeClassChanged && regularWidthConstraint_ > 0)
        notify();
}

// MARK: Layout

CGRect InformativeView::column(CGRect rect) const {
    // The limit applies only in a regular width and only if it is narrower than the rectangle. A
    // limit of 500 in a width of 700 gives margins of (700 - 500) * 0.5 = 100, rounded to the
    // display scale so that the edges stay sharp.
    const CGFloat limit = regularWidthConstraint_;
    if (traitCollection().horizontalSizeClass != UIUserInterfaceSizeClass::regular || limit <= 0 ||
        limit >= rect.width())
        return rect;
    const CGFloat margin = roundValue((rect.width() - limit) * 0.5, safeDisplayScale(traitCollection()));
    return rect.inset({0, margin, 0, margin});
}

void InformativeView::layoutSubviews() {
    UIView::layoutSubviews();
    const CGRect bounds = this->bounds();
    const CGFloat scale = safeDisplayScale(traitCollection());
    const CGRect available = bounds.inset(sorvane_inheritedLayoutInsets(*this));
    // column() narrows only the sides, so content and available have the same height; the vertical
    // centring below relies on that.
    const CGRect content = column(available);

    // The other subviews are hidden while there is a custom view, so their old frames can stay as
    // they are.
    if (customView_) {
        const CGSize size = customView_->sizeThatFits(content.size);
        customView_->setFrame(centeringAlong({{}, size}, LayoutAxis::allAxes, bounds, scale));
        return;
    }

    // The image view takes the whole column width, and scaleAspectFit keeps the picture's
    // proportions inside it. Without an image both sizes are 0 and the text moves up to the top of
    // the stack.
    const CGFloat imageHeight =
        image_ ? imageView_->sizeThatFits({content.width(), maximumImageHeight}).height : 0;
    const CGFloat imageWidth = image_ ? content.width() : 0;
    CGFloat bandHeight = 0, buttonWidth = 0;
    if (showsActionButton()) {
        const CGSize fitting = actionButton_->sizeThatFits({content.width(), content.height() - imageHeight});
        // The band grows with a title that the text size has made taller than the band.
        bandHeight = std::max(buttonBandHeight(actionButtonSizingMode_), std::ceil(fitting.height));
        // A regular button starts from the column's width and loses 22 points on each side below:
        // a column of 320 gives 276. A small one keeps its fitted width.
        buttonWidth = actionButtonSizingMode_ == Mode::regular ? content.width() : fitting.width;
    }
    // Measured last, the text is offered only the height that image and button leave.
    const CGFloat textHeight = roundValue(
        textStackView_->sizeThatFits({content.width(), content.height() - imageHeight - bandHeight}).height,
        scale);

    // With 400 points available from 0, an image of 80, a band of 50 and a text of 70 leave 200
    // free. The stack is then 400 - 200 = 200 high, and its top lies at 200 - 200 / 2 = 100.
    const CGFloat free = content.height() - imageHeight - bandHeight - textHeight;
    // Centred in what the insets leave; too tall a stack starts at the top and runs over the bottom.
    const CGFloat top =
        free > 0 ? floorValue(available.midY() - (available.height() - free) / 2, scale) : content.minY();

    const CGRect imageFrame{content.minX(), top, imageWidth, imageHeight};
    const CGRect textFrame{content.minX(), top + imageHeight, content.width(), textHeight};
    CGRect buttonFrame{content.minX() + regularButtonSideInset, top + imageHeight + textHeight,
                       buttonWidth - 2 * regularButtonSideInset, bandHeight};
    // A small button gives up the side insets set above and is centred at its own width.
    if (actionButtonSizingMode_ == Mode::small)
        buttonFrame = centeringAlong({0, buttonFrame.minY(), buttonWidth, bandHeight}, LayoutAxis::horizontal,
                                     bounds, scale);

    // The frames so far assume left to right. Mirroring them in one last step serves right-to-left
    // layouts without a second calculation.
    const UIUserInterfaceLayoutDirection direction = effectiveUserInterfaceLayoutDirection();
    imageView_->setFrame(flippedHorizontally(imageFrame, direction, bounds));
    textStackView_->setFrame(flippedHorizontally(textFrame, direction, bounds));
    actionButton_->setFrame(flippedHorizontally(buttonFrame, direction, bounds));
}

CGSize InformativeView::sizeThatFits(CGSize size) const {
    CGFloat width = size.width;
    // Applies the same limit as column(), but without margins, since only a size is returned.
    if (traitCollection().horizontalSizeClass == UIUserInterfaceSizeClass::regular &&
        regularWidthConstraint_ > 0 && regularWidthConstraint_ < width)
        width = regularWidthConstraint_;
    if (customView_)
        return customView_->sizeThatFits({width, size.height});

    CGSize result;
    if (image_) {
        const CGSize fitting = imageView_->sizeThatFits({width, maximumImageHeight});
        result = {std::max<CGFloat>(fitting.width, 0), fitting.height};
    }
    if (showsActionButton()) {
        const CGSize fitting = actionButton_->sizeThatFits({width, size.height});
        result.width = std::max(result.width, fitting.width);
        // Uses the same minimum and rounding as layoutSubviews(), so both arrive at a band by the
        // same rule: in regular mode a fitted height of 48 gives 50, and 53.2 gives 54.
        result.height += std::max(buttonBandHeight(actionButtonSizingMode_), std::ceil(fitting.height));
    }
    const CGSize text = textStackView_->sizeThatFits({width, size.height});
    // The widest part sets the width and the heights add up: an image of 120 by 80, a button 100
    // wide in a band of 50 and a text of 200 by 60 give 200 by 190.
    return {std::max(result.width, text.width), result.height + text.height};
}

} // namespace corvel
