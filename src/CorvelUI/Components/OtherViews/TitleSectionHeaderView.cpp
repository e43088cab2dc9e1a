/*
 * Keeps the state of a section header and decides when it needs a new layout. Setters store what
 * they are given, update the text component or subview concerned and mark the header for layout;
 * frames and the preferred height follow in layoutSubviews(). A trait change picks the compact or
 * regular style again, and a text size change restyles the button titles before the owner is told.
 * The owner's background colour is stored apart from the one in effect, which is clear while the
 * header floats or is in a popover.
 */
#include "CorvelUI/Components/OtherViews/TitleSectionHeaderView.h"

#include "CorvelUI/Components/OtherViews/NavigationBarBackgroundView.h"
#include "CorvelUI/Utilities/Geometry/Comparison.h"
#include "CorvelUI/Utilities/Observation/NotificationObserver.h"
#include "CorvelUI/Utilities/Other/Texts.h"
#include "CorvelUI/Utilities/Other/Theme/Theme.h"
#include "CorvelUI/Utilities/Views/ControlEventHandler.h"
#include "CorvelUI/Utilities/Views/LargeTextUtilities.h"
#include "CorvelUI/Utilities/Views/Traits.h"
#include "Platform/UI/Collections/UICollectionViewTableLayout.h"

