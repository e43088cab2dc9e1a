/*
 * Registers a table cell and a section header in one call, then dequeues each by its identifier
 * and checks its class.
 */
#include "CorvelUI/Components/OtherViews/TitleSectionHeaderView.h"
#include "CorvelUI/Corvel/ReusableViewType.h"
#include "Platform/UI/Collections/UICollectionViewTableCell.h"
#include "Platform/UI/Collections/UICollectionViewTableLayout.h"

#include <gmock/gmock.h>

namespace corvel {
namespace {

TEST(ReusableViewType, RegistersCellsAndSectionHeadersUnderTheirIdentifiers) {
    const auto list = make<UICollectionView>(CGRect{0, 0, 320, 480}, make<UICollectionViewTableLayout>());
    register_(*list, {
                         {"Spacer", ReusableViewType::cell<UICollectionViewTableCell>()},
                         {"Title", ReusableViewType::sectionHeader<TitleSectionHeaderView>()},
                     });
    const IndexPath first = IndexPath::forItem(0, 0);
    EXPECT_TRUE(std::dynamic_pointer_cast<UICollectionViewTableCell>(
        list->dequeueReusableCellWithReuseIdentifier("Spacer", first)));
    EXPECT_TRUE(std::dynamic_pointer_cast<TitleSectionHeaderView>(
        list->dequeueReusableSupplementaryViewOfKind(UICollectionElementKindSectionHeader, "Title", first)));
    // Identifiers are kept apart by kind, so "Title", registered as a header, cannot be dequeued
    // as a cell. The attempt ends the process with a message naming the identifier; GoogleTest
    // runs it in a child process, so this test goes on.
    EXPECT_DEATH(list->dequeueReusableCellWithReuseIdentifier("Title", first), "identifier \"Title\"")
        << "a header is no cell";
}

} // namespace
} // namespace corvel
