/*
 * Decides which sort orders a browse screen offers, whether a sort button is worth showing and how
 * the screen's query is ordered. Nothing is kept here: each call asks the screen for its content
 * type, and SortOptionsHandlingController for the orders or the choice that belong to it.
 */
#include "CorvelUI/Components/BrowseCollectionViewSortOptionsManaging.h"

#include "CorvelUI/Model/Utilities/SortOptionsHandlingController.h"
#include "CorvelUI/Utilities/Views/Traits.h"

namespace corvel {
namespace {

// A screen that is not itself a trait environment counts as outside a picker.
bool isInMediaPicker(const BrowseCollectionViewSortOptionsManaging& screen) {
    const auto* environment = dynamic_cast<const UITraitEnvironment*>(&screen);
    return environment && isMediaPicker(environment->traitCollection());
}

} // namespace

std::vector<SortType> BrowseCollectionViewSortOptionsManaging::availableSortTypes() const {
    std::vector<SortType> available = SortOptionsHandlingController::supportedSortTypes(contentType());
    std::erase_if(available, [this](SortType type) { return !allowsSortType(type); });
    return available;
}

bool BrowseCollectionViewSortOptionsManaging::showsSortOptions() const {
    const bool inMediaPicker = isInMediaPicker(*this);
    // The screen hears which orders it is asked about even inside a picker.
    const size_t choices = availableSortTypes().size();
    return !inMediaPicker && choices > 1;
}

SortDescriptors BrowseCollectionViewSortOptionsManaging::currentSortDescriptors() const {
    const SortType current = SortOptionsHandlingController::currentSortType(contentType());
    return sortDescriptors(current, contentType());
}

} // namespace corvel
