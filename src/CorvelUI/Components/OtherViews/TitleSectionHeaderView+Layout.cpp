#include "CorvelUI/Components/OtherViews/TitleSectionHeaderView.h"

#include "CorvelUI/Components/OtherViews/NavigationBarBackgroundView.h"
#include "CorvelUI/Utilities/Geometry/Comparison.h"
#include "CorvelUI/Utilities/Geometry/Placement.h"
#include "CorvelUI/Utilities/Other/Theme/Theme.h"
#include "CorvelUI/Utilities/Views/ControlEventHandler.h"
#include "CorvelUI/Utilities/Views/LargeTextUtilities.h"
#include "CorvelUI/Utilities/Views/LayoutInsets.h"
#include "CorvelUI/Utilities/Views/Traits.h"
#include "CorvelUI/Utilities/Views/ViewLayout.h"

namespace corvel {
namespace {

using Style = TitleSectionHeaderView::LayoutStyle;
using enum VTUFontTextStyle;
using enum VTUFontWeight;
using VTUFontLeadingAdjustment::none;
using VTUFontLeadingAdjustment::tight;

/// How the title of each style is drawn and where its baselines lie at the default text size.
struct StyleMetrics {
    VTUFontTextStyle textStyle;
    VTUFontLeadingAdjustment leading;
    VTUFontWeight weight;
    bool usesSubtitleColor;
    CGFloat titleFirstBaseline;
    CGFloat titleLastBaselineToBottom;
    CGFloat subtitleLastBaselineToBottom;
};

/// In the order of the styles.
constexpr StyleMetrics styleMetrics[] = {
    {sectionTitle, tight, semibold, false, 32, 16, 16},   // short
    {sectionTitle, tight, semibold, false, 48, 10, 10},   // shortGrid
    {sectionTitle, tight, ofTextStyle, true, 10, 16, 16}, // shortSubtitle
    {sectionTitle, tight, semibold, false, 36, 16, 16},   // emphasized
    {sectionTitle, tight, ofTextStyle, true, 30, 16, 16}, // emphasizedSubtitle
    {footnote, tight, ofTextStyle, true, 23, 13, 13},     // inlinePopup
    {sectionTitle, tight, semibold, false, 48, 12, 12},   // search
    {footnote, tight, ofTextStyle, true, 44, 8, 8},       // subtitle
    {body, none, bold, false, 20, 8, 8},                  // system
    {subheadline, tight, ofTextStyle, true, 5, 16, 16},   // systemSubtitle
    {smallPageTitle, none, semibold, false, 66, 25, 25},  // pageSmall
    {smallPageTitle, none, semibold, false, 40, 25, 25},  // pageSmallNavBar
    {largePageTitle, none, semibold, false, 69, 28, 28},  // pageLarge
};
static_assert(std::size(styleMetrics) == static_cast<size_t>(Style::pageLarge) + 1);

const StyleMetrics& metrics(Style style) {
    return styleMetrics[static_cast<size_t>(style)];
}

/// Between the title area and a trailing button, and between the title and the subtitle.
constexpr CGFloat buttonSpacing = 16;
constexpr CGFloat subtitleSpacing = 12;
/// The image button's bottom edge lies this far below the title's first baseline.
constexpr CGFloat imageButtonBaselineOverhang = 8;
/// Of the width left for texts, what the title may take while a subtitle follows it.
constexpr CGFloat titleWidthShareBesideSubtitle = 0.8;
constexpr CGFloat subtitleFirstBaseline = 30;

Text::LabelProperties labelProperties(const VTUFontDescriptor& font, UIColor color, CGFloat firstBaseline,
                                      CGFloat lastBaselineToBottom) {
    Text::LabelProperties properties(Text::Attributes(font, Text::Color::constant(color)));
    properties.maximumNumberOfLines = 1;
    properties.defaultFirstBaselineOffset = firstBaseline;
    properties.defaultLastBaselineToBottomOffset = lastBaselineToBottom;
    return properties;
}

/// One for the process, only to measure titles with. It lives as long as the process, and is never
/// destroyed after the views it measured for.
UIButton& sizingSystemStyleButton() {
    static const Ref<UIButton>* const button = [] {
        auto made = make<UIButton>(UIButtonType::system);
        made->setContentHorizontalAlignment(UIControlContentHorizontalAlignment::right);
        return new Ref<UIButton>(std::move(made));
    }();
    return **button;
}

} // namespace

/// What one layout works out as it goes: the content area, which shrinks as parts are placed, and the
/// title's baseline and the heights of each part.
struct TitleSectionHeaderView::Pass {
    CGRect bounds;
    UIEdgeInsets insets;
    CGFloat scale;
    UIUserInterfaceLayoutDirection direction;
    CGRect content;
    /// At the accessibility text sizes a text button goes under the title, and the parts' heights add up.
    bool accessibilitySize = false;
    CGSize buttonSize;
    CGFloat titleWidth = 0;
    /// The title's first baseline, from the top of the bounds.
    CGFloat firstBaseline = 0;
    CGFloat titleExtent = 0;
    CGFloat buttonHeight = 0;
    /// From the top of the bounds, for parts that stand side by side.
    CGFloat subtitleExtent = 0;
    /// From the subtitle's own top, for parts that stand one after another.
    CGFloat subtitleOwnExtent = 0;

