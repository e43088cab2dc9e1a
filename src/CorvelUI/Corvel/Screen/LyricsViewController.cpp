/*
 * Builds a sheet whose parts hang from one another, top to bottom: title, subtitle, hairline,
 * text. The labels and the child controller are made in the constructor, so a host can set their
 * texts before the view loads; loading adds them to the view and ties them together with
 * constraints. The remaining methods choose the presentation style and answer what a lyrics text
 * view controller's owner can be told.
 */
#include "CorvelUI/Corvel/Screen/LyricsViewController.h"

#include "CorvelUI/Utilities/Geometry/Rounding.h"
#include "CorvelUI/Utilities/Other/Theme/Theme.h"
#include "CorvelUI/Utilities/Views/BarButtonHandler.h"
#include "Platform/Foundation/Log.h"
#include "Platform/Media/Support/VTUFontDescriptor.h"
#include "Platform/UI/Constraints/NSLayoutConstraint.h"
#include "Platform/UI/Constraints/UILayoutGuide.h"
#include "Platform/UI/Controllers/UINavigationItem.h"
#include "Platform/UI/Controls/UIVisualEffectView.h"
#include "Platform/UI/Scrolling/UITextView.h"

namespace corvel {

namespace {

// The font is read once, when the label is made, at the text size of that moment.
Ref<UILabel> makeTitleLabel() {
    auto label = make<UILabel>();
    label->setFont(VTUFontDescriptor::fontDescriptorWithTextStyle(
                       VTUFontTextStyle::sheetTitle, VTUFontLeadingAdjustment::tight, VTUFontWeight::semibold)
                       .preferredFont());
    return label;
}

Ref<UILabel> makeSubtitleLabel() {
    auto label = make<UILabel>();
    label->setFont(VTUFontDescriptor::fontDescriptorWithTextStyle(VTUFontTextStyle::subheadline,
                                                                  VTUFontLeadingAdjustment::tight)
                       .preferredFont());
    label->setTextColor(Theme::subtitleColor());
    return label;
}

} // namespace

LyricsViewController::LyricsViewController()
    : lyricsTextViewController_(make<LyricsTextViewController>()), titleLabel_(makeTitleLabel()),
      subtitleLabel_(makeSubtitleLabel()) {}

// Delegates to the default constructor because the constant members must have values before the
// body can run.
LyricsViewController::LyricsViewController(const NSCoder&) : LyricsViewController() {
    fatalError("init(coder:) has not been implemented");
}

void LyricsViewController::viewDidLoad() {
    UIViewController::viewDidLoad();
    UIView& root = *view();

    // Added first, so that it lies behind everything added after it.
    const auto blur = make<UIVisualEffectView>(make<UIBlurEffect>(UIBlurEffectStyle::extraLight));
    blur->setTranslatesAutoresizingMaskIntoConstraints(false);
    root.addSubview(blur);
    const auto hairline = make<UIView>();
    hairline->setBackgroundColor(UIColor::_barHairlineShadowColor());
    hairline->setTranslatesAutoresizingMaskIntoConstraints(false);
    root.addSubview(hairline);
    // Without turning this off, each label's autoresizing mask would become constraints of its own
    // and conflict with those activated below.
    for (const auto& label : {titleLabel_, subtitleLabel_}) {
        label->setTranslatesAutoresizingMaskIntoConstraints(false);
        root.addSubview(label);
    }

    navigationItem().setLargeTitleDisplayMode(UINavigationItem::LargeTitleDisplayMode::never);
    // The controller holds the navigation item, which holds the button and so its handler: a
    // strong capture would close a cycle and keep the sheet alive. Locking the weak reference
    // holds the controller for the length of the call, and a tap after it has gone does nothing.
    navigationItem().setRightBarButtonItem(
        makeBarButtonItem(UIBarButtonSystemItem::done, [weakSelf = weak(this)](UIBarButtonItem&) {
            if (const auto self = weakSelf.lock())
                self->dismissViewControllerAnimated(true);
        }));

    // The order is UIKit's for containment: the child is added to the parent, its view to the
    // hierarchy, and only then is it told that it has moved. Asking for the child's view loads it,
    // so its own text view is in place before the constraints are made.
    addChildViewController(lyricsTextViewController_);
    UIView& text = *lyricsTextViewController_->view();
    root.addSubview(lyricsTextViewController_->view());
    text.setTranslatesAutoresizingMaskIntoConstraints(false);
    lyricsTextViewController_->didMoveToParentViewController(this);

    UILayoutGuide& margins = root.layoutMarginsGuide();
    UILayoutGuide& safeArea = root.safeAreaLayoutGuide();
    // Activated only now, because constraints between views need a common ancestor. The labels may
    // end before the trailing margin but not pass it, so a short text keeps its natural width.
    // With a title 24 high and a subtitle 18 high the hairline lies 20 + 24 + 10 + 18 + 16 = 88
    // points below the safe area's top, and the text takes what is left down to the bottom edge.
    NSLayoutConstraint::activateConstraints({
        blur->leadingAnchor().constraintEqualTo(root.leadingAnchor()),
        blur->trailingAnchor().constraintEqualTo(root.trailingAnchor()),
        blur->topAnchor().constraintEqualTo(root.topAnchor()),
        blur->bottomAnchor().constraintEqualTo(root.bottomAnchor()),
        titleLabel_->leadingAnchor().constraintEqualTo(margins.leadingAnchor()),
        titleLabel_->topAnchor().constraintEqualTo(safeArea.topAnchor(), titleTopSpacing),
        titleLabel_->trailingAnchor().constraintLessThanOrEqualTo(margins.trailingAnchor()),
        subtitleLabel_->leadingAnchor().constraintEqualTo(titleLabel_->leadingAnchor()),
        subtitleLabel_->topAnchor().constraintEqualTo(titleLabel_->bottomAnchor(), subtitleTopSpacing),
        subtitleLabel_->trailingAnchor().constraintLessThanOrEqualTo(margins.trailingAnchor()),
        hairline->trailingAnchor().constraintEqualTo(root.trailingAnchor()),
        hairline->heightAnchor().constraintEqualToConstant(1 / safeDisplayScale(traitCollection())),
        hairline->leadingAnchor().constraintEqualTo(titleLabel_->leadingAnchor()),
        hairline->topAnchor().constraintEqualTo(subtitleLabel_->bottomAnchor(), hairlineTopSpacing),
        text.leadingAnchor().constraintEqualTo(root.leadingAnchor()),
        text.trailingAnchor().constraintEqualTo(root.trailingAnchor()),
        text.bottomAnchor().constraintEqualTo(root.bottomAnchor()),
        text.topAnchor().constraintEqualTo(hairline->bottomAnchor()),
    });
}

UIModalPresentationStyle
LyricsViewController::adaptivePresentationStyleForPresentationController(UIPresentationController&,
                                                                         const UITraitCollection& traits) {
    // An unspecified width class counts as compact here. Over-full-screen, unlike full screen,
    // leaves the presenting views in place underneath, which gives the blur something to show.
    return traits.horizontalSizeClass == UIUserInterfaceSizeClass::regular
               ? UIModalPresentationStyle::formSheet
               : UIModalPresentationStyle::overFullScreen;
}

void LyricsViewController::lyricsVisibilityDidChange(LyricsTextViewController&) {
    // Goes through the virtual hook, so a subclass can react by overriding that alone.
    updateLyricsVisibilityStatus();
}

void LyricsViewController::lyricsTextRequestsDismissal(LyricsTextViewController&, Block completion) {
    dismissViewControllerAnimated(true, std::move(completion));
}

void LyricsViewController::lyricsTextDidChange(LyricsTextViewController&) {
    // The text view starts with scrolling off and would ask for the height of its whole text; with
    // scrolling on it accepts the room under the hairline, and a longer text can be moved within
    // it.
    lyricsTextViewController_->textView()->setScrollEnabled(true);
}

} // namespace corvel
