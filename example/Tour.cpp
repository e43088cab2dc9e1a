#include "Tour.h"

#include "CorvelUI/Components/CompositeCollectionView/CompositeCollectionView.h"
#include "CorvelUI/ContextActions/ContextActionsHUDViewController.h"
#include "CorvelUI/ContextActions/ContextActionsViewController.h"
#include "CorvelUI/Corvel/Content/CorvelContentView.h"
#include "CorvelUI/Corvel/Controls/CorvelQueueControlsView.h"
#include "CorvelUI/Corvel/Controls/PlayerTimeControl.h"
#include "CorvelUI/Corvel/Controls/SorvaneCorvelControlsViewController.h"
#include "CorvelUI/Corvel/CorvelCollectionView.h"
#include "CorvelUI/Corvel/CorvelViewController.h"
#include "CorvelUI/Corvel/MiniPlayer/MiniPlayerViewController.h"
#include "CorvelUI/Corvel/Screen/CorvelScrollingTipView.h"
#include "CorvelUI/Corvel/Screen/LyricsViewController.h"
#include "CorvelUI/Corvel/Transport/CorvelTransportButton.h"
#include "CorvelUI/Shell/TabBarController.h"
#include "CorvelUI/Shell/Window.h"
#include "Platform/Device/HeadlessDevice.h"
#include "Platform/Media/Playback/HVNPlayer.h"
#include "Platform/UI/Application/UIApplication.h"
#include "Platform/UI/Controllers/UINavigationBar.h"
#include "Platform/UI/Controllers/UINavigationController.h"
#include "Platform/UI/Controls/UIButton.h"
#include "Platform/UI/Presentation/UIDefaultTransitionAnimator.h"

#include "BrowseViewController.h"
#include "ExamplePlayer.h"
#include "ExampleVideo.h"
#include "LibraryViewController.h"
#include "SampleApp.h"

#include <fmt/format.h>

namespace example {
namespace {

const UIView* buttonTitled(const UIView& view, const std::string& title) {
    if (const auto* button = dynamic_cast<const UIButton*>(&view);
        button && !view.isHidden() && button->titleForState(UIControlState::normal) == title)
        return &view;
    for (const Ref<UIView>& subview : view.subviews())
        if (const UIView* button = buttonTitled(*subview, title))
            return button;
    return nullptr;
}

const UIView* labelTitled(const UIView& view, const std::string& text) {
    if (const auto* label = dynamic_cast<const UILabel*>(&view); label && label->text() == text)
        return &view;
    for (const Ref<UIView>& subview : view.subviews())
        if (const UIView* found = labelTitled(*subview, text))
            return found;
    return nullptr;
}

class Tour {
public:
    explicit Tour(std::filesystem::path folder) : folder_(std::move(folder)) {}

    bool take() {
        return openLibrary() && showDownloads() && showAllAgain() && playEpisode() && scrollToEnd() &&
               pauseFromMiniPlayer() && openControls() && scrub() && openMoreSheet() && playNextFromSheet() &&
               showNotes() && showSleepTimer() && showQueue() && showLyrics() && showLargeText() &&
               showRightToLeft() && showChapters() && showVideo() && closeCard() && pressLibraryRow() &&
               openBrowse() && scrollBrowseToEnd() && openSortOptions();
    }

private:
    bool openLibrary() {
        // The mini player hears of the player a moment after it appears.
        device_.advance(MiniPlayerViewController::playerPathChangeDelay + 0.1);
        return stop("library-start", [&] { return !library().collectionView().visibleCells().empty(); });
    }

