/*
 * Gives table tests a ready-made table whose rows are generated strings, served by one model
 * object that is both data source and delegate. A test first puts heights, swipe actions or
 * section header heights on the model, then calls show, which fills in the rows, connects the
 * model and lays out. From then on the table pulls counts, heights and views from the model, while
 * selections, moves and prefetches it reports pile up in the model's vectors for the test to
 * compare.
 */
#pragma once

#include "Platform/UI/Collections/UICollectionView.h"
#include "Platform/UI/Collections/UICollectionViewTableLayout.h"
#include "Platform/UI/Controls/UILabel.h"

#include "support/Screen.h"
#include "support/TitleRowCell.h"

#include <map>

namespace collections {

using namespace platform;

inline IndexPath row(long item, long section = 0) {
    return IndexPath::forItem(item, section);
}

/// A row that shows its title.
class TitleCell : public support::TitleRowCell {
public:
    using TitledRow::TitledRow;

    // Gains one entry per application, in order and with repeats, so it tells both how often
    // attributes arrived and of which class they were.
    std::vector<std::string> appliedClasses;

    void applyLayoutAttributes(const UICollectionViewLayoutAttributes& attributes) override {
        TitledRow::applyLayoutAttributes(attributes);
        appliedClasses.push_back(attributes.className());
    }
};

class TitleHeader : public UICollectionReusableView {
public:
    using UICollectionReusableView::UICollectionReusableView;
    Ref<UILabel> label = make<UILabel>();

protected:
    void init() override {
        UICollectionReusableView::init();
        setBackgroundColor(UIColor::withHex(0xf2f2f7));
        label->setFrame({16, 4, 300, 24});
        addSubview(label);
    }
};

/// Titles in sections, with the heights and actions a test gives them, and a log of what it was told.
class Model : public Object,
              public UICollectionViewDataSource,
              public UICollectionViewDataSourcePrefetching,
              public UICollectionViewDelegateTableLayout {
public:
    std::vector<std::vector<std::string>> sections;
    // Holds only the exceptions: a row missing here is 44 points high, and a section missing from
    // headerHeights has a header height of 0.
    std::map<IndexPath, CGFloat> rowHeights;
    std::map<long, CGFloat> headerHeights;
    std::function<void(UICollectionView&, const IndexPath&)> duringRowHeight;
    std::vector<Ref<UISwipeAction>> swipeActions;

    int countRequests = 0;
    int cellRequests = 0;
    std::vector<IndexPath> selections, deselections, prefetches, cancelledPrefetches;
    std::vector<std::pair<IndexPath, IndexPath>> moves;

    // Replaces all sections and names each row by section and position: counts {3, 2} give "0.0",
    // "0.1", "0.2" and "1.0", "1.1". A title keeps its original name when its row moves, so it
    // shows where the row came from. The model returned is the one passed in.
    static Model& withRows(Model& model, std::vector<long> counts) {
        model.sections.clear();
        for (size_t section = 0; section < counts.size(); ++section) {
            model.sections.emplace_back();
            for (long row = 0; row < counts[section]; ++row)
                model.sections.back().push_back(std::to_string(section) + "." + std::to_string(row));
        }
        return model;
    }

    long numberOfSections(UICollectionView&) override { return static_cast<long>(sections.size()); }
    long numberOfItemsInSection(UICollectionView&, long section) override {
        ++countRequests;
        return static_cast<long>(sections[section].size());
    }
    Ref<UICollectionViewCell> cellForItemAtIndexPath(UICollectionView& view, const IndexPath& path) override {
        ++cellRequests;
        // The cast is unchecked. It holds because the fixture registers TitleCell under "Row";
        // another cell type under that identifier would make the label access undefined.
        auto cell =
            std::static_pointer_cast<TitleCell>(view.dequeueReusableCellWithReuseIdentifier("Row", path));
        cell->label->setText(sections[path.section()][path.item()]);
        return cell;
    }
    Ref<UICollectionReusableView> viewForSupplementaryElementOfKind(UICollectionView& view,
                                                                    const std::string& kind,
                                                                    const IndexPath& path) override {
        auto header = std::static_pointer_cast<TitleHeader>(
            view.dequeueReusableSupplementaryViewOfKind(kind, "Header", path));
        header->label->setText("Section " + std::to_string(path[0]));
        return header;
    }
    bool canMoveItemAtIndexPath(UICollectionView&, const IndexPath&) override { return true; }
    void moveItemAtIndexPath(UICollectionView&, const IndexPath& from, const IndexPath& to) override {
        moves.emplace_back(from, to);
        // The title is copied before the erase, which would leave a reference dangling. The
        // destination counts positions after the removal: moving row 1 to row 3 of "0.0" to "0.4"
        // first leaves "0.0", "0.2", "0.3", "0.4", then gives "0.0", "0.2", "0.3", "0.1", "0.4".
        auto title = sections[from.section()][from.item()];
        sections[from.section()].erase(sections[from.section()].begin() + from.item());
        sections[to.section()].insert(sections[to.section()].begin() + to.item(), title);
    }

    void prefetchItemsAtIndexPaths(UICollectionView&, const std::vector<IndexPath>& paths) override {
        prefetches.insert(prefetches.end(), paths.begin(), paths.end());
    }
    void cancelPrefetchingForItemsAtIndexPaths(UICollectionView&,
                                               const std::vector<IndexPath>& paths) override {
        cancelledPrefetches.insert(cancelledPrefetches.end(), paths.begin(), paths.end());
    }

    CGFloat heightForRowAtIndexPath(UICollectionView& view, UICollectionViewTableLayout&,
                                    const IndexPath& path) override {
        // Runs before the lookup, so a callback that edits rowHeights changes this very answer.
        // The test guards against an unset callback, since calling an empty std::function throws.
        if (duringRowHeight)
            duringRowHeight(view, path);
        const auto found = rowHeights.find(path);
        return found == rowHeights.end() ? 44 : found->second;
    }
    CGFloat heightForHeaderInSection(UICollectionView&, UICollectionViewTableLayout&, long section) override {
        const auto found = headerHeights.find(section);
        return found == headerHeights.end() ? 0 : found->second;
    }
    std::vector<Ref<UISwipeAction>> trailingSwipeActionsForRowAtIndexPath(UICollectionView&,
                                                                          UICollectionViewTableLayout&,
                                                                          const IndexPath&) override {
        return swipeActions;
    }
    void didSelectItemAtIndexPath(UICollectionView&, const IndexPath& path) override {
        selections.push_back(path);
    }
    void didDeselectItemAtIndexPath(UICollectionView&, const IndexPath& path) override {
        deselections.push_back(path);
    }
};

/// A table of 375 by 600 points under the top 100 points of the screen.
class TableTest : public support::ScreenTest {
protected:
    TableTest() {
        // Without automatic insets the content starts at the table's own top edge, so tests can
        // compute a screen position as 100 + content y - content offset.
        table->setContentInsetAdjustmentBehavior(UIScrollView::ContentInsetAdjustmentBehavior::never);
        table->setBackgroundColor(UIColor::white());
        table->registerCell<TitleCell>("Row");
        table->registerSupplementaryView<TitleHeader>(UICollectionElementKindSectionHeader, "Header");
    }