    CGRect mirrored(CGRect rect) const { return flippedHorizontally(rect, direction, bounds); }
};

// MARK: Texts of each style

VTUFontDescriptor TitleSectionHeaderView::titleFontDescriptor(LayoutStyle style,
                                                              CGFloat defaultPointSizeAdjustment) {
    const StyleMetrics& style_ = metrics(style);
    return VTUFontDescriptor::fontDescriptorWithTextStyle(style_.textStyle, style_.leading, style_.weight,
                                                          defaultPointSizeAdjustment);
}

Text::LabelProperties TitleSectionHeaderView::titleLabelProperties(LayoutStyle style,
                                                                   CGFloat defaultPointSizeAdjustment,
                                                                   int maximumNumberOfLines) {
    const StyleMetrics& style_ = metrics(style);
    Text::LabelProperties properties =
        labelProperties(titleFontDescriptor(style, defaultPointSizeAdjustment),
                        style_.usesSubtitleColor ? Theme::subtitleColor() : Theme::titleColor(),
                        style_.titleFirstBaseline, style_.titleLastBaselineToBottom);
    properties.maximumNumberOfLines = maximumNumberOfLines;
    return properties;
}

TitleSectionHeaderView::TextComponents TitleSectionHeaderView::makeTextComponents(LayoutStyle style) {
    return {
        make<Text::StackView::Component>("title", titleLabelProperties(style, 0, 1)),
        make<Text::StackView::Component>(
            "subtitle", labelProperties(VTUFontDescriptor::fontDescriptorWithTextStyle(sectionTitle, regular),
                                        Theme::subtitleColor(), subtitleFirstBaseline,
                                        metrics(style).subtitleLastBaselineToBottom)),
    };
}

// MARK: The layout pass

void TitleSectionHeaderView::layoutSubviews() {
    UICollectionReusableView::layoutSubviews();
    Pass pass{
        .bounds = bounds(),
        .insets = sorvane_inheritedLayoutInsets(*this),
        .scale = safeDisplayScale(traitCollection()),
        .direction = effectiveUserInterfaceLayoutDirection(),
    };
    const CGFloat hairlines = layOutHairlines(pass.bounds, pass.insets, pass.scale);
    pass.content = pass.bounds.inset(pass.insets);
    pass.accessibilitySize = LargeTextUtilities::isAccessibilityContentSizeCategory();
    updateImageButton();

    if (imageButton_) {
        pass.buttonSize = imageStyleButtonSize_;
        pass.titleWidth = pass.content.width() - pass.buttonSize.width - buttonSpacing;
    } else if (systemStyleButton_) {
        pass.buttonSize = systemStyleButtonSize(pass.content);
        // At the accessibility sizes the button goes under the title, which takes the whole width.
        pass.titleWidth = pass.accessibilitySize
                              ? pass.content.width()
                              : pass.content.width() - pass.buttonSize.width - buttonSpacing;
    } else {
        pass.titleWidth = pass.content.width();
    }
    if (additionalContentViewReservedWidth_ > comparisonEpsilon)
        pass.titleWidth -= additionalContentViewReservedWidth_;

    layOutTitle(pass);
    if (imageButton_)
        layOutImageButton(pass);
    else if (systemStyleButton_)
        layOutSystemStyleButton(pass);
    layOutAdditionalContentView(pass);
    layOutSubtitle(pass);
    if (floatingBackgroundView_)
        floatingBackgroundView_->setFrame(pass.bounds);

    // At the accessibility sizes the parts count one after another; the subtitle's extent then counts from
    // its own top, since the title's extent already holds the room above it.
    currentPreferredHeight_ =
        hairlines + (pass.accessibilitySize
                         ? pass.titleExtent + pass.buttonHeight + pass.subtitleOwnExtent
                         : std::max({pass.titleExtent, pass.buttonHeight, pass.subtitleExtent}));
}

CGFloat TitleSectionHeaderView::layOutHairlines(CGRect bounds, UIEdgeInsets insets, CGFloat scale) {
    const CGFloat thickness = 1 / scale;
    const CGFloat width = bounds.width() - insets.left - insets.right;
    CGFloat height = 0;
    const auto place = [&](Ref<UIView>& view, bool visible, CGFloat y) {
        placeHairline(*this, view,
                      visible ? std::optional<CGRect>({insets.left, y, width, thickness}) : std::nullopt,
                      Theme::hairlineColor());
        if (visible)
            height += thickness;
    };
    place(topHairlineView_, isTopHairlineVisible_, bounds.minY());
    place(bottomHairlineView_, isBottomHairlineVisible_, bounds.maxY() - thickness);
    return height;
}

void TitleSectionHeaderView::updateImageButton() {
    const bool needed = imageStyleButtonArtworkPlaceholder_ || imageStyleButtonArtworkCatalog_;
    if (needed && !imageButton_) {
        imageButton_ = make<UIButton>(UIButtonType::custom);
        addHandler(*imageButton_, UIControlEvents::touchUpInside,
                   weakly(this, [](TitleSectionHeaderView& self, UIButton&) {
                       if (const auto handler = self.buttonHandler)
                           handler(self);
                   }));
        imageButton_->setClipsToBounds(true);
        addSubview(imageButton_);
    } else if (!needed && imageButton_) {
        imageButton_->removeFromSuperview();
        imageButton_ = nullptr;
    }
}

void TitleSectionHeaderView::layOutTitle(Pass& pass) {
    if (!textDrawingCache_) {
        // Nothing is measured: a button sits at the bottom, and the texts take no height.
        pass.firstBaseline = pass.content.maxY();
        return;
    }
    const Text::StackView::Component& title = *textComponents_.title;
    const CGFloat share = subtitleTextDrawingView_ ? titleWidthShareBesideSubtitle : 1;
    const Text::Drawing::Context context = textDrawingCache_->textDrawingContext(
        title.textValue(), title.labelProperties(), {pass.titleWidth * share, pass.content.height()});
    titleTextDrawingView_->setTextDrawingContext(context);
    // Where the style puts it, whatever stands beside it.
    pass.firstBaseline =
        pass.content.minY() + title.labelProperties().scaledDefaultFirstBaselineOffset(title.textValue());
    const CGRect frame{pass.content.minX(), pass.firstBaseline - context.firstBaselineOffsetFromTop,
                       context.boundingSize.width, context.boundingSize.height};
    titleTextDrawingView_->setFrame(pass.mirrored(frame));
    pass.titleExtent = frame.maxY() - context.lastBaselineOffsetFromBottom +
                       title.labelProperties().scaledDefaultLastBaselineToBottomOffset(title.textValue());
    pass.content = {pass.content.minX() + context.boundingSize.width, pass.content.minY(),
                    pass.content.width() - context.boundingSize.width, pass.content.height()};
}

void TitleSectionHeaderView::layOutImageButton(Pass& pass) {
    const CGSize size = pass.buttonSize;
    imageButton_->setFrame(pass.mirrored({pass.content.maxX() - size.width,
                                          pass.firstBaseline - size.height + imageButtonBaselineOverhang,
                                          size.width, size.height}));
    imageButton_->layer().setCornerRadius(size.width * 0.5);
    requestImageButtonArtwork(size, pass.scale);
    pass.buttonHeight = size.height;
    pass.content.size.width -= size.width + buttonSpacing;
}

void TitleSectionHeaderView::requestImageButtonArtwork(CGSize size, CGFloat scale) {
    // The catalog may deliver before it returns, or at any time later.
    const auto delivered = std::make_shared<bool>(false);
    if (const Ref<MPArtworkCatalog> catalog = imageStyleButtonArtworkCatalog_) {
        catalog->setDestinationScale(scale);
        catalog->setFittingSize(size);
        catalog->setDestination(*this, [delivered](Object& destination, Ref<UIImage> image) {
            if (auto* header = dynamic_cast<TitleSectionHeaderView*>(&destination))
                header->setImageButtonImage(std::move(image));
            *delivered = true;
        });
    }
    // Until the artwork arrives, the placeholder shows.
    if (!*delivered)
        setImageButtonImage(nullptr);
}

void TitleSectionHeaderView::setImageButtonImage(Ref<UIImage> image) {
    if (!image && imageStyleButtonArtworkPlaceholder_) {
        const CGFloat scale = safeDisplayScale(traitCollection());
        image = imageStyleButtonArtworkPlaceholder_->image(
            {imageStyleButtonSize_.width * scale, imageStyleButtonSize_.height * scale});
    }
    if (imageButton_)
        imageButton_->setImage(std::move(image));
}

void TitleSectionHeaderView::layOutSystemStyleButton(Pass& pass) {
    MPButton& button = *systemStyleButton_;
    const CGSize size = pass.buttonSize;
    button.setFrame({{}, size});
    button.layoutIfNeeded();
    const UILabel& label = *button.titleLabel();
    CGFloat x = 0, y = 0;
    if (!pass.accessibilitySize) {
        // The button's title sits on the header title's first baseline.
        button.setContentHorizontalAlignment(UIControlContentHorizontalAlignment::trailing);
        x = pass.content.maxX() - size.width;
        y = pass.firstBaseline - (label.frame().maxY() - label._baselineOffsetFromBottom());
    } else {
        // Under the title, at its leading edge: its bottom as far below the title's last baseline as the
        // title's first baseline is below the top.
        button.setContentHorizontalAlignment(UIControlContentHorizontalAlignment::leading);
        const Text::Drawing::View& title = *titleTextDrawingView_;
        x = pass.mirrored(title.frame()).minX();
        y = pass.firstBaseline - size.height + (title.frame().maxY() - title.lastBaselineOffsetFromBottom());
    }
    button.setFrame(pass.mirrored({x, y, size.width, size.height}));
    pass.buttonHeight = size.height;
    pass.content.size.width -= size.width + buttonSpacing;
}

void TitleSectionHeaderView::layOutAdditionalContentView(Pass& pass) {
    const CGFloat reserved = additionalContentViewReservedWidth_;
    if (reserved <= comparisonEpsilon || !additionalContentView_)
        return;
    CGRect frame =
        pass.mirrored({pass.content.maxX() - reserved, pass.content.minY(), reserved, pass.content.height()});
    if (systemStyleButton_) {
        const CGRect button = systemStyleButton_->frame();
        frame.size.height = button.height();
        frame = centeringAlong(frame, LayoutAxis::vertical, button, pass.scale);
    }
    additionalContentView_->setFrame(frame);
}

void TitleSectionHeaderView::layOutSubtitle(Pass& pass) {
    if (!textDrawingCache_ || !subtitleTextDrawingView_)
        return;
    const Text::StackView::Component& subtitle = *textComponents_.subtitle;
    const Text::LabelProperties& properties = subtitle.labelProperties();
    // What is left after the title and the trailing control.
    const Text::Drawing::Context context =
        textDrawingCache_->textDrawingContext(subtitle.textValue(), properties, pass.content.size);
    subtitleTextDrawingView_->setTextDrawingContext(context);
    // Its last baseline on the title's first, after the title's end even where the title and the trailing
    // control have left no room, and so the area's width is negative.
    const CGFloat y = pass.firstBaseline - context.boundingSize.height + context.lastBaselineOffsetFromBottom;
    const CGRect frame{pass.content.origin.x + subtitleSpacing, y, context.boundingSize.width,
                       context.boundingSize.height};
    subtitleTextDrawingView_->setFrame(pass.mirrored(frame));
    pass.subtitleOwnExtent = context.boundingSize.height - context.lastBaselineOffsetFromBottom +
                             properties.scaledDefaultLastBaselineToBottomOffset(subtitle.textValue());
    pass.subtitleExtent = y + pass.subtitleOwnExtent;
}

// MARK: Measuring the text button

CGSize TitleSectionHeaderView::systemStyleButtonSize(CGRect content) {
    UIButton& sizing = sizingSystemStyleButton();
    // In the header, so that it takes the header's traits.
    addSubview(retained(&sizing));
    CGSize size;
    UIView::performWithoutAnimation([&] {
        sizing.titleLabel()->setFont(VTUFontDescriptor::fontDescriptorWithTextStyle(body).preferredFont());
        const auto measure = [&](const SystemButtonAttributedTitle& title) {
            sizing.setAttributedTitle(title.attributedString);
            const CGSize fitting = sizing.sizeThatFits(content.size);
            if (fitting.width > size.width)
                size = fitting;
        };
        if (systemStyleButtonPossibleAttributedTitles_.empty())
            measure(systemStyleButtonAttributedTitle_);
        else
            for (const SystemButtonAttributedTitle& title : systemStyleButtonPossibleAttributedTitles_)
                measure(title);
    });
    sizing.removeFromSuperview();
    return size;
}

} // namespace corvel
