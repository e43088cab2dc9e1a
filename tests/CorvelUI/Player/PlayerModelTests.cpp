/*
 * Checks the model side of the player: the shared data provider, route observation, playback
 * speeds, helpers for optional values, and the functions that read a response or a player path.
 * The provider is process-wide state, so its tests depend on the order in which it is read and
 * filled. The later tests build a path or a player, take a response from it, and follow that
 * response to the current item, its play event or a placeholder.
 */
#include "CorvelUI/Corvel/Player/CorvelDataProvider.h"
#include "CorvelUI/Corvel/Player/CorvelMetadataPlaceholder.h"
#include "CorvelUI/Corvel/Player/KDHVNVideoView.h"
#include "CorvelUI/Corvel/Player/OptionalObjects.h"
#include "CorvelUI/Corvel/Player/PlaybackExtensions.h"
#include "CorvelUI/Corvel/Player/PlayerProtocol.h"
#include "Platform/Foundation/KeyValueObserving.h"
#include "Platform/Media/Model/MPArtworkCatalog.h"
#include "Platform/Media/Model/MPModelPlayEvent.h"
#include "Platform/UI/Controllers/UIViewController.h"

#include "support/HostPlayer.h"
#include "support/Sandbox.h"

#include <gtest/gtest.h>

using namespace corvel;
using namespace support;

