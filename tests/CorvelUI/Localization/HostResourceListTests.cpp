// The hosting notes list the texts and images that each screen asks the host for, each text with the
// example's English and each image with the size of the example's picture. The list is read here from the
// sources and the example's resources, so that it cannot drift from what the code asks for.

#include "Platform/Foundation/Files.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <sstream>

namespace {

namespace fs = std::filesystem;

// The build defines PROJECT_FOLDER. The tests read sources, notes and example resources below it,
// so they need the source tree at hand when they run.
const fs::path projectFolder = PROJECT_FOLDER;

/// Where the host sees a group of sources at work, by the start of their paths under `src/`.
struct Screen {
    // The title goes into the notes as written. The sources are plain prefixes and need not be
    // folders: "CorvelUI/Corvel/Corvel" takes in the files of that folder whose names start with
    // Corvel.
    std::string_view title;
    std::vector<std::string_view> sources;
};

// The notes list the screens in this order. A new folder whose code asks for texts or images needs
// an entry here, or EverySourceThatAsksForTextsOrImagesBelongsToAScreen fails. A file matched by
// two screens would be listed under both.
const std::vector<Screen> screens = {
    {"The mini player", {"CorvelUI/Corvel/MiniPlayer/"}},
    {"The transport buttons, in the mini player and on the card", {"CorvelUI/Corvel/Transport/"}},
    {"The artwork, in the mini player and on the card",
     {"CorvelUI/Corvel/Content/", "CorvelUI/Corvel/Player/"}},
    {"The now-playing card",
     {"CorvelUI/Corvel/Corvel", "CorvelUI/Corvel/Controls/", "CorvelUI/Corvel/Screen/",
      "Platform/Media/Widgets/"}},
    {"Full-screen video", {"CorvelUI/Corvel/Video/"}},
    {"The context-action sheets", {"CorvelUI/ContextActions/"}},
    {"The lists, cells and sort options of a host's own screens",
     {"CorvelUI/Components/", "CorvelUI/Model/", "CorvelUI/Artwork/", "CorvelUI/Utilities/", "Platform/UI/"}},
};

/// The three tables of names, from their headers: each case's name and its text.
struct Vocabulary {
    // The key is the name of the case in the code and the value is what the host is asked for, so
    // unknownTitle leads to UNKNOWN_TITLE.
    std::map<std::string, std::string, std::less<>> texts, formats, images;
};

std::string contents(const fs::path& path) {
    const auto text = platform::readFile(path, 1 << 24);
    // A file that cannot be read fails the test, yet the caller goes on with an empty text. An
    // ASSERT is not possible here, because it returns without a value.
    EXPECT_TRUE(text) << path;
    return text.value_or("");
}

std::map<std::string, std::string, std::less<>> tableCases(const std::string& header) {
    std::map<std::string, std::string, std::less<>> cases;
    // An entry must have its name and text on one line with a single space after the comma, or it
    // is not seen. The raw string needs its own delimiter because the pattern itself contains a
    // bracket followed by a quote.
    static const std::regex entry(R"re(CASE\((\w+), "((?:[^"\\]|\\.)*)"\))re");
    // The match iterators point into this string, so it has to be a named variable that outlives
    // the loop.
    const std::string text = contents(projectFolder / "src/CorvelUI/Localization" / header);
    for (auto match = std::sregex_iterator(text.begin(), text.end(), entry); match != std::sregex_iterator();
         ++match)
        cases.emplace((*match)[1], (*match)[2]);
    return cases;
}

const Vocabulary& vocabulary() {
    // The headers are read on the first call and kept, since asksOf comes here for every name it
    // finds.
    static const Vocabulary tables{tableCases("LocalizationKey.h"), tableCases("LocalizationFormatKey.h"),
                                   tableCases("AssetIdentifier.h")};
    return tables;
}

/// The code with its comments blanked out and its string literals kept.
std::string withoutComments(const std::string& code) {
    // Comments are overwritten with spaces rather than cut out, so the length stays the same and
    // the words on either side of a comment do not run together.
    std::string result = code;
    for (size_t at = 0; at < result.size(); ++at) {
        // Literals are stepped over, so that the two slashes in a web address do not start a
        // comment. A backslash also skips the character after it, which keeps an escaped quote
        // from ending the literal.
        if (result[at] == '"') {
            for (++at; at < result.size() && result[at] != '"'; ++at)
                at += result[at] == '\\';
        } else if (result[at] == '\'') {
            // Character literals need the same care: a quotation mark held in one would otherwise
            // open a string and swallow the code behind it.
            for (++at; at < result.size() && result[at] != '\''; ++at)
                at += result[at] == '\\';
        } else if (result.compare(at, 2, "//") == 0) {
            for (; at < result.size() && result[at] != '\n'; ++at)
                result[at] = ' ';
        } else if (result.compare(at, 2, "/*") == 0) {
            const size_t end = std::min(result.find("*/", at + 2) + 2, result.size());
            std::fill(result.begin() + static_cast<long>(at), result.begin() + static_cast<long>(end), ' ');
            // The loop adds one more, so the search goes on right behind the comment.
            at = end - 1;
        }
    }
    return result;
}

/// The string literals in the first argument of the call whose opening parenthesis is at `open`.
std::vector<std::string> literalsOfFirstArgument(const std::string& code, size_t open) {
    std::vector<std::string> literals;
    // The opening parenthesis raises the depth to 1. A comma at that depth ends the first
    // argument, while commas in nested calls or braces lie deeper and are passed over. For
    // localizedString(done ? "Done" : "Cancel", "", "Localizable") the result is Done and Cancel.
    int depth = 0;
    for (size_t at = open; at < code.size(); ++at) {
        const char c = code[at];
        if (c == '"') {
            std::string literal;
            for (++at; at < code.size() && code[at] != '"'; ++at)
                literal.push_back(code[at]);
            literals.push_back(literal);
        } else if (c == '(' || c == '[' || c == '{') {
            ++depth;
        } else if (c == ')' || c == ']' || c == '}') {
            // Back at depth 0 the call is closed, which ends the search for calls with a single
            // argument or none.
            if (--depth == 0)
                break;
        } else if (c == ',' && depth == 1) {
            break;
        }
    }
    return literals;
}

/// What one source file asks the host for.
struct Asks {
    // Sets drop repeated requests and keep the names sorted, so the written list does not depend
    // on the order in which files or calls are met.
    std::set<std::string> texts, formats, images;

    bool empty() const { return texts.empty() && formats.empty() && images.empty(); }
    void add(const Asks& other) {
        texts.insert(other.texts.begin(), other.texts.end());
        formats.insert(other.formats.begin(), other.formats.end());
        images.insert(other.images.begin(), other.images.end());
    }
};

/// Names come as cases of the three tables, or as literals handed to a text look-up (`localized…`) or an
/// image look-up (`named`, `…Image`).
Asks asksOf(const std::string& source) {
    // Comments go first, so that a look-up that is only mentioned or commented out does not count.
    const std::string code = withoutComments(source);
    Asks asks;
    static const std::regex tableCase(R"(\b(LocalizationKey|LocalizationFormatKey|AssetIdentifier)::(\w+))");
    for (auto match = std::sregex_iterator(code.begin(), code.end(), tableCase);
         match != std::sregex_iterator(); ++match) {
        const std::string table = (*match)[1], name = (*match)[2];
        const auto& cases = table == "LocalizationKey"         ? vocabulary().texts
                            : table == "LocalizationFormatKey" ? vocabulary().formats
                                                               : vocabulary().images;
        const auto found = cases.find(name);
        // A name missing from its table fails here with both names shown. It is then left out, as
        // there is no entry to read.
        EXPECT_NE(found, cases.end()) << table << "::" << name;
        if (found != cases.end())
            (table == "LocalizationKey"         ? asks.texts
             : table == "LocalizationFormatKey" ? asks.formats
                                                : asks.images)
                .insert(found->second);
    }
    // Declarations of such functions match as well, but with no literal in their first argument
    // they add nothing. The same holds for calls that pass a table's case, which the search above
    // has already taken.
    static const std::regex lookUp(R"(\b(localized\w*|named|\w*Image)\s*\()");
    for (auto match = std::sregex_iterator(code.begin(), code.end(), lookUp); match != std::sregex_iterator();
         ++match) {
        const bool isText = match->str(1).starts_with("localized");
        // The match ends with the opening parenthesis, so its last character is where
        // literalsOfFirstArgument has to start.
        const size_t open = static_cast<size_t>(match->position(0) + match->length(0)) - 1;
        for (const std::string& literal : literalsOfFirstArgument(code, open)) {
            if (!literal.empty())
                (isText ? asks.texts : asks.images).insert(literal);
        }
    }
    return asks;
}

/// Every source file of both libraries, by its path under `src/`.
const std::map<std::string, std::string>& sources() {
    static std::map<std::string, std::string> files;
    // The files are read on the first call, and later calls return the same map. The tests go
    // through it several times.
    if (!files.empty())
        return files;
    for (const auto& entry : fs::recursive_directory_iterator(projectFolder / "src")) {
        const fs::path& path = entry.path();
        // The generic form has forward slashes on every platform, which the prefixes in the list
        // of screens rely on.
        const std::string relative = path.lexically_relative(projectFolder / "src").generic_string();
        // The Localization folder holds the headers that define the three tables. It is left out,
        // so that defining a name does not count as asking for it.
        if ((path.extension() == ".cpp" || path.extension() == ".h") &&
            !relative.starts_with("CorvelUI/Localization/"))
            files.emplace(relative, contents(path));
    }
    return files;
}

/// The example's English texts, by key, with the property list's escapes undone.
const std::map<std::string, std::string>& exampleTexts() {
    static const std::map<std::string, std::string> texts = [] {
        std::map<std::string, std::string> found;
        const std::string list = contents(projectFolder / "example/Resources/Strings/en/Localizable.plist");
        static const std::regex entry(R"(<key>([^<]*)</key>\s*<string>([^<]*)</string>)");
        for (auto match = std::sregex_iterator(list.begin(), list.end(), entry);
             match != std::sregex_iterator(); ++match) {
            std::string text = (*match)[2];
            // The ampersand comes last. Undone first, it would turn "&amp;lt;" into "&lt;", and
            // the next step would wrongly make that "<".
            for (const auto& [escaped, plain] :
                 {std::pair{"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}, {"&apos;", "'"}, {"&amp;", "&"}})
                text = std::regex_replace(text, std::regex(escaped), plain);
            found.emplace((*match)[1], text);
        }
        return found;
    }();
    return texts;
}

/// The size in points of the example's picture: an SVG's width and height, or a PNG's pixels over its scale.
std::optional<std::string> exampleImageSize(const std::string& name) {
    const fs::path folder = projectFolder / "example/Resources/Images";
    // An SVG wins over a PNG of the same name.
    if (const fs::path svg = folder / (name + ".svg"); fs::exists(svg)) {
        const std::string text = contents(svg);
        // The width has to stand before the height in the svg tag, both as bare numbers. Anything
        // else fails the check below and leaves the picture without a size.
        static const std::regex size(R"re(<svg\b[^>]*?\bwidth="([0-9.]+)"[^>]*?\bheight="([0-9.]+)")re");
        std::smatch match;
        EXPECT_TRUE(std::regex_search(text, match, size)) << svg << " says its width and height";
        return match.empty() ? std::nullopt : std::optional(match.str(1) + " × " + match.str(2));
    }
    // The first file found decides, from the plain one up to three times the size.
    for (const auto& [suffix, scale] : {std::pair{"", 1}, {"@2x", 2}, {"@3x", 3}}) {
        const fs::path png = folder / (name + suffix + ".png");
        if (!fs::exists(png))
            continue;
        // The width and height stand big-endian in the header's first chunk.
        const std::string bytes = contents(png);
        // A PNG starts with 8 bytes of signature, then 4 of chunk length and 4 of chunk type, so
        // the width is at byte 16 and the height at 20. With "@3x", the bytes 0, 0, 0, 120 give
        // 120 / 3 = 40 points, and a remainder is dropped.
        const auto number = [&](size_t at) {
            uint32_t value = 0;
            // The second condition keeps a file that is too short from being read past its end.
            // The cast keeps bytes above 127 from turning negative.
            for (size_t index = at; index < at + 4 && index < bytes.size(); ++index)
                value = value << 8 | static_cast<unsigned char>(bytes[index]);
            return std::to_string(value / static_cast<uint32_t>(scale));
        };
        return number(16) + " × " + number(20);
    }
    return std::nullopt;
}

std::string codeList(const std::set<std::string>& names,
                     const std::function<std::optional<std::string>(const std::string&)>& note) {
    std::string list;
    for (const std::string& name : names) {
        // The caller chooses what stands beside a name: the English text or the size of the
        // picture. Where there is none, the list says so and keeps the name, as the code still
        // asks the host for it.
        const std::optional<std::string> beside = note(name);
        list += (list.empty() ? "`" : ", `") + name + "` (" + beside.value_or("not in the example") + ")";
    }
    return list;
}

std::optional<std::string> exampleText(const std::string& key) {
    const auto found = exampleTexts().find(key);
    return found == exampleTexts().end() ? std::nullopt : std::optional("“" + found->second + "”");
}

/// The part of the notes that the list stands in, as it should read.
std::string expectedList(const std::map<std::string, std::string>& files) {
    std::ostringstream list;
    for (const Screen& screen : screens) {
        // What the files of one screen ask for is merged before it is written, so a name used in
        // several of them appears once. A heading for texts, formats or images is written only if
        // there are any.
        Asks asks;
        for (const auto& [path, source] : files) {
            if (std::ranges::any_of(screen.sources,
                                    [&](std::string_view start) { return path.starts_with(start); }))
                asks.add(asksOf(source));
        }
        list << "\n**" << screen.title << ".**";
        if (!asks.texts.empty())
            list << " Texts: " << codeList(asks.texts, exampleText) << ".";
        if (!asks.formats.empty())
            list << " Formats: " << codeList(asks.formats, exampleText) << ".";
        if (!asks.images.empty())
            list << " Images: " << codeList(asks.images, exampleImageSize) << ".";
        if (asks.empty())
            list << " Nothing.";
        list << "\n";
    }
    return list.str();
}

// Both marks include their line break. The list starts with the empty line ahead of the first
// title, and the comparison is exact, down to spaces and line breaks.
constexpr std::string_view listStart = "<!-- The screens' texts and images: start -->\n";
constexpr std::string_view listEnd = "<!-- The screens' texts and images: end -->\n";

TEST(HostResourceList, TheHostingNotesNameEveryTextAndImageThatEachScreenAsksFor) {
    const std::string notes = contents(projectFolder / "docs/hosting.md");
    const size_t start = notes.find(listStart), end = notes.find(listEnd);
    // Both marks must be there before the text is cut out, since the positions below are worked
    // out from them.
    ASSERT_NE(start, std::string::npos) << "the notes mark where the list starts";
    ASSERT_NE(end, std::string::npos) << "and where it ends";
    const std::string written = notes.substr(start + listStart.size(), end - start - listStart.size());
    EXPECT_EQ(written, expectedList(sources()))
        << "Put the expected list between the marks in docs/hosting.md.";
}

TEST(HostResourceList, EverySourceThatAsksForTextsOrImagesBelongsToAScreen) {
    for (const auto& [path, source] : sources()) {
        // This applies the same prefix rule as expectedList, so a file passes here exactly when
        // its names can reach the notes.
        const bool isListed = std::ranges::any_of(screens, [&](const Screen& screen) {
            return std::ranges::any_of(screen.sources,
                                       [&](std::string_view start) { return path.starts_with(start); });
        });
        if (!isListed) {
            EXPECT_TRUE(asksOf(source).empty())
                << path << " asks for texts or images, but no screen lists it";
        }
        // A table's cases taken in by `using enum` would go unseen.
        EXPECT_THAT(withoutComments(source),
                    testing::Not(testing::ContainsRegex(
                        "using enum (LocalizationKey|LocalizationFormatKey|AssetIdentifier)")))
            << path;
    }
}

TEST(HostResourceList, FindsNamesInEachWayTheCodeAsksForThem) {
    // Each piece of code stands beside the names it must yield. Some must yield less than they
    // show: later arguments, the argument of a nested call behind the first comma, look-ups in
    // comments and literals that reach no look-up.
    const std::map<std::string, std::set<std::string>> cases = {
        {R"(label.setText(localizedString(LocalizationKey::unknownTitle));)", {"text: UNKNOWN_TITLE"}},
        {R"(format(localizedString(LocalizationFormatKey::songsCount, {count}));)", {"format: SONGS_COUNT"}},
        {R"(requiredImage(rawValue(AssetIdentifier::corvelShare));)", {"image: Corvel-Share"}},
        {R"(bundle.localizedString(done ? "Done" : "Cancel", "", "Localizable");)",
         {"text: Cancel", "text: Done"}},
        {R"(UIImage::named(big ? "A-Large" : "A-Small", scale("x")); // requiredImage("Commented"))",
         {"image: A-Large", "image: A-Small"}},
        {R"(volumeImage("Corvel-Volume-Min")->flat(); /* localizedText("Gone") */)",
         {"image: Corvel-Volume-Min"}},
        {R"(const std::string key = "NOT_ASKED"; setText(key);)", {}},
    };
    for (const auto& [source, expected] : cases) {
        const Asks asks = asksOf(source);
        // The kind is put in front of each name, so that a name found in the wrong set fails too.
        std::set<std::string> found;
        for (const auto& text : asks.texts)
            found.insert("text: " + text);
        for (const auto& format : asks.formats)
            found.insert("format: " + format);
        for (const auto& image : asks.images)
            found.insert("image: " + image);
        EXPECT_EQ(found, expected) << source;
    }
}

/// A name that the code keeps where the look-ups above do not see it, in a table of its own say, would be
/// left out of the list. The example's images are names that the code may hold; each one it holds is found.
TEST(HostResourceList, EveryImageOfTheExampleThatTheCodeNamesIsFound) {
    std::set<std::string> exampleImages;
    for (const auto& entry : fs::directory_iterator(projectFolder / "example/Resources/Images")) {
        const std::string name = entry.path().stem().string();
        // The scale suffix is cut off, so that "A@2x" counts as "A". Without an "@", find returns
        // npos and the whole name is kept.
        exampleImages.insert(name.substr(0, name.find('@')));
    }
    // The names of all files are merged first, because a name may be held in one file and looked
    // up in another.
    Asks all;
    for (const auto& [path, source] : sources())
        all.add(asksOf(source));
    static const std::regex literal(R"re("([^"\\]*)")re");
    for (const auto& [path, source] : sources()) {
        const std::string code = withoutComments(source);
        for (auto match = std::sregex_iterator(code.begin(), code.end(), literal);
             match != std::sregex_iterator(); ++match) {
            const std::string name = (*match)[1];
            // Other literals are of no interest here. Only one that is also the name of an example
            // picture has to be among the images found.
            if (exampleImages.contains(name)) {
                EXPECT_TRUE(all.images.contains(name)) << path << " names the image " << name << " unseen";
            }
        }
    }
}

} // namespace
