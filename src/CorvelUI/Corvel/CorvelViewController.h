#pragma once

#include "CorvelUI/Corvel/Player/ChapterResultsControllerProtocol.h"
#include "CorvelUI/Corvel/Screen/CorvelCollectionViewLayout.h"
#include "CorvelUI/Shell/Presentation/_UIPalettePresentationTransitioning.h"
#include "CorvelUI/Utilities/Namespace.h"
#include "Platform/Media/Playback/MPRequestResponseController.h"
#include "Platform/UI/Collections/UICollectionViewDataSource.h"
#include "Platform/UI/Controllers/UIViewController.h"
#include "Platform/UI/Controls/UIVisualEffectView.h"

#include <optional>

namespace platform {
class HVNPlayerResponseItem;
class MPModelMovie;
class MPModelPodcastEpisode;
class MPModelSong;
class MPModelTVEpisode;
} // namespace platform

namespace corvel {

namespace Text::Drawing {
class Cache;
}

class Binding;
class CorvelCollectionView;
class CorvelContentView;
class CorvelScrollingTipView;
class LyricsTextViewController;
class NotificationObserver;
class SongCell;
class SorvaneCorvelControlsViewController;
class TitleSectionHeaderView;

/// The now-playing screen: one list over a full-size background. The controls fill the header of its first
/// section; for an episode of the system player come sleep and share, the description, the show notes, the
/// chapters and what plays next. It loads the player's state from its presentation to its dismissal, and
/// each response rebuilds the list of sections. The list keeps no rows of its own: every answer is read
/// from the sections, the latest response, the chapters and the expanded settings. As a card it borrows the
/// mini player's artwork view while it is up, and gives it back as it goes down. Made anew for every
/// presentation; main thread only.
class CorvelViewController : public UIViewController,
                             public _UIPalettePresentationTransitioning,
                             public UICollectionViewDataSource,
                             public UICollectionViewDelegateCorvelLayout,
                             public MPRequestResponseControllerDelegate,
                             public ResultsControllerDelegate {
public:
    enum class Section { controls = 0, sleepShare, description, showNotes, chapters, upNext, queue };

    /// The tallest that the controls grow, on the largest screens.
    static constexpr CGFloat maximumControlsHeight = 768;
    /// How many items of the queue the request asks for once the first response is in.
    static constexpr long tracklistLength = 100;
    /// Below the queue, and at the top of the scroll indicator.
    static constexpr CGFloat listEndInset = 32;

    static constexpr char spacerReuseIdentifier[] = "SpacerCell";
    static constexpr char descriptionHeaderReuseIdentifier[] = "DescriptionHeader";
    static constexpr char showNotesHeaderReuseIdentifier[] = "ShowNotesHeader";
    static constexpr char queueHeaderReuseIdentifier[] = "QueueHeader";
    static constexpr char chapterHeaderReuseIdentifier[] = "ChapterHeader";

    /// Needs the host's objects in `CorvelDataProvider`.
    CorvelViewController();
    ~CorvelViewController() override;

    bool showsSleepShare() const { return true; }

    const Ref<UIVisualEffectView>& backgroundView() const { return backgroundView_; }
    const Ref<SorvaneCorvelControlsViewController>& controlsViewController() const {
        return controlsViewController_;
    }
    const Ref<CorvelCollectionView>& collectionView() const { return collectionView_; }
    const Ref<LyricsTextViewController>& descriptionTextViewController() const {
        return descriptionTextViewController_;
    }
    const Ref<LyricsTextViewController>& showNotesTextViewController() const {
        return showNotesTextViewController_;
    }
    const Ref<MPRequestResponseController>& playerRequestController() const {
        return playerRequestController_;
    }
    const std::vector<Section>& sections() const { return sections_; }
    const Ref<Text::Drawing::Cache>& textDrawingCache() const { return textDrawingCache_; }

    /// Whether the description's text is on screen.
    bool isDescriptionCellVisible() const;
    /// Tells the screen that the description's text may have come into sight or gone out of it. The screen
    /// keeps no state of it, so there is nothing to do.
    void updateLyricsVisibilityStatus();

    // MARK: Responses

    void controllerDefersResponseReplacement(MPRequestResponseController& controller,
                                             Block replacement) override;
    void applyResponseReplacement(const Block& replacement, MPRequestResponseController& controller);

    // MARK: Rows

    /// The queue item that a row of the up-next section stands for: row 0 is the one after the playing item.
    Ref<HVNPlayerResponseItem> tracklistItem(const IndexPath& indexPath) const;
    void configureQueueHeaderView(TitleSectionHeaderView& header) const;

    static void configureCell(SongCell& cell, const MPModelSong& song);
    static void configureCell(SongCell& cell, const MPModelPodcastEpisode& episode);
    static void configureCell(SongCell& cell, const MPModelTVEpisode& episode);
    static void configureCell(SongCell& cell, const MPModelMovie& movie);

    long numberOfSections(UICollectionView& view) override;
    long numberOfItemsInSection(UICollectionView& view, long section) override;
    Ref<UICollectionViewCell> cellForItemAtIndexPath(UICollectionView& view, const IndexPath& path) override;
    Ref<UICollectionReusableView> viewForSupplementaryElementOfKind(UICollectionView& view,
                                                                    const std::string& kind,
                                                                    const IndexPath& path) override;

    void resultsControllerDidChange(BaseResultsControllerProtocol& controller) override;

    // MARK: Selection, reordering and swipes

    /// A chapter seeks to its start, a queue row plays its item. The player's next response shows it.
    void didSelectItemAtIndexPath(UICollectionView& view, const IndexPath& path) override;
    void willDisplayCell(UICollectionView& view, UICollectionViewCell& cell, const IndexPath& path) override;
    bool canMoveItemAtIndexPath(UICollectionView& view, const IndexPath& path) override;
    IndexPath targetIndexPathForMoveFromItemAtIndexPath(UICollectionView& view, const IndexPath& original,
                                                        const IndexPath& proposed) override;
    void moveItemAtIndexPath(UICollectionView& view, const IndexPath& source,
                             const IndexPath& target) override;
    std::vector<Ref<UISwipeAction>> trailingSwipeActionsForRowAtIndexPath(UICollectionView& view,
                                                                          UICollectionViewTableLayout& layout,
                                                                          const IndexPath& path) override;

    // MARK: Heights and backgrounds

    CGFloat heightForHeaderInSection(UICollectionView& view, UICollectionViewTableLayout& layout,
                                     long section) override;
    CGFloat heightForRowAtIndexPath(UICollectionView& view, UICollectionViewTableLayout& layout,
                                    const IndexPath& path) override;
    UITableViewCellEditingStyle editingStyleForRowAtIndexPath(UICollectionView&, UICollectionViewTableLayout&,
                                                              const IndexPath&) override {
        return UITableViewCellEditingStyle::none;
    }
    std::optional<IndexPath>
    lastIndexPathForPrimaryBackgroundColor(UICollectionView& view,
                                           CorvelCollectionViewLayout& layout) override;
    UIColor secondaryBackgroundColorFor(UICollectionView& view) override;

    // MARK: Expandable sections

    bool descriptionExpanded() const;
    void setDescriptionExpanded(bool expanded);
    bool showNotesExpanded() const;
    void setShowNotesExpanded(bool expanded);
    bool chaptersExpanded() const;
    void setChaptersExpanded(bool expanded);

    /// Only the description, show notes and chapters have such headers.
    void configureExpandableHeaderView(TitleSectionHeaderView& header, Section section);
    void setExpanded(bool expanded, Section section, bool animated, Block completion = nullptr);

    // MARK: Scrolling feedback and the tip

    static constexpr TimeInterval scrollingTipAnimationDuration = 0.35;
    static constexpr TimeInterval chevronAnimationDuration = 0.25;
    static constexpr CGFloat scrollingTipHintFraction = 0.25, scrollingTipHintMaximum = 200;

    /// The chevron lies flat while the list is pulled down past its top, and the indicator moves with it.
    void scrollViewDidScroll(UIScrollView& scrollView) override;
    /// Once, until its done button is used: a tip over a dimmed screen, when nothing below the controls is
    /// in sight yet.
    void presentScrollingTipIfNeeded();
    void dismissScrollingTip();
    void scrollingTipDidAppear();
    const Ref<CorvelScrollingTipView>& scrollingTipView() const { return scrollingTipView_; }
    const Ref<UIView>& scrollingTipDimmingView() const { return scrollingTipDimmingView_; }

    // MARK: Card transitions

    /// The artwork's name in a transition, for the mini player's slot and for this screen's.
    static constexpr char artworkDonationIdentifier[] = "Artwork";
    /// The full-screen video's name for the same view.
    static constexpr char fullScreenDonationIdentifier[] = "FullScreen";

    /// The artwork view, for the mini player's or the full-screen video's slot.
    Ref<_UIPresentationDonationItem> donationItemForTarget(_UIPresentationDonationTarget& target) override;
    /// The controls' artwork slot.
    DonationTargets
    donationTargetsForTransitionContext(UIViewControllerContextTransitioning& context) override;
    /// The list slides up behind the flying artwork and fades in over a background that turns white, and the
    /// chevron follows; going down, all of it in reverse.
    void
    performAnimationsForTransitionContext(UIViewControllerContextTransitioning& context,
                                          const DonationItems& items,
                                          _UIPalettePresentationAnimationCoordinator& coordinator) override;
    /// A pull down of the list from its top closes the card.
    UIScrollView* scrollViewForDismissalInteraction() override;

    /// When the transition ends: kept by the other side, or taken back.
    void finishArtworkAdoption(bool adopted, const Ref<CorvelContentView>& artworkView);
    /// Before the view flies in.
    void prepareArtworkTarget(_UIPresentationDonationItem& item);

protected:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewDidAppear(bool animated) override;
    void viewDidDisappear(bool animated) override;
    void viewDidLayoutSubviews() override;

private:
    void registerReusableViews();
    /// After a change that the player refused: the rows go back to the order that it has.
    void reloadAfterFailure();
    void followPlayerPath();
    void textDrawingCacheDidInvalidate();
    std::optional<long> firstIndex(Section section) const;
    Ref<UICollectionViewCell> spacerCell(UICollectionView& view, const IndexPath& path) const;
    /// The template header of `section`, made on first use.
    TitleSectionHeaderView& sizingHeader(Section section);
    CGFloat measuredHeaderHeight(Section section, UICollectionView& view);
    /// What the controls header is high in a list of `listSize`, before the upper bound.
    CGFloat controlsHeight(CGSize listSize) const;
    static bool isExpanded(Section section);
    static void storeExpanded(bool expanded, Section section);

    const Ref<UIVisualEffectView> backgroundView_;
    Ref<SorvaneCorvelControlsViewController> controlsViewController_;
    Ref<CorvelCollectionView> collectionView_;
    Ref<LyricsTextViewController> descriptionTextViewController_;
    Ref<LyricsTextViewController> showNotesTextViewController_;
    const Ref<ChapterResultsControllerProtocol> chapterResultsController_;
    std::vector<Ref<Binding>> bindings_;
    const Ref<MPRequestResponseController> playerRequestController_;
    std::vector<Section> sections_{Section::controls, Section::upNext};
    Ref<TitleSectionHeaderView> descriptionHeaderSizingView_;
    Ref<TitleSectionHeaderView> showNotesHeaderSizingView_;
    Ref<TitleSectionHeaderView> queueHeaderSizingView_;
    Ref<TitleSectionHeaderView> chapterHeaderSizingView_;
    const Ref<Text::Drawing::Cache> textDrawingCache_;
    Ref<NotificationObserver> textDrawingCacheObserver_;
    bool viewDidAppearOnce_ = false;
    Ref<CorvelScrollingTipView> scrollingTipView_;
    Ref<UIView> scrollingTipDimmingView_;
};

} // namespace corvel