    /// A tap on the second episode plays it, and its row shows that it does.
    bool playEpisode() {
        const Episode& episode = podcasts().front().episodes[1];
        const IndexPath path = library().indexPathOf(episode);
        // Where the text is large the row may lie below the screen at first.
        if (!isOnScreen(library().collectionView().cellForItemAtIndexPath(path).get())) {
            library().collectionView().scrollToItemAtIndexPath(
                path, UICollectionViewScrollPosition::centeredVertically, false);
            device_.settle();
        }
        UICollectionViewCell* cell = library().collectionView().cellForItemAtIndexPath(path).get();
        if (!cell)
            return stop("library", [] { return false; });
        device_.tap(*cell);
        return stop("library", [&] {
            const auto* row =
                dynamic_cast<SongCell*>(library().collectionView().cellForItemAtIndexPath(path).get());
            return app_.player().currentEpisode() == &episode &&
                   app_.player().player()->state() == HVNPlayerState::playing && row &&
                   row->corvelIndicatorView() && row->corvelIndicatorView()->superview();
        });
    }

    bool scrollToEnd() {
        const CGRect screen = app_.window().bounds();
        const UIScrollView& list = library().collectionView();
        const auto isAtEnd = [&] {
            return list.contentOffset() == list.clampedContentOffset({0, greatestFiniteLength});
        };
        for (int flings = 0; flings < 10 && !isAtEnd(); ++flings) {
            device_.drag({screen.midX(), screen.height() * 0.7}, {screen.midX(), screen.height() * 0.3}, 0.12,
                         HeadlessDevice::Release::whileMoving);
            device_.settle();
        }
        return stop("library-end", isAtEnd);
    }

    /// The header's button shows the downloaded episodes, of which there are none.
    bool showDownloads() {
        TitleSectionHeaderView* header = library().topHeader();
        if (!isOnScreen(header ? header->accessibilitySystemStyleButton() : nullptr)) {
            UIScrollView& list = library().collectionView();
            list.setContentOffset({0, -list.adjustedContentInset().top});
            device_.settle();
            header = library().topHeader();
        }
        if (!header || !header->accessibilitySystemStyleButton())
            return stop("empty", [] { return false; });
        device_.tap(*header->accessibilitySystemStyleButton());
        return stop("empty", [&] {
            return library().showsDownloadsOnly() && !library().emptyScrollView().isHidden();
        });
    }

    bool showAllAgain() {
        // Where the text is large the button may lie below the room between the bars, as far as a person
        // scrolls to bring it up.
        UIScrollView& scroller = library().emptyScrollView();
        const UIView& button = library().emptyView().actionButton();
        const CGFloat buttonEnd = button.convertRectToView(button.bounds(), &scroller).maxY();
        const CGFloat roomEnd = scroller.bounds().height() - scroller.contentInset().bottom;
        if (buttonEnd - scroller.contentOffset().y > roomEnd) {
            scroller.setContentOffset(scroller.clampedContentOffset({0, buttonEnd - roomEnd}));
            device_.settle();
        }
        device_.tap(button);
        return stop("library-again", [&] { return !library().showsDownloadsOnly(); });
    }

    bool pauseFromMiniPlayer() {
        device_.tap(*app_.tabs().miniPlayerViewController()->playPauseButton());
        return stop("mini-player",
                    [&] { return app_.player().player()->state() != HVNPlayerState::playing; });
    }

    bool openBrowse() {
        app_.tabs().setSelectedIndex(1);
        BrowseViewController& browse = app_.browse();
        return stop("browse", [&] {
            return browse.isViewLoaded() && browse.collectionView() &&
                   !browse.collectionView()->visibleCells().empty() && browse.shelf().shelfView();
        });
    }

    bool scrollBrowseToEnd() {
        UIScrollView& composite = *app_.browse().collectionView();
        composite.setContentOffsetAnimated(composite.clampedContentOffset({0, greatestFiniteLength}), true);
        return stop("browse-end", [&] {
            return composite.contentOffset() == composite.clampedContentOffset({0, greatestFiniteLength});
        });
    }

    bool openSortOptions() {
        if (const UIView* button =
                buttonTitled(app_.browse().navigationController()->navigationBar(), "Sort"))
            device_.tap(*button);
        return stop("browse-sort", [&] { return app_.tabs().presentedViewController() != nullptr; });
    }

    bool openControls() { return openCard() && showTip() && restOnCard() && playOnCard(); }

