#pragma once

namespace corvel {

/// May be adopted by a view that is registered for context-action previews, to hear when one begins and ends.
class ContextActionsPreviewingSource {
public:
    virtual ~ContextActionsPreviewingSource() = default;

    /// The preview has started. The view is about to be pictured and hidden.
    virtual void contextActionsPreviewWillBegin() = 0;

    /// The preview is over, committed or not, or was given up; the view is about to show again. It can come
    /// without a `contextActionsPreviewWillBegin` before it.
    virtual void contextActionsPreviewDidEnd() = 0;
};

} // namespace corvel
