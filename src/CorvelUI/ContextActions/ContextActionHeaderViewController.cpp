/*
 * Builds a row with artwork on the left, a stack of text lines beside it, and optionally a chevron
 * and a play button on a blurred disc. Loading the view creates the subviews and activates their
 * constraints in one go, while the artwork image is placed by hand after each layout pass, inside
 * a guide that the constraints position. The setters for metadata, catalog and play handler load
 * the view themselves when they need it. Whether a chevron is allowed must therefore be settled
 * before the first of them runs.
 */
#include "CorvelUI/ContextActions/ContextActionHeaderViewController.h"

#include "CorvelUI/Components/Text/TextLayout.h"
#include "CorvelUI/Localization/AssetIdentifier.h"
#include "CorvelUI/Localization/Localization.h"
#include "CorvelUI/Utilities/Geometry/Placement.h"
#include "CorvelUI/Utilities/Geometry/Rounding.h"
#include "CorvelUI/Utilities/Views/ControlEventHandler.h"
#include "CorvelUI/Utilities/Views/ViewLayout.h"
#include "Platform/Foundation/NeverDestroyed.h"
#include "Platform/UI/Collections/UITableViewCell.h"
#include "Platform/UI/Controls/BackdropOverlay.h"

namespace corvel {
namespace {

constexpr Artwork::Treatment artworkTreatment =
    Artwork::Treatment::liveRoundedCorners(ContextActionHeaderViewController::artworkCornerRadius);
/// Below this the artwork guide gives way to the height of the row.
constexpr UILayoutPriority artworkWidthPriority = 751;
// Above UIKit's default resistance of 750, so in a narrow row the labels are squeezed before the
// chevron is.
constexpr UILayoutPriority chevronCompressionResistance = 850;

} // namespace

const ContextActionHeaderViewController::FontCollection&
ContextActionHeaderViewController::FontCollection::shared() {
    // Each header copies this collection in its constructor, so the shared one is never changed
    // through a header.
    static NeverDestroyed<FontCollection> collection(FontCollection{
        .titleDescriptor = VTUFontDescriptor::fontDescriptorWithTextStyle(
            VTUFontTextStyle::action, VTUFontLeadingAdjustment::tight, VTUFontWeight::semibold),
        .subtitleDescriptor = VTUFontDescriptor::fontDescriptorWithTextStyle(VTUFontTextStyle::action,
                                                                             VTUFontLeadingAdjustment::tight),
        .informationDescriptor = VTUFontDescriptor::fontDescriptorWithTextStyle(
            VTUFontTextStyle::body, VTUFontLeadingAdjustment::tight),
    });
    return *collection;
}

ContextActionHeaderViewController::ContextActionHeaderViewController()
    : fontCollection_(FontCollection::shared()) {}

void ContextActionHeaderViewController::viewDidLoad() {
    UIViewController::viewDidLoad();
    UIView& root = *view();
    std::vector<Ref<NSLayoutConstraint>> constraints;
    // Has to come before layoutConstraints(), which looks at chevronImageView_ to decide what the
    // text's trailing edge is tied to.
    if (allowsChevron_)
        makeChevron(constraints);

    artworkGuide_ = make<UILayoutGuide>();
    artworkGuide_->identifier = "artworkGuide";
    root.addLayoutGuide(artworkGuide_);

    artworkComponent_ = make<Artwork::Component>();
    artworkComponent_->setTreatment(artworkTreatment);
    artworkComponent_->setIdealSize(artworkIdealSize);
    // The image view gets no constraints; layoutArtwork() sets its place from the guide.
    root.addSubview(artworkComponent_->imageView());

    makePlayButton();

    visualEffectView_ = make<UIVisualEffectView>(make<UIBlurEffect>(UIBlurEffectStyle::extraLight));
    visualEffectView_->setTranslatesAutoresizingMaskIntoConstraints(false);
    visualEffectView_->setClipsToBounds(true);
    // Half the diameter, 24 for a disc of 48, makes the square view a circle, and clipping to
    // bounds is what cuts the blur to that shape.
    visualEffectView_->layer().setCornerRadius(playDiscDiameter / 2);
    visualEffectView_->setHidden(true);
    // The disc goes in before the button, so that the button lies on top, shows its glyph over the
    // blur and receives the touches.
    root.addSubview(visualEffectView_);
    root.addSubview(playButton_);

    titleStack_ = make<UIStackView>();
    titleStack_->setTranslatesAutoresizingMaskIntoConstraints(false);
    titleStack_->setAxis(UILayoutConstraintAxis::vertical);
    // With baseline-relative arrangement the spacing runs from one line's baseline to the next,
    // not between label edges. It is scaled for the text size once, as the view loads.
    titleStack_->setSpacing(fontCollection_.titleDescriptor.scaledValueForValue(baselineSpacing));
    titleStack_->setBaselineRelativeArrangement(true);
    root.addSubview(titleStack_);

    // Constraints can be activated only when the views they join share an ancestor, so they are
    // gathered first and switched on after the last subview is added.
    std::ranges::move(layoutConstraints(), std::back_inserter(constraints));
    NSLayoutConstraint::activateConstraints(constraints);
}

void ContextActionHeaderViewController::makeChevron(std::vector<Ref<NSLayoutConstraint>>& constraints) {
    chevronImageView_ = make<UIImageView>(UITableViewCell::_disclosureChevronImage(false));
    chevronImageView_->setContentCompressionResistancePriority(chevronCompressionResistance,
                                                               UILayoutConstraintAxis::horizontal);
    chevronImageView_->setTranslatesAutoresizingMaskIntoConstraints(false);
    view()->addSubview(chevronImageView_);
    UIView& root = *view();
    constraints.push_back(
        chevronImageView_->trailingAnchor().constraintEqualTo(root.trailingAnchor(), -margin));
    constraints.push_back(chevronImageView_->centerYAnchor().constraintEqualTo(root.centerYAnchor()));
}

// Creates and configures the button but does not add it to the view; viewDidLoad() does that once
// the disc is in place. It starts hidden, as does the disc, until setPlayHandler() shows both.
void ContextActionHeaderViewController::makePlayButton() {
    playButton_ = make<UIButton>(UIButtonType::custom);
    playButton_->setTranslatesAutoresizingMaskIntoConstraints(false);
    playButton_->setImage(UIImage::named(rawValue(AssetIdentifier::contextPlay)));
    UIEdgeInsets insets = playButton_->imageEdgeInsets();
    insets.left = playImageLeftInset;
    playButton_->setImageEdgeInsets(insets);
    if (const Ref<UIImageView>& image = playButton_->imageView()) {
        image->setTintColor(playImageTint);
        // Over the blurred disc the glyph darkens what lies behind it rather than covering it.
        _setDrawsAsBackdropOverlayWithBlendMode(*image, _UIBackdropViewOverlayBlendMode::darken);
    }
    // The button lives on the header's own view, so it never outlives the header.
    addHandler(*playButton_, UIControlEvents::touchUpInside,
               weakly(this, [](ContextActionHeaderViewController& self) {
                   // Set before the handler runs, so a handler that asks already sees it as used.
                   self.didUsePlayHandler_ = true;
                   // The local copy keeps the handler alive while it runs, even if it calls
                   // setPlayHandler() and replaces the stored one.
                   if (const Block handler = self.playHandler_)
                       handler();
               }));
    playButton_->setHidden(true);
}

std::vector<Ref<NSLayoutConstraint>> ContextActionHeaderViewController::layoutConstraints() {
    UIView& root = *view();
    UILayoutGuide& guide = *artworkGuide_;
    // The guide is always the root's height less two margins, while the text must keep 8 points
    // from the top and bottom, so tall text drives the row. Text 120 high needs a root of at least
    // 136, which makes the guide 104 high; its width still aims for 80, and the artwork is fitted
    // inside.
    std::vector<Ref<NSLayoutConstraint>> constraints{
        titleStack_->centerYAnchor().constraintEqualTo(root.centerYAnchor()),
        titleStack_->topAnchor().constraintGreaterThanOrEqualTo(root.topAnchor(), textVerticalMargin),
        titleStack_->bottomAnchor().constraintLessThanOrEqualTo(root.bottomAnchor(), -textVerticalMargin),
        titleStack_->leadingAnchor().constraintEqualTo(guide.trailingAnchor(), margin),
        guide.topAnchor().constraintEqualTo(root.topAnchor(), margin),
        guide.leadingAnchor().constraintEqualTo(root.leadingAnchor(), margin),
        guide.bottomAnchor().constraintEqualTo(root.bottomAnchor(), -margin),
        guide.centerYAnchor().constraintEqualTo(root.centerYAnchor()),
        withPriority(guide.widthAnchor().constraintEqualToConstant(artworkIdealSize.width),
                     artworkWidthPriority),
        playButton_->centerXAnchor().constraintEqualTo(guide.centerXAnchor()),
        playButton_->centerYAnchor().constraintEqualTo(guide.centerYAnchor()),
        playButton_->widthAnchor().constraintEqualTo(guide.widthAnchor()),
        playButton_->heightAnchor().constraintEqualTo(guide.heightAnchor()),
        visualEffectView_->centerXAnchor().constraintEqualTo(guide.centerXAnchor()),
        visualEffectView_->centerYAnchor().constraintEqualTo(guide.centerYAnchor()),
        visualEffectView_->widthAnchor().constraintEqualToConstant(playDiscDiameter),
        visualEffectView_->heightAnchor().constraintEqualToConstant(playDiscDiameter),
    };
    // With a chevron the text may end early but must stay at least a margin clear of it; without
    // one it stretches to the root's trailing margin.
    if (chevronImageView_)
        constraints.push_back(titleStack_->trailingAnchor().constraintLessThanOrEqualTo(
            chevronImageView_->leadingAnchor(), -margin));
    else
        constraints.push_back(
            titleStack_->trailingAnchor().constraintEqualTo(root.trailingAnchor(), -margin));
    return constraints;
}

// The guide has its final frame only after the constraints are solved, so the artwork is placed
// here, on each pass.
void ContextActionHeaderViewController::viewDidLayoutSubviews() {
    UIViewController::viewDidLayoutSubviews();
    layoutArtwork();
}

void ContextActionHeaderViewController::layoutArtwork() {
    // Before the view has loaded there is neither an artwork component nor a guide to place it in.
    if (!artworkComponent_)
        return;
    const CGFloat scale = safeDisplayScale(traitCollection());
    const CGSize size = artworkComponent_->proposeSize(std::nullopt, scale);
    const CGRect guide = artworkGuide_->layoutFrame();
    // Keeps the artwork's proportions: a square proposal in a guide 80 wide and 44 high becomes 44
    // by 44, and centering then leaves 18 points on either side.
    const CGRect fitted = aspectFit(CGRect({}, size), guide, scale);
    artworkComponent_->updateContentsAndLayout(centeringAlong(fitted, LayoutAxis::allAxes, guide, scale),
                                               scale);
}

void ContextActionHeaderViewController::setPlayHandler(Block handler) {
    playHandler_ = std::move(handler);
    loadViewIfNeeded();
    // Must follow the loading of the view, which creates the button and the disc hidden. An empty
    // handler hides both again.
    playButton_->setHidden(!playHandler_);
    visualEffectView_->setHidden(playButton_->isHidden());
}

// Each call appends labels to the stack and removes none, so a second call would show its lines
// below the first ones.
void ContextActionHeaderViewController::updateMetadata(std::optional<std::string> title,
                                                       std::optional<std::string> artistName,
                                                       std::optional<std::string> albumName,
                                                       Ref<MPArtworkCatalog> artworkCatalog) {
    // Called before the view exists, it would have nowhere to put the lines.
    loadViewIfNeeded();
    artworkComponent_->setCatalog(std::move(artworkCatalog));
    const auto addLine = [this](std::string text, const VTUFontDescriptor& descriptor, int lines) {
        const auto label = make<UILabel>();
        label->setText(std::move(text));
        label->setTallestFont(descriptor.preferredFont());
        label->setNumberOfLines(lines);
        titleStack_->addArrangedSubview(label);
        return label;
    };
    addLine(title ? *title : localizedString(LocalizationKey::unknownTitle), fontCollection_.titleDescriptor,
            titleLineLimit);
    if (artistName)
        addLine(*artistName, fontCollection_.subtitleDescriptor, 1);
    if (albumName)
        addLine(*albumName, fontCollection_.informationDescriptor, 1)->setTextColor(UIColor::systemGray());
    artworkComponent_->setTreatment(artworkTreatment);
    artworkComponent_->setPlaceholder(Artwork::Placeholder::podcastEpisode());
}

void ContextActionHeaderViewController::setCatalog(Ref<MPArtworkCatalog> catalog) {
    if (!catalog)
        return;
    loadViewIfNeeded();
    artworkComponent_->setCatalog(std::move(catalog));
    // The new artwork may have other proportions, so it is fitted at once instead of at the next
    // layout pass.
    layoutArtwork();
}

} // namespace corvel
