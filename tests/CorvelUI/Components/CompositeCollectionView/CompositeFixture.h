#pragma once

#include "CorvelUI/Components/BrowseCollectionViewNoContentManaging.h"
#include "CorvelUI/Components/CompositeCollectionView/CompositeCollectionView.h"
#include "CorvelUI/Components/CompositeCollectionView/CompositeCollectionViewController.h"
#include "CorvelUI/Components/CompositeCollectionView/CompositeComponentCollectionView.h"

#include "support/Screen.h"

namespace composite {

using namespace platform;
using namespace corvel;

/// Rows of one height, each section under the one before, across the collection view's width. It can give
/// each section a decoration view and the whole view a global header, and writes down what it is asked.
class RowsLayout : public UICollectionViewLayout {
public:
    static inline const std::string decorationKind = "Band";

    RowsLayout() {
        registerClassForDecorationViewOfKind(
            [this] {
                ++decorationViewsMade;
                return makeDecorationView ? makeDecorationView() : make<UICollectionReusableView>();
            },
            decorationKind);
    }

    /// Makes the decoration views; plain reusable views when none is given.
    std::function<Ref<UICollectionReusableView>()> makeDecorationView;
    int decorationViewsMade = 0;

    CGFloat rowHeight = 44;
    /// When not 0, rows are this part of the width tall instead.
    CGFloat rowAspect = 0;
    /// Above the first row, when not 0.
    CGFloat globalHeaderHeight = 0;
    /// The global header sits above the content rather than on it.
    bool headerAbove = false;
    bool decoratesSections = false;
    /// Runs as the layout is invalidated.
    std::function<void()> whenInvalidated;
    /// What it answers when asked about new bounds.
    bool wantsBoundsInvalidation = false;
    bool editable = false;

    int preparations = 0;
    int contentSizeQuestions = 0;
    std::vector<CGRect> boundsQuestions;
    std::vector<Ref<UICollectionViewLayoutInvalidationContext>> invalidations;
    std::vector<Ref<UICollectionViewLayoutInvalidationContext>> boundsContexts;
    std::vector<bool> editingGiven;
    /// Sections whose decoration view it no longer gives.
    std::set<long> undecorated;

    void prepareLayout() override {
        ++preparations;
        frames_.clear();
        UICollectionView& view = *collectionView();
        const CGFloat height = rowAspect > 0 ? width() * rowAspect : rowHeight;
        CGFloat y = globalHeaderHeight;
        for (long section = 0; section < view.numberOfSections(); ++section)
            for (long item = 0; item < view.numberOfItemsInSection(section); ++item, y += height)
                frames_[IndexPath::forItem(item, section)] = {0, y, width(), height};
        height_ = y;
    }
    CGSize collectionViewContentSize() const override {
        ++const_cast<RowsLayout*>(this)->contentSizeQuestions;
        return {width(), height_};
    }
    std::vector<Ref<UICollectionViewLayoutAttributes>>
    layoutAttributesForElementsInRect(CGRect rect) override {
        std::vector<Ref<UICollectionViewLayoutAttributes>> found;
        for (const auto& [path, frame] : frames_)
            if (frame.intersects(rect))
                found.push_back(layoutAttributesForItemAtIndexPath(path));
        if (globalHeaderHeight > 0)
            found.push_back(
                layoutAttributesForSupplementaryViewOfKind(UICollectionElementKindGlobalHeader, {0}));
        if (decoratesSections)
            for (long section = 0; section < collectionView()->numberOfSections(); ++section)
                if (auto band = layoutAttributesForDecorationViewOfKind(decorationKind,
                                                                        IndexPath::forItem(0, section)))
                    found.push_back(band);
        return found;
    }
    Ref<UICollectionViewLayoutAttributes> layoutAttributesForItemAtIndexPath(const IndexPath& path) override {
        const auto frame = frames_.find(path);
        if (frame == frames_.end())
            return nullptr;
        auto attributes = UICollectionViewLayoutAttributes::forCell(path);
        attributes->frame = frame->second;
        return attributes;
    }
    Ref<UICollectionViewLayoutAttributes>
    layoutAttributesForSupplementaryViewOfKind(const std::string& kind, const IndexPath& path) override {
        if (kind != UICollectionElementKindGlobalHeader || globalHeaderHeight <= 0)
            return nullptr;
        auto attributes = UICollectionViewLayoutAttributes::forSupplementaryView(kind, path);
        attributes->frame = {0, headerAbove ? -globalHeaderHeight : 0, width(), globalHeaderHeight};
        return attributes;
    }
    Ref<UICollectionViewLayoutAttributes>
    layoutAttributesForDecorationViewOfKind(const std::string& kind, const IndexPath& path) override {
        if (kind != decorationKind || !decoratesSections || undecorated.contains(path.section()))
            return nullptr;
        auto attributes = UICollectionViewLayoutAttributes::forDecorationView(kind, path);
        // A mark at the start of the section's first row.
        const auto first = frames_.find(IndexPath::forItem(0, path.section()));
        attributes->frame = {0, first == frames_.end() ? 0 : first->second.minY(), 8, 8};
        return attributes;
    }
    void invalidateLayoutWithContext(const Ref<UICollectionViewLayoutInvalidationContext>& context) override {
        invalidations.push_back(context);
        if (whenInvalidated)
            whenInvalidated();
        UICollectionViewLayout::invalidateLayoutWithContext(context);
    }
    bool shouldInvalidateLayoutForBoundsChange(CGRect bounds) override {
        boundsQuestions.push_back(bounds);
        return wantsBoundsInvalidation;
    }
    Ref<UICollectionViewLayoutInvalidationContext>
    invalidationContextForBoundsChange(CGRect bounds) override {
        boundsContexts.push_back(UICollectionViewLayout::invalidationContextForBoundsChange(bounds));
        return boundsContexts.back();
    }
    bool canBeEdited() const override { return editable; }
    void setEditing(bool editing) override { editingGiven.push_back(editing); }

private:
    CGFloat width() const { return collectionView() ? collectionView()->bounds().width() : 0; }

