/*
 * Checks how text is described, measured and cached, from attribute values through drawing
 * contexts and stack components to the shared measurement cache. The first tests settle equality
 * and hashing, because components and the cache depend on them to tell a real change from a
 * repeated value. The measuring tests then pin down limits, pixel rounding and baselines. The
 * cache tests count provider calls to see whether a measurement was reused, and count posted
 * notifications to see whether the cache announced that it was emptied. Text size, layout
 * direction and language are set through DeviceProfile and Locale, which the measured code reads
 * when it is called.
 */
#include "CorvelUI/Components/Text/Stacking/TextStackView.h"
#include "CorvelUI/Components/Text/TextDrawingCache.h"
#include "Platform/Foundation/Locale.h"
#include "Platform/Foundation/NotificationCenter.h"
#include "Platform/Media/Support/VTUFloat.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

namespace corvel::Text {
namespace {

constexpr UIColor red{1, 0, 0, 1}, green{0, 1, 0, 1}, blue{0, 0, 1, 1};

// Builds a fresh descriptor on each call. It names a text style and not a point size, so
// preferredFont() gives a larger font once the content size category has been raised.
VTUFontDescriptor body() {
    return VTUFontDescriptor::fontDescriptorWithTextStyle(VTUFontTextStyle::body);
}

void setLayoutDirection(UIUserInterfaceLayoutDirection direction) {
    DeviceProfile::update([&](DeviceProfile& profile) { profile.layoutDirection = direction; });
}

// The tint is an argument of attributesDictionary, not part of the attributes. Red is passed both
// times, yet the second dictionary is blue because a constant colour ignores it.
TEST(TextAttributes, ColoursFollowTheTintOnlyWhenAsked) {
    Attributes attributes(body(), Color::followsTintColor());
    EXPECT_EQ(attributes.attributesDictionary(red).foregroundColor, red);
    attributes.textColor = Color::constant(blue);
    const TextAttributes dictionary = attributes.attributesDictionary(red);
    EXPECT_EQ(dictionary.foregroundColor, blue);
    EXPECT_EQ(dictionary.backgroundColor, UIColor::clear());
    EXPECT_EQ(dictionary.font, body().preferredFont());
    EXPECT_EQ(dictionary.paragraphStyle->lineBreakMode, NSLineBreakMode::byTruncatingTail);
    EXPECT_EQ(dictionary.paragraphStyle->hyphenationFactor, 1);
}

// 0x1p-25 is about 0.00000003, below the tolerance for line spacing. Hyphenation has no such
// tolerance: 0.999 already differs from the default of 1.
TEST(TextAttributes, EqualityToleratesOnlyTinyLineSpacings) {
    const Attributes base(body());
    struct Case {
        const char* name;
        std::function<void(Attributes&)> change;
        bool equal;
    };
    const std::vector<Case> cases = {
        {"tiny line spacing", [](Attributes& a) { a.lineSpacing = 0x1p-25; }, true},
        {"half a point of line spacing", [](Attributes& a) { a.lineSpacing = 0.5; }, false},
        {"any hyphenation", [](Attributes& a) { a.hyphenationFactor = 0.999f; }, false},
        {"alignment", [](Attributes& a) { a.textAlignment = Alignment::center; }, false},
        {"following the tint", [](Attributes& a) { a.textColor = Color::followsTintColor(); }, false},
        {"an equal descriptor", [](Attributes& a) { a.setFontDescriptor(body()); }, true},
        {"a bolder descriptor",
         [](Attributes& a) {
             a.setFontDescriptor(
                 VTUFontDescriptor::fontDescriptorWithTextStyle(VTUFontTextStyle::body, VTUFontWeight::bold));
         },
         false},
    };
    for (const Case& test : cases) {
        // Each case starts from a new copy of the base, so a difference can come only from that
        // case's own change.
        Attributes changed = base;
        test.change(changed);
        EXPECT_EQ(changed == base, test.equal) << test.name;
        // Equal values must hash alike, or a hashed lookup would miss them. Unequal values may
        // collide, so their hashes are not compared.
        if (test.equal) {
            EXPECT_EQ(changed.hash(), base.hash()) << test.name;
        }
    }
}

// Two closures cannot be compared, so the identifier stands for the provider. Plain and bold count
// as equal under "title" although they produce different strings, which means that providers with
// different results need different identifiers.
TEST(TextAttributes, ComplexAttributorsAreKnownByTheirIdentifier) {
    const auto plain = [](const std::string& text) { return NSAttributedString(text); };
    const auto bold = [](const std::string& text) {
        return NSAttributedString(text, {.font = UIFont::systemFont(20, UIFontWeight::bold)});
    };
    EXPECT_EQ(Attributor::complex("title", plain), Attributor::complex("title", bold));
    EXPECT_EQ(Attributor::complex("title", plain).hash(), Attributor::complex("title", bold).hash());
    EXPECT_NE(Attributor::complex("title", plain), Attributor::complex("subtitle", plain));
    EXPECT_NE(Attributor::complex("title", plain), Attributor::uniform(Attributes(body())));

    const Attributes attributes(body());
    // The text and attributes are the same on both sides here; only the uniform or complex kind
    // sets the two strings apart.
    const auto uniform = AttributedString::uniform("Song", attributes.attributesDictionary(UIColor::black()));
    EXPECT_NE(uniform, AttributedString::complex(
                           NSAttributedString("Song", attributes.attributesDictionary(UIColor::black()))));
}

TEST(TextAttributes, TrailingIsTheSideTheLanguageEndsOn) {
    // Trailing is resolved to a physical side when the function is called: right at first, left
    // once the layout direction is reversed. Leading stays natural and leaves the side to the text
    // system.
    EXPECT_EQ(nsTextAlignment(Alignment::trailing), NSTextAlignment::right);
    setLayoutDirection(UIUserInterfaceLayoutDirection::rightToLeft);
    EXPECT_EQ(nsTextAlignment(Alignment::trailing), NSTextAlignment::left);
    EXPECT_EQ(nsTextAlignment(Alignment::leading), NSTextAlignment::natural);
    // Raw values outside the enumeration, such as 6 or -1, give nullopt and not an invalid case.
    EXPECT_EQ(alignmentFromRawValue(5), Alignment::right);
    EXPECT_EQ(alignmentFromRawValue(6), std::nullopt);
    EXPECT_EQ(capitalizationFromRawValue(-1), std::nullopt);
}

// Turkish pairs i with İ and ı with I, so the same "istanbul" has two correct uppercase forms. The
// locale has to be set before each call, since applied() takes no locale argument.
TEST(TextAttributes, CapitalisationFollowsTheLocale) {
    Locale::setCurrent(Locale{"tr_TR"});
    EXPECT_EQ(applied(Capitalization::uppercase, "istanbul"), "İSTANBUL");
    EXPECT_EQ(applied(Capitalization::lowercase, "ISPARTA"), "ısparta");
    Locale::setCurrent(Locale{"en_US"});
    EXPECT_EQ(applied(Capitalization::uppercase, "istanbul"), "ISTANBUL");
    EXPECT_EQ(applied(Capitalization::original, "Istanbul"), "Istanbul");
}

TEST(TextLabelProperties, ScaledOffsetsFollowTheFontOrStayAsTheyAre) {
    const LabelProperties uniform{Attributes(body())};
    EXPECT_EQ(uniform.maximumNumberOfLines, 1);
    EXPECT_EQ(uniform.defaultFirstBaselineOffset, 16);
    EXPECT_EQ(uniform.scaledDefaultFirstBaselineOffset("x"), 16);

    std::vector<std::string> asked;
    // The provider returns a string without a font, so there is nothing to scale by and the
    // offsets keep their defaults of 16 and 0. Recording the texts shows that each query asks the
    // provider exactly once, with the caller's text.
    const LabelProperties withoutFont("plain", [&](const std::string& text) {
        asked.push_back(text);
        return NSAttributedString(text);
    });
    EXPECT_EQ(withoutFont.scaledDefaultFirstBaselineOffset("a"), 16);
    EXPECT_EQ(withoutFont.scaledDefaultLastBaselineToBottomOffset("b"), 0);
    EXPECT_EQ(asked, (std::vector<std::string>{"a", "b"}));

    DeviceProfile::update([](DeviceProfile& profile) {
        profile.contentSizeCategory = UIContentSizeCategory::accessibilityLarge;
    });
    // The same properties object now gives a larger offset, so the scaling is worked out at the
    // time of the call and not stored at construction.
    EXPECT_GT(uniform.scaledDefaultFirstBaselineOffset("x"), 16);

    LabelProperties nearly = uniform;
    // Offsets are compared with a tolerance, so 16 plus 0x1p-25 still equals 16. The line limit is
    // a whole number and has to match.
    nearly.defaultFirstBaselineOffset += 0x1p-25;
    EXPECT_EQ(nearly, uniform);
    nearly.maximumNumberOfLines = 2;
    EXPECT_NE(nearly, uniform);
}

TEST(TextDrawingContext, DimensionsWithoutALimitTakeTheMeasuredSize) {
    const LabelProperties properties{Attributes(body())};
    const std::string text = "A title long enough to need room";
    const Drawing::Context free = Drawing::Context::measured(text, properties, {}, 2, nullptr);
    // Zero, negative, "no dimension" and the greatest finite length all mean that the side is
    // unbounded, so each must match the size measured with an empty limit.
    for (const CGFloat unlimited : {0.0, -5.0, VTULayoutSizeNoDimension, greatestFiniteLength}) {
        const Drawing::Context measured =
            Drawing::Context::measured(text, properties, {unlimited, unlimited}, 2, nullptr);
        EXPECT_EQ(measured.boundingSize, free.boundingSize) << unlimited;
    }
    // Makes sure that the limit of 100 used further down really is too narrow for this text.
    EXPECT_GT(free.boundingSize.width, 100);
    // On the pixel grid, whatever the scale.
    for (const CGFloat scale : {1.0, 2.0, 3.0}) {
        const Drawing::Context measured = Drawing::Context::measured(text, properties, {}, scale, nullptr);
        // A width on the grid becomes a whole number when multiplied by the scale: at scale 2 it
        // is a multiple of 0.5 points.
        EXPECT_DOUBLE_EQ(measured.boundingSize.width * scale,
                         std::round(measured.boundingSize.width * scale));
        // Height less the last baseline's offset from the bottom is the baseline's distance from
        // the top, and that distance has to fall on a whole pixel too.
        EXPECT_DOUBLE_EQ(
            measured.boundingSize.height - measured.lastBaselineOffsetFromBottom,
            std::round((measured.boundingSize.height - measured.lastBaselineOffsetFromBottom) * scale) /
                scale);
    }
    // Only the width is bounded, as a height of 0 sets no limit. With the default of one line the
    // text cannot wrap, so it ends in an ellipsis.
    const Drawing::Context narrow = Drawing::Context::measured(text, properties, {100, 0}, 2, nullptr);
    EXPECT_EQ(narrow.boundingSize.width, 100);
    EXPECT_EQ(narrow.numberOfLineFragments, 1);
    EXPECT_TRUE(narrow.stringDrawingContext->lines().front().hasEllipsis);
}

TEST(TextDrawingContext, LinesAreLimitedAndBaselinesMeasuredFromTheBox) {
    LabelProperties properties{Attributes(body())};
    properties.maximumNumberOfLines = 2;
    const std::string text = "One two three four five six seven eight nine ten eleven twelve";
    const Drawing::Context two = Drawing::Context::measured(text, properties, {120, 0}, 2, nullptr);
    EXPECT_EQ(two.numberOfLineFragments, 2);
    EXPECT_TRUE(two.stringDrawingContext->isTruncated());
    const UIFont font = body().preferredFont();
    // Half a point is one pixel at scale 2, which leaves room for the rounding of baselines to the
    // grid.
    EXPECT_NEAR(two.firstBaselineOffsetFromTop, font.ascender(), 0.5);
    // Taking both offsets from the height leaves the distance between the first and last
    // baselines. With two lines that is one line height.
    EXPECT_NEAR(two.boundingSize.height - two.lastBaselineOffsetFromBottom - two.firstBaselineOffsetFromTop,
                font.lineHeight(), 0.5);

    // A maximum of 0 lifts the line limit, so the same text at the same width wraps past two lines
    // and nothing is cut.
    properties.maximumNumberOfLines = 0;
    const Drawing::Context unlimited = Drawing::Context::measured(text, properties, {120, 0}, 2, nullptr);
    EXPECT_GT(unlimited.numberOfLineFragments, 2);
    EXPECT_FALSE(unlimited.stringDrawingContext->isTruncated());
}

// Capitalization belongs to uniform attributes and is applied while measuring. A provider gets
// "mix" unchanged and has to do any such conversion itself.
TEST(TextDrawingContext, ProvidersGetTheTextAsItIs) {
    Attributes upper(body());
    upper.textCapitalization = Capitalization::uppercase;
    EXPECT_EQ(
        Drawing::Context::measured("mix", LabelProperties(upper), {}, 2, nullptr).attributedString.string(),
        "MIX");
    std::string received;
    const LabelProperties complex("styled", [&](const std::string& text) {
        received = text;
        return NSAttributedString(text);
    });
    Drawing::Context::measured("mix", complex, {}, 2, nullptr);
    EXPECT_EQ(received, "mix");
}

// The same word, with its accent as one character and as a letter followed by a combining mark.
const std::string composedCafe = "Caf\u00e9", decomposedCafe = "Cafe\u0301";

// The two spellings differ as bytes, 5 against 6 in UTF-8, so both equality and hash must work on
// canonical equivalence. The accent still counts: "Cafe" remains a different text.
TEST(TextAttributes, CanonicallyEquivalentTextsAreEqualAndHashAlike) {
    const TextAttributes dictionary = Attributes(body()).attributesDictionary(UIColor::black());
    const AttributedString composed = AttributedString::uniform(composedCafe, dictionary);
    EXPECT_EQ(composed, AttributedString::uniform(decomposedCafe, dictionary));
    EXPECT_EQ(composed.hash(), AttributedString::uniform(decomposedCafe, dictionary).hash());
    EXPECT_NE(composed, AttributedString::uniform("Cafe", dictionary));

    const auto plain = [](const std::string& text) { return NSAttributedString(text); };
    EXPECT_EQ(Attributor::complex(composedCafe, plain), Attributor::complex(decomposedCafe, plain));
    EXPECT_EQ(Attributor::complex(composedCafe, plain).hash(),
              Attributor::complex(decomposedCafe, plain).hash());
}

TEST(TextStackViewComponent, TheSameTextTypedAgainDecomposedIsNoChange) {
    const LabelProperties properties{Attributes(body())};
    const auto component = make<StackView::Component>(composedCafe, properties);
    int invalidations = 0;
    component->invalidationHandler = [&] { ++invalidations; };
    // The first value set is a change even though it matches the identifier, because the
    // identifier is not the component's text value.
    component->setTextValue(composedCafe);
    EXPECT_EQ(invalidations, 1);
    component->setTextValue(decomposedCafe);
    EXPECT_EQ(invalidations, 1) << "no change is announced";
    component->setTextValue("Cafe");
    EXPECT_EQ(invalidations, 2);

    const auto first = make<StackView::Component>(composedCafe, properties);
    const auto second = make<StackView::Component>(decomposedCafe, properties);
    first->setTextValue(composedCafe);
    second->setTextValue(decomposedCafe);
    EXPECT_TRUE(first->isEqual(*second));
    EXPECT_EQ(first->hashValue(), second->hashValue());

    const auto stack = make<StackView>();
    stack->add(first);
    // Only the first component was added, so the stack finds the second by equality and not by
    // address.
    EXPECT_TRUE(stack->contains(*second)) << "identifiers, too, are the same characters";
}

// Gives each test its own cache and counts the invalidation notifications posted for it. The
// members depend on their order: the observer's initializer reads both the cache and the counter,
// so it comes last, and it is therefore destroyed first. The callback holds its own share of the
// counter, which keeps the count valid for as long as the callback exists.
class TextDrawingCache : public testing::Test {
protected:
    int invalidations() const { return *posted_; }

