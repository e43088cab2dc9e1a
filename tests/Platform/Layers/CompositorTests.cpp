/*
 * Builds trees of layers, composites them, and checks both the pixels of the frame and the damage
 * rectangles that the compositor reports. Many tests composite once so that a compositor has an
 * earlier frame to build on, change a layer, composite again, and hold the result against a fresh
 * Compositor that has to paint everything, or against colours worked out by hand. Two tests drive
 * this with random trees that a seed makes repeatable. The number of painting threads and the
 * painting of groups in parts are static settings of Compositor, so the tests that change them set
 * them again at their end.
 */
#include "Platform/Layers/Compositor.h"
#include "Platform/Layers/Private/PaintingThreads.h"

#include "support/Screen.h"

#include <gmock/gmock.h>

#include <functional>
#include <numbers>
#include <random>

namespace platform {
namespace {

using support::IsColor;

// Pixels per point. Layer frames are given in points, while damage and images are in pixels, so a
// layer at (10, 10, 20, 20) is expected as damage at (20, 20, 40, 40).
constexpr CGFloat scale = 2;

/// Draws a disc of its colour into the layer it serves, and counts how often it was asked.
class DiscPainter : public CALayerDelegate {
public:
    explicit DiscPainter(UIColor color) : color_(color) {}

    int drawCount = 0;

    bool _shouldAnimatePropertyWithKey(std::string_view) const override { return false; }
    void drawLayer(CGContext& context, CGRect rect) override {
        ++drawCount;
        // The disc touches the middle of each side of the rectangle and leaves its corners
        // unpainted, so a picture that is stretched, centred or out of date can be told from one
        // drawn for the current bounds.
        context.fill(CGPath::oval(rect), color_);
    }
    void layerDidRevert(const LayerState&) override {}

private:
    UIColor color_;
};

/// The largest difference of any channel of any pixel, in steps of 1/255.
int largestDifference(const CGImage& a, const CGImage& b) {
    // An EXPECT, because the fatal ASSERT macros can only be used in functions that return void.
    // Images of unequal size therefore fail the test but are still compared, over the area that
    // both have, which keeps the row accesses below in range.
    EXPECT_EQ(a.bounds(), b.bounds());
    int largest = 0;
    for (int y = 0; y < std::min(a.height(), b.height()); ++y) {
        for (int x = 0; x < std::min(a.width(), b.width()); ++x) {
            const CGImage::Pixel p = a.row(y)[x], q = b.row(y)[x];
            // Takes the four 8-bit channels of the 32-bit pixel in turn, in whatever order they
            // are stored. The conversion to int comes before the subtraction, since an unsigned
            // difference would wrap: 0x20 against 0x25 gives -5 and so 5.
            for (int shift = 0; shift < 32; shift += 8)
                largest = std::max(largest, std::abs(int(p >> shift & 0xff) - int(q >> shift & 0xff)));
        }
    }
    return largest;
}

UIColor colorAt(const Compositor& compositor, CGPoint point) {
    // The cast cuts off the fraction, so a point names the pixel that contains it: (75, 0.25)
    // reads column 150 of row 0. The point has to lie inside the frame.
    return compositor.frame()->colorAt(static_cast<int>(point.x * scale), static_cast<int>(point.y * scale));
}

// A tree of layers that grows and changes at random, driven by one generator, so that the same
// seed gives the same tree and the same changes in a given build. Between calls every layer in the
// list but the root has a superlayer; change() and wrap() dereference it without a check, so a new
// kind of change must not leave a layer detached.
class LayerTree {
public:
    explicit LayerTree(unsigned seed) : random_(seed), root_(make<CALayer>(CGRect(0, 0, 200, 160))) {
        root_->setBackgroundColor(UIColor::white());
        // The root has to be in the list before the first addLayer(), which picks a parent from
        // the list: with one entry it picks from 0 to 0 and gets the root. Index 0 stays the
        // root's from then on.
        all_.push_back(root_);
        for (int count = 0; count < 14; ++count)
            addLayer();
    }

    CALayer& root() const { return *root_; }

    /// One change of a kind chosen at random, to a layer chosen at random.
    void change() {
        // Parents more often than not, since their changes reach furthest.
        CALayer* chosen = all_[pick(1, all_.size() - 1)].get();
        // Draws again up to four times while the layer has no sublayers, then settles for what it
        // has. If a third of the layers were parents, five draws would miss them all about 13
        // times in 100. The draws start at index 1, since the root has no superlayer to be placed
        // in or wrapped under.
        for (int tries = 0; tries < 4 && chosen->sublayers().empty(); ++tries)
            chosen = all_[pick(1, all_.size() - 1)].get();
        CALayer& layer = *chosen;
        // Both ends count, so this gives 18 values. There are cases for 0 to 16, and 17 falls to
        // the default, which adds a layer.
        switch (pick(0, 17)) {
        case 0:
            layer.setPosition(near(layer.superlayer()->bounds()));
            break;
        case 1:
            layer.setBounds({0, 0, real(4, 120), real(4, 100)});
            break;
        case 2:
            // One draw in four sets full opacity outright, because a number drawn from the range
            // would hardly ever be exactly 1 and layers would stay translucent once changed.
            layer.setOpacity(pick(0, 3) == 0 ? 1 : real(0, 1));
            break;
        case 3:
            layer.setBackgroundColor(color());
            break;
        case 4:
            layer.setHidden(!layer.model().isHidden);
            break;
        case 5:
            layer.setMasksToBounds(!layer.model().masksToBounds);
            break;
        case 6:
            layer.setCornerRadius(real(0, 30));
            layer.setCornerCurve(pick(0, 1) ? CALayerCornerCurve::continuous : CALayerCornerCurve::circular);
            break;
        case 7:
            layer.setBorderWidth(real(0, 4));
            layer.setBorderColor(color());
            break;
        case 8:
            layer.setShadowColor(UIColor::black());
            layer.setShadowOpacity(real(0, 0.8));
            layer.setShadowOffset({real(-4, 4), real(0, 6)});
            layer.setShadowRadius(real(0, 8));
            break;
        case 9:
            // One draw in three goes back to the identity, so that rotated and scaled layers do
            // not pile up until hardly one has edges along the pixels.
            layer.setTransform(pick(0, 2) == 0 ? CGAffineTransform()
                                               : CGAffineTransform::rotation(real(-0.5, 0.5))
                                                     .concatenating(CGAffineTransform::scale(
                                                         real(0.6, 1.3), real(0.6, 1.3))));
            break;
        case 10:
            layer.setCompositingMode(pick(0, 1) ? CGBlendMode::multiply : CGBlendMode::normal);
            break;
        case 11:
            layer.setBackdrop({.blurRadius = real(0, 6),
                               .saturation = real(0.5, 1.8),
                               .tint = UIColor::withWhite(1, real(0, 0.5))});
            break;
        case 12:
            layer.setContentsSaturation(real(0, 1));
            break;
        case 13:
            layer.setNeedsDisplay();
            break;
        case 14: {
            // Moves it to another parent, or in front of its siblings, or wraps it in a new parent.
            const Ref<CALayer> moved = retained(&layer);
            // Starts at index 0, so the root may become the new parent. The draw can also give the
            // layer itself or one inside it; moving there would close a loop in the tree, so
            // unless the layer is wrapped instead, isWithin() turns this change into none.
            CALayer& parent = *all_[pick(0, all_.size() - 1)];
            if (pick(0, 2) == 0) {
                wrap(layer);
            } else if (!isWithin(parent, layer)) {
                // Leaving first and then being added puts the layer at the end of the parent's
                // sublayers, in front of the others. That is why drawing the current parent again
                // still makes a change.
                moved->removeFromSuperlayer();
                parent.addSublayer(moved);
            }
            break;
        }
        case 15:
            layer.setSublayerTransform(CGAffineTransform::translation(real(-10, 10), real(-10, 10)));
            break;
        case 16:
            layer.setShape(Shape{CGPath::oval({0, 0, real(10, 60), real(10, 60)}), color(),
                                 StrokeStyle{.color = color(), .lineWidth = real(1, 5)}});
            layer.setStrokeEnd(real(0, 1));
            break;
        default:
            // The list starts with 15 entries, the root and 14 more, and this stops it at 22. Only
            // this path is limited: wrap() adds its new layer whatever the count.
            if (all_.size() < 22)
                addLayer();
            break;
        }
    }

private:
    // Both ends are included, and low must not exceed high. The standard does not fix how its
    // distributions turn the generator's output into numbers, so a seed that fails with one
    // standard library may build another tree with the next.
    size_t pick(size_t low, size_t high) { return std::uniform_int_distribution<size_t>(low, high)(random_); }
    CGFloat real(CGFloat low, CGFloat high) {
        return std::uniform_real_distribution<CGFloat>(low, high)(random_);
    }
    // One colour in three is translucent, with an alpha from 0.2 up; the others are opaque and can
    // hide what is behind them. The braces matter for repeatability: a braced list is evaluated
    // from left to right, whereas the order of function arguments is left to the compiler.
    UIColor color() { return {real(0, 1), real(0, 1), real(0, 1), pick(0, 2) == 0 ? real(0.2, 1) : 1.0}; }

