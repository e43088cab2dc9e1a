/*
 * Stacks the texts from top to bottom by their baselines and derives the frames, baselines and
 * fitting size of the column. Layout and fitting requests share one memoized pass, keyed by bounds
 * and scale: each text is measured through the drawing cache in the room still left, placed below
 * the one before, and at the end the whole column is shifted for the vertical alignment. Frames
 * come out with leading at the left, before any mirroring. The height estimate takes a separate
 * path that needs only line limits and fonts.
 */
#include "CorvelUI/Components/Text/Stacking/TextStackView.h"

#include "CorvelUI/Utilities/Geometry/Hashing.h"
#include "CorvelUI/Utilities/Geometry/Placement.h"
#include "CorvelUI/Utilities/Geometry/Rounding.h"

// Where the texts of a stack view go, and what room the column needs.

namespace corvel::Text {
namespace {

/// The font that a text is drawn in, as far as placing it needs: the descriptor of a uniform text, which
/// answers for its preferred font, the tallest font of a provider's text, or nothing, when the defaults
/// stand unscaled.
class FontMetrics {
public:
    // The provider is called here to find its font, so make one object per text and ask it several
    // times.
    FontMetrics(const LabelProperties& properties, const std::string& text) {
        if (const Attributes* attributes = properties.textAttributor.uniformAttributes())
            descriptor_ = &attributes->fontDescriptor();
        else
            font_ = VTU_tallestFontFromAttributes(
                properties.textAttributor.complexAttributes()->attributedTextProvider(text));
    }

