/*
 * Draws an interval's whole seconds over the middle of a base image and hands the base's rendering
 * mode and alignment insets on to the result, or gives null when nothing could be rendered.
 */
#include "Platform/Media/Widgets/VTUTransportButton.h"

#include "Platform/Foundation/Formatters.h"
#include "Platform/Graphics/CGContext.h"
#include "Platform/Graphics/TypesetText.h"

namespace platform {

Ref<UIImage> VTUTransportButton::skipIntervalImageForInterval(TimeInterval interval, const UIImage& baseImage,
                                                              const UIFont& font, CGFloat scale) {
    const std::string seconds =
        NumberFormatter{.maximumFractionDigits = 0}.stringFromNumber(std::abs(interval));
    const TypesetText number(NSAttributedString(seconds, {.font = font}), {});
    const CGSize size = baseImage.size();
    const Ref<UIImage> drawn = UIImage::render(size, scale, [&](CGContext& context) {
        context.draw(baseImage, CGPoint{});
        // Digits have no descenders: centring their line would leave them looking high or low.
        const CGFloat baseline = (size.height + font.capHeight()) / 2;
        // With a base 24 high and capitals 10 high, the baseline falls at 17 and the digits span 7
        // to 17. Taking off the first baseline turns this into the top of the text's box.
        number.draw(context, {(size.width - number.size().width) / 2, baseline - number.firstBaseline(),
                              number.size().width, number.size().height});
    });
    if (!drawn)
        return nullptr;
    return drawn->withRenderingMode(baseImage.renderingMode())
        ->withAlignmentRectInsets(baseImage.alignmentRectInsets());
}

} // namespace platform
