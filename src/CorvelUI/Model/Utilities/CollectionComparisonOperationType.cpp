/*
 * Turns an operation's kind into text, adding the old index for moves alone.
 */
#include "CorvelUI/Model/Utilities/CollectionComparisonOperationType.h"

namespace corvel {

std::string CollectionComparisonOperationType::description() const {
    switch (kind_) {
    case Kind::move:
        return "move from " + std::to_string(from_);
    case Kind::delete_:
        return "delete";
    case Kind::insert:
        return "insert";
    case Kind::substitute:
        return "substitute";
    }
    // Each of the four kinds has already returned above.
    return {};
}

} // namespace corvel
