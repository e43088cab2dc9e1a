/*
 * Checks the small value types behind artwork: treatments, accessory styles and placeholders. Most
 * tests build values through the static factories and compare them or read what they derive, with
 * no view involved. Equality gets the closest look, because it is looser than identity in places:
 * radii match approximately, and custom accessory styles match when their pictures do. The
 * accessory tests need glyph files written first, and the episode placeholder needs a player
 * installed in the shared data provider.
 */
#include "CorvelUI/Artwork/AccessoryStyle.h"
#include "CorvelUI/Artwork/Placeholder.h"
#include "CorvelUI/Artwork/Treatment.h"
#include "CorvelUI/Corvel/Player/CorvelDataProvider.h"
#include "CorvelUI/Utilities/Views/Colors.h"
#include "Platform/UI/Application/UIScreen.h"

#include "support/Artwork.h"
#include "support/HostPlayer.h"
#include "support/Screen.h"

using namespace corvel;
using namespace corvel::Artwork;
using namespace support;

namespace {

TEST(ArtworkTreatment, ComparesRadiiApproximatelyAndNeverAnOverlayWithALiveForm) {
    EXPECT_EQ(Treatment::overlayRoundedCorners(4), Treatment::overlayRoundedCorners(4.00000001));
    EXPECT_NE(Treatment::overlayRoundedCorners(4), Treatment::liveRoundedCorners(4));
    EXPECT_NE(Treatment::overlayRoundedCorners(4), Treatment::overlayRoundedCorners(4.1));
    EXPECT_NE(Treatment::overlayArtistCircle(), Treatment::liveArtistCircle());
    EXPECT_EQ(Treatment::default_(), Treatment());
}

// The same radius of 3.7 gives 9 as an overlay and 8 as a live treatment, so the kind takes part
// in the hash. Infinity is included because it has no whole part, and converting it to an integer
// type is undefined in C++; it must give a fixed value instead.
TEST(ArtworkTreatment, HashesByKindAndWholeRadius) {
    const std::vector<std::pair<Treatment, long>> cases{
        {Treatment::overlayRoundedCorners(3.7), 9},
        {Treatment::liveRoundedCorners(3.7), 8},
        {Treatment::default_(), 1},
        {Treatment::overlayArtistCircle(), 2},
        {Treatment::liveArtistCircle(), 3},
        {Treatment::liveRoundedCorners(std::numeric_limits<CGFloat>::infinity()), 11},
    };
    for (const auto& [treatment, hash] : cases)
        EXPECT_EQ(treatment.hashValue(), hash) << static_cast<int>(treatment.kind());
}

// Treatments that are already live, and the default one, come back unchanged, so applying the
// conversion twice gives the same result as applying it once.
TEST(ArtworkTreatment, LiveEquivalentTurnsOverlaysLive) {
    EXPECT_EQ(Treatment::overlayRoundedCorners(5).liveEquivalent(), Treatment::liveRoundedCorners(5));
    EXPECT_EQ(Treatment::overlayArtistCircle().liveEquivalent(), Treatment::liveArtistCircle());
    for (const auto& unchanged :
         {Treatment::default_(), Treatment::liveRoundedCorners(2), Treatment::liveArtistCircle()})
        EXPECT_EQ(unchanged.liveEquivalent(), unchanged);
}

class ArtworkAccessoryStyle : public ScreenTest {
protected:
    ArtworkAccessoryStyle() {
        // A square glyph, so that its colour can be read in the middle of the badge.
        const std::string glyph = "<svg xmlns='http://www.w3.org/2000/svg' width='12' height='12'>"
                                  "<rect width='12' height='12' fill='black'/></svg>";
        // Both files are in place before a test body reads a built-in badge image.
        writeImage("Artwork-Accessory-Lock", glyph);
        writeImage("Artwork-Accessory-Checkmark", glyph);
    }
};

// A custom style has no shadow, yet it still returns a shadow path for a given rectangle, so the
// presence of a path does not tell whether there is a shadow. A style of none has neither a size
// nor a path nor a catalog.
TEST_F(ArtworkAccessoryStyle, DerivesItsLooksFromItsKind) {
    const auto custom = AccessoryStyle::custom(catalogOf(picture("blue")));
    EXPECT_EQ(AccessoryStyle::none().size(), CGSize());
    EXPECT_FALSE(AccessoryStyle::none().shadowPath({0, 0, 28, 28}));
    EXPECT_FALSE(AccessoryStyle::none().artworkCatalog());
    EXPECT_EQ(AccessoryStyle::lock().size(), (CGSize{28, 28}));
    EXPECT_EQ(AccessoryStyle::lock().shadow(), (Shadow{UIColor::black(), 0.2, 3, {0, 3}}));
    EXPECT_EQ(AccessoryStyle::verified().shadow(), AccessoryStyle::lock().shadow());
    EXPECT_FALSE(custom.shadow());
    EXPECT_TRUE(custom.shadowPath({0, 0, 28, 28}));
    EXPECT_EQ(custom.cornerRadius(), 3);
    EXPECT_EQ(custom.strokeColor(), UIColor::white());
    EXPECT_FALSE(AccessoryStyle::lock().cornerRadius());

    // The width is 2 divided by the scale, with scales below 1 treated as 1. So 0.5 gives 2 rather
    // than 4, 2 gives 1, and 3 gives two thirds. A built-in badge has a width of 0 at any of these
    // scales.
    const std::vector<std::pair<CGFloat, CGFloat>> strokeWidths{{0.5, 2}, {1, 2}, {2, 1}, {3, 2.0 / 3}};
    for (const auto& [scale, width] : strokeWidths) {
        EXPECT_DOUBLE_EQ(custom.strokeWidth(scale), width) << scale;
        EXPECT_EQ(AccessoryStyle::lock().strokeWidth(scale), 0);
    }
}

TEST_F(ArtworkAccessoryStyle, CustomStylesAreEqualWhenTheyShowTheSameArtwork) {
    // Two separate catalog objects with the same picture, so a comparison by pointer would fail
    // the first check.
    const auto first = catalogOf(picture("blue")), second = catalogOf(picture("blue"));
    EXPECT_EQ(AccessoryStyle::custom(first), AccessoryStyle::custom(second));
    EXPECT_NE(AccessoryStyle::custom(first), AccessoryStyle::custom(catalogOf(picture("red"))));
    EXPECT_NE(AccessoryStyle::custom(first), AccessoryStyle::lock());
    EXPECT_NE(AccessoryStyle::lock(), AccessoryStyle::verified());
    EXPECT_EQ(AccessoryStyle::lock(), AccessoryStyle::lock());
}

TEST_F(ArtworkAccessoryStyle, BuiltInBadgesAreATintedGlyphOnAWhiteDisc) {
    const CGFloat scale = UIScreen::main().scale();
    for (const auto& [image, tint] : {std::pair{accessoryLockImage(), decimalColor(142, 142, 147)},
                                      std::pair{accessoryCheckmarkImage(), decimalColor(75, 217, 100)}}) {
        EXPECT_EQ(image->size(), (CGSize{28, 28}));
        EXPECT_EQ(image->scale(), scale);
        // A 12-point glyph centred in 28 points spans 8 to 20, so {14, 14} falls on it and {14, 4}
        // on the disc above it. {1, 1} is about 18.4 points from the centre, outside the disc's
        // radius of 14, and must stay clear.
        EXPECT_THAT(image->colorAt({14, 14}), IsColor(tint));
        EXPECT_THAT(image->colorAt({14, 4}), IsColor(UIColor::white()));
        EXPECT_THAT(image->colorAt({1, 1}), IsColor(UIColor::clear()));
    }
    // Each read wraps the one image in a catalog of its own.
    const auto first = AccessoryStyle::lock().artworkCatalog(),
               second = AccessoryStyle::lock().artworkCatalog();
    EXPECT_NE(first, second);
    EXPECT_TRUE(first->isArtworkVisuallyIdenticalToCatalog(*second));
}

// Stands in for the app's player and notes the sizes it is asked for. The image is blank, since
// the test looks at whether there is one and not at its pixels.
class PlaceholderPlayer : public HostPlayer {
public:
    Ref<platform::UIImage> podcastPlaceholderImage(platform::CGSize size) const override {
        requestedSizes.push_back(size);
        return platform::UIImage::render(size, 1, [](platform::CGContext&) {});
    }
    // Mutable because the overridden method that appends to it is const.
    mutable std::vector<platform::CGSize> requestedSizes;
};

TEST(ArtworkPlaceholder, OnlyAnEpisodeHasAnImageOfItsOwn) {
    const auto player = make<PlaceholderPlayer>();
    // The placeholder reaches the player through the shared provider, so the player has to be
    // installed before an image is asked for.
    CorvelDataProvider::shared().emplace(player, nullptr, nullptr);
    EXPECT_TRUE(Placeholder::podcastEpisode().image({300, 300}));
    EXPECT_THAT(player->requestedSizes, testing::ElementsAre(CGSize{300, 300}));
    for (const auto& other : {Placeholder::monogram("Ada Lovelace"), Placeholder::profileSilhouette(),
                              Placeholder::backgroundColor(UIColor::black(), std::nullopt)})
        EXPECT_FALSE(other.image({300, 300}));
    // The count is still one: the other kinds return no image without asking the player.
    EXPECT_EQ(player->requestedSizes.size(), 1U);
}

// A missing blend mode is a value of its own and does not equal plain, even when the colours
// match.
TEST(ArtworkPlaceholder, ComparesPayloads) {
    using Blend = _UIBackdropViewOverlayBlendMode;
    EXPECT_EQ(Placeholder::monogram("A"), Placeholder::monogram("A"));
    EXPECT_NE(Placeholder::monogram("A"), Placeholder::monogram("B"));
    EXPECT_EQ(Placeholder::backgroundColor(UIColor::black(), Blend::plain),
              Placeholder::backgroundColor(UIColor::black(), Blend::plain));
    EXPECT_NE(Placeholder::backgroundColor(UIColor::black(), Blend::plain),
              Placeholder::backgroundColor(UIColor::black(), std::nullopt));
    EXPECT_NE(Placeholder::podcastEpisode(), Placeholder::profileSilhouette());
}

} // namespace
