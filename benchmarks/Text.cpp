/*
 * Measures text in two pairs of benchmarks, each reported as a ratio. One sets finding a title in
 * the drawing cache against measuring it afresh; the other sets typesetting one very long word
 * against ordinary words of about the same length.
 */
#include "CorvelUI/Components/Text/TextDrawingCache.h"
#include "Platform/Graphics/TypesetText.h"

#include "Figures.h"

#include <benchmark/benchmark.h>

namespace benchmarks {
namespace {

using namespace corvel;

// Shared by both benchmarks of the first pair, so that they deal with the same text.
const std::string title = "The Long Way Home (Live at the Old Hall)";

Text::LabelProperties titleProperties() {
    return Text::LabelProperties(Text::Attributes(
        VTUFontDescriptor::fontDescriptorWithTextStyle(VTUFontTextStyle::body, VTUFontWeight::semibold)));
}

void TextCacheHit(benchmark::State& state) {
    const auto cache = make<Text::Drawing::Cache>();
    const Text::LabelProperties properties = titleProperties();
    // Fills the cache, so that the loop times lookups alone. The title, properties and size must
    // be the same as in the loop.
    cache->textDrawingContext(title, properties, {300, 0});
    for (auto _ : state)
        benchmark::DoNotOptimize(cache->textDrawingContext(title, properties, {300, 0}));
}
BENCHMARK(TextCacheHit);

void TextMeasureFresh(benchmark::State& state) {
    const Text::LabelProperties properties = titleProperties();
    // Worked out ahead of the loop, so that the time is that of measuring and not of building
    // attributes.
    const TextAttributes attributes =
        properties.textAttributor.uniformAttributes()->attributesDictionary(UIColor::systemBlue());
    for (auto _ : state)
        benchmark::DoNotOptimize(
            Text::Drawing::Context::measured(title, properties, {300, 0}, 2, &attributes));
}
BENCHMARK(TextMeasureFresh);

// Breaking a word that is wider than many lines falls back to breaking between characters. It may cost a few
// times what breaking at spaces does, never dozens: the same length of ordinary words is the unit.
constexpr size_t breakingLength = 65536;

void TypesetOneLongWord(benchmark::State& state) {
    // Without a single space, the text offers nowhere to break but between characters. The string
    // is built once, while the loop typesets it anew each time.
    const NSAttributedString word(std::string(breakingLength, 'x'), {.font = UIFont::systemFont(17)});
    for (auto _ : state)
        benchmark::DoNotOptimize(TypesetText(word, TypesetText::Limits{{200, 0}}));
}
BENCHMARK(TypesetOneLongWord)->Unit(benchmark::kMillisecond);

void TypesetOrdinaryWords(benchmark::State& state) {
    std::string words;
    // Adds five characters at a time and so ends at 65540, four more than the long word, too few
    // to matter to the ratio.
    while (words.size() < breakingLength)
        words += "word ";
    const NSAttributedString text(words, {.font = UIFont::systemFont(17)});
    for (auto _ : state)
        benchmark::DoNotOptimize(TypesetText(text, TypesetText::Limits{{200, 0}}));
}
BENCHMARK(TypesetOrdinaryWords)->Unit(benchmark::kMillisecond);

const Figure longWord("long-word",
                      [] { return seconds("TypesetOneLongWord") / seconds("TypesetOrdinaryWords"); });

// Well below 1 as long as a lookup is much cheaper than measuring.
const Figure textCacheHit("text-cache-hit",
                          [] { return seconds("TextCacheHit") / seconds("TextMeasureFresh"); });

} // namespace
} // namespace benchmarks
