/*
 * Supplies a small data source and delegate for tests of the now-playing layout, and a layout that
 * counts its invalidations. The list answers with fixed counts, heights and colours, so a test can
 * work out where each row and header must lie. The layout asks it for the last primary row and the
 * secondary colour, and a test can change the first and count the questions for the second.
 */
#pragma once

#include "CorvelUI/Corvel/Screen/CorvelCollectionViewLayout.h"
#include "CorvelUI/Corvel/Screen/CorvelCollectionViewSecondaryBackground.h"
#include "CorvelUI/Utilities/Other/Theme/Theme.h"
#include "Platform/UI/Collections/UICollectionView.h"
#include "Platform/UI/Collections/UICollectionViewCell.h"
#include "Platform/UI/Collections/UICollectionViewDataSource.h"

#include "support/Screen.h"

namespace support {

/// A now-playing list in miniature: a tall header, one primary row, then a section of rows under a header of
/// its own. It answers the layout as the screen does, or, as `plainDelegate`, as any table does.
class MediaList : public platform::Object,
                  public platform::UICollectionViewDataSource,
                  public corvel::UICollectionViewDelegateCorvelLayout {
public:
    template <class T>
    using Ref = platform::Ref<T>;
    using CGFloat = platform::CGFloat;
    using IndexPath = platform::IndexPath;

    // The heights add up to 400 + 100 + 40 + 20 × 60 = 1740.
    static constexpr CGFloat controlsHeight = 400, primaryRowHeight = 100, queueHeaderHeight = 40,
                             queueRowHeight = 60;
    static constexpr long queueRows = 20;
    static constexpr platform::UIColor rowColor{0.9, 0.3, 0.3, 1}, headerColor{0.3, 0.3, 0.9, 1};

    // The single row of section 1. A test can move it or empty it to change where the primary
    // background ends.
    std::optional<IndexPath> lastPrimary = IndexPath{1, 0};
    // Goes up each time the secondary colour is asked for, so a test can tell whether the question
    // was repeated.
    int colourQuestions = 0;

    long numberOfSections(platform::UICollectionView&) override { return 3; }
    long numberOfItemsInSection(platform::UICollectionView&, long section) override {
        // Section 0 has a header and no rows, section 1 a single row, and section 2 the twenty
        // queue rows.
        return section == 0 ? 0 : section == 1 ? 1 : queueRows;
    }
    Ref<platform::UICollectionViewCell> cellForItemAtIndexPath(platform::UICollectionView& view,
                                                               const IndexPath& path) override {
        auto cell = view.dequeueReusableCellWithReuseIdentifier("Row", path);
        // Set on each dequeue, and cleared for queue rows, because a reused cell may still be
        // white from section 1. Without a colour of its own, a queue row lets the background
        // behind it show.
        cell->setBackgroundColor(path.section() == 1 ? std::optional(platform::UIColor::white())
                                                     : std::nullopt);
        return cell;
    }
    Ref<platform::UICollectionReusableView>
    viewForSupplementaryElementOfKind(platform::UICollectionView& view, const std::string& kind,
                                      const IndexPath& path) override {
        auto header = view.dequeueReusableSupplementaryViewOfKind(kind, "Header", path);
        header->setBackgroundColor(path.section() == 0 ? platform::UIColor::white() : headerColor);
        return header;
    }
    CGFloat heightForRowAtIndexPath(platform::UICollectionView&, platform::UICollectionViewTableLayout&,
                                    const IndexPath& path) override {
        return path.section() == 1 ? primaryRowHeight : queueRowHeight;
    }
    CGFloat heightForHeaderInSection(platform::UICollectionView&, platform::UICollectionViewTableLayout&,
                                     long section) override {
        // Section 1 gets 0, so its row follows the tall header directly.
        return section == 0 ? controlsHeight : section == 2 ? queueHeaderHeight : 0;
    }
    std::optional<IndexPath>
    lastIndexPathForPrimaryBackgroundColor(platform::UICollectionView&,
                                           corvel::CorvelCollectionViewLayout&) override {
        return lastPrimary;
    }
    platform::UIColor secondaryBackgroundColorFor(platform::UICollectionView&) override {
        ++colourQuestions;
        return corvel::Theme::corvelSecondaryBackgroundColor();
    }

    /// Puts the list in a collection view with the screen's layout, and registers its views.
    static void install(platform::UICollectionView& view, const Ref<MediaList>& list) {
        // Both classes are registered before the data source is set, because its answers dequeue
        // "Row" and "Header". No layout is set here: the view keeps the one it was made with.
        view.registerClassForCellWithReuseIdentifier(
            [] { return platform::make<platform::UICollectionViewCell>(); }, "Row");
        view.registerClassForSupplementaryViewOfKind(
            [] { return platform::make<platform::UICollectionReusableView>(); },
            platform::UICollectionElementKindSectionHeader, "Header");
        view.setDataSource(list);
        view.setDelegate(list);
    }
};

/// The screen's layout, counting the times it asks its view to lay out again.
class CountingLayout : public corvel::CorvelCollectionViewLayout {
public:
    int invalidations = 0;
    void invalidateLayoutWithContext(
        const platform::Ref<platform::UICollectionViewLayoutInvalidationContext>& context) override {
        // Counts each context, whatever it invalidates, and then hands it on, since the base class
        // does the real work.
        ++invalidations;
        CorvelCollectionViewLayout::invalidateLayoutWithContext(context);
    }
};

} // namespace support
