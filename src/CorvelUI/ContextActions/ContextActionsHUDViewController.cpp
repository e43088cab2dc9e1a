#include "CorvelUI/ContextActions/ContextActionsHUDViewController.h"

#include "CorvelUI/Components/Text/TextLayout.h"
#include "CorvelUI/Utilities/Geometry/Placement.h"
#include "CorvelUI/Utilities/Geometry/Rounding.h"
#include "CorvelUI/Utilities/Views/ViewLayout.h"
#include "Platform/Foundation/Bundle.h"
#include "Platform/Graphics/CGPath.h"
#include "Platform/Media/Support/VTUFontDescriptor.h"
#include "Platform/UI/Presentation/UIPresentationController.h"

namespace corvel {
namespace {

constexpr CGFloat textTopInset = 32;
constexpr CGFloat textSideInset = 25;
constexpr CGSize imageSize{110, 111};
constexpr CGFloat secondaryLineSpacing = 2;
constexpr CGFloat primarySpacing = 18;
constexpr CGFloat secondarySpacing = 25;
constexpr CGFloat checkmarkLineWidth = 9;
constexpr CGFloat checkmarkTop = 34;
constexpr UIColor contentColor = UIColor::withWhite(0, ContextActionsHUDViewController::contentAlpha);

std::string localizedText(std::string_view key) {
    // No default, so that a missing entry shows its key.
    return Bundle::mainBundle()->localizedString(key, "", "Localizable");
}

std::string primaryText(ContextActionsHUDViewController::HUDType type) {
    using enum ContextActionsHUDViewController::HUDType;
    switch (type) {
    case playNext:
    case playLater:
        return localizedText("QUEUE_ACTION_PRIMARY_TEXT");
    case save:
        return localizedText("HUD_ADD_TO_SAVED_SINGULAR");
    case subscribed:
        return localizedText("Subscribed");
    case added:
        return localizedText("HUD_ADD_TO_PLAYLIST");
    }
    return {};
}

Ref<UIImage> image(ContextActionsHUDViewController::HUDType type) {
    using enum ContextActionsHUDViewController::HUDType;
    switch (type) {
    case playNext:
        return UIImage::named("Confirmation-Queue");
    case playLater:
        return UIImage::named("Confirmation-QueueLater");
    default:
        return nullptr;
    }
}

bool drawsCheckmark(ContextActionsHUDViewController::HUDType type) {
    using enum ContextActionsHUDViewController::HUDType;
    return type == save || type == subscribed || type == added;
}

} // namespace

ContextActionsHUDViewController::ContextActionsHUDViewController(HUDType type) : type_(type) {}

void ContextActionsHUDViewController::init() {
    UIViewController::init();
    HUDView_ = make<UIVisualEffectView>(make<UIBlurEffect>(UIBlurEffectStyle::extraLight));
    HUDView_->setClipsToBounds(true);
    HUDView_->layer().setCornerRadius(cornerRadius);
    HUDView_->layer().setCornerCurve(CALayerCornerCurve::continuous);
    setModalPresentationStyle(UIModalPresentationStyle::overCurrentContext);
}

CGFloat ContextActionsHUDViewController::imagePaddingTop() const {
    return type_ == HUDType::playNext ? 0 : 19;
}

void ContextActionsHUDViewController::present() {
    presentationWindow_ = make<MPModalPresentationWindow>();
    presentationWindow_->setHidden(false);
    presentationWindow_->setUserInteractionEnabled(false);
    presentationWindow_->presentViewController(retained(this), true);
}

void ContextActionsHUDViewController::viewDidLoad() {
    UIViewController::viewDidLoad();
    view()->setUserInteractionEnabled(false);
    view()->setBackgroundColor(UIColor::clear());

    imageView_->setImage(image(type_));
    imageView_->setAlpha(contentAlpha);
    imageView_->setTintColor(UIColor::black());

    primaryLabel_->setText(primaryText(type_));
    primaryLabel_->setTextAlignment(NSTextAlignment::center);
    primaryLabel_->setNumberOfLines(2);
    primaryLabel_->setTextColor(contentColor);
    primaryLabel_->setLineBreakMode(NSLineBreakMode::byTruncatingTail);

    NSParagraphStyle paragraph;
    paragraph.lineSpacing = secondaryLineSpacing;
    secondaryLabel_->setAttributedText(
        NSAttributedString(type_ == HUDType::playNext ? localizedText("PLAY_NEXT_SECONDARY_TEXT") : "",
                           TextAttributes{.paragraphStyle = paragraph}));
    secondaryLabel_->setTextAlignment(NSTextAlignment::center);
    secondaryLabel_->setNumberOfLines(4);
    secondaryLabel_->setTextColor(contentColor);
    secondaryLabel_->setLineBreakMode(NSLineBreakMode::byTruncatingTail);

    UIView& content = *HUDView_->contentView();
    content.addSubview(imageView_);
    content.addSubview(primaryLabel_);
    content.addSubview(secondaryLabel_);

    HUDView_->setTransform(CGAffineTransform::scale(hiddenScale, hiddenScale));
    HUDView_->setAlpha(0);
    view()->addSubview(HUDView_);
}

CGRect ContextActionsHUDViewController::placeLabel(UILabel& label, TextBox& box, CGFloat top) {
    const CGFloat scale = safeDisplayScale(traitCollection());
    const CGSize fitting = label.sizeThatFits({box.frame.width(), box.remainingHeight});
    const CGFloat height = ceilingValue(std::min(fitting.height, box.remainingHeight), scale);
    const CGRect frame{box.frame.minX(), top, box.frame.width(), height};
    label.setFrame(frame);
    box.remainingHeight = std::max<CGFloat>(0, box.remainingHeight - height);
    return frame;
}

void ContextActionsHUDViewController::viewDidLayoutSubviews() {
    UIViewController::viewDidLayoutSubviews();
    const CGFloat scale = safeDisplayScale(traitCollection());
    // Set without the transform: under the starting scale the frame would be wider than it is meant to be.
    setUntransformedFrame(*HUDView_, {0, 0, width, maximumHeight});
    const CGRect bounds = HUDView_->bounds();
    CGRect box{bounds.minX() + textSideInset, bounds.minY() + textTopInset,
               bounds.width() - 2 * textSideInset, bounds.height() - textTopInset - textSideInset};

    CGRect imageFrame{box.minX(), box.minY() + imagePaddingTop(), imageSize.width, imageSize.height};
    imageFrame = centeringAlong(imageFrame, LayoutAxis::horizontal, bounds, scale);
    imageView_->setFrame(imageFrame);
    const CGFloat belowImage = imagePaddingTop() + imageFrame.height();
    box = {box.minX(), box.minY() + belowImage, box.width(), box.height() - belowImage};

    const auto primaryFont = VTUFontDescriptor::fontDescriptorWithSystemFontSize(22, VTUFontWeight::bold);
    const auto secondaryFont =
        VTUFontDescriptor::fontDescriptorWithSystemFontSize(16, VTUFontWeight::regular);
    TextLayout& primaryLayout = *primaryLabel_;
    TextLayout& secondaryLayout = *secondaryLabel_;
    primaryLayout.setTallestFont(primaryFont.preferredFont());
    secondaryLayout.setTallestFont(secondaryFont.preferredFont());

    TextBox textBox{box, std::max<CGFloat>(0, box.height())};
    const CGRect primary = placeLabel(*primaryLabel_, textBox,
                                      box.minY() + primaryFont.scaledValueForValue(primarySpacing) +
                                          primaryTextTopPaddingAdjustment());
    const CGFloat primaryBaseline = primary.maxY() - primaryLayout.lastBaselineOffsetFromBottom();
    const CGRect secondary =
        placeLabel(*secondaryLabel_, textBox,
                   ceilingValue(primaryBaseline + secondaryFont.scaledValueForValue(secondarySpacing) -
                                    secondaryLayout.firstBaselineOffsetFromTop(),
                                scale));

    const CGFloat height =
        ceilingValue(std::clamp(secondary.maxY() + textSideInset, minimumHeight, maximumHeight), scale);
    setUntransformedFrame(
        *HUDView_, centeringAlong({0, 0, width, height}, LayoutAxis::allAxes, view()->bounds(), scale));
}

void ContextActionsHUDViewController::viewDidAppear(bool animated) {
    UIViewController::viewDidAppear(animated);
    UIView::animate(
        {.duration = appearDuration,
         .options = UIViewAnimationOptions::allowUserInteraction,
         .curve = CAMediaTimingFunction::easeOut()},
        [hud = HUDView_] {
            hud->setTransform(CGAffineTransform::identity());
            hud->setAlpha(1);
        },
        weakly(this, [](ContextActionsHUDViewController& self) {
            if (drawsCheckmark(self.type_))
                self.animateCheckmark();
            self.dismissAfterDelay(dwell);
        }));
}

void ContextActionsHUDViewController::dismissAfterDelay(TimeInterval delay) {
    const Ref<ContextActionsHUDViewController> self = retained(this);
    UIView::animate(
        {.duration = disappearDuration,
         .delay = delay,
         .options = UIViewAnimationOptions::allowUserInteraction,
         .curve = CAMediaTimingFunction::easeOut()},
        [self] {
            if (UIView* holder = self->HUDView_->contentView()->superview())
                holder->setAlpha(0);
            self->HUDView_->setBackgroundColor(UIColor::clear());
            self->view()->setTransform(CGAffineTransform::scale(hiddenScale, hiddenScale));
        },
        [self](bool) {
            self->view()->setTransform(CGAffineTransform::identity());
            self->dismissViewControllerAnimated(false, [self] {
                // The window goes with the overlay, so nothing of it stays on screen.
                if (self->presentationWindow_)
                    self->presentationWindow_->setHidden(true);
            });
        });
}

void ContextActionsHUDViewController::animateCheckmark() {
    UIView& content = *HUDView_->contentView();
    const CGFloat top = primaryTextTopPaddingAdjustment() + checkmarkTop;
    CGPath path;
    path.moveTo({90.5, top + 76.5});
    path.addLineTo({122, top + 104.5});
    path.addLineTo({179.5, top + 48});
    checkmarkLayer_ = make<CALayer>(content.bounds());
    checkmarkLayer_->setShape(Shape{
        .path = path,
        .fillColor = UIColor::clear(),
        .stroke = {.color = contentColor, .lineWidth = checkmarkLineWidth, .lineCap = CGLineCap::round}});
    checkmarkLayer_->setStrokeEnd(0);
    content.layer().addSublayer(checkmarkLayer_);
    checkmarkLayer_->setStrokeEnd(1);
    checkmarkLayer_->addAnimation({.keyPath = "strokeEnd",
                                   .fromValue = 0,
                                   .toValue = 1,
                                   .duration = checkmarkDuration,
                                   .timingFunction = CAMediaTimingFunction::easeInEaseOut()});
}

} // namespace corvel
