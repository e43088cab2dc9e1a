/*
 * Dresses two buttons, passes on their taps and leaves their placement to a layout manager.
 * Titles, images and colours go in through updateButtons, first from init and later with the time
 * left on a sleep timer; fonts follow the text size through a notification. At each layout the
 * manager measures the buttons as they are then, and may take their titles away when the row is
 * too narrow.
 */
#include "CorvelUI/Corvel/Controls/CorvelQueueControlsView.h"

#include "CorvelUI/Localization/AssetIdentifier.h"
#include "CorvelUI/Localization/Localization.h"
#include "CorvelUI/Utilities/Observation/NotificationObserver.h"
#include "CorvelUI/Utilities/Other/Theme/Theme.h"
#include "CorvelUI/Utilities/Views/ControlEventHandler.h"
#include "CorvelUI/Utilities/Views/Images.h"
#include "CorvelUI/Utilities/Views/LargeTextUtilities.h"
#include "Platform/Foundation/Log.h"
#include "Platform/Foundation/NeverDestroyed.h"
#include "Platform/Media/Support/AVTimeFormatter.h"
#include "Platform/Media/Support/VTUFontDescriptor.h"
#include "Platform/UI/Controls/UIButton.h"
#include "Platform/UI/Controls/UILabel.h"

namespace corvel {

namespace {

constexpr CGFloat backgroundCornerRadius = 8;
constexpr CGFloat highlightedImageAlpha = 0.35;
constexpr CGFloat disabledImageAlpha = 0.7;
constexpr CGFloat highlightedTitleAlpha = 0.2;
constexpr CGFloat highlightedBackgroundAlpha = 0.6;

using enum UIControlState;

/// Never shown: its title font is the one the buttons start from.
const UIButton& templateButton() {
    static NeverDestroyed<Ref<UIButton>> button(make<UIButton>(UIButtonType::custom));
    return **button;
}

struct ButtonImages {
    Ref<UIImage> normal, highlighted, disabled;
};

// Both variants start from the tinted normal image. The theme's colours are read on each call, so
// a changed tint reaches the buttons when updateButtons next runs.
ButtonImages images(AssetIdentifier asset) {
    const Ref<UIImage> base = requiredImage(rawValue(asset));
    const Ref<UIImage> normal = applying(*base, Theme::tintColor());
    return {normal, applying(*normal, Theme::tintColor().withAlphaComponent(highlightedImageAlpha)),
            applying(*normal, UIColor::systemMidGray().withAlphaComponent(disabledImageAlpha))};
}

void setImages(UIButton& button, const ButtonImages& images) {
    button.setImage(images.normal, normal);
    button.setImage(images.highlighted, highlighted);
    button.setImage(images.disabled, disabled);
}

// A button falls back to its normal look in a state, or a combination of states, that has no
// entry. That is why selected is set again together with highlighted: without it, pressing a
// selected button would show the unselected title and background.
void applyQueueButtonAppearance(UIButton& button) {
    button.setTitleColor(Theme::tintColor(), normal);
    button.setTitleColor(Theme::tintColor().withAlphaComponent(highlightedTitleAlpha), highlighted);
    button.setTitleColor(UIColor::systemMidGray(), disabled);
    button.setTitleColor(UIColor::systemMidGray(), disabled | selected);
    button.setTitleColor(UIColor::white(), selected);
    button.setTitleColor(UIColor::white(), highlighted | selected);

    const UIColor background = Theme::playabilityButtonBackgroundColor();
    button.setBackgroundImage(stretchableImage(background, backgroundCornerRadius), normal);
    button.setBackgroundImage(
        stretchableImage(background.withAlphaComponent(highlightedBackgroundAlpha), backgroundCornerRadius),
        highlighted);
    button.setBackgroundImage(stretchableImage(Theme::tintColor(), backgroundCornerRadius), selected);
    button.setBackgroundImage(stretchableImage(UIColor::systemDarkPink(), backgroundCornerRadius),
                              highlighted | selected);
}

} // namespace

CorvelQueueControlsView::CorvelQueueControlsView(CGRect frame)
    : UIView(frame), shareButton_(make<UIButton>(UIButtonType::custom)),
      sleepButton_(make<UIButton>(UIButtonType::custom)) {}

CorvelQueueControlsView::CorvelQueueControlsView(const NSCoder&) : CorvelQueueControlsView(CGRect{}) {
    fatalError("init(coder:) has not been implemented");
}

CorvelQueueControlsView::~CorvelQueueControlsView() = default;

void CorvelQueueControlsView::init() {
    UIView::init();
    // updateButtons is virtual: called from init, after construction, it reaches a subclass's
    // override, which a call from the constructor would not.
    updateButtons();
    addSubview(sleepButton_);
    addSubview(shareButton_);
    // The handler is copied before it runs, so it may replace or clear sleepHandler without
    // destroying itself midway. The weak capture keeps the button, which the view owns, from
    // owning the view in turn.
    addHandler(*sleepButton_, UIControlEvents::touchUpInside, weakly(this, [](CorvelQueueControlsView& self) {
        if (const auto handler = self.sleepHandler)
            handler();
    }));
    addHandler(*shareButton_, UIControlEvents::touchUpInside, weakly(this, [](CorvelQueueControlsView& self) {
        if (const auto handler = self.shareHandler)
            handler();
    }));
    preferredContentSizeDidChangeObserver_ =
        make<NotificationObserver>(VTUFontDescriptorPreferredContentSizeCategoryDidChangeNotification,
                                   VTUFontDescriptor::invalidationHandler(),
                                   weakly(this, &CorvelQueueControlsView::preferredContentSizeDidChange));
}

// updateFonts is virtual, so the layout is asked for here as well, whatever an override does, and
// before the owner's handler runs.
void CorvelQueueControlsView::preferredContentSizeDidChange() {
    updateFonts();
    setNeedsLayout();
    if (const auto handler = layoutInvalidationHandler)
        handler(*this);
}

void CorvelQueueControlsView::updateButtons(std::optional<TimeInterval> sleepTimerTimeRemaining) {
    shareButton_->setTitle(localizedString(LocalizationKey::shareButtonTitle), normal);
    setImages(*shareButton_, images(AssetIdentifier::corvelShare));
    applyQueueButtonAppearance(*shareButton_);

    const ButtonImages sleepImages = images(AssetIdentifier::corvelSleep);
    isShowingSleepTimer_ = sleepTimerTimeRemaining && *sleepTimerTimeRemaining > 0;
    // Set for the normal state, the one the layout manager clears when the row goes image-only. A
    // title set here between layouts survives, because the manager puts back its cached one only
    // where it finds none.
    sleepButton_->setTitle(
        isShowingSleepTimer_
            ? AVTimeFormatter{AVTimeFormatter::Style::elapsed}.stringFromSeconds(*sleepTimerTimeRemaining)
            : localizedString(LocalizationKey::sleepButtonTitle),
        normal);
    setImages(*sleepButton_, sleepImages);
    applyQueueButtonAppearance(*sleepButton_);
}

void CorvelQueueControlsView::updateFonts() {
    // Starts from the template's font, not the buttons' own, so repeated changes do not compound:
    // at a factor of 1.5, a size of 18 read back each time would go to 27 and then 40.5.
    const UIFont base = templateButton().titleLabel()->font();
    UIFont font = base;
    NSLineBreakMode lineBreakMode = NSLineBreakMode::byTruncatingMiddle;
    if (LargeTextUtilities::isExtraLargeContentSizeCategory()) {
        font = UIFont::systemFont(
            LargeTextUtilities::scaledValue(base.pointSize, UIContentSizeCategory::accessibilityLarge));
        lineBreakMode = NSLineBreakMode::byWordWrapping;
    }
    for (UIButton* button : {sleepButton_.get(), shareButton_.get()}) {
        button->titleLabel()->setFont(font);
        button->titleLabel()->setLineBreakMode(lineBreakMode);
    }
    setNeedsLayout();
}

void CorvelQueueControlsView::layoutSubviews() {
    UIView::layoutSubviews();
    // Sleep leads the row. With no rectangle given, the manager works from this view's bounds less
    // the inherited insets, and it adds a button that is not a subview yet.
    layoutManager_.layout({sleepButton_, shareButton_}, *this, std::nullopt, contentSpacing,
                          contentEdgeInsets);
}

} // namespace corvel