    static bool isWithin(const CALayer& layer, const CALayer& ancestor) {
        // Walks up from the layer to the root, whose superlayer is null. The walk starts at the
        // layer itself, so a layer counts as being within itself, which change() relies on to
        // refuse making a layer its own parent.
        for (const CALayer* at = &layer; at; at = at->superlayer()) {
            if (at == &ancestor)
                return true;
        }
        return false;
    }

    /// A point in or near `bounds`, so that most layers stay on screen.
    CGPoint near(CGRect bounds) {
        // For the root's bounds of 200 by 160 this gives x from -10 to 210 and y from -10 to 170.
        // The result serves as the middle of a layer, so part of a layer may well hang over the
        // edge.
        return {real(bounds.minX() - 10, bounds.maxX() + 10), real(bounds.minY() - 10, bounds.maxY() + 10)};
    }

    /// Puts a new layer in its place, with the same frame as its parent, that holds it; the new layer may
    /// clip or fade.
    void wrap(CALayer& layer) {
        const Ref<CALayer> wrapped = retained(&layer);
        // Read while the layer still has a superlayer; after the removal below there would be none
        // to ask. For the same reason the root cannot be wrapped.
        CALayer& parent = *layer.superlayer();
        const auto wrapper = make<CALayer>(parent.bounds());
        wrapper->setMasksToBounds(pick(0, 1) == 0);
        if (pick(0, 3) == 0)
            wrapper->setOpacity(real(0.3, 1));
        // The wrapper goes in next to the layer while that is still a sublayer and can mark the
        // spot. Once the layer leaves, the wrapper stands in its place among the siblings, so the
        // stacking order is kept. Removing the layer first would lose the spot.
        parent.insertSublayer(wrapper, &layer);
        wrapped->removeFromSuperlayer();
        wrapper->addSublayer(wrapped);
        all_.push_back(wrapper);
    }

    void addLayer() {
        CALayer& parent = *all_[pick(0, all_.size() - 1)];
        const auto layer = make<CALayer>(CGRect::around(near(parent.bounds()), {real(8, 100), real(8, 90)}));
        layer->setBackgroundColor(color());
        // One new layer in four draws its own picture through a delegate. The list holds pointers
        // to painters rather than painters, so the address handed to the layer stays good when the
        // list grows.
        if (pick(0, 3) == 0) {
            painters_.push_back(std::make_unique<DiscPainter>(color()));
            layer->setDelegate(painters_.back().get());
            // Without this the painter would not be asked at all: a layer gets its backing store
            // only after it has requested one, as the BackingStores test shows.
            layer->setNeedsDisplay();
            layer->setContentMode(static_cast<UIViewContentMode>(pick(0, 12)));
        }
        parent.addSublayer(layer);
        all_.push_back(layer);
    }

