/*
 * Feeds player responses to the transport controls controller and checks what its three buttons
 * stand for, what their handlers do to the player and which image a description yields. The button
 * tests go through buttons(), which updates the controller from a fresh response and names the
 * stored configurations; fire() does the same before it calls a handler and then drains the main
 * run loop. The image tests write SVG assets first and then ask for images, telling one asset from
 * another by its width.
 */
#include "CorvelUI/Corvel/Transport/TransportControlsController.h"
#include "Platform/Graphics/CGContext.h"
#include "Platform/UI/Controls/UIControl.h"
#include "Platform/UI/Controls/UIImageView.h"

#include "support/Playback.h"
#include "support/Sandbox.h"
#include "support/Screen.h"

using namespace corvel;
using namespace support;

namespace {

using Configuration = TransportControlsController::ButtonConfiguration;
using Description = Configuration::Description;
using enum Configuration::Action;
using enum Description::Style;
using enum HVNPlayerDirection;

// Reduces a configuration to one word so that a whole row of buttons compares as a string: "-" for
// an absent button, signed seconds for a jump, a direction for a skip.
std::string nameOf(const std::optional<Configuration>& configuration) {
    if (!configuration)
        return "-";
    const auto& kind = configuration->description.kind;
    if (const auto* jump = std::get_if<Description::Jump>(&kind))
        return std::to_string(static_cast<int>(jump->interval));
    // Any direction other than forwards reads as "previous", none included.
    if (const auto* skip = std::get_if<Description::Skip>(&kind))
        return skip->direction == forwards ? "next" : "previous";
    // The word is picked by the alternative's position in the variant, so reordering the
    // alternatives there changes the names here without a compile error. Jumps and skips have
    // already returned above.
    return std::array{"", "star", "", "play", "pause", "stop"}[kind.index()];
}

class TransportControls : public testing::Test {
protected:
    /// Updates, and answers what the three buttons then stand for.
    std::string buttons() {
        controller.update(responseOf(*player));
        return nameOf(left) + " " + nameOf(middle) + " " + nameOf(right);
    }

    void fire(const std::optional<Configuration>& button, Configuration::Action action = touchUpInside) {
        // Called for its update alone. The button passed in is a reference into the controller, so
        // the next line sees the configuration that this update stored.
        buttons();
        // An absent button throws from value() and a missing action from at(), so a test cannot
        // pass with nothing fired.
        button.value().handlers.at(action)(*make<UIControl>());
        RunLoop::main().runUntilIdle();
    }

    // With no intervals to jump by, the outer buttons fall back to skips: "-10 play 30" becomes
    // "previous pause next" in the first test.
    void preferSkipping() {
        player->setCapabilities({.backwardJumpIntervals = {}, .forwardJumpIntervals = {}});
    }

