/*
 * Reads and builds trait collections: the system's traits, with the main screen to fall back on,
 * and the app's own, stored under string names. An app trait's maker and reader share one name
 * constant and must agree on the type stored under it. Plain values go through `traitsWith` and
 * `valueNamed`, while the media library is stored as an object and takes a path of its own.
 */
#include "CorvelUI/Utilities/Views/Traits.h"

namespace corvel {
namespace {

// A maker and its reader meet only through these names, so no two traits may share one.
constexpr char mediaLibraryName[] = "mediaLibraryTrait";
constexpr char libraryFilterName[] = "libraryFilterTrait";
constexpr char isMediaPickerName[] = "isMediaPickerTrait";
constexpr char mediaPickerLibraryFilterName[] = "mediaPickerLibraryFilterTrait";
constexpr char isStandardNavigationBarName[] = "isStandardNavBarTrait";
constexpr char screenSizeClassName[] = "screenSizeClassTrait";
constexpr char isInPopoverName[] = "isInPopoverTrait";
constexpr char backdropGroupName[] = "navigationBarBackdropGroupName";
constexpr char isInColumnLayoutName[] = "isInColumnLayout";

// The trait comes as a member pointer, so one body serves both size classes and the idiom. The
// screen's answer is returned as it is, even if that is unspecified too.
template <class Trait>
Trait ownOrScreens(const UITraitCollection& traits, Trait UITraitCollection::*trait) {
    return traits.*trait != Trait::unspecified ? traits.*trait : UIScreen::main().traitCollection().*trait;
}

UITraitCollection traitsWith(Value value, const char* name) {
    return UITraitCollection::_traitCollectionWithValue(std::move(value), name);
}

/// Nothing for a trait that is absent or holds an object.
Value valueNamed(const UITraitCollection& traits, const char* name) {
    // `get_if` gives null both for a null pointer and for a variant that holds its other
    // alternative, so one check covers both.
    const auto* value = std::get_if<Value>(traits._valueForTraitNamed(name));
    return value ? *value : Value();
}

// An absent flag and one stored as false read the same.
bool flagNamed(const UITraitCollection& traits, const char* name) {
    return valueNamed(traits, name).boolValue().value_or(false);
}

// The options travel as an unsigned 64-bit number: the makers cast to it, and this casts back.
MPMediaLibraryFilteringOptions filterNamed(const UITraitCollection& traits, const char* name) {
    return MPMediaLibraryFilteringOptions{valueNamed(traits, name).uint64Value().value_or(0)};
}

} // namespace

CGFloat safeDisplayScale(const UITraitCollection& traits) {
    // Picks the overload that takes a bare scale, so this is no call to itself.
    return safeDisplayScale(traits.displayScale);
}

UIUserInterfaceSizeClass safeHorizontalSizeClass(const UITraitCollection& traits) {
    return ownOrScreens(traits, &UITraitCollection::horizontalSizeClass);
}

UIUserInterfaceSizeClass safeVerticalSizeClass(const UITraitCollection& traits) {
    return ownOrScreens(traits, &UITraitCollection::verticalSizeClass);
}

UIUserInterfaceIdiom safeUserInterfaceIdiom(const UITraitCollection& traits) {
    return ownOrScreens(traits, &UITraitCollection::userInterfaceIdiom);
}

UITraitCollection traitCollectionWithMediaLibrary(Ref<MPMediaLibrary> library) {
    // Stored as a `Ref<Object>` and not through `traitsWith`, because `mediaLibrary` looks for
    // that alternative.
    return UITraitCollection::_traitCollectionWithValue(Ref<Object>(std::move(library)), mediaLibraryName);
}

Ref<MPMediaLibrary> mediaLibrary(const UITraitCollection& traits) {
    const auto* object = std::get_if<Ref<Object>>(traits._valueForTraitNamed(mediaLibraryName));
    // The cast gives null for an object of another class, and a stored null stays null, so both
    // end at the device's library.
    const auto library = object ? std::dynamic_pointer_cast<MPMediaLibrary>(*object) : nullptr;
    return library ? library : MPMediaLibrary::deviceMediaLibrary();
}

UITraitCollection traitCollectionWithLibraryFilter(MPMediaLibraryFilteringOptions filter) {
    return traitsWith(static_cast<std::uint64_t>(filter), libraryFilterName);
}

MPMediaLibraryFilteringOptions libraryFilter(const UITraitCollection& traits) {
    return filterNamed(traits, libraryFilterName);
}

UITraitCollection traitCollectionWithIsMediaPicker(bool value) {
    return traitsWith(value, isMediaPickerName);
}

bool isMediaPicker(const UITraitCollection& traits) {
    return flagNamed(traits, isMediaPickerName);
}

UITraitCollection traitCollectionWithMediaPickerLibraryFilter(MPMediaLibraryFilteringOptions filter) {
    return traitsWith(static_cast<std::uint64_t>(filter), mediaPickerLibraryFilterName);
}

MPMediaLibraryFilteringOptions mediaPickerLibraryFilter(const UITraitCollection& traits) {
    return filterNamed(traits, mediaPickerLibraryFilterName);
}

UITraitCollection traitCollectionWithIsStandardNavigationBar(bool value) {
    return traitsWith(value, isStandardNavigationBarName);
}

bool isStandardNavigationBar(const UITraitCollection& traits) {
    return flagNamed(traits, isStandardNavigationBarName);
}

UITraitCollection traitCollectionWithScreenSizeClass(long sizeClass) {
    // Widened to a fixed 64 bits to match `int64Value` in the reader, whatever the width of `long`
    // on the platform.
    return traitsWith(std::int64_t{sizeClass}, screenSizeClassName);
}

long screenSizeClass(const UITraitCollection& traits) {
    return valueNamed(traits, screenSizeClassName).int64Value().value_or(0);
}

UITraitCollection traitCollectionWithIsInPopover(bool value) {
    return traitsWith(value, isInPopoverName);
}

bool isInPopover(const UITraitCollection& traits) {
    return flagNamed(traits, isInPopoverName);
}

UITraitCollection traitCollectionWithNavigationBarBackdropGroupName(std::string name) {
    return traitsWith(std::move(name), backdropGroupName);
}

std::string navigationBarBackdropGroupName(const UITraitCollection& traits) {
    // Held in a local so that a pointer into it stays valid until the string has been copied out.
    const Value value = valueNamed(traits, backdropGroupName);
    const auto* name = value.as<std::string>();
    return name ? *name : "";
}

UITraitCollection traitCollectionWithIsInColumnLayout(bool value) {
    return traitsWith(value, isInColumnLayoutName);
}

bool isInColumnLayout(const UITraitCollection& traits) {
    return flagNamed(traits, isInColumnLayoutName);
}

// Without `other` the result is a copy of `traits`, so callers can pass an optional override
// untested.
UITraitCollection combining(const UITraitCollection& traits, const std::optional<UITraitCollection>& other) {
    return other ? traits.merging(*other) : traits;
}

} // namespace corvel
