#pragma once

#include "Platform/Foundation/Object.h"
#include "Platform/Graphics/CGPath.h"
#include "Platform/Graphics/UIColor.h"

#include <optional>

namespace platform {

class CGImage;
class UIImage;
class ScaledCopy;

enum class CGLineCap { butt, round };

struct StrokeStyle {
    UIColor color = UIColor::black();
    CGFloat lineWidth = 1;
    /// Round caps come with round joins.
    CGLineCap lineCap = CGLineCap::butt;

    bool operator==(const StrokeStyle&) const = default;
};

/// Draws into a bitmap, in points. Used by one thread at a time.
class CGContext {
public:
    /// Puts back the transform, the clip and the blend mode when it goes out of scope.
    class [[nodiscard]] SavedState {
    public:
        explicit SavedState(CGContext& context);
        SavedState(const SavedState&) = delete;
        ~SavedState();

    private:
        CGContext& context_;
    };

    /// `target` must outlive the context. `scale` is its pixels for each point.
    explicit CGContext(CGImage& target, CGFloat scale = 1);
    CGContext(const CGContext&) = delete;
    ~CGContext();

    /// From points to pixels.
    CGAffineTransform transform() const;
    void concatenate(const CGAffineTransform& transform);

    void clip(CGRect rect);
    void clip(const CGPath& path);

    /// The part that can still be drawn in.
    CGRect clipBounds() const;

    void setBlendMode(CGBlendMode mode);

    void fill(CGRect rect, UIColor color);
    void fill(const CGPath& path, UIColor color);

    /// Draws the first `fraction` of the path's length.
    void stroke(const CGPath& path, const StrokeStyle& style, CGFloat fraction = 1);

    /// Scales the image to `rect`, keeping its caps if it has any.
    void draw(const UIImage& image, CGRect rect, CGFloat alpha = 1);
    void draw(const UIImage& image, CGPoint origin, CGFloat alpha = 1);
    void draw(const CGImage& image, CGRect rect, CGFloat alpha = 1);
    /// The same pixels, drawn from `copy` if it was made for this drawing.
    void draw(const UIImage& image, CGRect rect, CGFloat alpha, const ScaledCopy& copy);
    void draw(const CGImage& image, CGRect rect, CGFloat alpha, const ScaledCopy& copy);

    struct Backend;
    Backend* backend() const { return backend_; }

    /// The picture, or a reduced copy of it, that drawing `image` into `rect` under `toPixels` samples.
    static const CGImage& sourceFor(const CGImage& image, CGRect rect, const CGAffineTransform& toPixels);

private:
    void drawPart(const CGImage& image, CGRect part, CGRect rect, CGFloat alpha);
    void drawStretched(const UIImage& image, CGRect rect, CGFloat alpha);

    Backend* backend_;
};

/// A picture resampled to the size at which it is drawn, where it falls on the same fraction of a pixel, so
/// that drawing it again, as a moving layer does frame after frame, copies pixels rather than resampling
/// them, to the same bits. It is made when the same drawing comes a second time somewhere else: most pictures
/// are drawn once, and most of the rest only a few times where they are, because something behind or over
/// them changed. Made on one thread, it may then be drawn from on several.
class ScaledCopy {
public:
    /// Makes the copy for drawing `image` into `rect` under `toPixels` if the last drawing prepared was the
    /// same but whole pixels away, and forgets it if it was another drawing. `evenInPlace` makes it also for
    /// the same drawing in the same place: worth it for a picture that is slow to draw, as one multiplied is.
    void prepare(const Ref<const CGImage>& image, CGRect rect, const CGAffineTransform& toPixels,
                 bool evenInPlace = false);
    /// The same for a picture. A layer's picture is painted over in place, each time in a new `UIImage`, so
    /// the copy goes with the `UIImage` rather than with its pixels.
    void prepare(const Ref<UIImage>& picture, CGRect rect, const CGAffineTransform& toPixels,
                 bool evenInPlace = false);

private:
    friend class CGContext;

    /// The drawing, in pixels of the target.
    struct Drawing {
        const CGImage* source = nullptr;
        CGSize size;
        /// Where the top left corner falls within its pixel.
        CGPoint fraction;

        bool operator==(const Drawing&) const = default;
    };
    static std::optional<Drawing> drawingOf(const CGImage& image, CGRect rect,
                                            const CGAffineTransform& toPixels);

    /// What the copy was made from, if it was given as a picture.
    Ref<const UIImage> picture_;
    /// Holds the source, which may be a reduced copy of this image, while the drawing names it.
    Ref<const CGImage> image_;
    Drawing drawing_;
    /// The pixel where the drawing's top left corner fell when last prepared.
    CGPoint origin_;
    /// From the pixel where the drawing's top left corner falls.
    Ref<const CGImage> pixels_;
};

} // namespace platform
