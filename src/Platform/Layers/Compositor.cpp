#include "Platform/Layers/Compositor.h"

#include "Platform/Layers/Private/Damage.h"
#include "Platform/Layers/Private/ScenePainter.h"

#include <thread>

namespace platform {

namespace {

// More bands gain little beyond this: they wait for each other at the blurs, and the machine has other work.
constexpr int mostPaintingThreads = 6;

int& paintingThreadCount() {
    static int count = static_cast<int>(
        std::clamp(std::thread::hardware_concurrency(), 1u, static_cast<unsigned>(mostPaintingThreads)));
    return count;
}

} // namespace

int Compositor::paintingThreads() {
    return paintingThreadCount();
}

void Compositor::setPaintingThreads(int count) {
    paintingThreadCount() = std::max(1, count);
}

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

    for (const CGRect& area : damage)
        ScenePainter::paintInBands(scene_, *frame_, scale, area, paintingThreads());
    return damage;
}

Ref<UIImage> Compositor::snapshot(CALayer& layer, CGFloat scale) {
    Compositor compositor;
    compositor.composite(layer, scale);
    return compositor.frame_ ? make<UIImage>(compositor.frame_, scale) : nullptr;
}

} // namespace platform
