#pragma once

#include "CorvelUI/Utilities/Geometry/Rounding.h"
#include "Platform/Media/Model/MPMediaLibrary.h"
#include "Platform/UI/Application/UIScreen.h"

namespace corvel {

// MARK: Safe readings. A view outside a window has unspecified traits, and for those the main screen answers.
// `safeDisplayScale(traits)` is declared with the rounding that it serves.

UIUserInterfaceSizeClass safeHorizontalSizeClass(const UITraitCollection& traits);
UIUserInterfaceSizeClass safeVerticalSizeClass(const UITraitCollection& traits);
UIUserInterfaceIdiom safeUserInterfaceIdiom(const UITraitCollection& traits);

template <class T>
concept SafeSizeClassVending = requires(const T& source) {
    { safeHorizontalSizeClass(source) } -> std::same_as<UIUserInterfaceSizeClass>;
    { safeVerticalSizeClass(source) } -> std::same_as<UIUserInterfaceSizeClass>;
    { safeUserInterfaceIdiom(source) } -> std::same_as<UIUserInterfaceIdiom>;
};

// MARK: The same of what may be absent, such as the previous traits of a change.

template <SafeDisplayScaleVending T>
CGFloat displayScale(const std::optional<T>& source) {
    return source ? safeDisplayScale(*source) : UIScreen::main().scale();
}

template <SafeSizeClassVending T>
UIUserInterfaceSizeClass horizontalSizeClass(const std::optional<T>& source) {
    return source ? safeHorizontalSizeClass(*source) : UIScreen::main().traitCollection().horizontalSizeClass;
}

template <SafeSizeClassVending T>
UIUserInterfaceSizeClass verticalSizeClass(const std::optional<T>& source) {
    return source ? safeVerticalSizeClass(*source) : UIScreen::main().traitCollection().verticalSizeClass;
}

template <SafeSizeClassVending T>
UIUserInterfaceIdiom userInterfaceIdiom(const std::optional<T>& source) {
    return source ? safeUserInterfaceIdiom(*source) : UIScreen::main().traitCollection().userInterfaceIdiom;
}

// MARK: The app's own traits. Each maker gives a collection with that one trait. A trait that is absent reads
// as false, zero or empty, and the library as the device's.

UITraitCollection traitCollectionWithMediaLibrary(Ref<MPMediaLibrary> library);
Ref<MPMediaLibrary> mediaLibrary(const UITraitCollection& traits);

UITraitCollection traitCollectionWithLibraryFilter(MPMediaLibraryFilteringOptions filter);
MPMediaLibraryFilteringOptions libraryFilter(const UITraitCollection& traits);

UITraitCollection traitCollectionWithIsMediaPicker(bool value);
bool isMediaPicker(const UITraitCollection& traits);

UITraitCollection traitCollectionWithMediaPickerLibraryFilter(MPMediaLibraryFilteringOptions filter);
MPMediaLibraryFilteringOptions mediaPickerLibraryFilter(const UITraitCollection& traits);

UITraitCollection traitCollectionWithIsStandardNavigationBar(bool value);
bool isStandardNavigationBar(const UITraitCollection& traits);

UITraitCollection traitCollectionWithScreenSizeClass(long sizeClass);
long screenSizeClass(const UITraitCollection& traits);

UITraitCollection traitCollectionWithIsInPopover(bool value);
bool isInPopover(const UITraitCollection& traits);

UITraitCollection traitCollectionWithNavigationBarBackdropGroupName(std::string name);
std::string navigationBarBackdropGroupName(const UITraitCollection& traits);

UITraitCollection traitCollectionWithIsInColumnLayout(bool value);
bool isInColumnLayout(const UITraitCollection& traits);

/// `traits`, overridden by every trait that `other` specifies.
UITraitCollection combining(const UITraitCollection& traits, const std::optional<UITraitCollection>& other);

} // namespace corvel
