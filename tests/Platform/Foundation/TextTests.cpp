/*
 * Checks text as it is shown to people and as it is compared: strings looked up by language,
 * filled-in formats, case and character rules, dates and numbers, and the reading of URLs and
 * UUIDs. The bundle tests write string tables into the sandbox, set the locale where needed and
 * read the result through one small helper. Most of the others are tables of inputs with their
 * expected output, with invalid bytes, missing arguments and extreme numbers among them, as these
 * must give a defined result too.
 */
#include "Platform/Foundation/Bundle.h"
#include "Platform/Foundation/Formatters.h"
#include "Platform/Foundation/Strings.h"
#include "Platform/Foundation/URL.h"
#include "Platform/Foundation/UUID.h"

#include "support/LogCapture.h"
#include "support/StringTable.h"

#include <gmock/gmock.h>

namespace platform {
namespace {

std::string text(std::string_view key, std::string_view fallback = "") {
    return Bundle::mainBundle()->localizedString(key, fallback, "Localizable");
}

TEST(Bundles, FallBackFromRegionToLanguageToEnglishToTheKey) {
    support::writeStringTable({{"A", "Austrian"}}, "de_AT");
    // "C" is a number here, not a text, so the lookup has to pass over it and go on to English.
    support::writeStringTable({{"A", "German"}, {"B", "German"}, {"C", 3}}, "de");
    support::writeStringTable({{"A", "English"}, {"B", "English"}, {"C", "English"}});
    EXPECT_EQ(text("A"), "English");
    Locale::setCurrent({"de_AT"});
    // "A" is found for the region, "B" for the language and "C" in English. "D" is in no table, so
    // it gives the fallback, or the key itself when the fallback is empty.
    EXPECT_THAT((std::vector{text("A"), text("B"), text("C"), text("D", "Fallback"), text("D")}),
                testing::ElementsAre("Austrian", "German", "English", "Fallback", "D"));
}

TEST(Bundles, ReportABrokenTableOnceAndCarryOn) {
    // Well-formed, but its root is an array where a dictionary of strings is needed.
    const auto path = support::writeFile("Resources/Strings/en/Localizable.plist", "<plist><array/></plist>");
    const support::LogCapture log;
    EXPECT_EQ(text("A") + text("B"), "AB");
    // The comparison is exact, so the second lookup must not report the table again.
    EXPECT_EQ(log.text(LogLevel::error), path.string() + " is not a string table\n");
}

TEST(Bundles, NameEachMissingKeyOnceInAnInformationalLine) {
    support::writeStringTable({{"A", "English"}});
    const support::LogCapture log;
    // "B" and "C" are each missed twice, the latter with different fallbacks, yet each is to be
    // logged once. "A" is found and logs nothing.
    for (const auto& [key, fallback, shown] : {std::tuple{"A", "", "English"},
                                               {"B", "", "B"},
                                               {"C", "Fallback", "Fallback"},
                                               {"B", "", "B"},
                                               {"C", "", "C"}})
        EXPECT_EQ(text(key, fallback), shown);
    // The same key in another table is a miss of its own and gets its own line.
    EXPECT_EQ(Bundle::mainBundle()->localizedString("B", "", "Other"), "B");
    EXPECT_EQ(log.text(LogLevel::info), "The text \"B\" is missing from the string table \"Localizable\"\n"
                                        "The text \"C\" is missing from the string table \"Localizable\"\n"
                                        "The text \"B\" is missing from the string table \"Other\"\n");
    EXPECT_EQ(log.text(), log.text(LogLevel::info));
}

TEST(Bundles, FindResourcesOnlyInsideTheirFolder) {
    const auto image = support::writeFile("Resources/Images/Play.svg", "");
    // This file does exist, so the refusal of "../Secret" below is due to the path leaving the
    // folder.
    support::writeFile("Resources/Secret", "");
    EXPECT_EQ(Bundle::mainBundle()->pathForResource("Play.svg", "Images"), image);
    EXPECT_FALSE(Bundle::mainBundle()->pathForResource("Stop.svg", "Images"));
    EXPECT_FALSE(Bundle::mainBundle()->pathForResource("../Secret", "Images"));
}

TEST(FormatStrings, FillWhatFitsAndLeaveTheRest) {
    // The arguments are 1234, the text "%d" and 2.5. Inserted text is not expanded again, so "%d"
    // stays as it is. In "%s %d %d %@" nothing fits, but each specifier still uses up its
    // argument: otherwise the first "%d" would have become 1,234. Zero padding leaves out the
    // grouping, while padding with spaces keeps it.
    const std::pair<const char*, const char*> cases[] = {
        {"%ld songs, %@, %.1f", "1,234 songs, %d, 2.5"}, {"%2$@ %1$lld %3$@", "%d 1,234 2.5"},
        {"%06d|%1$7d|100%%", "001234|  1,234|100%"},     {"%s %d %d %@", "%s %d %d %@"},
        {"%n %0$d %9$@ %p %", "%n %0$d %9$@ %p %"},
    };
    for (const auto& [format, expected] : cases)
        EXPECT_EQ(formatString(format, {1234, "%d", 2.5}), expected);
    EXPECT_EQ(formatString("%d %.2f", {1234, 0.5}, {"de_DE"}), "1.234 0,50");
    // The width has to be limited, or this short format would ask for about 100 GB of padding.
    EXPECT_LT(formatString("%99999999999d", {1}).size(), 100u);
}

TEST(Strings, TellTheirDirectionFromTheFirstLetterThatHasOne) {
    // Digits and punctuation have no direction and are passed over, so "12:05" does not decide. In
    // a mixed text the first letter does. With no letter, or with invalid bytes, the answer is
    // left to right.
    for (const auto& [text, isRightToLeft] :
         std::initializer_list<std::pair<const char*, bool>>{{"Harbour", false},
                                                             {"שלום עולם", true},
                                                             {"12:05 مرحبا", true},
                                                             {"12:05 Harbour مرحبا", false},
                                                             {"", false},
                                                             {"\xff\xfe", false}})
        EXPECT_EQ(isNaturallyRTL(text), isRightToLeft) << text;
}

TEST(Strings, FollowTheLocaleAndSurviveInvalidBytes) {
    // Capitals can be longer than the original: "ß" becomes "SS".
    EXPECT_EQ(uppercased("straße i"), "STRASSE I");
    // Turkish pairs "i" with the dotted "İ" and "I" with the dotless "ı", so both directions
    // depend on the locale.
    EXPECT_EQ(uppercased("i", {"tr"}), "İ");
    EXPECT_EQ(lowercased("ÅI", {"tr"}), "åı");
    EXPECT_TRUE(isEqualIgnoringCase("ÉTÉ", "été"));
    EXPECT_TRUE(containsIgnoringCase("Un ÉTÉ", "été"));
    // An empty search text counts as not found, unlike with `std::string::find`.
    EXPECT_FALSE(containsIgnoringCase("text", ""));
    // Unicode spaces such as the no-break space and the line separator are trimmed too. The
    // invalid byte is not white space and stays.
    EXPECT_EQ(trimmingWhitespaceAndNewlines("\u00a0\n a \xff\u2028"), "a \xff");
    EXPECT_EQ(removingWhitespacePunctuationAndSymbols("L’été — 2 × «vu»!\u00a0€5\n\xff"), "Lété2vu5\xff");
    // The length is given because the text holds a NUL, which would otherwise end it: "a", the bad
    // byte, the NUL and the two bytes of "é" make 5. Both the bad byte and the NUL are replaced.
    EXPECT_EQ(repairedUTF8(std::string("a\xff\0é", 5)), "a\uFFFD\uFFFDé");
    EXPECT_EQ(canonicalForm("e\u0301 \u212A"), "é K");
    EXPECT_TRUE(isCanonicallyEquivalent("Cafe\u0301", "Café"));
    EXPECT_FALSE(isCanonicallyEquivalent("Cafe", "Café"));
    EXPECT_FALSE(isCanonicallyEquivalent("Cafe", "cafe"));
    // Texts that compare as equal must have equal hashes, or a hash table would not find one by
    // the other.
    EXPECT_EQ(canonicalHash("Cafe\u0301"), canonicalHash("Café"));
    // Plain ASCII is already in canonical form, so its hash is that of the bytes themselves.
    EXPECT_EQ(canonicalHash("Cafe"), std::hash<std::string_view>()("Cafe"));
    EXPECT_EQ(canonicalForm("e\u0301\xff"), "é\uFFFD");
    EXPECT_TRUE(isCanonicallyEquivalent("Caf\xe9", "Caf\uFFFD")) << "an invalid byte reads as what it shows";
    EXPECT_EQ(canonicalHash("Caf\xe9"), canonicalHash("Caf\uFFFD"));
    EXPECT_FALSE(isCanonicallyEquivalent("Caf\xe9", "Café"));
    // Long enough that its composed form no longer fits on the stack.
    std::string composed, decomposed;
    for (int count = 0; count < 800; ++count) {
        composed += "é";
        decomposed += "e\u0301";
    }
    EXPECT_EQ(canonicalForm(decomposed), composed);
    EXPECT_TRUE(isCanonicallyEquivalent(decomposed, composed));
    EXPECT_EQ(canonicalHash(decomposed), canonicalHash(composed));
    EXPECT_EQ(characterCount(""), 0u);
    // Counts what a reader sees: "é" from two code points, "t", "é", a space, a flag from two code
    // points, another space and the invalid byte make 7.
    EXPECT_EQ(characterCount("e\u0301t\u00e9 \U0001F1EB\U0001F1F7 \xff"), 7u);
}

TEST(Formatters, WriteDatesSpansAndNumbers) {
    DateFormatter date{.locale = Locale{"de_DE"}, .timeZone = "Pacific/Auckland"};
    // The template names the fields to show, not their order. The German locale puts the day first
    // and adds the full stop.
    date.setLocalizedDateFormatFromTemplate("MMMMd");
    // Relies on a fixed starting date, one that falls on 16 June in Auckland's time zone.
    EXPECT_EQ(date.stringFromDate(Date::now()), "16. Juni");

    const DateComponentsFormatter span;
    // The fraction is dropped, not rounded, and the empty minutes are left out. A span of 0 still
    // has to name a unit.
    EXPECT_EQ(span.stringFromTimeInterval(3601.9), "1 hour, 1 second");
    EXPECT_EQ(span.stringFromTimeInterval(0), "0 seconds");
    for (const double interval : {double(NAN), double(INFINITY), 1e300})
        EXPECT_EQ(span.stringFromTimeInterval(interval), std::nullopt);

    EXPECT_EQ(NumberFormatter{.maximumFractionDigits = 1}.stringFromNumber(12345.67), "12,345.7");
}

TEST(Calendars, CountDaysAcrossAChangeOfDaylightSaving) {
    const Calendar oslo{.timeZone = "Europe/Oslo"};
    // Noon in Oslo on 29 March 2020, when the clocks went from 2 to 3 in the morning. Only 11
    // hours have passed since midnight.
    const Date noonOnShortDay{1585476000};
    const Date start = oslo.startOfDay(noonOnShortDay);
    EXPECT_EQ(noonOnShortDay - start, 11 * 3600);
    // That day has 23 hours, so 24 hours after its start is 1 in the morning of the next: one day
    // and one hour.
    EXPECT_EQ(oslo.components(CalendarUnit::day | CalendarUnit::hour, start, start + 24 * 3600),
              (DateComponents{.day = 1, .hour = 1}));
}

TEST(URLs, AcceptOnlyWhatNeedsNoMoreEscaping) {
    // Taken apart and put together again, the text must be unchanged: "%2F" must not turn into a
    // slash, nor the address lose its brackets.
    for (const char* valid : {"https://[::1]:8/a%2Fb?x=1&y#top", "relative/path"})
        EXPECT_EQ(URLComponents(*URL::fromString(valid)).url()->absoluteString(), valid);
    // Besides characters that need escaping, these include escapes that are cut short or not
    // hexadecimal, and a second "#".
    for (const char* invalid : {"", "two words", "a%2", "a%-1", "a%zz", "a#b#c", "blå", "a\n"})
        EXPECT_FALSE(URL::fromString(invalid)) << invalid;
}

} // namespace
} // namespace platform

namespace platform {
namespace {

TEST(UUIDText, IsThirtySixUpperCaseCharactersInFiveGroups) {
    // The groups do not follow the four words: the second word is split in two, and the second
    // half of the third is joined to the fourth. The last word shows that leading zeros are kept.
    const UUID uuid{{0x0123abcd, 0x4567ef01, 0x89abcdef, 0x00000001}};
    EXPECT_EQ(uuid.UUIDString(), "0123ABCD-4567-EF01-89AB-CDEF00000001");
    EXPECT_NE(UUID::random().UUIDString(), UUID::random().UUIDString());
}

} // namespace
} // namespace platform
