/*
 * Supplies the parts of a browse screen: a list of song rows under a heading, an empty list with a
 * message, and a shelf of covers that scrolls sideways. Each component owns a collection view,
 * registers its cells and makes itself the data source and delegate in init(), and lays that view
 * over its controller's view in viewDidLoad(). The table then calls back for cells, headers and
 * heights. The shelf has a second collection view inside its row, and a separate model shared by
 * reference serves that one.
 */
#include "BrowseComponents.h"

#include "CorvelUI/Components/Cells/SongCell.h"
#include "CorvelUI/Utilities/Views/LayoutInsets.h"
#include "Platform/UI/Application/UIScreen.h"
#include "Platform/UI/Controls/UILabel.h"

#include "ExamplePlayer.h"

namespace example {
namespace {

constexpr CGFloat headingHeight = 44;
const std::string headingIdentifier = "Heading";

/// The side margins of a view: what it inherits, else the example's narrowest.
UIEdgeInsets sideMargins(const UIView& view) {
    // Each side is judged by itself: an inherited left of 0 and right of 32 give 20 and 32. Top
    // and bottom are zero, as just the sides are wanted.
    const UIEdgeInsets inherited = sorvane_inheritedLayoutInsets(view);
    return {0, inherited.left > 0 ? inherited.left : 20, 0, inherited.right > 0 ? inherited.right : 20};
}

class HeadingView : public UICollectionReusableView {
public:
    void show(const std::string& text) { label_->setText(text); }

protected:
    void init() override {
        UICollectionReusableView::init();
        setBackgroundColor(UIColor::white());
        label_->setFont(UIFont::systemFont(22, UIFontWeight::bold));
        addSubview(label_);
    }
    void layoutSubviews() override {
        UICollectionReusableView::layoutSubviews();
        const UIEdgeInsets margins = sideMargins(*this);
        // The width is held at zero or more, since a view not yet given a size would otherwise
        // give 0 - 20 - 20 = -40. The label ends at 12 + 28 = 40, which leaves 4 free under it in
        // a heading 44 high.
        label_->setFrame(
            {margins.left, 12, std::max<CGFloat>(0, bounds().width() - margins.left - margins.right), 28});
    }
    // The margins are read during layout, so a change has to ask for a new one, or the heading
    // would stay at its old margins.
    void sorvane_inheritedLayoutInsetsDidChange() override { setNeedsLayout(); }

private:
    const Ref<UILabel> label_ = make<UILabel>();
};

/// What an empty list shows under its heading.
class NoContentView : public UIView {
public:
    // The message is kept here and reaches the label in init().
    explicit NoContentView(std::string message) : message_(std::move(message)) {}

