/*
 * Tests the edit script between two ordered collections and its use as a batch update of a
 * collection view. Fixed cases give the expected scripts in words; random pairs are checked twice,
 * by replaying the script on the old list and by comparing it with a plain table that keeps a
 * whole script in every cell. The last test runs a script on a real list whose data source logs
 * the order of calls. Old and new positions are kept apart throughout, since a batch update reads
 * each index against one of the two lists.
 */
#include "CorvelUI/Model/Utilities/CollectionComparisonOperation.h"
#include "CorvelUI/Model/Utilities/CollectionComparisonUpdates.h"
#include "Platform/UI/Collections/UICollectionViewTableCell.h"
#include "Platform/UI/Collections/UICollectionViewTableLayout.h"

#include "support/Screen.h"

#include <gmock/gmock.h>

#include <list>
#include <random>

namespace corvel {
namespace {

using Operation = CollectionComparisonOperation<char>;
using Type = CollectionComparisonOperationType;

/// "insert 1 C": the kind, the index and the value.
std::vector<std::string> written(const std::vector<Operation>& script) {
    std::vector<std::string> lines;
    for (const Operation& operation : script)
        lines.push_back(operation.type.description() + " " + std::to_string(operation.index) + " " +
                        operation.value);
    return lines;
}

std::vector<std::string> script(std::string_view old, std::string_view new_) {
    return written(collectionComparisonOperations(old, new_));
}

/// The script written out the slow way: a whole list of operations in every cell of the table, and the
/// pairs folded by searching everything folded so far.
std::vector<Operation> scriptFromListsInEveryCell(const std::string& old, const std::string& new_) {
    // cells[i][j] holds the script that turns the first i letters of old into the first j letters
    // of new, so cells[m][n] is the full answer before folding.
    const size_t m = old.size(), n = new_.size();
    std::vector<std::vector<std::vector<Operation>>> cells(m + 1, std::vector<std::vector<Operation>>(n + 1));
    // Against an empty new list the prefix can only be deleted, and the row below can only insert.
    // These edges give the inner loops their starting values.
    for (size_t i = 0; i < m; ++i) {
        cells[i + 1][0] = cells[i][0];
        cells[i + 1][0].push_back({Type::delete_(), long(i), old[i]});
    }
    for (size_t j = 0; j < n; ++j) {
        cells[0][j + 1] = cells[0][j];
        cells[0][j + 1].push_back({Type::insert(), long(j), new_[j]});
    }
    // With one side empty the script has a single kind of operation, so there are no pairs to
    // fold.
    if (m == 0 || n == 0)
        return cells[m][n];
    for (size_t j = 1; j <= n; ++j) {
        for (size_t i = 1; i <= m; ++i) {
            // Equal letters cost nothing: the script of both shorter prefixes is taken over as it
            // is.
            if (old[i - 1] == new_[j - 1]) {
                cells[i][j] = cells[i - 1][j - 1];
                continue;
            }
            const auto &above = cells[i - 1][j], &left = cells[i][j - 1], &diagonal = cells[i - 1][j - 1];
            const size_t least = std::min({above.size(), left.size(), diagonal.size()});
            // Ties go to delete, then insert, then substitute. This order is part of the expected
            // result, since several scripts can be equally short. For AB to BA all three
            // neighbours hold one operation; taking the one above gives insert 0 B, delete 1 B,
            // which folds into a move from 1 to 0. The diagonal would have given two
            // substitutions.
            if (above.size() == least) {
                cells[i][j] = above;
                cells[i][j].push_back({Type::delete_(), long(i - 1), old[i - 1]});
            } else if (left.size() == least) {
                cells[i][j] = left;
                cells[i][j].push_back({Type::insert(), long(j - 1), new_[j - 1]});
            } else {
                cells[i][j] = diagonal;
                cells[i][j].push_back({Type::substitute(), long(i - 1), new_[j - 1]});
            }
        }
    }
    // A delete and an insert of the same value become one move, whichever came first. The search
    // runs from the front, so among duplicates the earliest unpaired one is taken.
    std::vector<Operation> folded;
    for (const Operation& operation : cells[m][n]) {
        const auto kind = operation.type.kind();
        // Substitutions never pair up, which is why ABC to CBA stays two substitutions and has no
        // moves.
        if (kind != Type::Kind::delete_ && kind != Type::Kind::insert) {
            folded.push_back(operation);
            continue;
        }
        const auto partnerKind = kind == Type::Kind::delete_ ? Type::Kind::insert : Type::Kind::delete_;
        const auto partner = std::ranges::find_if(folded, [&](const Operation& earlier) {
            return earlier.type.kind() == partnerKind && earlier.value == operation.value;
        });
        if (partner == folded.end()) {
            folded.push_back(operation);
            continue;
        }
        // The source is the deleted old position and the destination the inserted new one. Both
        // are read before the erase, which invalidates partner.
        const long deleted = kind == Type::Kind::delete_ ? operation.index : partner->index;
        const long inserted = kind == Type::Kind::delete_ ? partner->index : operation.index;
        folded.erase(partner);
        // The move goes to the end, at the place of the later half of the pair, and not where the
        // earlier half stood. Scripts are compared in order, so this matters.
        folded.push_back({Type::move(deleted), inserted, operation.value});
    }
    return folded;
}

/// What a collection view shows after the script as one batch update: deletions, substitutions and move
/// sources name old positions, insertions and move destinations new ones, and the items that stay keep
/// their order in the places left free.
std::optional<std::string> applied(const std::string& old, const std::vector<Operation>& script) {
    // Sorts the operations by the list they refer to: leaves and replaced are indexed by old
    // positions, arriving by new ones. For ABZCDE with delete 2, substitute 5 X, move 0 to 4 and
    // insert 5 F, the staying text is BCDX, and A and F arrive at 4 and 5, which gives BCDXAF.
    std::vector<bool> leaves(old.size());
    std::map<long, char> replaced, arriving;
    long arrivals = 0;
    for (const Operation& operation : script) {
        const long index = operation.index;
        switch (operation.type.kind()) {
        case Type::Kind::delete_:
            // at() throws for a position outside the old list, so a bad index cannot pass
            // unnoticed.
            leaves.at(index) = true;
            break;
        case Type::Kind::substitute:
            replaced[index] = operation.value;
            break;
        case Type::Kind::insert:
            arriving[index] = operation.value, ++arrivals;
            break;
        case Type::Kind::move:
            // A move has to carry the value that stands at its source, or the script is rejected.
            if (old.at(operation.type.moveSource()) != operation.value)
                return std::nullopt;
            leaves.at(operation.type.moveSource()) = true;
            arriving[index] = operation.value, ++arrivals;
            break;
        }
    }
    std::string staying;
    // Substitutions are looked up by old position, before the leaving items close the gaps.
    for (size_t i = 0; i < old.size(); ++i) {
        if (!leaves[i])
            staying += replaced.contains(long(i)) ? replaced[long(i)] : old[i];
    }
    // Two arrivals at one position share a map entry, so the counts differ and the script is
    // rejected.
    if (arrivals != long(arriving.size()))
        return std::nullopt;
    std::string result;
    size_t next = 0;
    // Walks the new positions: an arrival takes the place it names, and the staying items fill the
    // others in their old order.
    for (long position = 0; position < long(staying.size()) + arrivals; ++position) {
        if (arriving.contains(position))
            result += arriving[position];
        else
            result += staying[next++];
    }
    return next == staying.size() ? std::optional(result) : std::nullopt;
}

TEST(CollectionComparison, GivesTheShortestScriptWithPairsFoldedIntoMoves) {
    // Indexes follow the batch update rules. In ABCD to DCBA, the substitutions at 0 and 2 and the
    // delete at 3 name old positions and leave D, B, A; the insert then puts C at new position 1.
    // The D that is deleted and the D that is substituted in stay separate, as only inserts pair
    // with deletes.
    const struct {
        std::string old, new_;
        std::vector<std::string> script;
    } cases[] = {
        {"ABC", "ABD", {"substitute 2 D"}},
        {"AXB", "AYB", {"substitute 1 Y"}},
        {"AB", "XY", {"substitute 0 X", "substitute 1 Y"}},
        {"ABC", "BC", {"delete 0 A"}},
        {"AB", "BC", {"delete 0 A", "insert 1 C"}},
        {"XAB", "ABY", {"delete 0 X", "insert 2 Y"}},
        {"A", "AB", {"insert 1 B"}},
        {"AB", "ABA", {"insert 2 A"}},
        {"AB", "BA", {"move from 1 0 B"}},
        {"ABC", "CAB", {"move from 2 0 C"}},
        {"ABCD", "BCDA", {"move from 0 3 A"}},
        {"ABCD", "ACBD", {"move from 2 1 C"}},
        {"ABC", "CBA", {"substitute 0 C", "substitute 2 A"}},
        {"ABCD", "DCBA", {"substitute 0 D", "insert 1 C", "substitute 2 A", "delete 3 D"}},
        {"ABC", "", {"delete 0 A", "delete 1 B", "delete 2 C"}},
        {"", "AB", {"insert 0 A", "insert 1 B"}},
        {"ABC", "ABC", {}},
        {"", "", {}},
    };
    for (const auto& [old, new_, expected] : cases)
        EXPECT_EQ(script(old, new_), expected) << old << " to " << new_;
}

TEST(CollectionComparison, AnyScriptTurnsTheOldListIntoTheNewAsTheSlowTableWouldWriteIt) {
    // The fixed seed lets a failing pair come up again on the next run with the same library.
    std::mt19937 random(20261229);
    for (int pair = 0; pair < 3000; ++pair) {
        // The highest letter varies from A to F, so some pairs consist of a single repeated letter
        // and most others hold duplicates. That is where ties and the choice of partner matter.
        const char letters = char('A' + std::uniform_int_distribution(0, 5)(random));
        auto list = [&] {
            std::string text(std::uniform_int_distribution(0, 14)(random), ' ');
            for (char& letter : text)
                letter = char(std::uniform_int_distribution<int>('A', letters)(random));
            return text;
        };
        const std::string old = list(), new_ = list();
        const auto operations = collectionComparisonOperations(old, new_);
        // The replay shows that the script is valid, and a rejected one compares unequal to any
        // string. The next check is stricter: it also wants the same choice among equally short
        // scripts and the same order of operations.
        ASSERT_EQ(applied(old, operations), new_) << old << " to " << new_;
        ASSERT_EQ(operations, scriptFromListsInEveryCell(old, new_)) << old << " to " << new_;
    }
}

TEST(CollectionComparison, TakesAnyOrderedCollectionsAndCountsPositionsFromZero) {
    // The two sides are different container types. Red is deleted at 0 and inserted at 2, which
    // folds into one move; the last line mixes a view with a vector, where only the 4 has to go.
    const std::vector<std::string> old{"red", "green", "blue"};
    const std::array<std::string, 3> new_{"green", "blue", "red"};
    const auto operations = collectionComparisonOperations(old, new_);
    ASSERT_EQ(operations.size(), 1u);
    EXPECT_EQ(operations[0].type, Type::move(0));
    EXPECT_EQ(operations[0].index, 2);
    EXPECT_EQ(operations[0].value, "red");
    EXPECT_EQ(collectionComparisonOperations(std::views::iota(3, 6), std::vector{3, 5}).size(), 1u);
}

TEST(CollectionComparison, DescribesAndComparesOperationTypes) {
    EXPECT_EQ(Type::move(3).description(), "move from 3");
    EXPECT_EQ(Type::delete_().description(), "delete");
    EXPECT_EQ(Type::insert().description(), "insert");
    EXPECT_EQ(Type::substitute().description(), "substitute");
    EXPECT_EQ(Type::move(3), Type::move(3));
    // The source is part of a move's identity, so two moves from different places differ.
    EXPECT_NE(Type::move(3), Type::move(2));
    EXPECT_NE(Type::delete_(), Type::insert());
}

/// One letter per row, section by section, and the order in which the list was told of changes.
class Letters : public Object, public UICollectionViewDataSource {
public:
    std::vector<std::string> sections;
    std::vector<std::string> heard;

