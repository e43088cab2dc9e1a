#pragma once

#include "Platform/Graphics/CGImage.h"

namespace platform {

class CGContext;

enum class UIImageRenderingMode {
    /// Tinted where a control tints its images, and shown as it is elsewhere.
    automatic = 0,
    alwaysOriginal = 1,
    /// Only the alpha counts: the image takes the tint colour of the view that shows it.
    alwaysTemplate = 2,
};

/// A bitmap with a size in points and the way it wants to be shown. Immutable, so any thread may use it.
class UIImage : public Object {
public:
    struct Style {
        UIImageRenderingMode renderingMode = UIImageRenderingMode::automatic;
        /// When present, only what lies inside them stretches.
        std::optional<UIEdgeInsets> capInsets;
        UIEdgeInsets alignmentRectInsets;
    };

    UIImage(Ref<const CGImage> pixels, CGFloat scale);
    UIImage(Ref<const CGImage> pixels, CGFloat scale, Style style);

    /// The main bundle's `Images/<name>.svg`, or `<name>@3x.png`, `@2x.png` or `.png`, for the screen's scale
    /// or the one given. An SVG file whose only colour is `currentColor` is a template. A missing image, or a
    /// file that cannot be decoded, is none, and a warning names it once.
    static Ref<UIImage> named(std::string_view name, CGFloat scale = 0);

    /// Decodes PNG or SVG. None, with a log line, for anything else.
    static Ref<UIImage> withData(std::string_view bytes, CGFloat scale = 1);

    /// The result of `draw` on a clear canvas; none for an empty or an absurd size. Scale 0 is the screen's.
    static Ref<UIImage> render(CGSize size, CGFloat scale, const std::function<void(CGContext&)>& draw);

    const Ref<const CGImage>& cgImage() const { return pixels_; }
    CGFloat scale() const { return scale_; }
    CGSize size() const { return {pixels_->width() / scale_, pixels_->height() / scale_}; }
    UIImageRenderingMode renderingMode() const { return style_.renderingMode; }
    const std::optional<UIEdgeInsets>& capInsets() const { return style_.capInsets; }
    UIEdgeInsets alignmentRectInsets() const { return style_.alignmentRectInsets; }

    Ref<UIImage> withRenderingMode(UIImageRenderingMode mode) const;
    Ref<UIImage> withAlignmentRectInsets(UIEdgeInsets insets) const;
    Ref<UIImage> resizableImageWithCapInsets(UIEdgeInsets insets) const;

    /// Only the one point after each cap stretches. A cap of 0 lets its whole axis stretch.
    Ref<UIImage> stretchableImage(int leftCapWidth, int topCapHeight) const;

    /// Every pixel takes `color`, weighted by its own alpha.
    Ref<UIImage> _flatImageWithColor(UIColor color) const;

    /// The colour at a point, clear outside the image.
    UIColor colorAt(CGPoint point) const;

private:
    Ref<UIImage> restyled(const std::function<void(Style&)>& change) const;

    const Ref<const CGImage> pixels_;
    const CGFloat scale_;
    const Style style_;
};

} // namespace platform
