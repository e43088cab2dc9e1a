#include "CorvelUI/Components/Cells/SongCell.h"

#include "CorvelUI/Components/BrowseCollectionViews.h"
#include "CorvelUI/Components/OtherViews/TintColorObservingView.h"
#include "CorvelUI/Utilities/Geometry/Comparison.h"
#include "CorvelUI/Utilities/Other/Texts.h"
#include "CorvelUI/Utilities/Other/Theme/Theme.h"
#include "CorvelUI/Utilities/Settings/Settings.h"
#include "CorvelUI/Utilities/Views/ControlEventHandler.h"
#include "CorvelUI/Utilities/Views/LargeTextUtilities.h"
#include "Platform/Foundation/Formatters.h"
#include "Platform/Foundation/UserDefaults.h"

namespace corvel {
namespace {

/// How strongly a prominent row's backgrounds take the tint: while selected, and at rest.
constexpr CGFloat prominentSelectedAlpha = 0.28;
constexpr CGFloat prominentAlpha = 0.16;

/// The artwork of a row at the default text sizes.
constexpr CGFloat staticArtworkSide = 48;

constexpr UIEdgeInsets artworkInsets{4, 0, 4, 16};

/// The star that marks a popular track.
constexpr char popularityGlyph[] = "\u2605";

Ref<UIView> prominentBackground(CGFloat alpha) {
    const auto view = make<TintColorObservingView>();
    view->setBackgroundColor(view->tintColor().withAlphaComponent(alpha));
    view->tintColorDidChangeCallback = [weakView = WeakRef<UIView>(view), alpha](UIColor tint) {
        if (const auto shown = weakView.lock())
            shown->setBackgroundColor(tint.withAlphaComponent(alpha));
    };
    return view;
}

} // namespace

static_assert(BrowseCollectionReusable<SongCell> && BrowseCollectionSizeable<SongCell> &&
              BrowseCollectionArtworkPrefetchable<SongCell>);

SongCell::SongCell(CGRect frame) : HorizontalLockupCollectionViewCell(frame) {}

SongCell::~SongCell() = default;

void SongCell::init() {
    HorizontalLockupCollectionViewCell::init();
    layer().setAllowsGroupOpacity(false);
    setArtworkTreatment(Artwork::Treatment::overlayRoundedCorners(Theme::artworkListCornerRadius()));
    setArtworkPlaceholder(Artwork::Placeholder::podcastEpisode());
    setLeadingSeparatorAlignment(LeadingSeparatorAlignment::alignedWithText);
    setWantsCustomHandlingOfSeparatorInset(false);
    textStackView()->add(std::vector{textComponents_.title, textComponents_.artistName});
    textComponents_.explicit_->setTextValue(Theme::explicitString());
    textComponents_.popularity->setTextValue(popularityGlyph);
    applyLayoutStyle();
}

CGSize SongCell::staticArtworkSize() {
    // Worked out at each use, so that it follows the text size even while no row exists.
    CGFloat side = staticArtworkSide;
    if (LargeTextUtilities::isContentSizeCategoryLarger(UIContentSizeCategory::accessibilityLarge))
        side = LargeTextUtilities::scaledValue(staticArtworkSide, UIContentSizeCategory::accessibilityMedium);
    return {side, side};
}

CGSize SongCell::artworkFittingSize(const UITraitCollection&, CGSize, UIEdgeInsets) {
    return staticArtworkSize();
}

void SongCell::applyLayoutStyle() {
    if (isAlbumOrCompilationTrackList(layoutStyle_)) {
        setArtworkSize({});
        setArtworkEdgeInsets({});
    } else {
        setArtworkSize(staticArtworkSize());
        setArtworkEdgeInsets(artworkInsets);
    }
    if (layoutStyle_ == LayoutStyle::seasonsList)
        addSubview(retained(&chevronImageView()));
    else
        chevronImageView().removeFromSuperview();
}

// MARK: Properties

void SongCell::setText(std::string& field, std::string value, Component& component) {
    if (field == value)
        return;
    field = std::move(value);
    component.setTextValue(trimmed(field));
    setNeedsLayout();
}

void SongCell::setTitle(std::string title) {
    setText(title_, std::move(title), *textComponents_.title);
}

void SongCell::setArtistName(std::string name) {
    setText(artistName_, std::move(name), *textComponents_.artistName);
}

void SongCell::setAlbumTitle(std::string title) {
    setText(albumTitle_, std::move(title), *textComponents_.albumTitle);
}

void SongCell::setDuration(TimeInterval duration) {
    if (std::exchange(duration_, duration) == duration)
        return;
    textComponents_.duration->setTextValue(
        duration > floatComparisonEpsilon ? Theme::timeFormatter().stringFromSeconds(duration) : "");
    setNeedsLayout();
}

void SongCell::setIsProminentItem(bool prominent) {
    if (std::exchange(isProminentItem_, prominent) == prominent)
        return;
    setSelectedBackgroundView(prominent ? prominentBackground(prominentSelectedAlpha) : nullptr);
    setBackgroundView(prominent ? prominentBackground(prominentAlpha) : nullptr);
    setNeedsLayout();
}

void SongCell::setIsExplicit(bool isExplicit) {
    if (std::exchange(isExplicit_, isExplicit) == isExplicit)
        return;
    if (explicitBadgeTextStackView_)
        explicitBadgeTextStackView_->setHidden(!isExplicit);
    if (explicitBadgeTextDrawingView_)
        explicitBadgeTextDrawingView_->setHidden(!isExplicit);
    setNeedsLayout();
}

void SongCell::setPopularity(std::optional<CGFloat> popularity) {
    if (std::exchange(popularity_, popularity) == popularity)
        return;
    if (popularityBadgeTextStackView_)
        popularityBadgeTextStackView_->setHidden(!isPopular());
    if (popularityBadgeTextDrawingView_)
        popularityBadgeTextDrawingView_->setHidden(!isPopular());
    setNeedsLayout();
}

bool SongCell::isPopular() const {
    // A popularity that is not a number compares false, and so is not popular.
    return popularity_ &&
           static_cast<double>(popularityIndicatorThreshold(*UserDefaults::standardUserDefaults())) <=
               static_cast<double>(*popularity_);
}

void SongCell::setSupportsLibraryAddKeepLocalButton(bool supports) {
    if (std::exchange(supportsLibraryAddKeepLocalButton_, supports) != supports)
        setNeedsLayout();
}

void SongCell::setRequiresLibraryAddKeepLocalButtonSpacing(bool required) {
    if (std::exchange(requiresLibraryAddKeepLocalButtonSpacing_, required) != required)
        setNeedsLayout();
}

void SongCell::setWantsCorvelIndicator(bool wants) {
    if (std::exchange(wantsCorvelIndicator_, wants) != wants)
        setNeedsLayout();
}

void SongCell::setPlaybackState(VTUCorvelIndicatorPlaybackState state) {
    if (std::exchange(playbackState_, state) != state)
        setNeedsLayout();
}

void SongCell::setLayoutStyle(LayoutStyle style) {
    if (std::exchange(layoutStyle_, style) == style)
        return;
    applyLayoutStyle();
    setNeedsLayout();
}

void SongCell::setTrackNumber(std::optional<int> number) {
    textComponents_.trackNumber->setTextValue(
        number && *number != 0 ? NumberFormatter{.maximumFractionDigits = 0}.stringFromNumber(*number) : "");
    if (!maximumTrackNumberForSizing_)
        maximumTrackNumberForSizing_ = number;
    if (std::exchange(trackNumber_, number) != number)
        setNeedsLayout();
}

void SongCell::setWantsAddButton(bool wants) {
    if (std::exchange(wantsAddButton_, wants) == wants)
        return;
    if (wants)
        contentView().addSubview(retained(&addButton()));
    else
        addButton().removeFromSuperview();
    setNeedsLayout();
}

void SongCell::setIsAddButtonSelected(bool selected) {
    if (std::exchange(isAddButtonSelected_, selected) == selected)
        return;
    VTUHalfTintedTransportButton& button = addButton();
    button.setRegularImage(selected ? nullptr : UIImage::named("UniversalAddCircle"));
    button.setTintedImage(UIImage::named(selected ? "UniversalCheckmark" : "UniversalAddPlus"));
}

const std::string& SongCell::accessibilityTrackNumberString() const {
    return textComponents_.trackNumber->textValue();
}

const std::string& SongCell::accessibilityDurationString() const {
    return textComponents_.duration->textValue();
}

void SongCell::setIsDisabled(bool disabled) {
    HorizontalLockupCollectionViewCell::setIsDisabled(disabled);
    applyDisabledState();
}

void SongCell::applyDisabledState() {
    const bool disabled = isDisabled();
    textStackView()->setIsDisabled(disabled);
    for (Text::StackView* stack : {trackNumberTextStackView_.get(), explicitBadgeTextStackView_.get(),
                                   popularityBadgeTextStackView_.get()})
        if (stack)
            stack->setIsDisabled(disabled);
    const CGFloat alpha = disabled ? UIInterfaceGetContentDisabledAlpha() : 1;
    for (Text::Drawing::View* view :
         {trackNumberTextDrawingView_.get(), titleTextDrawingView_.get(), explicitBadgeTextDrawingView_.get(),
          popularityBadgeTextDrawingView_.get(), artistTextDrawingView_.get(), albumTextDrawingView_.get(),
          durationTextDrawingView_.get()})
        if (view)
            view->setAlpha(alpha);
}

void SongCell::setEditing(bool editing) {
    const bool was = isEditing();
    HorizontalLockupCollectionViewCell::setEditing(editing);
    if (isEditing() == was)
        return;
    setClipsToBounds(isEditing());
    setNeedsLayout();
}

void SongCell::prepareForReuse() {
    HorizontalLockupCollectionViewCell::prepareForReuse();
    // What is still on its way for the former item is never shown.
    setLockupArtworkCatalog(nullptr);
}

// MARK: Views made on first use

VTUHalfTintedTransportButton& SongCell::addButton() {
    if (!addButton_) {
        addButton_ = make<VTUHalfTintedTransportButton>();
        addButton_->setRegularImageColor(UIColor::withWhite(0.8));
        addButton_->setRegularImage(UIImage::named("UniversalAddCircle"));
        addButton_->setTintedImage(UIImage::named("UniversalAddPlus"));
        addHandler(*addButton_, UIControlEvents::touchUpInside,
                   weakly(this, [](SongCell& self, VTUHalfTintedTransportButton&) {
                       if (const auto handler = self.addButtonHandler)
                           handler(self);
                   }));
    }
    return *addButton_;
}

UIImageView& SongCell::chevronImageView() {
    if (!chevronImageView_)
        chevronImageView_ = make<UIImageView>(UITableViewCell::_disclosureChevronImage(false));
    return *chevronImageView_;
}

// MARK: Surroundings

void SongCell::traitCollectionDidChange(const std::optional<UITraitCollection>& previous) {
    HorizontalLockupCollectionViewCell::traitCollectionDidChange(previous);
    if (traitCollection().horizontalSizeClass != UIUserInterfaceSizeClass::unspecified)
        setNeedsLayout();
}

void SongCell::handlePreferredContentSizeDidChangeNotification(const Notification&) {
    Text::LabelProperties title = textComponents_.title->labelProperties();
    title.maximumNumberOfLines = LargeTextUtilities::isAccessibilityContentSizeCategory() ? 3 : 1;
    textComponents_.title->setLabelProperties(std::move(title));
    applyLayoutStyle();
    setNeedsLayout();
    if (const auto handler = layoutInvalidationHandler)
        handler(*this);
}

} // namespace corvel
