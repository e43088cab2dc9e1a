#include "Platform/Layers/Private/Damage.h"

#include <algorithm>
#include <limits>

namespace platform {
namespace {

// Each rectangle costs a walk of the scene; past this many, one around them all is cheaper.
constexpr size_t mostRectangles = 12;

class Region {
public:
    void add(CGRect rect) {
        if (rect.isEmpty())
            return;
        const bool isFull = rects_.size() >= mostRectangles;
        for (auto it = rects_.begin(); it != rects_.end();) {
            if (it->contains(rect))
                return;
            if (isFull || it->intersects(rect)) {
                rect = rect.united(*it);
                rects_.erase(it);
                it = rects_.begin();
            } else {
                ++it;
            }
        }
        rects_.push_back(rect);
    }

    bool intersects(const CGRect& rect) const {
        return std::ranges::any_of(rects_, [&](const CGRect& own) { return own.intersects(rect); });
    }

    bool contains(const CGRect& rect) const {
        return std::ranges::any_of(rects_, [&](const CGRect& own) { return own.contains(rect); });
    }

    const std::vector<CGRect>& rects() const { return rects_; }

private:
    std::vector<CGRect> rects_;
};

/// Whether a node's change shows in its descendants although they have not changed themselves.
bool changesDescendants(const SceneNode& old, const SceneNode& node) {
    const LayerState &a = old.state, &b = node.state;
    if (a.opacity != b.opacity || a.allowsGroupOpacity != b.allowsGroupOpacity ||
        a.compositingMode != b.compositingMode || a.masksToBounds != b.masksToBounds ||
        a.fadedEdges != b.fadedEdges)
        return true;
    return node.clips() &&
           (old.toPixels != node.toPixels || a.bounds() != b.bounds() || a.cornerRadius != b.cornerRadius ||
            a.maskedCorners != b.maskedCorners || a.cornerCurve != b.cornerCurve);
}

/// Whether a node changes how its sublayers look: everything else that it hands down, its placement, is in
/// theirs.
bool affectsSublayers(const SceneNode& node) {
    return (node.clips() && !node.clipCutsNothing) || node.state.opacity < 1 ||
           node.state.compositingMode != CGBlendMode::normal;
}

/// For each node, the nearest layer above it that changes how it looks; 0 for none.
std::vector<uint64_t> findEffectiveParents(const Scene& scene) {
    std::vector<uint64_t> parents(scene.size());
    std::vector<size_t> ancestors;
    for (size_t index = 0; index < scene.size(); ++index) {
        while (!ancestors.empty() && scene[ancestors.back()].subtreeEnd <= index)
            ancestors.pop_back();
        if (!ancestors.empty()) {
            const size_t parent = ancestors.back();
            parents[index] = affectsSublayers(scene[parent]) ? scene[parent].layer : parents[parent];
        }
        ancestors.push_back(index);
    }
    return parents;
}

/// Where a node that is added or removed changes the frame: a layer that leaves its sublayers as they were
/// changes only what it paints itself.
CGRect changedByAddingOrRemoving(const SceneNode& node) {
    return affectsSublayers(node) ? node.subtreeVisible : node.visible;
}

/// Whether the only change is that a backdrop starts keeping its picture, which then looks as it did.
bool onlyStartsKeepingBackdrop(const SceneNode& old, const SceneNode& node) {
    if (old.state.rasterizesBackdrop || !node.state.rasterizesBackdrop || old.toPixels != node.toPixels)
        return false;
    LayerState state = node.state;
    state.rasterizesBackdrop = false;
    return state == old.state;
}

/// For each node, the same layer's node in the previous scene. A layer that has moved in front of one that
/// used to cover it counts as removed and added anew, and so does one whose nearest layer above that changes
/// how it looks is another: a view wrapped in a plain container for a transition is not painted again. That
/// holds for sublayers that stayed with their superlayer too, as it may have moved under another fading or
/// clipping layer. `removed` gets where each layer that is gone was in the previous scene, and what it leaves
/// to be painted.
std::vector<const SceneNode*> findPredecessors(const Scene& previous, const Scene& scene,
                                               std::vector<std::pair<size_t, CGRect>>& removed) {
    // Each layer of the previous scene with where it was, sorted by layer; a layer that is there twice keeps
    // its first place. Searched in place of a hash table, which would allocate for every layer of every
    // frame.
    struct Unclaimed {
        uint64_t layer;
        size_t index;
    };
    std::vector<Unclaimed> unclaimed(previous.size());
    for (size_t index = 0; index < previous.size(); ++index)
        unclaimed[index] = {previous[index].layer, index};
    std::ranges::stable_sort(unclaimed, {}, &Unclaimed::layer);
    const auto find = [&](uint64_t layer) -> size_t* {
        const auto found = std::ranges::lower_bound(unclaimed, layer, {}, &Unclaimed::layer);
        return found == unclaimed.end() || found->layer != layer ? nullptr : &found->index;
    };
    const std::vector<uint64_t> oldParents = findEffectiveParents(previous);
    const std::vector<uint64_t> parents = findEffectiveParents(scene);

    constexpr size_t claimed = std::numeric_limits<size_t>::max();
    std::vector<const SceneNode*> predecessors(scene.size());
    size_t frontmost = 0;
    for (size_t index = 0; index < scene.size(); ++index) {
        size_t* const found = find(scene[index].layer);
        if (!found || *found == claimed || *found < frontmost)
            continue;
        const size_t old = *found;
        if (oldParents[old] != parents[index])
            continue;
        frontmost = old;
        predecessors[index] = &previous[old];
        *found = claimed;
    }
    for (size_t index = 0; index < previous.size(); ++index) {
        if (*find(previous[index].layer) != claimed)
            removed.emplace_back(index, changedByAddingOrRemoving(previous[index]));
    }
    return predecessors;
}

/// A blur that is made anew reads all that lies behind its layer, so all of that must be painted first.
void widenToWholeBackdrops(const Scene& scene, Region& damage) {
    for (bool hasGrown = true; std::exchange(hasGrown, false);) {
        for (const SceneNode& node : scene) {
            if (node.readsBackdrop() && !node.cache->backdrop && damage.intersects(node.visible) &&
                !node.backdropArea.isEmpty() && !damage.contains(node.backdropArea)) {
                damage.add(node.backdropArea);
                hasGrown = true;
            }
        }
    }
}

} // namespace

std::vector<CGRect> findDamage(const Scene& previous, Scene& scene) {
    Region damage;
    std::vector<std::pair<size_t, CGRect>> removed;
    const std::vector<const SceneNode*> predecessors = findPredecessors(previous, scene, removed);
    for (const auto& [place, rect] : removed)
        damage.add(rect);
    // What has changed behind the node at hand: a layer that is gone counts only if it lay behind that node's
    // predecessor, so a bar's kept blur stays when something in front of it leaves.
    Region behind;
    const auto add = [&](CGRect rect) {
        damage.add(rect);
        behind.add(rect);
    };
    const auto hasChangedBehind = [&](const SceneNode* old, CGRect area) {
        const size_t place = old ? static_cast<size_t>(old - previous.data()) : previous.size();
        return behind.intersects(area) ||
               std::ranges::any_of(removed, [&](const std::pair<size_t, CGRect>& gone) {
                   return gone.first < place && gone.second.intersects(area);
               });
    };

    // Back to front, so that at each backdrop the damage so far is that of what lies behind it.
    for (size_t index = 0; index < scene.size(); ++index) {
        SceneNode& node = scene[index];
        const SceneNode* old = predecessors[index];
        if (node.hasShadow() || node.readsBackdrop() || node.state.contentsSaturation != 1 ||
            node.state.contents || node.state.fadingContents)
            node.cache = old && old->cache ? old->cache : std::make_shared<PaintCache>();

        const bool startsKeepingBackdrop = old && onlyStartsKeepingBackdrop(*old, node);
        const bool hasChanged =
            !old || ((old->toPixels != node.toPixels || old->state != node.state) && !startsKeepingBackdrop);
        if (!old) {
            add(changedByAddingOrRemoving(node));
        } else if (hasChanged && changesDescendants(*old, node)) {
            add(node.subtreeVisible);
            add(old->subtreeVisible);
        } else if (hasChanged) {
            add(node.visible);
            add(old->visible);
        }

        // A rasterized backdrop keeps its picture while only what lies behind it changes, from the frame
        // after it starts to.
        const bool behindChanged = node.cache && hasChangedBehind(old, node.backdropArea) &&
                                   (!node.state.rasterizesBackdrop || startsKeepingBackdrop);
        const bool needsMoreBehind = node.cache && !node.backdropArea.isEmpty() &&
                                     !node.cache->backdropSource.contains(node.backdropArea);
        if (node.cache && (hasChanged || node.visible.isEmpty() || old->box != node.box || behindChanged ||
                           (node.readsBackdrop() && needsMoreBehind))) {
            node.cache->backdrop = nullptr;
            add(node.readsBackdrop() ? node.visible : CGRect());
        } else if (node.cache && node.cache->backdrop) {
            // Changes behind are followed only within the area needed now, so the picture is good for no
            // more.
            node.cache->backdropSource = node.backdropArea;
        }
    }
    widenToWholeBackdrops(scene, damage);
    return damage.rects();
}

} // namespace platform