    long numberOfSections(UICollectionView&) override { return std::ssize(sections); }
    long numberOfItemsInSection(UICollectionView&, long section) override {
        return std::ssize(sections.at(section));
    }
    Ref<UICollectionViewCell> cellForItemAtIndexPath(UICollectionView& view, const IndexPath& path) override {
        auto cell = view.dequeueReusableCellWithReuseIdentifier("Letter", path);
        // The letter itself is the tag, which lets the test recognise a cell without reading its
        // content.
        cell->setTag(sections[path.section()][path.item()]);
        return cell;
    }
};

/// Tells its data source of every change it is asked to make.
class ListeningCollectionView : public UICollectionView {
public:
    using UICollectionView::UICollectionView;
    // Not owned. It has to be set before the first change, because note writes through it.
    Letters* letters = nullptr;

    void deleteItemsAtIndexPaths(const std::vector<IndexPath>& paths) override {
        // Notes the first path only, so the log is complete as long as each call brings one path,
        // and an empty list throws. The note comes before the base class does the work, which
        // keeps the log in the order of the requests.
        note("delete", paths.at(0));
        UICollectionView::deleteItemsAtIndexPaths(paths);
    }
    void insertItemsAtIndexPaths(const std::vector<IndexPath>& paths) override {
        note("insert", paths.at(0));
        UICollectionView::insertItemsAtIndexPaths(paths);
    }
    void reloadItemsAtIndexPaths(const std::vector<IndexPath>& paths) override {
        note("reload", paths.at(0));
        UICollectionView::reloadItemsAtIndexPaths(paths);
    }
    void moveItemAtIndexPath(const IndexPath& from, const IndexPath& to) override {
        note("move " + std::to_string(from.item()) + " of " + std::to_string(from.section()) + " to", to);
        UICollectionView::moveItemAtIndexPath(from, to);
    }

private:
    void note(const std::string& what, const IndexPath& path) {
        letters->heard.push_back(what + " " + std::to_string(path.item()) + " of " +
                                 std::to_string(path.section()));
    }
};

class CollectionComparisonUpdates : public support::ScreenTest {};

TEST_F(CollectionComparisonUpdates, AnimateTheScriptOnOneSectionAfterTheDataSourceHasTheNewList) {
    const auto letters = make<Letters>();
    // The first section is there to show a mix-up: the script applies to section 1, and each
    // logged path names its section.
    letters->sections = {"xy", "ABZCDE"};
    const auto list = make<ListeningCollectionView>(root->bounds(), make<UICollectionViewTableLayout>());
    list->letters = letters.get();
    list->registerCell<UICollectionViewTableCell>("Letter");
    list->setDataSource(letters);
    root->addSubview(list);
    // Cells have to exist before cellShowing can look for them among the visible ones.
    device.flush();
    const auto cellShowing = [&](char letter) -> Ref<UICollectionViewCell> {
        for (const auto& cell : list->visibleCells())
            if (cell->tag() == letter)
                return cell;
        return nullptr;
    };
    // These hold the cell objects themselves, so the checks at the end can tell a row that moved
    // from one that was made anew.
    const auto a = cellShowing('A'), b = cellShowing('B');
    ASSERT_TRUE(a && b);

    const std::string newLetters = "BCDXAF";
    // Computed while the data source still has the old list. A, at 0, leaves and comes back at 4,
    // so its delete and insert fold into a move that stands after the substitution of E by X.
    const auto operations = collectionComparisonOperations(letters->sections[1], newLetters);
    ASSERT_THAT(written(operations),
                testing::ElementsAre("delete 2 Z", "substitute 5 X", "move from 0 4 A", "insert 5 F"));
    bool finished = false;
    // The new list is put in place inside the updates block. The log shows that this runs before
    // any change is requested, and that a substitution becomes a reload at its old position, 5.
    applyCollectionComparisonOperations(
        *list, operations,
        [&] {
            letters->heard.push_back("updates");
            letters->sections[1] = newLetters;
        },
        1, [&](bool) { finished = true; });
    EXPECT_THAT(letters->heard, testing::ElementsAre("updates", "delete 2 of 1", "reload 5 of 1",
                                                     "move 0 of 1 to 4 of 1", "insert 5 of 1"));

    // The completion is checked after the clock has moved on; finished is a local captured by
    // reference, so it must run before the test returns.
    device.advance(1);
    EXPECT_TRUE(finished);
    // B was item 1 and is now item 0, since A left from in front of it; A itself is found at 4.
    // Both lookups use the cells held from before the update.
    EXPECT_EQ(list->indexPathForCell(*b), IndexPath::forItem(0, 1)) << "the rows on screen move along";
    EXPECT_EQ(list->indexPathForCell(*a), IndexPath::forItem(4, 1));
    for (long item = 0; item < std::ssize(newLetters); ++item)
        EXPECT_EQ(list->cellForItemAtIndexPath(IndexPath::forItem(item, 1))->tag(), newLetters[item]);
}

} // namespace
} // namespace corvel
