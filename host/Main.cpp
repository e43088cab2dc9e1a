// The smallest host of CorvelUI: a player with one episode, a tab, and the mini player over the tab bar.
// Usage: minimal-host [--frames N | --window]

#include "CorvelUI/ContextActions/ContextActionsProvider.h"
#include "CorvelUI/Corvel/Player/ChapterResultsControllerProtocol.h"
#include "CorvelUI/Corvel/Player/PlaybackExtensions.h"
#include "CorvelUI/Corvel/Player/PlayerProtocol.h"
#include "CorvelUI/Shell/TabBarController.h"
#include "CorvelUI/Shell/Window.h"
#include "Platform/Device/HeadlessDevice.h"
#include "Platform/Device/WindowedDevice.h"
#include "Platform/Foundation/Bundle.h"
#include "Platform/Foundation/DispatchQueue.h"
#include "Platform/Media/Model/MPModelPodcastEpisode.h"
#include "Platform/Media/Playback/HVNPlayer.h"
#include "Platform/Media/Playback/MPAVRoutingController.h"
#include "Platform/UI/Application/UIApplication.h"
#include "Platform/UI/Application/UIScreen.h"
#include "Platform/UI/Controllers/UITabBarItem.h"
#include "Platform/UI/Scrolling/UIScrollView.h"

#include <cstring>
#include <string>

using namespace corvel;

/// What the screens ask of the host's player. This one is the system's podcast player, whose items the
/// screens show in full; it has no notes, video or sleep timer.
class Player : public PlayerProtocol {
public:
    const Ref<HVNPlayer> player =
        make<HVNPlayer>(HVNPlayerPath::App{.bundleID = systemOndrelBundleID, .displayName = "Ondrel"});

    Ref<HVNPlayerPath> metadataPlayerPath() const override { return player->playerPath(); }
    void selectRoute(const Ref<MPAVRoute>& route) override { MPAVRoutingController::setActiveRoute(route); }

    bool hasPreferredPlaybackRate() const override { return false; }
    float preferredPlaybackRate() const override { return 1; }
    PlayerPlaybackSpeed playbackSpeed(float) const override { return PlayerPlaybackSpeed::normal; }
    PlayerPlaybackSpeed nextPlaybackSpeed(PlayerPlaybackSpeed) const override {
        return PlayerPlaybackSpeed::normal;
    }

    std::optional<std::string> showNotesPlainText() const override { return std::nullopt; }
    std::optional<NSAttributedString> showNotesAttributedText() const override { return std::nullopt; }
    bool prefersShowNotesOverDescription() const override { return false; }

    DispatchQueue& artworkCatalogQueue() const override { return DispatchQueue::global(); }
    Ref<UIImage> podcastPlaceholderImage(CGSize) const override {
        return UIImage::named("Corvel-Artwork-Placeholder");
    }
    Ref<KDHVNVideoView> currentItemVideoView() const override { return nullptr; }
    Ref<VideoOverlayViewProtocol> videoOverlayView() override { return nullptr; }
    void startPictureInPicture() override {}

    bool isAutoStopTimerActive() const override { return false; }
    TimeInterval autoStopTimeRemaining() const override { return 0; }
};

/// No actions beyond the framework's own.
class ContextActions : public ContextActionsProvider {
public:
    std::vector<Ref<ContextAction>> topContextActions() const override { return {}; }
    std::vector<Ref<ContextAction>> scrollableContextActions() const override { return {}; }
    void performContextAction(PerformableContextActions, const Ref<ContextActionsConfiguration>&) override {}
};

/// The episode has no chapters.
class Chapters : public ChapterResultsControllerProtocol {
public:
    long numberOfItems() const override { return 0; }
    PlayerChapterInfo chapter(const IndexPath&) const override { return {}; }
};

/// The one tab: a long page that scrolls. The palette band with the mini player covers the tab's bottom
/// without taking it from the safe area, so the page insets its end by the band's height itself.
class Home : public UIViewController {
public:
    explicit Home(SorvaneTabController& tabs) : tabs_(weak(&tabs)) {}

protected:
    void viewDidLoad() override {
        page_->setContentSize({0, 2000});
        page_->setAutoresizingMask(UIViewAutoresizing::flexibleSize);
        view()->addSubview(page_);
        if (const Ref<SorvaneTabController> tabs = tabs_.lock())
            paletteChanges_ = tabs->observeKey(
                "paletteVisible", weakly(this, [](Home& self) { self.view()->setNeedsLayout(); }));
    }

    void viewDidLayoutSubviews() override {
        const Ref<SorvaneTabController> tabs = tabs_.lock();
        page_->setFrame(view()->bounds());
        page_->setContentInset({.bottom = tabs ? tabs->bottomInsetForPalette() : 0});
    }

private:
    const WeakRef<SorvaneTabController> tabs_;
    const Ref<UIScrollView> page_ = make<UIScrollView>();
    Subscription paletteChanges_;
};

int main(int argc, char** argv) {
    const bool isWindowed = argc == 2 && std::strcmp(argv[1], "--window") == 0;
    const int frames = argc == 3 && std::strcmp(argv[1], "--frames") == 0 ? std::stoi(argv[2]) : 120;

    // The texts and images that the screens show come from the host's bundle.
    Bundle::setMainBundle(make<Bundle>("minimal-host", HOST_RESOURCES));

    // A device before any window: a desktop window when asked for and possible, else headless.
    std::unique_ptr<WindowedDevice> windowed = isWindowed ? WindowedDevice::open("Minimal host") : nullptr;
    std::unique_ptr<HeadlessDevice> headless = windowed ? nullptr : std::make_unique<HeadlessDevice>();

    // The orientations the interface may take; without a list of its own the app takes all four. Full-screen
    // video turns a phone to landscape even where this list holds only portrait.
    UIApplication::shared().setSupportedInterfaceOrientations(UIInterfaceOrientationMask::allButUpsideDown);

    const auto player = make<Player>();
    player->player->setQueue({{make<MPModelPodcastEpisode>(
        MPModelContentItem::Basics{.title = "The First Episode", .duration = 1800})}});

    const auto tabs =
        make<TabBarController>(player, std::make_shared<ContextActions>(), std::make_shared<Chapters>());
    const auto home = make<Home>(*tabs);
    home->setTabBarItem(make<UITabBarItem>("Home", nullptr));
    tabs->setViewControllers({home});

    const auto window = make<Window>(UIScreen::main().bounds());
    window->setRootViewController(tabs);
    window->makeKeyAndVisible();

    player->player->play();
    if (windowed)
        windowed->run();
    else
        for (int frame = 0; frame < frames; ++frame)
            headless->step();
    return 0;
}
