#pragma once

#include "CorvelUI/Utilities/Namespace.h"
#include "Platform/UI/Views/UITraitCollection.h"

#include <concepts>

namespace corvel {

/// A reusable view of a collection that knows its own size for a container, without being made.
template <class T>
concept BrowseCollectionSizeable = requires(const UITraitCollection& traits, CGSize containerSize) {
    { T::defaultSize(traits, containerSize) } -> std::same_as<CGSize>;
};

} // namespace corvel