    /// A tap on the mini player's artwork: the same artwork flies up into the card, which rises under it.
    bool openCard() {
        MiniPlayerViewController& mini = *app_.tabs().miniPlayerViewController();
        const Ref<CorvelContentView> artwork = mini.artworkView();
        if (!artwork)
            return stop("card-opening", [] { return false; });
        device_.tap(*artwork);
        // About a third of the way up.
        device_.advance(0.12);
        const bool flies = snap("card-opening", [&] {
            return app_.nowPlaying() && artwork->superview() && artwork->superview() != mini.view().get();
        });
        return flies;
    }

    /// Once the tip is gone, the card at rest; on the tablet it stands at the side.
    bool restOnCard() {
        const UITraitCollection& traits = app_.tabs().traitCollection();
        const bool isSidePanel = traits.horizontalSizeClass == UIUserInterfaceSizeClass::regular &&
                                 traits.userInterfaceIdiom == UIUserInterfaceIdiom::pad;
        return stop(isSidePanel ? "side-panel" : "card-paused", [&] {
            return controls().artworkView() &&
                   controls().artworkView()->superview() == controls().view().get() &&
                   app_.player().player()->state() != HVNPlayerState::playing;
        });
    }

    /// The card's own play button, with the artwork grown to its playing size.
    bool playOnCard() {
        device_.tap(*controls().playPauseStopButton());
        device_.advance(1);
        return stop("card", [&] { return app_.player().player()->state() == HVNPlayerState::playing; });
    }

    /// A pull down of the list from its top closes the card, and the artwork lands in the mini player again.
    bool closeCard() {
        // On the tablet the card is a panel at the side.
        const CGPoint from{device_.centerOf(*app_.nowPlaying()->collectionView()).x,
                           app_.window().bounds().height() * 0.55};
        device_.drag(from, {from.x, from.y + 200}, 0.3);
        return stop("card-closed", [&] {
            MiniPlayerViewController& mini = *app_.tabs().miniPlayerViewController();
            return !app_.nowPlaying() && mini.artworkView() &&
                   mini.artworkView()->superview() == mini.view().get();
        });
    }

    /// The first screen of a new install offers its tip, until its button is pressed. Taken once the tip has
    /// come up and the list has moved to hint at what lies below.
    bool showTip() {
        device_.advance(1);
        const UIScrollView& list = *app_.nowPlaying()->collectionView();
        const bool reached = stop("tip", [&] {
            const CGFloat hint = std::min<CGFloat>(
                std::floor(list.contentSize().height * CorvelViewController::scrollingTipHintFraction),
                CorvelViewController::scrollingTipHintMaximum);
            return app_.nowPlaying()->scrollingTipView() && !list.isDecelerating() &&
                   std::abs(list.contentOffset().y - list.clampedContentOffset({0, hint}).y) < 0.5;
        });
        if (const auto& tip = app_.nowPlaying()->scrollingTipView())
            device_.tap(tip->doneButton());
        device_.advance(1);
        device_.settle();
        return reached && !app_.nowPlaying()->scrollingTipView();
    }

    /// Holds the knob a finger's breadth below the track, where scrubbing goes at half speed.
    bool scrub() {
        const PlayerTimeControl& time = *controls().timeControl();
        const CGPoint knob = time.knobView()->convertPointToView(time.knobView()->bounds().center(), nullptr);
        device_.touchDown(knob);
        device_.advance(0.3);
        device_.slide({knob.x + 40, knob.y + 110}, 0.3);
        device_.settle();
        const bool isScrubbing = controls().timeControlScrubSpeed() == MPDetailScrubSpeed::halfSpeed;
        const bool reached = stop("scrubbing", [&] { return isScrubbing; });
        device_.touchUp();
        return reached;
    }

    /// The more button's sheet: at the bottom of the screen, or a popover at the button in a wide window.
    bool openMoreSheet() {
        device_.tap(*controls().contextButton());
        device_.settle();
        auto* sheet = dynamic_cast<ContextActionsViewController*>(topmostPresented());
        const bool isPopover = sheet && sheet->_isInPopoverPresentation();
        return stop(isPopover ? "popover" : "sheet",
                    [&] { return sheet && labelTitled(*sheet->view(), "Play Next"); });
    }

