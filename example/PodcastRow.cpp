/*
 * Builds a podcast's row from nested stacks, the cover beside a column of three labels, with a
 * hairline under the column. `init` fills in the texts and the constraints once. After that, state
 * changes only alter the background and the line limits, trait changes renew the fonts, and inset
 * changes move the side margins.
 */
#include "PodcastRow.h"

#include "CorvelUI/Utilities/Views/LayoutInsets.h"
#include "Platform/UI/Constraints/UILayoutGuide.h"
#include "Platform/UI/Constraints/UIStackView.h"

namespace example {
namespace {

constexpr CGFloat coverSide = 88;
// Applied above and below the content, so a row is at least 88 + 2 × 12 = 112 points high, and
// higher once the texts outgrow the cover.
constexpr CGFloat verticalPadding = 12;
constexpr CGFloat coverGap = 16;
constexpr UIColor pressedColor = UIColor::withWhite(0, 0.06);

Ref<UIImageView> makeCover(const Podcast& podcast) {
    const auto cover = make<UIImageView>(UIImage::named(podcast.cover));
    cover->setClipsToBounds(true);
    cover->layer().setCornerRadius(8);
    cover->layer().setBorderWidth(0.5);
    cover->layer().setBorderColor(UIColor::withWhite(0, 0.1));
    return cover;
}

} // namespace

void PodcastRow::init() {
    UIControl::init();
    setClipsToBounds(true);
    titleLabel_->setText(podcast_.title);
    authorLabel_->setText(podcast_.author);
    authorLabel_->_setTextColorFollowsTintColor(true);
    summaryLabel_->setText(podcast_.summary);
    summaryLabel_->setTextColor(UIColor::systemGray());

    const auto texts = make<UIStackView>(std::vector<Ref<UIView>>{titleLabel_, authorLabel_, summaryLabel_});
    texts->setAxis(UILayoutConstraintAxis::vertical);
    texts->setSpacing(3);
    const Ref<UIImageView> cover = makeCover(podcast_);
    const auto content = make<UIStackView>(std::vector<Ref<UIView>>{cover, texts});
    content->setAlignment(UIStackViewAlignment::leading);
    content->setSpacing(coverGap);
    const auto hairline = make<UIView>();
    hairline->setBackgroundColor(UIColor::withWhite(0, 0.2));
    for (const Ref<UIView>& view : {Ref<UIView>(content), hairline}) {
        view->setTranslatesAutoresizingMaskIntoConstraints(false);
        // Lets touches fall through to the row itself, which is the control that tracks the press.
        view->setUserInteractionEnabled(false);
        addSubview(view);
    }

    UILayoutGuide& margins = layoutMarginsGuide();
    NSLayoutConstraint::activateConstraints({
        cover->widthAnchor().constraintEqualToConstant(coverSide),
        cover->heightAnchor().constraintEqualToConstant(coverSide),
        content->topAnchor().constraintEqualTo(topAnchor(), verticalPadding),
        content->bottomAnchor().constraintEqualTo(bottomAnchor(), -verticalPadding),
        content->leadingAnchor().constraintEqualTo(margins.leadingAnchor()),
        content->trailingAnchor().constraintEqualTo(margins.trailingAnchor()),
        hairline->leadingAnchor().constraintEqualTo(texts->leadingAnchor()),
        hairline->trailingAnchor().constraintEqualTo(texts->trailingAnchor()),
        hairline->bottomAnchor().constraintEqualTo(bottomAnchor()),
        hairline->heightAnchor().constraintEqualToConstant(0.5),
    });
    // Applies the background and line limits for the starting state, before any change has
    // occurred.
    stateDidChange();
}

void PodcastRow::stateDidChange() {
    setBackgroundColor(isHighlighted() ? pressedColor : UIColor::clear());
    // A limit of 0 means as many lines as the text needs. Because the content is pinned to the
    // row's top and bottom, lifting the limits makes a selected row grow.
    titleLabel_->setNumberOfLines(isSelected() ? 0 : 1);
    authorLabel_->setNumberOfLines(isSelected() ? 0 : 1);
    summaryLabel_->setNumberOfLines(isSelected() ? 0 : 2);
}

void PodcastRow::traitCollectionDidChange(const std::optional<UITraitCollection>&) {
    // Preferred fonts depend on the user's text size, so they are fetched again whenever the
    // traits change.
    titleLabel_->setFont(UIFont::preferredFont(UIFontTextStyle::headline));
    authorLabel_->setFont(UIFont::preferredFont(UIFontTextStyle::footnote));
    summaryLabel_->setFont(UIFont::preferredFont(UIFontTextStyle::subheadline));
}

void PodcastRow::sorvane_inheritedLayoutInsetsDidChange() {
    // The window's side margins, which grow with its width.
    const UIEdgeInsets insets = sorvane_inheritedLayoutInsets(*this);
    // Moves the content through `layoutMarginsGuide`, to which its sides are pinned. Top and
    // bottom stay 0, as `verticalPadding` already gives that room.
    setLayoutMargins({0, insets.left, 0, insets.right});
}

} // namespace example
