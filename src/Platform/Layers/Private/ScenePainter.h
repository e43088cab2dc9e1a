#pragma once

#include "Platform/Graphics/Private/Cairo.h"
#include "Platform/Layers/Private/Scene.h"

#include <optional>

namespace platform {

/// Paints rectangles of a scene into a frame.
class ScenePainter {
public:
    /// Replaces the pixels in `area`, on as many as `threadCount` threads at once, each painting a band of
    /// rows. The pixels are the same to the bit however many.
    static void paintInBands(const Scene& scene, CGImage& frame, CGFloat scale, CGRect area, int threadCount);

private:
    struct Bands;

    ScenePainter(const Scene& scene, CGImage& frame, CGFloat scale);

    /// The frontmost node that hides all of `area`, if any.
    std::optional<size_t> coverOf(CGRect area) const;
    /// Replaces the pixels in `area`, painting nothing behind `cover`.
    void paint(CGRect area, std::optional<size_t> cover);
    struct Plan;
    /// Makes what painting `area` would make on its way and that bands must not make each on their own, lists
    /// the backdrops that are still to be made and guesses what each row costs. False if the bands could not
    /// make one of those backdrops between them.
    bool prepare(size_t index, CGRect area, bool isInGroup, Plan& plan) const;
    /// Called before painting anything that comes at `index` or later; a band waits there until every band
    /// has painted all that comes before each backdrop still to be made, which is then made.
    void reach(size_t index);

    void paintSubtree(size_t index, CGRect area, CGFloat alpha);
    /// A group is cleared and blended over all of its area. Most groups paint little of that: the rows of
    /// a list fading in together, say. So each part of the area where the group paints apart from the rest
    /// is a group of its own, and what lies between is left as blending nothing over it would leave it.
    void paintAsGroup(size_t index, CGRect area, CGFloat alpha);
    /// Parts of `area` that do not overlap, outside which the subtree at `index` paints nothing.
    std::vector<CGRect> paintedParts(size_t index, CGRect area) const;
    void paintClipped(size_t index, CGRect area, CGFloat alpha);
    void paintLayers(size_t index, CGRect area, CGFloat alpha);
    bool mayPaintAround(const SceneNode& node, CGRect hole, CGRect area) const;
    void paintOwn(const SceneNode& node, CGRect area, CGFloat alpha);
    void paintContents(const SceneNode& node, CGFloat alpha);
    void paintBackdrop(const SceneNode& node, CGRect area, CGFloat alpha);
    void paintBorder(const SceneNode& node, CGFloat alpha);
    void fillRoundedBounds(const SceneNode& node, UIColor color);
    void fadeEdges(const SceneNode& node);
    /// `end` is where in the order of painting restoring the corners comes: after what `paint` paints.
    void withinBounds(const SceneNode& node, CGRect area, size_t end, const Block& paint);
    bool needsGroup(size_t index) const;

    const Scene& scene_;
    const CGFloat scale_;
    CGContext context_;
    cairo_t* const cairo_;
    /// The frame, then the groups that are open on top of it.
    std::vector<cairo_surface_t*> targets_;
    /// Nodes before this one are hidden throughout the area being painted.
    size_t firstVisible_ = 0;
    /// When painting one band of several.
    Bands* bands_ = nullptr;
    int band_ = 0;
    /// The next of the bands' backdrops to wait for.
    size_t nextBackdrop_ = 0;
};

} // namespace platform
