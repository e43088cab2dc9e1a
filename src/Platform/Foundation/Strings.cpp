/*
 * Handles UTF-8 text through ICU: case, trimming, counting, writing direction, canonical
 * comparison and the filling of formats. Functions that filter or repair walk the text with
 * `forEachCharacter`, which hands over invalid sequences as negative characters, so that each
 * caller decides whether to keep or replace them. Equivalence and hashing both go through
 * `withCanonicalForm`, and must go on doing so, or equal texts would stop hashing alike.
 * `formatString` finds each percent sign, has `readSpecifier` parse what follows and
 * `substitution` render the argument.
 */
#include "Platform/Foundation/Strings.h"

#include "Platform/Foundation/Private/ICU.h"

#include <unicode/brkiter.h>
#include <unicode/bytestream.h>
#include <unicode/normalizer2.h>
#include <unicode/numberformatter.h>
#include <unicode/uchar.h>
#include <unicode/utf8.h>

#include <algorithm>
#include <array>
#include <memory>
#include <optional>

namespace platform {
namespace {

/// Calls `visit` with each character (negative when invalid) and its bytes.
template <class Visit>
void forEachCharacter(std::string_view text, Visit visit) {
    const auto* bytes = reinterpret_cast<const uint8_t*>(text.data());
    for (size_t at = 0; at < text.size();) {
        const size_t start = at;
        UChar32 character = 0;
        // Moves `at` past one character or one ill-formed sequence, so the slices handed to
        // `visit` adjoin and together make up the whole text.
        U8_NEXT(bytes, at, text.size(), character);
        visit(character, text.substr(start, at - start));
    }
}

// What one specifier says. `length` counts from the percent sign, `position` starts at zero, and
// `conversion` stays NUL when no known conversion letter was found.
struct Specifier {
    size_t length = 0;
    std::optional<int> position;
    bool padsWithZeros = false;
    int width = 0;
    std::optional<int> precision;
    char conversion = '\0';
};

/// Reads the specifier that begins `text`, at its percent sign.
Specifier readSpecifier(std::string_view text) {
    // Capping at every digit keeps a long number from overflowing: "12345" goes 1, 12, 99, 99, 99.
    constexpr int largestNumber = 99;
    size_t at = 1;
    // Takes one character if it is among those given. At the end of the text it answers false,
    // which ends every loop built on it.
    const auto skip = [&](std::string_view characters) {
        const bool matches = at < text.size() && characters.find(text[at]) != std::string_view::npos;
        at += matches;
        return matches;
    };
    const auto readNumber = [&] {
        int number = 0;
        while (skip("0123456789"))
            number = std::min(number * 10 + (text[at - 1] - '0'), largestNumber);
        return number;
    };

    Specifier specifier;
    // Digits are a position only if `$` follows; otherwise reading starts over behind the percent
    // sign. `%2$@` gives position 1, while `%05d` reads 5, finds no `$` and goes back, so that the
    // zero is seen as a flag and 5 as the width.
    if (const int number = readNumber(); skip("$"))
        specifier.position = number - 1;
    else
        at = 1;
    specifier.padsWithZeros = skip("0");
    specifier.width = readNumber();
    if (skip("."))
        specifier.precision = readNumber();
    // Length modifiers are passed over because the argument knows its own type: `%lld` reads as
    // `%d`.
    while (skip("hlqzjt")) {
    }
    // An unknown letter is not consumed. `%5x` ends with length 2 and no conversion, so
    // `formatString` copies "%5" and the "x" follows as ordinary text.
    if (skip("@sdiuf%"))
        specifier.conversion = text[at - 1];
    specifier.length = at;
    return specifier;
}

// Renders one argument, or answers nothing if its type does not fit the conversion, which makes
// `formatString` keep the specifier's own spelling.
std::optional<std::string> substitution(const Specifier& specifier, const FormatArgument& argument,
                                        const Locale& locale) {
    using namespace icu::number;
    const char conversion = specifier.conversion;
    if (const auto* text = std::get_if<std::string>(&argument))
        return conversion == '@' || conversion == 's' ? std::optional(*text) : std::nullopt;
    const auto* integer = std::get_if<std::int64_t>(&argument);
    // An integer fits everything but `s`; a double fits only `@` and `f`.
    if (conversion == 's' || (!integer && conversion != '@' && conversion != 'f'))
        return std::nullopt;

    LocalizedNumberFormatter formatter = NumberFormatter::withLocale(toICU(locale));
    // Without a precision `%f` shows six decimals, as in C. Zero filling turns grouping off so
    // that no separators land among the zeros: `%05d` makes 42 into 00042 in English. `%0d` has
    // width 0, hence the minimum of one digit.
    if (conversion == 'f')
        formatter = formatter.precision(Precision::fixedFraction(specifier.precision.value_or(6)));
    else if (specifier.padsWithZeros)
        formatter = formatter.integerWidth(IntegerWidth::zeroFillTo(std::max(1, specifier.width)))
                        .grouping(UNUM_GROUPING_OFF);
    UErrorCode status = U_ZERO_ERROR;
    const FormattedNumber number = integer ? formatter.formatInt(*integer, status)
                                           : formatter.formatDouble(std::get<double>(argument), status);
    icu::UnicodeString text = number.toString(status);
    // Pads with spaces on the left, and leaves a number that already fills the width as it is.
    text.padLeading(specifier.width);
    return fromICU(text);
}

/// Plain ASCII is its own composed form, which spares most texts the normalizer.
bool isASCII(std::string_view text) {
    // Where `char` is signed, bytes from 0x80 up are negative and would pass the comparison
    // without the cast.
    return std::ranges::all_of(text, [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

bool isValidUTF8(std::string_view text) {
    bool isValid = true;
    forEachCharacter(text, [&](UChar32 character, std::string_view) { isValid = isValid && character >= 0; });
    return isValid;
}

/// Gathers bytes on the stack, and only past that room on the heap.
class ComposedBytes : public icu::ByteSink {
public:
    void Append(const char* bytes, int32_t length) override {
        const auto count = static_cast<size_t>(length);
        // Once anything has overflowed, all later bytes must go to the heap too, or their order
        // would be lost. With 1000 bytes in the room and 100 more coming, 1100 exceeds 1024, so
        // the 1000 move over first and the 100 follow.
        if (!overflow_.empty() || used_ + count > room_.size()) {
            if (overflow_.empty())
                overflow_.assign(room_.data(), used_);
            overflow_.append(bytes, count);
            return;
        }
        std::copy_n(bytes, count, room_.data() + used_);
        used_ += count;
    }

    // The view points into this object, so it holds only while the object lives and nothing more
    // is appended.
    std::string_view bytes() const {
        return overflow_.empty() ? std::string_view(room_.data(), used_) : std::string_view(overflow_);
    }

private:
    // Enough for any title or line of text that a screen shows.
    std::array<char, 1024> room_;
    size_t used_ = 0;
    std::string overflow_;
};

/// Calls `use` with the composed form of the text. Texts already composed, as nearly all are, and any
/// that are not but fit the room on the stack, cost no allocation: a cache that is keyed by text looks
/// them up without allocating.
template <class Use>
auto withCanonicalForm(std::string_view text, Use use) {
    if (isASCII(text))
        return use(text);
    if (!isValidUTF8(text)) {
        // Invalid bytes read as replacement characters here as everywhere, so that a text compares and
        // hashes as the text it shows. Such texts are rare enough to pay for a repaired copy.
        std::string repaired;
        repaired.reserve(text.size());
        forEachCharacter(text, [&](UChar32 character, std::string_view bytes) {
            repaired += character >= 0 ? bytes : "\uFFFD";
        });
        // The repaired copy is valid, so this recurses only once. `use` runs while the copy
        // exists, and its result must not point into the text it was given.
        return withCanonicalForm(repaired, std::move(use));
    }
    // If ICU fails at any step, `use` gets the text as it was spelled, so callers have no error to
    // handle.
    UErrorCode status = U_ZERO_ERROR;
    const icu::Normalizer2* composer = icu::Normalizer2::getNFCInstance(status);
    const icu::StringPiece piece(text.data(), static_cast<int32_t>(text.size()));
    if (!composer || composer->isNormalizedUTF8(piece, status) || U_FAILURE(status))
        return use(text);
    ComposedBytes composed;
    composer->normalizeUTF8(0, piece, composed, nullptr, status);
    return U_SUCCESS(status) ? use(composed.bytes()) : use(text);
}

} // namespace

bool isNaturallyRTL(std::string_view text) {
    const icu::UnicodeString unicode = toICU(text);
    // Steps by whole code points, so that a letter stored as a surrogate pair is not read in
    // halves.
    for (int32_t at = 0; at < unicode.length(); at = unicode.moveIndex32(at, 1)) {
        switch (u_charDirection(unicode.char32At(at))) {
        case U_LEFT_TO_RIGHT:
            return false;
        case U_RIGHT_TO_LEFT:
        case U_RIGHT_TO_LEFT_ARABIC:
            return true;
        // Digits, spaces and punctuation decide nothing: "12:05" followed by a Hebrew letter
        // answers true.
        default:
            break;
        }
    }
    return false;
}

// Converts the text as a whole, since case depends on the locale and may change the length: "ß"
// becomes "SS", and Turkish gives "i" a dotted capital.
std::string uppercased(std::string_view text, const Locale& locale) {
    return fromICU(toICU(text).toUpper(toICU(locale)));
}

std::string lowercased(std::string_view text, const Locale& locale) {
    return fromICU(toICU(text).toLower(toICU(locale)));
}

// Folding does not depend on a locale, and makes "Straße" equal "STRASSE". It does not compose, so
// an accented letter and its decomposed spelling still differ.
bool isEqualIgnoringCase(std::string_view a, std::string_view b) {
    return toICU(a).foldCase() == toICU(b).foldCase();
}

bool containsIgnoringCase(std::string_view text, std::string_view part) {
    // Both sides are folded before the search, so "SS" is found in "Straße".
    return !part.empty() && toICU(text).foldCase().indexOf(toICU(part).foldCase()) >= 0;
}

// `first` is set once, at the first character kept, while `end` moves on with each one, so inner
// white space survives: " a b " gives "a b". Invalid bytes count as text, and a text of white
// space alone leaves `first` null.
std::string trimmingWhitespaceAndNewlines(std::string_view text) {
    const char* first = nullptr;
    const char* end = nullptr;
    forEachCharacter(text, [&](UChar32 character, std::string_view bytes) {
        if (character >= 0 && u_isUWhiteSpace(character))
            return;
        first = first ? first : bytes.data();
        end = bytes.data() + bytes.size();
    });
    return first ? std::string(first, end) : std::string();
}

std::string removingWhitespacePunctuationAndSymbols(std::string_view text) {
    std::string kept;
    kept.reserve(text.size());
    forEachCharacter(text, [&](UChar32 character, std::string_view bytes) {
        // `u_ispunct` leaves out symbols such as "+" and "€", which the category mask catches.
        if (character >= 0 && (u_isUWhiteSpace(character) || u_ispunct(character) ||
                               (U_GET_GC_MASK(character) & U_GC_S_MASK) != 0))
            return;
        kept += bytes;
    });
    return kept;
}

std::string repairedUTF8(std::string_view text) {
    std::string result;
    result.reserve(text.size());
    // The comparison excludes zero so that NUL is replaced along with the negative, invalid
    // characters.
    forEachCharacter(
        text, [&](UChar32 character, std::string_view bytes) { result += character > 0 ? bytes : "\uFFFD"; });
    return result;
}

std::string canonicalForm(std::string_view text) {
    return withCanonicalForm(text, [](std::string_view composed) { return std::string(composed); });
}

size_t characterCount(std::string_view text) {
    if (text.empty())
        return 0;
    // The root locale gives every user the same count. Should ICU have no iterator to offer, code
    // points are counted instead.
    UErrorCode status = U_ZERO_ERROR;
    const std::unique_ptr<icu::BreakIterator> characters(
        icu::BreakIterator::createCharacterInstance(icu::Locale::getRoot(), status));
    const icu::UnicodeString unicode = toICU(text);
    if (U_FAILURE(status))
        return static_cast<size_t>(unicode.countChar32());
    characters->setText(unicode);
    size_t count = 0;
    // Each step reaches the end of one character, so the steps are the count: "e" with a combining
    // accent has its only boundary at the end and counts as 1.
    while (characters->next() != icu::BreakIterator::DONE)
        ++count;
    return count;
}

bool isCanonicallyEquivalent(std::string_view a, std::string_view b) {
    if (a == b)
        return true;
    // ASCII texts are their own composed forms, so differing bytes settle it. With just one of
    // them ASCII the comparison must go on, since "K" equals the Kelvin sign.
    if (isASCII(a) && isASCII(b))
        return false;
    return withCanonicalForm(a, [&](std::string_view composedA) {
        return withCanonicalForm(b, [&](std::string_view composedB) { return composedA == composedB; });
    });
}

size_t canonicalHash(std::string_view text) {
    return withCanonicalForm(
        text, [](std::string_view composed) { return std::hash<std::string_view>()(composed); });
}

std::string formatString(std::string_view format, const std::vector<FormatArgument>& arguments,
                         const Locale& locale) {
    std::string result;
    int nextArgument = 0;
    // `format` shrinks from the front by at least the percent sign in each round, so the loop
    // ends. Substituted text goes straight to the result and is not scanned again, so a percent
    // sign inside an argument stays as it is.
    for (size_t at = format.find('%'); at != std::string_view::npos; at = format.find('%')) {
        result += format.substr(0, at);
        format.remove_prefix(at);
        const Specifier specifier = readSpecifier(format);
        std::optional<std::string> text;
        if (specifier.conversion == '%') {
            text = "%";
        } else if (specifier.conversion != '\0') {
            // An explicit position leaves the running counter alone: "%2$@ %@" with "a" and "b"
            // gives "b a". The range check below also turns away `%0$@`, whose position is -1.
            const int index = specifier.position ? *specifier.position : nextArgument++;
            if (index >= 0 && index < std::ssize(arguments))
                text = substitution(specifier, arguments[index], locale);
        }
        result += text ? *text : format.substr(0, specifier.length);
        format.remove_prefix(specifier.length);
    }
    return result += format;
}

} // namespace platform
