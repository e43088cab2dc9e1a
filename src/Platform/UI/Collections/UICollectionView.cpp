/*
 * Shows a layout's elements as subviews and recycles the views that scroll away. An invalidated
 * layout or changed bounds ask for a layout pass; in it the stale layout is prepared, queried for
 * the attributes that meet the bounds, and compared by element key with the views in visible_.
 * Views whose keys are gone are retired into reusePool_, and missing ones are obtained from the
 * data source or the layout, which in turn draw on that pool through the dequeue methods. Validity
 * is a flag that the layout may clear again while it is being asked, so preparing and querying run
 * in bounded loops. Batch updates and interactive movement hook into the same pass through
 * pendingAnimation_, departing_ and movement_.
 */
#include "Platform/UI/Collections/UICollectionView.h"

#include "Platform/Foundation/DispatchQueue.h"
#include "Platform/Foundation/Log.h"
#include "Platform/Layers/CADisplayLink.h"

#include <algorithm>

namespace platform {

namespace {

/// A layout that keeps invalidating itself from its own queries is given up on after this many rounds.
constexpr int settlingRounds = 8;

// Builds the first half of a reusePool_ key. The prefix keeps categories apart even when their
// kinds are spelled alike: kind "badge" gives "supplementary badge" or "decoration badge". Cells
// ignore the kind and share "cell", so the identifier alone tells them apart. Dequeuing and
// enqueue must both build keys here, or a returned view would not be found again.
std::string poolName(UICollectionElementCategory category, const std::string& kind) {
    switch (category) {
    case UICollectionElementCategory::cell:
        return "cell";
    case UICollectionElementCategory::supplementaryView:
        return "supplementary " + kind;
    case UICollectionElementCategory::decorationView:
        return "decoration " + kind;
    }
    return kind;
}

} // namespace

UICollectionView::UICollectionView(CGRect frame, Ref<UICollectionViewLayout> layout)
    : UIScrollView(frame), layout_(std::move(layout)) {}

// The layout and the views are shared references and can outlive this object, so their links back
// to it are cut here. The layout is detached only if it still points at this view, since it may
// have been attached to another one in the meantime.
UICollectionView::~UICollectionView() {
    if (layout_ && layout_->collectionView() == this)
        layout_->_setCollectionView(nullptr);
    for (const auto& [key, view] : visible_)
        view->collectionView_ = nullptr;
}

void UICollectionView::init() {
    UIScrollView::init();
    if (!layout_)
        fatalError("UICollectionView must be initialized with a non-nil layout.");
    // Until this runs the layout has no view to report to. The null check has to come first,
    // because the layout is dereferenced from here on without further checks.
    layout_->_setCollectionView(this);
    setAlwaysBounceVertical(true);
}

void UICollectionView::setCollectionViewLayout(Ref<UICollectionViewLayout> layout) {
    if (!layout)
        fatalError("UICollectionView must be given a non-nil layout.");
    // Setting the current layout again is a no-op: it is neither reattached nor invalidated.
    if (layout == layout_)
        return;
    if (layout_->collectionView() == this)
        layout_->_setCollectionView(nullptr);
    layout_ = std::move(layout);
    // Attaching comes before invalidating, because an invalidation reaches this view through the
    // layout's link to it. Views on screen are kept until the next pass, where those whose keys
    // the new layout also reports are moved rather than remade.
    layout_->_setCollectionView(this);
    layout_->invalidateLayout();
}

void UICollectionView::setDataSource(WeakRef<UICollectionViewDataSource> dataSource) {
    dataSource_ = std::move(dataSource);
    // Counts and views came from the previous source, so both are dropped. There is no check for
    // an unchanged source: setting the same one again also reloads.
    reloadData();
}

Ref<UICollectionViewDelegate> UICollectionView::collectionViewDelegate() const {
    // The cast gives null both when there is no delegate and when it is a plain scroll delegate,
    // so callers test the result before each use.
    return std::dynamic_pointer_cast<UICollectionViewDelegate>(UIScrollView::delegate());
}

void UICollectionView::setDelegate(WeakRef<UIScrollViewDelegate> delegate) {
    UIScrollView::setDelegate(std::move(delegate));
    layout_->invalidateLayout();
}

void UICollectionView::setPrefetchDataSource(WeakRef<UICollectionViewDataSourcePrefetching> dataSource) {
    prefetchDataSource_ = std::move(dataSource);
    // Forgetting what was asked of the old source makes the next pass ask the new one for
    // everything in reach, not just for the difference.
    prefetched_.clear();
    setNeedsLayout();
}

// MARK: Reuse

void UICollectionView::registerClassForCellWithReuseIdentifier(
    std::function<Ref<UICollectionViewCell>()> factory, const std::string& identifier) {
    // Only the factory map changes. Views already waiting under the identifier stay in the pool,
    // and reuseOrMake hands them out before it consults a factory.
    if (factory)
        cellFactories_[identifier] = std::move(factory);
    else
        cellFactories_.erase(identifier);
}

void UICollectionView::registerClassForSupplementaryViewOfKind(ViewFactory factory, const std::string& kind,
                                                               const std::string& identifier) {
    // Kind and identifier form the key together, so one identifier can be registered separately
    // for several kinds.
    if (factory)
        supplementaryFactories_[{kind, identifier}] = std::move(factory);
    else
        supplementaryFactories_.erase({kind, identifier});
}

Ref<UICollectionReusableView> UICollectionView::reuseOrMake(const std::string& pool,
                                                            const std::string& identifier,
                                                            const ViewFactory& factory) {
    // Indexing creates an empty list the first time a key is seen, so a first request simply falls
    // through to the factory.
    auto& waiting = reusePool_[{pool, identifier}];
    Ref<UICollectionReusableView> view;
    if (!waiting.empty()) {
        // The view that was returned last is taken first. Only a reused view gets prepareForReuse;
        // a new one has nothing to clear.
        view = waiting.back();
        waiting.pop_back();
        view->prepareForReuse();
    } else {
        view = factory();
        // The identifier is stamped once, at creation, and enqueue reads it back to choose the
        // list the view returns to.
        view->reuseIdentifier_ = identifier;
    }
    // enqueue cleared this link when the view went to wait, so it is set for reused and new views
    // alike.
    view->collectionView_ = this;
    return view;
}

Ref<UICollectionViewCell>
UICollectionView::dequeueReusableCellWithReuseIdentifier(const std::string& identifier, const IndexPath&) {
    auto cell = std::static_pointer_cast<UICollectionViewCell>(
        reuseOrMake(poolName(UICollectionElementCategory::cell, {}), identifier, [&] {
            // This runs only when no cell is waiting, so a missing registration is noticed at the
            // moment a new cell has to be made.
            const auto factory = cellFactories_.find(identifier);
            if (factory == cellFactories_.end())
                fatalError("Could not dequeue a cell with identifier \"" + identifier +
                           "\": register a class for the identifier first.");
            return Ref<UICollectionReusableView>(factory->second());
        }));
    // A cell may have waited in the pool while the editing mode changed, so the current mode is
    // applied at each dequeue.
    cell->setEditing(isEditing_);
    return cell;
}

Ref<UICollectionReusableView>
UICollectionView::dequeueReusableSupplementaryViewOfKind(const std::string& kind,
                                                         const std::string& identifier, const IndexPath&) {
    return reuseOrMake(poolName(UICollectionElementCategory::supplementaryView, kind), identifier, [&] {
        const auto factory = supplementaryFactories_.find({kind, identifier});
        if (factory == supplementaryFactories_.end())
            fatalError("Could not dequeue a view of kind \"" + kind + "\" with identifier \"" + identifier +
                       "\": register a class for the kind and identifier first.");
        return factory->second();
    });
}

Ref<UICollectionReusableView> UICollectionView::_dequeueReusableDecorationView(const std::string& kind,
                                                                               const ViewFactory& factory) {
    // The kind doubles as the identifier, so these views share a list with those of the overload
    // below whenever its identifier equals the kind.
    return reuseOrMake(poolName(UICollectionElementCategory::decorationView, kind), kind, factory);
}

Ref<UICollectionReusableView> UICollectionView::_dequeueReusableDecorationView(const std::string& kind,
                                                                               const std::string& identifier,
                                                                               const ViewFactory& factory) {
    return reuseOrMake(poolName(UICollectionElementCategory::decorationView, kind), identifier, factory);
}

// Puts a view that has left the screen into the pool. The category and kind come from the
// attributes last applied to the view, so it returns to the list from which a view for such an
// element is dequeued.
void UICollectionView::enqueue(const Ref<UICollectionReusableView>& view) {
    const auto& attributes = *view->attributes_;
    // A header may hold views that must stay in the window while it waits, such as a player's controls: it
    // stays, hidden, where it was.
    if (attributes.representedElementCategory() == UICollectionElementCategory::supplementaryView &&
        view->superview() == this)
        view->setHidden(true);
    else
        view->removeFromSuperview();
    view->collectionView_ = nullptr;
    reusePool_[{poolName(attributes.representedElementCategory(), attributes.representedElementKind()),
                view->reuseIdentifier_}]
        .push_back(view);
}

// MARK: Layout

void UICollectionView::_invalidateLayoutWithContext(
    const Ref<UICollectionViewLayoutInvalidationContext>& context) {
    // During a batch the counts from before it are still needed, and a movement keeps its own
    // account of them, so neither lets an invalidation throw them away.
    if (context->invalidateDataSourceCounts() && !batch_ && !movement_)
        counts_.reset();
    // Clearing the flag is also how the loops in prepareLayoutIfNeeded and attributesInRect learn
    // that the layout changed its mind while they were asking it.
    layoutIsValid_ = false;
    setNeedsLayout();
}

// Must be called before the new bounds are stored, so that the layout can still compare them with
// the view's present ones.
void UICollectionView::askLayoutAboutBounds(CGRect newBounds) {
    if (layout_->shouldInvalidateLayoutForBoundsChange(newBounds))
        layout_->invalidateLayoutWithContext(layout_->invalidationContextForBoundsChange(newBounds));
}

void UICollectionView::setBounds(CGRect bounds) {
    if (bounds != this->bounds())
        askLayoutAboutBounds(bounds);
    UIScrollView::setBounds(bounds);
    // A pass is needed even if the layout stays valid: after scrolling, other elements meet the
    // bounds.
    setNeedsLayout();
}

void UICollectionView::setFrame(CGRect frame) {
    // The bounds the view is about to have: the scroll position stays and the size comes from the
    // frame. Scrolled to (0, 200), a frame of 320 by 480 gives the layout {0, 200, 320, 480} to
    // judge.
    const CGRect newBounds{bounds().origin, frame.size};
    if (newBounds != bounds())
        askLayoutAboutBounds(newBounds);
    UIScrollView::setFrame(frame);
}

Ref<UICollectionViewLayoutAttributes>
UICollectionView::layoutAttributesForItemAtIndexPath(const IndexPath& path) {
    // Callers may ask at any time, also between an invalidation and the next pass, so a stale
    // layout is prepared before it answers.
    prepareLayoutIfNeeded();
    return layout_->layoutAttributesForItemAtIndexPath(path);
}

Ref<UICollectionViewLayoutAttributes>
UICollectionView::layoutAttributesForSupplementaryElementOfKind(const std::string& kind,
                                                                const IndexPath& path) {
    prepareLayoutIfNeeded();
    return layout_->layoutAttributesForSupplementaryViewOfKind(kind, path);
}

void UICollectionView::prepareLayoutIfNeeded() {
    for (int round = 0; !layoutIsValid_ && round < settlingRounds; ++round) {
        // The flag is set before prepareLayout, not after, so that an invalidation made during
        // preparation survives and causes another round.
        layoutIsValid_ = true;
        layout_->prepareLayout();
    }
    // The size is compared even when no round ran, since it can change without the layout having
    // been prepared here.
    const CGSize size = layout_->collectionViewContentSize();
    if (size == contentSize())
        return;
    // Laid out from right to left, content wider than the view begins at its right end. A layout that asks
    // for it keeps the view as far from that end as it was, so that such content opens at its beginning and
    // a change of its width leaves in view what was in view. Content no wider than the view stays put.
    const bool fromRightEnd =
        _shouldReverseLayoutDirection() && layout_->_shouldScrollToContentBeginningInRightToLeft();
    // Both lambdas read the content size at the time of the call, so the same code measures the
    // old content before setContentSize and the new content after it.
    const auto isWiderThanView = [this] { return contentSize().width > bounds().width(); };
    const auto rightmostOffset = [this] {
        const UIEdgeInsets inset = adjustedContentInset();
        return std::max(-inset.left, contentSize().width + inset.right - bounds().width());
    };
    // Has to be taken before the size changes. In a view 300 wide without insets, content 900 wide
    // has its rightmost offset at 600; at offset 500 the distance is 100. If the content grows to
    // 1200, the rightmost offset becomes 900 and the view moves to 800. Content that was not wider
    // than the view, such as the empty content before the first layout, gives 0 and so opens at
    // its right end.
    const CGFloat fromEnd = isWiderThanView() ? rightmostOffset() - contentOffset().x : 0;
    setContentSize(size);
    if (fromRightEnd && isWiderThanView())
        setContentOffset(clampedContentOffset({rightmostOffset() - fromEnd, contentOffset().y}));
}

std::vector<Ref<UICollectionViewLayoutAttributes>> UICollectionView::attributesInRect(CGRect rect) {
    std::vector<Ref<UICollectionViewLayoutAttributes>> attributes;
    for (int round = 0; round < settlingRounds; ++round) {
        prepareLayoutIfNeeded();
        attributes = layout_->layoutAttributesForElementsInRect(rect);
        // The query itself may invalidate the layout, for instance when it discovers new sizes.
        // The answer is then outdated and is asked for again; once the rounds run out, the last
        // answer is used.
        if (layoutIsValid_)
            break;
    }
    return attributes;
}

// An element's identity from pass to pass: its frame, alpha and z-index play no part, so a view
// follows its element when those change. Cells are looked up elsewhere with an empty kind, so cell
// attributes must carry an empty kind.
UICollectionView::ElementKey UICollectionView::keyOf(const UICollectionViewLayoutAttributes& attributes) {
    return {attributes.representedElementCategory(), attributes.representedElementKind(),
            attributes.indexPath()};
}

void UICollectionView::setHidden(bool hidden) {
    UIScrollView::setHidden(hidden);
    // Passes are skipped while the view is hidden, so one has to be requested when it reappears.
    if (!hidden)
        setNeedsLayout();
}

void UICollectionView::sorvane_inheritedLayoutInsetsDidChange() {
    UIScrollView::sorvane_inheritedLayoutInsetsDidChange();
    layout_->sorvane_collectionViewInheritedLayoutInsetsDidChange();
}

void UICollectionView::layoutSubviews() {
    UIScrollView::layoutSubviews();
    // A hidden view shows nothing, so it asks for nothing: not even its counts.
    if (isInLayoutPass_ || isHidden())
        return;
    // Delegates, the data source and the layout are called during the pass and may trigger
    // another; the flag makes such a nested call return at once.
    isInLayoutPass_ = true;
    if (pendingAnimation_) {
        // The completions are taken out and the optional is emptied before anything runs, so an
        // update scheduled from within this pass gets an entry of its own and a later pass to
        // animate it.
        auto completions = std::move(*pendingAnimation_);
        pendingAnimation_.reset();
        UIView::animate(
            updateAnimationDuration, [&] { updateVisibleViews(); },
            [completions = std::move(completions)](bool finished) {
                for (const auto& completion : completions)
                    if (completion)
                        completion(finished);
            });
        // Comes after the views are placed, because updateVisibleViews asks the layout for the
        // initial and final attributes that belong to this update.
        layout_->finalizeCollectionViewUpdates();
    } else {
        updateVisibleViews();
    }
    isInLayoutPass_ = false;
}

void UICollectionView::updateVisibleViews() {
    // What is shown is shown from known counts, so that a later batch update can animate from them, whether
    // or not the layout asked for them.
    counts();
    const auto attributes = attributesInRect(bounds());
    const bool animated = UIView::isInAnimationBlock();
    // Views that leave go back for reuse first, so that those that come can be made from them.
    std::set<ElementKey> wanted;
    for (const auto& element : attributes)
        wanted.insert(keyOf(*element));
    for (auto view = visible_.begin(); view != visible_.end();) {
        if (wanted.contains(view->first)) {
            ++view;
            continue;
        }
        // Copied rather than referenced, since erasing destroys the map entry. The erase must
        // precede retireView, which keeps any view it still finds in visible_.
        const auto [key, leaving] = *view;
        view = visible_.erase(view);
        retireView(key, leaving, animated);
    }
    // The list is emptied before its views are retired, so that views added by a callback wait for
    // the next pass.
    for (const auto& [key, view] : std::exchange(departing_, {}))
        retireView(key, view, animated);

    // Collects the new state while visible_ still holds the surviving views for lookup; it
    // replaces visible_ at the end.
    std::map<ElementKey, Ref<UICollectionReusableView>> shown;
    for (const auto& element : attributes) {
        ElementKey key = keyOf(*element);
        // If the layout reports an element twice, the first attributes count and the rest are
        // ignored.
        if (shown.contains(key))
            continue;
        auto applied = element;
        // The dragged item takes its place from the movement's position. Its key still comes from
        // the ordinary attributes, so it keeps its view; if the layout offers nothing special, the
        // ordinary attributes apply.
        if (movement_ && key.category == UICollectionElementCategory::cell &&
            key.indexPath == movement_->current)
            if (auto moving = layout_->layoutAttributesForInteractivelyMovingItemAtIndexPath(
                    movement_->current, movement_->position))
                applied = moving;
        Ref<UICollectionReusableView> view;
        if (const auto existing = visible_.find(key); existing != visible_.end()) {
            view = existing->second;
            // Must be checked before the new attributes are applied, as that overwrites the old
            // z-index.
            if (view->attributes_ && view->attributes_->zIndex != applied->zIndex)
                needsZOrdering_ = true;
            _applyLayoutAttributes(applied.get(), view.get());
        } else {
            view = makeView(*applied);
            // An element without a view is left out of visible_, so the next pass tries it again.
            if (!view)
                continue;
            // In an animated pass a new view starts where the layout says it appears from, and does not fly
            // in from wherever it was last used.
            UIView::performWithoutAnimation([&] {
                const auto start =
                    animated ? layout_->initialLayoutAttributesForAppearingElement(*applied) : applied;
                _applyLayoutAttributes(start.get(), view.get());
                showView(key, view);
            });
            // Applied a second time, now outside the block that suppresses animation, so the view
            // animates from its starting attributes to its real ones.
            if (animated)
                _applyLayoutAttributes(applied.get(), view.get());
        }
        shown.emplace(std::move(key), std::move(view));
    }
    visible_ = std::move(shown);
    // Ordering and prefetching both read visible_, so they follow its replacement.
    if (needsZOrdering_)
        orderByZIndex();
    updatePrefetching();
}

Ref<UICollectionReusableView> UICollectionView::makeView(const UICollectionViewLayoutAttributes& attributes) {
    switch (attributes.representedElementCategory()) {
    case UICollectionElementCategory::cell: {
        const auto source = dataSource();
        if (!source)
            return nullptr;
        auto cell = source->cellForItemAtIndexPath(*this, attributes.indexPath());
        // A missing cell is fatal, whereas a missing supplementary view is tolerated and merely
        // not shown.
        if (!cell)
            fatalError("The data source gave no cell for an item: cellForItemAtIndexPath must return a cell "
                       "dequeued from the collection view.");
        // Selection and highlight belong to index paths, not to cells, so a recycled cell has to
        // be given the state of its new item.
        cell->setSelected(selected_.contains(attributes.indexPath()));
        cell->setHighlighted(highlighted_ == attributes.indexPath());
        return cell;
    }
    case UICollectionElementCategory::supplementaryView: {
        const auto source = dataSource();
        return source ? source->viewForSupplementaryElementOfKind(*this, attributes.representedElementKind(),
                                                                  attributes.indexPath())
                      : nullptr;
    }
    case UICollectionElementCategory::decorationView:
        return layout_->_decorationViewForLayoutAttributes(attributes);
    }
    return nullptr;
}

void UICollectionView::showView(const ElementKey& key, const Ref<UICollectionReusableView>& view) {
    // Set here as well as on dequeue, so the link holds for whichever view the data source
    // returned.
    view->collectionView_ = this;
    addSubview(view);
    needsZOrdering_ = true;
    // The delegate is told once the view has its first attributes and is a subview.
    const auto delegate = collectionViewDelegate();
    if (!delegate)
        return;
    if (key.category == UICollectionElementCategory::cell)
        delegate->willDisplayCell(*this, static_cast<UICollectionViewCell&>(*view), key.indexPath);
    else if (key.category == UICollectionElementCategory::supplementaryView)
        delegate->willDisplaySupplementaryView(*this, *view, key.kind, key.indexPath);
}

void UICollectionView::retireView(const ElementKey& key, const Ref<UICollectionReusableView>& view,
                                  bool animated) {
    // Shared by the immediate and the animated way out. It holds the view strongly, so the view
    // lasts through its animation, but the collection view weakly; if that is gone, the view is
    // just removed and nobody is told.
    const auto finish = [weakSelf = weak(this), view, key] {
        const auto self = weakSelf.lock();
        if (!self) {
            view->removeFromSuperview();
            return;
        }
        // A view that came back on screen while it was fading out is kept.
        for (const auto& [_, shown] : self->visible_)
            if (shown == view)
                return;
        if (const auto delegate = self->collectionViewDelegate()) {
            if (key.category == UICollectionElementCategory::cell)
                delegate->didEndDisplayingCell(*self, static_cast<UICollectionViewCell&>(*view),
                                               key.indexPath);
            else if (key.category == UICollectionElementCategory::supplementaryView)
                delegate->didEndDisplayingSupplementaryView(*self, *view, key.kind, key.indexPath);
        }
        self->enqueue(view);
    };
    if (!animated || !view->attributes_) {
        finish();
        return;
    }
    const auto final = layout_->finalLayoutAttributesForDisappearingElement(*view->attributes_);
    _applyLayoutAttributes(final.get(), view.get());
    // The block is empty: the call serves for its completion, which hands the view back after the
    // disappearance.
    UIView::animate(
        0, [] {}, [finish](bool) { finish(); });
}

void UICollectionView::_applyLayoutAttributes(UICollectionViewLayoutAttributes* attributes,
                                              UICollectionReusableView* view) {
    if (!attributes || !view)
        return;
    // The view keeps its own copy, so later changes the layout makes to its object do not disturb
    // the z-index comparison or the attributes a disappearance starts from.
    view->attributes_ = attributes->copy();
    view->placeAt(attributes->frame);
    view->setAlpha(attributes->alpha);
    // Also brings back a supplementary view that enqueue had hidden instead of removing.
    view->setHidden(attributes->isHidden);
    // Called last, so the view's own handling sees the frame, alpha and visibility already in
    // place.
    view->applyLayoutAttributes(*view->attributes_);
}

void UICollectionView::orderByZIndex() {
    needsZOrdering_ = false;
    std::vector<UICollectionReusableView*> views;
    for (const auto& [key, view] : visible_)
        views.push_back(view.get());
    // Sorts back to front, with the present subview order deciding between equal z-indexes. Views
    // with (z, index) of (0, 2), (10, 1) and (0, 3) become (0, 2), (0, 3), (10, 1).
    std::ranges::stable_sort(views, {}, [](const UICollectionReusableView* view) {
        return std::pair{view->attributes_ ? view->attributes_->zIndex : 0, view->indexInSuperview()};
    });
    // Bringing each to the front in turn leaves the last, with the highest z-index, on top.
    // Subviews outside visible_, such as hidden headers waiting for reuse, end up behind them all.
    for (UICollectionReusableView* view : views)
        bringSubviewToFront(*view);
}

void UICollectionView::updatePrefetching() {
    const auto source = prefetchDataSource();
    if (!source)
        return;
    // One screenful ahead and behind.
    const CGRect reach = bounds().insetBy(-bounds().width(), -bounds().height());
    // Items already on screen are excluded, as their cells exist. Being a sorted set also meets
    // the precondition of set_difference.
    std::set<IndexPath> wanted;
    for (const auto& element : layout_->layoutAttributesForElementsInRect(reach))
        if (element->representedElementCategory() == UICollectionElementCategory::cell &&
            !visible_.contains(keyOf(*element)))
            wanted.insert(element->indexPath());
    std::vector<IndexPath> fresh, stale;
    std::ranges::set_difference(wanted, prefetched_, std::back_inserter(fresh));
    // An item also leaves the wanted set by coming on screen, and that is no reason to cancel.
    // With 5, 6 and 7 prefetched, 7 and 8 wanted and 5 now visible, 8 is fresh and only 6 is
    // stale.
    for (const IndexPath& path : prefetched_)
        if (!wanted.contains(path) && !cellForItemAtIndexPath(path))
            stale.push_back(path);
    // Stored before the source is called, so the record is already current if the source calls
    // back.
    prefetched_ = std::move(wanted);
    if (!stale.empty())
        source->cancelPrefetchingForItemsAtIndexPaths(*this, stale);
    if (!fresh.empty())
        source->prefetchItemsAtIndexPaths(*this, fresh);
}

void UICollectionView::discardVisibleViews() {
    // visible_ is emptied first because retireView keeps views it finds there. The explicit clear
    // is needed since a moved-from map has no guaranteed contents.
    auto views = std::move(visible_);
    visible_.clear();
    for (const auto& [key, view] : views)
        retireView(key, view, false);
    for (const auto& [key, view] : std::exchange(departing_, {}))
        retireView(key, view, false);
    highlighted_.reset();
}

// MARK: What is on screen

Ref<UICollectionViewCell> UICollectionView::cellForItemAtIndexPath(const IndexPath& indexPath) const {
    const auto found = visible_.find({UICollectionElementCategory::cell, {}, indexPath});
    // Null means the item has no cell on screen, not that the item does not exist.
    return found == visible_.end() ? nullptr : std::static_pointer_cast<UICollectionViewCell>(found->second);
}

std::vector<Ref<UICollectionViewCell>> UICollectionView::visibleCells() const {
    std::vector<Ref<UICollectionViewCell>> cells;
    // The map is ordered by category, kind and index path, so with their common empty kind the
    // cells come out in index path order.
    for (const auto& [key, view] : visible_)
        if (key.category == UICollectionElementCategory::cell)
            cells.push_back(std::static_pointer_cast<UICollectionViewCell>(view));
    return cells;
}

std::vector<IndexPath> UICollectionView::indexPathsForVisibleItems() const {
    std::vector<IndexPath> paths;
    for (const auto& [key, view] : visible_)
        if (key.category == UICollectionElementCategory::cell)
            paths.push_back(key.indexPath);
    return paths;
}

std::optional<IndexPath> UICollectionView::indexPathForCell(const UICollectionViewCell& cell) const {
    // The map is keyed by element, not by view, so finding a cell's path takes a linear search by
    // identity.
    for (const auto& [key, view] : visible_)
        if (view.get() == &cell && key.category == UICollectionElementCategory::cell)
            return key.indexPath;
    return std::nullopt;
}

Ref<UICollectionReusableView>
UICollectionView::supplementaryViewForElementKind(const std::string& kind, const IndexPath& indexPath) const {
    const auto found = visible_.find({UICollectionElementCategory::supplementaryView, kind, indexPath});
    return found == visible_.end() ? nullptr : found->second;
}

std::vector<Ref<UICollectionReusableView>>
UICollectionView::_visibleDecorationViewsOfKind(const std::string& kind) const {
    std::vector<Ref<UICollectionReusableView>> views;
    for (const auto& [key, view] : visible_)
        if (key.category == UICollectionElementCategory::decorationView && key.kind == kind)
            views.push_back(view);
    return views;
}

std::optional<IndexPath> UICollectionView::indexPathForItemAtPoint(CGPoint point) {
    // The frontmost item whose frame holds the point.
    std::optional<IndexPath> found;
    // Starting at the lowest possible value lets an item with any z-index, even a negative one, be
    // found.
    long foundZ = std::numeric_limits<long>::min();
    for (const auto& element : attributesInRect({point, {0, 0}}))
        if (element->representedElementCategory() == UICollectionElementCategory::cell &&
            element->frame.contains(point) && element->zIndex >= foundZ) {
            // On equal z-indexes the later item in the layout's list wins: of three overlapping
            // items with 1, 3 and 3, the third is returned.
            found = element->indexPath();
            foundZ = element->zIndex;
        }
    return found;
}

} // namespace platform
