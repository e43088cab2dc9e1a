#pragma once

#include "Platform/Foundation/Object.h"

namespace platform {

/// Haptic feedback. There is nothing here to feel it with, so it is only counted. Main thread only.
class UIFeedbackGenerator : public Object {
public:
    /// Announces that feedback is likely soon.
    void prepare() { ++preparationCount_; }

    int preparationCount() const { return preparationCount_; }

    /// By all generators of the process.
    static int playedCount() { return playedCount_; }

protected:
    static void play() { ++playedCount_; }

private:
    static inline int playedCount_ = 0;
    int preparationCount_ = 0;
};

class UISelectionFeedbackGenerator : public UIFeedbackGenerator {
public:
    void selectionChanged() { play(); }
};

} // namespace platform
