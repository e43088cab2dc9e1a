#pragma once

#include "CorvelUI/Utilities/Namespace.h"
#include "Platform/Foundation/IndexPath.h"

#include <optional>
#include <string>

namespace corvel {

/// A browse screen whose rows show one more line about their model object, such as its date or its length.
class BrowseCollectionViewDetailCellAugmenting {
public:
    virtual ~BrowseCollectionViewDetailCellAugmenting() = default;

    /// None leaves the row without the line.
    virtual std::optional<std::string> detailText(const Ref<Object>& model, const IndexPath& indexPath) = 0;
};

} // namespace corvel
