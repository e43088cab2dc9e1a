/*
 * Checks an artwork component on a test screen: what it asks of its owner, which image or colour
 * it shows, and how treatments shape it. A test sets properties, lets layOut() play the owner's
 * part, and reads back pixels, the component's views and two counters. The fixture's handlers
 * raise those counters, `layoutRequests` when the component wants a new layout and `imageChanges`
 * when it reports a change of image. Catalogs made with a delay deliver as device.advance() moves
 * time on, so the order of setting, laying out and advancing decides what a test sees.
 */
#include "CorvelUI/Artwork/Component.h"
#include "CorvelUI/Corvel/Player/CorvelDataProvider.h"
#include "CorvelUI/Utilities/Views/ViewStyle.h"
#include "Platform/UI/Application/UIScreen.h"

#include "support/Artwork.h"
#include "support/HostPlayer.h"
#include "support/Screen.h"

using namespace corvel;
using namespace corvel::Artwork;
using namespace support;

namespace {

// Covers x 50 to 150 and y 100 to 200, so `middle` is its centre and {53, 103}, used below, lies 3
// points in from the top left corner.
constexpr CGRect artworkFrame{50, 100, 100, 100};
constexpr CGPoint middle{100, 150};

/// Gives every episode without artwork a green stand-in.
class PlaceholderPlayer : public HostPlayer {
public:
    Ref<platform::UIImage> podcastPlaceholderImage(platform::CGSize size) const override {
        return platform::UIImage::render(size, 1, [size](platform::CGContext& context) {
            context.fill({{}, size}, green);
        });
    }
};

class ArtworkComponentScreen : public ScreenTest {
protected:
    ArtworkComponentScreen() {
        component->requiresContentsAndLayoutUpdateHandler = [this] { ++layoutRequests; };
        component->imageDidChangeHandler = [this] { ++imageChanges; };
        component->setIdealSize(artworkFrame.size);
        root->addSubview(component->imageView());
        // Setting the ideal size may already have asked for a layout; the tests count from here.
        layoutRequests = 0;
    }

    /// Lays the artwork out as an owner does, and lets what is at hand arrive.
    void layOut(CGRect frame = artworkFrame) {
        // The view gets the proposed size at the frame's origin, which can be less than the frame:
        // an image of 160 by 90 ends up 100 by 56.
        const CGSize size = component->proposeSize(frame.size, 2);
        component->updateContentsAndLayout({frame.origin, size}, 2);
        device.flush();
    }