    std::mt19937 random_;
    // Declared before the layers, so it is destroyed after them: members go in reverse order, and
    // the layers hold plain pointers to these painters as their delegates.
    std::vector<std::unique_ptr<DiscPainter>> painters_;
    Ref<CALayer> root_;
    std::vector<Ref<CALayer>> all_;
};

TEST(Compositing, PaintingOnlyTheDamageGivesThePixelsOfPaintingEverything) {
    CGFloat damagedArea = 0, paintedArea = 0;
    for (unsigned seed = 1; seed <= 8; ++seed) {
        SCOPED_TRACE(testing::Message() << "seed " << seed);
        LayerTree tree(seed);
        Compositor incremental;
        // The first frame has nothing to build on and is painted whole. It is left out of the
        // areas added up below, which would otherwise count a full repaint for each seed.
        incremental.composite(tree.root(), scale);
        for (int frame = 0; frame < 30; ++frame) {
            SCOPED_TRACE(testing::Message() << "frame " << frame);
            // One, two or three changes in turn, 60 over the 30 frames, so that single changes are
            // tested as well as several that meet in one frame.
            for (int changes = frame % 3 + 1; changes > 0; --changes)
                tree.change();
            const std::vector<CGRect> damage = incremental.composite(tree.root(), scale);
            Compositor everything;
            everything.composite(tree.root(), scale);
            // Cairo rounds an antialiased edge a little differently where a clip cuts it, so edges that
            // cross the damage may differ by a few steps. Anything left stale differs by far more.
            ASSERT_LE(largestDifference(*incremental.frame(), *everything.frame()), 24);
            // A bound on how finely the damage may be split. Without it a compositor could pass
            // with a great many tiny rectangles.
            EXPECT_LE(damage.size(), 12u);
            for (const CGRect& rect : damage)
                damagedArea += rect.width() * rect.height();
            // Each frame is 400 by 320, or 128,000 pixels, and there are 240 of them, so the
            // damage has to stay below 15,360,000 pixels in all. If the compositor simply
            // repainted everything, the pixels would match and the comparison would show nothing;
            // this sum is what catches that.
            paintedArea += incremental.frame()->width() * incremental.frame()->height();
        }
    }
    EXPECT_LT(damagedArea, paintedArea / 2) << "so the comparison is of partial repaints";
}

TEST(Compositing, AFramePaintedInBandsOnThreadsHasThePixelsOfOnePaintedWhole) {
    const int threads = Compositor::paintingThreads();
    // Finer pixels, so that most damage is tall enough to be shared out.
    constexpr CGFloat fine = 4;
    int tallDamage = 0;
    // The count belongs to the shared threads and keeps running across tests, so only its growth
    // from here on says anything about this one.
    const uint64_t sharedRunsBefore = PaintingThreads::shared().sharedRuns();
    for (unsigned seed = 1; seed <= 8; ++seed) {
        SCOPED_TRACE(testing::Message() << "seed " << seed);
        LayerTree tree(seed);
        // Each compositor keeps its own earlier frame, and both are shown the tree after the same
        // changes. They therefore have the same damage to paint, and the number of threads is all
        // that differs.
        Compositor inBands, whole;
        for (int frame = 0; frame < 30; ++frame) {
            SCOPED_TRACE(testing::Message() << "frame " << frame);
            for (int changes = frame % 3 + 1; changes > 0; --changes)
                tree.change();
            // The setting is shared by all compositors, so it has to be switched right before each
            // of the two calls to composite().
            Compositor::setPaintingThreads(4);
            const std::vector<CGRect> damage = inBands.composite(tree.root(), fine);
            Compositor::setPaintingThreads(1);
            ASSERT_EQ(whole.composite(tree.root(), fine), damage);
            // No tolerance here, unlike the comparison with a full repaint: both sides paint the
            // same damage, so its edges cut the drawings alike, and a seam between bands has no
            // rounding to hide behind.
            ASSERT_EQ(largestDifference(*inBands.frame(), *whole.frame()), 0);
            // At four pixels a point, 256 pixels are 64 points of the 160-point tree. The first
            // frame of each seed is damaged from top to bottom and counts too, which makes 8 of
            // the more than 40 asked for.
            tallDamage += std::ranges::count_if(damage, [](CGRect rect) { return rect.height() >= 256; });
        }
    }
    Compositor::setPaintingThreads(threads);
    EXPECT_GT(tallDamage, 40) << "so that most frames are painted in several bands";
    EXPECT_GT(PaintingThreads::shared().sharedRuns() - sharedRunsBefore, 40u) << "and are";
}

TEST(Compositing, OnlyAnAreaThatCostsMoreToPaintThanToShareOutIsPaintedOnSeveralThreads) {
    const int threads = Compositor::paintingThreads();
    Compositor::setPaintingThreads(4);
    // Composites a plain white root with a compositor that has no earlier frame, so the whole area
    // is painted, and returns by how much the count of shared runs grew. At two pixels a point the
    // strip is 750 by 166, or 124,500 pixels, and the screen 750 by 1624, or 1,218,000.
    const auto sharedRunsToPaint = [](CGSize size) {
        const auto root = make<CALayer>(CGRect({}, size));
        root->setBackgroundColor(UIColor::white());
        const uint64_t before = PaintingThreads::shared().sharedRuns();
        Compositor().composite(*root, 2);
        return PaintingThreads::shared().sharedRuns() - before;
    };
    EXPECT_EQ(sharedRunsToPaint({375, 83}), 0u) << "a strip as tall as two bands, but quickly filled";
    EXPECT_EQ(sharedRunsToPaint({375, 812}), 1u) << "a screen";
    Compositor::setPaintingThreads(threads);
}

TEST(Compositing, AGroupThatPaintsInPlacesFarApartLooksAsTheWholeGroupBlendedAtOnce) {
    const auto root = make<CALayer>(CGRect(0, 0, 300, 200));
    root->setBackgroundColor(UIColor::white());
    // Stripes with gaps between them, so that the group lies over several colours and over white.
    // A part that was blended twice, or not at all, then shows in the multiply mode as well.
    for (int stripe = 0; stripe < 6; ++stripe) {
        const auto behind = make<CALayer>(CGRect(stripe * 50, 0, 25, 200));
        behind->setBackgroundColor({0.2, 0.1 * stripe, 0.8, 1});
        root->addSublayer(behind);
    }
    const auto group = make<CALayer>(CGRect(10, 10, 280, 180));
    root->addSublayer(group);
    const auto add = [&](CALayer& parent, CGRect frame, UIColor color) {
        const auto layer = make<CALayer>(frame);
        layer->setBackgroundColor(color);
        parent.addSublayer(layer);
        return layer;
    };
    // Within one part, the grandchild hides the child behind it, as a group does.
    const auto left = add(*group, {0, 0, 50, 40}, support::blue);
    add(*left, {20, 10, 40, 40}, support::red);
    // A shadow paints beyond its layer.
    const auto right = add(*group, {220, 120, 40, 40}, support::red);
    right->setShadowColor(UIColor::black());
    right->setShadowOpacity(0.7);
    right->setShadowRadius(6);
    right->setShadowOffset({0, 4});
    const auto rounded = add(*group, {110, 60, 50, 50}, {0.1, 0.7, 0.3, 1});
    rounded->setCornerRadius(16);
    rounded->setMasksToBounds(true);
    // The blue layer reaches from 25 to 65 in a parent of 50 by 50, so the rounded clip cuts it at
    // its lower right corner.
    add(*rounded, {25, 25, 40, 40}, support::blue)->setBorderWidth(2);

    for (const CGBlendMode mode : {CGBlendMode::normal, CGBlendMode::multiply}) {
        SCOPED_TRACE(static_cast<int>(mode));
        group->setCompositingMode(mode);
        group->setOpacity(0.6);
        // Works out the expected frame by hand. First the group is hidden to get only what lies
        // behind it; then it is shown again, pictured alone, and drawn over that in one go with
        // the mode and opacity it has in the tree.
        group->setHidden(true);
        Compositor behind;
        behind.composite(*root, scale);
        group->setHidden(false);
        const Ref<UIImage> alone = Compositor::snapshot(*group, scale);
        ASSERT_TRUE(alone);
        const Ref<CGImage> expected = behind.frame()->cropped(behind.frame()->bounds());
        {
            CGContext context(*expected, scale);
            // The opacity is applied in this drawing, so the picture has to come without the
            // group's own. Were it already faded, 0.6 would count twice and leave 0.36.
            context.setBlendMode(mode);
            context.draw(*alone, group->frame(), 0.6);
        }
        Compositor compositor;
        compositor.composite(*root, scale);
        EXPECT_EQ(largestDifference(*compositor.frame(), *expected), 0);
    }
}

TEST(Compositing, ALayerMovingByWholePixelsAsItsPictureShowsWhatChangesInIt) {
    const auto root = make<CALayer>(CGRect(0, 0, 200, 150));
    root->setBackgroundColor(UIColor::white());
    const auto card = make<CALayer>(CGRect(0, 0, 80, 60));
    card->setBackgroundColor(support::blue);
    card->setMasksToBounds(true);
    card->setRasterizesWhileAnimating(true);
    card->setTransform(CGAffineTransform::scale(0.75, 0.75));
    const auto inner = make<CALayer>(CGRect(10, 10, 30, 20));
    inner->setBackgroundColor(support::red);
    card->addSublayer(inner);
    root->addSublayer(card);
    // An animation from 1 to 1 alters no pixel, but it keeps the card animating for the whole
    // test, which is when its picture is used in place of its layers.
    card->addAnimation({.keyPath = "opacity", .fromValue = 1, .toValue = 1, .duration = 1000});
    Compositor compositor;
    // Drawn alike a whole pixel apart, the picture is copied at the size drawn; then what it shows changes.
    for (int frame = 0; frame < 4; ++frame) {
        SCOPED_TRACE(frame);
        // At two pixels a point the middle lies at 120.5, 122.5, 124.5 and 126.5 pixels. The half
        // pixel stays the same from frame to frame, so the same picture fits each time, and only
        // the new colour in the last frame makes it out of date.
        card->setPosition({60.25 + frame, 50});
        if (frame == 3)
            inner->setBackgroundColor(support::green);
        compositor.composite(*root, scale);
        Compositor fresh;
        fresh.composite(*root, scale);
        EXPECT_EQ(largestDifference(*compositor.frame(), *fresh.frame()), 0);
    }
}

TEST(Compositing, AGroupPaintedInPartsHasThePixelsOfTheGroupPaintedWhole) {
    struct Layer {
        CGRect frame;
        /// Of a colour chosen at random; the border's too.
        CGFloat backgroundAlpha = 0;
        CGFloat cornerRadius = 0, borderWidth = 0, shadowRadius = 0;
        CGAffineTransform transform;
    };
    struct Case {
        const char* name;
        CGRect frame;
        CGFloat opacity, cornerRadius;
        CGBlendMode mode;
        CGAffineTransform transform;
        std::vector<Layer> sublayers;
    };
    // The rounded group is 226.99 wide and its last sublayer begins at 225.79, so just 1.2 points
    // of that sublayer show inside the clip. It also runs past the group's bottom at 239.72, which
    // puts this narrow part right on the rounded corner.
    const Case cases[] = {
        // In the part on its own, the turned square is the first drawing; in the whole group it is not.
        {"a part that begins with a drawing over part of some pixels",
         {-4.93, -9.96, 263.5, 168.8},
         0.65,
         0,
         CGBlendMode::sourceAtop,
         CGAffineTransform::rotation(-0.028),
         {{.frame = {-8.89, 5.42, 25.8, 33.39}, .backgroundAlpha = 1, .borderWidth = 2.59},
          {.frame = {123.79, 131.22, 57.36, 70.22},
           .backgroundAlpha = 0.84,
           .transform = {1.223, 0.313, -0.323, 1.182, 0, 0}}}},
        {"a part that cuts a rounded corner of the group",
         {5.53, 13.65, 226.99, 239.72},
         0.58,
         5,
         CGBlendMode::multiply,
         {},
         {{.frame = {190.8, 89.4, 44.71, 31.48}, .shadowRadius = 7.68},
          {.frame = {225.79, 201.25, 41.07, 55.45},
           .backgroundAlpha = 1,
           .cornerRadius = 9.97,
           .borderWidth = 3.57}}},
    };
    const int threads = Compositor::paintingThreads();
    for (const Case& c : cases) {
        // Each part's edges fall on the same pixels every time; which of them Cairo would round otherwise
        // depends on the colours too.
        for (unsigned colors = 0; colors < 4; ++colors) {
            SCOPED_TRACE(c.name);
            SCOPED_TRACE(colors);
            // Seeded with the loop's number, so each of the four sets of colours is the same in
            // every run, and the same tree serves all the scales and settings tried below.
            std::mt19937 random(colors);
            const auto color = [&] {
                return UIColor{std::uniform_real_distribution<CGFloat>(0, 1)(random),
                               std::uniform_real_distribution<CGFloat>(0, 1)(random),
                               std::uniform_real_distribution<CGFloat>(0, 1)(random), 1};
            };
            const auto root = make<CALayer>(CGRect(0, 0, 320, 260));
            root->setBackgroundColor(UIColor::white());
            for (int stripe = 0; stripe < 5; ++stripe) {
                const auto behind = make<CALayer>(CGRect(stripe * 64, 0, 30, 260));
                behind->setBackgroundColor(color());
                root->addSublayer(behind);
            }
            const auto group = make<CALayer>(c.frame);
            group->setOpacity(c.opacity);
            group->setCompositingMode(c.mode);
            group->setCornerRadius(c.cornerRadius);
            group->setMasksToBounds(c.cornerRadius > 0);
            group->setTransform(c.transform);
            root->addSublayer(group);
            for (const Layer& described : c.sublayers) {
                const auto layer = make<CALayer>(described.frame);
                layer->setBackgroundColor(color().withAlphaComponent(described.backgroundAlpha));
                layer->setCornerRadius(described.cornerRadius);
                layer->setMasksToBounds(described.cornerRadius > 0);
                layer->setBorderWidth(described.borderWidth);
                layer->setBorderColor(color());
                if (described.shadowRadius > 0) {
                    layer->setShadowColor(UIColor::black());
                    layer->setShadowOpacity(0.87);
                    layer->setShadowRadius(described.shadowRadius);
                    layer->setShadowOffset({-2.4, -6.3});
                }
                layer->setTransform(described.transform);
                group->addSublayer(layer);
            }
            for (const CGFloat fine : {1.0, 2.0, 3.0}) {
                SCOPED_TRACE(fine);
                // Paints the whole tree with the given settings and a compositor of its own, so no
                // earlier frame plays a part. The frame is handed out as a separate image, because
                // the compositor is gone when the lambda returns.
                const auto painted = [&](bool inParts, int threadCount) {
                    Compositor::setPaintsGroupsInParts(inParts);
                    Compositor::setPaintingThreads(threadCount);
                    Compositor compositor;
                    compositor.composite(*root, fine);
                    return compositor.frame()->cropped(compositor.frame()->bounds());
                };
                // The plainest way of painting serves as the reference: groups whole, on one
                // thread. The three comparisons then turn on parts, bands and both. With 2 cases,
                // 4 sets of colours and 3 scales that makes 72 comparisons, each of them exact.
                const Ref<const CGImage> whole = painted(false, 1);
                EXPECT_EQ(largestDifference(*painted(true, 1), *whole), 0);
                EXPECT_EQ(largestDifference(*painted(true, 4), *whole), 0) << "in bands";
                EXPECT_EQ(largestDifference(*painted(false, 4), *whole), 0) << "in bands, whole";
            }
        }
    }
    // Unlike the thread count, this setting is not read beforehand; painting in parts is taken to
    // be the normal state that other tests start from. If that changes, this line has to change
    // with it.
    Compositor::setPaintsGroupsInParts(true);
    Compositor::setPaintingThreads(threads);
}

TEST(Compositing, AFrameWithoutChangesPaintsNothing) {
    LayerTree tree(3);
    Compositor compositor;
    // The tree of 200 by 160 points is one damaged rectangle of 400 by 320 pixels at first. The
    // second call, with nothing changed in between, has to report none at all.
    EXPECT_EQ(compositor.composite(tree.root(), scale), std::vector{CGRect(0, 0, 400, 320)});
    EXPECT_TRUE(compositor.composite(tree.root(), scale).empty());

    const auto box = make<CALayer>(CGRect(10, 10, 20, 20));
    // Added last, the box is in front of the random layers, so none of them can hide it and shrink
    // the damage. Its colour is set only afterwards, which makes no difference, since the
    // compositor looks at the tree when it composites.
    tree.root().addSublayer(box);
    box->setBackgroundColor(support::red);
    EXPECT_THAT(compositor.composite(tree.root(), scale), testing::ElementsAre(CGRect(20, 20, 40, 40)));
}

TEST(Compositing, ALayerMovedIntoANewParentIsRepaintedOnlyWhereThatParentChangesItsLook) {
    struct Case {
        const char* name;
        bool masksToBounds;
        CGRect frame;
        CGFloat cornerRadius, opacity;
        std::vector<CGRect> damage;
    };
    // Where the picture lies, in pixels: 10 to 30 points each way, at two pixels a point.
    const CGRect card(20, 20, 40, 40);
    // All the new parents start at (0, 0), so the layer keeps its place on screen when it moves
    // into one, and damage comes only from the parent's look. Damage covers the whole card even
    // where the clip leaves part of it in view. The rounded clip counts as a change too, though
    // its corners of 8 points end before the card begins at 10.
    const Case cases[] = {
        {"a plain parent", false, {0, 0, 50, 50}, 0, 1, {}},
        {"a clip around all of the frame", true, {0, 0, 100, 100}, 0, 1, {}},
        {"a clip that cuts it", true, {0, 0, 20, 20}, 0, 1, {card}},
        {"a rounded clip around all of the frame", true, {0, 0, 100, 100}, 8, 1, {card}},
        {"a fading parent", false, {0, 0, 100, 100}, 0, 0.5, {card}},
    };
    // The picture is the moved layer's own, or that of a sublayer that stays with it and so keeps its
    // superlayer: either way the new parent's look reaches it.
    for (const bool isHeld : {false, true}) {
        for (const Case& test : cases) {
            SCOPED_TRACE(testing::Message() << test.name << (isHeld ? ", held" : ""));
            const auto root = make<CALayer>(CGRect(0, 0, 100, 100));
            const auto layer = make<CALayer>(CGRect(10, 10, 20, 20));
            // Either a sublayer that fills the moved layer or the moved layer itself. Both cover
            // the same pixels, so one table of damage serves both.
            const auto picture = isHeld ? make<CALayer>(CGRect(0, 0, 20, 20)) : layer;
            root->setBackgroundColor(UIColor::white());
            picture->setBackgroundColor(support::red);
            root->addSublayer(layer);
            if (isHeld)
                layer->addSublayer(picture);
            Compositor compositor;
            compositor.composite(*root, scale);

            const auto parent = make<CALayer>(test.frame);
            parent->setMasksToBounds(test.masksToBounds);
            parent->setCornerRadius(test.cornerRadius);
            parent->setOpacity(test.opacity);
            root->addSublayer(parent);
            parent->addSublayer(layer);
            EXPECT_EQ(compositor.composite(*root, scale), test.damage);

            Compositor everything;
            everything.composite(*root, scale);
            EXPECT_EQ(largestDifference(*compositor.frame(), *everything.frame()), 0);
        }
    }
}

TEST(Compositing, MarksALayerCommittedOnceItHasBeenInAPicture) {
    const auto root = make<CALayer>(CGRect(0, 0, 100, 100));
    const auto shown = make<CALayer>(CGRect(10, 10, 20, 20)), hidden = make<CALayer>(CGRect(0, 0, 10, 10));
    root->addSublayer(shown);
    root->addSublayer(hidden);
    hidden->setHidden(true);
    // Being added to a tree is not enough; only compositing marks a layer, and a hidden one is
    // passed over.
    EXPECT_FALSE(shown->hasBeenCommitted());

    Compositor compositor;
    compositor.composite(*root, scale);
    EXPECT_TRUE(root->hasBeenCommitted());
    EXPECT_TRUE(shown->hasBeenCommitted());
    EXPECT_FALSE(hidden->hasBeenCommitted());
}

TEST(Compositing, WhatAnOpaqueLayerHidesIsNotRepainted) {
    const auto root = make<CALayer>(CGRect(0, 0, 100, 100));
    const auto below = make<CALayer>(CGRect(10, 10, 20, 20)), cover = make<CALayer>(CGRect(0, 0, 100, 100));
    below->setBackgroundColor(support::red);
    cover->setBackgroundColor(support::blue);
    root->addSublayer(below);
    root->addSublayer(cover);
    Compositor compositor;
    compositor.composite(*root, scale);

    below->setBackgroundColor(support::green);
    // The cover is opaque and fills the root, so the change below it damages nothing. The change
    // must not be forgotten, though: once the cover fades, half blue over green gives (0, 0.5,
    // 0.5), whereas the stale red would give (0.5, 0, 0.5).
    EXPECT_TRUE(compositor.composite(*root, scale).empty());
    cover->setOpacity(0.5);
    compositor.composite(*root, scale);
    EXPECT_THAT(colorAt(compositor, {20, 20}), IsColor({0, 0.5, 0.5, 1}));
}

TEST(Compositing, ALayerIsPaintedAroundWhatAnOpaqueLayerInsideItHides) {
    const UIColor dim = UIColor::black().withAlphaComponent(0.4);
    const UIColor dimmedWhite = UIColor::withWhite(0.6, 1);
    // The covers leave different shapes to paint: a frame on all sides, pieces around a cover at
    // the left edge, a single strip, and a frame with a narrow top.
    const CGRect covers[] = {{20, 20, 60, 60}, {0, 30, 60, 40}, {30, 0, 70, 100}, {10, 10, 80, 40}};
    for (const CGRect& cover : covers) {
        SCOPED_TRACE(testing::Message() << "cover at " << cover.minX() << ", " << cover.minY());
        const auto root = make<CALayer>(CGRect(0, 0, 100, 100));
        root->setBackgroundColor(UIColor::white());
        const auto dimming = make<CALayer>(root->bounds()), card = make<CALayer>(cover);
        dimming->setBackgroundColor(dim);
        card->setBackgroundColor(support::blue);
        root->addSublayer(dimming);
        root->addSublayer(card);
        Compositor compositor;
        compositor.composite(*root, scale);
        // Black at 0.4 over white leaves 0.6. Where two pieces overlapped, the dimming would count
        // twice and give 0.36, and a gap would stay white. The samples fall on 1, 5, 9 and so on
        // up to 97, while the covers' edges lie on tens, so no sample sits on an edge.
        for (CGFloat y = 1; y < 100; y += 4) {
            for (CGFloat x = 1; x < 100; x += 4) {
                const CGPoint point{x, y};
                ASSERT_THAT(colorAt(compositor, point),
                            IsColor(cover.contains(point) ? support::blue : dimmedWhite))
                    << x << ", " << y;
            }
        }
    }
}

TEST(Compositing, ACoveredBackdropIsMadeFromWhatItsVisiblePartNeedsAndLooksTheSame) {
    const auto root = make<CALayer>(CGRect(0, 0, 100, 200));
    root->setBackgroundColor(UIColor::white());
    std::vector<Ref<CALayer>> stripes;
    for (int i = 0; i < 10; ++i) {
        stripes.push_back(make<CALayer>(CGRect(0, 20 * i, 100, 10)));
        stripes.back()->setBackgroundColor(i % 2 ? support::red : support::green);
        root->addSublayer(stripes.back());
    }
    const auto glass = make<CALayer>(root->bounds()), card = make<CALayer>(CGRect(0, 40, 100, 160));
    glass->setBackdrop({.blurRadius = 6, .saturation = 1.5, .tint = UIColor::withWhite(1, 0.3)});
    card->setBackgroundColor(support::blue);
    root->addSublayer(glass);
    root->addSublayer(card);

    Compositor covered;
    covered.composite(*root, scale);
    card->setHidden(true);
    Compositor uncovered;
    uncovered.composite(*root, scale);
    // The card begins at 40 points, so the glass is seen in the top 80 rows of pixels. Only these
    // are compared, as the frames are bound to differ where one has the card.
    const CGRect seen(0, 0, 200, 80);
    EXPECT_EQ(largestDifference(*covered.frame()->cropped(seen), *uncovered.frame()->cropped(seen)), 0)
        << "the same pixels where the glass is seen";

    card->setHidden(false);
    // Brings this compositor up to date with the tree, card included, so that the next call
    // reports the damage of the stripe alone.
    covered.composite(*root, scale);
    stripes.back()->setBackgroundColor(support::blue);
    EXPECT_TRUE(covered.composite(*root, scale).empty()) << "far below what the glass shows, under the card";
    // This stripe starts at 40 points, right where the card begins: it is hidden itself, but the
    // blur of radius 6 carries it into the visible part. The last stripe starts at 180 and is too
    // far away.
    stripes[2]->setBackgroundColor(support::blue);
    EXPECT_FALSE(covered.composite(*root, scale).empty()) << "within the blur's reach of what it shows";
    // Puts the old colour back so that the earlier uncovered frame can serve as reference again.
    // The last stripe stays blue, which does not matter for the rows compared.
    stripes[2]->setBackgroundColor(support::green);
    covered.composite(*root, scale);
    EXPECT_EQ(largestDifference(*covered.frame()->cropped(seen), *uncovered.frame()->cropped(seen)), 0);
}

TEST(Compositing, AFrameRestsWhileABlurIsSeenOnlyBesideItsBox) {
    const auto root = make<CALayer>(CGRect(0, 0, 200, 100));
    root->setBackgroundColor(UIColor::white());
    const auto glass = make<CALayer>(CGRect(100, 20, 60, 60)), card = make<CALayer>(CGRect(0, 0, 60, 100));
    glass->setBackdrop({.blurRadius = 6});
    glass->setShadowColor(UIColor::black());
    glass->setShadowOpacity(0.5);
    glass->setShadowRadius(2);
    glass->setShadowOffset({12, 0});
    card->setBackgroundColor(support::blue);
    root->addSublayer(glass);
    root->addSublayer(card);
    Compositor compositor;
    compositor.composite(*root, scale);
    // Over all of the glass and its shadow but for the shadow's strip on the right.
    card->setFrame({90, 0, 70, 100});
    compositor.composite(*root, scale);
    // Nothing changed since the call before, so there must be no damage. A blur that was taken for
    // out of date because it was not painted would bring a new repaint with every frame.
    EXPECT_TRUE(compositor.composite(*root, scale).empty());
}

TEST(Compositing, ABlurIsKeptWhenWhatLeavesOrChangesDoesNotLieBehindIt) {
    struct Case {
        const char* name;
        std::function<void(CALayer& bar, CALayer& behind, CALayer& inFront)> change;
        std::vector<CGRect> damage;
    };
    // The layer in front damages only its own 40 by 40 pixels, even though it lies over the bar.
    // The layer behind feeds the blur, so the damage is the whole bar, 200 by 60 pixels. Keeping a
    // picture of the blur changes no pixel and so damages nothing.
    const Case cases[] = {
        {"a layer in front of it leaves",
         [](CALayer&, CALayer&, CALayer& inFront) { inFront.removeFromSuperlayer(); },
         {{100, 20, 40, 40}}},
        {"a layer behind it leaves",
         [](CALayer&, CALayer& behind, CALayer&) { behind.removeFromSuperlayer(); },
         {{0, 0, 200, 60}}},
        {"it starts keeping its picture",
         [](CALayer& bar, CALayer&, CALayer&) { bar.setRasterizesBackdrop(true); },
         {}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        const auto root = make<CALayer>(CGRect(0, 0, 100, 100));
        root->setBackgroundColor(UIColor::white());
        const auto behind = make<CALayer>(CGRect(20, 10, 20, 20)), bar = make<CALayer>(CGRect(0, 0, 100, 30)),
                   inFront = make<CALayer>(CGRect(50, 10, 20, 20));
        behind->setBackgroundColor(support::red);
        bar->setBackdrop({.blurRadius = 4});
        inFront->setBackgroundColor(support::blue);
        for (const Ref<CALayer>& layer : {behind, bar, inFront})
            root->addSublayer(layer);
        Compositor compositor;
        compositor.composite(*root, scale);

        // The layers that leave are still held by the test, so the references passed here stay
        // valid after the removal.
        test.change(*bar, *behind, *inFront);
        EXPECT_EQ(compositor.composite(*root, scale), test.damage);
        // A kept blur is drawn scaled up from its cells within the damage alone, which the pixel library
        // rounds a step apart from drawing it whole; a stale one would differ by far more.
        Compositor everything;
        everything.composite(*root, scale);
        EXPECT_LE(largestDifference(*compositor.frame(), *everything.frame()), 1);
    }
}

/// How many pixels differ between two frames, leaving out those whose centres lie in `excluded`, in points.
int differingOutside(const Compositor& a, const Compositor& b, CGRect excluded) {
    // The frames are in pixels and the excluded area comes in points. Testing the middle of each
    // pixel decides clearly at the edge: with an area that ends at pixel 188, column 187 has its
    // middle at 187.5 and is left out, and column 188 is counted.
    const CGRect pixels(excluded.origin * scale, excluded.size * scale);
    int differing = 0;
    for (int y = 0; y < a.frame()->height(); ++y) {
        for (int x = 0; x < a.frame()->width(); ++x) {
            if (!pixels.contains(CGPoint(x + 0.5, y + 0.5)))
                differing += a.frame()->row(y)[x] != b.frame()->row(y)[x];
        }
    }
    return differing;
}

TEST(Compositing, AKeptBackdropIsMadeAnewWhenWhatItNeedsChangedWhileItNeededLess) {
    const auto root = make<CALayer>(CGRect(0, 0, 100, 200));
    root->setBackgroundColor(UIColor::white());
    const auto stripe = make<CALayer>(CGRect(0, 160, 100, 10));
    stripe->setBackgroundColor(support::green);
    // The card starts beside the glass, so the first blur is made for the full height, with the
    // green stripe in it. Moving the card to (25, 130), which sets its middle, covers the glass
    // from 60 down; (80, 130) is where it began.
    const auto glass = make<CALayer>(CGRect(0, 0, 50, 200)), card = make<CALayer>(CGRect(55, 60, 50, 140));
    glass->setBackdrop({.blurRadius = 6, .tint = UIColor::withWhite(1, 0.3)});
    card->setBackgroundColor(support::blue);
    root->addSublayer(stripe);
    root->addSublayer(glass);
    root->addSublayer(card);
    Compositor compositor;
    compositor.composite(*root, scale);

    // Over the glass's lower part, so that its blur needs only the part above; moving keeps it in the scene.
    card->setPosition({25, 130});
    compositor.composite(*root, scale);
    // Under the card, beyond what the glass needs now, and seen beside the glass.
    stripe->setBackgroundColor(support::red);
    compositor.composite(*root, scale);
    card->setPosition({80, 130});
    compositor.composite(*root, scale);

    Compositor fresh;
    fresh.composite(*root, scale);
    EXPECT_EQ(largestDifference(*compositor.frame(), *fresh.frame()), 0);
}

TEST(Compositing, WhatIsPaintedAroundAnOpaqueLayerLooksAsItDoesPaintedWhole) {
    // An odd size that is then stretched unevenly: over 90 by 94 points, one of its pixels becomes
    // about 4.9 by 17.1 pixels of the frame. Pieces that each worked out their own scaling would
    // disagree where they meet.
    const auto picture = std::make_shared<CGImage>(37, 11);
    CGContext(*picture).fill(CGPath::oval({2, 1, 33, 9}), support::red);
    struct Case {
        const char* name;
        CGRect frame;
        std::function<void(CALayer&)> setUp;
        CGRect cover;
    };
    // The layers' edges are chosen to fall between pixels, such as a left edge at 1.29568 points,
    // which is pixel 2.59. The covers all lie on whole points and so on whole pixels, which lets
    // the comparison leave out exactly what they hide.
    const Case cases[] = {
        {"a translucent fill whose edges lie between pixels",
         {1.29568, 3.28486, 92.46512, 90.07914},
         [](CALayer&) {},
         {44, 41, 70, 54}},
        {"a scaled picture around a cover in its middle",
         {4, 2, 90, 94},
         [&](CALayer& layer) { layer.setContents(make<UIImage>(picture, 1)); },
         {30, 30, 40, 40}},
        {"a shadow around the layer that casts it",
         {15.3, 12.7, 70, 70},
         [](CALayer& layer) {
             layer.setBackgroundColor(UIColor::clear());
             layer.setShadowColor(UIColor::black());
             layer.setShadowOpacity(0.6);
             layer.setShadowRadius(7);
             layer.setShadowOffset({1.5, 4});
             layer.setShadowPath(
                 CGPath::roundedRect(layer.bounds(), 9, CACornerMask::all, CALayerCornerCurve::circular));
         },
         {25, 20, 50, 45}},
        {"a scaled picture whose right part the cover hides, top to bottom",
         {3.9, 2, 90, 93.6},
         [&](CALayer& layer) {
             layer.setContents(make<UIImage>(picture, 1));
             layer.setContentMode(UIViewContentMode::scaleAspectFit);
         },
         {52, 31, 45, 78}},
        {"a scaled picture in a parent that clips it where its width ends between pixels",
         {4, 2, 90.2, 94},
         [&](CALayer& layer) {
             layer.setBackgroundColor(UIColor::clear());
             layer.setMasksToBounds(true);
             // One step wider than the clip, so it is the clip that ends the picture, at 94.2
             // points or pixel 188.4. The cover ends at pixel 188 and leaves that partly filled
             // column to be painted beside it.
             const auto inner = make<CALayer>(CGRect(0, 0, 91, 94));
             inner->setContents(make<UIImage>(picture, 1));
             layer.addSublayer(inner);
         },
         {0, 0, 94, 50}},
        {"a blur whose width ends between pixels, the cover across its whole pixels",
         {0, 0, 120, 120},
         [](CALayer& layer) {
             layer.setBackgroundColor(UIColor::clear());
             for (int i = 0; i < 12; ++i) {
                 const auto stripe = make<CALayer>(CGRect(0, 10 * i, 120, 5));
                 stripe->setBackgroundColor(support::red);
                 layer.addSublayer(stripe);
             }
             // The right edge lies at 90.2 points, pixel 180.4, and the cover ends at pixel 180.
             // The column that the glass fills by less than half is thus seen right beside the
             // cover.
             const auto glass = make<CALayer>(CGRect(10, 10, 80.2, 90));
             glass->setBackdrop({.blurRadius = 2.25});
             layer.addSublayer(glass);
         },
         {5, 0, 85, 50}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        const auto root = make<CALayer>(CGRect(0, 0, 120, 120));
        root->setBackgroundColor(support::green);
        const auto layer = make<CALayer>(test.frame), cover = make<CALayer>(test.cover);
        // Set before setUp runs, so that a case can replace this faint white with a clear
        // background when it is about something other than the fill.
        layer->setBackgroundColor(UIColor::withWhite(1, 0.2));
        test.setUp(*layer);
        cover->setBackgroundColor(support::blue);
        root->addSublayer(layer);
        root->addSublayer(cover);
        Compositor aroundCover;
        aroundCover.composite(*root, scale);
        cover->setOpacity(0.999); // hides nothing, so that all is painted whole
        Compositor whole;
        whole.composite(*root, scale);
        // The cover's own area is left out because at an opacity of 0.999 its colour may differ
        // slightly from the opaque one. Outside it not a single pixel may differ, by however
        // little.
        EXPECT_EQ(differingOutside(aroundCover, whole, test.cover), 0);
    }
}

TEST(BackingStores, AreDrawnOnlyOnRequestAndKeptAcrossBoundsChanges) {
    // Declared before the layer, which holds a plain pointer to it, so it is destroyed later. Its
    // count runs on through the whole test: each expectation below is the total so far.
    DiscPainter painter(support::red);
    const auto root = make<CALayer>(CGRect(0, 0, 100, 100));
    root->setBackgroundColor(UIColor::white());
    const auto layer = make<CALayer>(CGRect(0, 0, 40, 40));
    layer->setDelegate(&painter);
    root->addSublayer(layer);
    Compositor compositor;
    compositor.composite(*root, scale);
    EXPECT_EQ(painter.drawCount, 0) << "a layer that never asked has no backing store";

    layer->setNeedsDisplay();
    compositor.composite(*root, scale);
    EXPECT_EQ(painter.drawCount, 1);
    layer->setPosition({30, 30});
    compositor.composite(*root, scale);
    EXPECT_EQ(painter.drawCount, 1);

    // Scaled to fill, the old disc stretches into the new bounds until it is drawn again.
    layer->setFrame({0, 0, 80, 40});
    compositor.composite(*root, scale);
    EXPECT_EQ(painter.drawCount, 1);
    EXPECT_THAT(colorAt(compositor, {75, 20}), IsColor(support::red));

    // Centred, the old 40-point disc sits in the middle of the wider bounds.
    layer->setContentMode(UIViewContentMode::center);
    compositor.composite(*root, scale);
    EXPECT_THAT(colorAt(compositor, {40, 20}), IsColor(support::red));
    EXPECT_THAT(colorAt(compositor, {15, 20}), IsColor(UIColor::white()));

    layer->setContentMode(UIViewContentMode::redraw);
    // In this mode the new bounds alone call for a drawing, without setNeedsDisplay(). Were the
    // old 40-point disc merely centred, it would span 10 to 50 and leave the point at 55 white.
    layer->setFrame({0, 0, 60, 40});
    compositor.composite(*root, scale);
    EXPECT_EQ(painter.drawCount, 2);
    EXPECT_THAT(colorAt(compositor, {55, 20}), IsColor(support::red));

    // Shrunk to nothing, it cannot be drawn again, and what it drew before goes with its size.
    layer->setContentMode(UIViewContentMode::topLeft);
    layer->setFrame({0, 0, 0, 0});
    compositor.composite(*root, scale);
    EXPECT_THAT(colorAt(compositor, {30, 20}), IsColor(UIColor::white()));
}

TEST(LayerLooks, ClipsRoundsMaskedCornersAndGroupsOpacity) {
    const auto root = make<CALayer>(CGRect(0, 0, 100, 100));
    root->setBackgroundColor(UIColor::white());
    const auto card = make<CALayer>(CGRect(10, 10, 60, 60));
    card->setBackgroundColor(support::blue);
    card->setCornerRadius(20);
    card->setMaskedCorners(CACornerMask::top);
    card->setMasksToBounds(true);
    const auto child = make<CALayer>(CGRect(40, 40, 60, 60));
    child->setBackgroundColor(support::red);
    card->addSublayer(child);
    root->addSublayer(card);
    Compositor compositor;
    compositor.composite(*root, scale);

    EXPECT_THAT(colorAt(compositor, {11, 11}), IsColor(UIColor::white())) << "rounded top corner";
    EXPECT_THAT(colorAt(compositor, {11, 69}), IsColor(support::blue)) << "square bottom corner";
    EXPECT_THAT(colorAt(compositor, {65, 65}), IsColor(support::red));
    EXPECT_THAT(colorAt(compositor, {75, 75}), IsColor(UIColor::white())) << "clipped to the card";

    // As a group the card shows no blue through the red; one by one it would.
    card->setOpacity(0.5);
    compositor.composite(*root, scale);
    EXPECT_THAT(colorAt(compositor, {65, 65}), IsColor({1, 0.5, 0.5, 1}));
    card->setAllowsGroupOpacity(false);
    compositor.composite(*root, scale);
    // One by one, half blue over white gives (0.5, 0.5, 1), and half red over that gives (0.75,
    // 0.25, 0.5). As a group, red first hides the blue fully, and half of it over white gives (1,
    // 0.5, 0.5).
    EXPECT_THAT(colorAt(compositor, {65, 65}), IsColor({0.75, 0.25, 0.5, 1}));
}

TEST(LayerLooks, ContinuousCornersBeginFurtherOutAndAreAsDeep) {
    const auto root = make<CALayer>(CGRect(0, 0, 200, 100));
    root->setBackgroundColor(UIColor::white());
    const auto circular = make<CALayer>(CGRect(0, 0, 90, 90)),
               continuous = make<CALayer>(CGRect(100, 0, 90, 90));
    for (const auto& layer : {circular, continuous}) {
        layer->setBackgroundColor(support::blue);
        layer->setCornerRadius(20);
        layer->setMasksToBounds(true);
        root->addSublayer(layer);
    }
    continuous->setCornerCurve(CALayerCornerCurve::continuous);
    Compositor compositor;
    compositor.composite(*root, scale);

    // Along the top side the continuous corner takes longer to reach the edge.
    const auto whiteAlongTheTop = [&](CGFloat from) {
        // Adds up the red channel over the top row of pixels, which is 1 for white and 0 for blue,
        // so that partly covered pixels count in part. The 90 samples are half a point apart,
        // hence the division by two. Going 45 points, half the side, takes in one corner only.
        CGFloat white = 0;
        for (CGFloat x = from; x < from + 45; x += 0.5)
            white += colorAt(compositor, {x, 0.25}).red;
        return white / 2;
    };
    // At a depth of 0.25 a quarter circle of radius 20 begins at 20 - sqrt(20² - 19.75²), which is
    // about 16.9 points from the side.
    EXPECT_NEAR(whiteAlongTheTop(0), 17, 1) << "in points, for a quarter circle";
    EXPECT_GT(whiteAlongTheTop(100), whiteAlongTheTop(0) + 4);
    // Along the diagonal both corners are about as deep.
    for (const CGFloat offset : {0.0, 100.0}) {
        // A circle of radius 20 crosses the diagonal at 20 - 20 / sqrt(2), about 5.9 points in
        // from each side. The samples at 4 and 8 lie on either side of that.
        EXPECT_THAT(colorAt(compositor, {offset + 4, 4}), IsColor(UIColor::white())) << offset;
        EXPECT_THAT(colorAt(compositor, {offset + 8, 8}), IsColor(support::blue)) << offset;
    }
    EXPECT_GT(CGPath::cornerReach({0, 0, 90, 90}, 20, CALayerCornerCurve::continuous), 30);
    // Here the radius is half the side, so a corner has no room to begin further out.
    EXPECT_EQ(CGPath::cornerReach({0, 0, 40, 40}, 20, CALayerCornerCurve::continuous), 20)
        << "a circle stays one";
}

TEST(LayerLooks, MultipliesBordersShadowsAndStrokes) {
    const auto root = make<CALayer>(CGRect(0, 0, 100, 100));
    root->setBackgroundColor({1, 1, 0, 1});
    const auto multiplied = make<CALayer>(CGRect(0, 0, 20, 20));
    multiplied->setBackgroundColor({0.5, 1, 1, 1});
    multiplied->setCompositingMode(CGBlendMode::multiply);
    const auto bordered = make<CALayer>(CGRect(30, 0, 20, 20));
    bordered->setBorderWidth(3);
    bordered->setBorderColor(support::blue);
    const auto shadowed = make<CALayer>(CGRect(60, 0, 20, 20));
    shadowed->setBackgroundColor(UIColor::white());
    shadowed->setShadowColor(UIColor::black());
    shadowed->setShadowOpacity(1);
    shadowed->setShadowRadius(0);
    shadowed->setShadowOffset({0, 6});
    const auto stroked = make<CALayer>(CGRect(0, 50, 40, 40));
    stroked->setShape(Shape{CGPath::rect({0, 0, 40, 40}), UIColor::clear(),
                            StrokeStyle{.color = support::red, .lineWidth = 4}});
    // The outline is 160 points long, so half of it is two of the four sides. The checks expect
    // the top side to be among them and the bottom side not.
    stroked->setStrokeEnd(0.5);
    for (const auto& layer : {multiplied, bordered, shadowed, stroked})
        root->addSublayer(layer);
    Compositor compositor;
    compositor.composite(*root, scale);

    EXPECT_THAT(colorAt(compositor, {10, 10}), IsColor({0.5, 1, 0, 1}));
    EXPECT_THAT(colorAt(compositor, {31, 10}), IsColor(support::blue));
    EXPECT_THAT(colorAt(compositor, {40, 10}), IsColor({1, 1, 0, 1}));
    // The layer ends at 20 and its shadow, moved down by 6, at 26. At 23 the shadow is seen alone,
    // and with a radius of 0 it is plain black there.
    EXPECT_THAT(colorAt(compositor, {70, 23}), IsColor(UIColor::black()));
    EXPECT_THAT(colorAt(compositor, {20, 50}), IsColor(support::red)) << "the first half of the outline";
    EXPECT_THAT(colorAt(compositor, {20, 90}), IsColor({1, 1, 0, 1})) << "the second half is not drawn yet";
}

/// A layer made anew casts the shadow it asks for, whatever shadows other layers cast before it.
TEST(LayerLooks, ALayerMadeAnewCastsItsOwnShadowAfterOthers) {
    struct Case {
        const char* name;
        UIColor color;
        CGPath path;
        CGPoint shadowed;
        CGPoint unshadowed;
    };
    // In the card's own coordinates. The card stands at (50, 10), so this shadow falls at 50 to 60
    // across and 50 to 80 down, just below the card, where (55, 60) meets it and (75, 60) does
    // not. The path that starts at 30 falls at 80 to 90 instead.
    const CGPath below = CGPath::rect({0, 40, 10, 30});
    const Case cases[] = {
        {"the same shadow", UIColor::black(), below, {55, 60}, {75, 60}},
        {"another colour", support::red, below, {55, 60}, {75, 60}},
        {"another path", UIColor::black(), CGPath::rect({30, 40, 10, 30}), {85, 60}, {55, 60}},
    };
    const auto makeCard = [](UIColor color, const CGPath& path) {
        const auto card = make<CALayer>(CGRect(50, 10, 40, 40));
        card->setBackgroundColor(support::blue);
        card->setShadowColor(color);
        card->setShadowOpacity(1);
        card->setShadowRadius(0);
        card->setShadowPath(path);
        return card;
    };
    for (const Case& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        const auto root = make<CALayer>(CGRect(0, 0, 100, 100));
        root->setBackgroundColor(UIColor::white());
        const auto first = makeCard(UIColor::black(), below);
        root->addSublayer(first);
        Compositor compositor;
        compositor.composite(*root, scale);
        // The first card has cast its black shadow by now and goes before the new one is
        // composited. Black left at the unshadowed point, or in place of the red, would come from
        // its shadow.
        first->removeFromSuperlayer();
        root->addSublayer(makeCard(testCase.color, testCase.path));
        compositor.composite(*root, scale);
        EXPECT_THAT(colorAt(compositor, testCase.shadowed), IsColor(testCase.color));
        EXPECT_THAT(colorAt(compositor, testCase.unshadowed), IsColor(UIColor::white()));

        Compositor another;
        another.composite(*root, scale);
        EXPECT_THAT(colorAt(another, testCase.shadowed), IsColor(testCase.color)) << "in a fresh frame";
    }
}

TEST(LayerLooks, ContentsDesaturateAndShadowsFollowTheirPath) {
    const auto root = make<CALayer>(CGRect(0, 0, 100, 100));
    root->setBackgroundColor(UIColor::white());
    const auto picture = make<CALayer>(CGRect(0, 0, 40, 40));
    picture->setContents(UIImage::render({40, 40}, 2, [](CGContext& context) {
        context.fill({0, 0, 40, 40}, support::red);
    }));
    picture->setContentsSaturation(0);
    const auto card = make<CALayer>(CGRect(50, 10, 40, 40));
    card->setBackgroundColor(support::blue);
    card->setShadowColor(UIColor::black());
    card->setShadowOpacity(1);
    card->setShadowRadius(0);
    card->setShadowPath(CGPath::rect({0, 40, 10, 30}));
    root->addSublayer(picture);
    root->addSublayer(card);
    Compositor compositor;
    compositor.composite(*root, scale);

    const UIColor grey = colorAt(compositor, {20, 20});
    // Only asks that the channels agree, which makes the colour a grey; how light it is stays
    // open.
    EXPECT_NEAR(grey.red, grey.green, 0.01);
    EXPECT_NEAR(grey.green, grey.blue, 0.01);
    EXPECT_THAT(colorAt(compositor, {55, 60}), IsColor(UIColor::black())) << "the path's shadow";
    EXPECT_THAT(colorAt(compositor, {75, 60}), IsColor(UIColor::white())) << "not the bounds'";

    // Full saturation must bring the red back, so the grey may not have replaced the layer's
    // contents.
    picture->setContentsSaturation(1);
    compositor.composite(*root, scale);
    EXPECT_THAT(colorAt(compositor, {20, 20}), IsColor(support::red));
}

TEST(LayerLooks, ABackdropBlursAndTintsWhatLiesBehind) {
    const auto root = make<CALayer>(CGRect(0, 0, 100, 100));
    root->setBackgroundColor(UIColor::white());
    const auto stripe = make<CALayer>(CGRect(0, 0, 50, 100));
    stripe->setBackgroundColor(UIColor::black());
    const auto glass = make<CALayer>(CGRect(20, 20, 60, 60));
    glass->setBackdrop({.blurRadius = 10, .tint = support::red.withAlphaComponent(0.2)});
    root->addSublayer(stripe);
    root->addSublayer(glass);
    Compositor compositor;
    compositor.composite(*root, scale);

    // On the line between black and white the blur gives about 0.5. The tint of 0.2 red then
    // leaves green at 0.5 × 0.8 = 0.4 and lifts red to 0.6, well within the bounds checked here.
    const UIColor atEdge = colorAt(compositor, {50, 50});
    EXPECT_GT(atEdge.green, 0.2) << "the edge is blurred";
    EXPECT_LT(atEdge.green, 0.8);
    EXPECT_GT(atEdge.red, atEdge.green) << "and tinted";
    EXPECT_THAT(colorAt(compositor, {10, 50}), IsColor(UIColor::black())) << "outside the glass";

    const Ref<UIImage> snapshot = Compositor::snapshot(*glass, scale);
    ASSERT_TRUE(snapshot);
    // The size is in points; at two pixels a point the picture itself would be 120 pixels a side.
    EXPECT_EQ(snapshot->size(), CGSize(60, 60));
}

} // namespace
} // namespace platform
