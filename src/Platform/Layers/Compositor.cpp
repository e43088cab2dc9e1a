/*
 * Paints a layer tree into a frame that is kept between calls. Each composite prepares a scene
 * from the tree, compares it with the scene of the last call and repaints only the areas that
 * differ. updatePicture() wraps the same frame as an image for a layer that is drawn from a
 * picture, and snapshot() does it once with a compositor of its own. The settings are shared by
 * all compositors.
 */
#include "Platform/Layers/Compositor.h"

#include "Platform/Layers/Private/Damage.h"
#include "Platform/Layers/Private/ScenePainter.h"

#include <thread>

namespace platform {

namespace {

// More bands gain little beyond this: they wait for each other at the blurs, and the machine has other work.
constexpr int mostPaintingThreads = 6;

// hardware_concurrency() may answer 0 when it does not know, which counts as 1; 16 gives 6.
// setPaintingThreads() can go beyond that limit.
int& paintingThreadCount() {
    static int count = static_cast<int>(
        std::clamp(std::thread::hardware_concurrency(), 1u, static_cast<unsigned>(mostPaintingThreads)));
    return count;
}

bool& drawsFromPicturesSetting() {
    static bool draws = true;
    return draws;
}

bool& paintsGroupsInPartsSetting() {
    static bool inParts = true;
    return inParts;
}

} // namespace

bool Compositor::paintsGroupsInParts() {
    return paintsGroupsInPartsSetting();
}

void Compositor::setPaintsGroupsInParts(bool inParts) {
    paintsGroupsInPartsSetting() = inParts;
}

bool Compositor::drawsFromPictures() {
    return drawsFromPicturesSetting();
}

void Compositor::setDrawsFromPictures(bool draws) {
    drawsFromPicturesSetting() = draws;
}

int Compositor::paintingThreads() {
    return paintingThreadCount();
}

void Compositor::setPaintingThreads(int count) {
    paintingThreadCount() = std::max(1, count);
}

Compositor::Compositor() = default;
Compositor::~Compositor() = default;

std::vector<CGRect> Compositor::composite(CALayer& root, CGFloat scale) {
    return composite(root, scale, Root::screen);
}

std::vector<CGRect> Compositor::composite(CALayer& root, CGFloat scale, Root kind) {
    // The size on screen counts, not the model's, so a root whose size is animating gets a new
    // frame whenever its pixel size changes.
    const CGRect pixels = CGRect({}, root.presentation().bounds().standardized().size * scale).integral();
    if (!CGImage::canHaveSize(pixels.width(), pixels.height())) {
        frame_ = nullptr;
        return {};
    }
    const bool isNewFrame = !frame_ || frame_->bounds() != pixels;
    // A new frame holds none of the old pixels, so the old scene is dropped and the whole frame is
    // painted.
    if (isNewFrame) {
        frame_ = std::make_shared<CGImage>(pixels.width(), pixels.height());
        scene_.clear();
    }

    Scene scene = prepareScene(root, pixels, scale, scene_.size() + 16,
                               kind == Root::picture ? SceneRoot::picture : SceneRoot::screen);
    std::vector<CGRect> damage = findDamage(scene_, scene);
    if (isNewFrame)
        damage = {pixels};
    // Stored before painting, which reads it, and kept as the record of what the frame shows.
    scene_ = std::move(scene);

    for (const CGRect& area : damage)
        ScenePainter::paintInBands(scene_, *frame_, scale, area, paintingThreads());
    return damage;
}

const Ref<UIImage>& Compositor::updatePicture(CALayer& layer, CGFloat scale) {
    const bool hasChanged = !composite(layer, scale, Root::picture).empty();
    if (!frame_)
        picture_ = nullptr;
    else if (hasChanged || !picture_ || picture_->cgImage() != frame_ || picture_->scale() != scale)
        // A new picture for new pixels, so that whoever compares it with the last sees the change.
        picture_ = make<UIImage>(frame_, scale);
    return picture_;
}

// The first node must cover the whole frame opaquely, and the others may use only modes that leave
// an opaque backdrop opaque.
bool Compositor::isPictureOpaque() const {
    return !scene_.empty() && frame_ && scene_.front().opaque == frame_->bounds() &&
           std::ranges::all_of(scene_, [](const SceneNode& node) {
               const CGBlendMode mode = node.state.compositingMode;
               return mode == CGBlendMode::normal || mode == CGBlendMode::multiply ||
                      mode == CGBlendMode::sourceAtop;
           });
}

// The image shares ownership of the frame, which outlives the local compositor. Null when no image
// can have the layer's size.
Ref<UIImage> Compositor::snapshot(CALayer& layer, CGFloat scale) {
    Compositor compositor;
    compositor.composite(layer, scale);
    return compositor.frame_ ? make<UIImage>(compositor.frame_, scale) : nullptr;
}

} // namespace platform
