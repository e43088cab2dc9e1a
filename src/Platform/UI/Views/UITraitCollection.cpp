/*
 * Builds, combines and compares trait collections. A window's collection takes its traits from the
 * device profile and the window's size, while one made for a single named value leaves the rest
 * unspecified, so that merging() can lay it over another. Named values sit in a shared map that is
 * not changed once a collection holds it; combining two maps makes a new one.
 */
#include "Platform/UI/Views/UITraitCollection.h"

#include <tuple>

namespace platform {
namespace {

using NamedTraits = std::map<std::string, UITraitCollection::NamedValue, std::less<>>;

// A phone on its side stays compact: it has the width for two columns but not the height.
constexpr CGFloat regularWidthOnTablets = 680;
constexpr CGFloat regularWidthOnPhones = 850;
constexpr CGFloat regularHeight = 480;

// The limit itself counts as regular. A phone window of 900 by 400 is regular in width and compact
// in height.
UIUserInterfaceSizeClass sizeClass(CGFloat length, CGFloat regularLength) {
    return length >= regularLength ? UIUserInterfaceSizeClass::regular : UIUserInterfaceSizeClass::compact;
}

// Returns references into `traits`, which must outlive the result. The named traits are left out
// because a tie would compare their pointers, not their contents.
auto standardTraits(const UITraitCollection& traits) {
    return std::tie(traits.displayScale, traits.horizontalSizeClass, traits.verticalSizeClass,
                    traits.userInterfaceIdiom, traits.layoutDirection, traits.preferredContentSizeCategory,
                    traits.forceTouchCapability);
}

} // namespace

UITraitCollection UITraitCollection::forWindowOfSize(CGSize size) {
    const auto device = DeviceProfile::current();
    const bool isTablet = device->idiom == UIUserInterfaceIdiom::pad;
    return {device->screenScale,
            sizeClass(size.width, isTablet ? regularWidthOnTablets : regularWidthOnPhones),
            sizeClass(size.height, regularHeight),
            device->idiom,
            device->layoutDirection,
            device->contentSizeCategory,
            device->hasForceTouch ? UIForceTouchCapability::available : UIForceTouchCapability::unavailable};
}

UITraitCollection UITraitCollection::_traitCollectionWithValue(NamedValue value, std::string name) {
    return {.namedTraits = std::make_shared<NamedTraits>(NamedTraits{{std::move(name), std::move(value)}})};
}

// The result points into the shared map, so it is valid only while some collection still holds
// that map. Null means that the name was not found.
const UITraitCollection::NamedValue* UITraitCollection::_valueForTraitNamed(std::string_view name) const {
    if (!namedTraits)
        return nullptr;
    const auto found = namedTraits->find(name);
    return found == namedTraits->end() ? nullptr : &found->second;
}

UITraitCollection UITraitCollection::merging(const UITraitCollection& other) const {
    UITraitCollection result = *this;
    const auto take = [&](auto trait) {
        // A trait counts as specified when it differs from that of a default collection: a scale
        // of 0 in `other` leaves a scale of 2 as it is.
        if (other.*trait != UITraitCollection().*trait)
            result.*trait = other.*trait;
    };
    take(&UITraitCollection::displayScale);
    take(&UITraitCollection::horizontalSizeClass);
    take(&UITraitCollection::verticalSizeClass);
    take(&UITraitCollection::userInterfaceIdiom);
    take(&UITraitCollection::layoutDirection);
    take(&UITraitCollection::preferredContentSizeCategory);
    take(&UITraitCollection::forceTouchCapability);
    take(&UITraitCollection::namedTraits);
    if (namedTraits && other.namedTraits) {
        // insert() skips names already present, so starting from a copy of the other map lets its
        // values win: {a: 1, b: 2} merged with {b: 3} gives {a: 1, b: 3}. This has to follow
        // take(), which by itself would drop a.
        const auto merged = std::make_shared<NamedTraits>(*other.namedTraits);
        merged->insert(namedTraits->begin(), namedTraits->end());
        result.namedTraits = merged;
    }
    return result;
}

bool UITraitCollection::operator==(const UITraitCollection& other) const {
    return standardTraits(*this) == standardTraits(other) &&
           (namedTraits == other.namedTraits ||
            (namedTraits && other.namedTraits && *namedTraits == *other.namedTraits));
}

} // namespace platform