    CGFloat scaled(CGFloat value) const {
        if (descriptor_)
            return descriptor_->scaledValueForValue(value);
        return font_ ? font_->_scaledValueForValue(value) : value;
    }
    CGFloat ascender() const {
        if (descriptor_)
            return descriptor_->preferredFontAscender();
        return font_ ? font_->ascender() : 0;
    }
    CGFloat descender() const {
        if (descriptor_)
            return descriptor_->preferredFontDescender();
        return font_ ? font_->descender() : 0;
    }
    CGFloat bodyLeading() const {
        if (descriptor_)
            return descriptor_->preferredFontBodyLeading();
        return font_ ? font_->lineHeight() : 0;
    }

private:
    /// Lives as long as the label properties it came from, which outlive every use here.
    const VTUFontDescriptor* descriptor_ = nullptr;
    std::optional<UIFont> font_;
};

/// What the provider's text asks for with its first paragraph style.
Alignment alignmentOf(const LabelProperties& properties, const Drawing::Context& context) {
    if (const Attributes* attributes = properties.textAttributor.uniformAttributes())
        return attributes->textAlignment;
    const NSAttributedString* text = context.attributedString.complexString();
    if (!text)
        return Alignment::leading;
    for (const NSAttributedString::Run& run : text->runs()) {
        // Runs without a style are skipped, not taken as leading, so a styled run further on still
        // decides.
        if (!run.attributes.paragraphStyle)
            continue;
        switch (run.attributes.paragraphStyle->alignment) {
        case NSTextAlignment::center:
            return Alignment::center;
        case NSTextAlignment::right:
            return Alignment::trailing;
        case NSTextAlignment::justified:
            return Alignment::justified;
        case NSTextAlignment::left:
        case NSTextAlignment::natural:
            return Alignment::leading;
        }
    }
    return Alignment::leading;
}

std::string textToShow(const StackView::Component& component) {
    const LabelProperties& properties = component.labelProperties();
    // Capitalisation comes before measuring, since it can change the width; a provider's text is
    // passed on as it is.
    if (const Attributes* attributes = properties.textAttributor.uniformAttributes())
        return applied(attributes->textCapitalization, component.textValue());
    return component.textValue();
}

} // namespace

size_t StackView::LayoutMetricsCacheKeyHash::operator()(const LayoutMetricsCacheKey& key) const {
    return static_cast<size_t>(hashValue(key.bounds) ^ Text::bitPatternHash(key.displayScale));
}

StackView::FittingMetrics StackView::fittingMetrics(CGSize size) const {
    // Heights above the limit are cut to it, so such offers share one memo entry per width and
    // scale.
    const CGRect bounds{0, 0, size.width, std::min(size.height, Drawing::unlimitedLength)};
    return computeLayoutMetrics(bounds, safeDisplayScale(traitCollection())).fittingMetrics;
}

// The reference points into the memo and dies when that is cleared, so a caller that clears it
// must copy first. The empty result for a missing cache is kept as well, which is why setting a
// cache has to clear the memo.
const StackView::LayoutMetrics& StackView::computeLayoutMetrics(CGRect bounds, CGFloat displayScale) const {
    const LayoutMetricsCacheKey key{bounds, displayScale};
    if (const auto found = cacheKeyStackViewLayoutMetrics_.find(key);
        found != cacheKeyStackViewLayoutMetrics_.end())
        return found->second;
    return cacheKeyStackViewLayoutMetrics_.emplace(key, layOutComponents(bounds, displayScale)).first->second;
}

StackView::LayoutMetrics StackView::layOutComponents(CGRect bounds, CGFloat scale) const {
    LayoutMetrics result;
    const Ref<Drawing::Cache>& cache = textDrawingCache();
    if (!cache)
        return result;

    // Between turns of the loop, `currentY` is the bottom edge of the last text placed and
    // `remainingHeight` the room below it; both move by the same amount.
    CGFloat currentY = bounds.minY();
    CGFloat remainingHeight = bounds.height();
    bool isFirst = true;
    int lineTotal = 0;
    CGRect previousFrame;
    CGFloat previousLastBaselineOffset = 0;
    // Measured from the frames before the column is aligned: a huge offer would cancel them out afterwards.
    CGFloat fittingWidth = 0;
    std::vector<ComponentLayoutMetrics>& entries = result.componentMetrics;

    for (const Ref<Component>& component : orderedComponents_) {
        const LabelProperties& properties = component->labelProperties();
        const std::string text = textToShow(*component);
        // An empty text gets no entry and leaves `isFirst` and the previous frame untouched, so
        // the next text joins on to the last one placed.
        if (text.empty())
            continue;

        CGFloat regionX = bounds.minX(), regionWidth = bounds.width(), regionMaxX = bounds.maxX();
        const std::optional<CGRect>& exclusion = exclusionRectangle();
        // The wider side beside the exclusion is taken, the right one on a tie. The test covers
        // all the room left, as the text's height is not known yet, so an exclusion further down
        // narrows this text too. In bounds from 0 to 300, an exclusion from 220 to 300 leaves 220
        // at the left and 0 at the right, so the region runs from 0 to 220.
        if (exclusion && exclusion->intersects({bounds.minX(), currentY, bounds.width(), remainingHeight})) {
            const CGFloat leftRoom = exclusion->minX() - bounds.minX();
            const CGFloat rightRoom = bounds.maxX() - exclusion->maxX();
            if (rightRoom >= leftRoom) {
                regionX = bounds.maxX() - rightRoom;
                regionWidth = rightRoom;
            } else {
                regionWidth = leftRoom;
                regionMaxX = exclusion->minX();
            }
        }

        const FontMetrics font(properties, text);
        // The distance from the last baseline above to the top of this box, chosen so that the
        // first baseline lands the scaled offset below that one. A scaled offset of 20 and an
        // ascender of 15 give 5.
        const CGFloat step =
            roundValue(font.scaled(properties.defaultFirstBaselineOffset) - font.ascender(), scale);
        // The gap worked out below equals `step` less the previous baseline offset, and it has to
        // come off the room before measuring. With 60 left, a previous offset of 4 and a step of
        // 5, 59 are allowed.
        const CGFloat allowedHeight =
            isFirst ? remainingHeight : remainingHeight + previousLastBaselineOffset - step;
        Drawing::Context context = cache->textDrawingContext(text, properties, {regionWidth, allowedHeight});
        lineTotal += context.numberOfLineFragments;

        const Alignment alignment = alignmentOf(properties, context);
        const CGSize box = context.boundingSize;
        CGRect frame{0, 0, box.width, box.height};
        switch (alignment) {
        case Alignment::trailing:
        case Alignment::right:
            frame.origin.x = regionX + regionWidth - box.width;
            // The strip cut off at the right counts towards the width: a box of 100 in a region
            // that ends at 220 of 300 asks for 180.
            fittingWidth = std::max(fittingWidth, box.width + (bounds.maxX() - regionMaxX));
            break;
        case Alignment::center: {
            // In the whole width, even where the exclusion narrowed the room to measure in.
            const CGRect centered =
                centeringAlong(frame, LayoutAxis::horizontal,
                               {bounds.minX(), currentY, bounds.width(), remainingHeight}, scale);
            frame.origin.x = centered.origin.x;
            frame.size = centered.size;
            fittingWidth = std::max(fittingWidth, frame.width());
            break;
        }
        case Alignment::leading:
        case Alignment::justified:
        case Alignment::left:
            frame.origin.x = regionX;
            fittingWidth = std::max(fittingWidth, (regionX - bounds.minX()) + box.width);
            break;
        }

        CGFloat gap = 0;
        frame.origin.y = currentY;
        if (!isFirst) {
            // A previous box that ends at 40 with its baseline 4 higher gives 36; a step of 5 puts
            // this box at 41, a gap of 1. A step below 4 makes the gap negative: the boxes
            // overlap, but the baselines keep their distance.
            const CGFloat previousLastBaseline = previousFrame.maxY() - previousLastBaselineOffset;
            frame.origin.y = previousLastBaseline + step;
            gap = frame.origin.y - previousFrame.maxY();
        }
        // Read before the context is moved into the entry on the next line.
        previousLastBaselineOffset = context.lastBaselineOffsetFromBottom;
        entries.push_back({component, alignment, std::move(context), frame});

        currentY += gap + frame.height();
        remainingHeight -= gap + frame.height();
        previousFrame = frame;
        isFirst = false;
    }
    if (entries.empty())
        return result;

    // These refer into `entries`, so they show the shifted frames once the loop below has run; the
    // list must not grow from here on.
    const ComponentLayoutMetrics& first = entries.front();
    const ComponentLayoutMetrics& last = entries.back();
    const CGFloat firstOffset =
        first.component->labelProperties().scaledDefaultFirstBaselineOffset(first.component->textValue());
    const CGFloat lastOffset = last.component->labelProperties().scaledDefaultLastBaselineToBottomOffset(
        last.component->textValue());
    const CGFloat columnHeight = last.frame.maxY() - first.frame.minY();

    CGFloat offset = 0;
    switch (verticalAlignment()) {
    case VerticalAlignment::top:
        // The column starts at the top of the bounds and moves down by what the first box lacks: a
        // wanted baseline at 20 and the box's own at 15.2 differ by 4.8, which becomes 5 at scale
        // 2.
        offset = ceilingValue(firstOffset - first.textDrawingContext.firstBaselineOffsetFromTop, scale);
        break;
    case VerticalAlignment::center:
        // Half the room under the column: bounds 100 high and a column of 60 give 20.
        offset = roundValue((bounds.maxY() - last.frame.maxY()) * 0.5, scale);
        break;
    // With 40 free below the column, a scaled offset of 10 and a descender of -4, the shift is 40
    // - 6 = 34. The box then ends 6 above the bottom, and its baseline stands 10 above it.
    case VerticalAlignment::bottom: {
        const LabelProperties& properties = last.component->labelProperties();
        const FontMetrics font(properties, last.component->textValue());
        // The box ends a descent below the last baseline (the descender is negative), so that baseline
        // lands the scaled offset above the bottom, as the fitting height below places it.
        offset = (bounds.maxY() - last.frame.maxY()) -
                 (font.scaled(properties.defaultLastBaselineToBottomOffset) + font.descender());
        break;
    }
    }

    // The height leaves the vertical alignment out. A column of 60 whose first baseline is at 15
    // where 20 is wanted, and whose last is 4 from the end where 10 is wanted, needs 60 + 5 + 6 =
    // 71.
    result.fittingMetrics = {
        .size = {std::max<CGFloat>(0, fittingWidth),
                 columnHeight + (firstOffset - first.textDrawingContext.firstBaselineOffsetFromTop) +
                     (lastOffset - last.textDrawingContext.lastBaselineOffsetFromBottom)},
        .firstBaselineOffsetFromTop = first.textDrawingContext.firstBaselineOffsetFromTop,
        .lastBaselineOffsetFromBottom = last.textDrawingContext.lastBaselineOffsetFromBottom,
        .numberOfLineFragments = lineTotal,
    };
    for (ComponentLayoutMetrics& entry : entries)
        entry.frame.origin.y += offset;
    result.firstBaselineOffsetFromTop =
        first.frame.minY() + first.textDrawingContext.firstBaselineOffsetFromTop;
    result.lastBaselineOffsetFromBottom =
        bounds.height() - last.frame.maxY() + last.textDrawingContext.lastBaselineOffsetFromBottom;
    return result;
}

// Works without a width or measured text: the template is used to find the fonts and offsets, and
// each component is taken to fill its line limit.
CGFloat StackView::estimatedHeight(const std::vector<Ref<Component>>& components,
                                   const UITraitCollection& traits, int, const std::string& templateText) {
    const CGFloat scale = safeDisplayScale(traits);
    CGFloat total = 0;
    for (size_t index = 0; index < components.size(); ++index) {
        const LabelProperties& properties = components[index]->labelProperties();
        const FontMetrics font(properties, templateText);
        const CGFloat lineHeight = font.bodyLeading();
        // The first line counts as the first-baseline offset and the others as full lines: two
        // lines of 20 with an offset of 28 give 40 + 8 = 48.
        CGFloat height = properties.maximumNumberOfLines * lineHeight +
                         (properties.scaledDefaultFirstBaselineOffset(templateText) - lineHeight);
        if (index + 1 == components.size())
            height += font.scaled(properties.defaultLastBaselineToBottomOffset);
        // Rounded up per component, so the total does not fall below the sum of the exact heights.
        total += ceilingValue(height, scale);
    }
    return total;
}

} // namespace corvel::Text
