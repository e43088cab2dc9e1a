#pragma once

#include "CorvelUI/ContextActions/PresentationSource.h"

namespace corvel {

/// What a context-action sheet is about, and where it is shown from. The sheet, its rows and the host all
/// keep this one object, so the source that an entry point writes into it is the one they all see later.
/// Main thread only.
class ContextActionsConfiguration : public Object {
public:
    explicit ContextActionsConfiguration(std::optional<PresentationSource> presentationSource = std::nullopt)
        : presentationSource_(std::move(presentationSource)) {}

    /// Every entry point sets it before the sheet exists. Asking while there is none is a programmer error.
    const PresentationSource& presentationSource() const;
    bool hasPresentationSource() const { return presentationSource_.has_value(); }
    void setPresentationSource(PresentationSource source) { presentationSource_ = std::move(source); }

private:
    std::optional<PresentationSource> presentationSource_;
};

} // namespace corvel
