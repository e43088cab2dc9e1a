#pragma once

#include "CorvelUI/Utilities/Namespace.h"
#include "Platform/UI/Views/UIView.h"

#include <concepts>

namespace corvel {

// What browse screens ask of the classes of their cells and headers, before any of them exists.

/// Registered with a collection view under its own class name.
template <class View>
concept BrowseCollectionReusable = std::derived_from<View, UIView> && requires {
    { View::reuseIdentifier() } -> std::convertible_to<std::string>;
};

/// Knows the size it needs in a container of the given size.
template <class View>
concept BrowseCollectionSizeable = std::derived_from<View, UIView> &&
    requires(const UITraitCollection& traits, CGSize containerSize) {
    { View::defaultSize(traits, containerSize) } -> std::same_as<CGSize>;
};

/// Knows the size at which it shows artwork, so that a screen can fetch the artwork before the cells exist.
template <class View>
concept BrowseCollectionArtworkPrefetchable = std::derived_from<View, UIView> &&
    requires(const UITraitCollection& traits, CGSize containerSize, UIEdgeInsets layoutInsets) {
    { View::artworkFittingSize(traits, containerSize, layoutInsets) } -> std::same_as<CGSize>;
};

} // namespace corvel
