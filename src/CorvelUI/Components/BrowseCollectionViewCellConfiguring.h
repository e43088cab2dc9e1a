#pragma once

#include "CorvelUI/Utilities/Namespace.h"
#include "Platform/Foundation/IndexPath.h"
#include "Platform/UI/Views/UIView.h"

namespace corvel {

/// Configures whatever cell a browse screen hands it. Any object can be asked whether it adopts this.
class _BrowseCollectionViewCellConfiguring {
public:
    virtual ~_BrowseCollectionViewCellConfiguring() = default;

    virtual void configureCell(UIView& cell, const IndexPath& indexPath) = 0;
};

/// Configures cells of one class; a cell of any other class is left as it is.
template <class Cell>
requires std::derived_from<Cell, UIView>
class BrowseCollectionViewCellConfiguring : public _BrowseCollectionViewCellConfiguring {
public:
    virtual void configure(Cell& cell, const IndexPath& indexPath) = 0;

    /// Once the cell shows its content: nothing by default.
    virtual void didConfigure(Cell& /*cell*/, const Ref<Object>& /*model*/, const IndexPath& /*indexPath*/) {}

    void configureCell(UIView& cell, const IndexPath& indexPath) final {
        if (auto* typed = dynamic_cast<Cell*>(&cell))
            configure(*typed, indexPath);
    }
};

} // namespace corvel