    std::map<IndexPath, CGRect> frames_;
    CGFloat height_ = 0;
};

/// A view that is as tall as it is told to be.
class FixedHeightView : public UIView {
public:
    CGFloat height = 60;
    CGSize sizeThatFits(CGSize size) const override { return {size.width, height}; }
};

/// A component with sections of plain rows and a colour of its own, and a no-content view when it is given
/// one.
class Component : public ViewControllerCompositeComponent<>,
                  public UICollectionViewDataSource,
                  public _BrowseCollectionViewNoContentManaging {
public:
    explicit Component(std::vector<long> counts = {3}, UIColor color = support::blue)
        : counts(std::move(counts)), color(color) {}

    std::vector<long> counts;
    UIColor color;
    Ref<UIView> noContent;
    int sectionQuestions = 0;

    const Ref<RowsLayout> layout = make<RowsLayout>();
    const Ref<CompositeComponentCollectionView> collectionView =
        make<CompositeComponentCollectionView>(CGRect{}, layout);

    Ref<CompositeComponentCollectionView> compositeComponentCollectionView() const override {
        return collectionView;
    }
    Ref<UIView> noContentView() const override { return noContent; }

    long numberOfSections(UICollectionView&) override {
        ++sectionQuestions;
        return static_cast<long>(counts.size());
    }
    long numberOfItemsInSection(UICollectionView&, long section) override {
        return counts.at(static_cast<size_t>(section));
    }
    Ref<UICollectionViewCell> cellForItemAtIndexPath(UICollectionView& view, const IndexPath& path) override {
        return view.dequeueReusableCellWithReuseIdentifier("Row", path);
    }

protected:
    void init() override {
        ViewControllerCompositeComponent<>::init();
        collectionView->setDataSource(weak(this));
        collectionView->registerCell<UICollectionViewCell>("Row");
    }
};

/// Just enough of a composite controller to fill a composite view: counts and cells come from the
/// components, and each cell takes its component's colour.
class Stitcher : public CompositeCollectionViewController {
public:
    Ref<CompositeCollectionViewCountData> countData;

    long numberOfSections(UICollectionView&) override { return countData->numberOfSections(); }
    long numberOfItemsInSection(UICollectionView&, long section) override {
        const auto [item, local] =
            countData->componentItemAndLocalSection(section, UICollectionElementCategory::cell);
        return owner(*item).numberOfItemsInSection(*owner(*item).collectionView, local);
    }
    Ref<UICollectionViewCell> cellForItemAtIndexPath(UICollectionView& view, const IndexPath& path) override {
        const auto owned = countData->componentItemAndLocalIndexPath(path, UICollectionElementCategory::cell);
        auto cell = view.dequeueReusableCellWithReuseIdentifier("Row", path);
        cell->setBackgroundColor(owner(owned->componentItem).color);
        return cell;
    }
    void prefetchItemsAtIndexPaths(UICollectionView&, const std::vector<IndexPath>&) override {}

    static Component& owner(const CompositeComponentItem& item) {
        return dynamic_cast<Component&>(*item.component);
    }
};

inline CompositeComponentItem itemOf(const Ref<Component>& component,
                                     std::optional<CGFloat> width = std::nullopt) {
    return {component, width};
}

inline Ref<CompositeCollectionViewCountData> countDataOf(std::vector<CompositeComponentGroup> groups) {
    return make<CompositeCollectionViewCountData>(std::move(groups));
}

/// A composite view 375 by 600 points on the screen, with its layout.
class CompositeTest : public support::ScreenTest {
protected:
    CompositeTest() {
        view->registerCell<UICollectionViewCell>("Row");
        root->addSubview(view);
    }

    /// Places `groups` in the composite view and lays it out.
    void show(std::vector<CompositeComponentGroup> groups) {
        layout->setCountData(countDataOf(std::move(groups)));
        view->reloadData();
        device.flush();
    }

    /// Puts the component's view, holding its collection view, hidden in the composite view, as the
    /// composite view's controller does.
    void contain(Component& component) {
        component.view()->addSubview(component.collectionView);
        component.view()->setHidden(true);
        view->addSubview(component.view());
    }

    const Ref<CompositeCollectionViewLayout> layout = make<CompositeCollectionViewLayout>();
    const Ref<CompositeCollectionView> view = make<CompositeCollectionView>(CGRect{0, 0, 375, 600}, layout);
};

} // namespace composite
