#pragma once

#include "Platform/UI/Collections/UICollectionView.h"
#include "Platform/UI/Controllers/UIViewController.h"

namespace corvel {

/// The host's entry into the composite machinery: it shows the sections of its components in one composite
/// collection view, whose data source and delegate it is. Main thread only.
class CompositeCollectionViewController : public UIViewController,
                                          public UICollectionViewDataSource,
                                          public UICollectionViewDataSourcePrefetching,
                                          public UICollectionViewDelegate {
public:
    using UIViewController::UIViewController;
};

} // namespace corvel
