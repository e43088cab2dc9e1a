/*
 * Checks how an artwork catalog turns picture bytes, files or ready images into bitmaps fitted to
 * a size and scale, and when it hands them to a destination object. A fixture records what
 * arrives, and the tests turn the main run loop by hand. What is recorded before the loop turns
 * was therefore delivered synchronously, and the rest came later.
 */
#include "Platform/Foundation/RunLoop.h"

#include "support/Artwork.h"
#include "support/Screen.h"

using namespace platform;
using namespace support;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class ArtworkCatalogThreads : public testing::Test {
protected:
    // Size and scale are set before the destination, so the first delivery already uses them. The
    // handler writes into the fixture, and an absent image is recorded as a zero size rather than
    // skipped, so failures can be counted too.
    void request(const Ref<MPArtworkCatalog>& catalog, CGSize size = {40, 40}) {
        catalog->setFittingSize(size);
        catalog->setDestinationScale(2);
        catalog->setDestination(*destination, [this](Object&, Ref<UIImage> image) {
            EXPECT_TRUE(isMainThread());
            sizes.push_back(image ? image->cgImage()->bounds().size : CGSize());
            latest = std::move(image);
        });
    }

    static void wait(TimeInterval interval = 0) { RunLoop::main().advance(interval); }

    // One object serves every request of a test, which is what lets a second request replace the
    // first.
    Ref<Object> destination = make<Object>();
    /// In pixels, of each delivery; zero for one without an image.
    std::vector<CGSize> sizes;
    Ref<UIImage> latest;
};

// A 200 by 100 picture fitted into 40 by 40 points becomes 40 by 20, which is 80 by 40 pixels at
// scale 2.
TEST_F(ArtworkCatalogThreads, DeliversLaterAtTheFittingSizeAndAgainWhenThatChanges) {
    const auto catalog = catalogOf(picture("red", 200, 100));
    request(catalog);
    EXPECT_THAT(sizes, IsEmpty());
    wait();
    EXPECT_EQ(latest->size(), (CGSize{40, 20}));

    // Two changes before the loop turns give one delivery: 60 never appears in the sizes, only 100
    // by 50 points at scale 2. Scale 3 alone then causes another, of 300 by 150 pixels.
    catalog->setFittingSize({60, 60});
    catalog->setFittingSize({100, 100});
    wait();
    catalog->setDestinationScale(3);
    wait();
    EXPECT_THAT(sizes, ElementsAre(CGSize{80, 40}, CGSize{200, 100}, CGSize{300, 150}));
}

TEST_F(ArtworkCatalogThreads, ScalesABitmapFile) {
    const auto path = sandbox() / "cover.png";
    CGImage::renderSVG(picture("blue", 300, 600), 1)->writePNG(path);
    // The height limits this one: 300 by 600 fits as 20 by 40 points, or 40 by 80 pixels.
    request(MPArtworkCatalog::artworkCatalogWithFile(path));
    wait();
    EXPECT_THAT(sizes, ElementsAre(CGSize{40, 80}));
    EXPECT_THAT(latest->colorAt({0, 0}), IsColor(blue));
}

TEST_F(ArtworkCatalogThreads, SharesImagesWithinOneContextOnly) {
    const auto context = make<Object>(), otherContext = make<Object>();
    // Builds a new catalog on each call, so an image that arrives before the loop turns can't come
    // from the catalog itself, only from what an earlier one left under that identifier and
    // requester. The closing wait lets the load finish, which the next call relies on.
    const auto isDeliveredAtOnce = [&](const std::string& identifier, const Ref<Object>& requester) {
        const auto catalog = catalogOf(picture("red"));
        catalog->setCacheIdentifier(identifier, requester);
        sizes.clear();
        request(catalog);
        const bool isDelivered = !sizes.empty();
        wait();
        return isDelivered;
    };
    EXPECT_FALSE(isDeliveredAtOnce("list", context));
    EXPECT_TRUE(isDeliveredAtOnce("list", context));
    EXPECT_FALSE(isDeliveredAtOnce("header", context));
    EXPECT_FALSE(isDeliveredAtOnce("list", otherContext));
}