namespace {

using App = HVNPlayerPath::App;

// Fills in the app alone and leaves the second argument null, because the tests that use it turn
// on the app's identity.
Ref<HVNPlayerPath> pathOf(App app) {
    return make<HVNPlayerPath>(std::move(app), nullptr);
}

// The order of the strings matters, since the ownership test looks at the last one. An empty list
// gives a path that is present but has no last client.
XQCorvelPlayerPath through(std::vector<std::string> hierarchy) {
    return {{std::move(hierarchy)}};
}

// The first read needs a provider that has not been filled, so it has to come before the emplace.
// Each death check runs its statement in a child process, which lets the test carry on afterwards.
TEST(DataProvider, ReadingWhatIsNotThereStopsTheProcess) {
    EXPECT_DEATH(currentPlayerVideoView(), "no data provider");
    CorvelDataProvider::shared().emplace(make<HostPlayer>(), nullptr, nullptr);
    // Once a provider exists, a missing video view is an ordinary null, while a missing root view
    // controller still ends the process.
    EXPECT_FALSE(currentPlayerVideoView());
    EXPECT_DEATH(CorvelDataProvider::current().rootViewController(), "no root view controller");
    // A plain view controller will do as the root but not as a tab container, so this getter fails
    // on the kind of object rather than on its absence.
    CorvelDataProvider::current().setRootViewController(make<UIViewController>());
    EXPECT_DEATH(CorvelDataProvider::current().tabContainer(), "not a tab container");
}

TEST(DataProvider, ANewRecordReleasesTheOldOnesObjects) {
    CorvelDataProvider::shared().emplace(make<HostPlayer>(), nullptr, nullptr, make<UIViewController>());
    // These must be weak: a strong reference held here would keep both objects alive and the
    // expiry check below could not pass.
    const WeakRef<Object> player = CorvelDataProvider::current().player();
    const WeakRef<Object> root = CorvelDataProvider::current().rootViewController();
    EXPECT_FALSE(player.expired() || root.expired());
    CorvelDataProvider::shared() = CorvelDataProvider(make<HostPlayer>(), nullptr, nullptr);
    EXPECT_TRUE(player.expired() && root.expired());
}

TEST(PlayerProtocol, TheRouteCanBeObservedThroughThePath) {
    const auto host = make<HostPlayer>();
    const auto kitchen = make<MPAVRoute>(MPAVRoute::Kind::speaker, "Kitchen");
    Ref<Object> seen;
    // The observer sits on the host although the route is one object further along the key path.
    // The cast throws unless the change carries exactly a Ref<Object>, so a Ref to the route's own
    // type would not do.
    const auto observation = observeKeyPath(
        *host, "metadataPlayerPath.route", KeyValueObservingOptions::new_,
        [&](const KeyValueChange& change) { seen = std::any_cast<Ref<Object>>(change.newValue); });
    host->selectRoute(kitchen);
    EXPECT_EQ(seen, kitchen);
}

TEST(PlaybackSpeed, OnlyTheFiveExactRatesAreSpeeds) {
    using enum PlayerPlaybackSpeed;
    // The list takes its element type from the first pair, which is why that one is spelled out
    // and the integers 1 and 2 still become floats.
    for (const auto& [speed, rate] :
         {std::pair{half, 0.5f}, {normal, 1}, {oneAndAQuarter, 1.25f}, {oneAndAHalf, 1.5f}, {double_, 2}}) {
        // Exact comparison works because 0.5, 1, 1.25, 1.5 and 2 all have exact binary forms.
        EXPECT_EQ(rawValue(speed), rate);
        EXPECT_EQ(playbackSpeedWithRawValue(rate), speed);
    }
    // 1.3 lies close to 1.25 but is not rounded to it.
    EXPECT_EQ(playbackSpeedWithRawValue(1.3f), std::nullopt);
}

TEST(OptionalObjects, TheSecondWinsAndAbsenceIsAValueOfItsOwn) {
    // alsoRed is a separate copy, so the equality check below has to compare values and not
    // addresses.
    const std::optional<UIColor> none, red = UIColor{1, 0, 0, 1}, alsoRed = red, blue = UIColor{0, 0, 1, 1};
    EXPECT_EQ(coalescedObject(red, none), red);
    EXPECT_EQ(coalescedObject(red, blue), blue);
    EXPECT_EQ(coalescedObject(none, none), none);

    // The third member is the expected answer. Two absent values are equal, and a mixed pair is
    // unequal whichever side is absent.
    const std::tuple<std::optional<UIColor>, std::optional<UIColor>, bool> pairs[] = {
        {none, none, true}, {none, red, false}, {red, none, false}, {red, alsoRed, true}, {red, blue, false}};
    for (const auto& [first, second, equal] : pairs)
        EXPECT_EQ(isEqualOptionalObjects(first, second), equal);

    // Absence has a fixed hash, so two absent values, which compare equal, also hash alike.
    EXPECT_EQ(hashValueOfOptionalObject(none), 1000000);
    EXPECT_EQ(hashValueOfOptionalObject(red), static_cast<long>(red->hash()));
}

TEST(PlaybackExtensions, TheEndOfTheClientHierarchyDecidesWhosePlayerItIs) {
    const std::string ours = "com.ostrel.ondrel", other = "org.example.radio";
    // The last client outranks the bundle ID: ours followed by other is foreign even though the
    // bundle ID is ours, and the reverse order is ours. With an empty hierarchy the bundle ID
    // decides again.
    const std::pair<App, bool> cases[] = {
        {{.bundleID = ours}, true},
        {{.bundleID = other}, false},
        {{}, false},
        {{.bundleID = ours, .jaskelPlayerPath = through({ours, other})}, false},
        {{.bundleID = other, .jaskelPlayerPath = through({other, ours})}, true},
        {{.bundleID = ours, .jaskelPlayerPath = through({})}, true},
    };
    for (const auto& [app, isOurs] : cases) {
        const auto response = make<HVNPlayerResponse>(pathOf(app));
        EXPECT_EQ(systemOndrelResponse(response), isOurs ? response : nullptr);
    }
    EXPECT_FALSE(systemOndrelResponse(nullptr));
}

TEST(PlaybackExtensions, TheCurrentItemLeadsToItsContentThroughGenericObjects) {
    const auto player = makePlayer();
    // Moving on first means the lookup is tested on an item other than the one the player starts
    // with.
    player->nextItem();
    const auto content = player->queue().current()->item.content;
    const auto metadata = currentItem(responseOf(*player)->tracklist())->metadataObject();
    EXPECT_EQ(innermostContentItemObject(metadata), content);
    // One more wrapper must not change the result, so unwrapping has to continue until it reaches
    // something that is not a generic object.
    EXPECT_EQ(innermostContentItemObject(make<MPModelGenericObject>(metadata)), content);

    // The queue is empty but still has a source, which shows that a source alone yields no play
    // event. The second tracklist in the loop is null and must give the same answer.
    player->setQueue({}, 0, make<MPModelAlbum>("Tides"));
    for (const auto& tracklist : {responseOf(*player)->tracklist(), {}})
        EXPECT_FALSE(currentItem(tracklist) || currentPlayEvent(tracklist));
}

TEST(PlaybackExtensions, ThePlayEventNamesWhatTheQueueWasMadeFrom) {
    const auto player = makePlayer();
    // The queue always holds one episode, so a null event can only be due to the source. The
    // response is taken after setQueue, so it describes the new queue.
    const auto eventFor = [&](const Ref<MPModelObject>& source) {
        player->setQueue({episode("A")}, 0, source);
        return currentPlayEvent(responseOf(*player)->tracklist());
    };
    const auto album = make<MPModelAlbum>("Tides", MPIdentifierSet{"album-1"});
    EXPECT_EQ(eventFor(album)->album(), album);
    EXPECT_EQ(eventFor(album)->identifiers(), album->identifiers());
    EXPECT_TRUE(eventFor(make<MPModelPlaylist>("Mix"))->playlist());
    EXPECT_TRUE(eventFor(make<MPModelArtist>("Ona"))->artist());
    EXPECT_TRUE(eventFor(make<MPModelRadioStation>("Late"))->radioStation());

    // A song fills none of the four container slots, so its identifiers are all that names it in
    // the event.
    const auto ofSong = eventFor(make<MPModelSong>(MPModelSong::Basics{.identifiers = {"song-1"}}));
    EXPECT_EQ(ofSong->identifiers().contentItemID, "song-1");
    EXPECT_FALSE(ofSong->album() || ofSong->playlist() || ofSong->artist() || ofSong->radioStation());
    EXPECT_FALSE(eventFor(nullptr));
}

TEST(MetadataPlaceholder, StandsInOnlyForAKnownOtherApp) {
    // The file must exist before the placeholder's artwork is loaded. Its width of 12 is what the
    // last check recognises.
    writeFile("Resources/Images/Corvel-Artwork-Placeholder.svg",
              R"(<svg xmlns="http://www.w3.org/2000/svg" width="12" height="12"/>)");
    // No placeholder is made for the test player's own path, for an app with a name but no bundle
    // ID, or for a null path.
    for (const auto& path : {makePlayer()->playerPath(), pathOf({.displayName = "Nameless"}), {}})
        EXPECT_FALSE(CorvelMetadataPlaceholder::forPlayerPath(path));

    const auto placeholder =
        CorvelMetadataPlaceholder::forPlayerPath(pathOf({"org.example.radio", "Radio"})).value();
    EXPECT_EQ(placeholder.appName, "Radio");
    Ref<UIImage> shown;
    const auto destination = make<Object>();
    // Nothing waits between this call and the assertion, so the image has to arrive before
    // setDestination returns. The assertion stops the test there because the next line
    // dereferences the image.
    placeholder.artwork->setDestination(*destination, [&](Object&, Ref<UIImage> image) { shown = image; });
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->size().width, 12);
}

} // namespace
