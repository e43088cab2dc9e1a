#pragma once

#include "CorvelUI/Utilities/Namespace.h"
#include "Platform/Foundation/IndexPath.h"
#include "Platform/UI/Views/UIView.h"

namespace corvel {

/// A browse screen whose rows say whether their model object can play now, and which looks again when that
/// may have changed: a network or a restriction setting changed.
class BrowseCollectionViewAutomaticPlayabilityUpdating {
public:
    virtual ~BrowseCollectionViewAutomaticPlayabilityUpdating() = default;

    virtual bool isPlayable(const Ref<Object>& model) const = 0;
    /// Goes over the rows on screen again.
    virtual void updatePlayability() = 0;
};

/// The same, for a screen that dims a row that cannot play.
class BrowseCollectionViewAutomaticPlayabilityCellConfiguring
    : public BrowseCollectionViewAutomaticPlayabilityUpdating {
public:
    virtual void configurePlayability(UIView& cell, bool playable, const IndexPath& indexPath) = 0;
};

} // namespace corvel
