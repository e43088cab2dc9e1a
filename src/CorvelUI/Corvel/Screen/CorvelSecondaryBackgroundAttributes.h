#pragma once

#include "CorvelUI/Utilities/Namespace.h"
#include "Platform/Graphics/UIColor.h"
#include "Platform/UI/Collections/UICollectionViewLayoutAttributes.h"

#include <optional>

namespace corvel {

/// The attributes of the now-playing screen's secondary background: where it goes and what colour it paints.
/// A copy keeps the colour, since the collection view hands its views copies.
class CorvelSecondaryBackgroundAttributes : public UICollectionViewLayoutAttributes {
public:
    static Ref<CorvelSecondaryBackgroundAttributes> forDecorationView(const std::string& kind,
                                                                      const IndexPath& indexPath);

    std::optional<UIColor> backgroundColor;

    Ref<UICollectionViewLayoutAttributes> copy() const override;
    bool isEqual(const UICollectionViewLayoutAttributes& other) const override;
};

} // namespace corvel
