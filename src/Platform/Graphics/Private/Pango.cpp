/*
 * Turns a stretch of an attributed string into a Pango layout, ready to be measured or drawn.
 * makeLayout picks the shared context for the direction, copies the text, translates each run into
 * Pango attributes and last sets how the text meets its width. The font map and contexts are made
 * on first use and kept, which is one reason that callers hold fontMutex(). startsRightToLeft
 * stands apart: TypesetText asks it for a paragraph's direction and passes the answer back in the
 * options.
 */
#include "Platform/Graphics/Private/Pango.h"

#include <unicode/uchar.h>

namespace platform {
namespace {

// From this size on, Inter's tighter display cut reads better than its text cut.
constexpr CGFloat displayCutSize = 24;
constexpr CGFloat largestPointSize = 400;

PangoContext* makeContext(PangoDirection direction) {
    // Both contexts draw on this one map, and so share its loaded fonts.
    static PangoFontMap* const fontMap = pango_cairo_font_map_new();
    PangoContext* context = pango_font_map_create_context(fontMap);
    // Without hinting and rounding a text measures the same at every scale.
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    pango_cairo_context_set_font_options(context, options);
    cairo_font_options_destroy(options);
    pango_context_set_round_glyph_positions(context, false);
    pango_context_set_base_dir(context, direction);
    return context;
}

/// One for each direction: changing a context would undo the layouts made from it.
PangoContext* sharedContext(bool isRightToLeft) {
    // The order matters, since the bool is the index: false is 0, left to right.
    static PangoContext* const contexts[] = {makeContext(PANGO_DIRECTION_LTR),
                                             makeContext(PANGO_DIRECTION_RTL)};
    return contexts[isRightToLeft];
}

// The caller owns the result until it is inserted into a list. The family names are not copied,
// which is fine for literals, while the attribute copies the description, so that is freed here.
PangoAttribute* fontAttribute(const UIFont& font) {
    PangoFontDescription* description = pango_font_description_new();
    pango_font_description_set_family_static(
        description, font.pointSize >= displayCutSize
                         ? "Inter Display,Inter,Noto Sans,Noto Sans Arabic,Noto Sans Hebrew,Noto Sans Symbols"
                         : "Inter,Noto Sans,Noto Sans Arabic,Noto Sans Hebrew,Noto Sans Symbols");
    // An absolute size is not scaled by the font map's resolution: 17 points become 17 × 1024 =
    // 17408 units. Sizes are held between 0.1 and 400 points.
    pango_font_description_set_absolute_size(
        description, std::min(largestPointSize, std::max(0.1, font.pointSize)) * PANGO_SCALE);
    pango_font_description_set_weight(description, static_cast<PangoWeight>(font.weight));
    pango_font_description_set_style(description, font.isItalic ? PANGO_STYLE_ITALIC : PANGO_STYLE_NORMAL);
    PangoAttribute* attribute = pango_attr_font_desc_new(description);
    pango_font_description_free(description);
    return attribute;
}

// Components outside 0 to 1 are clamped before the cast, which could not hold them. 0.5 becomes
// 32767.
guint16 channel(CGFloat component) {
    return static_cast<guint16>(std::min(1.0, std::max(0.0, component)) * 65535);
}

// `start` and `end` are bytes in the layout's own text, not in the whole string. The list takes
// ownership of each attribute.
void addAttributes(PangoAttrList* list, const TextAttributes& attributes, size_t start, size_t end) {
    const auto add = [&](PangoAttribute* attribute) {
        attribute->start_index = static_cast<guint>(start);
        attribute->end_index = static_cast<guint>(end);
        pango_attr_list_insert(list, attribute);
    };
    const auto addColor = [&](UIColor color, auto makeColor, auto makeAlpha) {
        add(makeColor(channel(color.red), channel(color.green), channel(color.blue)));
        add(makeAlpha(std::max<guint16>(1, channel(color.alpha)))); // Pango reads 0 as opaque.
    };

    const UIFont font = attributes.font.value_or(UIFont());
    add(fontAttribute(font));
    if (font.hasMonospacedDigits)
        add(pango_attr_font_features_new("tnum"));
    // Text without a colour gets no attribute and is drawn in Cairo's current source, which
    // TypesetText::draw sets. A fully transparent colour must still be added, or the text would
    // show in that source.
    if (attributes.foregroundColor)
        addColor(*attributes.foregroundColor, pango_attr_foreground_new, pango_attr_foreground_alpha_new);
    // A transparent background can be left out, as none is drawn by default.
    if (attributes.backgroundColor && attributes.backgroundColor->alpha > 0)
        addColor(*attributes.backgroundColor, pango_attr_background_new, pango_attr_background_alpha_new);
}

// Modes other than head and middle cut the end.
PangoEllipsizeMode ellipsisFor(NSLineBreakMode mode) {
    return mode == NSLineBreakMode::byTruncatingHead     ? PANGO_ELLIPSIZE_START
           : mode == NSLineBreakMode::byTruncatingMiddle ? PANGO_ELLIPSIZE_MIDDLE
                                                         : PANGO_ELLIPSIZE_END;
}

} // namespace

// The layout is unreferenced when its last owner lets go, which also has to happen under
// fontMutex().
SharedLayout makeLayout(const NSAttributedString& text, NSRange range, std::string_view suffix,
                        const LayoutOptions& options) {
    const SharedLayout layout(pango_layout_new(sharedContext(options.isRightToLeft)), g_object_unref);
    const std::string string = text.string().substr(range.location, range.length).append(suffix);
    pango_layout_set_text(layout.get(), string.data(), static_cast<int>(string.size()));
    // Otherwise Pango would take the direction from the text's letters and override the one asked
    // for.
    pango_layout_set_auto_dir(layout.get(), false);

    PangoAttrList* list = pango_attr_list_new();
    for (auto run = text.runAt(range.location); run != text.runs().end(); ++run) {
        const bool isLast = run->range.end() >= range.end();
        // Take range 10–15 with a suffix of 3 bytes, and runs 8–12 and 12–20. The first run covers
        // bytes 0–2 of the layout, and the last is stretched from 2 to 8, the string's full size,
        // so that the suffix looks like the text before it.
        addAttributes(list, run->attributes, std::max(run->range.location, range.location) - range.location,
                      isLast ? string.size() : run->range.end() - range.location);
        if (isLast)
            break;
    }
    // Pango puts hyphens at breaks within words unless told not to. The attribute spans the whole
    // text by default.
    pango_attr_list_insert(list, pango_attr_insert_hyphens_new(options.style.hyphenationFactor > 0));
    pango_layout_set_attributes(layout.get(), list);
    // The layout holds its own reference to the list.
    pango_attr_list_unref(list);

    // Without a width nothing wraps or is cut, so the fit and the line break mode have no effect.
    if (!options.width)
        return layout;
    pango_layout_set_width(layout.get(), pango_units_from_double(*options.width));
    if (options.fit == LayoutOptions::Fit::ellipsize) {
        pango_layout_set_ellipsize(layout.get(), ellipsisFor(options.style.lineBreakMode));
    } else {
        const bool breaksAnywhere = options.style.lineBreakMode == NSLineBreakMode::byCharWrapping;
        // PANGO_WRAP_WORD_CHAR breaks between words and falls back to characters for a word wider
        // than the line.
        pango_layout_set_wrap(layout.get(), breaksAnywhere ? PANGO_WRAP_CHAR : PANGO_WRAP_WORD_CHAR);
        // Other alignments are not set on the layout, because TypesetText places each line itself.
        pango_layout_set_justify(layout.get(), options.style.alignment == NSTextAlignment::justified);
    }
    return layout;
}

// Steps by whole characters, so the text must be valid UTF-8. Digits, spaces and punctuation
// decide nothing: in "1. abc" the "a" is the first to answer, while "-1:10" runs through to the
// interface's direction.
bool startsRightToLeft(std::string_view text) {
    for (const char* at = text.data(); at < text.data() + text.size(); at = g_utf8_next_char(at)) {
        const UCharDirection direction = u_charDirection(static_cast<UChar32>(g_utf8_get_char(at)));
        if (direction == U_LEFT_TO_RIGHT)
            return false;
        if (direction == U_RIGHT_TO_LEFT || direction == U_RIGHT_TO_LEFT_ARABIC)
            return true;
    }
    return DeviceProfile::current()->layoutDirection == UIUserInterfaceLayoutDirection::rightToLeft;
}

} // namespace platform