    // Takes the width it is offered and a fixed height. The label fills the upper 60, which leaves
    // 28 clear below the message.
    CGSize sizeThatFits(CGSize size) const override { return {size.width, 88}; }

protected:
    void init() override {
        UIView::init();
        label_->setText(message_);
        label_->setTextColor(UIColor::systemGray());
        label_->setTextAlignment(NSTextAlignment::center);
        addSubview(label_);
    }
    void layoutSubviews() override {
        UIView::layoutSubviews();
        // Takes 20 off each side: in a view 375 wide the label starts at 20 and is 335 wide.
        label_->setFrame(CGRect{0, 0, bounds().width(), 60}.insetBy(20, 0));
    }

private:
    const std::string message_;
    const Ref<UILabel> label_ = make<UILabel>();
};

Ref<CompositeComponentCollectionView> makeComponentView() {
    // This frame lasts until fillWithComponentView() gives the view that of its root.
    const auto view =
        make<CompositeComponentCollectionView>(CGRect{0, 0, 375, 600}, make<UICollectionViewTableLayout>());
    // The composite view keeps clear of the bars; the component's own view, never on screen itself, must not
    // do so a second time, or its headers would float below where they belong.
    view->setContentInsetAdjustmentBehavior(UIScrollView::ContentInsetAdjustmentBehavior::never);
    return view;
}

/// Makes `component` the data source and delegate of its own collection view.
template <typename Component>
void serveComponentView(Component& component, CompositeComponentCollectionView& view) {
    // The view takes shared references, while the component is at hand as a plain one: retained()
    // supplies a reference to its controller base, and the cast leads back to the component's own
    // type. Both callers do this from init(), once the constructor is done.
    const auto self =
        std::static_pointer_cast<Component>(retained(static_cast<UIViewController*>(&component)));
    view.setDataSource(self);
    view.setDelegate(self);
}

/// Puts the component's collection view over the whole of its controller's view, growing with it.
void fillWithComponentView(UIView& root, const Ref<CompositeComponentCollectionView>& view) {
    view->setFrame(root.bounds());
    view->setAutoresizingMask(UIViewAutoresizing::flexibleSize);
    root.addSubview(view);
}

} // namespace

// MARK: Lists

BrowseList::BrowseList(std::string heading, std::vector<BrowseRow> rows)
    : heading_(std::move(heading)), rows_(std::move(rows)), view_(makeComponentView()) {}

void BrowseList::init() {
    ViewControllerCompositeComponent::init();
    // Set before any cell is given the cache.
    textDrawingCache_->setDisplayScale(UIScreen::main().scale());
    view_->registerCell<SongCell>(SongCell::reuseIdentifier());
    // The identifiers must match those used for dequeuing below, where the casts to SongCell and
    // HeadingView rely on these registrations.
    view_->registerSupplementaryView<HeadingView>(UICollectionElementKindSectionHeader, headingIdentifier);
    serveComponentView(*this, *view_);
}

void BrowseList::viewDidLoad() {
    ViewControllerCompositeComponent::viewDidLoad();
    fillWithComponentView(*view(), view_);
}

// Reorders the rows. Rows are matched by title and the table is told of moves alone, so the new
// list must hold the same titles as the old, each of them once. From A, B, C to C, A, B the moves
// are 2 to 0, 0 to 1 and 1 to 2.
void BrowseList::setRows(std::vector<BrowseRow> rows) {
    // Each row moves from where it was to where it now belongs.
    std::vector<std::pair<long, long>> moves;
    // Done before the update, as it compares the new rows with the old ones that the update
    // replaces.
    for (size_t to = 0; to < rows.size(); ++to)
        for (size_t from = 0; from < rows_.size(); ++from)
            if (rows_[from].title == rows[to].title)
                moves.emplace_back(static_cast<long>(from), static_cast<long>(to));
    // The rows change inside the block, together with the moves that describe the change, so that
    // the table and its data source agree both before and after the update.
    view_->performBatchUpdates([&] {
        rows_ = std::move(rows);
        for (const auto& [from, to] : moves)
            if (from != to)
                view_->moveItemAtIndexPath(IndexPath::forItem(from, 0), IndexPath::forItem(to, 0));
    });
}

Ref<UICollectionViewCell> BrowseList::cellForItemAtIndexPath(UICollectionView& view,
                                                             const IndexPath& indexPath) {
    auto cell = std::static_pointer_cast<SongCell>(
        view.dequeueReusableCellWithReuseIdentifier(SongCell::reuseIdentifier(), indexPath));
    // An index outside the rows makes at() throw, where plain indexing would read beyond the end.
    const BrowseRow& row = rows_.at(static_cast<size_t>(indexPath.item()));
    cell->setTextDrawingCache(textDrawingCache_);
    cell->setTitle(row.title);
    cell->setArtistName(row.detail);
    // A row without a cover sets null explicitly, since a reused cell may still hold the cover of
    // another row.
    cell->setLockupArtworkCatalog(row.cover.empty() ? nullptr : coverCatalog(row.cover));
    return cell;
}

Ref<UICollectionReusableView> BrowseList::viewForSupplementaryElementOfKind(UICollectionView& view,
                                                                            const std::string& kind,
                                                                            const IndexPath& indexPath) {
    auto heading = std::static_pointer_cast<HeadingView>(
        view.dequeueReusableSupplementaryViewOfKind(kind, headingIdentifier, indexPath));
    heading->show(heading_);
    return heading;
}

void BrowseList::didSelectItemAtIndexPath(UICollectionView&, const IndexPath& indexPath) {
    // Selecting a row does nothing but record it, in order and with repeats.
    selections_.push_back(indexPath);
}

CGFloat BrowseList::heightForRowAtIndexPath(UICollectionView& view, UICollectionViewTableLayout&,
                                            const IndexPath&) {
    return SongCell::defaultSize(view.traitCollection(), view.bounds().size).height;
}

CGFloat BrowseList::heightForHeaderInSection(UICollectionView&, UICollectionViewTableLayout&, long) {
    // The same for each section, and the height that HeadingView places its label for.
    return headingHeight;
}

// The base class gets no rows, just the heading; the message lives in a view of its own.
BrowseEmptyList::BrowseEmptyList(std::string heading, std::string message)
    : BrowseList(std::move(heading), {}), noContentView_(make<NoContentView>(std::move(message))) {}

// MARK: The shelf

class BrowseShelf::Model : public Object,
                           public UICollectionViewDataSource,
                           public ShelfCollectionViewDelegate {
public:
    explicit Model(std::vector<Cover> covers) : covers(std::move(covers)) {}

    std::vector<Cover> covers;

    long numberOfItemsInSection(UICollectionView&, long) override { return static_cast<long>(covers.size()); }
    Ref<UICollectionViewCell> cellForItemAtIndexPath(UICollectionView& view,
                                                     const IndexPath& indexPath) override {
        auto cell = view.dequeueReusableCellWithReuseIdentifier("Cover", indexPath);
        // Throws for an index beyond the covers.
        const Cover& cover = covers.at(static_cast<size_t>(indexPath.item()));
        cell->contentView().setBackgroundColor(cover.color);
        // Finds the label by the tag that CoverCell::init() gives it. The result is used
        // unchecked, so the tag and the class registered as "Cover" must stay in step with this
        // line.
        static_cast<UILabel*>(cell->contentView().viewWithTag(1))->setText(cover.title);
        return cell;
    }
    CGSize sizeForItemAtIndexPath(UICollectionView& view, ShelfCollectionViewLayout& layout,
                                  const IndexPath&) override {
        // Two covers to a page, between the margins.
        const UIEdgeInsets insets = layout.shelfInsets();
        // In a view 375 wide with insets of 20 at each side, (375 - 40 - 12) / 2 = 161.5, which is
        // rounded down to 161 so that two covers and their gap never exceed the page.
        const CGFloat width = (view.bounds().width() - insets.left - insets.right - spacing) / 2;
        // The 40 is the 20 above and the 20 below from contentInsetsForShelf(); change them
        // together.
        return {std::floor(width), height - 40};
    }
    ShelfGridMetrics gridMetricsForSection(UICollectionView&, ShelfCollectionViewLayout&, long) override {
        // The gap must be the one that the width above allows for, or two covers would no longer
        // fill a page.
        return {.rowCount = 1, .columnCount = 2, .interItemOffset = {spacing, 0}};
    }
    UIEdgeInsets contentInsetsForShelf(UICollectionView&, ShelfCollectionViewLayout&) override {
        return {20, 0, 20, 0};
    }

    static constexpr CGFloat spacing = 12;
};

namespace {

class CoverCell : public UICollectionViewCell {
protected:
    void init() override {
        UICollectionViewCell::init();
        contentView().layer().setCornerRadius(12);
        // Cuts the subviews to the rounded corners as well.
        contentView().setClipsToBounds(true);
        const auto label = make<UILabel>();
        // The tag by which the model and layoutSubviews() find this label.
        label->setTag(1);
        label->setFont(UIFont::systemFont(20, UIFontWeight::bold));
        label->setTextColor(UIColor::white());
        // Zero sets no limit, so that a long title wraps onto as many lines as it needs.
        label->setNumberOfLines(0);
        contentView().addSubview(label);
    }
    void layoutSubviews() override {
        UICollectionViewCell::layoutSubviews();
        // The title sits at the bottom of the cover, as on a printed sleeve.
        UIView* label = contentView().viewWithTag(1);
        // The title is measured at the width it will get, 14 in from each side, and then placed by
        // its height: on a cover 160 high, a title of 48 starts at 160 - 14 - 48 = 98.
        const CGSize fitted = label->sizeThatFits({bounds().width() - 28, bounds().height()});
        label->setFrame({14, bounds().height() - 14 - fitted.height, bounds().width() - 28, fitted.height});
    }
};

/// The one row of the shelf component: a sideways collection view of covers.
class ShelfRowCell : public UICollectionViewCell {
public:
    // The shelf is made in init(), so there is nothing to refer to before that.
    UICollectionView& shelf() const { return *shelf_; }

