#pragma once

#include "CorvelUI/Utilities/Namespace.h"
#include "Platform/Foundation/IndexPath.h"

namespace corvel {

/// Names the artwork to fetch for the model objects of cells that are about to be shown, whatever their
/// class. Any object can be asked whether it adopts this.
class _BrowseCollectionViewCellArtworkPrefetching {
public:
    virtual ~_BrowseCollectionViewCellArtworkPrefetching() = default;

    /// None when there is nothing to fetch.
    virtual Ref<Object> artworkToPrefetch(const Ref<Object>& model) = 0;
};

/// The same for model objects of one class; an object of another class, or none, has nothing to fetch.
template <class Model>
requires std::derived_from<Model, Object>
class BrowseCollectionViewCellArtworkPrefetching : public _BrowseCollectionViewCellArtworkPrefetching {
public:
    /// Nothing by default.
    virtual Ref<Object> artwork(const Ref<Model>& /*model*/) { return nullptr; }

    /// When the cell at `indexPath` has been given `model`'s artwork: nothing by default.
    virtual void didPrefetch(Object& /*cell*/, const Ref<Model>& /*model*/, const IndexPath& /*indexPath*/) {}

    Ref<Object> artworkToPrefetch(const Ref<Object>& model) final {
        if (auto typed = std::dynamic_pointer_cast<Model>(model))
            return artwork(typed);
        return nullptr;
    }
};

} // namespace corvel
