/*
 * Filters one fixed list of sort types down to what a kind of content supports, reads and writes
 * the stored choice, and builds the action sheet that changes it. The sheet takes its check mark
 * from currentSortType and its rows write through setSortType, so the settings passed in are the
 * only link between a pick and the next read. The overloads without a settings argument work on
 * the standard user defaults.
 */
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
    // copy_if keeps the source order, so the rows of a sheet built from this result follow
    // sortTypeOrder().
    std::ranges::copy_if(sortTypeOrder(), std::back_inserter(supported),
                         [&](SortType type) { return isSupported(type, contentType); });
    return supported;
}

SortType SortOptionsHandlingController::currentSortType(ContentType contentType,
                                                        const UserDefaults& defaults) {
    // An unsupported stored value is only passed over for this answer. It stays in the settings
    // until a row is picked.
    const SortType stored = sortType(defaults, contentType);
    return isSupported(stored, contentType) ? stored : contentType.defaultSortType();
}

SortType SortOptionsHandlingController::currentSortType(ContentType contentType) {
    return currentSortType(contentType, *UserDefaults::standardUserDefaults());
}

Ref<UIAlertController> SortOptionsHandlingController::sortOptionsSheet(ContentType contentType,
                                                                       const std::vector<SortType>& sortTypes,
                                                                       Ref<UserDefaults> defaults) {
    const auto sheet =
        make<UIAlertController>(std::nullopt, std::nullopt, UIAlertControllerStyle::actionSheet);
    const SortType current = currentSortType(contentType, *defaults);
    for (const SortType type : sortTypes) {
        // The handler runs long after this function has returned, so it captures by value; its own
        // Ref keeps the settings alive until then.
        const auto choose = [contentType, defaults, type](UIAlertAction&) {
            setSortType(*defaults, type, contentType);
        };
        const auto action = make<UIAlertAction>(localizedTitle(type), UIAlertActionStyle::default_, choose);
        action->_setTitleTextAlignment(NSTextAlignment::natural);
        // The mark is fixed when the sheet is built. If the current type is not among sortTypes,
        // no row is checked.
        action->_setChecked(type == current);
        sheet->addAction(action);
    }
    sheet->addAction(make<UIAlertAction>(localizedString(LocalizationKey::cancelButtonTitle),
                                         UIAlertActionStyle::cancel, nullptr));
    return sheet;
}

void SortOptionsHandlingController::presentSortOptions(ContentType contentType,
                                                       const std::vector<SortType>& sortTypes,
                                                       const PresentationSource& source) {
    source.present(sortOptionsSheet(contentType, sortTypes, UserDefaults::standardUserDefaults()));
}

} // namespace corvel
