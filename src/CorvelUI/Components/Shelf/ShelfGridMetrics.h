#pragma once

#include "CorvelUI/Utilities/Namespace.h"
#include "Platform/Graphics/Geometry.h"

namespace corvel {

/// The shape of the pages of one shelf section.
struct ShelfGridMetrics {
    /// Rows per page.
    long rowCount = 0;
    /// Items per row.
    long columnCount = 0;
    /// `horizontal` between neighbours in a row and between the pages of a section; `vertical` between rows.
    UIOffset interItemOffset;

    bool operator==(const ShelfGridMetrics&) const = default;
};

} // namespace corvel
