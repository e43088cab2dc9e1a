/*
 * Keeps the settings of a lockup row and passes them on to the artwork component and the text
 * stack that show them. Setters that affect geometry ask for a new layout, which reads the stored
 * values back through the virtual getters. init() connects the parts and must run before the row
 * is shown; later changes to the insets, the display scale or the text size arrive through
 * callbacks. Opening a preview saves the row's look, and closing it puts that look back.
 */
#include "CorvelUI/Components/Cells/HorizontalLockupCollectionViewCell.h"

#include "CorvelUI/Utilities/Geometry/Comparison.h"
#include "CorvelUI/Utilities/Observation/NotificationObserver.h"
#include "CorvelUI/Utilities/Other/Theme/Theme.h"
#include "CorvelUI/Utilities/Views/Traits.h"

namespace corvel {

// The kind counts first: an adjustment of 0 and an exact inset of 0 differ, though their values
// are the same. Two defaults are equal without a look at the value.
bool HorizontalLockupCollectionViewCell::TrailingSeparatorAlignment::operator==(
    const TrailingSeparatorAlignment& other) const {
    return kind_ == other.kind_ && (kind_ == Kind::default_ || isApproximatelyEqual(value_, other.value_));
}

HorizontalLockupCollectionViewCell::HorizontalLockupCollectionViewCell(CGRect frame)
    : CompositeCollectionViewAwareTableCell(frame), textStackView_(make<Text::StackView>()),
      artworkComponent_(make<Artwork::Component>()) {}

HorizontalLockupCollectionViewCell::~HorizontalLockupCollectionViewCell() = default;

void HorizontalLockupCollectionViewCell::init() {
    CompositeCollectionViewAwareTableCell::init();
    artworkComponent_->setBorderColor(Theme::artworkBorderColor());
    artworkComponent_->setCachingIdentifier(Theme::commonCacheIdentifier());
    // The default size has not gone through setArtworkSize, so the component has to be told of it
    // here.
    artworkComponent_->setIdealSize(artworkSize_);
    // The row owns the component that holds this handler, so the handler refers to the row weakly;
    // a strong reference would keep both alive for good.
    artworkComponent_->requiresContentsAndLayoutUpdateHandler =
        weakly(this, [](HorizontalLockupCollectionViewCell& self) { self.setNeedsLayout(); });
    // The text lies above the artwork.
    contentView().addSubview(artworkComponent_->imageView());
    contentView().addSubview(textStackView_);
    preferredContentSizeDidChangeObserver_ = make<NotificationObserver>(
        VTUFontDescriptorPreferredContentSizeCategoryDidChangeNotification,
        VTUFontDescriptor::invalidationHandler(),
        weakly(this, [](HorizontalLockupCollectionViewCell& self, const Notification& notification) {
            // The handler is virtual and empty in this class, so a text size change has an effect
            // here only through a subclass's override.
            self.handlePreferredContentSizeDidChangeNotification(notification);
        }));
}

// MARK: Properties

void HorizontalLockupCollectionViewCell::setArtworkEdgeInsets(UIEdgeInsets insets) {
    // exchange stores the new insets and returns the old ones for the comparison. A difference too
    // small to count is therefore still stored, just without a new layout.
    if (isNotApproximatelyEqual(std::exchange(artworkEdgeInsets_, insets), insets))
        setNeedsLayout();
}

void HorizontalLockupCollectionViewCell::setArtworkSize(CGSize size) {
    artworkSize_ = size;
    artworkComponent_->setIdealSize(size);
}

std::optional<UIColor> HorizontalLockupCollectionViewCell::artworkComponentBackgroundColor() const {
    // The component is the only holder of this colour; the row keeps no copy, unlike for the
    // explicit background colour.
    return artworkComponent_->backgroundColor();
}

void HorizontalLockupCollectionViewCell::setArtworkComponentBackgroundColor(std::optional<UIColor> color) {
    artworkComponent_->setBackgroundColor(color);
}

void HorizontalLockupCollectionViewCell::setArtworkTreatment(const Artwork::Treatment& treatment) {
    // The row's copy is what previewWillBegin() saves, so it must be kept in step with the
    // component.
    artworkTreatment_ = treatment;
    artworkComponent_->setTreatment(treatment);
}

void HorizontalLockupCollectionViewCell::setArtworkPlaceholder(
    std::optional<Artwork::Placeholder> placeholder) {
    artworkPlaceholder_ = placeholder;
    artworkComponent_->setPlaceholder(std::move(placeholder));
}

void HorizontalLockupCollectionViewCell::setArtworkExplicitBackgroundColor(std::optional<UIColor> color) {
    artworkExplicitBackgroundColor_ = color;
    artworkComponent_->setExplicitBackgroundColor(color);
}

void HorizontalLockupCollectionViewCell::setArtworkAccessoryStyle(const Artwork::AccessoryStyle& style) {
    artworkAccessoryStyle_ = style;
    artworkComponent_->setAccessoryStyle(style);
}

void HorizontalLockupCollectionViewCell::setLockupArtworkCatalog(Ref<MPArtworkCatalog> catalog) {
    // The copy is kept before the argument is moved on; the other way round, the member would be
    // left with a moved-from reference. The setters for the placeholder, the caching context and
    // the drawing cache depend on the same order.
    lockupArtworkCatalog_ = catalog;
    artworkComponent_->setCatalog(std::move(catalog));
}

void HorizontalLockupCollectionViewCell::setIsDisabled(bool disabled) {
    isDisabled_ = disabled;
    textStackView_->setIsDisabled(disabled);
    // Enabling the row again always gives the default selection style, not one that was set before
    // it was disabled.
    setSelectionStyle(disabled ? UITableViewCellSelectionStyle::none
                               : UITableViewCellSelectionStyle::default_);
}

void HorizontalLockupCollectionViewCell::setAllowsCustomBottomSeparator(bool allows) {
    allowsCustomBottomSeparator_ = allows;
    setNeedsLayout();
}

void HorizontalLockupCollectionViewCell::setAllowsCustomTopSeparator(bool allows) {
    allowsCustomTopSeparator_ = allows;
    setNeedsLayout();
}

void HorizontalLockupCollectionViewCell::setLeadingSeparatorAlignment(LeadingSeparatorAlignment alignment) {
    if (std::exchange(leadingSeparatorAlignment_, alignment) != alignment)
        setNeedsLayout();
}

void HorizontalLockupCollectionViewCell::setTrailingSeparatorAlignment(TrailingSeparatorAlignment alignment) {
    if (!(std::exchange(trailingSeparatorAlignment_, alignment) == alignment))
        setNeedsLayout();
}

void HorizontalLockupCollectionViewCell::setWantsCustomHandlingOfSeparatorInset(bool wants) {
    // Turning this off needs a layout too, since that is when the row writes the separator inset
    // itself again.
    if (std::exchange(wantsCustomHandlingOfSeparatorInset_, wants) != wants)
        setNeedsLayout();
}

void HorizontalLockupCollectionViewCell::setArtworkCachingContext(Ref<Artwork::CachingContext> context) {
    artworkCachingContext_ = context;
    artworkComponent_->setCachingContext(std::move(context));
}

void HorizontalLockupCollectionViewCell::setTextDrawingCache(Ref<Text::Drawing::Cache> cache) {
    textDrawingCache_ = cache;
    textStackView_->setTextDrawingCache(std::move(cache));
}

// MARK: Previews

void HorizontalLockupCollectionViewCell::previewWillBegin() {
    // Each call needs a previewDidEnd() before the next one. A second call in a row would save the
    // live treatment and the missing separator as if they were the row's own look.
    setSelected(false);
    setHighlighted(false);
    // Saved before the next line replaces it, as the setter overwrites the value that
    // artworkTreatment() returns.
    originalPreviewArtworkTreatment_ = artworkTreatment();
    setArtworkTreatment(artworkTreatment().liveEquivalent());
    originalPreviewSeparatorStyle_ = tableViewCell().separatorStyle();
    tableViewCell().setSeparatorStyle(UITableViewCellSeparatorStyle::none);
    for (UIView* hairline : {customBottomSeparatorView_.get(), customTopSeparatorView_.get()})
        if (hairline)
            hairline->setHidden(true);
}

// Without an earlier preview both saved values are empty, and only the hairlines are shown again.
// A treatment set while the preview is open is lost, because the saved one replaces it.
void HorizontalLockupCollectionViewCell::previewDidEnd() {
    // What was saved stays, for the next preview to overwrite.
    if (originalPreviewArtworkTreatment_)
        setArtworkTreatment(*originalPreviewArtworkTreatment_);
    if (originalPreviewSeparatorStyle_)
        tableViewCell().setSeparatorStyle(*originalPreviewSeparatorStyle_);
    for (UIView* hairline : {customBottomSeparatorView_.get(), customTopSeparatorView_.get()})
        if (hairline)
            hairline->setHidden(false);
}

void HorizontalLockupCollectionViewCell::clearArtworkCatalogs() {
    // Only the component's image state is reset; lockupArtworkCatalog() still returns the catalog
    // last set.
    artworkComponent_->resetImageState();
}

// MARK: Surroundings

void HorizontalLockupCollectionViewCell::applyLayoutAttributes(
    const UICollectionViewLayoutAttributes& attributes) {
    // Attributes of another kind leave the position as it was. It decides in the next layout
    // whether hairlines are drawn, and on which sides.
    if (const auto* shelf = dynamic_cast<const ShelfCollectionViewLayoutAttributes*>(&attributes))
        rowPosition_ = shelf->rowPosition;
    CompositeCollectionViewAwareTableCell::applyLayoutAttributes(attributes);
}

void HorizontalLockupCollectionViewCell::sorvane_inheritedLayoutInsetsDidChange() {
    CompositeCollectionViewAwareTableCell::sorvane_inheritedLayoutInsetsDidChange();
    // layoutSubviews() derives the artwork, text and separator positions from these insets.
    setNeedsLayout();
}

void HorizontalLockupCollectionViewCell::traitCollectionDidChange(
    const std::optional<UITraitCollection>& previous) {
    CompositeCollectionViewAwareTableCell::traitCollectionDidChange(previous);
    // Rounding and hairline thickness depend on the scale: a hairline is half a point at a scale
    // of 2 and a third at 3. Other trait changes ask for no layout here.
    if (isNotApproximatelyEqual(displayScale(previous), safeDisplayScale(traitCollection())))
        setNeedsLayout();
}

} // namespace corvel
