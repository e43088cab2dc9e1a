#pragma once

#include "Platform/Graphics/UIImage.h"

namespace platform {

struct MPArtworkColorAnalysis {
    /// The colour that most of the picture's edge has. Clear for a picture that is cut out.
    UIColor backgroundColor;
};

// Both work on a thumbnail, so they cost little whatever the picture's size. Any thread may call them.

MPArtworkColorAnalysis analyzeColors(const CGImage& artwork);

/// The light that the artwork would cast around itself: its colours, blurred, inside a margin over which
/// they fade to nothing. Meant to be shown enlarged.
Ref<UIImage> makeRadiosityImage(const CGImage& artwork);

} // namespace platform
