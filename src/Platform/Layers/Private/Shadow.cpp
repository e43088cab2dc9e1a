#include "Platform/Layers/Private/Shadow.h"

#include "Platform/Graphics/PixelFilters.h"

#include <algorithm>
#include <cmath>
#include <deque>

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

bool isSameShadow(const PaintCache::Shadow& a, const PaintCache::Shadow& b) {
    return a.path == b.path && a.silhouette == b.silhouette && a.color == b.color && a.radius == b.radius;
}

/// A rendered shadow and the caster it was rendered for.
struct KeptShadow {
    PaintCache::Shadow shadow;
    CGRect caster;
};

// Layers are made anew for each screen presented and each cell that scrolls in, and mostly cast a shadow
// that an earlier layer cast already. Blurring it again would cost more than the rest of the layer's frame.
constexpr size_t mostKeptShadows = 16;

/// The most recently used first.
std::deque<KeptShadow>& keptShadows() {
    static std::deque<KeptShadow> kept;
    return kept;
}

/// Fills in `shadow` from one rendered earlier when there is one, otherwise renders it and keeps it.
void renderOrReuse(PaintCache::Shadow& shadow, CGRect caster) {
    std::deque<KeptShadow>& kept = keptShadows();
    const auto found = std::ranges::find_if(kept, [&](const KeptShadow& candidate) {
        return candidate.caster == caster && isSameShadow(candidate.shadow, shadow);
    });
    if (found != kept.end()) {
        shadow.image = found->shadow.image;
        shadow.rect = found->shadow.rect;
        std::rotate(kept.begin(), found, found + 1);
        return;
    }
    render(shadow, caster);
    kept.push_front({shadow, caster});
    if (kept.size() > mostKeptShadows)
        kept.pop_back();
}

} // namespace

CGRect preparedShadowRect(const SceneNode& node) {
    const LayerState& state = node.state;
    const CGRect caster = node.shadowCasterRect();
    if (caster.isEmpty())
        return {};
    PaintCache::Shadow wanted{
        .path = state.shadowPath
                    ? *state.shadowPath
                    : CGPath::roundedRect(caster, state.cornerRadius, state.maskedCorners, state.cornerCurve),
        .silhouette = node.castsShadowOfContents() ? state.contents : nullptr,
        .color = state.shadowColor,
        .radius = std::max(0.0, state.shadowRadius),
    };

    PaintCache::Shadow& shadow = node.cache->shadow;
    if (!isSameShadow(shadow, wanted)) {
        shadow = std::move(wanted);
        renderOrReuse(shadow, caster);
    }
    return shadow.image ? shadow.rect.offsetBy(state.shadowOffset.width, state.shadowOffset.height)
                        : CGRect();
}

void paintShadow(CGContext& context, const SceneNode& node, CGFloat alpha) {
    if (const CGRect rect = preparedShadowRect(node); !rect.isEmpty())
        context.draw(*node.cache->shadow.image, rect, alpha * std::min(1.0, node.state.shadowOpacity),
                     node.cache->scaled[2]);
}

} // namespace platform
