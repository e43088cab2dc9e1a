#include "Platform/Media/Support/AVTimeFormatter.h"

#include "Platform/Foundation/Numbers.h"

#include <fmt/format.h>

namespace platform {
namespace {

// Times are sums and differences of clock readings; an error this small must not cost a whole second.
constexpr TimeInterval noise = 1e-6;

double wholeSeconds(TimeInterval seconds, AVTimeFormatter::Style style) {
    using enum AVTimeFormatter::Style;
    return style == elapsed     ? std::floor(seconds + noise)
           : style == remaining ? std::ceil(seconds - noise)
                                : std::round(seconds);
}

} // namespace

std::string AVTimeFormatter::stringFromSeconds(TimeInterval seconds) const {
    if (!std::isfinite(seconds))
        return "--:--";
    const auto total = saturated<std::uint64_t>(wholeSeconds(seconds, style));
    const char* sign = style == Style::remaining ? "-" : "";
    const std::uint64_t minutes = total / 60;
    return minutes < 60 ? fmt::format("{}{}:{:02}", sign, minutes, total % 60)
                        : fmt::format("{}{}:{:02}:{:02}", sign, minutes / 60, minutes % 60, total % 60);
}

} // namespace platform
