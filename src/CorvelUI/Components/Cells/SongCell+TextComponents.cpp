/*
 * Supplies the text side of the song cell: the fonts and label properties of its components, the
 * choice between stacked texts and columns, and the sizes that can be worked out without a row. In
 * a layout pass, layoutSubviews calls configureTextViews first; that restyles the shared
 * components and then attaches the views of one arrangement and detaches those of the other. The
 * layout steps that follow measure with these properties and read which views exist or have a
 * superview, so the order matters. defaultSize uses the same stacking rule on components of its
 * own, so that estimated heights follow the same arrangement.
 */
#include "CorvelUI/Components/Cells/SongCell.h"

#include "CorvelUI/Utilities/Geometry/Comparison.h"
#include "CorvelUI/Utilities/Geometry/Rounding.h"
#include "CorvelUI/Utilities/Other/Theme/Theme.h"
#include "CorvelUI/Utilities/Views/LargeTextUtilities.h"
#include "CorvelUI/Utilities/Views/Traits.h"
#include "Platform/Foundation/Formatters.h"

#include <climits>

namespace corvel {
namespace {

using enum VTUFontTextStyle;
using Text::Color;
using Text::LabelProperties;

// The fonts. Titles, badges and every text in columns are body text; the artist and album line under a
// title is smaller.

VTUFontDescriptor primaryFont() {
    return VTUFontDescriptor::fontDescriptorWithTextStyle(body, VTUFontLeadingAdjustment::tight);
}

VTUFontDescriptor secondaryFont() {
    return VTUFontDescriptor::fontDescriptorWithTextStyle(footnote, VTUFontLeadingAdjustment::tight);
}

// Takes the descriptor by value, so the caller's own copy keeps its proportional digits.
VTUFontDescriptor monospaced(VTUFontDescriptor descriptor) {
    descriptor.setWantsMonospaceNumbers(true);
    return descriptor;
}

// Built on the first call and shared by every cell from then on, as are the two descriptors below.
const VTUFontDescriptor& monospacedDigitsFontDescriptor() {
    static const VTUFontDescriptor descriptor = monospaced(primaryFont());
    return descriptor;
}

const VTUFontDescriptor& monospacedDigitsWeightedFontDescriptor() {
    static const VTUFontDescriptor descriptor =
        monospaced(VTUFontDescriptor::fontDescriptorWithTextStyle(body, VTUFontWeight::semibold));
    return descriptor;
}

const VTUFontDescriptor& secondaryMonospacedDigitsFontDescriptor() {
    static const VTUFontDescriptor descriptor = monospaced(primaryFont());
    return descriptor;
}

// `firstBaseline` is the distance from the top at the default text size; in columns, baselineY
// scales it and subtracts the measured baseline to find where a text's frame starts.
LabelProperties labelProperties(const VTUFontDescriptor& font, Color color, CGFloat firstBaseline,
                                Text::Alignment alignment = Text::Alignment::leading, int lines = 1) {
    Text::Attributes attributes(font, color);
    attributes.textAlignment = alignment;
    LabelProperties properties(std::move(attributes));
    properties.maximumNumberOfLines = lines;
    properties.defaultFirstBaselineOffset = firstBaseline;
    return properties;
}

// Read again whenever title properties are built, so a new text size reaches the title with the
// next configureTextViews.
int titleLineLimit() {
    return LargeTextUtilities::isAccessibilityContentSizeCategory() ? 3 : 1;
}

Color constant(UIColor color) {
    return Color::constant(color);
}

// Both the widest number and the current one are measured in this format, which keeps their widths
// comparable.
std::string formattedTrackNumber(long number) {
    return NumberFormatter{.maximumFractionDigits = 0}.stringFromNumber(static_cast<double>(number));
}

/// The widest number that a list up to `maximumTrackNumber` can show: as many nines as it has characters.
CGFloat widestTrackNumberWidth(int maximumTrackNumber, const LabelProperties& labelProperties,
                               Text::Drawing::Cache& textDrawingCache, CGSize allowedSize) {
    // A maximum of 120 has three characters, so 999 is measured.
    const size_t digits = std::to_string(maximumTrackNumber).size();
    // Ten nines would not fit an int, so from ten characters on INT_MAX, itself ten digits long,
    // stands in for them.
    const long nines = digits >= 10 ? INT_MAX : std::stol(std::string(digits, '9'));
    return textDrawingCache.textDrawingContext(formattedTrackNumber(nines), labelProperties, allowedSize)
        .boundingSize.width;
}

} // namespace

// These are starting styles, which configureTextViews replaces once the size class is known;
// defaultSize measures with them as they are. albumTitle copies the properties of artistName, so
// artistName must be declared before it in the class: members are initialised in declaration
// order.
SongCell::TextComponents::TextComponents()
    : trackNumber(make<Component>("trackNumber", labelProperties(monospacedDigitsWeightedFontDescriptor(),
                                                                 constant(Theme::titleColor()), 24))),
      title(make<Component>("title", labelProperties(primaryFont(), constant(Theme::titleColor()), 24,
                                                     Text::Alignment::leading, titleLineLimit()))),
      explicit_(
          make<Component>("explicit", labelProperties(primaryFont(), constant(Theme::subtitleColor()), 24))),
      popularity(make<Component>("popularity",
                                 labelProperties(primaryFont(), constant(Theme::subtitleColor()), 24))),
      artistName(make<Component>("artistName",
                                 labelProperties(secondaryFont(), constant(Theme::subtitleColor()), 20))),
      albumTitle(make<Component>("albumTitle", artistName->labelProperties())),
      duration(
          make<Component>("durationText", labelProperties(secondaryFont(), constant(Theme::subtitleColor()),
                                                          20, Text::Alignment::trailing))) {}

Text::LabelProperties SongCell::trackNumberLabelProperties() {
    return labelProperties(monospacedDigitsFontDescriptor(), constant(Theme::titleColor()), 24);
}

// Needs no state of a cell: the caller brings the properties and the cache. No minimum is applied
// here, unlike in trackNumberColumnWidths.
CGFloat SongCell::trackNumberColumnWidth(int maximumTrackNumber, const Text::LabelProperties& labelProperties,
                                         Text::Drawing::Cache& textDrawingCache, CGSize allowedSize) {
    return widestTrackNumberWidth(maximumTrackNumber, labelProperties, textDrawingCache, allowedSize);
}

// Any one of the three conditions is enough, so columns need a size class other than compact, a
// width of at least columnsMinimumWidth and a text size below the accessibility ones.
// layoutSubviews and configureTextViews must pass the same traits and width, or the views attached
// would not be those that get laid out.
bool SongCell::usesStackedText(const UITraitCollection& traits, CGFloat width) {
    return traits.horizontalSizeClass == UIUserInterfaceSizeClass::compact || width < columnsMinimumWidth ||
           LargeTextUtilities::isAccessibilityContentSizeCategory();
}

// MARK: Styles and views of a layout

void SongCell::configureTextViews(const UITraitCollection& traits, CGFloat width) {
    // Without a known size class, both the styles and the attached views stay as the last pass
    // left them.
    if (traits.horizontalSizeClass == UIUserInterfaceSizeClass::unspecified)
        return;
    const bool stacked = usesStackedText(traits, width);
    const bool prominent = isProminentItem();
    const LayoutStyle style = layoutStyle();
    const bool albumGroup = isAlbumOrCompilationTrackList(style);
    // Lists other than album, compilation and seasons lists give the number the title's colour and
    // a semibold font; in those three it is as subdued as the subtitle.
    const bool groupA = !albumGroup && style != LayoutStyle::seasonsList;
    const Color titleColor = prominent ? Color::followsTintColor() : constant(Theme::titleColor());
    const Color subtitleColor = prominent ? Color::followsTintColor() : constant(Theme::subtitleColor());

    // In columns every text shares one baseline, so that the columns line up.
    const auto baseline = [&](CGFloat albumStacked, CGFloat otherStacked) {
        // The arguments count only when stacked. In a songs list the title asks for 24 and the
        // artist for 20, but in columns both get 35; in an album list 20 and 18 both become 30.
        if (!stacked)
            return albumGroup ? CGFloat(30) : CGFloat(35);
        return albumGroup ? albumStacked : otherStacked;
    };
    // layOutStackedText centres the number's box on a fixed point in compact album lists. The box
    // is as wide as the widest number, so a leading 7 in a box made for 12 would stand off that
    // point.
    const bool centresNumber = albumGroup && traits.horizontalSizeClass == UIUserInterfaceSizeClass::compact;
    textComponents_.trackNumber->setLabelProperties(
        labelProperties(groupA ? monospacedDigitsWeightedFontDescriptor() : monospacedDigitsFontDescriptor(),
                        groupA ? titleColor : subtitleColor, baseline(20, 24),
                        centresNumber ? Text::Alignment::center : Text::Alignment::leading));
    textComponents_.title->setLabelProperties(labelProperties(primaryFont(), titleColor, baseline(20, 24),
                                                              Text::Alignment::leading, titleLineLimit()));
    textComponents_.explicit_->setLabelProperties(
        labelProperties(primaryFont(), subtitleColor, baseline(20, 24)));
    textComponents_.popularity->setLabelProperties(
        labelProperties(primaryFont(), subtitleColor, baseline(20, 24)));
    const LabelProperties secondary =
        labelProperties(stacked ? secondaryFont() : primaryFont(), subtitleColor, baseline(18, 20));
    textComponents_.artistName->setLabelProperties(secondary);
    textComponents_.albumTitle->setLabelProperties(secondary);
    textComponents_.duration->setLabelProperties(labelProperties(secondaryMonospacedDigitsFontDescriptor(),
                                                                 subtitleColor, baseline(20, 24),
                                                                 Text::Alignment::trailing));

    // Comes after the styles, since the layout steps measure these views' texts with the
    // properties set above.
    stacked ? arrangeStackedViews() : arrangeColumnViews();
}

// The column views are only detached and remain stored for a return to columns. Detaching matters
// beyond drawing: layOutIndicator looks for a shown trackNumberTextDrawingView_ before it tries
// the stacked number. The duration's view is left alone, because layOutDuration manages it in both
// arrangements.
void SongCell::arrangeStackedViews() {
    contentView().addSubview(textStackView());
    for (Text::Drawing::View* view :
         {trackNumberTextDrawingView_.get(), titleTextDrawingView_.get(), artistTextDrawingView_.get(),
          albumTextDrawingView_.get(), explicitBadgeTextDrawingView_.get(),
          popularityBadgeTextDrawingView_.get()})
        if (view)
            view->removeFromSuperview();
}

// The stacks are detached but kept. What is attached here steers layOutColumns, which shows a
// number only if its view has a superview.
void SongCell::arrangeColumnViews() {
    for (Text::StackView* stack : {trackNumberTextStackView_.get(), textStackView().get(),
                                   explicitBadgeTextStackView_.get(), popularityBadgeTextStackView_.get()})
        if (stack)
            stack->removeFromSuperview();
    // Takes the member by reference, so that a view made here is stored in the cell and reused by
    // later passes.
    const auto ensure = [this](Ref<Text::Drawing::View>& view) {
        if (!view)
            view = makeDrawingView();
        ensureInContentView(*view);
    };
    if (trackNumber()) {
        ensure(trackNumberTextDrawingView_);
    } else if (trackNumberTextDrawingView_) {
        // A row that lost its number has no number column, whatever it showed before.
        trackNumberTextDrawingView_->removeFromSuperview();
    }
    ensure(explicitBadgeTextDrawingView_);
    // The view stays attached for rows that are not explicit; layOutColumns then neither measures
    // it nor reserves room for it.
    explicitBadgeTextDrawingView_->setHidden(!isExplicit());
    ensure(popularityBadgeTextDrawingView_);
    ensure(titleTextDrawingView_);
    ensure(artistTextDrawingView_);
    // Only made here, not attached: layOutColumns attaches it when it places the album column.
    if (layoutStyle() == LayoutStyle::songsList || layoutStyle() == LayoutStyle::gridTrackList) {
        if (!albumTextDrawingView_)
            albumTextDrawingView_ = makeDrawingView();
    } else if (albumTextDrawingView_) {
        albumTextDrawingView_->removeFromSuperview();
        // Removing it from the superview would not be enough. layOutColumns takes a non-null
        // pointer as a sign that there is an album column, and would attach the view again or size
        // the artist column for it.
        albumTextDrawingView_ = nullptr;
    }
}

// The view is returned without a superview; attaching it is up to the caller.
Ref<Text::Drawing::View> SongCell::makeDrawingView() const {
    auto view = make<Text::Drawing::View>();
    view->setAlpha(isDisabled() ? UIInterfaceGetContentDisabledAlpha() : 1);
    return view;
}

// A view that is already in place is not added again, so its position among its siblings is kept.
void SongCell::ensureInContentView(Text::Drawing::View& view) {
    if (view.superview() != &contentView())
        contentView().addSubview(retained(&view));
}

// Returns the column's width, which is never below the minimum, and then the content's width
// without that minimum. With a minimum of 36, a widest number of 22 and a current one of 30, the
// result is {36, 30}.
std::pair<CGFloat, CGFloat> SongCell::trackNumberColumnWidths(CGFloat minimumWidth, CGRect bounds,
                                                              CGRect layoutRect) const {
    const LabelProperties& properties = textComponents_.trackNumber->labelProperties();
    const Ref<Text::Drawing::Cache>& cache = textDrawingCache();
    // With no maximum or no cache nothing is measured, and the content's width is 0; callers that
    // need a least width apply it themselves.
    if (!maximumTrackNumberForSizing_ || !cache)
        return {minimumWidth, 0};
    const CGFloat widest =
        widestTrackNumberWidth(*maximumTrackNumberForSizing_, properties, *cache, bounds.size);
    const CGFloat column = std::max(minimumWidth, widest);
    if (!trackNumber_)
        return {column, widest};
    const CGFloat current = cache
                                ->textDrawingContext(formattedTrackNumber(*trackNumber_), properties,
                                                     {bounds.width(), layoutRect.height()})
                                .boundingSize.width;
    // The current number counts too, since it may exceed the given maximum and would otherwise be
    // cut short.
    return {std::max(column, current), std::max(widest, current)};
}

// MARK: Sizes before any row exists

CGSize SongCell::defaultSize(const UITraitCollection& traits, CGSize containerSize) {
    return defaultSize(traits, LayoutStyle::songsList, containerSize);
}

CGSize SongCell::defaultSize(const UITraitCollection& traits, LayoutStyle style, CGSize containerSize) {
    // Fresh components, because no cell is at hand; their title gets the line limit of the current
    // text size.
    const TextComponents components;
    const bool albumGroup = isAlbumOrCompilationTrackList(style);
    const CGSize artwork = albumGroup ? CGSize() : staticArtworkSize();
    const UIEdgeInsets insets = albumGroup ? UIEdgeInsets() : UIEdgeInsets{4, 0, 4, 16};
    // Album rows show no artwork, yet are at least as high as one.
    CGFloat minimumHeight = albumGroup ? staticArtworkSize().height : 0;
    const bool largest =
        LargeTextUtilities::isContentSizeCategoryLarger(UIContentSizeCategory::accessibilityLarge);
    // Artwork beside the texts sets a floor: one 40 high needs 4 + 40 + 4 = 48. At the largest
    // sizes this floor is dropped.
    if (!largest &&
        (isNotApproximatelyEqual(artwork, CGSize()) || isNotApproximatelyEqual(insets, UIEdgeInsets())))
        minimumHeight = std::max(minimumHeight, artwork.height + insets.top + insets.bottom);
    const bool stacked = usesStackedText(traits, containerSize.width);
    // In columns the artist stands beside the title and adds no height.
    const std::vector<Ref<Component>> measured =
        stacked ? std::vector{components.title, components.artistName} : std::vector{components.title};
    CGFloat height = std::max(minimumHeight, Text::StackView::estimatedHeight(measured, traits));
    // In compact width at the largest sizes the texts run below the artwork, so its height is
    // added to theirs instead of compared with it.
    if (LargeTextUtilities::isAccessibilityContentSizeCategory() && !albumGroup && largest &&
        traits.horizontalSizeClass == UIUserInterfaceSizeClass::compact)
        height += staticArtworkSize().height + defaultAlbumArtworkVerticalPaddingForAccessibilitySizes;
    return {containerSize.width, height};
}

} // namespace corvel
