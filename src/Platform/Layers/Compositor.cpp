#include "Platform/Layers/Compositor.h"

#include "Platform/Layers/Private/Damage.h"
#include "Platform/Layers/Private/ScenePainter.h"

namespace platform {

Compositor::Compositor() = default;
Compositor::~Compositor() = default;

std::vector<CGRect> Compositor::composite(CALayer& root, CGFloat scale) {
    const CGRect pixels = CGRect({}, root.presentation().bounds().standardized().size * scale).integral();
    if (!CGImage::canHaveSize(pixels.width(), pixels.height())) {
        frame_ = nullptr;
        return {};
    }
    const bool isNewFrame = !frame_ || frame_->bounds() != pixels;
    if (isNewFrame) {
        frame_ = std::make_shared<CGImage>(pixels.width(), pixels.height());
        scene_.clear();
    }

    Scene scene = prepareScene(root, pixels, scale, scene_.size() + 16);
    std::vector<CGRect> damage = findDamage(scene_, scene);
    if (isNewFrame)
        damage = {pixels};
    scene_ = std::move(scene);

    ScenePainter painter(scene_, *frame_, scale);
    for (const CGRect& area : damage)
        painter.paint(area);
    return damage;
}

Ref<UIImage> Compositor::snapshot(CALayer& layer, CGFloat scale) {
    Compositor compositor;
    compositor.composite(layer, scale);
    return compositor.frame_ ? make<UIImage>(compositor.frame_, scale) : nullptr;
}

} // namespace platform
