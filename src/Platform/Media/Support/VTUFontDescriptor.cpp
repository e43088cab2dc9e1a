/*
 * Turns a text style or a point size into a font at the default text size; growth to the user's
 * text size happens only when a preferred metric is read from the descriptor. A style picks a
 * designed font, a requested weight then replaces its weight, and the size adjustment comes last.
 * Apart from that, one process-wide object announces changes of the text size under this module's
 * own notification name.
 */
#include "Platform/Media/Support/VTUFontDescriptor.h"

#include "Platform/Foundation/Log.h"
#include "Platform/Foundation/NeverDestroyed.h"
#include "Platform/Foundation/NotificationCenter.h"
#include "Platform/UI/Application/UIApplication.h"

namespace platform {
namespace {

UIFont designedFont(VTUFontTextStyle style) {
    using enum VTUFontTextStyle;
    switch (style) {
    case caption:
        return {12};
    case footnote:
        return {13};
    case subheadline:
        return {14};
    case body:
        return {16};
    case action:
        return {17};
    case sheetTitle:
        return {18};
    case sectionTitle:
        return {20};
    case tipTitle:
        return {22, UIFontWeight::bold};
    case smallPageTitle:
        return {27};
    case largePageTitle:
        return {33};
    }
    // The enumerators have gaps, so an integer cast to the type, such as 1, ends up here.
    fatalError("Unknown text style");
}

// Apart from `ofTextStyle`, a weight builds a new font from the point size alone, so nothing else
// of the given font is carried over.
UIFont withWeight(UIFont font, VTUFontWeight weight) {
    switch (weight) {
    case VTUFontWeight::ofTextStyle:
        return font;
    case VTUFontWeight::regular:
        return {font.pointSize, UIFontWeight::regular};
    case VTUFontWeight::medium:
        return {font.pointSize, UIFontWeight::medium};
    case VTUFontWeight::semibold:
        return {font.pointSize, UIFontWeight::semibold};
    case VTUFontWeight::bold:
        return {font.pointSize, UIFontWeight::bold};
    }
    fatalError("Unknown font weight");
}

Ref<Object> makeInvalidationHandler() {
    const auto handler = make<Object>();
    const auto announce = [](Object& sender) {
        NotificationCenter::defaultCenter().post(
            VTUFontDescriptorPreferredContentSizeCategoryDidChangeNotification, &sender);
    };
    // Nobody keeps the subscription, so it is detached to outlive this function. The callback
    // holds the handler weakly and does not keep it alive.
    NotificationCenter::defaultCenter()
        .addObserver(UIContentSizeCategoryDidChangeNotification, &UIApplication::shared(),
                     weakly(handler.get(), announce))
        .detach();
    return handler;
}

} // namespace

VTUFontDescriptor VTUFontDescriptor::fontDescriptorWithTextStyle(VTUFontTextStyle style,
                                                                 VTUFontWeight weight) {
    return fontDescriptorWithTextStyle(style, VTUFontLeadingAdjustment::none, weight);
}

VTUFontDescriptor VTUFontDescriptor::fontDescriptorWithTextStyle(VTUFontTextStyle style,
                                                                 VTUFontLeadingAdjustment,
                                                                 VTUFontWeight weight,
                                                                 CGFloat defaultPointSizeAdjustment) {
    // The leading adjustment has no effect, so descriptors that differ only in it compare equal.
    // Body in bold with an adjustment of 2 starts at 16 points, turns bold, and ends at 18.
    UIFont font = withWeight(designedFont(style), weight);
    font.pointSize += defaultPointSizeAdjustment;
    return VTUFontDescriptor(font);
}

VTUFontDescriptor VTUFontDescriptor::fontDescriptorWithSystemFontSize(CGFloat size, VTUFontWeight weight) {
    return VTUFontDescriptor(withWeight(UIFont::systemFont(size), weight));
}

const Ref<Object>& VTUFontDescriptor::invalidationHandler() {
    // The first call also starts the observation, so no change is announced before someone has
    // asked for the handler.
    static NeverDestroyed<Ref<Object>> handler(makeInvalidationHandler());
    return *handler;
}

std::optional<UIFont> VTU_tallestFontFromAttributes(const NSAttributedString& text) {
    std::optional<UIFont> tallest;
    for (const NSAttributedString::Run& run : text.runs()) {
        const std::optional<UIFont>& font = run.attributes.font;
        // Line heights are compared, not point sizes. A later font must be strictly taller to win,
        // so the first of equals stays.
        if (font && (!tallest || font->lineHeight() > tallest->lineHeight()))
            tallest = font;
    }
    return tallest;
}

} // namespace platform
