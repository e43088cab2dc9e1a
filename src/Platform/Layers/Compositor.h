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

    /// The picture of `layer` that it is drawn from while it rasterizes, brought up to date by painting only
    /// what has changed in it since the last call. The same picture as the last time when nothing has, and
    /// none for a size that cannot be painted.
    const Ref<UIImage>& updatePicture(CALayer& layer, CGFloat scale);
    /// Whether every pixel of the picture is opaque: its root's background is, and nothing in it blends in a
    /// way that could take that away.
    bool isPictureOpaque() const;

    /// The most threads that paint a frame, the main thread among them, each a band of rows; the pixels are
    /// the same however many. As many as the machine has cores, up to six, unless set.
    static int paintingThreads();
    static void setPaintingThreads(int count);

    /// Whether layers that rasterize while they animate are drawn from their pictures; on unless set. Off,
    /// every layer is painted at its place, as it is at rest.
    static bool drawsFromPictures();
    static void setDrawsFromPictures(bool draws);

    /// Whether a group, a layer that fades or blends as one, is made and blended only in the parts where it
    /// paints; on unless set. The pixels are the same either way.
    static bool paintsGroupsInParts();
    static void setPaintsGroupsInParts(bool inParts);

private:
    enum class Root { screen, picture };
    std::vector<CGRect> composite(CALayer& root, CGFloat scale, Root kind);

    Ref<CGImage> frame_;
    Ref<UIImage> picture_;
    std::vector<SceneNode> scene_;
};

} // namespace platform
