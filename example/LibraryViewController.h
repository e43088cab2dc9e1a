#pragma once

#include "CorvelUI/Components/Cells/SongCell.h"
#include "CorvelUI/Components/OtherViews/InformativeView.h"
#include "CorvelUI/Components/OtherViews/TitleSectionHeaderView.h"
#include "CorvelUI/ContextActions/ContextActionsPresentationRegistration.h"
#include "Platform/UI/Collections/UICollectionView.h"
#include "Platform/UI/Collections/UICollectionViewTableLayout.h"
#include "Platform/UI/Controllers/UIViewController.h"

#include "PaletteInset.h"
#include "Podcasts.h"

#include <unordered_map>

namespace example {
using namespace corvel;

class ExamplePlayer;

/// Every episode of the library, a section for each podcast under its header, with a button that plays the
/// latest episode. A tap on an episode plays it, and its row shows that it plays. The downloaded episodes,
/// of which there are none, show as an empty state.
class LibraryViewController : public UIViewController,
                              public UICollectionViewDataSource,
                              public UICollectionViewDelegateTableLayout {
public:
    explicit LibraryViewController(Ref<ExamplePlayer> player) : player_(std::move(player)) {}

    UICollectionView& collectionView() const { return *collectionView_; }
    InformativeView& emptyView() const { return *emptyView_; }
    /// Holds the empty state, which scrolls where it is taller than the room between the bars.
    UIScrollView& emptyScrollView() const { return *emptyScrollView_; }
    /// The header above the list, whose button shows the downloaded episodes.
    TitleSectionHeaderView* topHeader() const;
    bool showsDownloadsOnly() const { return showsDownloadsOnly_; }
    void setShowsDownloadsOnly(bool downloadsOnly);

    /// Where an episode is listed.
    IndexPath indexPathOf(const Episode& episode) const;

    long numberOfSections(UICollectionView&) override;
    long numberOfItemsInSection(UICollectionView&, long section) override;
    Ref<UICollectionViewCell> cellForItemAtIndexPath(UICollectionView& view, const IndexPath& path) override;
    Ref<UICollectionReusableView> viewForSupplementaryElementOfKind(UICollectionView& view,
                                                                    const std::string& kind,
                                                                    const IndexPath& path) override;
    CGFloat heightForRowAtIndexPath(UICollectionView& view, UICollectionViewTableLayout&,
                                    const IndexPath& path) override;
    CGFloat heightForHeaderInSection(UICollectionView& view, UICollectionViewTableLayout&,
                                     long section) override;
    void didSelectItemAtIndexPath(UICollectionView& view, const IndexPath& path) override;

protected:
    void viewDidLoad() override;
    void init() override;
    void viewDidLayoutSubviews() override;
    void traitCollectionDidChange(const std::optional<UITraitCollection>& previous) override;

private:
    void configure(TitleSectionHeaderView& header, long section) const;
    void layOutEmptyState();
    void showPlaybackState();
    void playLatest();
    /// Has a press on an episode's row open the actions of the episode that the row shows at that moment.
    void registerForPresses(UICollectionViewCell& cell);

    const Ref<ExamplePlayer> player_;
    const Ref<Text::Drawing::Cache> textDrawingCache_ = make<Text::Drawing::Cache>();
    Ref<UICollectionView> collectionView_;
    /// Measures header heights without being shown.
    const Ref<TitleSectionHeaderView> sizingHeader_ = make<TitleSectionHeaderView>();
    const Ref<InformativeView> emptyView_ = make<InformativeView>();
    const Ref<UIScrollView> emptyScrollView_ = make<UIScrollView>();
    PaletteInset paletteInset_;
    bool showsDownloadsOnly_ = false;
    const Episode* shownEpisode_ = nullptr;
    VTUCorvelIndicatorPlaybackState shownState_ = VTUCorvelIndicatorPlaybackState::none;
    Subscription playerChanges_;
    /// One for each episode row ever made; rows live as long as the list.
    std::unordered_map<const UICollectionViewCell*, Ref<ContextActionsPresentationRegistration>>
        pressRegistrations_;
};

} // namespace example
