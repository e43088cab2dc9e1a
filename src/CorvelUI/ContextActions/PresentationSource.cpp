/*
 * Works out what a popover points at and presents controllers from a source. An anchor is either a
 * bar button item or a rectangle in a view, and it decides both whether a popover is preferred and
 * how one is attached. The presenting controller is held weakly, so each presentation starts by
 * checking that it still exists.
 */
#include "CorvelUI/ContextActions/PresentationSource.h"

#include "Platform/UI/Application/UIApplication.h"
#include "Platform/UI/Application/UIWindow.h"
#include "Platform/UI/Collections/UICollectionView.h"
#include "Platform/UI/Controllers/UIViewController.h"
#include "Platform/UI/Controls/UIBarButtonItem.h"
#include "Platform/UI/Touches/UITouch.h"

namespace corvel {

PresentationSource::Position PresentationSource::Position::viewFor(Ref<UIView> view) {
    // A cell may be far larger than the finger on it; pointing at the finger keeps the popover near where the
    // person looks.
    if (const auto* cell = dynamic_cast<const UICollectionReusableView*>(view.get()))
        if (const UICollectionView* collectionView = cell->_collectionView())
            if (const Ref<UITouch> touch = collectionView->_currentTouch()) {
                // Taken in the view's own coordinates, as the anchor requires. A finger at (100,
                // 30) gives the rectangle (80, 10, 40, 40).
                const CGPoint finger = touch->locationInView(view.get());
                return Position::view(std::move(view),
                                      CGRect(finger.x, finger.y, 0, 0).insetBy(-fingerRadius, -fingerRadius));
            }
    // Read before the view is moved: within the call below, the order in which the arguments are
    // evaluated is not fixed.
    const CGRect bounds = view->bounds();
    return Position::view(std::move(view), bounds);
}

Ref<Object> PresentationSource::popoverSource() const {
    if (!position_)
        return nullptr;
    if (const auto* item = std::get_if<Position::BarButtonItem>(&position_->anchor))
        return item->item;
    // With the bar button item ruled out, a view is the one alternative left, so this get finds
    // it.
    return std::get<Position::View>(position_->anchor).view;
}

bool PresentationSource::prefersPopover() const {
    const UIWindow* keyWindow = UIApplication::shared().keyWindow();
    return keyWindow && position_ &&
           keyWindow->traitCollection().horizontalSizeClass == UIUserInterfaceSizeClass::regular;
}

void PresentationSource::present(const Ref<UIViewController>& controller,
                                 bool wantsAutomaticModalPresentationStyle,
                                 UIPopoverArrowDirection permittedArrowDirections, bool animated,
                                 Block completion) const {
    // The strong reference keeps the presenter alive until this method returns.
    const Ref<UIViewController> presenting = viewController.lock();
    if (!presenting)
        return;
    // The style has to be settled before presenting. Where a popover is not preferred, the
    // controller keeps the style it came with.
    if (wantsAutomaticModalPresentationStyle && prefersPopover())
        controller->setModalPresentationStyle(UIModalPresentationStyle::popover);
    presenting->presentViewController(controller, animated, std::move(completion));

    // The popover is set up after the call: it is placed when the presentation runs.
    auto* const popover =
        dynamic_cast<UIPopoverPresentationController*>(controller->presentationController());
    // A controller shown in another style has no popover to set up, and without a position there
    // is nothing to point it at.
    if (!popover || !position_)
        return;
    // A controller that can answer for its own adaptation becomes the delegate; for others the
    // popover's delegate is left as it is.
    if (auto delegate = std::dynamic_pointer_cast<UIAdaptivePresentationControllerDelegate>(controller))
        popover->delegate = std::move(delegate);
    popover->permittedArrowDirections = permittedArrowDirections;
    if (const auto* item = std::get_if<Position::BarButtonItem>(&position_->anchor)) {
        popover->barButtonItem = item->item;
    } else {
        const auto& view = std::get<Position::View>(position_->anchor);
        popover->sourceView = view.view;
        popover->sourceRect = view.rect;
    }
}

} // namespace corvel
