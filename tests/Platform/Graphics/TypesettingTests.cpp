/*
 * Checks how text is broken into lines, measured, aligned and drawn. Expected values are mostly
 * relations between two typesettings, such as wider, equal or 10 points further down, so that they
 * do not hang on the exact metrics of a font. Tests of the shared typesettings compare pointers:
 * the same pointer means that the work was reused, another that it was done again. The interface
 * direction belongs to the process-wide device profile, so tests that change it put it back before
 * they end.
 */
#include "Platform/Graphics/CGContext.h"
#include "Platform/Graphics/TypesetText.h"

#include "support/Screen.h"

#include <thread>

namespace platform {
namespace {

using Limits = TypesetText::Limits;

// Gives the whole string one font and one paragraph style. Tests that need several runs append
// them to the result.
NSAttributedString text(std::string_view string, NSParagraphStyle paragraph = {},
                        UIFont font = UIFont::systemFont(17)) {
    return NSAttributedString(string, {.font = font, .paragraphStyle = paragraph});
}

constexpr std::string_view sentence = "The quick brown fox jumps over the lazy dog, and then it runs away.";

TEST(Typesetting, ALineLimitCountsOverAllParagraphsAndEndsInAnEllipsis) {
    const NSParagraphStyle tail{.lineBreakMode = NSLineBreakMode::byTruncatingTail};
    // A limit of 0 stands for none, so only the width confines this text.
    const TypesetText whole(text(std::string(sentence) + "\n" + std::string(sentence), tail), {{120, 0}});
    ASSERT_GT(whole.lines().size(), 4u);
    EXPECT_FALSE(whole.isTruncated());

    // Each paragraph alone wraps to several lines at this width, so a limit counted for each
    // paragraph would let more than three through.
    const TypesetText limited(text(std::string(sentence) + "\n" + std::string(sentence), tail),
                              {{120, 0}, 3});
    ASSERT_EQ(limited.lines().size(), 3u);
    EXPECT_TRUE(limited.isTruncated());
    EXPECT_TRUE(limited.lines().back().hasEllipsis);
    EXPECT_FALSE(limited.lines().front().hasEllipsis);
    EXPECT_LE(limited.size().width, 120);
    EXPECT_EQ(limited.firstBaseline(), limited.lines().front().baseline);
    EXPECT_EQ(limited.lastBaseline(), limited.lines().back().baseline);
    EXPECT_GT(limited.lastBaseline(), limited.firstBaseline());

    // A height that holds two lines shows two, and never fewer than one.
    const CGFloat lineHeight = limited.lines()[1].top - limited.lines()[0].top;
    // The half line left over is not enough for a third line.
    EXPECT_EQ(TypesetText(text(sentence, tail), {{120, lineHeight * 2.5}}).lines().size(), 2u);
    EXPECT_EQ(TypesetText(text(sentence, tail), {{120, 1}}).lines().size(), 1u);
}

TEST(Typesetting, AnUnlimitedSizeIsNoLimit) {
    const TypesetText unlimited(text(sentence),
                                {{std::numeric_limits<CGFloat>::max(), std::numeric_limits<CGFloat>::max()}});
    // Zero, the largest number and infinity all have to behave as no limit at all.
    const TypesetText none(text(sentence), {{0, 0}});
    const TypesetText infinite(text(sentence), {{INFINITY, INFINITY}});
    ASSERT_EQ(none.lines().size(), 1u);
    EXPECT_EQ(unlimited.lines().size(), 1u);
    EXPECT_EQ(infinite.lines().size(), 1u);
    EXPECT_EQ(unlimited.size(), none.size());
    // An infinite limit must not find its way into the measured size.
    EXPECT_TRUE(std::isfinite(infinite.size().width));
    // Shows that the sentence is long enough to wrap at the widths used elsewhere, so that one
    // line here means something.
    EXPECT_GT(none.size().width, 300);
}

TEST(Typesetting, MetricsAreFractionalAndTabularDigitsShareOneWidth) {
    const UIFont font = UIFont::systemFont(15);
    // A line height rounded to whole points would equal its own rounding.
    EXPECT_NE(font.lineHeight(), std::round(font.lineHeight()));
    const auto width = [](std::string_view digits, UIFont font) {
        return TypesetText(text(digits, {}, font), {}).size().width;
    };
    UIFont tabular = font;
    tabular.hasMonospacedDigits = true;
    // Ordinary digits have their own widths, which gives the comparison with tabular ones its
    // meaning.
    EXPECT_NE(width("1111", font), width("0000", font));
    EXPECT_NEAR(width("1111", tabular), width("0000", tabular), 0.01);
    EXPECT_GT(width("Bold", UIFont::systemFont(15, UIFontWeight::bold)), width("Bold", font));
}

TEST(Typesetting, AWordLongerThanManyLinesFillsEveryLine) {
    // A single word with nowhere to break, long enough to show up work that grows badly with the
    // number of lines.
    std::string word(65536, 'x');
    const TypesetText typeset(text(word), Limits{{200, 0}});
    const auto& lines = typeset.lines();
    ASSERT_GT(lines.size(), 100u);
    const CGFloat widthOfX = TypesetText(text("x"), {}).size().width;
    // Leaves out the last line, which may be short and has no line after it.
    for (size_t index = 0; index + 1 < lines.size(); ++index) {
        // Each line begins where the one before ended, so no byte is lost or shown twice.
        EXPECT_EQ(lines[index].range.end(), lines[index + 1].range.location);
        // The room left over is less than one letter, so no further letter would have fitted.
        EXPECT_GT(lines[index].width, 200 - widthOfX) << "line " << index;
        EXPECT_LE(lines[index].width, 200) << "line " << index;
    }
    EXPECT_EQ(lines.back().range.end(), word.size());
}

TEST(Typesetting, InvalidBytesShowAsReplacementCharacters) {
    // Neither byte can occur in UTF-8. The second escape ends at the exclamation mark because that
    // is no hexadecimal digit; a letter from a to f there would be read as part of it.
    const TypesetText shown(text("ok\xff\xfe!"), {});
    EXPECT_THAT(shown.text().string(), testing::HasSubstr("\xEF\xBF\xBD"));
    EXPECT_EQ(shown.lines().size(), 1u);
    EXPECT_GT(shown.size().width, TypesetText(text("ok!"), {}).size().width);
}

TEST(Typesetting, RightToLeftTextSitsAtTheRightAndFallbackFontsDrawOtherScripts) {
    const TypesetText hebrew(text("שלום עולם"), {});
    ASSERT_EQ(hebrew.lines().size(), 1u);
    // Alignment is a fraction of the free width: 0 is left, 0.5 the middle and 1 right.
    EXPECT_EQ(hebrew.lines()[0].alignment, 1) << "natural alignment follows the paragraph";
    EXPECT_EQ(TypesetText(text("hello"), {}).lines()[0].alignment, 0);

    // Text without letters follows the user's language, unless its paragraph says otherwise.
    DeviceProfile::update([](DeviceProfile& profile) {
        profile.layoutDirection = UIUserInterfaceLayoutDirection::rightToLeft;
    });
    EXPECT_EQ(TypesetText(text("-1:10"), {}).lines()[0].alignment, 1);
    const NSParagraphStyle leftToRight{.baseWritingDirection = NSWritingDirection::leftToRight};
    EXPECT_EQ(TypesetText(text("-1:10", leftToRight), {}).lines()[0].alignment, 0);
    // The profile outlives this test, and later ones expect left to right. The checks above are
    // EXPECTs, which carry on after a failure, so this line is still reached.
    DeviceProfile::update([](DeviceProfile& profile) {
        profile.layoutDirection = UIUserInterfaceLayoutDirection::leftToRight;
    });
    const NSParagraphStyle rightToLeft{.baseWritingDirection = NSWritingDirection::rightToLeft};
    EXPECT_EQ(TypesetText(text("-1:10", rightToLeft), {}).lines()[0].alignment, 1);

    // Scripts that the system font lacks come from fallback fonts, rather than as boxes or nothing.
    for (const std::string_view foreign : {"שלום", "नमस्ते", "日本語"}) {
        const TypesetText typeset(text(foreign), {});
        const Ref<UIImage> picture = UIImage::render({120, 30}, 2, [&](CGContext& context) {
            // An opaque white ground, so that the glyphs are what stands out as ink.
            context.fill({0, 0, 120, 30}, UIColor::white());
            typeset.draw(context, {0, 0, 120, 30});
        });
        // A missing glyph drawn as nothing would leave no ink, and the width asked for is more
        // than a thin mark would give.
        EXPECT_GT(support::inkBounds(*picture->cgImage(), 2, {0, 0, 120, 30}).width(), 15) << foreign;
    }
}

TEST(Typesetting, LinksAndParagraphStylesSurviveMeasuring) {
    NSAttributedString linked("Read ", {.font = UIFont::systemFont(17)});
    linked.append("the notes", {.font = UIFont::systemFont(17), .link = "https://example.com/notes"});
    const TypesetText typeset(linked, {{300, 0}});
    // A point 5 points in from the right end and 4 above the baseline falls within the last word,
    // which belongs to the link.
    const std::optional<size_t> index =
        typeset.indexAt({typeset.size().width - 5, typeset.firstBaseline() - 4}, typeset.size().width);
    ASSERT_TRUE(index);
    EXPECT_EQ(typeset.text().runAt(*index)->attributes.link, "https://example.com/notes");

    const NSParagraphStyle centred{.alignment = NSTextAlignment::center, .lineSpacing = 10};
    const TypesetText spaced(text(sentence, centred), {{120, 0}});
    const TypesetText plain(text(sentence), {{120, 0}});
    EXPECT_EQ(spaced.lines()[0].alignment, 0.5);
    // The spacing goes between lines, so the second line starts exactly 10 points lower than it
    // does without. Centring does not change where lines start vertically.
    EXPECT_NEAR(spaced.lines()[1].top - plain.lines()[1].top, 10, 0.01);
}

TEST(SharedTypesetting, OneTextIsTypesetOnceAndAnyChangeOfWhatItDependsOnTypesetsAgain) {
    // Unless told otherwise, uses the same width and line count for all texts, so that each case
    // below departs from the first in what it names.
    const auto typeset = [](NSAttributedString string, Limits limits = {{120, 0}, 2}) {
        return TypesetText::shared(std::move(string), limits);
    };
    const auto shared = typeset(text(sentence));
    EXPECT_EQ(typeset(text(sentence)), shared);
    // Made without sharing, to show that a shared typesetting measures the same as one of its own.
    const TypesetText fresh(text(sentence), {{120, 0}, 2});
    EXPECT_EQ(shared->size(), fresh.size());
    EXPECT_EQ(shared->lines().size(), fresh.lines().size());
    EXPECT_EQ(shared->lastBaseline(), fresh.lastBaseline());

    NSAttributedString recoloured = text(sentence);
    recoloured.append(".", {.font = UIFont::systemFont(17), .foregroundColor = UIColor::black()});
    // The list holds on to every result, so no address can be used again and make two different
    // typesettings look like one.
    const std::pair<std::string_view, std::shared_ptr<const TypesetText>> changes[] = {
        {"string", typeset(text("The quick brown fox"))},
        {"font", typeset(text(sentence, {}, UIFont::systemFont(17, UIFontWeight::bold)))},
        {"colour of a run", typeset(recoloured)},
        {"paragraph", typeset(text(sentence, {.lineBreakMode = NSLineBreakMode::byCharWrapping}))},
        {"width", typeset(text(sentence), {{121, 0}, 2})},
        {"height", typeset(text(sentence), {{120, 30}, 2})},
        {"lines", typeset(text(sentence), {{120, 0}, 3})},
    };
    for (const auto& [change, other] : changes)
        EXPECT_NE(other, shared) << change;

    // A text without letters is written in the interface's direction.
    const auto digits = typeset(text("1:10"));
    ASSERT_EQ(digits->lines().front().alignment, 0);
    DeviceProfile::update([](DeviceProfile& profile) {
        profile.layoutDirection = UIUserInterfaceLayoutDirection::rightToLeft;
    });
    // The string and limits are as before, so only the direction can have caused a new
    // typesetting.
    EXPECT_EQ(typeset(text("1:10"))->lines().front().alignment, 1);
    DeviceProfile::update([](DeviceProfile& profile) {
        profile.layoutDirection = UIUserInterfaceLayoutDirection::leftToRight;
    });
    // Back in the first direction, the earlier typesetting is found again rather than made a third
    // time.
    EXPECT_EQ(typeset(text("1:10")), digits);
}

TEST(SharedTypesetting, KeepsOnlyTheLastUsedWithinItsBound) {
    const auto first = TypesetText::shared(text("first"), {});
    // As many other texts as the store holds, each different, push out the first, which has not
    // been asked for since.
    for (size_t index = 0; index < TypesetText::sharedLimit; ++index)
        TypesetText::shared(text(std::to_string(index)), {});
    EXPECT_EQ(TypesetText::sharedCount(), TypesetText::sharedLimit);
    // Whoever still holds the first keeps it, but it is made anew for the next who asks.
    EXPECT_NE(TypesetText::shared(text("first"), {}), first);
    EXPECT_EQ(TypesetText::sharedCount(), TypesetText::sharedLimit);
}

TEST(TypesettingThreads, TextMeasuredOnABackgroundThreadDrawsOnTheMainOne) {
    std::unique_ptr<TypesetText> typeset;
    // Joining at once means that the pointer is written before this thread reads it, so no lock is
    // needed.
    std::thread([&] { typeset = std::make_unique<TypesetText>(text(sentence), Limits{{150, 0}}); }).join();
    ASSERT_GT(typeset->lines().size(), 1u);
    const CGSize size = typeset->size();
    const Ref<UIImage> picture = UIImage::render(size, 2, [&](CGContext& context) {
        context.fill(CGRect({}, size), UIColor::white());
        typeset->draw(context, CGRect({}, size), support::red);
    });
    const CGRect ink = support::inkBounds(*picture->cgImage(), 2, CGRect({}, size));
    // Text that was lost or drawn as a single line at the top would not cover half of the height.
    EXPECT_GT(ink.height(), size.height / 2);
    EXPECT_GT(ink.width(), size.width / 2);
}

TEST(TypesettingThreads, ThreadsThatAskForTheSameTextsAtOnceGetAlikeTypesettings) {
    // One list for each thread, all made before the threads start. The threads keep references to
    // them, so this outer vector must not grow while they run.
    std::vector<std::vector<std::shared_ptr<const TypesetText>>> results(4);
    std::vector<std::thread> threads;
    for (auto& result : results) {
        // Every thread asks for the same 20 texts in the same order, which makes it likely that
        // two want one that is not there yet.
        threads.emplace_back([&result] {
            for (int index = 0; index < 20; ++index)
                result.push_back(
                    TypesetText::shared(text(std::string(sentence) + std::to_string(index)), {{150, 0}}));
        });
    }
    // All threads must have ended before their lists are read.
    for (std::thread& thread : threads)
        thread.join();
    for (const auto& result : results) {
        for (size_t index = 0; index < result.size(); ++index) {
            // Compares measurements and not pointers, so two threads may each have made their own
            // typesetting of a text as long as the results agree.
            EXPECT_EQ(result[index]->size(), results[0][index]->size());
            EXPECT_EQ(result[index]->lines().size(), results[0][index]->lines().size());
        }
    }
}

} // namespace
} // namespace platform