TEST_F(ArtworkCatalogThreads, OffersAnImageOfAnotherSizeMeanwhile) {
    const auto catalog = catalogOf(picture("red"));
    request(catalog);
    wait();
    catalog->setFittingSize({80, 80});
    std::vector<std::pair<CGFloat, bool>> deliveries;
    const auto other = make<Object>();
    // The 40 point image already loaded is offered first, marked as not the best, and the 80 point
    // one follows. Setting this destination also detaches the earlier one, as the last check
    // shows.
    catalog->setProgressiveDestination(*other, [&](Object&, const Ref<UIImage>& image, bool isBest) {
        deliveries.emplace_back(image->size().width, isBest);
    });
    wait();
    EXPECT_THAT(deliveries, ElementsAre(std::pair(40, false), std::pair(80, true)));
    EXPECT_EQ(artworkCatalog(*destination), nullptr);
}

TEST_F(ArtworkCatalogThreads, ClearingOrReplacingCancelsWhatIsPending) {
    request(catalogOf(picture("red"), 1));
    clearArtworkCatalogs(*destination);
    wait(2);
    EXPECT_THAT(sizes, IsEmpty());

    request(catalogOf(picture("lime"), 2));
    // Same destination as the line above, so only blue may arrive, although the loop is advanced
    // far enough for both.
    request(catalogOf(picture("blue"), 1));
    wait(3);
    EXPECT_EQ(sizes.size(), 1u);
    EXPECT_THAT(latest->colorAt({5, 5}), IsColor(blue));
}

TEST_F(ArtworkCatalogThreads, MissingOrCorruptArtworkIsDeliveredAsNone) {
    for (const auto& catalog : {catalogOf(""), catalogOf("\x89PNG and then nonsense"), catalogOf("<svg"),
                                MPArtworkCatalog::artworkCatalogWithFile(sandbox() / "absent.png"),
                                MPArtworkCatalog::staticArtworkCatalogWithImage(nullptr)}) {
        sizes.clear();
        request(catalog);
        // The outer optional tells a handler that was never called from one that was called with a
        // null image; only the latter passes.
        std::optional<Ref<UIImage>> glow;
        catalog->requestRadiosityImage([&](Ref<UIImage> image) { glow = std::move(image); });
        wait();
        EXPECT_THAT(sizes, ElementsAre(CGSize()));
        EXPECT_EQ(glow, std::optional(Ref<UIImage>()));
    }
}

TEST_F(ArtworkCatalogThreads, ColorAnalysisFindsTheEdgeRatherThanTheSubject) {
    // Red covers 92 by 84 of the 100 by 100 picture and touches the right side, leaving blue as an
    // 8 wide border on the other three. Choosing the commonest colour would give red, so the
    // expected blue has to come from the edge.
    const std::string bytes =
        picture("blue", 100, 100, "<rect x='8' y='8' width='92' height='84' fill='red'/>");
    const auto catalog = catalogOf(bytes);
    EXPECT_FALSE(catalog->existingColorAnalysis());
    request(catalog);
    wait();
    EXPECT_THAT(catalogOf(bytes)->existingColorAnalysis().value().backgroundColor, IsColor(blue))
        << "another catalog of the same artwork";
}

TEST_F(ArtworkCatalogThreads, GlowBlendsTheColorsAndFadesOutBeforeItsEdge) {
    Ref<UIImage> glow;
    catalogOf(picture("blue", 100, 100, "<rect width='50' height='100' fill='red'/>"))
        ->requestRadiosityImage([&](Ref<UIImage> image) { glow = std::move(image); });
    wait();
    const auto across = [&](CGFloat share) {
        return glow->colorAt({glow->size().width * share, glow->size().height / 2});
    };
    // The glow is partly transparent, so alpha is forced to 1 to compare the hue alone. The halves
    // meet at 0.5, where red and blue mix evenly.
    EXPECT_THAT(across(0.3).withAlphaComponent(1), IsColor(red, 0.05));
    EXPECT_THAT(across(0.5).withAlphaComponent(1), IsColor({0.5, 0, 0.5, 1}, 0.1));
    EXPECT_THAT(across(0.7).withAlphaComponent(1), IsColor(blue, 0.05));
    EXPECT_LT(across(0).alpha, 0.005);
}

} // namespace
