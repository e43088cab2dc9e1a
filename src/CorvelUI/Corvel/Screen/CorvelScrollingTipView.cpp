/*
 * Shows a tip on a rounded, blurred card: picture, title, text and a done button, stacked from top
 * to bottom. init() fills in the fixed content, layoutSubviews() places it by hand, and
 * sizeThatFits() adds up the same four parts to say how much room the view wants. The last two
 * share margin() and the card's insets, so a change to the spacing in one has to be matched in the
 * other. A tap on the button goes to doneButtonHandler, if one is set.
 */
#include "CorvelUI/Corvel/Screen/CorvelScrollingTipView.h"

#include "CorvelUI/Localization/AssetIdentifier.h"
#include "CorvelUI/Localization/Localization.h"
#include "CorvelUI/Utilities/Geometry/Comparison.h"
#include "CorvelUI/Utilities/Geometry/Rounding.h"
#include "CorvelUI/Utilities/Views/ControlEventHandler.h"
#include "Platform/Foundation/Log.h"
#include "Platform/Media/Support/VTUFontDescriptor.h"

#include <algorithm>

namespace corvel {

namespace {

/// Widths up to this take the smaller of the two smallest margins.
constexpr CGFloat narrowWidth = 320;
constexpr CGFloat narrowMinimumMargin = 17;
constexpr CGFloat minimumMargin = 20;
/// The margin grows as 6% of the width.
constexpr CGFloat marginWidthFraction = 0.12;

UIFont font(VTUFontTextStyle style, VTUFontWeight weight = VTUFontWeight::ofTextStyle) {
    return VTUFontDescriptor::fontDescriptorWithTextStyle(style, weight).preferredFont();
}

} // namespace

CorvelScrollingTipView::CorvelScrollingTipView()
    : imageView_(make<UIImageView>()), titleLabel_(make<UILabel>()), subtitleLabel_(make<UILabel>()),
      doneButton_(make<UIButton>(UIButtonType::system)),
      visualEffectView_(make<UIVisualEffectView>(make<UIBlurEffect>(UIBlurEffectStyle::extraLight))) {}

CorvelScrollingTipView::CorvelScrollingTipView(const NSCoder&) : CorvelScrollingTipView() {
    fatalError("init(coder:) has not been implemented");
}

void CorvelScrollingTipView::init() {
    UIView::init();
    setBackgroundColor(UIColor::clear());

    titleLabel_->setText(localizedString(LocalizationKey::corvelScrollingTipTitle));
    titleLabel_->setTextColor(UIColor::black());
    titleLabel_->setTextAlignment(NSTextAlignment::center);
    titleLabel_->setFont(font(VTUFontTextStyle::tipTitle));
    // The title stays on one line and shrinks its font when too wide, while the text below wraps
    // over as many lines as it needs.
    titleLabel_->setNumberOfLines(1);
    titleLabel_->setAdjustsFontSizeToFitWidth(true);
    titleLabel_->setBackgroundColor(UIColor::clear());

    subtitleLabel_->setText(localizedString(LocalizationKey::corvelScrollingTipDescription));
    subtitleLabel_->setTextColor(UIColor::black());
    subtitleLabel_->setTextAlignment(NSTextAlignment::center);
    subtitleLabel_->setFont(font(VTUFontTextStyle::body));
    subtitleLabel_->setNumberOfLines(0);
    subtitleLabel_->setLineBreakMode(NSLineBreakMode::byWordWrapping);
    subtitleLabel_->setBackgroundColor(UIColor::clear());

    doneButton_->setTitle(localizedString(LocalizationKey::corvelScrollingTipDoneButtonTitle));
    doneButton_->titleLabel()->setFont(font(VTUFontTextStyle::body, VTUFontWeight::semibold));
    // The view owns the button, so the button's handler refers back to the view weakly; a strong
    // reference would keep both alive for good.
    addHandler(*doneButton_, UIControlEvents::touchUpInside, weakly(this, [](CorvelScrollingTipView& self) {
        // Calling a copy lets the handler replace or clear doneButtonHandler while it runs.
        if (const auto handler = self.doneButtonHandler)
            handler();
    }));

    imageView_->setContentMode(UIViewContentMode::scaleAspectFit);
    // A host without the picture shows the card without it.
    imageView_->setImage(UIImage::named(rawValue(AssetIdentifier::corvelScrollingTip)));

    visualEffectView_->layer().setCornerRadius(cardCornerRadius);
    visualEffectView_->layer().setCornerCurve(CALayerCornerCurve::continuous);
    // The corner radius alone doesn't cut off the effect view's subviews; clipping does.
    visualEffectView_->setClipsToBounds(true);
    addSubview(visualEffectView_);
    // UIVisualEffectView takes its subviews in contentView, not directly.
    UIView& content = *visualEffectView_->contentView();
    for (UIView* view : {static_cast<UIView*>(imageView_.get()), static_cast<UIView*>(titleLabel_.get()),
                         static_cast<UIView*>(subtitleLabel_.get()), static_cast<UIView*>(doneButton_.get())})
        content.addSubview(retained(view));
}

// The result never falls below the minimum for the width. At scale 2, a width of 280 gives 16.8,
// so 17 applies; 320 gives 19.2, rounded down to 19; 330 gives 19.8, so 20 applies; 410 gives
// 24.6, rounded down to 24.5.
CGFloat CorvelScrollingTipView::margin(CGFloat width, CGFloat scale) {
    const CGFloat smallest = width <= narrowWidth ? narrowMinimumMargin : minimumMargin;
    return std::max(smallest, floorValue(width * marginWidthFraction * 0.5, scale));
}

CGFloat CorvelScrollingTipView::displayScale() const {
    return safeDisplayScale(traitCollection());
}

void CorvelScrollingTipView::layoutSubviews() {
    UIView::layoutSubviews();
    const UIEdgeInsets safeArea = safeAreaInsets();
    // The card keeps cardInset from the safe area at the sides and the bottom but touches it at
    // the top. sizeThatFits() counts the top the same way.
    visualEffectView_->setFrame(bounds().inset(
        {safeArea.top, safeArea.left + cardInset, safeArea.bottom + cardInset, safeArea.right + cardInset}));
    // The content view must have its new size before its bounds are read below; otherwise the
    // parts would be placed by the previous layout.
    visualEffectView_->layoutIfNeeded();

    const CGFloat m = margin(bounds().width(), displayScale());
    const CGRect content = visualEffectView_->contentView()->bounds().inset(UIEdgeInsets::all(m));

    // The picture keeps its own size, centred, even where it is wider than the content.
    const CGSize picture = imageView_->sizeThatFits(content.size);
    imageView_->setFrame({content.midX() - picture.width / 2, content.minY(), picture.width, picture.height});
    // What remains is just the height offered to the next part when it is measured. Each part gets
    // the height it asks for, and its top hangs from the bottom of the part above.
    CGFloat remaining = content.height() - (picture.height + spacing);

    const CGFloat titleHeight = titleLabel_->sizeThatFits({content.width(), remaining}).height;
    titleLabel_->setFrame(
        {content.minX(), imageView_->frame().maxY() + spacing, content.width(), titleHeight});
    remaining -= titleHeight + spacing;

    const CGFloat textHeight = subtitleLabel_->sizeThatFits({content.width(), remaining}).height;
    subtitleLabel_->setFrame(
        {content.minX(), titleLabel_->frame().maxY() + spacing, content.width(), textHeight});

    // The button is set off from the text by the margin m, where the other gaps are spacing; hence
    // m comes off the height offered too.
    const CGFloat buttonHeight =
        doneButton_->sizeThatFits({content.width(), remaining - textHeight - m}).height;
    doneButton_->setFrame(
        {content.minX(), subtitleLabel_->frame().maxY() + m, content.width(), buttonHeight});
}

CGSize CorvelScrollingTipView::sizeThatFits(CGSize size, UIEdgeInsets safeArea) const {
    // A zero width falls in the narrow range, so measuring the natural size uses the margin 17.
    const CGFloat m = margin(size.width, displayScale());
    // Each side loses the safe area, the card's inset and the margin. With no safe area and m at
    // 20, that is 2 * (cardInset + 20) in all, leaving the parts the same width as
    // layoutSubviews() does.
    const CGFloat horizontalFrame = (safeArea.left + cardInset + m) + (safeArea.right + cardInset + m);
    const CGFloat verticalFrame = (safeArea.top + m) + (safeArea.bottom + cardInset + m);
    const std::vector<const UIView*> parts{imageView_.get(), titleLabel_.get(), subtitleLabel_.get(),
                                           doneButton_.get()};

    CGFloat width = 0;
    CGFloat contentsHeight = 0;
    // A zero size asks for the natural size. Any other, such as 375 by 0, keeps its width, and the
    // parts are measured within it, each offered the height that the earlier ones left.
    if (isNotApproximatelyEqual(size, CGSize{})) {
        width = size.width;
        CGFloat remaining = size.height - verticalFrame;
        for (const UIView* part : parts) {
            const CGFloat height = part->sizeThatFits({size.width - horizontalFrame, remaining}).height;
            contentsHeight += height;
            remaining -= height;
        }
    } else {
        CGFloat widest = 0;
        for (const UIView* part : parts) {
            const CGSize natural = part->sizeThatFits({});
            // The widest part sets the width, since the four are stacked; their heights add up.
            widest = std::max(widest, natural.width);
            contentsHeight += natural.height;
        }
        width = widest + horizontalFrame;
    }
    // Room for the gaps between the four, and below the button the card's own inset again.
    return {width, verticalFrame + contentsHeight + 2 * spacing + (m + cardInset)};
}

} // namespace corvel
