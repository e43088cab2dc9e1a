/*
 * Builds a chapter's row on the lockup row by giving it two text components and no artwork. The
 * constructor makes the components, init() puts them in the text stack once the base class has set
 * itself up, and the setters write the trimmed title and the formatted time into them.
 */
#include "CorvelUI/Components/Cells/ChapterCell.h"

#include "CorvelUI/Components/BrowseCollectionViews.h"
#include "CorvelUI/Utilities/Other/Texts.h"
#include "CorvelUI/Utilities/Other/Theme/Theme.h"

#include <cmath>

namespace corvel {
namespace {

Text::LabelProperties labelProperties(VTUFontTextStyle style, UIColor color, Text::Alignment alignment,
                                      CGFloat firstBaseline) {
    Text::Attributes attributes(
        VTUFontDescriptor::fontDescriptorWithTextStyle(style, VTUFontLeadingAdjustment::tight),
        Text::Color::constant(color));
    attributes.textAlignment = alignment;
    Text::LabelProperties properties(std::move(attributes));
    properties.defaultFirstBaselineOffset = firstBaseline;
    return properties;
}

} // namespace

static_assert(BrowseCollectionReusable<ChapterCell>);

ChapterCell::ChapterCell(CGRect frame)
    : HorizontalLockupCollectionViewCell(frame),
      titleComponent_(make<Text::StackView::Component>(
          "title",
          labelProperties(VTUFontTextStyle::body, Theme::titleColor(), Text::Alignment::leading, 16))),
      durationComponent_(make<Text::StackView::Component>(
          "durationText", labelProperties(VTUFontTextStyle::footnote, Theme::subtitleColor(),
                                          Text::Alignment::trailing, 20))) {}

void ChapterCell::init() {
    HorizontalLockupCollectionViewCell::init();
    // These replace the base defaults, artwork of 40 by 40 with insets of 4, 0, 4 and 8, so that
    // no room is reserved beside the text.
    setArtworkEdgeInsets({});
    setArtworkSize({});
    setLeadingSeparatorAlignment(LeadingSeparatorAlignment::alignedWithText);
    setTrailingSeparatorAlignment(TrailingSeparatorAlignment::matchingTrailingLayoutInset(0));
    textStackView()->add(std::vector{titleComponent_, durationComponent_});
}

void ChapterCell::setTitle(std::string title) {
    title_ = std::move(title);
    // title() still returns the text as it was given; only the shown copy is trimmed.
    titleComponent_->setTextValue(trimmed(title_));
}

void ChapterCell::setDuration(std::optional<double> duration) {
    // Setting none twice returns early, as two empty optionals are equal. Zero is formatted as a
    // time, while -1 fails the comparison below and gives an empty text, as does not a number.
    const std::optional<double> old = std::exchange(duration_, duration);
    // Not a number never equals itself, so setting one always runs.
    if (old == duration)
        return;
    // A chapter without a time shows no time.
    durationComponent_->setTextValue(
        duration && *duration >= 0 ? Theme::timeFormatter().stringFromSeconds(*duration) : "");
    if (duration)
        setAccessibilityDuration(*duration);
    setNeedsLayout();
}

} // namespace corvel
