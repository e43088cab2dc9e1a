/*
 * Checks that property lists survive a round trip, that both the XML and the binary form can be
 * read, and that damaged or hostile input is refused instead of exhausting the stack or memory.
 * The helpers at the top put binary lists together byte by byte, so that a test can make
 * references that are circular, very deep or shared. Two small lists, one in each form, hold the
 * same value; they are read whole, cut at every length and altered at every byte.
 */
#include "Platform/Foundation/PropertyList.h"

#include "support/LogCapture.h"
#include "support/Sandbox.h"

#include <gmock/gmock.h>

namespace platform {
namespace {

using namespace std::string_literals;

std::string repeated(std::string_view text, size_t count) {
    std::string result;
    for (size_t i = 0; i < count; ++i)
        result += text;
    return result;
}

// Writes the highest byte first: `size` is lowered before it is used, so four bytes are shifted by
// 24, 16, 8 and 0 bits. Thus 42 in four bytes becomes 00 00 00 2A. `size` must not exceed 8, as a
// 64-bit number cannot be shifted further.
std::string bigEndian(std::uint64_t number, int size) {
    std::string bytes;
    while (size-- > 0)
        bytes += static_cast<char>(number >> 8 * size);
    return bytes;
}

/// An array (0xA0) or a dictionary (0xD0) of a binary list, with its count in `marker`.
std::string container(int marker, std::initializer_list<int> references) {
    // The low half of the marker holds the count and has to agree with the references. A
    // dictionary lists its keys first and then its values, so 0xD1 takes two references. Each is
    // four bytes wide, as the trailer declares.
    std::string bytes = bigEndian(marker, 1);
    for (const int reference : references)
        bytes += bigEndian(reference, 4);
    return bytes;
}

/// A binary list whose first object is its root.
std::string binaryList(const std::vector<std::string>& objects) {
    std::string bytes = "bplist00", offsets;
    for (const std::string& object : objects) {
        // An object's offset is the length written so far, taken before it is appended. The header
        // is eight bytes long, so the first object is at 8.
        offsets += bigEndian(bytes.size(), 4);
        bytes += object;
    }
    // After the objects come the offset table and a trailer of 32 bytes: the widths of offsets and
    // references (four bytes each), the number of objects, the index of the root and the position
    // of the table. `bytes` itself is not changed by the sum, so its size is still where the table
    // starts.
    return bytes + offsets + bigEndian(0x0404, 8) + bigEndian(objects.size(), 8) + bigEndian(0, 8) +
           bigEndian(bytes.size(), 8);
}

// The comment holds an opening tag that must not be counted, and the CDATA section must be read as
// plain text.
const std::string smallXMLList =
    "<?xml version=\"1.0\"?><plist><dict><!-- <array> --><key>key</key><array>"
    "<integer>42</integer><true/><string><![CDATA[key]]></string></array></dict></plist>";

// Object 0 is the dictionary, with object 1 as its key and object 2 as its value. The array refers
// to 3, 4 and again to 1, so one string serves both as key and as element.
const std::string smallBinaryList =
    binaryList({container(0xD1, {1, 2}), "\x53key", container(0xA3, {3, 4, 1}), "\x10\x2a", "\x09"});

TEST(PropertyLists, KeepEveryKindOfValue) {
    const Value value = Value::Dictionary{
        {"flags", Value::Array{true, false}},
        {"integers", Value::Array{0, -1, std::int64_t{INT64_MIN}, std::int64_t{INT64_MAX}}},
        {"reals", Value::Array{0.1, -2.5, 1e-9, 1e300}},
        {"<a & \"b\">", Value::Array{"", "  blå </string> \n"}},
        {"data", Value::Array{Data{0, 255, 7}, Data{}}},
        {"date", Date{1592222400}},
        {"empty", Value::Array{Value::Array{}, Value::Dictionary{}}},
    };
    EXPECT_EQ(parsePropertyList(serializePropertyList(value)), value) << serializePropertyList(value);
    // Too large for a signed 64-bit integer, so it is read back through the unsigned accessor.
    EXPECT_EQ(parsePropertyList(serializePropertyList(std::uint64_t{UINT64_MAX}))->uint64Value(), UINT64_MAX);
}

TEST(PropertyLists, ReadHandWrittenAndBinaryFiles) {
    const Value expected = Value::Dictionary{{"key", Value::Array{42, true, "key"}}};
    EXPECT_EQ(parsePropertyList(smallBinaryList), expected);
    EXPECT_EQ(parsePropertyList(smallXMLList + "\n<!-- The end. -->"), expected);
}

TEST(PropertyLists, AreRefusedWhereverTheyAreCutShort) {
    for (const std::string& whole : {smallXMLList, smallBinaryList}) {
        // Starts with the empty string and stops one byte short of the whole, so even a missing
        // last byte has to be noticed.
        for (size_t length = 0; length < whole.size(); ++length)
            EXPECT_EQ(parsePropertyList(whole.substr(0, length)), std::nullopt) << length;
    }
}

TEST(PropertyLists, SurviveDamageToAnyByte) {
    for (const std::string& whole : {smallXMLList, smallBinaryList}) {
        size_t refusedCount = 0;
        for (size_t at = 0; at < whole.size(); ++at) {
            // Puts each of these bytes in turn in place of one byte, so the length stays the same.
            for (const char byte : "\x01\x0f\x23\x33\x4f\x6f\x80\xaf\xc1\xdf\xff<>/&\""s + '\0')
                refusedCount += !parsePropertyList(std::string(whole).replace(at, 1, 1, byte));
        }
        // Some damage leaves a readable list, such as another letter in a string, so not every
        // copy can be refused. More than one refusal per position on average shows that the damage
        // is noticed at all.
        EXPECT_GT(refusedCount, whole.size());
    }
}

TEST(PropertyLists, RefuseDeepXMLHoweverItHidesItsDepth) {
    const auto nested = [](std::string_view opening, size_t depth) {
        return repeated(opening, depth) + repeated("</array>", depth);
    };
    EXPECT_TRUE(parsePropertyList("<plist>" + nested("<array>", 30) + "</plist>"));

    EXPECT_FALSE(parsePropertyList("<plist>" + nested("<array>", 100'000) + "</plist>"));

    constexpr size_t depth = 200;
    // A complete list comes first, so a check that stops at the first closing tag would miss the
    // deep one.
    EXPECT_FALSE(parsePropertyList("<plist></plist><plist>" + nested("<array>", depth) + "</plist>"));
    // The attribute holds "/>", which a simple scan would take for the end of an empty element.
    EXPECT_FALSE(parsePropertyList("<plist>" + nested("<array a=\"/>\">", depth) + "</plist>"));

    // Closing tags that the parser skips, and that only a careless count would see.
    const std::pair<std::string, std::string> covers[] = {
        {"<!-- >", "-->"}, {"<!-->", "-->"}, {"<? >", "?>"}, {"<!DOCTYPE a [ >", "]>"}};
    for (const auto& [open, close] : covers) {
        // Each opening tag is followed by a covered closing tag. A count that looked inside the
        // cover would fall back to 0 each time and never see a depth of 200.
        const std::string body = nested("<array>" + open + "</array>" + close, depth);
        // The place just after the last cover, between the openings and the real closing tags. One
        // more cover goes there, hiding a false end of the whole list at the deepest point.
        const size_t middle = body.rfind(close) + close.size();
        EXPECT_FALSE(parsePropertyList("<plist>" + body.substr(0, middle) + open + "</plist>" + close +
                                       body.substr(middle) + "</plist>"))
            << open;
    }
}

TEST(PropertyLists, RefuseBinaryListsThatAreDeepCircularOrExplosive) {
    std::vector<std::string> chain, doubling;
    // Object i - 1 is an array holding object i, so the chain is 100,000 levels deep and ends in a
    // plain value.
    for (int i = 1; i <= 100'000; ++i)
        chain.push_back(container(0xA1, {i}));
    // Each array names the next one twice. Only 51 objects are stored, but writing them all out
    // would give 2 to the power of 50 values.
    for (int i = 1; i <= 50; ++i)
        doubling.push_back(container(0xA2, {i, i}));
    chain.push_back("\x09");
    doubling.push_back("\x09");

    EXPECT_FALSE(parsePropertyList(binaryList(chain)));
    EXPECT_FALSE(parsePropertyList(binaryList(doubling)));
    // An array whose only element is itself.
    EXPECT_FALSE(parsePropertyList(binaryList({container(0xA1, {0})})));
    // A string that claims a length of UINT64_MAX, with no characters behind it. Adding such a
    // length to a position would overflow.
    EXPECT_FALSE(parsePropertyList(binaryList({"\x5f\x13" + bigEndian(UINT64_MAX, 8)})));
}

TEST(PropertyLists, LogUnreadableFilesButNotMissingOnes) {
    const support::LogCapture log;
    EXPECT_FALSE(readPropertyList(support::sandbox() / "missing.plist"));
    EXPECT_EQ(log.text(), "");

    // The text alone is as long as the limit, so the markup around it takes the file over.
    const std::string huge = serializePropertyList(std::string(propertyListSizeLimit, 'x'));
    // The last path is the sandbox folder itself, which exists but cannot be read as a file.
    for (const auto& path : {support::writeFile("empty.plist", ""), support::writeFile("huge.plist", huge),
                             support::sandbox()}) {
        EXPECT_FALSE(readPropertyList(path));
        EXPECT_THAT(log.text(), testing::HasSubstr(path.string() + " is not"));
    }
}

} // namespace
} // namespace platform