    void show(const Ref<UICollectionViewDataSource>& source,
              const Ref<ShelfCollectionViewDelegate>& delegate) {
        // Showing the same source again leaves the shelf as it is, and a different delegate passed
        // along with it is not taken up.
        if (shelf_->dataSource() == source)
            return;
        shelf_->setDataSource(source);
        shelf_->setDelegate(delegate);
    }

protected:
    void init() override {
        UICollectionViewCell::init();
        const auto layout = make<ShelfCollectionViewLayout>();
        layout->setScrollStyle(ShelfCollectionViewLayout::ScrollStyle::paging);
        layout->setInterSectionHorizontalOffset(0);
        shelf_ = make<UICollectionView>(bounds(), layout);
        // The cell may have another size by the time it is shown, so the shelf follows its bounds.
        shelf_->setAutoresizingMask(UIViewAutoresizing::flexibleSize);
        // Dragging past the end gives way sideways even when the covers fit, while up and down is
        // left to the table around the shelf.
        shelf_->setAlwaysBounceVertical(false);
        shelf_->setAlwaysBounceHorizontal(true);
        shelf_->setShowsHorizontalScrollIndicator(false);
        shelf_->setBackgroundColor(UIColor::white());
        // The identifier under which the model dequeues its cells.
        shelf_->registerCell<CoverCell>("Cover");
        contentView().addSubview(shelf_);
    }

private:
    Ref<UICollectionView> shelf_;
};

} // namespace

// The model is made once and outlasts the row's cells, so a new cell shows the same covers.
BrowseShelf::BrowseShelf(std::vector<Cover> covers)
    : model_(make<Model>(std::move(covers))), view_(makeComponentView()) {}

void BrowseShelf::init() {
    ViewControllerCompositeComponent::init();
    view_->registerCell<ShelfRowCell>("Shelf");
    serveComponentView(*this, *view_);
}

void BrowseShelf::viewDidLoad() {
    ViewControllerCompositeComponent::viewDidLoad();
    fillWithComponentView(*view(), view_);
}

// Null before the table has made the row and after its cell is gone. The pointer is good for as
// long as that cell lives, so ask again and do not keep it.
UICollectionView* BrowseShelf::shelfView() const {
    const auto row = std::static_pointer_cast<ShelfRowCell>(row_.lock());
    return row ? &row->shelf() : nullptr;
}

Ref<UICollectionViewCell> BrowseShelf::cellForItemAtIndexPath(UICollectionView& view,
                                                              const IndexPath& indexPath) {
    auto cell = std::static_pointer_cast<ShelfRowCell>(
        view.dequeueReusableCellWithReuseIdentifier("Shelf", indexPath));
    // The model is both the data source and the delegate.
    cell->show(model_, model_);
    // Remembers the latest cell for shelfView() without keeping it alive.
    row_ = cell;
    return cell;
}

CGFloat BrowseShelf::heightForRowAtIndexPath(UICollectionView&, UICollectionViewTableLayout&,
                                             const IndexPath&) {
    // The height from which the model works out the size of its covers, so the two stay in step.
    return height;
}

} // namespace example
