#include "CorvelUI/Components/CompositeCollectionView/CompositeCollectionComponent.h"

#include "Platform/Foundation/Log.h"

namespace corvel {

const Ref<UIView>& compositeComponentContentView(UIViewController& controller) {
    const Ref<UIView>& view = controller.view();
    if (!view)
        fatalError("A component's view controller has no view");
    return view;
}

bool compositeComponentEditing(const UIViewController& controller) {
    return controller.isEditing();
}

void setCompositeComponentEditing(UIViewController& controller, bool editing, bool animated) {
    controller.setEditing(editing, animated);
}

void compositeComponentWillMoveToParentViewController(UIViewController& controller,
                                                      UIViewController* parent) {
    if (parent)
        parent->addChildViewController(retained(&controller));
    else
        controller.willMoveToParentViewController(nullptr);
}

void compositeComponentDidMoveToParentViewController(UIViewController& controller, UIViewController* parent) {
    if (parent)
        controller.didMoveToParentViewController(parent);
    else
        controller.removeFromParentViewController();
}

} // namespace corvel