    /// Taken while the confirmation stays, before it fades.
    bool playNextFromSheet() {
        UIViewController* sheet = topmostPresented();
        const UIView* row = sheet ? labelTitled(*sheet->view(), "Play Next") : nullptr;
        if (row)
            device_.tap(*row);
        device_.advance(UIDefaultTransitionAnimator::duration +
                        ContextActionsHUDViewController::appearDuration + 0.5);
        return snap("overlay", [&] { return row && UIApplication::shared().windows().size() > 1; });
    }

    /// A firm press on a row of the library grows the preview where the screen measures force; elsewhere a
    /// long press opens the sheet.
    bool pressLibraryRow() {
        // Where the text is large the end of the library may hold only the shows without episodes, or an
        // episode's row only partly: the first episode's row is brought to the middle.
        const IndexPath path = library().indexPathOf(podcasts().front().episodes.front());
        library().collectionView().scrollToItemAtIndexPath(
            path, UICollectionViewScrollPosition::centeredVertically, false);
        device_.settle();
        const UICollectionViewCell* row = library().collectionView().cellForItemAtIndexPath(path).get();
        if (!row)
            return snap("preview", [] { return false; });
        const CGPoint point = device_.centerOf(*row);
        device_.touchDown(point);
        const bool measuresForce = DeviceProfile::current()->hasForceTouch;
        if (measuresForce)
            device_.touchPress(2.6);
        else
            // Past the press's delay, and long enough for the sheet to have come fully into place.
            device_.advance(0.7 + UIDefaultTransitionAnimator::duration);
        const bool reached =
            snap("preview", [&] { return app_.tabs().presentedViewController() != nullptr; });
        if (measuresForce)
            device_.touchPress(4);
        device_.touchUp();
        device_.settle();
        if (UIViewController* sheet = app_.tabs().presentedViewController())
            sheet->dismissViewControllerAnimated(false);
        device_.settle();
        return reached;
    }

    /// Below the controls: sleep and share, then the episode's texts.
    bool showNotes() {
        CorvelViewController& screen = *app_.nowPlaying();
        UICollectionView& list = *screen.collectionView();
        screen.setShowNotesExpanded(true);
        list.setContentOffset({0, list.bounds().height() * 0.8});
        const bool reached = stop("notes", [&] { return screen.sections().size() > 2; });
        screen.setShowNotesExpanded(false);
        return reached;
    }

    /// The sleep button's choices, at the bottom of the screen or a popover at the button; put away unchosen.
    bool showSleepTimer() {
        UIButton& sleep = *controls().queueControlsView()->sleepButton();
        UICollectionView& list = *app_.nowPlaying()->collectionView();
        const CGRect button = sleep.convertRectToView(sleep.bounds(), &list);
        list.setContentOffset(list.clampedContentOffset({0, button.midY() - list.bounds().height() / 2}));
        device_.settle();
        device_.tap(sleep);
        const bool reached = stop("sleep-timer", [&] {
            UIViewController* sheet = topmostPresented();
            return sheet && labelTitled(*sheet->view(), "15 Minutes");
        });
        if (UIViewController* sheet = topmostPresented(); sheet && sheet != app_.nowPlaying())
            sheet->dismissViewControllerAnimated(false);
        device_.settle();
        return reached;
    }

    /// The end of the list, and back to the top, where the controls close the screen.
    bool showQueue() {
        UICollectionView& list = *app_.nowPlaying()->collectionView();
        list.setContentOffset({0, std::max<CGFloat>(0, list.contentSize().height - list.bounds().height() +
                                                           list.contentInset().bottom)});
        const bool reached = stop("queue", [&] {
            const auto& sections = app_.nowPlaying()->sections();
            return std::ranges::find(sections, CorvelViewController::Section::queue) != sections.end();
        });
        list.setContentOffset({0, 0});
        device_.settle();
        return reached;
    }

