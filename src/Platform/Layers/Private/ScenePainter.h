#pragma once

#include "Platform/Graphics/Private/Cairo.h"
#include "Platform/Layers/Private/Scene.h"

namespace platform {

/// Paints rectangles of a scene into a frame.
class ScenePainter {
public:
    ScenePainter(const Scene& scene, CGImage& frame, CGFloat scale);

    /// Replaces the pixels in `area`.
    void paint(CGRect area);

private:
    void paintSubtree(size_t index, CGRect area, CGFloat alpha);
    void paintAsGroup(size_t index, CGRect area, CGFloat alpha);
    void paintClipped(size_t index, CGRect area, CGFloat alpha);
    void paintLayers(size_t index, CGRect area, CGFloat alpha);
    bool mayPaintAround(const SceneNode& node, CGRect hole, CGRect area) const;
    void paintOwn(const SceneNode& node, CGRect area, CGFloat alpha);
    void paintContents(const SceneNode& node, CGFloat alpha);
    void paintBackdrop(const SceneNode& node, CGRect area, CGFloat alpha);
    void paintBorder(const SceneNode& node, CGFloat alpha);
    void fillRoundedBounds(const SceneNode& node, UIColor color);
    void fadeEdges(const SceneNode& node);
    void withinBounds(const SceneNode& node, CGRect area, const Block& paint);
    Ref<CGImage> reducedCopyOfWhatIsBehind(CGRect box, int cellSize) const;
    bool needsGroup(size_t index) const;

    const Scene& scene_;
    const CGFloat scale_;
    CGContext context_;
    cairo_t* const cairo_;
    /// The frame, then the groups that are open on top of it.
    std::vector<cairo_surface_t*> targets_;
    /// Nodes before this one are hidden throughout the area being painted.
    size_t firstVisible_ = 0;
};

} // namespace platform
