/*
 * Checks how images are found, decoded, tinted, stretched and blended, mostly by drawing into
 * small bitmaps and reading pixels back. The first tests write image files into the sandbox and
 * look them up by name, and the view tests draw through a simulated screen. The last two compare
 * whole bitmaps filled with random noise: a quick way of drawing has to give exactly the pixels of
 * the slow one. Each of those comparisons is paired with a check that the picture changed the
 * background at all, since two empty drawings would agree too.
 */
#include "Platform/Graphics/CGContext.h"
#include "Platform/UI/Controls/UIImageView.h"

#include "support/LogCapture.h"
#include "support/Sandbox.h"
#include "support/Screen.h"

#include <random>

namespace platform {
namespace {

using support::blue;
using support::green;
using support::IsColor;
using support::red;

// The size is in points, so the bitmap has size times scale pixels: 10 by 10 points at scale 2
// make 20 by 20 pixels.
Ref<UIImage> filled(CGSize size, CGFloat scale, UIColor color) {
    return UIImage::render(size, scale, [&](CGContext& context) { context.fill(CGRect({}, size), color); });
}

// A failed ASSERT leaves only this helper, and the calling test runs on with the file missing.
void writePNG(const std::string& fileName, CGSize size, CGFloat scale, UIColor color) {
    const auto path = support::sandbox() / "Resources/Images" / fileName;
    std::filesystem::create_directories(path.parent_path());
    ASSERT_TRUE(filled(size, scale, color)->cgImage()->writePNG(path));
}

TEST(ImagesByName, TakeTheFileOfTheScreensScaleAndSVGTemplates) {
    // All three files measure 10 by 10 points and differ in colour, so the colour read back tells
    // which file was chosen.
    writePNG("dot.png", {10, 10}, 1, red);
    writePNG("dot@2x.png", {10, 10}, 2, green);
    writePNG("dot@3x.png", {10, 10}, 3, blue);
    support::writeFile("Resources/Images/mark.svg",
                       R"(<svg xmlns="http://www.w3.org/2000/svg" width="8" height="4">)"
                       R"(<rect width="8" height="4" fill="currentColor"/></svg>)");

    const Ref<UIImage> atTwo = UIImage::named("dot", 2), atThree = UIImage::named("dot", 3);
    ASSERT_TRUE(atTwo && atThree);
    EXPECT_EQ(atTwo->size(), CGSize(10, 10));
    EXPECT_EQ(atTwo->scale(), 2);
    EXPECT_THAT(atTwo->colorAt({5, 5}), IsColor(green));
    EXPECT_THAT(atThree->colorAt({5, 5}), IsColor(blue));

    const Ref<UIImage> mark = UIImage::named("mark", 2);
    ASSERT_TRUE(mark);
    EXPECT_EQ(mark->renderingMode(), UIImageRenderingMode::alwaysTemplate);
    EXPECT_EQ(mark->cgImage()->width(), 16) << "drawn at the scale asked for, not scaled up";
}

TEST(ImagesByName, AMissingOrUndecodableImageIsNoneWithOneWarningThatNamesIt) {
    // Only a file for scale 2 exists, so a request at scale 3 has to fall back on it and must not
    // warn about it again.
    const auto brokenPNG = support::writeFile("Resources/Images/broken@2x.png", "\x89PNG but not really");
    const auto badSVG = support::writeFile("Resources/Images/bad.svg", "<svg");
    const support::LogCapture log;
    // Scale 2 comes twice and 3 once, so the nine lookups cover both a repeated request and a new
    // scale, yet leave three lines.
    for (const CGFloat scale : {2.0, 3.0, 2.0}) {
        for (const char* name : {"nowhere", "broken", "bad"})
            EXPECT_FALSE(UIImage::named(name, scale)) << name;
    }
    EXPECT_EQ(log.text(LogLevel::warning), "The image \"nowhere\" is missing\n"
                                           "The image file " +
                                               brokenPNG.string() +
                                               " could not be decoded\n"
                                               "The image file " +
                                               badSVG.string() + " could not be decoded\n")
        << "once for each name or file, whatever the scale";
    // Nothing was logged at another level either.
    EXPECT_EQ(log.text(), log.text(LogLevel::warning));
}

TEST(ImagesFromData, AreNoneWithALogLine) {
    const support::LogCapture log;
    // A GIF signature with no picture after it: the kind can be recognised, but there is nothing
    // to decode.
    EXPECT_FALSE(UIImage::withData("GIF89a"));
    EXPECT_EQ(log.text(LogLevel::error), "An image could not be decoded\n");
}

class ImageDrawing : public support::ScreenTest {};

TEST_F(ImageDrawing, ATemplateTakesTheTintAndCapsKeepTheirSize) {
    // Red with a 4-point green frame.
    const Ref<UIImage> framed = UIImage::render({12, 12}, 2, [](CGContext& context) {
        context.fill({0, 0, 12, 12}, green);
        context.fill({4, 4, 4, 4}, red);
    });
    // A template lends only its coverage. Frame and middle are both opaque, so the tint replaces
    // the green and the red alike.
    const auto tinted = make<UIImageView>(framed->withRenderingMode(UIImageRenderingMode::alwaysTemplate));
    tinted->setFrame({0, 100, 12, 12});
    tinted->setTintColor(blue);
    root->addSubview(tinted);

    // Caps of 4 points match the green frame exactly, so only the red middle stretches. Stretched
    // evenly from 12 to 100 points, the frame would be 33 points wide and the point at x = 105
    // would be green.
    const auto stretched = make<UIImageView>(framed->resizableImageWithCapInsets(UIEdgeInsets::all(4)));
    stretched->setFrame({100, 100, 100, 60});
    root->addSubview(stretched);
    device.flush();

    EXPECT_THAT(device.colorAt({1, 101}), IsColor(blue));
    EXPECT_THAT(device.colorAt({6, 106}), IsColor(blue));
    EXPECT_THAT(device.colorAt({103, 130}), IsColor(green)) << "the left cap keeps its 4 points";
    EXPECT_THAT(device.colorAt({105, 130}), IsColor(red)) << "the middle stretches";
    // The right cap begins at 200 - 4 = 196, so this point is just inside the middle.
    EXPECT_THAT(device.colorAt({195, 130}), IsColor(red));
    // The bottom cap begins at 160 - 4 = 156.
    EXPECT_THAT(device.colorAt({150, 157}), IsColor(green));

    tinted->setTintColor(red);
    device.flush();
    EXPECT_THAT(device.colorAt({1, 101}), IsColor(red)) << "a new tint shows at once";

    const Ref<UIImage> inset = framed->withAlignmentRectInsets({1, 2, 3, 4});
    EXPECT_EQ(make<UIImageView>(inset)->alignmentRectInsets(), UIEdgeInsets(1, 2, 3, 4));
}

TEST_F(ImageDrawing, AViewMadeWithANullImageIsEmptyUntilItHasOne) {
    const auto view = make<UIImageView>(nullptr);
    EXPECT_FALSE(view->image());
    EXPECT_EQ(view->frame(), CGRect());
    EXPECT_FALSE(view->isUserInteractionEnabled());
    view->setImage(filled({10, 10}, 2, red));
    view->setFrame({20, 20, 10, 10});
    root->addSubview(view);
    device.flush();
    EXPECT_THAT(device.colorAt({25, 25}), IsColor(red));
}

TEST(FlatImages, TakeTheColourAndShapeOfEachPictureEvenOneMadeWhereAnEarlierLay) {
    // A width of 4 fills the picture and a width of 2 leaves its right half clear, so the two
    // differ in shape but not in size or colour.
    const auto picture = [](CGFloat width) {
        // Made apart from its count of owners, so that its memory can be used again while the count lives.
        const Ref<CGImage> pixels(new CGImage(4, 4));
        CGContext(*pixels).fill({0, 0, width, 4}, red);
        return make<UIImage>(pixels, 1);
    };
    // Flattened pictures are kept for reuse, and a picture made after another is gone may lie at its address.
    const CGImage* earlier = nullptr;
    {
        const Ref<UIImage> image = picture(4);
        // Kept only to compare addresses. The picture is gone after this block, so the pointer
        // must not be followed.
        earlier = image->cgImage().get();
        EXPECT_THAT(image->_flatImageWithColor(blue)->colorAt({3.5, 0.5}), IsColor(blue));
    }
    bool isAtTheSameAddress = false;
    // Whether memory is used again is up to the allocator, hence the repeated attempts.
    for (int attempt = 0; attempt < 100 && !isAtTheSameAddress; ++attempt) {
        const Ref<UIImage> image = picture(2);
        isAtTheSameAddress = image->cgImage().get() == earlier;
        const Ref<UIImage> flat = image->_flatImageWithColor(blue);
        ASSERT_THAT(flat->colorAt({0.5, 0.5}), IsColor(blue));
        // A flat picture kept from the earlier, full one and found by address alone would be blue
        // here.
        ASSERT_THAT(flat->colorAt({3.5, 0.5}), IsColor(UIColor::clear()));
    }
#ifndef __SANITIZE_ADDRESS__
    // The address sanitizer holds freed memory back.
    EXPECT_TRUE(isAtTheSameAddress) << "so the test shows what it is meant to";
#endif
}

TEST(Drawing, BlendModesCombineAsTheirNamesSay) {
    // The upper half starts opaque yellow and the lower half clear. The pair holds one pixel from
    // each, so a mode can be judged both over something and over nothing.
    const auto blended = [](CGBlendMode mode, UIColor color) {
        CGImage image(4, 4);
        CGContext context(image);
        context.fill({0, 0, 4, 2}, UIColor{1, 1, 0, 1});
        context.setBlendMode(mode);
        context.fill({0, 0, 4, 4}, color);
        return std::pair{image.colorAt(1, 1), image.colorAt(1, 3)};
    };
    const UIColor halfBlue = blue.withAlphaComponent(0.5), clear = UIColor::clear();
    // Channel by channel, yellow (1, 1, 0) times (0.5, 1, 1) gives (0.5, 1, 0).
    EXPECT_THAT(blended(CGBlendMode::multiply, {0.5, 1, 1, 1}).first, IsColor({0.5, 1, 0, 1}));
    // Half of 255 is no whole number, so the stored alpha is slightly off 0.5 and needs the
    // tolerance.
    EXPECT_THAT(blended(CGBlendMode::copy, halfBlue).first, IsColor(halfBlue, 0.01));
    EXPECT_THAT(blended(CGBlendMode::clear, red).first, IsColor(clear));
    const auto [inside, outside] = blended(CGBlendMode::sourceIn, red);
    EXPECT_THAT(inside, IsColor(red));
    EXPECT_THAT(outside, IsColor(clear)) << "only where there was something";
    const auto [atop, beside] = blended(CGBlendMode::sourceAtop, halfBlue);
    // Half blue over yellow gives 0.5 in each channel, and the alpha stays that of the yellow
    // beneath.
    EXPECT_THAT(atop, IsColor({0.5, 0.5, 0.5, 1}));
    EXPECT_THAT(beside, IsColor(clear));
}

// Compares raw pixel values with no tolerance. The loops follow the size of the first image, so
// the second must be at least as large.
int differingPixels(const CGImage& a, const CGImage& b) {
    int count = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x)
            count += a.row(y)[x] != b.row(y)[x];
    }
    return count;
}

