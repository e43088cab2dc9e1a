/*
 * Provides a list component made of real table rows and a test base that shows such lists in a
 * composite view controller on a screen. A List creates its titles up front, serves them as data
 * source of its own collection view and records selections, moves, prefetches and containment
 * calls for tests to read. CompositeTest puts the controller in the window, show hands it the
 * groups and lets the device settle, and visibleTitles reads the rows back from the composite
 * view. A title begins with its list's name, so titles alone tell which component a row came from.
 */
#pragma once

#include "CorvelUI/Components/CompositeCollectionView/CompositeCollectionView.h"
#include "CorvelUI/Components/CompositeCollectionView/CompositeCollectionViewAwareTableCell.h"
#include "CorvelUI/Components/CompositeCollectionView/CompositeCollectionViewController.h"
#include "CorvelUI/Components/CompositeCollectionView/CompositeComponentCollectionView.h"
#include "Platform/UI/Collections/UICollectionViewTableLayout.h"

#include "support/Screen.h"
#include "support/TitleRowCell.h"

namespace composite {

using namespace corvel;

// The item comes first and the section second, the other way round from List::title: item(2, 1) is
// the row whose title ends in "1.2".
inline IndexPath item(long item, long section = 0) {
    return IndexPath::forItem(item, section);
}

/// A row that shows its title and says which component made it. Like the app's rows, it knows the
/// composite view it may be shown in.
class RowCell : public support::TitledRow<CompositeCollectionViewAwareTableCell> {
public:
    using TitledRow::TitledRow;
    // Written each time a list fills the cell, so on a reused cell it names the latest list.
    std::string maker;
};

/// A list of titled rows in sections, as a component: a view controller whose own collection view lays the
/// rows out as a table. Every list registers its cells under the same identifier. Writes down what it hears.
class List : public ViewControllerCompositeComponent<>,
             public UICollectionViewDataSource,
             public UICollectionViewDataSourcePrefetching,
             public UICollectionViewDelegateTableLayout {
public:
    // counts holds one number of rows per section. List("A") has one section with "A 0.0", "A 0.1"
    // and "A 0.2", and {3, 1} would add a second section with "A 1.0". title reads the member
    // name, as the parameter of that name has been moved from by the time the body runs.
    explicit List(std::string name, std::vector<long> counts = {3}) : name(std::move(name)) {
        for (size_t section = 0; section < counts.size(); ++section) {
            sections.emplace_back();
            for (long row = 0; row < counts[section]; ++row)
                sections.back().push_back(title(static_cast<long>(section), row));
        }
    }

    std::string title(long section, long row) const {
        return name + " " + std::to_string(section) + "." + std::to_string(row);
    }

    std::string name;
    // The current order of the rows. Titles are made once and travel with their row, so "A 0.2" at
    // the top of section 0 shows that it was moved there.
    std::vector<std::vector<std::string>> sections;
    CGFloat rowHeight = 44;
    std::vector<IndexPath> selections, prefetches;
    std::vector<std::pair<IndexPath, IndexPath>> moves;
    std::vector<std::string> containment;

    Ref<CompositeComponentCollectionView> compositeComponentCollectionView() const override { return view_; }

    long numberOfSections(UICollectionView&) override { return static_cast<long>(sections.size()); }
    long numberOfItemsInSection(UICollectionView&, long section) override {
        return static_cast<long>(sections.at(static_cast<size_t>(section)).size());
    }
    Ref<UICollectionViewCell> cellForItemAtIndexPath(UICollectionView& view, const IndexPath& path) override {
        // The cast is not checked, so whatever is registered under "Row" must be a RowCell.
        auto cell =
            std::static_pointer_cast<RowCell>(view.dequeueReusableCellWithReuseIdentifier("Row", path));
        // Paths are in the list's own numbering. at throws for a row the list does not have, so a
        // composite path that arrives untranslated and out of range fails here at once.
        cell->label->setText(
            sections.at(static_cast<size_t>(path.section())).at(static_cast<size_t>(path.item())));
        cell->maker = name;
        cell->setShowsReorderControl(true);
        return cell;
    }
    bool canMoveItemAtIndexPath(UICollectionView&, const IndexPath&) override { return true; }
    void moveItemAtIndexPath(UICollectionView&, const IndexPath& from, const IndexPath& to) override {
        moves.emplace_back(from, to);
        // Copied before the erase destroys the original. The target position counts after the
        // removal: taking item 0 out of 0, 1, 2, 3 leaves 1, 2, 3, and inserting it at 2 gives 1,
        // 2, 0, 3. Within one section source and target are the same vector, so the erase must
        // come first.
        auto moved = sections[static_cast<size_t>(from.section())][static_cast<size_t>(from.item())];
        auto& source = sections[static_cast<size_t>(from.section())];
        source.erase(source.begin() + from.item());
        auto& target = sections[static_cast<size_t>(to.section())];
        target.insert(target.begin() + to.item(), std::move(moved));
    }
    void prefetchItemsAtIndexPaths(UICollectionView& view, const std::vector<IndexPath>& paths) override {
        // The list must be given its own collection view here, although its rows appear in the
        // composite view.
        EXPECT_EQ(&view, view_.get());
        prefetches.insert(prefetches.end(), paths.begin(), paths.end());
    }
    void didSelectItemAtIndexPath(UICollectionView& view, const IndexPath& path) override {
        EXPECT_EQ(&view, view_.get());
        selections.push_back(path);
    }
    CGFloat heightForRowAtIndexPath(UICollectionView&, UICollectionViewTableLayout&,
                                    const IndexPath&) override {
        return rowHeight;
    }
    CGFloat heightForHeaderInSection(UICollectionView&, UICollectionViewTableLayout&, long) override {
        return 0;
    }

    // A null parent means the list is being taken out. Both hooks write to one vector, which
    // therefore shows their order too.
    void willMoveToParentViewController(UIViewController* parent) override {
        containment.push_back(parent ? "will join" : "will leave");
    }
    void didMoveToParentViewController(UIViewController* parent) override {
        containment.push_back(parent ? "joined" : "left");
    }

protected:
    void init() override {
        ViewControllerCompositeComponent::init();
        view_->registerCell<RowCell>("Row");
        // The first cast picks one of the list's several bases for retained. The result is cast
        // back to List because the roles set below belong to its other bases.
        const Ref<List> self = std::static_pointer_cast<List>(retained(static_cast<UIViewController*>(this)));
        view_->setDataSource(self);
        view_->setDelegate(self);
        view_->setPrefetchDataSource(self);
    }
    void viewDidLoad() override {
        ViewControllerCompositeComponent::viewDidLoad();
        // view_ is created together with the list, before this view is loaded, so its first size
        // of 375 by 600 is replaced here. The mask then lets it follow the controller's view.
        view_->setFrame(view()->bounds());
        view_->setAutoresizingMask(UIViewAutoresizing::flexibleSize);
        view()->addSubview(view_);
    }

private:
    const Ref<CompositeComponentCollectionView> view_ =
        make<CompositeComponentCollectionView>(CGRect{0, 0, 375, 600}, make<UICollectionViewTableLayout>());
};

/// A composite view controller on the screen of a phone, showing what a test gives it.
class CompositeTest : public support::ScreenTest {
protected:
    // controller is declared further down, but its initialiser runs before this body, so it can be
    // used here.
    CompositeTest() { window->setRootViewController(controller); }

