#pragma once

#include "Platform/Graphics/NSAttributedString.h"

#include <pango/pangocairo.h>

namespace platform {

// Everything here, releasing a layout included, needs `fontMutex()`.

using SharedLayout = std::shared_ptr<PangoLayout>;

struct LayoutOptions {
    /// What happens to text that is wider than `width`.
    enum class Fit { wrap, ellipsize };

    NSParagraphStyle style;
    bool isRightToLeft;
    std::optional<CGFloat> width;
    Fit fit;
};

/// Lays out `range`, which holds no line break, followed by `suffix` in the style of its last character.
SharedLayout makeLayout(const NSAttributedString& text, NSRange range, std::string_view suffix,
                        const LayoutOptions& options);

/// Whether the first letter is written right to left; for a text without letters, whether the interface is.
bool startsRightToLeft(std::string_view text);

} // namespace platform
