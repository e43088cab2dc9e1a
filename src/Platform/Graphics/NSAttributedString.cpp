/*
 * Holds a text as one string beside the runs of attributes that cover it. The constructor and
 * changingAttributes both build through append, the one place where runs are made. So empty text
 * adds no run and equal neighbours become one, which lets runAt search by halves.
 */
#include "Platform/Graphics/NSAttributedString.h"

namespace platform {

// A paragraph style is taken whole: an own one that sets just its alignment hides the default's
// line spacing too.
TextAttributes TextAttributes::withDefaults(const TextAttributes& defaults) const {
    const auto either = [](const auto& own, const auto& fallback) { return own ? own : fallback; };
    return {either(font, defaults.font), either(foregroundColor, defaults.foregroundColor),
            either(backgroundColor, defaults.backgroundColor),
            either(paragraphStyle, defaults.paragraphStyle), either(link, defaults.link)};
}

// Attributes that differ only in background, paragraph style or link collide here, and `==` tells
// them apart.
size_t TextAttributes::hash() const {
    return (font ? font->hash() : 0) ^ (foregroundColor ? foregroundColor->hash() * 3 : 0);
}

NSAttributedString::NSAttributedString(std::string_view text, TextAttributes attributes) {
    append(text, std::move(attributes));
}

std::vector<NSAttributedString::Run>::const_iterator NSAttributedString::runAt(size_t index) const {
    // With runs 0–2 and 2–5, index 2 passes the first, whose end is 2, and finds the second.
    return std::ranges::partition_point(runs_, [&](const Run& run) { return run.range.end() <= index; });
}

void NSAttributedString::append(std::string_view text, TextAttributes attributes) {
    if (text.empty())
        return;
    if (!runs_.empty() && runs_.back().attributes == attributes)
        runs_.back().range.length += text.size();
    else
        runs_.push_back({{string_.size(), text.size()}, std::move(attributes)});
    // Grows last, since a new run's location is the size from before.
    string_ += text;
}

NSAttributedString
NSAttributedString::changingAttributes(const std::function<void(TextAttributes&)>& change) const {
    NSAttributedString result;
    for (Run run : runs_) {
        change(run.attributes);
        result.append(std::string_view(string_).substr(run.range.location, run.range.length),
                      std::move(run.attributes));
    }
    return result;
}

size_t NSAttributedString::hash() const {
    return std::hash<std::string>()(string_) ^ (runs_.empty() ? 0 : runs_.front().attributes.hash());
}

} // namespace platform