    // Tests look at the screen right after this call, so pending layout is settled here and not in
    // each test.
    void show(std::vector<CompositeComponentGroup> groups) {
        controller->setComponentGroups(std::move(groups));
        device.settle();
    }

    static CompositeComponentGroup group(std::vector<Ref<List>> lists) {
        CompositeComponentGroup group;
        for (const auto& list : lists)
            group.items.push_back({list, std::nullopt});
        return group;
    }

    CompositeCollectionView& compositeView() const { return *controller->collectionView(); }

    /// The titles of the rows on screen, top to bottom, with the component that made each.
    std::vector<std::string> visibleTitles() const {
        std::vector<std::pair<CGFloat, std::string>> rows;
        for (const auto& cell : compositeView().visibleCells()) {
            // Relies on every visible cell being a RowCell, so the groups shown must hold lists
            // when this is used.
            const auto& row = static_cast<const RowCell&>(*cell);
            // Cells that are hidden or lie outside the bounds are dropped, even if the view still
            // lists them among its visible cells.
            if (!row.isHidden() && row.frame().intersects(compositeView().bounds()))
                rows.emplace_back(row.frame().minY(), row.label->text());
        }
        // Pairs sort by top edge and then by title, so rows at the same height come out in title
        // order, not from left to right.
        std::ranges::sort(rows);
        std::vector<std::string> titles;
        for (const auto& [y, title] : rows)
            titles.push_back(title);
        return titles;
    }

    const Ref<CompositeCollectionViewController> controller = make<CompositeCollectionViewController>();
};

} // namespace composite
