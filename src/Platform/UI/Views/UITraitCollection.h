#pragma once

#include "Platform/Graphics/DeviceProfile.h"

namespace platform {

enum class UIUserInterfaceSizeClass { unspecified = 0, compact = 1, regular = 2 };
enum class UIForceTouchCapability { unknown = 0, unavailable = 1, available = 2 };

/// What a view knows of its surroundings. A plain value; the default specifies nothing.
struct UITraitCollection {
    /// Objects compare by identity.
    using NamedValue = std::variant<Value, Ref<Object>>;

    /// 0 when unspecified.
    CGFloat displayScale = 0;
    UIUserInterfaceSizeClass horizontalSizeClass = UIUserInterfaceSizeClass::unspecified;
    UIUserInterfaceSizeClass verticalSizeClass = UIUserInterfaceSizeClass::unspecified;
    UIUserInterfaceIdiom userInterfaceIdiom = UIUserInterfaceIdiom::unspecified;
    std::optional<UIUserInterfaceLayoutDirection> layoutDirection;
    std::optional<UIContentSizeCategory> preferredContentSizeCategory;
    UIForceTouchCapability forceTouchCapability = UIForceTouchCapability::unknown;
    /// Shared, because collections are copied far more often than they are changed. May be null.
    Ref<const std::map<std::string, NamedValue, std::less<>>> namedTraits;

    /// The traits of a window of `size` on the current device.
    static UITraitCollection forWindowOfSize(CGSize size);

    static UITraitCollection _traitCollectionWithValue(NamedValue value, std::string name);
    const NamedValue* _valueForTraitNamed(std::string_view name) const;

    /// These traits, overridden by every trait that `other` specifies.
    UITraitCollection merging(const UITraitCollection& other) const;

    bool operator==(const UITraitCollection& other) const;
};

/// Whatever has traits of its own: views and view controllers.
class UITraitEnvironment {
public:
    virtual ~UITraitEnvironment() = default;
    virtual UITraitCollection traitCollection() const = 0;
};

} // namespace platform
