#pragma once

#include "Platform/Foundation/IndexPath.h"
#include "Platform/UI/Scrolling/UIScrollView.h"

namespace platform {

class UICollectionReusableView;
class UICollectionView;
class UICollectionViewCell;

/// Hears what a person does with the items. Selection made in code is not reported.
class UICollectionViewDelegate : public UIScrollViewDelegate {
public:
    /// The callbacks that a delegate may go without. Each has a default that does nothing, which cannot
    /// tell a delegate that lacks the callback from one that has it and does nothing; an object that hands
    /// the calls on to another delegate asks `hasCallback` where that makes a difference.
    enum class Callback {
        didSelectItem,
        didDeselectItem,
    };

    /// Every delegate is taken to have every callback; one that lacks some says so.
    virtual bool hasCallback(Callback) const { return true; }

    virtual bool shouldHighlightItemAtIndexPath(UICollectionView&, const IndexPath&) { return true; }
    virtual void didHighlightItemAtIndexPath(UICollectionView&, const IndexPath&) {}
    virtual void didUnhighlightItemAtIndexPath(UICollectionView&, const IndexPath&) {}

    virtual bool shouldSelectItemAtIndexPath(UICollectionView&, const IndexPath&) { return true; }
    virtual void didSelectItemAtIndexPath(UICollectionView&, const IndexPath&) {}
    virtual bool shouldDeselectItemAtIndexPath(UICollectionView&, const IndexPath&) { return true; }
    virtual void didDeselectItemAtIndexPath(UICollectionView&, const IndexPath&) {}

    virtual void willDisplayCell(UICollectionView&, UICollectionViewCell&, const IndexPath&) {}
    virtual void didEndDisplayingCell(UICollectionView&, UICollectionViewCell&, const IndexPath&) {}
    virtual void willDisplaySupplementaryView(UICollectionView&, UICollectionReusableView&,
                                              const std::string& /*kind*/, const IndexPath&) {}
    virtual void didEndDisplayingSupplementaryView(UICollectionView&, UICollectionReusableView&,
                                                   const std::string& /*kind*/, const IndexPath&) {}

    /// Where a moving item may go, when it is over `proposed`.
    virtual IndexPath targetIndexPathForMoveFromItemAtIndexPath(UICollectionView&,
                                                                const IndexPath& /*original*/,
                                                                const IndexPath& proposed) {
        return proposed;
    }
};

} // namespace platform
