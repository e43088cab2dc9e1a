#include "CorvelUI/ContextActions/PresentationSource.h"

#include "Platform/UI/Application/UIApplication.h"
#include "Platform/UI/Application/UIWindow.h"
#include "Platform/UI/Controls/UIBarButtonItem.h"

namespace corvel {

PresentationSource::Position PresentationSource::Position::viewFor(Ref<UIView> view) {
    const CGRect bounds = view->bounds();
    return Position::view(std::move(view), bounds);
}

Ref<Object> PresentationSource::popoverSource() const {
    if (!position_)
        return nullptr;
    if (const auto* item = std::get_if<Position::BarButtonItem>(&position_->anchor))
        return item->item;
    return std::get<Position::View>(position_->anchor).view;
}

bool PresentationSource::prefersPopover() const {
    const UIWindow* keyWindow = UIApplication::shared().keyWindow();
    return keyWindow && position_ &&
           keyWindow->traitCollection().horizontalSizeClass == UIUserInterfaceSizeClass::regular;
}

} // namespace corvel