    /// The playing episode ends with a song: the more button's sheet offers its words.
    bool showLyrics() {
        device_.tap(*controls().contextButton());
        device_.settle();
        UIViewController* sheet = topmostPresented();
        if (const UIView* row = sheet ? labelTitled(*sheet->view(), "Lyrics") : nullptr)
            device_.tap(*row);
        const auto lyricsBar = [&] { return dynamic_cast<UINavigationController*>(topmostPresented()); };
        const bool reached = stop("lyrics", [&] {
            return lyricsBar() && !lyricsBar()->viewControllers().empty() &&
                   dynamic_cast<LyricsViewController*>(lyricsBar()->viewControllers().back().get());
        });
        if (UINavigationController* bar = lyricsBar())
            if (const UIView* done = buttonTitled(bar->navigationBar(), "Done"))
                device_.tap(*done);
        device_.settle();
        return reached && topmostPresented() == app_.nowPlaying();
    }

    /// The list below the controls, in a text size or a direction that the person chose.
    bool showScreenIn(const std::string& name, const std::function<void(DeviceProfile&)>& setting) {
        const DeviceProfile before = *DeviceProfile::current();
        DeviceProfile::update(setting);
        UICollectionView& list = *app_.nowPlaying()->collectionView();
        list.setContentOffset({0, list.bounds().height() * 0.8});
        const DeviceProfile chosen = *DeviceProfile::current();
        const bool reached = stop(name, [&] {
            const UITraitCollection& traits = list.traitCollection();
            return traits.preferredContentSizeCategory == chosen.contentSizeCategory &&
                   traits.layoutDirection == chosen.layoutDirection;
        });
        DeviceProfile::setCurrent(before);
        list.setContentOffset({0, 0});
        device_.settle();
        return reached;
    }

    bool showLargeText() {
        return showScreenIn("large-text", [](DeviceProfile& profile) {
            profile.contentSizeCategory = UIContentSizeCategory::accessibilityExtraExtraExtraLarge;
        });
    }

    bool showRightToLeft() {
        return showScreenIn("right-to-left", [](DeviceProfile& profile) {
            profile.layoutDirection = UIUserInterfaceLayoutDirection::rightToLeft;
        });
    }

    /// A tap on a queue row plays that episode, whose chapters the header's button then shows.
    bool showChapters() {
        CorvelViewController& screen = *app_.nowPlaying();
        UICollectionView& list = *screen.collectionView();
        const Episode& episode = podcasts()[1].episodes[0];
        const auto& sections = screen.sections();
        const long queue =
            std::ranges::find(sections, CorvelViewController::Section::queue) - sections.begin();
        for (long row = 0; queue < std::ssize(sections) && row < list.numberOfItemsInSection(queue); ++row) {
            list.scrollToItemAtIndexPath({queue, row}, UICollectionViewScrollPosition::centeredVertically,
                                         false);
            device_.settle();
            const auto* cell = dynamic_cast<const SongCell*>(list.cellForItemAtIndexPath({queue, row}).get());
            if (cell && cell->title() == episode.title) {
                device_.tap(*cell);
                break;
            }
        }
        device_.settle();
        if (app_.player().currentEpisode() != &episode)
            return stop("chapters", [] { return false; });

        const long chapters =
            std::ranges::find(sections, CorvelViewController::Section::chapters) - sections.begin();
        if (chapters < std::ssize(sections)) {
            const auto header = list.layoutAttributesForSupplementaryElementOfKind(
                UICollectionElementKindSectionHeader, IndexPath::forItem(0, chapters));
            if (header)
                list.setContentOffset(
                    list.clampedContentOffset({0, header->frame.minY() - list.bounds().height() / 6}));
            device_.settle();
            const auto* view = dynamic_cast<const TitleSectionHeaderView*>(
                list.supplementaryViewForElementKind(UICollectionElementKindSectionHeader,
                                                     IndexPath::forItem(0, chapters))
                    .get());
            if (view && view->accessibilitySystemStyleButton())
                device_.tap(*view->accessibilitySystemStyleButton());
        }
        const bool reached = stop("chapters", [&] {
            return chapters < std::ssize(screen.sections()) &&
                   list.numberOfItemsInSection(chapters) == std::ssize(episode.chapters) &&
                   list.cellForItemAtIndexPath({chapters, 0});
        });
        screen.setChaptersExpanded(false);
        list.setContentOffset({0, 0});
        device_.settle();
        return reached;
    }

