#include "Platform/Layers/Private/Shadow.h"

#include "Platform/Graphics/PixelFilters.h"

#include <cmath>

namespace platform {
namespace {

// In points. A soft shadow needs few pixels: one for each quarter of its radius, within these limits.
constexpr CGFloat finestCell = 0.5;
constexpr CGFloat coarsestCell = 4;

/// Fills in `image` and `rect` for a shadow whose caster lies in `caster`.
void render(PaintCache::Shadow& shadow, CGRect caster) {
    const CGFloat cell = std::clamp(shadow.radius / 4, finestCell, coarsestCell);
    const CGFloat reach = shadowReach * shadow.radius + cell;
    const CGRect area = caster.insetBy(-reach, -reach);
    const CGSize pixels{std::ceil(area.width() / cell), std::ceil(area.height() / cell)};
    if (!CGImage::canHaveSize(pixels.width, pixels.height))
        return;

    const auto image = std::make_shared<CGImage>(pixels.width, pixels.height);
    CGContext context(*image, 1 / cell);
    context.concatenate(CGAffineTransform::translation(-area.minX(), -area.minY()));
    if (shadow.silhouette)
        context.draw(*shadow.silhouette->_flatImageWithColor(shadow.color), caster);
    else
        context.fill(shadow.path, shadow.color);
    blur(*image, shadow.radius / cell);
    shadow.image = image;
    shadow.rect = {area.origin, pixels * cell};
}

} // namespace

void paintShadow(CGContext& context, const SceneNode& node, CGFloat alpha) {
    const LayerState& state = node.state;
    const CGRect caster = node.shadowCasterRect();
    if (caster.isEmpty())
        return;
    PaintCache::Shadow wanted{
        .path = state.shadowPath
                    ? *state.shadowPath
                    : CGPath::roundedRect(caster, state.cornerRadius, state.maskedCorners, state.cornerCurve),
        .silhouette = node.castsShadowOfContents() ? state.contents : nullptr,
        .color = state.shadowColor,
        .radius = std::max(0.0, state.shadowRadius),
    };

    PaintCache::Shadow& shadow = node.cache->shadow;
    if (shadow.path != wanted.path || shadow.silhouette != wanted.silhouette ||
        shadow.color != wanted.color || shadow.radius != wanted.radius) {
        shadow = std::move(wanted);
        render(shadow, caster);
    }
    if (shadow.image)
        context.draw(*shadow.image, shadow.rect.offsetBy(state.shadowOffset.width, state.shadowOffset.height),
                     alpha * std::min(1.0, state.shadowOpacity));
}

} // namespace platform