namespace corvel {
namespace {

using Title = TitleSectionHeaderView::SystemButtonAttributedTitle;

/// What stands in for a title that is not known yet when a font's growth is worked out.
const std::string templateText = "Text Measurement Template";

/// A title takes up to three lines at the largest text sizes, one otherwise.
int titleLineLimit() {
    return LargeTextUtilities::isExtraLargeContentSizeCategory() ? 3 : 1;
}

NSAttributedString makeAttributedString(const std::string& text, Title::Style style) {
    const VTUFontDescriptor font =
        style == Title::Style::system
            ? VTUFontDescriptor::fontDescriptorWithTextStyle(VTUFontTextStyle::body)
            : VTUFontDescriptor::fontDescriptorWithTextStyle(VTUFontTextStyle::body, VTUFontWeight::semibold);
    // The font is resolved at the present text size and fixed in the string, so
    // preferredContentSizeDidChange() has to build the string again.
    return NSAttributedString(text, TextAttributes{.font = font.preferredFont()});
}

} // namespace

// The string is built from `this->text` because the parameter has already been moved from. This
// needs `text` to be declared before `attributedString`, since members are initialised in the
// order of their declaration.
TitleSectionHeaderView::SystemButtonAttributedTitle::SystemButtonAttributedTitle(std::string text,
                                                                                 Style style)
    : text(std::move(text)), style(style), attributedString(makeAttributedString(this->text, style)) {}

TitleSectionHeaderView::TitleSectionHeaderView(CGRect frame)
    : UICollectionReusableView(frame), titleMaximumNumberOfLines_(titleLineLimit()),
      textComponents_(makeTextComponents(LayoutStyle::system)),
      titleTextDrawingView_(make<Text::Drawing::View>()) {}

TitleSectionHeaderView::~TitleSectionHeaderView() = default;

void TitleSectionHeaderView::init() {
    UICollectionReusableView::init();
    layer().setAllowsGroupOpacity(false);
    addSubview(titleTextDrawingView_);
    // Goes through this class's own setter, so white is also remembered as the colour to return to
    // when the header stops floating.
    setBackgroundColor(UIColor::white());
    // Weakly: a size change posted elsewhere reaches the header later, on the main queue, and its user may
    // let go of it from `layoutInvalidationHandler`.
    preferredContentSizeDidChangeObserver_ = make<NotificationObserver>(
        VTUFontDescriptorPreferredContentSizeCategoryDidChangeNotification,
        VTUFontDescriptor::invalidationHandler(),
        weakly(this, [](TitleSectionHeaderView& self) { self.preferredContentSizeDidChange(); }));
}

// MARK: Class members

CGSize TitleSectionHeaderView::estimatedSize(CGFloat width, const UITraitCollection& traits,
                                             LayoutStyle style) {
    // Needs no header: fresh components for the style supply the baselines, and the template text
    // stands in for the title. Insets, hairlines, buttons and a subtitle are not counted.
    const Text::LabelProperties title = makeTextComponents(style).title->labelProperties();
    // One line has the same first and last baseline, so the two offsets add up to its height: for
    // `system` at the default text size, 20 + 8 = 28.
    const CGFloat height = title.scaledDefaultFirstBaselineOffset(templateText) +
                           title.scaledDefaultLastBaselineToBottomOffset(templateText);
    return {width, roundValue(height, safeDisplayScale(traits))};
}

CGFloat TitleSectionHeaderView::scaledValue(CGFloat value, LayoutStyle style) {
    return makeTextComponents(style).title->labelProperties().scaledValue(value, templateText);
}

// MARK: Texts

void TitleSectionHeaderView::setTitle(std::string title) {
    title_ = std::move(title);
    // Only the component gets the trimmed text; `title_` keeps it as given.
    textComponents_.title->setTextValue(trimmed(title_));
    setNeedsLayout();
}

void TitleSectionHeaderView::setTitleMaximumNumberOfLines(int lines) {
    // The exchange stores the new limit and yields the old one, so an unchanged limit costs
    // neither new label properties nor a layout.
    if (std::exchange(titleMaximumNumberOfLines_, lines) == lines)
        return;
    updateTitleLabelProperties();
    setNeedsLayout();
}

void TitleSectionHeaderView::setSubtitle(std::string subtitle) {
    subtitle_ = std::move(subtitle);
    textComponents_.subtitle->setTextValue(trimmed(subtitle_));
    // The layout goes by whether this view exists: while it does, the title may take only 0.8 of
    // its width, such as 240 of 300 points. Hence the view is removed with its text and not just
    // left blank.
    if (!subtitle_.empty() && !subtitleTextDrawingView_) {
        subtitleTextDrawingView_ = make<Text::Drawing::View>();
        addSubview(subtitleTextDrawingView_);
    } else if (subtitle_.empty() && subtitleTextDrawingView_) {
        subtitleTextDrawingView_->removeFromSuperview();
        subtitleTextDrawingView_ = nullptr;
    }
    setNeedsLayout();
}

void TitleSectionHeaderView::updateTitleLabelProperties() {
    // A title with CJK scripts is set from a default point size 2 points smaller. The properties
    // are built anew from the style, this adjustment and the line limit, so the fields must hold
    // their new values before this is called.
    const CGFloat adjustment = sorvane_containsCJKScripts(title_) ? -2 : 0;
    textComponents_.title->setLabelProperties(
        titleLabelProperties(layoutStyle_, adjustment, titleMaximumNumberOfLines_));
}

// MARK: Buttons

void TitleSectionHeaderView::setImageStyleButtonArtworkPlaceholder(
    std::optional<Artwork::Placeholder> placeholder) {
    // No button is made here. The next layout pass adds one once there is a placeholder or a
    // catalog, and removes it when both are gone.
    imageStyleButtonArtworkPlaceholder_ = std::move(placeholder);
    setNeedsLayout();
}

void TitleSectionHeaderView::setImageStyleButtonArtworkCatalog(Ref<MPArtworkCatalog> catalog) {
    imageStyleButtonArtworkCatalog_ = std::move(catalog);
    setNeedsLayout();
}

void TitleSectionHeaderView::setImageStyleButtonSize(CGSize size) {
    // The layout rounds the corners by half the width, so a square size gives a circle: 40 by 40
    // gets a radius of 20.
    imageStyleButtonSize_ = size;
    setNeedsLayout();
}

void TitleSectionHeaderView::setSystemStyleButtonTitle(const std::string& title) {
    // A title listed among the possible ones is taken over whole, so that it keeps the style it
    // was listed with. Any other text gets the default style.
    const auto possible = std::ranges::find(systemStyleButtonPossibleAttributedTitles_, title,
                                            &SystemButtonAttributedTitle::text);
    setSystemStyleButtonAttributedTitle(possible != systemStyleButtonPossibleAttributedTitles_.end()
                                            ? *possible
                                            : SystemButtonAttributedTitle(title));
}

void TitleSectionHeaderView::setSystemStyleButtonAttributedTitle(SystemButtonAttributedTitle title) {
    systemStyleButtonAttributedTitle_ = std::move(title);
    updateSystemStyleButton();
}

std::vector<std::string> TitleSectionHeaderView::systemStyleButtonPossibleTitles() const {
    std::vector<std::string> titles;
    for (const SystemButtonAttributedTitle& title : systemStyleButtonPossibleAttributedTitles_)
        titles.push_back(title.text);
    return titles;
}

// The button is sized for the widest of these titles, so it keeps its width as it switches between
// them: with widths of 40 and 64 it stays at 64. While the list is not empty the current title is
// not measured, so it should be in the list.
void TitleSectionHeaderView::setSystemStyleButtonPossibleTitles(const std::vector<std::string>& titles) {
    std::vector<SystemButtonAttributedTitle> attributed;
    for (const std::string& title : titles)
        attributed.emplace_back(title);
    setSystemStyleButtonPossibleAttributedTitles(std::move(attributed));
}

void TitleSectionHeaderView::updateSystemStyleButton() {
    // An empty text means no button at all, which gives its width back to the title.
    if (!systemStyleButtonAttributedTitle_.text.empty()) {
        if (!systemStyleButton_) {
            systemStyleButton_ = make<MPButton>(UIButtonType::system);
            systemStyleButton_->setHitRectInsets(MPButton::easyTouchDefaultHitRectInsets());
            systemStyleButton_->setContentHorizontalAlignment(UIControlContentHorizontalAlignment::right);
            // The header owns the button and the button its handler, so a strong reference to the
            // header here would keep both alive for good.
            addHandler(*systemStyleButton_, UIControlEvents::touchUpInside,
                       weakly(this, [](TitleSectionHeaderView& self, MPButton&) {
                           // Called through a copy, so the owner may replace or clear
                           // `buttonHandler` from within the call.
                           if (const auto handler = self.buttonHandler)
                               handler(self);
                       }));
            addSubview(systemStyleButton_);
        }
        systemStyleButton_->setAttributedTitle(systemStyleButtonAttributedTitle_.attributedString);
    } else if (systemStyleButton_) {
        systemStyleButton_->removeFromSuperview();
        systemStyleButton_ = nullptr;
    }
    setNeedsLayout();
}

// MARK: Styles

void TitleSectionHeaderView::setCompactLayoutStyle(LayoutStyle style) {
    compactLayoutStyle_ = style;
    // In another size class the style is only stored, and takes effect when a trait change brings
    // this class in.
    if (traitCollection().horizontalSizeClass == UIUserInterfaceSizeClass::compact)
        setLayoutStyle(style);
}

void TitleSectionHeaderView::setRegularLayoutStyle(LayoutStyle style) {
    regularLayoutStyle_ = style;
    if (traitCollection().horizontalSizeClass == UIUserInterfaceSizeClass::regular)
        setLayoutStyle(style);
}

// A style set directly lasts until the next trait change in a compact or regular width, which puts
// back the style stored for that class.
void TitleSectionHeaderView::setLayoutStyle(LayoutStyle style) {
    layoutStyle_ = style;
    updateTitleLabelProperties();
    setNeedsLayout();
}

void TitleSectionHeaderView::applyLayoutStyleForSizeClass() {
    switch (traitCollection().horizontalSizeClass) {
    case UIUserInterfaceSizeClass::compact:
        setLayoutStyle(compactLayoutStyle_);
        break;
    case UIUserInterfaceSizeClass::regular:
        setLayoutStyle(regularLayoutStyle_);
        break;
    // With no size class to go by, the present style stays.
    case UIUserInterfaceSizeClass::unspecified:
        break;
    }
}

// MARK: Other properties

void TitleSectionHeaderView::setAdditionalContentView(Ref<UIView> view) {
    // Stored before the comparison, so setting the same view again touches nothing. Setting null
    // takes the former view out, asks for a layout and stops there.
    const Ref<UIView> previous = std::exchange(additionalContentView_, view);
    if (previous == view)
        return;
    if (previous && !forSizing_)
        previous->removeFromSuperview();
    setNeedsLayout();
    if (!view)
        return;
    // A measuring header neither takes a view shown elsewhere nor lets go of one.
    if (forSizing_ ? view->superview() == nullptr : view->superview() != this)
        addSubview(view);
}

void TitleSectionHeaderView::setAdditionalContentViewReservedWidth(CGFloat width) {
    // The new width is stored even when it differs too little to ask for a layout. Without a
    // button, 60 reserved out of 300 points leaves the title 240.
    if (isNotApproximatelyEqual(std::exchange(additionalContentViewReservedWidth_, width), width))
        setNeedsLayout();
}

CGFloat TitleSectionHeaderView::currentPreferredHeight() {
    // The height is a result of the layout pass, so a pending one must run first or the height of
    // the former texts would come back. The header must already have the width it is to be
    // measured at.
    layoutIfNeeded();
    return currentPreferredHeight_;
}

void TitleSectionHeaderView::setIsTopHairlineVisible(bool visible) {
    // A visible hairline adds to the preferred height as well, by one pixel: half a point at a
    // scale of 2.
    if (std::exchange(isTopHairlineVisible_, visible) != visible)
        setNeedsLayout();
}

void TitleSectionHeaderView::setIsBottomHairlineVisible(bool visible) {
    if (std::exchange(isBottomHairlineVisible_, visible) != visible)
        setNeedsLayout();
}

void TitleSectionHeaderView::setFloating(bool floating) {
    if (std::exchange(floating_, floating) == floating)
        return;
    if (floating) {
        // Made the first time the header floats, then only hidden and shown again.
        if (!floatingBackgroundView_) {
            floatingBackgroundView_ =
                NavigationController::makeBackgroundView(Theme::whiteNavigationBarTintColor());
            // Framed at once, since floating does not itself ask for a layout; later passes keep
            // it at the bounds.
            floatingBackgroundView_->setFrame(bounds());
            // At index 0 it lies behind the texts and buttons.
            insertSubview(floatingBackgroundView_, 0);
        }
        floatingBackgroundView_->setHidden(false);
    } else if (floatingBackgroundView_) {
        floatingBackgroundView_->setHidden(true);
    }
    // The header's own fill lies beneath the blur, so it has to turn clear for the content behind
    // to show through, and come back afterwards.
    applyBackgroundColorInEffect();
}

// Null until the header first floats; after that the view stays, hidden or not.
UIView* TitleSectionHeaderView::floatingBackgroundView() const {
    return floatingBackgroundView_.get();
}

void TitleSectionHeaderView::setBackgroundColor(std::optional<UIColor> color) {
    UICollectionReusableView::setBackgroundColor(color);
    externalBackgroundColor_ = color;
}

void TitleSectionHeaderView::applyBackgroundColorInEffect() {
    const bool clear = isInPopover(traitCollection()) || floating_;
    // Calls the base class, because this class's setter would store the clear colour over the
    // owner's. A white header thus turns clear while it floats and white again after, unless it is
    // in a popover.
    UICollectionReusableView::setBackgroundColor(clear ? std::optional(UIColor::clear())
                                                       : externalBackgroundColor_);
}

// MARK: Surroundings

void TitleSectionHeaderView::preferredContentSizeDidChange() {
    // The button titles were styled at the former size: style them again, and show the current one anew.
    systemStyleButtonAttributedTitle_ = systemStyleButtonAttributedTitle_.restyled();
    // The possible titles decide the button's width, so they have to grow with the text as well.
    for (SystemButtonAttributedTitle& title : systemStyleButtonPossibleAttributedTitles_)
        title = title.restyled();
    if (systemStyleButton_)
        systemStyleButton_->setAttributedTitle(systemStyleButtonAttributedTitle_.attributedString);
    setTitleMaximumNumberOfLines(titleLineLimit());
    // Needed even after the line above, which returns early when the limit stays at, say, 1
    // although the fonts have changed.
    setNeedsLayout();
    // Comes last, so that an owner who asks for currentPreferredHeight() from the handler gets the
    // height at the new text size.
    if (const auto handler = layoutInvalidationHandler)
        handler(*this);
}

void TitleSectionHeaderView::applyLayoutAttributes(const UICollectionViewLayoutAttributes& attributes) {
    UICollectionReusableView::applyLayoutAttributes(attributes);
    // Attributes of other layouts say nothing about floating, and leave it as it is.
    if (const auto* table = dynamic_cast<const UICollectionViewTableLayoutAttributes*>(&attributes))
        setFloating(table->floating);
}

void TitleSectionHeaderView::sorvane_inheritedLayoutInsetsDidChange() {
    UICollectionReusableView::sorvane_inheritedLayoutInsetsDidChange();
    // The layout pass reads the inherited insets afresh, so marking the header is enough.
    setNeedsLayout();
}

void TitleSectionHeaderView::traitCollectionDidChange(const std::optional<UITraitCollection>& previous) {
    UICollectionReusableView::traitCollectionDidChange(previous);
    // The thickness of the hairlines and the size of the requested artwork depend on the scale.
    if (isNotApproximatelyEqual(displayScale(previous), safeDisplayScale(traitCollection())))
        setNeedsLayout();
    applyLayoutStyleForSizeClass();
    // Without previous traits there is nothing to compare with, so the colour is worked out in any
    // case.
    if (!previous || isInPopover(*previous) != isInPopover(traitCollection()))
        applyBackgroundColorInEffect();
}

} // namespace corvel
