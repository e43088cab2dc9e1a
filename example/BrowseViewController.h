#pragma once

#include "CorvelUI/Components/CompositeCollectionView/CompositeCollectionViewController.h"
#include "CorvelUI/Utilities/Settings/ContentType.h"
#include "Platform/UI/Controls/UIBarButtonItem.h"

#include "BrowseComponents.h"
#include "PaletteInset.h"

namespace example {

/// The Browse tab: a paging shelf of shows, two short lists side by side, the newest episodes in the order
/// the user chooses with the sort button, and a list with nothing in it yet, all scrolling as one.
class BrowseViewController : public CompositeCollectionViewController {
public:
    BrowseShelf& shelf() const { return *shelf_; }
    BrowseList& episodes() const { return *episodes_; }
    const Ref<UIBarButtonItem>& sortButton() const { return sortButton_; }

    /// The order the episodes are in: the one stored for songs, which episodes are listed as.
    static ContentType episodesContentType() { return ContentType::songs(false); }

protected:
    void init() override;
    void viewWillLayoutSubviews() override;
    void viewDidLayoutSubviews() override;

private:
    void presentSortOptions();
    void sortEpisodes();

    Ref<BrowseShelf> shelf_;
    Ref<BrowseList> newShows_;
    Ref<BrowseList> topShows_;
    Ref<BrowseList> episodes_;
    Ref<BrowseEmptyList> downloads_;
    Ref<UIBarButtonItem> sortButton_;
    CGFloat laidOutWidth_ = -1;
    bool laidOutForLargeText_ = false;
    PaletteInset paletteInset_;
};

} // namespace example
