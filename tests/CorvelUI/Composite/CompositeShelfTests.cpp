/*
 * Checks that a paging shelf inside one component of a composite view takes sideways drags for
 * itself and leaves vertical ones to the composite. The component is the data source and delegate
 * of its own one-row table, while a separate model fills the shelf. The shelf, its layout and its
 * model are public, so the test can read the shelf's offset directly.
 */
#include "CorvelUI/Shelf/Shelf.h"

#include "Composite.h"

namespace composite {
namespace {

/// A component of one row that holds a paging shelf: five pages of two items, 300 wide with 20 between.
class ShelfRow : public ViewControllerCompositeComponent<>,
                 public UICollectionViewDataSource,
                 public UICollectionViewDelegateTableLayout {
public:
    static constexpr CGFloat height = 200;

    Ref<CompositeComponentCollectionView> compositeComponentCollectionView() const override { return view_; }
    long numberOfItemsInSection(UICollectionView&, long) override { return 1; }
    Ref<UICollectionViewCell> cellForItemAtIndexPath(UICollectionView& view, const IndexPath& path) override {
        auto cell = view.dequeueReusableCellWithReuseIdentifier("Shelf", path);
        // The one shelf is added to whichever cell is dequeued, which moves it out of any earlier
        // cell. Its scroll offset belongs to the shelf and so does not depend on the cell.
        cell->contentView().addSubview(shelf);
        shelf->setFrame({0, 0, 320, height});
        return cell;
    }
    CGFloat heightForRowAtIndexPath(UICollectionView&, UICollectionViewTableLayout&,
                                    const IndexPath&) override {
        return height;
    }
    CGFloat heightForHeaderInSection(UICollectionView&, UICollectionViewTableLayout&, long) override {
        return 0;
    }

    const Ref<ShelfCollectionViewLayout> layout = make<ShelfCollectionViewLayout>();
    const Ref<UICollectionView> shelf = make<UICollectionView>(CGRect{0, 0, 320, height}, layout);
    const Ref<shelf::Shelf> model = make<shelf::Shelf>();

protected:
    void init() override {
        ViewControllerCompositeComponent::init();
        view_->registerCell<UICollectionViewCell>("Shelf");
        // The cast names one base through which to get an owning pointer. Casting back down yields
        // a pointer that converts to both the data source and the delegate interface.
        const auto self = std::static_pointer_cast<ShelfRow>(retained(static_cast<UIViewController*>(this)));
        view_->setDataSource(self);
        view_->setDelegate(self);
        model->counts = {10};
        model->itemSize = {150, 160};
        model->grids[0] = {1, 2, {20, 0}};
        layout->setScrollStyle(ShelfCollectionViewLayout::ScrollStyle::paging);
        shelf->registerCell<shelf::Tile>("Tile");
        shelf->setDataSource(model);
        shelf->setDelegate(model);
    }
    void viewDidLoad() override {
        ViewControllerCompositeComponent::viewDidLoad();
        view()->addSubview(view_);
    }

private:
    const Ref<CompositeComponentCollectionView> view_ =
        make<CompositeComponentCollectionView>(CGRect{0, 0, 375, 600}, make<UICollectionViewTableLayout>());
};

class CompositeShelf : public CompositeTest {};

TEST_F(CompositeShelf, AHardFlingMovesAPagingShelfInAComponentByOnePage) {
    const auto row = make<ShelfRow>();
    const auto list = make<List>("A", std::vector<long>{20});
    show({{{{row, std::nullopt}}}, group({list})});
    // The drags below aim at the shelf's centre on screen, which means nothing until its cell has
    // been shown.
    ASSERT_EQ(row->shelf->window(), window.get());
    const CGFloat y = device.centerOf(*row->shelf).y;
    const CGFloat offsetBefore = compositeView().contentOffset().y;

    device.drag({300, y}, {20, y}, 0.05, HeadlessDevice::Release::whileMoving);
    device.settle();
    // One page step is two items of 150 and two gaps of 20, so 340, and the second fling ends at
    // 680. A drag of 280 in 0.05 seconds must not carry further.
    EXPECT_EQ(row->shelf->contentOffset().x, 340);
    // Sideways: the composite view stays where it was.
    EXPECT_EQ(compositeView().contentOffset().y, offsetBefore);
    device.drag({300, y}, {20, y}, 0.05, HeadlessDevice::Release::whileMoving);
    device.settle();
    EXPECT_EQ(row->shelf->contentOffset().x, 680);

    // Up and down, the shelf scrolls with the rest as one.
    device.drag({187, 700}, {187, 400}, 0.5);
    device.settle();
    // The finger travels 300 upwards. Only more than 200 of it is required, so the exact distance
    // stays open.
    EXPECT_GT(compositeView().contentOffset().y, offsetBefore + 200);
    EXPECT_EQ(row->shelf->contentOffset().x, 680);
}

} // namespace
} // namespace composite
