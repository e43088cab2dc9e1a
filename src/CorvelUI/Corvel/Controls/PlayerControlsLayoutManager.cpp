/*
 * Lays out buttons in a row, in two passes and a third when needed. The first gives back titles
 * taken earlier and measures; widths then turns the measurements into a starting point and button
 * widths; the second sets the frames and looks for a cut title. If there is one, the last pass
 * strips the titles, which stay in the cache for the next layout to give back.
 */
#include "CorvelUI/Corvel/Controls/PlayerControlsLayoutManager.h"

#include "CorvelUI/Utilities/Geometry/Comparison.h"
#include "CorvelUI/Utilities/Geometry/Placement.h"
#include "CorvelUI/Utilities/Geometry/Rounding.h"
#include "CorvelUI/Utilities/Views/Buttons.h"
#include "CorvelUI/Utilities/Views/LayoutInsets.h"
#include "Platform/UI/Controls/UIButton.h"

#include <algorithm>

namespace corvel {

// Cached titles are found with this comparison, so a button passed with another spacing or other
// insets does not match its earlier entry.
bool PlayerControlsLayoutManager::ButtonDescriptor::operator==(const ButtonDescriptor& other) const {
    return button.lock() == other.button.lock() &&
           isApproximatelyEqual(contentSpacing, other.contentSpacing) &&
           isApproximatelyEqual(contentEdgeInsets, other.contentEdgeInsets);
}

void PlayerControlsLayoutManager::layout(const std::vector<Ref<UIButton>>& buttons, UIView& view,
                                         std::optional<CGRect> layoutRect, CGFloat contentSpacing,
                                         UIEdgeInsets contentEdgeInsets) {
    std::vector<ButtonDescriptor> descriptors;
    descriptors.reserve(buttons.size());
    for (const Ref<UIButton>& button : buttons)
        descriptors.push_back({weak(button.get()), contentSpacing, contentEdgeInsets});
    layout(descriptors, view, layoutRect);
}

const PlayerControlsLayoutManager::CachedTitle*
PlayerControlsLayoutManager::cachedTitle(const ButtonDescriptor& descriptor) const {
    // The pointer goes into the cache and holds until layout replaces the vector at its end.
    const auto found = std::ranges::find(cachedTitlesForDescriptors_, descriptor, &CachedTitle::descriptor);
    return found == cachedTitlesForDescriptors_.end() ? nullptr : &*found;
}

/// Gives back only what this manager took, and only while nobody has given the button a title since: a
/// title that the owner sets between passes, such as a running countdown, is the owner's to keep.
void PlayerControlsLayoutManager::restoreRemovedTitle(const ButtonDescriptor& descriptor,
                                                      UIButton& button) const {
    const CachedTitle* cached = cachedTitle(descriptor);
    if (cached && cached->wasRemoved && !button.titleForState(UIControlState::normal))
        button.setTitle(cached->title);
}

// Moves and narrows row to the aligned content, unless the buttons fill it. In a row of 300 with a
// spacing of 12, fitting widths of 120 and 100 make 232, so centring moves the start by 34. The
// count must be at least 1, as it is a divisor.
PlayerControlsLayoutManager::RowWidths PlayerControlsLayoutManager::widths(CGRect& row, CGFloat total,
                                                                           CGFloat widest, size_t count,
                                                                           CGFloat scale) const {
    const auto n = static_cast<CGFloat>(count);
    const CGFloat gaps = spacing * (n - 1);
    std::optional<CGFloat> fixedWidth;
    CGFloat contentWidth = 0;
    switch (distribution) {
    case Distribution::individualFittingSize:
        contentWidth = total + gaps;
        break;
    case Distribution::equalFittingSize:
        fixedWidth = widest;
        contentWidth = gaps + widest * n;
        break;
    case Distribution::fillEqually:
        fixedWidth = ceilingValue((row.width() - gaps) / n, scale);
        contentWidth = row.width();
        break;
    }
    const CGFloat overflow = std::max<CGFloat>(contentWidth - row.width(), 0);
    // Rounded up, so that the shares together cover the whole overflow. Two equal buttons of 120
    // and a gap of 12 pass a row of 200 by 52; each gives up 26, and 94 + 12 + 94 fills it.
    const CGFloat overflowShare = ceilingValue(overflow / n, scale);
    if (fixedWidth && overflow > 0) {
        *fixedWidth -= overflowShare;
        contentWidth = row.width();
    }
    if (distribution != Distribution::fillEqually) {
        switch (alignment) {
        case Alignment::left:
            break;
        case Alignment::right:
            row.origin.x = row.maxX() - contentWidth;
            break;
        case Alignment::center:
            row.origin.x += floorValue((row.width() - contentWidth) * 0.5, scale);
            break;
        }
        row.size.width = contentWidth;
    }
    return {fixedWidth, overflowShare};
}

void PlayerControlsLayoutManager::layout(const std::vector<ButtonDescriptor>& descriptors, UIView& view,
                                         std::optional<CGRect> layoutRect) {
    CGRect row = layoutRect.value_or(view.bounds().inset(sorvane_inheritedLayoutInsets(view)));
    const CGFloat scale = safeDisplayScale(view.traitCollection());

    CGFloat total = 0;
    CGFloat widest = 0;
    std::vector<const ButtonDescriptor*> visible;
    for (const ButtonDescriptor& descriptor : descriptors) {
        const Ref<UIButton> button = descriptor.button.lock();
        if (!button || button->isHidden())
            continue;
        setImageAndTitleSpacing(*button, descriptor.contentSpacing, descriptor.contentEdgeInsets);
        // Comes before measuring: a row left image-only would otherwise measure narrow and not get
        // its titles back when it widens.
        restoreRemovedTitle(descriptor, *button);
        const CGFloat width = button->sizeThatFits({}).width;
        total += ceilingValue(width, scale);
        widest = ceilingValue(std::max(widest, width), scale);
        visible.push_back(&descriptor);
    }
    // Leaves before widths divides by the count; the cached titles stay as they were.
    if (visible.empty())
        return;

    const RowWidths rowWidths = widths(row, total, widest, visible.size(), scale);
    const auto direction = view.effectiveUserInterfaceLayoutDirection();
    std::vector<CachedTitle> titles;
    bool truncated = false;
    for (const ButtonDescriptor* descriptor : visible) {
        const Ref<UIButton> button = descriptor->button.lock();
        if (!button)
            continue;
        titles.push_back({*descriptor, button->titleForState(UIControlState::normal)});
        // A button swapped in by the owner joins the view here. One already in it is left alone,
        // since adding it again would bring it to the front.
        if (button->superview() != &view)
            view.addSubview(button);
        const CGFloat width =
            rowWidths.fixedWidth.value_or(button->sizeThatFits({}).width - rowWidths.overflowShare);
        button->setFrame(
            flippedHorizontally({row.origin.x, row.origin.y, width, row.height()}, direction, view.bounds()));
        row.origin.x += spacing + width;
        row.size.width -= spacing + width;
        // Asked after the frame is set, because the width given decides whether the title is cut.
        truncated = truncated || isTitleTruncated(*button);
    }

    // One title cut short, and the whole row goes image-only, so that the buttons still look alike.
    if (truncated) {
        for (CachedTitle& entry : titles) {
            const Ref<UIButton> button = entry.descriptor.button.lock();
            if (!button)
                continue;
            button->setTitle(std::nullopt);
            setImageAndTitleSpacing(*button, 0, entry.descriptor.contentEdgeInsets);
            // False for a button that had no title, so the next layout has nothing to give back to
            // it.
            entry.wasRemoved = entry.title.has_value();
        }
    }
    // Replaced last, because the first pass still reads the titles of the previous layout.
    cachedTitlesForDescriptors_ = std::move(titles);
}

} // namespace corvel
