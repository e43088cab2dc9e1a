#pragma once

#include "Platform/Graphics/CGPath.h"
#include "Platform/Graphics/UIColor.h"

namespace platform {

class CGImage;
class UIImage;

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

    struct Backend;
    Backend* backend() const { return backend_; }

private:
    void drawPart(const CGImage& image, CGRect part, CGRect rect, CGFloat alpha);
    void drawStretched(const UIImage& image, CGRect rect, CGFloat alpha);

    Backend* backend_;
};

} // namespace platform
