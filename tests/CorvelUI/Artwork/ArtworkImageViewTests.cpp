/*
 * Checks the small badge that an artwork component draws over a corner of its image view. The
 * fixture puts a component's view into the test screen with a plain red background, so pixel reads
 * can tell badge from artwork. Tests set a style on the component and a frame on the view, flush
 * the device so that layout and artwork requests run, and then read frames, layers and pixels. The
 * badge is a sibling of the artwork view rather than a child, which is why several tests check
 * superviews and indexes as well as frames.
 */
#include "CorvelUI/Artwork/ArtworkComponentImageView.h"
#include "CorvelUI/Artwork/Component.h"
#include "CorvelUI/Utilities/Views/Colors.h"
#include "CorvelUI/Utilities/Views/ViewStyle.h"
#include "Platform/UI/Application/UIScreen.h"

#include "support/Artwork.h"
#include "support/Screen.h"

using namespace corvel;
using namespace corvel::Artwork;
using namespace support;

namespace {

const UIColor lockGrey = decimalColor(142, 142, 147);

class ArtworkBadge : public ScreenTest {
protected:
    // The glyph files are written before a test can ask for a built-in style. The component
    // already exists here, because members are initialised before the constructor body runs.
    ArtworkBadge() {
        const std::string glyph = "<svg xmlns='http://www.w3.org/2000/svg' width='12' height='12'>"
                                  "<rect width='12' height='12' fill='black'/></svg>";
        writeImage("Artwork-Accessory-Lock", glyph);
        writeImage("Artwork-Accessory-Checkmark", glyph);
        imageView().setBackgroundColor(red);
        root->addSubview(component->imageView());
    }

    // Casting to a reference throws std::bad_cast if the component was built with another kind of
    // image view, so a wrong setup fails at once instead of giving a null pointer.
    ArtworkComponentImageView& imageView() {
        return dynamic_cast<ArtworkComponentImageView&>(*component->imageView());
    }

