/*
 * Hands each stored factory to a collection view under its reuse identifier, the variant's
 * alternative choosing between cell and section-header registration.
 */
#include "CorvelUI/Corvel/ReusableViewType.h"

namespace corvel {

void ReusableViewType::registerWith(UICollectionView& collectionView,
                                    const std::string& reuseIdentifier) const {
    // With two alternatives, what isn't a cell factory must be a header factory; a third would
    // make std::get throw here.
    if (const auto* cell = std::get_if<CellFactory>(&factory_))
        collectionView.registerClassForCellWithReuseIdentifier(*cell, reuseIdentifier);
    else
        collectionView.registerClassForSupplementaryViewOfKind(
            std::get<HeaderFactory>(factory_), UICollectionElementKindSectionHeader, reuseIdentifier);
}

void register_(UICollectionView& collectionView, const std::map<std::string, ReusableViewType>& views) {
    for (const auto& [identifier, type] : views)
        type.registerWith(collectionView, identifier);
}

} // namespace corvel