    /// The loom episode plays in place of the artwork; a tap opens it full screen, on its side, with the
    /// overlay up. Done brings the screen back as it was, and the earlier episode plays again.
    bool showVideo() {
        ExamplePlayer& player = app_.player();
        const Episode* before = player.currentEpisode();
        const bool wasPlaying = player.player()->state() == HVNPlayerState::playing;
        const Episode* loom = nullptr;
        for (const Podcast& podcast : podcasts())
            for (const Episode& episode : podcast.episodes)
                if (episode.isVideo)
                    loom = &episode;
        if (!loom || !before)
            return false;
        player.playEpisode(*loom);
        device_.advance(ExampleVideoView::portraitDuration * 0.6);
        const bool inControls = stop("video-controls", [&] {
            const auto& artwork = controls().artworkView();
            return artwork && artwork->videoView() && artwork->videoView()->window();
        });
        device_.tap(*controls().artworkView());
        // Once full screen has come in, and long before the overlay hides itself.
        device_.settle();
        const bool reached = snap("video", [&] {
            return controls().fullscreenVideoViewController() &&
                   UIApplication::shared().interfaceOrientation() != UIInterfaceOrientation::portrait;
        });
        const UIView* done = buttonTitled(app_.window(), "Done");
        if (!done) {
            device_.tap(app_.window().bounds().center());
            device_.advance(1);
            done = buttonTitled(app_.window(), "Done");
        }
        if (done)
            device_.tap(*done);
        device_.advance(1);
        const bool closed = !controls().fullscreenVideoViewController() && controls().artworkView() &&
                            controls().artworkView()->window();
        if (!closed)
            fmt::print(stderr, "The video did not close from its Done button\n");
        player.playEpisode(*before);
        if (!wasPlaying)
            player.player()->pause();
        device_.settle();
        return inControls && reached && closed;
    }

    SorvaneCorvelControlsViewController& controls() const {
        return *app_.nowPlaying()->controlsViewController();
    }

    /// Wholly inside the window, and so for a person to tap.
    bool isOnScreen(const UIView* view) const {
        if (!view || !view->window())
            return false;
        const CGRect frame = view->convertRectToView(view->bounds(), nullptr);
        const UIView& list = library().collectionView();
        const CGRect visible =
            list.convertRectToView(list.bounds(), nullptr)
                .inset(UIEdgeInsets{list.safeAreaInsets().top, 0, list.safeAreaInsets().bottom, 0});
        return visible.contains(frame);
    }

    /// The controller presented last, over everything else.
    UIViewController* topmostPresented() const {
        UIViewController* top = app_.tabs().presentedViewController();
        while (top && top->presentedViewController())
            top = top->presentedViewController();
        return top;
    }

    /// Lets things come to rest and takes the picture, also of a stop that was missed.
    bool stop(const std::string& name, const std::function<bool()>& isReached) {
        device_.settle();
        return snap(name, isReached);
    }

    /// Takes the picture as things are.
    bool snap(const std::string& name, const std::function<bool()>& isReached) {
        const std::filesystem::path picture = folder_ / (name + ".png");
        const char* failure = !device_.savePNG(picture) ? "could not be written"
                              : !isReached()            ? "was not reached"
                                                        : nullptr;
        if (failure)
            fmt::print(stderr, "{} {}\n", picture.string(), failure);
        else
            fmt::print("{}\n", picture.string());
        return !failure;
    }

    LibraryViewController& library() const { return app_.library(); }

    const std::filesystem::path folder_;
    const ScratchSettings settings_;
    HeadlessDevice device_;
    const SampleApp app_;
};

} // namespace

bool takeTour(const std::filesystem::path& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    return Tour(folder).take();
}

} // namespace example