    // Model settings that affect the first layout, such as heights, must be made before this call,
    // because the flush at its end already lays out the rows.
    void show(std::vector<long> counts) {
        Model::withRows(*model, std::move(counts));
        table->setDataSource(model);
        table->setDelegate(model);
        root->addSubview(table);
        device.flush();
    }

    // Null when the table has no cell for the row, as for one scrolled out of view; the pointer
    // cast passes null through. Callers that dereference the result need a row that is on screen.
    Ref<TitleCell> cell(long row, long section = 0) const {
        return std::static_pointer_cast<TitleCell>(
            table->cellForItemAtIndexPath(IndexPath::forItem(row, section)));
    }
    std::string title(long row, long section = 0) const {
        const auto found = cell(row, section);
        return found ? found->label->text() : "(none)";
    }
    std::vector<IndexPath> visibleItems() const {
        auto paths = table->indexPathsForVisibleItems();
        // Sorted so that tests can list the expected rows in order without relying on the order in
        // which the table returns them.
        std::ranges::sort(paths);
        return paths;
    }

    // Must stay declared before the table, whose initializer uses it: members are initialized in
    // declaration order.
    const Ref<UICollectionViewTableLayout> layout = make<UICollectionViewTableLayout>();
    const Ref<UICollectionView> table = make<UICollectionView>(CGRect{0, 100, 375, 600}, layout);
    const Ref<Model> model = make<Model>();
};

} // namespace collections
