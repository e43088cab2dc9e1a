/*
 * Keeps the search terms as one array in the settings, with the newest at the end. Reading turns
 * to the old file only while the settings hold no list of strings. Adding reads the whole list,
 * edits it and hands it to the same setter that the migration uses, which does the trimming.
 */
#include "CorvelUI/Utilities/Settings/RecentSearchTerms.h"

#include "CorvelUI/Utilities/Settings/UserDefaultsKeys.h"
#include "Platform/Foundation/Files.h"
#include "Platform/Foundation/PropertyList.h"
#include "Platform/Foundation/Strings.h"

#include <algorithm>

namespace corvel {
namespace {

// Signed like the result of std::ssize, since std::min needs two arguments of one type.
constexpr std::ptrdiff_t maximumTermCount = 30;
constexpr auto termsKey = UserDefaultsKeys::recentSearchTerms;

std::vector<std::string> migrateLegacyFile(UserDefaults& defaults) {
    const auto caches = cachesDirectory();
    if (!caches)
        return {};
    const std::filesystem::path file = *caches / "com.ostrel.Sorvane" / "recentSearches.plist";
    auto terms = readPropertyList(file).value_or(Value()).stringArray();
    if (!terms)
        return {};

    std::ranges::reverse(*terms); // The file lists the newest first.
    // The file goes only after the settings have taken the terms, so a failed write leaves it for
    // the next read to try again.
    if (setRecentSearchTerms(defaults, *terms)) {
        std::error_code ignored; // A file left behind is never read again.
        std::filesystem::remove(file, ignored);
    }
    return *terms;
}

} // namespace

std::vector<std::string> recentSearchTerms(UserDefaults& defaults) {
    const auto stored = defaults.objectForKey(rawValue(termsKey)).stringArray();
    return stored ? *stored : migrateLegacyFile(defaults);
}

bool setRecentSearchTerms(UserDefaults& defaults, const std::vector<std::string>& terms) {
    // Counts back from the end: of 32 terms the first two are dropped, and of 5 all stay.
    const auto oldestKept = terms.end() - std::min(std::ssize(terms), maximumTermCount);
    return defaults.setObject(Value::Array(oldestKept, terms.end()), rawValue(termsKey));
}

bool addWithRecentSearchTerm(UserDefaults& defaults, const std::string& term) {
    if (term.empty())
        return false;
    std::vector<std::string> terms = recentSearchTerms(defaults);
    // A term typed again may come from another keyboard, with its accents composed another way.
    const std::string wanted = canonicalForm(term);
    // Removing before appending moves a repeated term to the end: a, b, c with a added becomes b,
    // c, a. The newest spelling is the one kept.
    std::erase_if(terms, [&](const std::string& earlier) { return canonicalForm(earlier) == wanted; });
    terms.push_back(term);
    return setRecentSearchTerms(defaults, terms);
}

} // namespace corvel
