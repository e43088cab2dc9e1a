#pragma once

#include "CorvelUI/Utilities/Other/StringEnum.h"

namespace corvel {

/// The element kinds of the shelf's two supplementary views, by the texts the collection view knows them by.
#define CORVEL_SHELF_SUPPLEMENTARY_KINDS(X)                                                                  \
    X(globalHeader, "ShelfSupplementaryViewKindGlobalHeader")                                                \
    X(scrollingHeader, "ShelfSupplementaryViewScrollingScrollingHeader")

CORVEL_STRING_ENUM(ShelfSupplementaryKind, CORVEL_SHELF_SUPPLEMENTARY_KINDS);

} // namespace corvel
