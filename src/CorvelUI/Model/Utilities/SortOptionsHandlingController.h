#pragma once

#include "CorvelUI/ContextActions/PresentationSource.h"
#include "CorvelUI/Model/Utilities/ContentSort.h"
#include "Platform/Foundation/UserDefaults.h"
#include "Platform/UI/Presentation/UIAlertController.h"

namespace corvel {

/// The orders offered for each kind of library content and the user's current choice. It has no state: the
/// choices live in the settings, read afresh on every question. Main thread for the sheet, whose rows write
/// the settings; the rest may run anywhere.
class SortOptionsHandlingController {
public:
    /// The order in which the sheet lists the sort types. The most recently updated order is never offered,
    /// though it can be stored and used.
    static const std::vector<SortType>& sortTypeOrder();

    /// The members of `sortTypeOrder()` that are offered for `contentType`, in that order.
    static std::vector<SortType> supportedSortTypes(ContentType contentType);

    /// The stored choice for `contentType`, or its default when nothing is stored, the stored text names no
    /// order, or it names one that this kind of content has no sort for (another writer of the same settings
    /// could have put it there, and asking for its descriptors would stop the process).
    static SortType currentSortType(ContentType contentType, const UserDefaults& defaults);
    static SortType currentSortType(ContentType contentType);

    /// The action sheet that changes the order: a row for each of `sortTypes` in order, the current one
    /// checked, then "Cancel". Picking a row stores its order for `contentType` in `defaults`, and does
    /// nothing else: screens read the new order the next time they ask.
    static Ref<UIAlertController> sortOptionsSheet(ContentType contentType,
                                                   const std::vector<SortType>& sortTypes,
                                                   Ref<UserDefaults> defaults);

    /// Shows the sheet for the standard settings from `source`: a popover pointing at its position where the
    /// window is wide enough for one, a sheet rising from the bottom elsewhere.
    static void presentSortOptions(ContentType contentType, const std::vector<SortType>& sortTypes,
                                   const PresentationSource& source);
};

} // namespace corvel
