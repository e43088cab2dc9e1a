// A seeded monkey. It drives the example on the headless device with random touches, device changes and
// trouble from the player and its artwork, and whenever things come to rest checks that the app still holds
// together. Everything it does follows from the seed and the stepped clock, so a failure names its seed and
// event, and the same command line replays it exactly.

#include "CorvelUI/Corvel/Content/CorvelContentView.h"
#include "CorvelUI/Corvel/Controls/CorvelQueueControlsView.h"
#include "CorvelUI/Corvel/Controls/SorvaneCorvelControlsViewController.h"
#include "CorvelUI/Corvel/CorvelCollectionView.h"
#include "CorvelUI/Corvel/CorvelViewController.h"
#include "CorvelUI/Corvel/MiniPlayer/MiniPlayerViewController.h"
#include "CorvelUI/Corvel/Player/KDHVNVideoView.h"
#include "CorvelUI/Corvel/Video/SorvaneCorvelFullScreenVideoViewController.h"
#include "CorvelUI/Shell/TabBarController.h"
#include "CorvelUI/Shell/Window.h"
#include "Platform/Device/HeadlessDevice.h"
#include "Platform/Graphics/DeviceProfile.h"
#include "Platform/Media/Model/MPArtworkCatalog.h"
#include "Platform/Media/Model/MPModelPodcastEpisode.h"
#include "Platform/Media/Model/MPModelVideo.h"
#include "Platform/Media/Playback/HVNPlayer.h"
#include "Platform/Media/Playback/HVNPlayerResponseItem.h"
#include "Platform/Media/Playback/MPAVRoute.h"
#include "Platform/Media/Playback/MPAVRoutingController.h"
#include "Platform/Media/Widgets/MPButton.h"
#include "Platform/UI/Application/UIApplication.h"
#include "Platform/UI/Application/UIDevice.h"
#include "Platform/UI/Application/UIScreen.h"
#include "Platform/UI/Application/UIWindow.h"
#include "Platform/UI/Collections/UICollectionViewCell.h"
#include "Platform/UI/Controls/UIButton.h"
#include "Platform/UI/Controls/UIControl.h"

#include "ExamplePlayer.h"
#include "ExampleVideo.h"
#include "Podcasts.h"
#include "SampleApp.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <filesystem>

using namespace platform;
using namespace corvel;

namespace {

/// A small generator whose sequence is fixed by the seed alone, whatever the standard library.
class Random {
public:
    explicit Random(std::uint64_t seed) : state_(seed) {}

