#pragma once

#include "CorvelUI/Utilities/Namespace.h"
#include "Platform/UI/Controllers/UIViewController.h"

namespace corvel {

class CompositeComponentCollectionView;

/// One of the host's objects, shown with others in one scrolling composite collection view. The composite
/// view adds the component's content view and takes it through containment and editing. A view controller
/// gets all of it from `ViewControllerCompositeComponent`. Main thread only.
class CompositeCollectionComponent {
public:
    virtual ~CompositeCollectionComponent() = default;

    /// The component's own collection view: its data source gives the component's sections, and its layout
    /// places them.
    virtual Ref<CompositeComponentCollectionView> compositeComponentCollectionView() const = 0;

    /// What stands for the component inside the composite view.
    virtual const Ref<UIView>& compositeComponentContentView() = 0;

    virtual bool compositeComponentEditing() const = 0;
    virtual void setCompositeComponentEditing(bool editing, bool animated) = 0;

    // The composite view's controller is the parent when a component joins, and none when it leaves.
    virtual void compositeComponentWillMoveToParentViewController(UIViewController* parent) = 0;
    virtual void compositeComponentDidMoveToParentViewController(UIViewController* parent) = 0;
};

// What every view controller does as a component.

/// Its view, loaded on demand.
const Ref<UIView>& compositeComponentContentView(UIViewController& controller);
bool compositeComponentEditing(const UIViewController& controller);
void setCompositeComponentEditing(UIViewController& controller, bool editing, bool animated);
/// Joining makes it the parent's child; leaving only announces that it will go.
void compositeComponentWillMoveToParentViewController(UIViewController& controller, UIViewController* parent);
/// Joining tells it that it has moved; leaving removes it from its parent, if it has one.
void compositeComponentDidMoveToParentViewController(UIViewController& controller, UIViewController* parent);

/// A view controller of class `Base` that is a component as every view controller is. Only its own
/// collection view is left to it.
template <class Base = UIViewController>
requires std::derived_from<Base, UIViewController>
class ViewControllerCompositeComponent : public Base, public CompositeCollectionComponent {
public:
    using Base::Base;

    const Ref<UIView>& compositeComponentContentView() override {
        return corvel::compositeComponentContentView(*this);
    }
    bool compositeComponentEditing() const override { return corvel::compositeComponentEditing(*this); }
    void setCompositeComponentEditing(bool editing, bool animated) override {
        corvel::setCompositeComponentEditing(*this, editing, animated);
    }
    void compositeComponentWillMoveToParentViewController(UIViewController* parent) override {
        corvel::compositeComponentWillMoveToParentViewController(*this, parent);
    }
    void compositeComponentDidMoveToParentViewController(UIViewController* parent) override {
        corvel::compositeComponentDidMoveToParentViewController(*this, parent);
    }
};

} // namespace corvel
