/*
 * Lets a component keep using its own collection view while its cells live in a shared composite
 * view. A call that can be forwarded first locks the weak composite view: without one it goes to
 * UICollectionView, otherwise it is passed on, dropped or translated. Translation starts at
 * mapping(), which finds the controller and the component item afresh; the controller then
 * converts between local and global index paths. Registrations are recorded here as well as passed
 * on, so that attaching to a composite view can replay them under identifiers that belong to this
 * component alone.
 */
#include "CorvelUI/Components/CompositeCollectionView/CompositeComponentCollectionView.h"

#include "CorvelUI/Components/CompositeCollectionView/CompositeCollectionView.h"
#include "CorvelUI/Components/CompositeCollectionView/CompositeCollectionViewController.h"
#include "CorvelUI/Utilities/Views/LayoutInsets.h"
#include "Platform/Foundation/UUID.h"

namespace corvel {

CompositeComponentCollectionView::CompositeComponentCollectionView(CGRect frame,
                                                                   Ref<UICollectionViewLayout> layout)
    : UICollectionView(frame, std::move(layout)) {}

CompositeComponentCollectionView::CompositeComponentCollectionView(const NSCoder&)
    : CompositeComponentCollectionView(CGRect{}, make<UICollectionViewLayout>()) {}

// The kind is mixed in only when there is one, so a cell's key hashes as its identifier alone. XOR
// ignores order: identifier "a" with kind "b" hashes like "b" with kind "a", and operator== then
// tells the two apart.
size_t CompositeComponentCollectionView::ClassKeyHash::operator()(const ClassKey& key) const {
    const size_t identifier = std::hash<std::string>()(key.reuseIdentifier);
    return key.elementKind ? identifier ^ std::hash<std::string>()(*key.elementKind) : identifier;
}

// MARK: The composite view

std::optional<CompositeComponentCollectionView::Mapping> CompositeComponentCollectionView::mapping() const {
    // The strong reference ends up in the result, so the composite view stays alive for as long as
    // the caller holds the mapping.
    auto compositeView = compositeCollectionView();
    if (!compositeView)
        return std::nullopt;
    // A data source of another class gives null here, and the view then counts as attached but not
    // controlled.
    auto controller =
        std::dynamic_pointer_cast<CompositeCollectionViewController>(compositeView->dataSource());
    if (!controller)
        return std::nullopt;
    // The lookup may find no item, which still gives a mapping; callers that read the item go
    // through mappedState(). It has to run before the next line moves the controller away.
    auto item = controller->componentItem(*this);
    return Mapping{std::move(compositeView), std::move(controller), std::move(item)};
}

std::optional<CompositeComponentCollectionView::Mapping>
CompositeComponentCollectionView::mappedState() const {
    // Narrows mapping() to results whose componentItem can be dereferenced without a further
    // check, as the dequeue methods and the inset update do.
    auto state = mapping();
    if (!state || !state->componentItem)
        return std::nullopt;
    return state;
}

void CompositeComponentCollectionView::setCompositeCollectionView(const Ref<CompositeCollectionView>& view) {
    compositeCollectionView_ = view;
    // Its place among the components may be new.
    setContentInset(requestedContentInset_);
    // Detaching ends here. The prefix goes but the recorded classes stay, so a later attachment
    // replays them under a new prefix.
    if (!view) {
        componentReuseIdentifierAddition_.reset();
        return;
    }
    // A prefix already present is kept, also when the view goes straight from one composite view
    // to another, so identifiers built from it hold until the view is detached. It must exist
    // before the replay, which uses it.
    if (!componentReuseIdentifierAddition_)
        componentReuseIdentifierAddition_ = UUID::random().UUIDString();
    replayRegistrations(*view);
}

// Two components may both register "cell". With the prefix X this one's becomes "X-cell" and does
// not meet the other's in the composite view. Without a prefix the identifier passes through
// unchanged.
std::string CompositeComponentCollectionView::componentReuseIdentifier(const std::string& identifier) const {
    return componentReuseIdentifierAddition_ ? *componentReuseIdentifierAddition_ + "-" + identifier
                                             : identifier;
}

IndexPath
CompositeComponentCollectionView::Mapping::globalItemIndexPath(const IndexPath& localIndexPath) const {
    return controller->globalIndexPath(localIndexPath, UICollectionElementCategory::cell, std::nullopt,
                                       *componentItem);
}

std::optional<IndexPath> CompositeComponentCollectionView::Mapping::localItemIndexPath(
    const std::optional<IndexPath>& globalIndexPath) const {
    if (!globalIndexPath)
        return std::nullopt;
    // The owner may be another component than this view's. Only its local index path is returned,
    // so a caller to whom ownership matters has to check it separately, as isOwnedHere() does.
    const auto owner =
        controller->componentItemAndLocalIndexPath(*globalIndexPath, UICollectionElementCategory::cell);
    return owner ? std::optional(owner->localIndexPath) : std::nullopt;
}

// MARK: Registration and dequeuing

void CompositeComponentCollectionView::replayRegistrations(CompositeCollectionView& compositeView) const {
    // The entries are independent, so the map's unspecified order does not matter. The key tells
    // which alternative the variant holds: the register methods store a ViewFactory under a key
    // with a kind and a cell factory under one without. std::get throws if the two disagree.
    for (const auto& [key, registered] : registeredReusableViewClasses_) {
        if (key.elementKind)
            compositeView.registerClassForSupplementaryViewOfKind(
                std::get<ViewFactory>(registered), *key.elementKind,
                componentReuseIdentifier(key.reuseIdentifier));
        else
            compositeView.registerClassForCellWithReuseIdentifier(
                std::get<std::function<Ref<UICollectionViewCell>()>>(registered),
                componentReuseIdentifier(key.reuseIdentifier));
    }
}

void CompositeComponentCollectionView::registerClassForCellWithReuseIdentifier(
    std::function<Ref<UICollectionViewCell>()> factory, const std::string& identifier) {
    // Also registered here, under the plain identifier, because dequeuing falls back on this view
    // while it is unmapped or the composite view is in a batch.
    UICollectionView::registerClassForCellWithReuseIdentifier(factory, identifier);
    const ClassKey key{identifier, std::nullopt};
    // An empty factory removes the record, so a later attachment does not bring the class back. It
    // is still passed on to both collection views.
    if (factory)
        registeredReusableViewClasses_[key] = factory;
    else
        registeredReusableViewClasses_.erase(key);
    // Being attached is enough: no index path is translated, so neither controller nor item is
    // needed. The factory is moved only now, after the record has taken its copy.
    if (const auto compositeView = compositeCollectionView())
        compositeView->registerClassForCellWithReuseIdentifier(std::move(factory),
                                                               componentReuseIdentifier(identifier));
}

// Takes the same path as for cells, but the kind is part of the key, so one identifier can serve a
// cell and several kinds without one record replacing another.
void CompositeComponentCollectionView::registerClassForSupplementaryViewOfKind(
    ViewFactory factory, const std::string& kind, const std::string& identifier) {
    UICollectionView::registerClassForSupplementaryViewOfKind(factory, kind, identifier);
    const ClassKey key{identifier, kind};
    if (factory)
        registeredReusableViewClasses_[key] = factory;
    else
        registeredReusableViewClasses_.erase(key);
    if (const auto compositeView = compositeCollectionView())
        compositeView->registerClassForSupplementaryViewOfKind(std::move(factory), kind,
                                                               componentReuseIdentifier(identifier));
}

Ref<UICollectionViewCell>
CompositeComponentCollectionView::dequeueReusableCellWithReuseIdentifier(const std::string& identifier,
                                                                         const IndexPath& indexPath) {
    const auto compositeView = compositeCollectionView();
    // The batch check comes first, so no index path is translated in the middle of a composite
    // batch; the cell then comes from this view's own registrations.
    const auto state =
        compositeView && !compositeView->isPerformingBatchUpdates() ? mappedState() : std::nullopt;
    if (!state)
        return UICollectionView::dequeueReusableCellWithReuseIdentifier(identifier, indexPath);
    // Both arguments need translating: the index path becomes global and the identifier takes the
    // prefix under which the class was registered with the composite view.
    const IndexPath global = state->globalItemIndexPath(indexPath);
    return state->compositeView->dequeueReusableCellWithReuseIdentifier(componentReuseIdentifier(identifier),
                                                                        global);
}

Ref<UICollectionReusableView> CompositeComponentCollectionView::dequeueReusableSupplementaryViewOfKind(
    const std::string& kind, const std::string& identifier, const IndexPath& indexPath) {
    const auto compositeView = compositeCollectionView();
    const auto state =
        compositeView && !compositeView->isPerformingBatchUpdates() ? mappedState() : std::nullopt;
    if (!state)
        return UICollectionView::dequeueReusableSupplementaryViewOfKind(kind, identifier, indexPath);
    // The kind takes part in this lookup, whereas globalItemIndexPath() passes none for cells.
    const IndexPath global = state->controller->globalIndexPath(
        indexPath, UICollectionElementCategory::supplementaryView, kind, *state->componentItem);
    return state->compositeView->dequeueReusableSupplementaryViewOfKind(
        kind, componentReuseIdentifier(identifier), global);
}

// MARK: What is on screen

bool CompositeComponentCollectionView::isOwnedHere(
    const IndexPath& globalIndexPath, const CompositeCollectionViewController& controller) const {
    // Compares the component's view with this one instead of comparing items, so it also works
    // with a mapping that has no component item.
    const auto owner =
        controller.componentItemAndLocalIndexPath(globalIndexPath, UICollectionElementCategory::cell);
    return owner && owner->componentItem.component->compositeComponentCollectionView().get() == this;
}

std::vector<IndexPath> CompositeComponentCollectionView::indexPathsForVisibleItems() const {
    // mapping() is enough, since ownership is settled path by path below. The result keeps the
    // composite view's order.
    const auto state = mapping();
    if (!state)
        return UICollectionView::indexPathsForVisibleItems();
    std::vector<IndexPath> paths;
    for (const IndexPath& global : state->compositeView->indexPathsForVisibleItems()) {
        // Looked up here and not through isOwnedHere(), because the same lookup also yields the
        // local index path.
        const auto owner =
            state->controller->componentItemAndLocalIndexPath(global, UICollectionElementCategory::cell);
        if (owner && owner->componentItem.component->compositeComponentCollectionView().get() == this)
            paths.push_back(owner->localIndexPath);
    }
    return paths;
}

std::vector<Ref<UICollectionViewCell>> CompositeComponentCollectionView::visibleCells() const {
    const auto state = mapping();
    if (!state)
        return UICollectionView::visibleCells();
    std::vector<Ref<UICollectionViewCell>> cells;
    // A cell for which the composite view has no index path is left out, as its owner can't be
    // told.
    for (const auto& cell : state->compositeView->visibleCells())
        if (const auto global = state->compositeView->indexPathForCell(*cell);
            global && isOwnedHere(*global, *state->controller))
            cells.push_back(cell);
    return cells;
}

// MARK: Where things live

void CompositeComponentCollectionView::setFrame(CGRect frame) {
    // The composite layout sizes and scrolls this view through its bounds; nobody else may move it.
    if (!compositeCollectionView())
        UICollectionView::setFrame(frame);
}

void CompositeComponentCollectionView::layoutSubviews() {
    // The composite view lays out this component's cells.
    if (!compositeCollectionView())
        UICollectionView::layoutSubviews();
}

// The component's cells lie in the composite view, so a recognizer meant to see their touches has
// to sit there too.
void CompositeComponentCollectionView::addGestureRecognizer(Ref<UIGestureRecognizer> recognizer) {
    if (const auto compositeView = compositeCollectionView())
        compositeView->addGestureRecognizer(std::move(recognizer));
    else
        UICollectionView::addGestureRecognizer(std::move(recognizer));
}

void CompositeComponentCollectionView::removeGestureRecognizer(UIGestureRecognizer& recognizer) {
    if (const auto compositeView = compositeCollectionView())
        compositeView->removeGestureRecognizer(recognizer);
    else
        UICollectionView::removeGestureRecognizer(recognizer);
}

void CompositeComponentCollectionView::bringSubviewToFront(UIView& view) {
    const auto compositeView = compositeCollectionView();
    // Only a direct subview of the composite view can be reordered there. For any other view this
    // falls back on its own subviews, even while attached.
    if (compositeView && view.superview() == compositeView.get())
        compositeView->bringSubviewToFront(view);
    else
        UICollectionView::bringSubviewToFront(view);
}

void CompositeComponentCollectionView::sendSubviewToBack(UIView& view) {
    const auto compositeView = compositeCollectionView();
    if (compositeView && view.superview() == compositeView.get())
        compositeView->sendSubviewToBack(view);
    else
        UICollectionView::sendSubviewToBack(view);
}

// MARK: Editing and geometry

void CompositeComponentCollectionView::setEditing(bool editing) {
    // Ignored while attached, as one component would otherwise switch the editing state that all
    // of them share.
    if (!compositeCollectionView())
        UICollectionView::setEditing(editing);
}

bool CompositeComponentCollectionView::_isEditing() const {
    const auto compositeView = compositeCollectionView();
    return compositeView ? compositeView->isEditing() : UICollectionView::_isEditing();
}

CGPoint CompositeComponentCollectionView::convertPointToView(CGPoint point, const UIView* view) const {
    const auto compositeView = compositeCollectionView();
    // The point is passed on as it is: while attached, it already counts as a point of the
    // composite view.
    return compositeView ? compositeView->convertPointToView(point, view)
                         : UICollectionView::convertPointToView(point, view);
}

CGPoint CompositeComponentCollectionView::convertPointFromView(CGPoint point, const UIView* view) const {
    const auto compositeView = compositeCollectionView();
    return compositeView ? compositeView->convertPointFromView(point, view)
                         : UICollectionView::convertPointFromView(point, view);
}

UIView* CompositeComponentCollectionView::hitTest(CGPoint point) {
    const auto compositeView = compositeCollectionView();
    // While attached the whole composite view is searched, so the view found need not belong to
    // this component.
    return compositeView ? compositeView->hitTest(point) : UICollectionView::hitTest(point);
}

void CompositeComponentCollectionView::sorvane_inheritedLayoutInsetsDidChange() {
    UICollectionView::sorvane_inheritedLayoutInsetsDidChange();
    applyInheritedInsetsToShownViews();
}

void CompositeComponentCollectionView::applyInheritedInsetsToShownViews() const {
    const auto state = mappedState();
    if (!state)
        return;
    // The composite view gives each view it lays out its component's insets, but only when it lays it out;
    // a change of this view's insets alone would otherwise never reach the views already on screen.
    const UIEdgeInsets insets = sorvane_inheritedLayoutInsets(*this);
    // The loop runs over a copy, so a change to the subviews set off by the new insets can't upset
    // the iteration.
    for (const Ref<UIView>& subview : std::vector(state->compositeView->subviews())) {
        const auto view = std::dynamic_pointer_cast<UICollectionReusableView>(subview);
        // Leaves out plain subviews and reusable views of another collection view. Views without
        // layout attributes must go too, since the attributes are dereferenced next.
        if (!view || !view->_layoutAttributes() || view->_collectionView() != state->compositeView.get())
            continue;
        const auto& attributes = *view->_layoutAttributes();
        // Category and kind come from the shown view's own attributes, so cells and supplementary
        // views alike are traced to their owner.
        const auto owner = state->controller->componentItemAndLocalIndexPath(
            attributes.indexPath(), attributes.representedElementCategory(), elementKindOf(attributes));
        if (owner && owner->componentItem == *state->componentItem)
            sorvane_setLayoutInsets(*view, insets);
    }
}

} // namespace corvel
