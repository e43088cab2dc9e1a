/*
 * Exercises the array, dictionary, index path, text and URL helpers with small literal inputs.
 * Many cases sit at an edge: no match, an index one past the end, an empty path or a query that
 * holds the same name twice.
 */
#include "CorvelUI/Utilities/Other/Collections.h"
#include "CorvelUI/Utilities/Other/Texts.h"

#include <gmock/gmock.h>

namespace corvel {
namespace {

using testing::ElementsAre;
using testing::Pair;

TEST(Arrays, FindAndMoveItems) {
    std::vector numbers{1, 2, 3, 4};
    EXPECT_EQ(item(numbers, [](int number) { return number % 2 == 0; }), 2);
    EXPECT_EQ(item(numbers, [](int number) { return number > 4; }), std::nullopt);
    // The target index counts after the item is taken out: removing 1 leaves 2, 3, 4, and it goes
    // back in at 3, the end. Index 4 is past the end, so the last move dies.
    moveItem(numbers, 0, 3);
    EXPECT_THAT(numbers, ElementsAre(2, 3, 4, 1));
    moveItem(numbers, 2, 0);
    EXPECT_THAT(numbers, ElementsAre(4, 2, 3, 1));
    EXPECT_DEATH(moveItem(numbers, 0, 4), "out of range");
    EXPECT_THAT((std::vector{clamped(0, 1, 3), clamped(2, 1, 3), clamped(4, 1, 3)}), ElementsAre(1, 2, 3));
}

TEST(Arrays, UnitePropertySetsAtEveryDepth) {
    const MPPropertySet first{{"title"}, {{"album", {{"year"}}}}};
    const MPPropertySet second{{"length"}, {{"album", {{"name"}}}, {"artist", {}}}};
    // Both sets have an album, so its properties are merged into name and year instead of one set
    // replacing the other.
    MPPropertySet expected{{"title"}, {{"album", {{"name"}}}, {"artist", {}}}};
    expected.properties.insert("length");
    expected.relationships["album"].properties.insert("year");
    EXPECT_EQ(union_({first, second}), expected);
    EXPECT_EQ(union_({}), MPPropertySet());
}

TEST(Dictionaries, FilterByPredicateOrToTexts) {
    // Numbers and booleans become text, with true as 1, while the pair with the date is dropped.
    const Value::Dictionary values{{"a", "x"}, {"b", 5}, {"c", Date()}, {"d", true}, {"e", 0.5}};
    const auto texts = filterIncludingPairsWithStringValues(values);
    EXPECT_THAT(texts, ElementsAre(Pair("a", "x"), Pair("b", "5"), Pair("d", "1"), Pair("e", "0.5")));
    EXPECT_THAT(filtered(texts, [](auto& key, auto& value) { return key == "a" || value == "1"; }),
                ElementsAre(Pair("a", "x"), Pair("d", "1")));
}

TEST(IndexPaths, ReadSafelyAtAnyLength) {
    // A missing position reads as NSNotFound, but a stored -1 comes back as it is, and a third
    // position is ignored.
    const std::tuple<IndexPath, long, long> cases[] = {{{}, NSNotFound, NSNotFound},
                                                       {{4}, 4, NSNotFound},
                                                       {IndexPath::forItem(-1, 3), 3, -1},
                                                       {{1, 2, 3}, 1, 2}};
    for (const auto& [path, section, item] : cases) {
        EXPECT_EQ(safeSection(path), section);
        EXPECT_EQ(safeItem(path), item);
    }
}

TEST(Texts, HexAndTrimming) {
    EXPECT_EQ(hexString({0x00, 0xAB, 0x0F}), "00ab0f");
    EXPECT_EQ(trimmed("\n two words  "), "two words");
}

// Only the first b is replaced, b=5 stays, and c goes before the fragment, whose own ? starts no
// query. n%61me decodes to name and is replaced, while untouched parts keep their spelling.
// Reserved characters in new names and values are percent-encoded, so 1&admin=1 stays one value.
TEST(URLParameters, ReplaceOrAppendAndCannotSmuggleOthersIn) {
    const struct {
        const char* url;
        std::map<std::string, std::string> parameters;
        const char* expected;
    } cases[] = {
        {"app://x/?a=1&b=2&b=5#f?g", {{"b", "9"}, {"c", "3"}}, "app://x/?a=1&b=9&b=5&c=3#f?g"},
        {"app://x?", {}, "app://x?"},
        {"app://x?q=a+b%20c&flag&n%61me=1", {{"name", ""}}, "app://x?q=a+b%20c&flag&name="},
        {"app://x", {{"a&b", "1&admin=1#%41+ é"}}, "app://x?a%26b=1%26admin%3D1%23%2541%2B%20%C3%A9"},
    };
    for (const auto& [url, parameters, expected] : cases)
        EXPECT_EQ(parametrize(*URL::fromString(url), parameters).absoluteString(), expected);
}

} // namespace
} // namespace corvel
