#pragma once

#include "Platform/Graphics/CGContext.h"
#include "Platform/Graphics/CGImage.h"

#include <cairo.h>

namespace platform {

struct CairoSurfaceRelease {
    void operator()(cairo_surface_t* surface) const { cairo_surface_destroy(surface); }
};
using CairoSurface = std::unique_ptr<cairo_surface_t, CairoSurfaceRelease>;

/// A surface over the pixels of `image` in `area`, which it shares. Made for each use, so that threads never
/// share a surface.
CairoSurface surfaceOf(const CGImage& image, CGRect area);

inline cairo_t* cairoOf(const CGContext& context) {
    return reinterpret_cast<cairo_t*>(context.backend());
}

inline cairo_matrix_t toCairo(const CGAffineTransform& t) {
    return {t.a, t.b, t.c, t.d, t.tx, t.ty};
}

void setSource(cairo_t* cairo, UIColor color);

/// Smoothly scaled, with its edges continuing outward.
void setImageSource(cairo_t* cairo, const CGImage& image, CGRect area);

/// Takes the source's transform from the pixels of the target straight to its own pixels, so that each pixel
/// drawn samples it alike whatever the clip; it is exact at `anchor`, in user space, which should be the
/// middle of what is drawn. To be called last before drawing: the transform is reset.
void placeSourceExactly(cairo_t* cairo, CGPoint anchor);

void appendPath(cairo_t* cairo, const CGPath& path);
void appendRect(cairo_t* cairo, CGRect rect);

/// Held around every call that touches fonts: neither Pango nor Cairo's font caches survive two threads.
std::recursive_mutex& fontMutex();

} // namespace platform