    Ref<Component> component = make<Component>();
    int layoutRequests = 0;
    int imageChanges = 0;
};

TEST_F(ArtworkComponentScreen, ShowsTheCatalogsImageOverTheImageBackgroundWhileItLoads) {
    component->setImageBackgroundColor(blue);
    component->setCatalog(catalogOf(picture("red"), 1));
    EXPECT_EQ(layoutRequests, 1);
    layOut();
    EXPECT_THAT(device.colorAt(middle), IsColor(blue));
    EXPECT_FALSE(component->hasActualImage());
    // The image takes 1 second to come and a fifth of a second to fade in, so by 1.5 both are
    // over.
    device.advance(1.5);
    EXPECT_THAT(device.colorAt(middle), IsColor(red));
    EXPECT_TRUE(component->hasActualImage());
    EXPECT_GE(imageChanges, 1);
}

TEST_F(ArtworkComponentScreen, CrossFadesFromWhatWasShownInAFifthOfASecond) {
    component->setImageBackgroundColor(blue);
    // Drawn differently from the other tests' red, so that no cached image of it is at hand.
    component->setCatalog(catalogOf(picture("red", 100, 100, "<!-- fading -->"), 1));
    layOut();
    // Stops just short of the 1 second the catalog takes, then goes step by step, so that the
    // times below count from the arrival of the image.
    device.advance(0.9);
    while (!component->hasActualImage())
        device.step();
    const auto& fade = *component->_fadeImageView();
    EXPECT_FALSE(fade.isHidden());
    // Half of the fade: both the old blue and the new red must still show in the mixture.
    device.advance(0.1);
    const UIColor halfway = device.colorAt(middle);
    EXPECT_GT(halfway.red, 0.2);
    EXPECT_GT(halfway.blue, 0.2);
    // Now 0.25 seconds after the arrival, past the 0.2 of the fade. The fade view must then be
    // emptied as well as hidden, so that it does not hold on to the old contents.
    device.advance(0.15);
    EXPECT_THAT(device.colorAt(middle), IsColor(red));
    EXPECT_TRUE(fade.isHidden());
    EXPECT_FALSE(fade.image());
    EXPECT_FALSE(fade.backgroundColor());
}

TEST_F(ArtworkComponentScreen, ImageAtHandIsShownWithoutAFade) {
    const auto catalog =
        MPArtworkCatalog::staticArtworkCatalogWithImage(UIImage::withData(picture("red"), 1));
    component->setCatalog(catalog);
    layOut();
    // No time has been advanced since the flush, so a fade would still be under way here; the
    // hidden fade view shows that none began.
    EXPECT_TRUE(component->hasActualImage());
    EXPECT_TRUE(component->_fadeImageView()->isHidden());
    EXPECT_THAT(device.colorAt(middle), IsColor(red));
}

TEST_F(ArtworkComponentScreen, ANewIdealSizeBringsAnImageOfThatSize) {
    component->setIdealSize({48, 48});
    component->setCatalog(catalogOf(picture("red", 100, 100, "<!-- resized -->")));
    layOut({50, 100, 48, 48});
    device.advance(0.1);
    // 48 points at the scale of 2 that layOut() passes are 96 pixels; the 200 points below make
    // 400.
    EXPECT_EQ(component->imageView()->image()->cgImage()->width(), 96);

    // A thumbnail stretched over a card would look blurred: the catalog delivers again, unasked.
    const auto catalog = artworkCatalog(*component->imageView());
    component->setIdealSize({200, 200});
    layOut({50, 100, 200, 200});
    device.advance(0.5);
    EXPECT_EQ(artworkCatalog(*component->imageView()), catalog);
    EXPECT_EQ(component->imageView()->image()->cgImage()->width(), 400);
}

TEST_F(ArtworkComponentScreen, ItemsChangedQuicklyWithSlowCatalogsEndOnTheLastOne) {
    // Set about 0.05 seconds apart, they would arrive at roughly 1.0, 0.65, 0.9 and 0.35 seconds.
    // The last one set comes first, and the three outdated ones come after it.
    const std::vector<std::pair<std::string, TimeInterval>> items{
        {"lime", 1.0}, {"blue", 0.6}, {"yellow", 0.8}, {"red", 0.2}};
    for (const auto& [color, delay] : items) {
        component->setCatalog(catalogOf(picture(color), delay));
        layOut();
        device.advance(0.05);
    }
    // Long enough for the slowest catalog, so an outdated image that was let through would have
    // replaced the red by now.
    device.advance(2);
    EXPECT_THAT(device.colorAt(middle), IsColor(red));
}

TEST_F(ArtworkComponentScreen, AnImageAtHandStandsInUntilTheBestArrivesAndAResetForgetsBoth) {
    EXPECT_FALSE(component->didUpdateWithImageFromConfigurationBlock());
    EXPECT_TRUE(component->isBestImageRepresentation());

    // Another component has had the artwork drawn at its own size, which the catalog offers meanwhile.
    const auto catalog = catalogOf(picture("red", 100, 100, "<!-- second best -->"));
    // At 200 points and scale 2 this one has the catalog draw 400 pixels, twice what `component`
    // will want for its 100 points.
    const auto other = make<Component>();
    root->addSubview(other->imageView());
    other->setIdealSize({200, 200});
    other->setCatalog(catalog);
    other->updateContentsAndLayout({0, 0, 200, 200}, 2);
    device.advance(0.5);
    ASSERT_TRUE(other->hasActualImage());

    component->setCatalog(catalog);
    // Called directly rather than through layOut(), with no flush or advance, so the expectations
    // see what the call itself put in place: the other component's 400 pixels.
    component->updateContentsAndLayout(artworkFrame, 2);
    EXPECT_TRUE(component->didUpdateWithImageFromConfigurationBlock());
    EXPECT_FALSE(component->isBestImageRepresentation());
    EXPECT_EQ(component->imageView()->image()->cgImage()->width(), 400);

    // Back to the answers of a new component, as at the top of the test: without an image, the
    // representation counts as the best.
    component->resetImageState();
    EXPECT_FALSE(component->didUpdateWithImageFromConfigurationBlock());
    EXPECT_TRUE(component->isBestImageRepresentation());
    EXPECT_FALSE(component->hasActualImage());

    layOut();
    device.advance(0.5);
    EXPECT_TRUE(component->didUpdateWithImageFromConfigurationBlock());
    EXPECT_TRUE(component->isBestImageRepresentation());
    // 100 points at scale 2: the image drawn for this component has taken the place of the larger
    // one.
    EXPECT_EQ(component->imageView()->image()->cgImage()->width(), 200);
}

TEST_F(ArtworkComponentScreen, CorruptArtworkShowsThePlaceholder) {
    CorvelDataProvider::shared().emplace(make<PlaceholderPlayer>(), nullptr, nullptr);
    component->setPlaceholder(Placeholder::podcastEpisode());
    component->setCatalog(catalogOf("these bytes are no picture", 0.2));
    layOut();
    // Past the catalog's 0.2 seconds, so the bytes have come and could not be read. The green is
    // PlaceholderPlayer's image, which hasActualImage() must not count as the artwork.
    device.advance(0.5);
    EXPECT_THAT(device.colorAt(middle), IsColor(green));
    EXPECT_FALSE(component->hasActualImage());
}

TEST_F(ArtworkComponentScreen, ColourPlaceholderShowsItsColourOnce) {
    component->setPlaceholder(Placeholder::backgroundColor(green, _UIBackdropViewOverlayBlendMode::plain));
    EXPECT_EQ(layoutRequests, 1);
    // True because there is something to show, even if it is only a colour;
    // WithNothingToShowTheViewIsHidden has the opposite case.
    EXPECT_TRUE(component->updateContentsAndLayout(artworkFrame, 2));
    device.flush();
    EXPECT_THAT(device.colorAt(middle), IsColor(green));
    EXPECT_FALSE(component->imageView()->image());
    // A second layout with the same colour, size and scale must not be reported as another change.
    const int changes = imageChanges;
    layOut();
    EXPECT_EQ(imageChanges, changes);
}

TEST_F(ArtworkComponentScreen, WithNothingToShowTheViewIsHidden) {
    EXPECT_FALSE(component->updateContentsAndLayout(artworkFrame, 2));
    EXPECT_TRUE(component->imageView()->isHidden());
    // The frame is set even on a hidden view, and the owner is still told once that there is no
    // image.
    EXPECT_EQ(component->imageView()->frame(), artworkFrame);
    EXPECT_EQ(imageChanges, 1);
}

TEST_F(ArtworkComponentScreen, TellsItsOwnerWhenARequestLeavesTheViewEmptyAndOfEachImage) {
    struct Case {
        const char* name;
        Ref<MPArtworkCatalog> catalog;
        // Calls of the image handler counted right after the layout, and in total once 2 more
        // seconds have passed.
        int onRequest, atLast;
    };
    // The late catalog brings two calls, one for the view left empty and one for the image a
    // second later. The last catalog never calls its data handler, so the call for the empty view
    // remains the only one.
    const Case cases[] = {
        // Filled before the request returns, so the owner never sees it empty.
        {"at hand", MPArtworkCatalog::staticArtworkCatalogWithImage(UIImage::withData(picture("red"), 1)), 1,
         1},
        {"late", catalogOf(picture("blue", 100, 100, "<!-- late -->"), 1), 1, 2},
        {"never", make<MPArtworkCatalog>("never", [](const MPArtworkCatalog::DataHandler&) {}), 1, 1},
    };
    for (const Case& next : cases) {
        SCOPED_TRACE(next.name);
        component->setCatalog(next.catalog);
        // Cleared after setCatalog(), so that a change reported for dropping the previous case's
        // image does not count towards this one.
        imageChanges = 0;
        layOut();
        EXPECT_EQ(imageChanges, next.onRequest);
        device.advance(2);
        EXPECT_EQ(imageChanges, next.atLast);
    }
}

TEST_F(ArtworkComponentScreen, ExplicitBackgroundWinsOverEverything) {
    component->setExplicitBackgroundColor(blue);
    // Set after the explicit colour, so the blue shows that rank decides and not the order of the
    // calls.
    component->setPlaceholder(Placeholder::backgroundColor(green, std::nullopt));
    layOut();
    EXPECT_THAT(device.colorAt(middle), IsColor(blue));
}

TEST_F(ArtworkComponentScreen, TheSameArtworkAgainChangesNothing) {
    const auto catalog = catalogOf(picture("red"));
    component->setCatalog(catalog);
    layOut();
    layoutRequests = 0;
    component->setCatalog(catalog);
    // Artwork is compared by what it is: a catalog made anew from the same picture is no change,
    // and the view keeps the one it has.
    component->setCatalog(catalogOf(picture("red")));
    EXPECT_EQ(layoutRequests, 0);
    EXPECT_EQ(artworkCatalog(*component->imageView()), catalog);
    component->setCatalog(catalogOf(picture("blue")));
    EXPECT_EQ(layoutRequests, 1);
    // Different artwork takes the old catalog off the view at once, before the owner has laid
    // anything out.
    EXPECT_FALSE(artworkCatalog(*component->imageView()));
    component->setCatalog(nullptr);
    component->setCatalog(nullptr);
    // Only the first null counts, one request after the one for blue; clearing what is already
    // clear asks for nothing.
    EXPECT_EQ(layoutRequests, 2);
}

TEST_F(ArtworkComponentScreen, ImageOfAnotherShapeAsksOnceForItsOwnSize) {
    const auto image = UIImage::withData(picture("red", 160, 90), 1);
    component->setCatalog(MPArtworkCatalog::staticArtworkCatalogWithImage(image));
    layoutRequests = 0;
    // This layout finds that 160 by 90 does not fit the square ideal size and asks for another.
    // The second one must not ask again, or an owner that obeys would go on laying out for ever.
    layOut();
    EXPECT_EQ(layoutRequests, 1);
    EXPECT_EQ(component->imageView()->contentMode(), UIViewContentMode::scaleAspectFit);
    // 100 wide at 160 by 90 is 56.25 high, which is rounded down to 56.
    EXPECT_EQ(component->proposeSize(std::nullopt, 2), (CGSize{100, 56}));
    layOut();
    EXPECT_EQ(layoutRequests, 1);
    // The picture now ends at y 156: 153 is still inside it, while 158 shows the white screen
    // below.
    EXPECT_THAT(device.colorAt({100, 153}), IsColor(red));
    EXPECT_THAT(device.colorAt({100, 158}), IsColor(UIColor::white()));
}

TEST_F(ArtworkComponentScreen, ImageOfAboutTheIdealShapeFillsTheView) {
    component->setCatalog(catalogOf(picture("red", 200, 210)));
    layOut();
    // 200 by 210 is within a few hundredths of a square, so the image is cropped a little and the
    // ideal size stays, with no odd margins.
    EXPECT_EQ(component->imageView()->contentMode(), UIViewContentMode::scaleAspectFill);
    EXPECT_EQ(component->proposeSize(std::nullopt, 2), artworkFrame.size);
    component->setTreatment(Treatment::liveArtistCircle());
    // A circle needs a square, so the shorter side of 80 by 60 decides.
    EXPECT_EQ(component->proposeSize(CGSize{80, 60}, 2), (CGSize{60, 60}));
}

/// Red artwork in a blue surrounding, under each treatment.
struct TreatmentCase {
    Treatment treatment;
    UIColor nearCorner;
    UIColor nearTopEdge;
};

TEST_F(ArtworkComponentScreen, TreatmentsShapeTheArtworkOnScreen) {
    const UIColor white = UIColor::white();
    // Overlays cover the corners with the background colour, blue, whereas live treatments clip
    // the view and let the white screen show through.
    const std::vector<TreatmentCase> cases{
        {Treatment::default_(), red, red},
        {Treatment::overlayRoundedCorners(20), blue, red},
        {Treatment::liveRoundedCorners(20), white, red},
        {Treatment::overlayArtistCircle(), blue, red},
        {Treatment::liveArtistCircle(), white, red},
    };
    component->setBackgroundColor(blue);
    component->setCatalog(
        MPArtworkCatalog::staticArtworkCatalogWithImage(UIImage::withData(picture("red"), 2)));
    for (const auto& [treatment, nearCorner, nearTopEdge] : cases) {
        component->setTreatment(treatment);
        layOut();
        const std::string name = "treatment-" + std::to_string(static_cast<int>(treatment.kind()));
        keepPicture(name);
        // From a corner's centre 20 points in, this point is 17 * sqrt(2), about 24 away, so
        // outside the radius of 20; for the circle it is about 66 from the middle, beyond 50. The
        // point at the top edge is 49 from the middle, just inside even the circle.
        EXPECT_THAT(device.colorAt({53, 103}), IsColor(nearCorner)) << name;
        EXPECT_THAT(device.colorAt({100, 101}), IsColor(nearTopEdge)) << name;
        EXPECT_THAT(device.colorAt(middle), IsColor(red)) << name;
    }
}

TEST_F(ArtworkComponentScreen, RoundedCornersEaseIntoTheirSidesLiveAndByOverlay) {
    // 16 points along the top edge, a quarter circle of radius 20 is less than half a point deep; the
    // continuous curve, which begins half as far again from the corner, is a point deep.
    constexpr CGPoint nearTheTopEdge{66.25, 100.75};
    component->setBackgroundColor(blue);
    component->setCatalog(
        MPArtworkCatalog::staticArtworkCatalogWithImage(UIImage::withData(picture("red"), 2)));
    for (const auto& [treatment, outside] : std::vector<std::pair<Treatment, UIColor>>{
             {Treatment::liveRoundedCorners(20), UIColor::white()},
             {Treatment::overlayRoundedCorners(20), blue},
         }) {
        component->setTreatment(treatment);
        layOut();
        keepPicture("treatment-continuous-" + std::to_string(static_cast<int>(treatment.kind())));
        // Only the live treatment rounds the layer itself. The overlay has its curve drawn into
        // its image, so the layer keeps the circular default.
        EXPECT_EQ(component->imageView()->layer().model().cornerCurve,
                  treatment.kind() == Treatment::Kind::liveRoundedCorners ? CALayerCornerCurve::continuous
                                                                          : CALayerCornerCurve::circular);
        // This point, 0.75 down, lies between the two depths: a circular corner would leave it
        // red.
        EXPECT_THAT(device.colorAt(nearTheTopEdge), IsColor(outside));
        EXPECT_THAT(device.colorAt({50 + 35, 100.5}), IsColor(red))
            << "past the corner, the edge is straight";
    }
    // The overlay's stretched middle lies beyond where its corners begin.
    const auto overlay = component->_treatmentOverlayView()->image();
    // With smaller caps the end of each curve would be stretched along with the middle and lose
    // its shape.
    EXPECT_GE(overlay->capInsets().value().top,
              CGPath::cornerReach({{}, overlay->size()}, 20, CALayerCornerCurve::continuous));

    // A circle stays round.
    component->setTreatment(Treatment::liveArtistCircle());
    layOut();
    EXPECT_EQ(component->imageView()->layer().model().cornerCurve, CALayerCornerCurve::circular);
}

TEST_F(ArtworkComponentScreen, OverlayBorderIsAHairlineAroundTheShape) {
    component->setBackgroundColor(blue);
    component->setBorderColor(green);
    component->setTreatment(Treatment::overlayRoundedCorners(10));
    component->setCatalog(
        MPArtworkCatalog::staticArtworkCatalogWithImage(UIImage::withData(picture("red"), 2)));
    layOut();
    keepPicture("treatment-border");
    const CGFloat pixel = 1 / UIScreen::main().scale();
    // Half a pixel down is the centre of the first row of pixels, and three pixels down is clear
    // of the line. At scale 2 these are y 100.25 and 101.5.
    EXPECT_THAT(device.colorAt({100, 100 + pixel / 2}), IsColor(green, 0.3));
    EXPECT_THAT(device.colorAt({100, 100 + 3 * pixel}), IsColor(red));
}

TEST_F(ArtworkComponentScreen, HighlightTurnsOverlaysLiveWhenPreferred) {
    component->setTreatment(Treatment::overlayArtistCircle());
    component->setHighlighted(true);
    EXPECT_EQ(component->currentTreatment(), Treatment::liveArtistCircle());
    component->setCatalog(catalogOf(picture("red", 60, 40)));
    layOut({50, 100, 60, 40});
    // Half the shorter side of 60 by 40.
    EXPECT_DOUBLE_EQ(cornerRadius(*component->imageView()), 20);
    component->setHighlighted(false);
    EXPECT_EQ(component->currentTreatment(), Treatment::overlayArtistCircle());
    // No radius on the layer means that the overlay does the shaping again, without a layout in
    // between.
    EXPECT_EQ(cornerRadius(*component->imageView()), 0);

    component->setPrefersAutomaticHighlightTreatment(false);
    layoutRequests = 0;
    component->setHighlighted(true);
    EXPECT_EQ(component->currentTreatment(), Treatment::overlayArtistCircle());
    EXPECT_EQ(layoutRequests, 0);
}

TEST_F(ArtworkComponentScreen, LiveCornersApplyAtOnceAndOnlyOnChange) {
    component->setTreatment(Treatment::liveRoundedCorners(6));
    // The radius is on the layer before any layout, though one is still requested.
    EXPECT_EQ(cornerRadius(*component->imageView()), 6);
    EXPECT_EQ(layoutRequests, 1);
    component->setTreatment(Treatment::liveRoundedCorners(6));
    // No background and a white one count as the same look, so neither call asks for a layout;
    // only the blue below does.
    component->setBackgroundColor(std::nullopt);
    component->setBackgroundColor(UIColor::white());
    EXPECT_EQ(layoutRequests, 1);
    component->setBackgroundColor(blue);
    EXPECT_EQ(layoutRequests, 2);
}

TEST_F(ArtworkComponentScreen, OverlayImagesAreSharedByEqualLooks) {
    const auto other = make<Component>();
    root->addSubview(other->imageView());
    for (const auto& each : {component, other}) {
        each->setTreatment(Treatment::overlayRoundedCorners(4));
        // Gives both components something to show without a catalog, since one with nothing to
        // show hides its view.
        each->setPlaceholder(Placeholder::profileSilhouette());
        each->updateContentsAndLayout(artworkFrame, 2);
    }
    const auto overlay = component->_treatmentOverlayView()->image();
    EXPECT_EQ(overlay, other->_treatmentOverlayView()->image());
    // Caps of 7 points on each side and a stretchable middle of 1 make 15; for the radius of 3
    // below, caps of 5 make 11.
    EXPECT_EQ(overlay->size(), (CGSize{15, 15}));
    EXPECT_EQ(overlay->scale(), 2);
    EXPECT_EQ(overlay->capInsets(), (UIEdgeInsets{7, 7, 7, 7}));

    other->setBorderColor(green);
    other->updateContentsAndLayout(artworkFrame, 2);
    // The border colour belongs to the look, so the two no longer share an image.
    EXPECT_NE(overlay, other->_treatmentOverlayView()->image());
    component->setTreatment(Treatment::overlayRoundedCorners(3));
    component->updateContentsAndLayout(artworkFrame, 3);
    EXPECT_EQ(component->_treatmentOverlayView()->image()->size(), (CGSize{11, 11}));
    EXPECT_EQ(component->_treatmentOverlayView()->image()->capInsets(), (UIEdgeInsets{5, 5, 5, 5}));
}

TEST_F(ArtworkComponentScreen, AViewInsertedBelowTheTreatmentOverlayTakesItsShape) {
    component->setBackgroundColor(blue);
    component->setTreatment(Treatment::overlayRoundedCorners(20));
    component->setCatalog(
        MPArtworkCatalog::staticArtworkCatalogWithImage(UIImage::withData(picture("red"), 2)));
    const auto inserted = make<UIView>(CGRect{{}, artworkFrame.size});
    inserted->setBackgroundColor(green);
    component->insertBelowTreatmentOverlay(inserted);
    layOut();
    const auto position = [this](const UIView& view) {
        EXPECT_EQ(view.superview(), component->imageView().get());
        return view.indexInSuperview();
    };
    // Directly below the treatment overlay, so its corners are covered, and above the fade view,
    // so a fade does not hide it.
    EXPECT_EQ(position(*inserted) + 1, position(*component->_treatmentOverlayView()));
    EXPECT_GT(position(*inserted), position(*component->_fadeImageView()));
    EXPECT_THAT(device.colorAt(middle), IsColor(green));
    EXPECT_THAT(device.colorAt({53, 103}), IsColor(blue)) << "the overlay's corner lies over it";

    // A view that is already inside stays where it is.
    component->setForegroundOverlayColor(UIColor::withWhite(0, 0.5));
    // The foreground overlay has come between the two, so inserting the view again would lift it
    // over the tint if it were moved.
    const size_t before = position(*inserted);
    component->insertBelowTreatmentOverlay(inserted);
    EXPECT_EQ(position(*inserted), before);
    EXPECT_EQ(position(*component->foregroundOverlayView()) + 1,
              position(*component->_treatmentOverlayView()));
    const auto nested = make<UIView>();
    inserted->addSubview(nested);
    // A view deeper inside counts too: it must stay with its parent and not be pulled up to the
    // image view.
    component->insertBelowTreatmentOverlay(nested);
    EXPECT_EQ(nested->superview(), inserted.get());
}

TEST_F(ArtworkComponentScreen, ForegroundOverlayTintsTheImageWhileItHasColour) {
    component->setCatalog(
        MPArtworkCatalog::staticArtworkCatalogWithImage(UIImage::withData(picture("white"), 2)));
    component->setForegroundOverlayColor(UIColor::withWhite(0, 0.5));
    layOut();
    // Black at half opacity over white leaves 0.5 of the white.
    EXPECT_THAT(device.colorAt(middle), IsColor(UIColor::withWhite(0.5)));
    const auto view = component->foregroundOverlayView();
    ASSERT_TRUE(view);
    component->setForegroundOverlayColor(UIColor::withWhite(0, 0.5));
    // The same colour again must keep the view it has rather than put a new one in its place.
    EXPECT_EQ(component->foregroundOverlayView(), view);
    component->setForegroundOverlayColor(UIColor::clear());
    // A clear colour counts as none, so the overlay is taken away altogether; `view` keeps it
    // alive here to show that it has left its parent.
    EXPECT_FALSE(component->foregroundOverlayView());
    EXPECT_FALSE(view->superview());
}

} // namespace
