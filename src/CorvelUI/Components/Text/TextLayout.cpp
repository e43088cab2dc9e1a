#include "CorvelUI/Components/Text/TextLayout.h"

namespace corvel {

// The text is laid out afresh in a container of the bounds' own size, so the container insets take no room
// from it: a line counts as cut off only when it does not fit the whole height of the view. A view too short
// for even the first line shows none of its text, so that is cut off as well, not reported as fitting.
bool isTruncated(const UITextView& textView) {
    const CGSize container = textView.bounds().size;
    const TypesetText& text = textView.typesetTextInContainer(container.width);
    if (text.lines().empty())
        return false;
    return text.isTruncated() || text.lines().back().bottom > container.height + 0x1p-23;
}

} // namespace corvel
