#pragma once

#include "CorvelUI/Utilities/Namespace.h"
#include "Platform/Foundation/IndexPath.h"
#include "Platform/Graphics/Geometry.h"

namespace corvel {

/// Sizes the items of a browse screen that lays them out itself, whatever the class of their model objects.
/// Any object can be asked whether it adopts this.
class _BrowseCollectionViewCustomLayoutProviding {
public:
    virtual ~_BrowseCollectionViewCustomLayoutProviding() = default;

    virtual bool _providesCustomLayout() const = 0;
    virtual CGSize _itemSize(const Ref<Object>& model, const IndexPath& indexPath) = 0;
};

/// The same for model objects of one class: an object of another class, or none, takes no room.
template <class Model>
requires std::derived_from<Model, Object>
class BrowseCollectionViewCustomLayoutProviding : public _BrowseCollectionViewCustomLayoutProviding {
public:
    virtual bool providesCustomLayout() const = 0;

    /// No room by default.
    virtual CGSize itemSize(const Ref<Model>& /*model*/, const IndexPath& /*indexPath*/) { return {}; }
    virtual CGSize estimatedItemSize(const Ref<Model>& /*model*/, const IndexPath& /*indexPath*/) {
        return {};
    }

    /// When the item's view comes and goes: nothing by default.
    virtual void willDisplay(Object& /*view*/, Object& /*model*/, const IndexPath& /*indexPath*/) {}
    virtual void didEndDisplaying(Object& /*view*/, Object& /*model*/, const IndexPath& /*indexPath*/) {}

    bool _providesCustomLayout() const final { return providesCustomLayout(); }

    CGSize _itemSize(const Ref<Object>& model, const IndexPath& indexPath) final {
        if (auto typed = std::dynamic_pointer_cast<Model>(model))
            return itemSize(typed, indexPath);
        return {};
    }
};

} // namespace corvel
