#pragma once

#include "CorvelUI/Utilities/Namespace.h"
#include "Platform/Graphics/Geometry.h"
#include "Platform/UI/Presentation/UIPopoverPresentationController.h"

#include <optional>
#include <variant>

namespace platform {
class UIBarButtonItem;
class UIView;
class UIViewController;
} // namespace platform

namespace corvel {

/// Where a context-action sheet, and whatever its rows go on to show, is presented from. A copy shares the
/// weak reference to the presenting controller and keeps nothing of it alive. Main thread only.
struct PresentationSource {
    /// What a popover points at. It holds its view or item strongly.
    struct Position {
        /// A rectangle in the view's own coordinates.
        struct View {
            Ref<UIView> view;
            CGRect rect;
        };
        struct BarButtonItem {
            Ref<UIBarButtonItem> item;
        };

        static Position view(Ref<UIView> view, CGRect rect) { return {View{std::move(view), rect}}; }
        static Position barButtonItem(Ref<UIBarButtonItem> item) { return {BarButtonItem{std::move(item)}}; }

        /// How far the rectangle around a finger on a collection-view cell reaches on every side.
        static constexpr CGFloat fingerRadius = 20;

        /// For a long press on `view`: on a collection-view cell with a finger down, a 40-point square
        /// centred on the finger; otherwise the whole of the view.
        static Position viewFor(Ref<UIView> view);

        std::variant<View, BarButtonItem> anchor;
    };

    PresentationSource(WeakRef<UIViewController> viewController, std::optional<Position> position,
                       std::function<void(UIViewController&)> configurationHandler = nullptr)
        : viewController(std::move(viewController)), configurationHandler(std::move(configurationHandler)),
          position_(std::move(position)) {}

    /// None means no anchor.
    const std::optional<Position>& position() const { return position_; }

    /// The item or the view that the position names; none without a position.
    Ref<Object> popoverSource() const;

    /// Whether a controller shown from here becomes a popover when its style is left to the source: only in a
    /// horizontally regular key window, and only with something to point at.
    bool prefersPopover() const;

    /// Presents `controller` from the source's controller; once that has gone, nothing is shown and the
    /// completion never runs. With `wantsAutomaticModalPresentationStyle` it becomes a popover where that is
    /// preferred. A popover, whoever chose its style, points at the position with the permitted arrows.
    void present(const Ref<UIViewController>& controller, bool wantsAutomaticModalPresentationStyle = true,
                 UIPopoverArrowDirection permittedArrowDirections = UIPopoverArrowDirection::any,
                 bool animated = true, Block completion = nullptr) const;

    /// The controller that presents.
    WeakRef<UIViewController> viewController;

    /// Travels with the source. Nothing here calls it.
    std::function<void(UIViewController&)> configurationHandler;

private:
    std::optional<Position> position_;
};

} // namespace corvel