    // One SplitMix64 step: the state moves on by a fixed odd number, and the result is stirred
    // from it by shifts and multiplications. Unsigned arithmetic wraps by definition, so the
    // sequence is the same everywhere. Each call uses up one draw, so adding or removing a draw
    // anywhere changes all that follows for the same seed.
    std::uint64_t next() {
        std::uint64_t z = (state_ += 0x9e3779b97f4a7c15);
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9;
        z = (z ^ (z >> 27)) * 0x94d049bb133111eb;
        return z ^ (z >> 31);
    }
    /// In [0, count).
    size_t below(size_t count) { return count == 0 ? 0 : next() % count; }
    /// In [low, high).
    double between(double low, double high) { return low + (high - low) * unit(); }
    // Keeps the upper 53 bits, as many as a double holds exactly, and scales them by 2 to the
    // power of -53. The result can be 0 but never 1; a shifted value of 2 to the power of 52 gives
    // 0.5.
    double unit() { return static_cast<double>(next() >> 11) * 0x1.0p-53; }
    // A probability of 0 never comes true and 1 always does, since unit() stays below 1.
    bool chance(double probability) { return unit() < probability; }
    template <class T>
    const T& pick(const std::vector<T>& items) {
        // The list must not be empty: below(0) answers 0, and there would be no such element. The
        // reference is good only as long as the caller's list.
        return items[below(items.size())];
    }

private:
    std::uint64_t state_;
};

// Thrown by require() and caught in run(). It does not derive from std::exception, so a handler
// for that type would not take it.
struct Failure {
    std::string what;
};

// The message is built before the call even when the condition holds, so whatever goes into it
// must be valid in both cases.
void require(bool condition, const std::string& what) {
    if (!condition)
        throw Failure{what};
}

// Visits the view before its subviews, and these from back to front. Hidden views are visited too.
void forEachView(const UIView& view, const std::function<void(const UIView&)>& visit) {
    visit(view);
    for (const Ref<UIView>& subview : view.subviews())
        forEachView(*subview, visit);
}

void forEachWindowView(const std::function<void(const UIView&)>& visit) {
    for (const Ref<UIWindow>& window : UIApplication::shared().windows())
        forEachView(*window, visit);
}

// Rejects infinities as well as NaN, in the offsets as well as in the scaling and rotation.
bool isFinite(const CGAffineTransform& t) {
    return std::isfinite(t.a) && std::isfinite(t.b) && std::isfinite(t.c) && std::isfinite(t.d) &&
           std::isfinite(t.tx) && std::isfinite(t.ty);
}

/// Whether a finger could reach the view: shown, taking touches, and on the screen.
bool isReachable(const UIView& view) {
    // One hidden, transparent or disabled ancestor is enough to keep touches from the view, so the
    // walk goes all the way up.
    for (const UIView* v = &view; v; v = v->superview())
        if (v->isHidden() || v->alpha() < 0.01 || !v->isUserInteractionEnabled())
            return false;
    // Only the centre counts, as that is where target() aims. Views lying in front are not
    // considered, so a tap may still land on something else.
    const CGRect screen = UIScreen::main().bounds();
    return screen.contains(HeadlessDevice::centerOf(view));
}

// Controls, cells and anything with a gesture recognizer; plain containers and labels are left to
// the touches that land anywhere.
bool isTouchable(const UIView& view) {
    return dynamic_cast<const UIControl*>(&view) || dynamic_cast<const UICollectionViewCell*>(&view) ||
           !view.gestureRecognizers().empty();
}

/// Artwork that arrives late, never, or as bytes that are no picture.
enum class ArtworkTrouble { slow, missing, corrupt, silent };

// The trouble starts only when the catalog is asked for its data. The noise names the catalog and
// shapes its delay or its bytes, so the same noise always brings the same trouble.
Ref<MPArtworkCatalog> troubledCatalog(ArtworkTrouble trouble, std::uint64_t noise) {
    return make<MPArtworkCatalog>(
        fmt::format("monkey-{}", noise), [trouble, noise](MPArtworkCatalog::DataHandler handler) {
            switch (trouble) {
            case ArtworkTrouble::slow:
                // The delay runs from 1.5 to 4.4 seconds in tenths: noise ending in a remainder of
                // 17 gives 3.2. The handler is captured by value because it is called long after
                // this function has returned.
                DispatchQueue::main().asyncAfter(1.5 + static_cast<double>(noise % 30) / 10, [handler] {
                    handler(R"(<svg xmlns="http://www.w3.org/2000/svg" width="8" height="8">)"
                            R"(<rect width="8" height="8" fill="#3a7"/></svg>)");
                });
                return;
            case ArtworkTrouble::missing:
                // Answers at once, before the request returns, that there is no data.
                handler(std::nullopt);
                return;
            case ArtworkTrouble::corrupt: {
                // Starts with the PNG signature, so the data passes for a picture at first sight
                // and fails only further in.
                std::string bytes = "\x89PNG\r\n\x1a\n";
                // Appends 64 bytes, each the top byte of a number stepped on from the noise. No
                // draw is taken from the generator here, so the moment at which the artwork is
                // requested does not shift the events.
                for (std::uint64_t i = 0, n = noise; i < 64; ++i, n = n * 6364136223846793005 + 1)
                    bytes.push_back(static_cast<char>(n >> 56));
                handler(bytes);
                return;
            }
            case ArtworkTrouble::silent:
                // The handler is never called, so whoever waits for this artwork goes on waiting.
                return;
            }
        });
}

// Makes an item whose only oddity is its artwork. Everything random about it is drawn here, except
// that the catalog itself is made when the item's artwork function is called.
HVNQueueItem troubledItem(Random& random) {
    // The number has to match the count of enumerators in ArtworkTrouble; a new kind is not drawn
    // until it is raised.
    const auto trouble = static_cast<ArtworkTrouble>(random.below(4));
    const std::uint64_t noise = random.next();
    MPModelContentItem::Basics basics{
        .title = fmt::format("Troubled artwork {}", noise % 1000),
        .duration = random.between(5, 600),
        .artwork = [trouble, noise] { return troubledCatalog(trouble, noise); }};
    HVNQueueItem item{.isLive = random.chance(0.1)};
    // Three in ten are movies, the others podcast episodes. The basics are moved in just one of
    // the two branches, as the first one returns.
    if (random.chance(0.3)) {
        item.content = make<MPModelMovie>(std::move(basics));
        return item;
    }
    item.content = make<MPModelPodcastEpisode>(
        std::move(basics), MPModelPodcastEpisode::Details{
                               .podcast = make<MPModelPodcast>("Monkey Business", MPModelPodcast::Details{}),
                               .descriptionText = "Brought by the monkey."});
    return item;
}

// Alternates between acting and checking. Actions and checks draw from the same generator, so a
// check added, removed or skipped changes the events after it for a given seed.
class Monkey {
public:
    Monkey(std::uint64_t seed, bool verbose, std::filesystem::path picture)
        : random_(seed), verbose_(verbose), picture_(std::move(picture)) {}

    /// Answers the number of the event that failed, or none.
    std::optional<long> run(long events) {
        // The mini player hears of the player a moment after it appears.
        device_.advance(MiniPlayerViewController::playerPathChangeDelay + 0.1);
        device_.settle();
        long event = 0;
        // A failure can come from an action as well as from a check, so both are inside the block.
        // The start is checked as event 0.
        try {
            check("start");
            for (event = 1; event <= events; ++event) {
                const std::string what = act();
                if (verbose_)
                    fmt::print(stderr, "{:6} {}\n", event, what);
                // About one event in seven is followed by rest and a check. After the others 0 to
                // 11 frames pass, so most checks follow several events that ran into each other.
                if (random_.chance(0.15)) {
                    rest();
                    check(what);
                } else {
                    // The next event lands in the middle of whatever this one set moving.
                    for (size_t frames = random_.below(12); frames > 0; --frames)
                        device_.step();
                }
            }
            // The closing checks count as one event past the last, which tells their failure from
            // that of the last event.
            event = events + 1;
            rest();
            check("the end");
            checkCardOpensAndCloses("the end");
            if (verbose_)
                fmt::print(stderr, "{} checks, the card opened {} times\n", checks_, cardsOpened_);
        } catch (const Failure& failure) {
            // The device is still in the state that failed, so the picture shows what the check
            // saw.
            fmt::print(stderr, "monkey: event {}: {}\n", event, failure.what);
            if (!picture_.empty() && device_.savePNG(picture_))
                fmt::print(stderr, "The screen at that moment: {}\n", picture_.string());
            // This can be 0, when the very first check fails; success is told by the empty
            // optional and not by a zero.
            return event;
        }
        return std::nullopt;
    }

private:
    /// Until every transition, fling and fade is over. A marquee that scrolls a long title never stops, so
    /// rest is a few seconds at most.
    void rest() { device_.settle(5); }

    // MARK: Acting

    std::string act() {
        // A single draw chooses the action, and each limit is the sum of the shares so far. A roll
        // of 0.72 is past 0.70 and below 0.73, so it turns the device, which has a share of 3 in
        // 100. The 2 in 100 left at the end only let time pass. Widening one share means moving
        // every limit after it.
        const double roll = random_.unit();
        if (roll < 0.30)
            return tapSomething();
        if (roll < 0.40)
            return tapAnywhere();
        if (roll < 0.55)
            return drag();
        if (roll < 0.60)
            return longPress();
        if (roll < 0.63)
            return firmPress();
        if (roll < 0.65)
            return pinch();
        if (roll < 0.67)
            return twoFingerHold();
        if (roll < 0.70)
            return changeTextSize();
        if (roll < 0.73)
            return rotate();
        if (roll < 0.75)
            return resize();
        if (roll < 0.77)
            return background();
        if (roll < 0.87)
            return changePlayer();
        if (roll < 0.90)
            return troubleArtwork();
        if (roll < 0.93)
            return toggleCommandFailure();
        if (roll < 0.95)
            return changeRoute();
        if (roll < 0.965)
            return playVideoToItsEnd();
        if (roll < 0.98)
            return resizeUnderSheet();
        const TimeInterval wait = random_.between(0, 3);
        device_.advance(wait);
        return fmt::format("wait {:.2f} s", wait);
    }

    // The pointers do not keep the views alive, so they have to be used before the clock moves or
    // a touch is sent. The order is that of the hierarchy, which lets the same seed pick the same
    // view again.
    std::vector<const UIView*> touchableViews() const {
        std::vector<const UIView*> views;
        forEachWindowView([&](const UIView& view) {
            if (isTouchable(view) && isReachable(view))
                views.push_back(&view);
        });
        return views;
    }

    CGPoint anywhere() {
        const CGRect screen = UIScreen::main().bounds();
        // Braces evaluate from left to right, so the horizontal position is always drawn first.
        // Function arguments would leave that order to the compiler and break replays between
        // builds.
        return {random_.between(0, screen.size.width), random_.between(0, screen.size.height)};
    }

    /// Somewhere on a touchable view, or anywhere when there is none.
    std::pair<CGPoint, std::string> target() {
        const std::vector<const UIView*> views = touchableViews();
        if (views.empty())
            return {anywhere(), "nothing"};
        const UIView& view = *random_.pick(views);
        // The name is taken along as a string because the touch may remove the view before the
        // event is described.
        return {HeadlessDevice::centerOf(view), view.className()};
    }

    std::string tapSomething() {
        const auto [point, name] = target();
        device_.tap(point);
        return fmt::format("tap {} at {:.0f},{:.0f}", name, point.x, point.y);
    }

    std::string tapAnywhere() {
        const CGPoint point = anywhere();
        device_.tap(point);
        return fmt::format("tap at {:.0f},{:.0f}", point.x, point.y);
    }

    std::string drag() {
        // Six in ten start on a touchable view, and the rest anywhere.
        const auto [from, name] =
            random_.chance(0.6) ? target() : std::pair{anywhere(), std::string("nothing")};
        const CGRect screen = UIScreen::main().bounds();
        // Mostly up and down, as lists and cards are dragged.
        const CGPoint to = random_.chance(0.7) ? CGPoint{from.x + random_.between(-20, 20),
                                                         random_.between(0, screen.size.height)}
                                               : anywhere();
        const TimeInterval duration = random_.between(0.05, 0.8);
        // One drag in five is cancelled instead of released, so whatever follows the finger has to
        // find its way back without an ordinary end.
        if (random_.chance(0.2)) {
            device_.touchDown(from);
            device_.slide(to, duration);
            device_.touchCancel();
            return fmt::format("drag {} and cancel", name);
        }
        // A pause before the release lets go at rest; a release on the move can turn into a fling.
        const auto release = random_.chance(0.5) ? HeadlessDevice::Release::afterPausing
                                                 : HeadlessDevice::Release::whileMoving;
        device_.drag(from, to, duration, release);
        return fmt::format("drag {} from {:.0f},{:.0f} to {:.0f},{:.0f}", name, from.x, from.y, to.x, to.y);
    }

    std::string longPress() {
        const auto [point, name] = target();
        device_.longPress(point, random_.between(0.3, 2.5));
        return fmt::format("long press {}", name);
    }

    std::string firmPress() {
        const auto [point, name] = target();
        device_.touchDown(point);
        const CGFloat force = random_.between(1, 6);
        for (int step = 1; step <= 6; ++step) {
            // The force climbs evenly over six frames: a final force of 4 goes through 1.5, 2,
            // 2.5, 3, 3.5 and 4. Stepping after each change lets the app see the press grow rather
            // than jump.
            device_.touchPress(1 + (force - 1) * step / 6);
            device_.step();
        }
        if (random_.chance(0.2))
            device_.touchCancel();
        else
            device_.touchUp();
        return fmt::format("press {} with force {:.1f}", name, force);
    }

    std::string pinch() {
        const auto [point, name] = target();
        // The two ranges overlap, so the fingers may move apart or together.
        const CGFloat from = random_.between(20, 120);
        const CGFloat to = random_.between(20, 300);
        device_.pinch(point, from, to, random_.between(0.1, 0.6));
        return fmt::format("pinch {} from {:.0f} to {:.0f}", name, from, to);
    }

    std::string twoFingerHold() {
        // Mostly on the mini player, where a long hold clears playback.
        CGPoint point = anywhere();
        // Asking for the view only if it is loaded keeps the monkey from creating it. The chance
        // is drawn only when there is such a view.
        if (const UIView* miniPlayer = app_.tabs().miniPlayerViewController()->viewIfLoaded();
            miniPlayer && random_.chance(0.7))
            point = HeadlessDevice::centerOf(*miniPlayer);
        device_.touchDown(point, 0);
        // The second finger goes down 30 points to the right of the first, under its own index.
        // Both stay down for the same time and are lifted one after the other.
        device_.touchDown(point + CGPoint{30, 0}, 1);
        device_.advance(random_.between(0.5, 2.6));
        device_.touchUp(0);
        device_.touchUp(1);
        return fmt::format("two-finger hold at {:.0f},{:.0f}", point.x, point.y);
    }

    std::string changeTextSize() {
        // Adding one makes the largest category drawable too. This relies on the enumerators
        // counting up from zero without gaps.
        const auto category = static_cast<UIContentSizeCategory>(
            random_.below(static_cast<size_t>(UIContentSizeCategory::accessibilityExtraExtraExtraLarge) + 1));
        DeviceProfile::update([&](DeviceProfile& profile) { profile.contentSizeCategory = category; });
        return fmt::format("text size {}", static_cast<int>(category));
    }

    std::string rotate() {
        static const std::vector<UIDeviceOrientation> orientations = {
            UIDeviceOrientation::portrait, UIDeviceOrientation::landscapeLeft,
            UIDeviceOrientation::landscapeRight, UIDeviceOrientation::portraitUpsideDown};
        const UIDeviceOrientation orientation = random_.pick(orientations);
        UIDevice::current().setOrientation(orientation);
        return fmt::format("turn to {}", static_cast<int>(orientation));
    }

    // Half of the resizes restore the full width, so the app does not spend the whole run in a
    // narrow window.
    std::string resize() { return resizeTo(random_.chance(0.5) ? 1 : random_.between(0.5, 1)); }

    /// To a part of the screen as it came, as a window shares the screen: across the screen as it is held,
    /// which on a device on its side is the upright screen's height.
    std::string resizeTo(double fraction) {
        // Measured from the screen as it was at the start, so fractions do not pile up: half of a
        // width of 400 is 200 however often it is asked for.
        const CGSize size = original_->screenSize;
        const bool isHeldAcross = DeviceProfile::current()->isLandscape;
        const CGFloat full = isHeldAcross ? size.height : size.width;
        // The full width is used unrounded, so a fraction of 1 restores the original exactly.
        // Others go to whole points: 0.52 of 390 is 202.8, which becomes 203.
        const CGFloat width = fraction == 1 ? full : std::round(full * fraction);
        DeviceProfile::update([&](DeviceProfile& profile) {
            // The other dimension is set back to the original as well, which undoes a resize made
            // while the device was held the other way.
            profile.screenSize = isHeldAcross ? CGSize{size.width, width} : CGSize{width, size.height};
        });
        return fmt::format("resize to {:.0f} wide", width);
    }

    /// A sheet from the card's sleep or more button, then the window narrower and as wide again under it. The
    /// card opens first when nothing else is shown.
    std::string resizeUnderSheet() {
        if (!app_.tabs().presentedViewController() && app_.tabs().wantsMiniPlayer()) {
            app_.showNowPlaying(false);
            rest();
        }
        // Without a card that is free to present a sheet the event becomes a plain resize, so it
        // still does something.
        CorvelViewController* card = presentedCard();
        if (!card || card->presentedViewController() || !card->controlsViewController())
            return resize();
        // Drawn once and captured below, so that both fetches go for the same button.
        const bool sleep = random_.chance(0.5);
        // Fetched anew after each rest: scrolling may let the list make the row that holds the button again.
        const auto currentButton = [&]() -> Ref<UIView> {
            CorvelViewController* shown = presentedCard();
            const Ref<SorvaneCorvelControlsViewController> controls =
                shown ? shown->controlsViewController() : nullptr;
            if (!controls)
                return nullptr;
            if (sleep)
                return controls->queueControlsView()->sleepButton();
            return controls->contextButton();
        };
        // The list is scrolled only when the button is inside it; a button elsewhere on the card
        // does not move with the list.
        if (const Ref<UIView> button = currentButton();
            button && button->isDescendantOfView(*card->collectionView())) {
            UICollectionView& list = *card->collectionView();
            const CGRect frame = button->convertRectToView(button->bounds(), &list);
            list.setContentOffset(list.clampedContentOffset({0, frame.midY() - list.bounds().height() / 2}));
            rest();
        }
        const Ref<UIView> button = currentButton();
        // A button out of reach is not an error. The widths change all the same, and the
        // description says that no sheet was asked for.
        const bool isTapped = button && isReachable(*button);
        if (isTapped)
            device_.tap(*button);
        rest();
        const std::string narrower = resizeTo(random_.between(0.45, 0.8));
        rest();
        // This checks the narrow state with the sheet still up. Every eighth check also puts away
        // what is shown and opens the card, so the sheet may be gone before the window widens. The
        // wide state is left to the next check in run().
        check(narrower + " under a sheet");
        const std::string wider = resizeTo(1);
        return fmt::format("{} sheet{}, {}, then {}", sleep ? "sleep" : "more",
                           isTapped ? "" : " (out of reach)", narrower, wider);
    }

    std::string background() {
        UIApplication::shared().setApplicationState(UIApplicationState::background);
        // The clock runs on while the app is in the background, so timers, playback and late
        // artwork can come due there.
        device_.advance(random_.between(0, 3));
        UIApplication::shared().setApplicationState(UIApplicationState::active);
        return "background and back";
    }

    std::string changePlayer() {
        HVNPlayer& player = *app_.player().player();
        // Seven outcomes with equal chances; 6 has no case of its own and falls to the default,
        // which stops the player. A command that answers false is noted as refused and is not a
        // failure.
        switch (random_.below(7)) {
        case 0:
            return player.play() ? "play" : "play (refused)";
        case 1:
            return player.pause() ? "pause" : "pause (refused)";
        case 2:
            return player.nextItem() ? "next item" : "next item (refused)";
        case 3:
            return player.previousItem() ? "previous item" : "previous item (refused)";
        case 4:
            // The upper bound is at least 1, so the range is not empty when the duration is zero.
            player.seek(random_.between(0, std::max(1.0, player.timing().duration)));
            return "seek";
        case 5: {
            const auto& items = player.queue().upcoming();
            // With nothing upcoming there is no entry to name, and no further draw is made.
            if (!items.empty())
                player.remove(items[random_.below(items.size())].id);
            return "remove an upcoming item";
        }
        default:
            player.stop();
            return "stop";
        }
    }

    std::string troubleArtwork() {
        HVNPlayer& player = *app_.player().player();
        // The item goes in right after the current one, so moving on, as happens six times in ten,
        // makes it the playing item at once.
        player.insertNext(troubledItem(random_));
        if (random_.chance(0.6))
            player.nextItem();
        return "troubled artwork next";
    }

    std::string toggleCommandFailure() {
        HVNPlayer& player = *app_.player().player();
        // The error stays set until a later event of this kind clears it, so the events in between
        // meet a player whose commands fail.
        if (player.commandError()) {
            player.setCommandError(std::nullopt);
            return "commands succeed";
        }
        player.setCommandError(NSError{"The monkey unplugged the speaker."});
        return "commands fail";
    }

    std::string changeRoute() {
        // Held in a local list, because the route picked below is a reference into it.
        const std::vector<Ref<MPAVRoute>> routes = MPAVRoutingController::availableRoutes();
        if (routes.empty())
            return "no route";
        const Ref<MPAVRoute>& route = random_.pick(routes);
        MPAVRoutingController::setActiveRoute(route);
        return "route " + route->routeName();
    }

    /// The library's video and its show.
    static std::pair<const example::Podcast*, const example::Episode*> libraryVideo() {
        // Answers the first video found. The pointers lead into the library itself, and
        // playVideoToItsEnd() compares the episode's address with the current one, so the library
        // has to stay in place.
        for (const example::Podcast& podcast : example::podcasts())
            for (const example::Episode& episode : podcast.episodes)
                if (episode.isVideo)
                    return {&podcast, &episode};
        throw Failure{"the library has no video"};
    }

    /// The video plays to its end while it fills the screen, into an episode or into the video once more,
    /// and then the card closes into the mini player; the artwork is checked on the way.
    std::string playVideoToItsEnd() {
        example::ExamplePlayer& host = app_.player();
        const auto [videoShow, video] = libraryVideo();
        std::vector<std::pair<const example::Podcast*, const example::Episode*>> episodes;
        for (const example::Podcast& podcast : example::podcasts())
            for (const example::Episode& episode : podcast.episodes)
                if (!episode.isVideo && !episode.isLive)
                    episodes.emplace_back(&podcast, &episode);
        const bool intoVideo = random_.chance(0.4);
        // When a video is to follow, it is the same one queued after itself.
        const auto [nextShow, next] = intoVideo ? std::pair{videoShow, video} : random_.pick(episodes);
        // The order matters: the second call places its episode after whatever is playing, which
        // by then has to be the video.
        host.playEpisode(*video);
        host.playNext(*nextShow, *next);
        const std::string what = fmt::format("the video plays to its end into {}", next->title);

        // The video opens full screen only from a card that shows nothing over it.
        CorvelViewController* card = presentedCard();
        if (!card || card->presentedViewController()) {
            // What is still on its way in cannot be put away yet.
            rest();
            if (app_.tabs().presentedViewController()) {
                app_.tabs().dismissViewControllerAnimated(false);
                rest();
            }
            // Having no mini player is an allowed state, so the event ends here without a failure.
            if (!app_.tabs().wantsMiniPlayer())
                return what + " (no mini player to open the card from)";
            app_.showNowPlaying(random_.chance(0.5));
            rest();
            // Fetched again, because the card seen before may have been put away above.
            card = presentedCard();
            require(card, "the card does not open for the video; shown: " + shownControllers());
        }
        // By a tap on the video, or from code when the tap met something else.
        const Ref<SorvaneCorvelControlsViewController> controls = card->controlsViewController();
        // The artwork view counts only while it is in a window and holds a video. The artwork is
        // looked up at each call, since it can move between the tap and the second question.
        const auto showsVideo = [&] {
            const Ref<CorvelContentView>& artwork = controls->artworkView();
            return artwork && artwork->window() && artwork->videoView();
        };
        if (showsVideo() &&
            UIScreen::main().bounds().contains(HeadlessDevice::centerOf(*controls->artworkView())))
            device_.tap(HeadlessDevice::centerOf(*controls->artworkView()));
        rest();
        if (!fullScreenVideo() && showsVideo())
            controls->beginFullscreenTransition();
        rest();
        // Not a failure: events before this one may have left the player or the screen in a state
        // that keeps the video from opening.
        if (!fullScreenVideo() || host.currentEpisode() != video)
            return what + " (it did not open full screen)";

        HVNPlayer& player = *host.player();
        // The entry's identity tells whether playback has moved on. Title or episode could not,
        // since the next entry may be the same video.
        const HVNQueueEntryID playing = player.queue().current()->id;
        player.play();
        // Leaves 0.1 to 2 seconds to play, and the 2.5 that follow outlast them: with 1.8 left
        // there is still 0.7 for the change to the next item.
        player.seek(player.timing().duration - random_.between(0.1, 2));
        device_.advance(2.5);
        // A sleep timer may have paused it first.
        if (!player.queue().current() || player.queue().current()->id == playing)
            return what + " (it stopped short of its end)";
        const std::string context = " (after " + what + ")";
        rest();
        // Holds in both directions: the full screen has to stay for a video and has to be gone for
        // an episode.
        require(intoVideo == (fullScreenVideo() != nullptr),
                (intoVideo ? "a video after a video leaves the whole screen"
                           : "an episode after a video stays on the whole screen") +
                    context);
        checkShownArtwork(context);

        if (SorvaneCorvelFullScreenVideoViewController* fullScreen = fullScreenVideo()) {
            // The cast is to a reference, so an overlay of another type throws std::bad_cast,
            // which run() does not report as a Failure.
            auto& overlay = dynamic_cast<example::ExampleVideoOverlay&>(*fullScreen->videoOverlayView());
            // The overlay hid itself while the video played on: a tap brings it back.
            if (overlay.view()->isHidden()) {
                device_.tap(UIScreen::main().bounds().center());
                // Gives the overlay a second to come back before its button is tapped.
                device_.advance(1);
            }
            device_.tap(*overlay.doneButton());
            rest();
            require(!fullScreenVideo(), "the overlay's done button does not close the video" + context);
            checkShownArtwork(" (on the card" + context + ")");
        }
        if (presentedCard())
            app_.closeNowPlaying(random_.chance(0.5));
        rest();
        checkShownArtwork(" (in the mini player" + context + ")");
        return what;
    }

    // Searches every level above the tabs, because the video can stand over the card or over
    // another presenter. Answers null when there is none.
    SorvaneCorvelFullScreenVideoViewController* fullScreenVideo() const {
        for (UIViewController* shown = app_.tabs().presentedViewController(); shown;
             shown = shown->presentedViewController())
            if (auto* video = dynamic_cast<SorvaneCorvelFullScreenVideoViewController*>(shown))
                return video;
        return nullptr;
    }

    // MARK: Checking

    void check(const std::string& after) {
        const std::string context = " (after " + after + ")";
        // Comes first because the later checks calculate with these frames, and comparisons with
        // NaN would give misleading results.
        forEachWindowView([&](const UIView& view) {
            require(view.frame().isFinite() && view.bounds().isFinite() && isFinite(view.transform()) &&
                        std::isfinite(view.alpha()),
                    "a " + view.className() + " has a frame that is not a number" + context);
        });
        checkPresentations(context);
        checkFrontPresentation(context);
        checkArtwork(context);
        checkShownArtwork(context);
        checkQueue(context);
        // Every eighth check opens and closes the card as well. It comes last because it puts away
        // what is shown, which the other checks have to see untouched.
        if (++checks_ % 8 == 0)
            checkCardOpensAndCloses(after);
    }

    /// What each window shows, from its root up through what that presents, for a failure to name.
    static std::string shownControllers() {
        // The chains of all windows share one line with the same separator, in the order of the
        // windows.
        std::vector<std::string> shown;
        for (const Ref<UIWindow>& window : UIApplication::shared().windows())
            for (UIViewController* c = window->rootViewController().get(); c;
                 c = c->presentedViewController())
                shown.push_back(c->className());
        return fmt::format("{}", fmt::join(shown, " > "));
    }

    /// Every presentation's container in a window belongs to a controller that is still presented.
    void checkPresentations(const std::string& context) {
        for (const Ref<UIWindow>& window : UIApplication::shared().windows()) {
            long presented = 0;
            // The root is not counted, as nothing presents it. A root that presents a card that
            // presents a sheet makes two.
            for (UIViewController* c = window->rootViewController().get(); c;
                 c = c->presentedViewController())
                presented += c != window->rootViewController().get();
            const auto containers = std::ranges::count_if(window->subviews(), [](const Ref<UIView>& view) {
                return view->className() == "PresentationContainerView";
            });
            // Fewer containers than presentations is allowed; more means that one was left behind
            // after its controller went away.
            require(containers <= presented, fmt::format("{} presentation containers for {} presented{}",
                                                         containers, presented, context));
        }
    }

    /// What is presented last stands in front of the window's other presentations and takes the touches.
    void checkFrontPresentation(const std::string& context) {
        UIViewController* top = &app_.tabs();
        while (top->presentedViewController())
            top = top->presentedViewController();
        UIView* view = top->viewIfLoaded();
        // Nothing to check when only the tabs are shown or the top controller's view is not in a
        // window.
        if (top == &app_.tabs() || !view || !view->window())
            return;
        // Searched from the end, where the front-most subviews are, so the first container found
        // is the front one. Other kinds of views in the window are passed over.
        const auto& subviews = view->window()->subviews();
        const auto front =
            std::ranges::find_if(subviews.rbegin(), subviews.rend(), [](const Ref<UIView>& each) {
                return each->className() == "PresentationContainerView";
            });
        require(front != subviews.rend() && view->isDescendantOfView(**front),
                "a " + top->className() + " is not in front of the presentations under it" + context);
        const CGRect frame = view->convertRectToView(view->bounds(), nullptr);
        // The middle of the visible part: a sheet from 500 to 1100 on a screen 800 high is tested
        // at 650, where its own middle at 800 would be at the edge.
        const CGPoint middle = frame.intersection(UIScreen::main().bounds()).center();
        const UIView* hit = view->window()->hitTest(middle);
        // A view entirely off the screen has no point to touch, so it passes.
        require(frame.intersection(UIScreen::main().bounds()).isEmpty() ||
                    (hit && hit->isDescendantOfView(*view)),
                "a " + top->className() + " does not take the touches on it" + context);
    }

    /// There is one artwork view, and it is in the front-most of its homes that is shown.
    void checkArtwork(const std::string& context) {
        // All windows are searched and hidden views count, so a second artwork view is found even
        // where it cannot be seen.
        std::vector<const UIView*> artworkViews;
        forEachWindowView([&](const UIView& view) {
            if (dynamic_cast<const CorvelContentView*>(&view))
                artworkViews.push_back(&view);
        });
        require(artworkViews.size() == 1, fmt::format("{} artwork views{}", artworkViews.size(), context));
        const UIView* home = artworkHome();
        // A home whose view is not loaded is null and fails here too: the artwork must have
        // somewhere to be.
        require(home && artworkViews.front()->isDescendantOfView(*home),
                "the artwork view is not where it belongs" + context);
    }

    /// The artwork view, wherever it is, shows the playing item's artwork, and its video only while the
    /// item has one: no black frame is left where an episode's artwork belongs.
    void checkShownArtwork(const std::string& context) {
        const CorvelContentView* artwork = nullptr;
        forEachWindowView([&](const UIView& view) {
            if (const auto* content = dynamic_cast<const CorvelContentView*>(&view))
                artwork = content;
        });
        // Having no artwork view is left to checkArtwork(), which requires exactly one.
        if (!artwork)
            return;
        const auto* current = app_.player().player()->queue().current();
        const Ref<MPArtworkCatalog> expected = current ? current->item.content->artworkCatalog() : nullptr;
        const Ref<MPArtworkCatalog>& shown = artwork->artworkComponent()->catalog();
        const std::string title = current ? current->item.content->title().value_or("") : "nothing";
        // With a playing item the artwork must be there and look like the item's. With none
        // playing, or with an item that has no catalog, the view must hold no catalog either.
        require(expected ? shown && shown->isArtworkVisuallyIdenticalToCatalog(*expected) : !shown,
                fmt::format("the artwork shown is not that of {}{}", title, context));
        const Ref<KDHVNVideoView> video = app_.player().currentItemVideoView();
        // Compares the views themselves, so two nulls pass, while a video left over from an
        // earlier item fails just as a missing one does.
        require(artwork->videoView() == video,
                fmt::format("the artwork view {} a video while {} is playing{}",
                            artwork->videoView() ? "holds" : "lacks", title, context));
        // The treatment overlay has to be clear whenever no video is shown, except in full-screen
        // mode.
        if (!video && artwork->mode().kind != CorvelContentView::Mode::Kind::fullScreen)
            require(artwork->artworkComponent()->_treatmentOverlayView()->backgroundColor() ==
                        UIColor::clear(),
                    fmt::format("a black frame stands where the artwork of {} belongs{}", title, context));
    }

    // Goes from front to back: full-screen video, then the card, then the mini player. The first
    // that is shown decides, even if its view is not loaded and the answer is null.
    const UIView* artworkHome() const {
        // Full-screen video stands over the card, or over whatever presented it.
        for (UIViewController* shown = app_.tabs().presentedViewController(); shown;
             shown = shown->presentedViewController())
            if (dynamic_cast<SorvaneCorvelFullScreenVideoViewController*>(shown))
                return shown->viewIfLoaded();
        if (CorvelViewController* card = presentedCard())
            return card->controlsViewController() ? card->controlsViewController()->viewIfLoaded() : nullptr;
        return app_.tabs().miniPlayerViewController()->viewIfLoaded();
    }

    // Looks only at what the tabs present directly. A card with a sheet over it is still found;
    // anything else presented there gives null.
    CorvelViewController* presentedCard() const {
        return dynamic_cast<CorvelViewController*>(app_.tabs().presentedViewController());
    }

    /// The card's queue rows are the player's items after the current one, in the player's order, and then
    /// hidden spacers. (The list counts every item of the tracklist but the playing one, including those
    /// already played, so there may be spacers to spare.)
    void checkQueue(const std::string& context) {
        CorvelViewController* card = presentedCard();
        if (!card || !card->isViewLoaded())
            return;
        const auto& sections = card->sections();
        // The card does not always have a queue section, and its place among the sections is
        // looked up each time.
        const auto queue = std::ranges::find(sections, CorvelViewController::Section::queue);
        if (queue == sections.end())
            return;
        const long section = queue - sections.begin();
        UICollectionView& list = *card->collectionView();
        const long shown = list.numberOfItemsInSection(section);
        // The list's own count and its data source have to agree; a difference means that the data
        // changed and the list was not told.
        require(shown == card->numberOfItemsInSection(list, section),
                fmt::format("the queue shows {} rows, its data {}{}", shown,
                            card->numberOfItemsInSection(list, section), context));
        const auto upcoming = app_.player().player()->queue().upcoming();
        size_t songs = 0;
        for (long row = 0; row < shown; ++row) {
            const Ref<HVNPlayerResponseItem> item = card->tracklistItem(IndexPath{section, row});
            // A row without an item is a spacer.
            if (!item)
                continue;
            // Requiring the row to equal the count so far rules out gaps: with items in rows 0 and
            // 1 and a spacer in row 2, an item in row 3 fails, as only two were counted. The size
            // is tested before the index is used.
            require(static_cast<size_t>(row) == songs && songs < upcoming.size() &&
                        item->entryID() == upcoming[songs].id,
                    fmt::format("queue row {} is not the player's item{}", row, context));
            ++songs;
        }
        // The request asks for a window of the tracklist, so a long queue shows only its start.
        const size_t expected = std::min(upcoming.size(), static_cast<size_t>(shown));
        require(
            songs == expected || songs >= CorvelViewController::tracklistLength - 1,
            fmt::format("the queue shows {} of the player's {} items{}", songs, upcoming.size(), context));
    }

    /// Puts away whatever is shown over the tabs, then opens the card and closes it again.
    void checkCardOpensAndCloses(const std::string& after) {
        const std::string context = " (after " + after + ")";
        TabBarController& tabs = app_.tabs();
        if (tabs.presentedViewController()) {
            // Asked of the tabs, so it takes down the whole chain above them and not just its last
            // link.
            tabs.dismissViewControllerAnimated(false);
            rest();
        }
        require(!tabs.presentedViewController(), "what is shown over the tabs does not go away" + context);
        // Without a mini player there is no way to the card, so the check ends here, with
        // everything over the tabs put away.
        if (!app_.tabs().wantsMiniPlayer())
            return;
        // By a tap on the mini player's artwork or from code, and closed by a pull or from code.
        const auto& artwork = app_.tabs().miniPlayerViewController()->artworkView();
        // The chance is drawn only when there is an artwork view to tap.
        const bool byTouch = artwork && random_.chance(0.5);
        if (byTouch)
            device_.tap(*artwork);
        else
            app_.showNowPlaying(random_.chance(0.8));
        rest();
        CorvelViewController* card = presentedCard();
        require(card, fmt::format("the card does not open {}{}; shown: {}",
                                  byTouch ? "by a tap on the mini player's artwork" : "from code", context,
                                  shownControllers()));
        ++cardsOpened_;
        // Called on its own rather than through check(), which counts and may lead back into this
        // method.
        checkArtwork(" (with the card open" + context + ")");
        const CGRect screen = UIScreen::main().bounds();
        // The pull is tried only with the list at its top, since further down the same drag would
        // scroll the list. It runs from 30 to 90 percent of the screen's height in 0.3 seconds.
        if (random_.chance(0.5) && card->collectionView()->contentOffset().y <= 0)
            device_.drag({screen.midX(), screen.size.height * 0.3}, {screen.midX(), screen.size.height * 0.9},
                         0.3);
        // Covers both the card that was never pulled and the one that the pull did not close.
        if (presentedCard())
            app_.closeNowPlaying(random_.chance(0.8));
        rest();
        require(!tabs.presentedViewController(), "the card does not close" + context);
        checkArtwork(" (with the card closed" + context + ")");
    }

    // The members are built from top to bottom and destroyed in reverse. The settings and the
    // device are therefore there before the app and outlast it.
    Random random_;
    const bool verbose_;
    const std::filesystem::path picture_;
    const example::ScratchSettings settings_;
    HeadlessDevice device_;
    // Taken when the monkey is built, before any event can change the profile; resizeTo() measures
    // every width from it.
    const std::shared_ptr<const DeviceProfile> original_ = DeviceProfile::current();
    example::SampleApp app_;
    // Counts the calls to check(), and so decides which of them also open the card.
    long checks_ = 0;
    long cardsOpened_ = 0;
};

// The keys are both the names that --device accepts and the way to the profile. Functions are
// stored, so only the chosen profile is made.
const std::map<std::string, DeviceProfile (*)()> devices = {{"phone", DeviceProfile::phone},
                                                            {"small-phone", DeviceProfile::smallPhone},
                                                            {"tablet", DeviceProfile::tablet}};

} // namespace

// Exits with 0 when every check holds and with 1 after a failure, so a script can run it over many
// seeds.
int main(int argc, char** argv) {
    std::uint64_t seed = 1;
    long events = 1000;
    std::string deviceName = "phone";
    bool verbose = false;
    std::filesystem::path picture;

    CLI::App options("Drives the example with random events from a seed, and checks it at every rest.",
                     "corvel-monkey");
    options.add_option("--seed", seed, "Where the random events start")->capture_default_str();
    options.add_option("--events", events, "How many events")->capture_default_str();
    options.add_option("--device", deviceName, "The device to imitate")
        ->check(CLI::IsMember(devices))
        ->capture_default_str();
    options.add_flag("--verbose", verbose, "Print every event");
    options.add_option("--picture", picture, "Where to write the screen when a check fails");
    // This macro returns from main() by itself after a parse error or a request for help.
    CLI11_PARSE(options, argc, argv);

    // Has to come before the monkey is built, because its members take the current profile as
    // their starting point.
    DeviceProfile::setCurrent(devices.at(deviceName)());
    const std::optional<long> failed = Monkey(seed, verbose, picture).run(events);
    if (!failed)
        return 0;
    // The events before the failure do not depend on the total, so the replay can stop at the one
    // that failed: event 37 of 1000 gives --events 37. A failure in the closing checks is numbered
    // 1001 and is cut back to 1000, after which they run again.
    fmt::print(stderr, "Replay: corvel-monkey --device {} --seed {} --events {} --verbose\n", deviceName,
               seed, std::min(*failed, events));
    return 1;
}