    const Ref<HVNPlayer> player = makePlayer();
    TransportControlsController controller;
    // These three refer to the controller's own members instead of copying them, so each update
    // shows through them. They must stay declared after the controller they bind to.
    const std::optional<Configuration>& left = controller.leftButtonConfiguration;
    const std::optional<Configuration>& middle = controller.middleButtonConfiguration;
    const std::optional<Configuration>& right = controller.rightButtonConfiguration;
};

TEST_F(TransportControls, EachButtonTakesTheFirstThingThatThePlayerCanDo) {
    // Of several intervals the first one listed wins, so the left button offers -10 and not -60.
    player->setCapabilities({.backwardJumpIntervals = {-10, -60}});
    EXPECT_EQ(buttons(), "-10 play 30");
    player->play();
    preferSkipping();
    EXPECT_EQ(buttons(), "previous pause next");

    // With a live episode in front the left button is empty. Once it plays, the middle button
    // offers stop, and falls back to pause when the player says that it cannot stop.
    player->setQueue({liveEpisode("L"), episode("A")});
    EXPECT_EQ(buttons(), "- play next");
    player->play();
    EXPECT_EQ(buttons(), "- stop next");
    player->setCapabilities({.canStop = false});
    EXPECT_EQ(buttons(), "- pause next");

    player->setQueue({});
    EXPECT_EQ(buttons(), "- - -");
}

TEST_F(TransportControls, EveryUpdateIsReportedOnceItIsStored) {
    std::vector<std::string> reported;
    // Reads the stored configuration from inside the handler, so a report sent before the store
    // would record the previous value.
    controller.configurationsChangedHandler = [&] { reported.push_back(nameOf(middle)); };
    const auto response = responseOf(*player);
    controller.update(response);
    // The same response again is still reported, so a call of the handler does not mean that
    // something changed.
    controller.update(response);
    controller.update(nullptr);
    EXPECT_THAT(reported, testing::ElementsAre("play", "play", "-"));
    EXPECT_FALSE(left || right);
}

TEST_F(TransportControls, TapsReachThePlayer) {
    // From the start, 30 seconds forward and then 15 back leave the player at 15.
    fire(right);
    fire(left);
    EXPECT_EQ(player->elapsedTime(), 15);
    // A jump answers to a plain tap only and has none of the hold actions that a skip has.
    EXPECT_EQ(right->handlers.size(), 1u);
    // The same button first plays and then pauses, because fire() updates the controller before
    // each tap.
    fire(middle);
    EXPECT_EQ(player->state(), HVNPlayerState::playing);
    fire(middle);
    EXPECT_EQ(player->state(), HVNPlayerState::paused);

    player->setQueue({liveEpisode("L")});
    fire(middle);
    fire(middle);
    EXPECT_EQ(player->state(), HVNPlayerState::stopped);
}

TEST_F(TransportControls, SkipGoesByChaptersBeforeItems) {
    HVNQueueItem chaptered = episode("A");
    chaptered.chapterStartTimes = {0, 20, 40};
    player->setQueue({chaptered, episode("B")});
    preferSkipping();
    // Chapters start at 0, 20 and 40, so the taps go to 20, to 40 and back to 20.
    fire(right);
    fire(right);
    fire(left);
    EXPECT_EQ(player->elapsedTime(), 20);
    // The first tap reaches the last chapter at 40; the second finds no further chapter and moves
    // on to the next item, B. Going back from there brings A to the front again.
    fire(right);
    fire(right);
    EXPECT_EQ(queuedTitles(*player), "B");
    fire(left);
    EXPECT_EQ(queuedTitles(*player), "AB");
}

TEST_F(TransportControls, SkipCanBeHeldEvenWithNothingToSkipTo) {
    player->setQueue({episode("A")});
    preferSkipping();
    // Holding moves ten seconds for each second held: 3 seconds forward reach 30, then 1 second
    // back gives 20. The later wait of 5 seconds must change nothing, which shows that letting go
    // ended the movement.
    for (const auto& [button, seconds, position] : {std::tuple{&right, 3, 30}, {&left, 1, 20}}) {
        fire(*button, holdBegin);
        RunLoop::main().advance(seconds);
        fire(*button, holdEnd);
        RunLoop::main().advance(5);
        EXPECT_NEAR(player->elapsedTime(), position, 1e-6);
    }
    // With a single item and no chapters there is nowhere to skip to, so the tap handler is left
    // out while the hold handlers remain.
    EXPECT_FALSE(right->handlers.contains(touchUpInside));
}

TEST_F(TransportControls, AStarHasRequestsButNoHandlers) {
    // An unfilled star asks for liked and a filled one for disliked. With no handlers the
    // configuration counts as disabled, so the request is taken from the description and performed
    // directly.
    for (const auto& [filled, feedback] :
         {std::pair{false, HVNFeedback::liked}, {true, HVNFeedback::disliked}}) {
        const auto response = responseOf(*player);
        EXPECT_FALSE(Configuration(Description::star(filled), *response).isEnabled());
        HVNPlayerChangeRequest::performRequest(
            Description::star(filled).commandRequest(*response, touchUpInside));
        RunLoop::main().runUntilIdle();
        EXPECT_EQ(player->queue().current()->feedback, feedback);
    }
}

class TransportImages : public ScreenTest {
protected:
    /// A ring, whose size tells it from the other assets.
    static void provide(const std::string& name, int size) {
        // Only the outer width and height vary; the view box stays 40 by 40, so the ring scales
        // with them.
        const std::string side = '"' + std::to_string(size) + '"';
        writeFile("Resources/Images/" + name + ".svg",
                  R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 40 40" width=)" + side +
                      " height=" + side +
                      R"(><circle cx="20" cy="20" r="19" fill="none" stroke="currentColor"/></svg>)");
    }

