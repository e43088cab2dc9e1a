#pragma once

#include "CorvelUI/Components/BrowseCollectionViewNoContentManaging.h"
#include "CorvelUI/Components/CompositeCollectionView/CompositeCollectionComponent.h"
#include "CorvelUI/Components/CompositeCollectionView/CompositeComponentCollectionView.h"
#include "CorvelUI/Components/Shelf/ShelfCollectionViewLayout.h"
#include "CorvelUI/Components/Text/TextDrawingCache.h"
#include "Platform/UI/Collections/UICollectionViewTableLayout.h"

namespace example {
using namespace corvel;

/// A titled row of a browse list: a title over a line of detail, beside the show's cover when it has one.
struct BrowseRow {
    std::string title;
    std::string detail;
    std::string cover;
};

/// A component of the Browse tab: a view controller whose own collection view lays its rows out as a table
/// under a heading. Tapping a row selects it.
class BrowseList : public ViewControllerCompositeComponent<>,
                   public UICollectionViewDataSource,
                   public UICollectionViewDelegateTableLayout {
public:
    BrowseList(std::string heading, std::vector<BrowseRow> rows);

    const std::vector<BrowseRow>& rows() const { return rows_; }
    /// Puts the rows in a new order, as one animated change of the list.
    void setRows(std::vector<BrowseRow> rows);
    const std::vector<IndexPath>& selections() const { return selections_; }

    Ref<CompositeComponentCollectionView> compositeComponentCollectionView() const override { return view_; }

    long numberOfSections(UICollectionView&) override { return 1; }
    long numberOfItemsInSection(UICollectionView&, long) override { return static_cast<long>(rows_.size()); }
    Ref<UICollectionViewCell> cellForItemAtIndexPath(UICollectionView& view,
                                                     const IndexPath& indexPath) override;
    Ref<UICollectionReusableView> viewForSupplementaryElementOfKind(UICollectionView& view,
                                                                    const std::string& kind,
                                                                    const IndexPath& indexPath) override;
    void didSelectItemAtIndexPath(UICollectionView& view, const IndexPath& indexPath) override;
    CGFloat heightForRowAtIndexPath(UICollectionView&, UICollectionViewTableLayout&,
                                    const IndexPath&) override;
    CGFloat heightForHeaderInSection(UICollectionView&, UICollectionViewTableLayout&, long) override;

protected:
    void init() override;
    void viewDidLoad() override;

private:
    const std::string heading_;
    std::vector<BrowseRow> rows_;
    std::vector<IndexPath> selections_;
    const Ref<CompositeComponentCollectionView> view_;
    const Ref<Text::Drawing::Cache> textDrawingCache_ = make<Text::Drawing::Cache>();
};

/// A component with nothing in it yet, which says so.
class BrowseEmptyList : public BrowseList, public _BrowseCollectionViewNoContentManaging {
public:
    BrowseEmptyList(std::string heading, std::string message);

    Ref<UIView> noContentView() const override { return noContentView_; }

private:
    Ref<UIView> noContentView_;
};

/// Covers of shows, two to a page, on a shelf that pages sideways: a component of one row that holds the
/// shelf's own collection view.
class BrowseShelf : public ViewControllerCompositeComponent<>,
                    public UICollectionViewDataSource,
                    public UICollectionViewDelegateTableLayout {
public:
    struct Cover {
        std::string title;
        UIColor color;
    };

    explicit BrowseShelf(std::vector<Cover> covers);

    /// The collection view inside the row, once it is on screen.
    UICollectionView* shelfView() const;

    Ref<CompositeComponentCollectionView> compositeComponentCollectionView() const override { return view_; }

    long numberOfSections(UICollectionView&) override { return 1; }
    long numberOfItemsInSection(UICollectionView&, long) override { return 1; }
    Ref<UICollectionViewCell> cellForItemAtIndexPath(UICollectionView& view,
                                                     const IndexPath& indexPath) override;
    CGFloat heightForRowAtIndexPath(UICollectionView&, UICollectionViewTableLayout&,
                                    const IndexPath&) override;
    CGFloat heightForHeaderInSection(UICollectionView&, UICollectionViewTableLayout&, long) override {
        return 0;
    }

    static constexpr CGFloat height = 220;

protected:
    void init() override;
    void viewDidLoad() override;

private:
    class Model;

    const Ref<Model> model_;
    const Ref<CompositeComponentCollectionView> view_;
    WeakRef<UICollectionViewCell> row_;
};

} // namespace example
