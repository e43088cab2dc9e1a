#pragma once

#include "Platform/Layers/CALayer.h"

namespace platform {

struct SceneNode;

/// Turns a layer tree into pixels, painting only what has changed since the last time. Main thread only.
///
/// A frame takes three passes: the tree is flattened into a scene of what can be seen, the scene is compared
/// with the last one to find the damage, and the damage is painted.
class Compositor {
public:
    Compositor();
    ~Compositor();

    /// Brings `frame()` up to date with `root` as it is presented, and answers the pixels that changed.
    std::vector<CGRect> composite(CALayer& root, CGFloat scale);

    /// The size of the root's bounds; none before the first frame and while those are empty. Painted over by
    /// the next frame.
    const CGImage* frame() const { return frame_.get(); }

    /// A picture of `layer`'s bounds as it is presented, without its own transform and opacity.
    static Ref<UIImage> snapshot(CALayer& layer, CGFloat scale);

    /// The most threads that paint a frame, the main thread among them, each a band of rows; the pixels are
    /// the same however many. As many as the machine has cores, up to six, unless set.
    static int paintingThreads();
    static void setPaintingThreads(int count);

private:
    Ref<CGImage> frame_;
    std::vector<SceneNode> scene_;
};

} // namespace platform