TEST(Drawing, APictureMultipliedPixelForPixelHasThePixelsCairoGivesIt) {
    // The fixed seed gives the same noise on every run, so a failure can be repeated.
    std::mt19937 random(5);
    const auto pixel = [&] {
        // Premultiplied, with many that are clear or opaque.
        const std::array<CGImage::Pixel, 4> alphas{0, 255, 255, static_cast<CGImage::Pixel>(random() % 256)};
        const CGImage::Pixel alpha = alphas[random() % alphas.size()];
        CGImage::Pixel result = alpha << 24;
        // In premultiplied form no colour channel may exceed the alpha. The remainder by alpha + 1
        // ensures it: an alpha of 100 gives channels from 0 to 100, and a clear pixel gets zeros.
        for (const int shift : {0, 8, 16})
            result |= static_cast<CGImage::Pixel>(random() % (alpha + 1)) << shift;
        return result;
    };
    const auto filledWithNoise = [&](int width, int height) {
        auto image = std::make_shared<CGImage>(width, height);
        for (int y = 0; y < height; ++y)
            std::generate_n(image->row(y), width, pixel);
        return image;
    };
    const Ref<CGImage> picture = filledWithNoise(37, 23), background = filledWithNoise(64, 48);

    struct Case {
        const char* name;
        CGFloat scale;
        CGRect rect;
        CGRect clip;
    };
    // Each rectangle covers exactly the 37 by 23 pixels of the picture. In the last case these are
    // 18.5 by 11.5 points at scale 2, starting at pixel (8, 16).
    const Case cases[] = {
        {"whole", 1, {5, 7, 37, 23}, {0, 0, 64, 48}},
        {"cut by the clip", 1, {20, 30, 37, 23}, {24, 33, 30, 9}},
        {"in points", 2, {4, 8, 18.5, 11.5}, {0, 0, 32, 24}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The oval fills a rectangle three times as wide and high as the clip. A corner of the
        // clip lies at a third of each radius from the centre, and 1/9 + 1/9 is below 1, so the
        // whole clip is inside it.
        const auto multiplied = [&](bool alsoUnderACurve) {
            // Works on a separate image, because the background has to stay unchanged for the next
            // drawing and for the comparison.
            const Ref<CGImage> image = background->cropped(background->bounds());
            CGContext context(*image, c.scale);
            context.clip(c.clip);
            // A clip that is not made of whole pixels leaves all the blending to Cairo, and this one takes
            // nothing away.
            if (alsoUnderACurve)
                context.clip(CGPath::oval(c.clip.insetBy(-c.clip.width(), -c.clip.height())));
            context.setBlendMode(CGBlendMode::multiply);
            context.draw(*make<UIImage>(picture, c.scale), c.rect);
            return image;
        };
        const Ref<CGImage> fast = multiplied(false), byCairo = multiplied(true);
        EXPECT_EQ(differingPixels(*fast, *byCairo), 0);
        // The clipped case can change at most 30 * 9 = 270 pixels, and clear ones change nothing,
        // so there is little room to raise this bound.
        EXPECT_GT(differingPixels(*fast, *background), 200) << "so that the picture is drawn";
    }
}

TEST(Drawing, APictureDrawnFromItsCopyAtTheSizeDrawnHasThePixelsOfResamplingIt) {
    std::mt19937 random(7);
    const auto filledWithNoise = [&](int width, int height) {
        auto image = std::make_shared<CGImage>(width, height);
        for (int y = 0; y < height; ++y) {
            std::generate_n(image->row(y), width, [&] {
                const CGImage::Pixel alpha = random() % 2 ? 255 : random() % 256;
                CGImage::Pixel pixel = alpha << 24;
                for (const int shift : {0, 8, 16})
                    pixel |= static_cast<CGImage::Pixel>(random() % (alpha + 1)) << shift;
                return pixel;
            });
        }
        return image;
    };
    const Ref<CGImage> background = filledWithNoise(160, 120);

    struct Case {
        const char* name;
        Ref<CGImage> picture;
        CGFloat scale;
        CGRect rect;
        CGRect clip;
        CGFloat alpha;
        CGBlendMode mode;
    };
    // Rectangles and clips are in points at scale 2. The first picture grows from 12 by 9 to 80 by
    // 60 pixels, and the second shrinks from 300 by 200 to 100 by 66.
    const Case cases[] = {
        {"enlarged", filledWithNoise(12, 9), 2, {6, 5, 40, 30}, {0, 0, 80, 60}, 1, CGBlendMode::normal},
        {"reduced, from a halved copy",
         filledWithNoise(300, 200),
         2,
         {3, 4, 50, 33},
         {0, 0, 80, 60},
         1,
         CGBlendMode::normal},
        {"off the pixel grid, faded and cut",
         filledWithNoise(40, 30),
         2,
         {10.3, 7.6, 31.7, 21.1},
         {12.25, 9, 20, 30},
         0.6,
         CGBlendMode::normal},
        {"multiplied", filledWithNoise(20, 20), 2, {4, 4, 50, 50}, {0, 0, 80, 60}, 1, CGBlendMode::multiply},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Draws the case on a fresh background, from the prepared copy if one is given and by
        // resampling the picture if it is null.
        const auto drawn = [&](CGRect rect, CGPoint offset, const ScaledCopy* copy) {
            const Ref<CGImage> image = background->cropped(background->bounds());
            CGContext context(*image, c.scale);
            // Comes before the clip so that the clip moves along with the picture. Offsets are in
            // points: (0.5, -1.5) is 1 pixel across and 3 up.
            context.concatenate(CGAffineTransform::translation(offset.x, offset.y));
            context.clip(c.clip);
            context.setBlendMode(c.mode);
            if (copy)
                context.draw(*c.picture, rect, c.alpha, *copy);
            else
                context.draw(*c.picture, rect, c.alpha);
            return image;
        };
        const CGAffineTransform toPixels = CGAffineTransform::scale(c.scale, c.scale);
        // A copy is made only when the same drawing is asked for again at another place. Preparing
        // first at a distance of whole pixels, then at the real place, counts as such a move, so
        // the copy exists from here on.
        const CGAffineTransform moved = toPixels.concatenating(CGAffineTransform::translation(-3, 2));
        ScaledCopy copy;
        copy.prepare(c.picture, c.rect, moved);
        copy.prepare(c.picture, c.rect, toPixels);
        // As a moving layer draws it: the same, a whole pixel over.
        for (const CGPoint offset : {CGPoint(), CGPoint(0.5, -1.5)}) {
            SCOPED_TRACE(offset.y);
            const Ref<CGImage> fromCopy = drawn(c.rect, offset, &copy);
            EXPECT_EQ(differingPixels(*fromCopy, *drawn(c.rect, offset, nullptr)), 0);
            EXPECT_GT(differingPixels(*fromCopy, *background), 200) << "so that the picture is drawn";
        }

        // The reduced copy that a picture is drawn from is made once, and would not show a change either.
        if (&CGContext::sourceFor(*c.picture, c.rect, toPixels) != c.picture.get())
            continue;
        // What is drawn is the copy. A shared picture stays as it is, so a change behind its back would not
        // show; here it shows that the copy is drawn.
        const Ref<const CGImage> before = drawn(c.rect, {}, &copy);
        // Writes all rows in one run, which relies on their lying next to each other without
        // padding.
        std::fill_n(c.picture->row(0), c.picture->width() * c.picture->height(), 0xff00ff00);
        EXPECT_EQ(differingPixels(*drawn(c.rect, {}, &copy), *before), 0);
        EXPECT_GT(differingPixels(*drawn(c.rect, {}, nullptr), *before), 200);
        // Drawn at another size, or on another fraction of a pixel, it is resampled.
        for (const CGRect other : {c.rect.offsetBy(0.25, 0), c.rect.insetBy(1, 1)})
            EXPECT_EQ(differingPixels(*drawn(other, {}, &copy), *drawn(other, {}, nullptr)), 0);
        // Made ready for another drawing, the copy is forgotten. Made ready for the first again, a copy is
        // made only once it moves.
        copy.prepare(c.picture, c.rect.insetBy(1, 1), toPixels);
        // The forgotten copy still had the noise, while the picture now has one flat colour, so
        // drawing from the old copy would show.
        EXPECT_EQ(differingPixels(*drawn(c.rect, {}, &copy), *drawn(c.rect, {}, nullptr)), 0);
        // Another flat colour, to tell a copy made from now on from any earlier state of the
        // picture.
        std::fill_n(c.picture->row(0), c.picture->width() * c.picture->height(), 0xff0000ff);
        for (int time = 0; time < 2; ++time)
            copy.prepare(c.picture, c.rect, toPixels);
        EXPECT_EQ(differingPixels(*drawn(c.rect, {}, &copy), *drawn(c.rect, {}, nullptr)), 0);
        copy.prepare(c.picture, c.rect, moved);
        const Ref<const CGImage> madeWhileBlue = drawn(c.rect, {}, &copy);
        // The picture changes once more after the copy was made. That the drawing stays the same
        // shows that the move brought the copy back into use.
        std::fill_n(c.picture->row(0), c.picture->width() * c.picture->height(), 0xffff0000);
        EXPECT_EQ(differingPixels(*drawn(c.rect, {}, &copy), *madeWhileBlue), 0);
    }
}

} // namespace
} // namespace platform
