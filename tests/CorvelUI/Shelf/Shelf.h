/*
 * Gives the shelf tests a collection view whose contents come from plain fields. A test changes
 * the fields of Shelf, calls reload and reads the frames back from the layout, which asks Shelf
 * for counts, grids, sizes, headers and insets during its pass. Tile keeps the row position it was
 * last given, so a test can see what reached the cell as well as what the layout computed. Changes
 * to the fields have no effect on the frames until the next layout pass.
 */
#pragma once

#include "CorvelUI/Components/Shelf/ShelfCollectionViewLayout.h"

#include "support/Screen.h"

#include <map>

namespace shelf {

using namespace platform;
using corvel::ShelfCollectionViewDelegate;
using corvel::ShelfCollectionViewLayout;
using corvel::ShelfGridMetrics;

// The item comes before the section: item(3, 1) is the fourth item of the second section.
inline IndexPath item(long item, long section = 0) {
    return IndexPath::forItem(item, section);
}

/// A cell filled with one colour.
class Tile : public UICollectionViewCell {
public:
    using UICollectionViewCell::UICollectionViewCell;
    ShelfCollectionViewLayout::RowPosition rowPosition = ShelfCollectionViewLayout::RowPosition::middle;

    // The cast is to a reference, so attributes of another type throw std::bad_cast. A Tile
    // therefore works only under a layout that makes the shelf's own attributes.
    void applyLayoutAttributes(const UICollectionViewLayoutAttributes& attributes) override {
        UICollectionViewCell::applyLayoutAttributes(attributes);
        rowPosition =
            dynamic_cast<const ShelfCollectionViewLayout::LayoutAttributes&>(attributes).rowPosition;
    }
};

/// Sections of coloured items, with the grids, sizes and headers a test gives them.
class Shelf : public Object, public UICollectionViewDataSource, public ShelfCollectionViewDelegate {
public:
    // One entry for each section, holding its number of items. An empty vector means no sections,
    // and a 0 is a section without items.
    std::vector<long> counts{4};
    // Sections without an entry take the delegate's default grid.
    std::map<long, ShelfGridMetrics> grids;
    CGSize itemSize{140, 60};
    std::vector<CGSize> globalHeaders;
    // Header sizes keyed by section, in order from the top. A missing section has no scrolling
    // headers.
    std::map<long, std::vector<CGSize>> scrollingHeaders;
    UIEdgeInsets insets;
    int sizeRequests = 0;

    // The section shifts the palette, so item 0 of section 1 has the colour of item 1 of section
    // 0. The six colours repeat: item 7 of section 0 gets entry 1. It is static so that tests can
    // compare a drawn pixel with the colour meant for an index path.
    static UIColor colorOf(const IndexPath& indexPath) {
        static const std::vector<UIColor> palette{
            {0.91, 0.30, 0.24, 1}, {0.95, 0.61, 0.07, 1}, {0.18, 0.80, 0.44, 1},
            {0.20, 0.60, 0.86, 1}, {0.61, 0.35, 0.71, 1}, {0.10, 0.74, 0.61, 1},
        };
        return palette[static_cast<size_t>(indexPath.item() + indexPath.section()) % palette.size()];
    }

    long numberOfSections(UICollectionView&) override { return static_cast<long>(counts.size()); }
    long numberOfItemsInSection(UICollectionView&, long section) override { return counts.at(section); }
    Ref<UICollectionViewCell> cellForItemAtIndexPath(UICollectionView& view,
                                                     const IndexPath& indexPath) override {
        auto cell = view.dequeueReusableCellWithReuseIdentifier("Tile", indexPath);
        cell->setBackgroundColor(colorOf(indexPath));
        return cell;
    }
    Ref<UICollectionReusableView> viewForSupplementaryElementOfKind(UICollectionView& view,
                                                                    const std::string& kind,
                                                                    const IndexPath& indexPath) override {
        // The kind doubles as reuse identifier, which matches the registrations in the ShelfTest
        // constructor.
        auto header = view.dequeueReusableSupplementaryViewOfKind(kind, kind, indexPath);
        header->setBackgroundColor(kind == ShelfCollectionViewLayout::Supplementary::globalHeaderKind
                                       ? UIColor{0.2, 0.2, 0.2, 1}
                                       : UIColor{0.6, 0.6, 0.6, 1});
        return header;
    }

    CGSize sizeForItemAtIndexPath(UICollectionView&, ShelfCollectionViewLayout&, const IndexPath&) override {
        ++sizeRequests;
        return itemSize;
    }
    ShelfGridMetrics gridMetricsForSection(UICollectionView& view, ShelfCollectionViewLayout& layout,
                                           long section) override {
        const auto grid = grids.find(section);
        // The base class is named in the call, so its default runs and not this override again.
        return grid != grids.end()
                   ? grid->second
                   : ShelfCollectionViewDelegate::gridMetricsForSection(view, layout, section);
    }
    long numberOfGlobalHeaders(UICollectionView&, ShelfCollectionViewLayout&) override {
        return static_cast<long>(globalHeaders.size());
    }
    CGSize sizeForGlobalHeaderAtIndex(UICollectionView&, ShelfCollectionViewLayout&, long index) override {
        return globalHeaders.at(static_cast<size_t>(index));
    }
    long numberOfScrollingHeadersInSection(UICollectionView&, ShelfCollectionViewLayout&,
                                           long section) override {
        const auto headers = scrollingHeaders.find(section);
        return headers == scrollingHeaders.end() ? 0 : static_cast<long>(headers->second.size());
    }
    CGSize sizeForScrollingHeaderAtIndexPath(UICollectionView&, ShelfCollectionViewLayout&,
                                             const IndexPath& indexPath) override {
        // Both lookups throw when out of range, so a request beyond the counts given above fails
        // loudly.
        return scrollingHeaders.at(indexPath.section()).at(static_cast<size_t>(indexPath.item()));
    }
    UIEdgeInsets contentInsetsForShelf(UICollectionView&, ShelfCollectionViewLayout&) override {
        return insets;
    }
};

/// A shelf of 320 by 200 points near the top of the screen.
class ShelfTest : public support::ScreenTest {
protected:
    ShelfTest() {
        view->registerCell<Tile>("Tile");
        // Registration has to precede the first reload, since dequeuing needs it. Cells use the
        // identifier "Tile" that Shelf asks for.
        for (const auto& kind : {ShelfCollectionViewLayout::Supplementary::globalHeaderKind,
                                 ShelfCollectionViewLayout::Supplementary::scrollingHeaderKind})
            view->registerSupplementaryView<UICollectionReusableView>(kind, kind);
        view->setDataSource(model);
        view->setDelegate(model);
        root->addSubview(view);
    }

    /// Lays the shelf out with what the model holds now.
    void reload() {
        // reloadData makes the view take the new counts, and the flush runs the layout pass. Until
        // the flush the layout still answers with the old frames.
        view->reloadData();
        device.flush();
    }

    // Needs a reload first and an item that exists: the layout returns null otherwise, and the
    // result is used unchecked.
    CGRect frameOf(const IndexPath& indexPath) {
        return layout->layoutAttributesForItemAtIndexPath(indexPath)->frame;
    }

    // Members are initialized in the order of declaration, so the layout must stand before the
    // view that is made with it.
    const Ref<ShelfCollectionViewLayout> layout = make<ShelfCollectionViewLayout>();
    const Ref<UICollectionView> view = make<UICollectionView>(CGRect{0, 100, 320, 200}, layout);
    const Ref<Shelf> model = make<Shelf>();
};

} // namespace shelf