    const Ref<Component> component = make<Component>();
};

// Both frames leave the badge 5 points from the artwork's edges: 20 + 90 - 5 - 28 = 77 for the
// large one and 20 + 60 - 5 - 20 = 55 for the small one. Shadow opacity and radius shrink by the
// same 20/28 as the badge, to about 0.143 and 2.14.
TEST_F(ArtworkBadge, SitsInTheBottomTrailingCornerAndShrinksWithSmallArtwork) {
    component->setAccessoryStyle(AccessoryStyle::lock());
    imageView().setFrame({20, 20, 90, 90});
    device.flush();
    EXPECT_EQ(imageView().accessoryImageView()->frame(), (CGRect{77, 77, 28, 28}));
    EXPECT_DOUBLE_EQ(shadow(*imageView().accessoryImageView()).opacity, 0.2);

    imageView().setFrame({20, 20, 60, 60});
    device.flush();
    keepPicture("badge-lock");
    const auto& badge = *imageView().accessoryImageView();
    EXPECT_EQ(badge.frame(), (CGRect{55, 55, 20, 20}));
    EXPECT_EQ(badge.superview(), root.get());
    EXPECT_GT(badge.indexInSuperview(), imageView().indexInSuperview());
    EXPECT_DOUBLE_EQ(shadow(badge).opacity, 0.2 * 20 / 28);
    EXPECT_DOUBLE_EQ(shadow(badge).radius, 3.0 * 20 / 28);
    // The badge spans 55 to 75, so {65, 65} is the middle of its glyph. {65, 57.5} lies above the
    // glyph but still on the white disc, and {30, 65} is bare artwork.
    EXPECT_THAT(device.colorAt({65, 65}), IsColor(lockGrey, 0.05));
    EXPECT_THAT(device.colorAt({65, 57.5}), IsColor(UIColor::white(), 0.05));
    EXPECT_THAT(device.colorAt({30, 65}), IsColor(red));
}

// The badge starts 5 points in from the left edge, at 20 + 5 = 25. The red pixel at {70, 65} is a
// point the badge would cover in a left-to-right layout, where it spans 55 to 75.
TEST_F(ArtworkBadge, RightToLeftMirrorsItWithinTheArtwork) {
    imageView().setSemanticContentAttribute(UISemanticContentAttribute::forceRightToLeft);
    component->setAccessoryStyle(AccessoryStyle::verified());
    imageView().setFrame({20, 20, 60, 60});
    device.flush();
    keepPicture("badge-rtl");
    EXPECT_EQ(imageView().accessoryImageView()->frame(), (CGRect{25, 55, 20, 20}));
    EXPECT_THAT(device.colorAt({35, 65}), IsColor(decimalColor(75, 217, 100), 0.05));
    EXPECT_THAT(device.colorAt({70, 65}), IsColor(red));
}

TEST_F(ArtworkBadge, IsAskedForOnlyWhenTheStyleChanges) {
    component->setAccessoryStyle(AccessoryStyle::lock());
    // Reading a built-in style's catalog makes a new object each time, so finding the same pointer
    // after the second set shows that the equal style was ignored.
    const auto catalog = imageView().accessoryArtworkCatalog();
    component->setAccessoryStyle(AccessoryStyle::lock());
    EXPECT_EQ(imageView().accessoryArtworkCatalog(), catalog);

    const auto custom = catalogOf(picture("blue"));
    component->setAccessoryStyle(AccessoryStyle::custom(custom));
    // This catalog is a different object with the same picture. Custom styles compare by what they
    // show, so the set changes nothing and the first catalog stays in place.
    component->setAccessoryStyle(AccessoryStyle::custom(catalogOf(picture("blue"))));
    EXPECT_EQ(imageView().accessoryArtworkCatalog(), custom);
    EXPECT_EQ(component->accessoryStyle(), AccessoryStyle::custom(custom));
}

TEST_F(ArtworkBadge, CustomBadgeHasAWhiteRingThatFollowsTheDisplayScale) {
    imageView().setFrame({20, 20, 90, 90});
    component->setAccessoryStyle(AccessoryStyle::custom(catalogOf(picture("blue"))));
    device.flush();
    keepPicture("badge-custom");
    const auto& badge = *imageView().accessoryImageView();
    const auto stroke = imageView().accessoryStrokeView();
    ASSERT_TRUE(stroke);
    // The ring is two pixels wide at whatever scale the screen has. At scale 2 that is 1 point:
    // around the badge at {77, 77, 28, 28} the ring's frame is {76, 76, 30, 30}, and its corner
    // radius is 3 + 1 = 4, which keeps the two curves parallel.
    const CGFloat width = 2 / UIScreen::main().scale();
    EXPECT_THAT(stroke->frame(), IsRect(badge.frame().insetBy(-width, -width)));
    // The ring sits directly beneath the badge, so that just its rim shows.
    EXPECT_EQ(stroke->indexInSuperview() + 1, badge.indexInSuperview());
    EXPECT_DOUBLE_EQ(cornerRadius(badge), 3);
    EXPECT_DOUBLE_EQ(cornerRadius(*stroke), 3 + width);
    EXPECT_EQ(badge.layer().model().cornerCurve, CALayerCornerCurve::continuous);
    EXPECT_EQ(stroke->layer().model().cornerCurve, CALayerCornerCurve::continuous);
    EXPECT_THAT(device.colorAt({91, 91}), IsColor(blue));

    // Straight to none keeps the ring for later; a built-in badge has none.
    component->setAccessoryStyle(AccessoryStyle::none());
    EXPECT_FALSE(imageView().accessoryImageView());
    EXPECT_FALSE(stroke->superview());
    EXPECT_EQ(imageView().accessoryStrokeView(), stroke);
    component->setAccessoryStyle(AccessoryStyle::lock());
    EXPECT_FALSE(imageView().accessoryStrokeView());
}

TEST_F(ArtworkBadge, GoingToNoneTakesTheBadgeAway) {
    component->setAccessoryStyle(AccessoryStyle::lock());
    // The badge is held here because the image view stops handing it out once the style is none.
    const auto badge = imageView().accessoryImageView();
    component->setAccessoryStyle(AccessoryStyle::none());
    EXPECT_FALSE(badge->superview());
    EXPECT_FALSE(imageView().accessoryArtworkCatalog());
}

// The catalog answers after 0.2 seconds and the clock moves on by 0.5, so the answer has come in
// before the badge is read. Replacing the awaited catalog in between, with null or with another
// one, must make that late answer count for nothing. The rounds share one component, so the image
// from the first must also be gone in the second.
TEST_F(ArtworkBadge, OnlyTheCatalogItWaitsForFillsTheBadge) {
    enum class Awaited { requested, none, another };
    for (const auto& [awaited, isFilled] :
         {std::pair{Awaited::requested, true}, {Awaited::none, false}, {Awaited::another, false}}) {
        // Artwork of its own each time, so that none is at hand already.
        const std::string shapes = "<!-- awaited " + std::to_string(static_cast<int>(awaited)) + " -->";
        const auto requested = catalogOf(picture("blue", 100, 100, shapes), 0.2);
        component->setAccessoryStyle(AccessoryStyle::custom(requested));
        const Ref<MPArtworkCatalog> assigned = awaited == Awaited::requested ? requested
                                               : awaited == Awaited::another ? catalogOf(picture("green"))
                                                                             : nullptr;
        imageView().setAccessoryArtworkCatalog(assigned);
        EXPECT_EQ(imageView().accessoryArtworkCatalog(), assigned);
        device.advance(0.5);
        const auto badge = imageView().accessoryImageView();
        ASSERT_TRUE(badge) << "an answer that is not awaited does not take the badge away either";
        EXPECT_EQ(badge->image() != nullptr, isFilled) << static_cast<int>(awaited);
    }
}

TEST_F(ArtworkBadge, ArtworkThatCannotBeHadRemovesTheBadge) {
    component->setAccessoryStyle(AccessoryStyle::custom(catalogOf("not a picture")));
    device.flush();
    EXPECT_FALSE(imageView().accessoryImageView());
}

// The style is set while the artwork view has no superview, so the badge exists but has none
// either. Inserting the view at index 0 must place the badge right above it at index 1, beneath
// the sibling that was there before.
TEST_F(ArtworkBadge, ComesAlongWhenTheViewMovesToASuperview) {
    imageView().removeFromSuperview();
    component->setAccessoryStyle(AccessoryStyle::lock());
    EXPECT_FALSE(imageView().accessoryImageView()->superview());
    const auto sibling = addBox({0, 0, 10, 10});
    root->insertSubview(component->imageView(), 0);
    EXPECT_EQ(imageView().accessoryImageView()->indexInSuperview(), 1U);
    EXPECT_GT(sibling->indexInSuperview(), 1U);
    imageView().removeFromSuperview();
    EXPECT_FALSE(imageView().accessoryImageView()->superview());
}

// Highlighting the view swaps the overlay treatment for its live form with the same radius, so
// that the corners are applied live while highlighted.
TEST_F(ArtworkBadge, HighlightReachesTheComponent) {
    component->setTreatment(Treatment::overlayRoundedCorners(4));
    imageView().setHighlighted(true);
    EXPECT_TRUE(component->isHighlighted());
    EXPECT_EQ(component->currentTreatment(), Treatment::liveRoundedCorners(4));
}

TEST(ArtworkCustomImageView, WorksWithoutABadge) {
    // The capture has to start before the component is made, since the warning is printed during
    // construction.
    testing::internal::CaptureStdout();
    const auto component = make<Component>(make<UIImageView>());
    EXPECT_THAT(
        testing::internal::GetCapturedStdout(),
        testing::HasSubstr("Warning: using a custom UIImageView for Component makes the `accessoryStyle` "
                           "unsupported"));
    component->setAccessoryStyle(AccessoryStyle::lock());
    EXPECT_EQ(component->accessoryStyle(), AccessoryStyle::none());
}

} // namespace