    // The colour follows the tint, so a change of the cache's tint shows in the attributes of the
    // measured string.
    const LabelProperties title{Attributes(body(), Color::followsTintColor())};
    const Ref<Drawing::Cache> cache = make<Drawing::Cache>();

private:
    std::shared_ptr<int> posted_ = std::make_shared<int>(0);
    const Subscription observation_ = NotificationCenter::defaultCenter().addObserver(
        Drawing::Cache::didInvalidateNotification, cache.get(),
        [posted = posted_](const Notification&) { ++*posted; });
};

TEST_F(TextDrawingCache, WithoutAProviderRecordTheTintIsTheSystemBlue) {
    EXPECT_EQ(Drawing::Cache::defaultTintColor(), std::nullopt);
    EXPECT_EQ(cache->tintColor(), UIColor::systemBlue());
    // The fallback colour has to reach the measured string as well, not just the getter.
    const Drawing::Context context = cache->textDrawingContext("Tinted", title, {200, 0});
    EXPECT_EQ(context.attributedString.uniformString()->uniformTextAttributes.foregroundColor,
              UIColor::systemBlue());
}

TEST_F(TextDrawingCache, ScaleAndTintEmptyItWithOneNotification) {
    const Drawing::Context atTwo = cache->textDrawingContext("Album", title, {200, 0});
    cache->setDisplayScale(2);
    EXPECT_EQ(invalidations(), 0) << "the phone's scale is in force already";
    // The 0 is stored as given, but changes are judged by the scale it resolves to. That is still
    // 2, so nothing is emptied.
    cache->setDisplayScale(0);
    EXPECT_EQ(invalidations(), 0) << "0 means the main screen's scale";
    EXPECT_EQ(cache->displayScale(), 0);

    cache->setDisplayScale(3);
    EXPECT_EQ(invalidations(), 1);
    EXPECT_EQ(cache->textDrawingContext("Album", title, {200, 0}).displayScale, 3);

    cache->setTintColor(red);
    EXPECT_EQ(invalidations(), 2);
    // Hex 0xff0000 has the same components as red, so setting it is no change and the count stays
    // at 2.
    cache->setTintColor(UIColor::withHex(0xff0000));
    EXPECT_EQ(invalidations(), 2);
    EXPECT_EQ(cache->textDrawingContext("Album", title, {200, 0})
                  .attributedString.uniformString()
                  ->uniformTextAttributes.foregroundColor,
              red);
    // Removing the tint changes the colour in force from red back to the default, so this counts
    // as a change too.
    cache->setTintColor(std::nullopt);
    EXPECT_EQ(invalidations(), 3);
}

TEST_F(TextDrawingCache, NearlyEqualSizesShareAMeasurement) {
    int measured = 0;
    // The provider runs only when a text is really measured, so its call count tells a cache miss
    // from a hit.
    const LabelProperties counted("counted", [&](const std::string& text) {
        ++measured;
        return NSAttributedString(text);
    });
    cache->textDrawingContext("Artist", counted, {100, 40});
    // Both sides are off by about 0.00000003 points, which the lookup treats as the same size.
    // Half a point, as in the next request, is a separate entry.
    cache->textDrawingContext("Artist", counted, {100 + 0x1p-25, 40 - 0x1p-25});
    EXPECT_EQ(measured, 1);
    cache->textDrawingContext("Artist", counted, {100.5, 40});
    EXPECT_EQ(measured, 2);
    cache->invalidate();
    // The size was measured before, but invalidating dropped the entry, so the provider runs a
    // third time.
    cache->textDrawingContext("Artist", counted, {100, 40});
    EXPECT_EQ(measured, 3);
}

TEST_F(TextDrawingCache, CanonicallyEquivalentTextsShareAMeasurement) {
    int measured = 0;
    const LabelProperties counted("counted", [&](const std::string& text) {
        ++measured;
        return NSAttributedString(text);
    });
    cache->textDrawingContext(composedCafe, counted, {100, 40});
    // The lookup must treat both spellings as one key, in equality and in hash alike, or the
    // second request would measure again.
    cache->textDrawingContext(decomposedCafe, counted, {100, 40});
    EXPECT_EQ(measured, 1);
    cache->textDrawingContext("Cafe", counted, {100, 40});
    EXPECT_EQ(measured, 2);
}

TEST_F(TextDrawingCache, ItKeepsTwoHundredThousandCharactersOfText) {
    int measured = 0;
    // What is measured costs nothing to lay out; what is kept is the text asked for.
    const LabelProperties counted("counted", [&](const std::string&) {
        ++measured;
        return NSAttributedString("");
    });
    // 300 characters, of two code points each but for the number in front.
    std::string accented;
    for (int index = 0; index < 297; ++index)
        accented += "e\u0301";
    // Padding to three digits makes every text distinct yet equally long: 3 digits and 297
    // accented letters are 300 characters.
    const auto text = [&](int index) { return fmt::format("{:03}", index) + accented; };
    // 666 texts of 300 characters make 199,800, just within the limit. Counted as code points they
    // would be 397,602, so the test also shows that the limit is in characters as a reader sees
    // them.
    for (int index = 0; index < 666; ++index)
        cache->textDrawingContext(text(index), counted, {100, 0});
    // This hit also marks text 0 as the most recently used, which leaves text 1 as the oldest.
    cache->textDrawingContext(text(0), counted, {100, 0});
    EXPECT_EQ(measured, 666) << "199800 characters fit";

    // A 667th text would bring the total to 200,100, so one entry has to go. Text 1 is dropped,
    // which is why text 0 is still a hit and text 1 is measured again afterwards.
    cache->textDrawingContext(text(666), counted, {100, 0});
    cache->textDrawingContext(text(0), counted, {100, 0});
    EXPECT_EQ(measured, 667) << "the text used last stays";
    cache->textDrawingContext(text(1), counted, {100, 0});
    EXPECT_EQ(measured, 668) << "the one used least recently went";
}

// Begin and end calls nest. The inner end posts nothing, and the outermost end posts one
// notification however many invalidations came in between.
TEST_F(TextDrawingCache, CoalescingPostsOnceAtTheLastEnd) {
    cache->beginCoalescingInvalidationNotifications();
    cache->beginCoalescingInvalidationNotifications();
    cache->invalidate();
    cache->invalidate();
    cache->endCoalescingInvalidationNotifications();
    EXPECT_EQ(invalidations(), 0);
    cache->endCoalescingInvalidationNotifications();
    EXPECT_EQ(invalidations(), 1);
    // A pair with no invalidation inside has nothing to announce, so the count stays at 1.
    cache->beginCoalescingInvalidationNotifications();
    cache->endCoalescingInvalidationNotifications();
    EXPECT_EQ(invalidations(), 1);
    // An end without a matching begin stops the process. The death test runs it in a child
    // process, so this test's own cache is not affected.
    EXPECT_DEATH(cache->endCoalescingInvalidationNotifications(), "not begun");
}

TEST_F(TextDrawingCache, ANewTextSizeMeasuresAgainWithTheNewFont) {
    const Drawing::Context before = cache->textDrawingContext("Growing", title, {300, 0});
    DeviceProfile::update([](DeviceProfile& profile) {
        profile.contentSizeCategory = UIContentSizeCategory::accessibilityLarge;
    });
    // The cache reacts to the profile change by itself; the test never calls invalidate.
    EXPECT_EQ(invalidations(), 1);
    // Text, properties and size are the same as before, so only an emptied cache can give a new
    // result. The font it is compared with is resolved after the change and is therefore the
    // enlarged one.
    const Drawing::Context after = cache->textDrawingContext("Growing", title, {300, 0});
    EXPECT_GT(after.boundingSize.height, before.boundingSize.height);
    EXPECT_EQ(after.attributedString.uniformString()->uniformTextAttributes.font, body().preferredFont());
}

} // namespace
} // namespace corvel::Text
