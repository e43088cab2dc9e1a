/*
 * Passes the start of a touch and each change of selection to the feedback generator, if there is
 * one.
 */
#include "CorvelUI/Utilities/Views/IndexBarSelectionManager.h"

namespace corvel {

void IndexBarSelectionManager::userInteractionStarted() {
    if (selectionFeedbackGenerator)
        selectionFeedbackGenerator->prepare();
}

void IndexBarSelectionManager::selectionUpdated() {
    if (selectionFeedbackGenerator)
        selectionFeedbackGenerator->selectionChanged();
}

} // namespace corvel