    static Ref<UIImage> image(const Description& description, Description::Style style) {
        return TransportControlsController::image(description, style);
    }
};

TEST_F(TransportImages, EachDescriptionHasItsAssetInEachStyle) {
    const std::tuple<Description, std::string, std::string> cases[] = {
        {Description::jump(15), "Corvel-Transport-SkipForward", "CorvelMiniPlayerSkipForward"},
        {Description::jump(-15), "Corvel-Transport-SkipBack", ""},
        {Description::jump(0), "", ""},
        {Description::star(false), "Corvel-Radio-Star", ""},
        {Description::star(true), "Corvel-Radio-Star-Filled", ""},
        {Description::skip(backwards), "Corvel-Transport-Previous", ""},
        {Description::skip(none), "", ""},
        {Description::skip(forwards), "Corvel-Transport-Next", "MiniPlayer-Transport-Next"},
        {Description::play(), "Corvel-Transport-Play", "MiniPlayer-Transport-Play"},
        {Description::pause(), "Corvel-Transport-Pause", "MiniPlayer-Transport-Pause"},
        {Description::stop(), "Corvel-Transport-Stop", "MiniPlayer-Transport-Stop"},
    };
    // Each named asset gets the next size, from 21 upwards, so a matching width proves that this
    // very asset was loaded and not one written earlier.
    int size = 20;
    for (const auto& [description, large, small] : cases) {
        for (const auto& [style, name] :
             {std::pair{Description::Style::corvel, large}, {miniPlayer, small}}) {
            if (!name.empty())
                provide(name, ++size);
            const auto found = image(description, style);
            // An empty name stands for a description without an image in that style: the result is
            // null and counts as width 0.
            EXPECT_EQ(found ? found->size().width : 0, name.empty() ? 0 : size) << name;
        }
    }
    EXPECT_EQ(image(Description::play(), Description::Style::corvel)->alignmentRectInsets().right, 4);
}

TEST_F(TransportImages, AMissingAssetShowsNothing) {
    // An asset that is named but not found gives a transparent image of one point, not null. Null
    // is kept for descriptions that have no asset at all.
    const Ref<UIImage> missing = image(Description::pause(), miniPlayer);
    ASSERT_TRUE(missing);
    EXPECT_EQ(missing->size(), (CGSize{1, 1}));
    EXPECT_EQ(missing->colorAt({0.5, 0.5}).alpha, 0);
}

TEST_F(TransportImages, AJumpShowsItsSecondsInTheMiddleAndIsDrawnOnce) {
    provide("Corvel-Transport-SkipBack", 40);
    const auto jumpBack = [](TimeInterval seconds) {
        return image(Description::jump(-seconds), Description::Style::corvel);
    };
    // Equal references mean that the second request returned the image drawn for the first.
    EXPECT_EQ(jumpBack(30), jumpBack(30));
    EXPECT_EQ(jumpBack(30)->renderingMode(), UIImageRenderingMode::alwaysTemplate);

    CGFloat left = 20;
    for (const auto& [seconds, digits] : {std::pair{5, 1}, {30, 2}, {600, 3}}) {
        const auto view = make<UIImageView>(jumpBack(seconds));
        view->setFrame({left += 50, 100, 40, 40});
        root->addSubview(view);
        const auto onWhite = UIImage::render({40, 40}, 3, [&](CGContext& context) {
            context.fill({0, 0, 40, 40}, UIColor::white());
            context.draw(*jumpBack(seconds), CGPoint{});
        });
        // Searches only the middle of the image. The farthest corner of this area is about 14.4
        // from the centre, well inside the ring's radius of 19, so the ring never counts as part
        // of the number.
        const CGRect number = inkBounds(*onWhite->cgImage(), 3, {8, 12, 24, 16});
        // Each digit is taken as 6 wide and the number as centred on 20: "30" has two digits and
        // should span 14 to 26, give or take 1.2.
        EXPECT_THAT(number, IsRect({20 - 3.0 * digits, 16.3, 6.0 * digits, 7.4}, 1.2)) << seconds;
    }
    keepPicture("jump-images");
}

} // namespace
