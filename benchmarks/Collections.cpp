/*
 * Times one frame of scrolling a table, once with 100 rows and once with 100,000, and reports the
 * long time over the short one as a figure. Both benchmarks run the same loop over the same
 * stretch of offsets, so the ratio shows how far the cost of a frame depends on the length of the
 * table. The table asks a single data source for sections, rows, headers and header heights, and
 * that source works its answers out from the row count and stores nothing per row.
 */
#include "Platform/Device/HeadlessDevice.h"
#include "Platform/UI/Application/UIWindow.h"
#include "Platform/UI/Collections/UICollectionView.h"
#include "Platform/UI/Collections/UICollectionViewTableCell.h"
#include "Platform/UI/Collections/UICollectionViewTableLayout.h"
#include "Platform/UI/Controllers/UIViewController.h"
#include "Platform/UI/Controls/UILabel.h"

#include "Figures.h"

#include <benchmark/benchmark.h>

#include <cmath>

namespace benchmarks {
namespace {

using namespace platform;

class TitleCell : public UICollectionViewTableCell {
public:
    Ref<UILabel> label = make<UILabel>(CGRect{16, 0, 300, 44});

protected:
    void init() override {
        UICollectionViewTableCell::init();
        contentView().addSubview(label);
    }
};

/// Rows of one height with a header over every thousand, to give the headers something to float over.
class Rows : public Object, public UICollectionViewDataSource, public UICollectionViewDelegateTableLayout {
public:
    explicit Rows(long count) : count_(count) {}

    long numberOfSections(UICollectionView&) override {
        // Rounds up, so that a part-filled last section still counts: 100 rows give (100 + 999) /
        // 1000 = 1 section, 100,000 rows give 100, and no rows give none.
        return (count_ + rowsPerSection - 1) / rowsPerSection;
    }
    long numberOfItemsInSection(UICollectionView&, long section) override {
        // The last section takes what is left: of 2500 rows, section 2 holds min(1000, 2500 -
        // 2000) = 500. The section must be below numberOfSections(), or the result is zero or
        // negative.
        return std::min(rowsPerSection, count_ - section * rowsPerSection);
    }
    Ref<UICollectionViewCell> cellForItemAtIndexPath(UICollectionView& view, const IndexPath& path) override {
        // The cast is unchecked; it holds because scrollTable() registers TitleCell under this
        // identifier.
        auto cell =
            std::static_pointer_cast<TitleCell>(view.dequeueReusableCellWithReuseIdentifier("Row", path));
        // The item counts within its section, so the titles start again at "Row 0" under each
        // header.
        cell->label->setText("Row " + std::to_string(path.item()));
        return cell;
    }
    Ref<UICollectionReusableView> viewForSupplementaryElementOfKind(UICollectionView& view,
                                                                    const std::string& kind,
                                                                    const IndexPath& path) override {
        return view.dequeueReusableSupplementaryViewOfKind(kind, "Header", path);
    }
    CGFloat heightForHeaderInSection(UICollectionView&, UICollectionViewTableLayout&, long) override {
        return 28;
    }

private:
    static constexpr long rowsPerSection = 1000;
    long count_;
};

/// One frame of scrolling a table of `count` rows: the offset moves, the rows are laid out, and the screen is
/// composited. The same stretch of the table is scrolled whatever its length.
void scrollTable(benchmark::State& state, long count) {
    HeadlessDevice device;
    const auto window = make<UIWindow>();
    const auto controller = make<UIViewController>();
    window->setRootViewController(controller);
    window->makeKeyAndVisible();
    const auto table =
        make<UICollectionView>(controller->view()->bounds(), make<UICollectionViewTableLayout>());
    // The identifiers here must be the ones that Rows dequeues with.
    table->registerCell<TitleCell>("Row");
    table->registerSupplementaryView<UICollectionReusableView>(UICollectionElementKindSectionHeader,
                                                               "Header");
    const auto rows = make<Rows>(count);
    table->setDataSource(rows);
    table->setDelegate(rows);
    controller->view()->addSubview(table);
    // The first layout of the table is done here, so that the timed loop holds scrolling alone.
    device.flush();
    constexpr CGFloat step = 37, stretch = 3000;
    CGFloat offset = 0;
    for (auto _ : state) {
        // The offset stays below the stretch: after 81 steps it is 2997, and the next is 3034 -
        // 3000 = 34, so the second pass stops at other offsets than the first.
        offset = std::fmod(offset + step, stretch);
        table->setContentOffset({0, offset});
        device.flush();
    }
}
void ScrollShortTable(benchmark::State& state) {
    scrollTable(state, 100);
}
BENCHMARK(ScrollShortTable)->Unit(benchmark::kMicrosecond);

void ScrollLongTable(benchmark::State& state) {
    scrollTable(state, 100'000);
}
BENCHMARK(ScrollLongTable)->Unit(benchmark::kMicrosecond);

// Needs both benchmarks to have run: if a filter leaves one out, its time is not a number and
// neither is the ratio.
const Figure scrollGrowth("scroll-growth",
                          [] { return seconds("ScrollLongTable") / seconds("ScrollShortTable"); });

} // namespace
} // namespace benchmarks
