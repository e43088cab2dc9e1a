#pragma once

#include "CorvelUI/Utilities/Namespace.h"
#include "Platform/UI/Presentation/UIInterfaceAction.h"

#include <variant>

namespace corvel {

class ContextActionsConfiguration;

/// What a row's handler asks of the sheet once it has done its work.
struct DismissAction {
    /// Close the sheet, then run the completion, if any.
    struct Dismiss {
        Block completion;
    };
    /// Close the sheet, then present the controller from the configuration's source.
    struct Present {
        Ref<UIViewController> viewController;
    };
    /// Keep the sheet open.
    struct None {};

    static DismissAction dismiss(Block completion = nullptr) { return {Dismiss{std::move(completion)}}; }
    static DismissAction present(Ref<UIViewController> controller) {
        return {Present{std::move(controller)}};
    }
    static DismissAction none() { return {None{}}; }

    std::variant<Dismiss, Present, None> value;
};

using ContextActionHandler = std::function<DismissAction(UIInterfaceAction&)>;
using CustomActionHandler = std::function<void(UIInterfaceAction&, bool* dismiss)>;

/// What a row keeps beyond the platform's own state. Lives as long as the row.
struct _UIInterfaceActionExtendedStorage {
    /// Run once by the sheet after it has closed because of this row.
    Block _didDismissHandler;
    /// The work of a custom-content row; it says through the flag whether the sheet closes.
    CustomActionHandler _customHandler;
    Ref<ContextActionsConfiguration> _configuration;
};

/// The alignment rectangle of a row's trailing image is this high, centred on the image.
inline constexpr CGFloat trailingImageAlignmentHeight = 56;
/// The canvas drawn for a row without an image, so that every row's title lines up.
inline constexpr CGSize emptyTrailingImageSize{32, 32};

/// A row with a title and an optional image, in the framework's tint, for a sheet about `configuration`.
Ref<UIInterfaceAction> makeInterfaceAction(std::string title, Ref<UIImage> image, UIInterfaceActionType type,
                                           Ref<ContextActionsConfiguration> configuration,
                                           ContextActionHandler handler);
/// The same, of the default type.
Ref<UIInterfaceAction> makeInterfaceAction(std::string title, Ref<UIImage> image,
                                           Ref<ContextActionsConfiguration> configuration,
                                           ContextActionHandler handler);

/// A row that shows `viewController`, such as the item's header. It holds itself only weakly in its
/// handler, so the row, its storage and its handler do not keep each other alive.
Ref<UIInterfaceAction> makeInterfaceAction(Ref<UIViewController> viewController,
                                           Ref<ContextActionsConfiguration> configuration,
                                           ContextActionHandler handler);

/// The trailing image, with an alignment rectangle 56 points high; none draws an empty 32-point canvas.
void setImage(UIInterfaceAction& action, Ref<UIImage> image);

/// Made on first use, also by a mere read.
_UIInterfaceActionExtendedStorage& extendedStorage(UIInterfaceAction& action);

const CustomActionHandler& customHandler(UIInterfaceAction& action);
void setCustomHandler(UIInterfaceAction& action, CustomActionHandler handler);
const Block& didDismissHandler(UIInterfaceAction& action);
void setDidDismissHandler(UIInterfaceAction& action, Block handler);

/// Applies `dismissAction` to `action`; true when the sheet is to close.
bool perform(UIInterfaceAction& action, DismissAction dismissAction);

} // namespace corvel
