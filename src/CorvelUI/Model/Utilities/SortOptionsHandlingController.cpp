#include "CorvelUI/Model/Utilities/SortOptionsHandlingController.h"

#include "CorvelUI/Localization/Localization.h"
#include "CorvelUI/Utilities/Settings/Settings.h"

namespace corvel {

const std::vector<SortType>& SortOptionsHandlingController::sortTypeOrder() {
    using enum SortType;
    static const std::vector<SortType> order{playlistType,  title,         artist,
                                             recentlyAdded, ascendingYear, descendingYear};
    return order;
}

std::vector<SortType> SortOptionsHandlingController::supportedSortTypes(ContentType contentType) {
    std::vector<SortType> supported;
    std::ranges::copy_if(sortTypeOrder(), std::back_inserter(supported),
                         [&](SortType type) { return isSupported(type, contentType); });
    return supported;
}

SortType SortOptionsHandlingController::currentSortType(ContentType contentType,
                                                        const UserDefaults& defaults) {
    const SortType stored = sortType(defaults, contentType);
    return isSupported(stored, contentType) ? stored : contentType.defaultSortType();
}

SortType SortOptionsHandlingController::currentSortType(ContentType contentType) {
    return currentSortType(contentType, *UserDefaults::standardUserDefaults());
}

std::vector<SortOptionAction> SortOptionsHandlingController::sortOptionActions(
    ContentType contentType, const std::vector<SortType>& sortTypes, Ref<UserDefaults> defaults) {
    const SortType current = currentSortType(contentType, *defaults);
    std::vector<SortOptionAction> actions;
    for (const SortType type : sortTypes) {
        actions.push_back(
            {.title = localizedTitle(type),
             .isChecked = type == current,
             .handler = [contentType, defaults, type] { setSortType(*defaults, type, contentType); }});
    }
    actions.push_back({.title = localizedString(LocalizationKey::cancelButtonTitle),
                       .style = SortOptionAction::Style::cancel});
    return actions;
}

} // namespace corvel
