#pragma once

#include "CorvelUI/Utilities/Namespace.h"
#include "Platform/Graphics/Geometry.h"

#include <optional>
#include <string>
#include <vector>

namespace platform {
class UIButton;
class UIView;
} // namespace platform

namespace corvel {

/// Lays out one row of buttons in a view: measures the visible ones, gives them widths by `distribution`,
/// aligns and mirrors the row, makes them subviews and sets their frames. When any title would be cut short,
/// every button of the row shows its image only; the next pass gives back the titles it took, measures again
/// and keeps them if they now fit. A title that the owner has set since is the owner's, and stays. Plain
/// logic with no view of its own: its owner runs a pass from its own layout. Main thread only.
class PlayerControlsLayoutManager {
public:
    enum class Alignment { left, center, right };

    enum class Distribution {
        /// Each button as wide as it would like.
        individualFittingSize,
        /// Each as wide as the widest would like.
        equalFittingSize,
        /// An equal share of the whole width.
        fillEqually,
    };

    struct ButtonDescriptor {
        /// Gone buttons are skipped.
        WeakRef<UIButton> button;
        /// Between the image and the title.
        CGFloat contentSpacing = 0;
        UIEdgeInsets contentEdgeInsets;

        /// The same button, laid out the same way.
        bool operator==(const ButtonDescriptor& other) const;
    };

    CGFloat spacing = 20;
    Alignment alignment = Alignment::center;
    Distribution distribution = Distribution::fillEqually;

    /// Without a rectangle, the row takes the view's bounds less the layout insets it inherits.
    void layout(const std::vector<Ref<UIButton>>& buttons, UIView& view,
                std::optional<CGRect> layoutRect = {}, CGFloat contentSpacing = 0,
                UIEdgeInsets contentEdgeInsets = {});
    void layout(const std::vector<ButtonDescriptor>& descriptors, UIView& view,
                std::optional<CGRect> layoutRect = {});

private:
    struct CachedTitle {
        ButtonDescriptor descriptor;
        std::optional<std::string> title;
        /// This manager took the title away to show the image alone.
        bool wasRemoved = false;
    };

    struct RowWidths {
        std::optional<CGFloat> fixedWidth;
        /// Taken from each button's fitting width when there is no fixed width.
        CGFloat overflowShare = 0;
    };

    const CachedTitle* cachedTitle(const ButtonDescriptor& descriptor) const;
    void restoreRemovedTitle(const ButtonDescriptor& descriptor, UIButton& button) const;
    RowWidths widths(CGRect& row, CGFloat total, CGFloat widest, size_t count, CGFloat scale) const;

    std::vector<CachedTitle> cachedTitlesForDescriptors_;
};

} // namespace corvel
