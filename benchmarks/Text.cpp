#include "CorvelUI/Components/Text/TextDrawingCache.h"

#include "Figures.h"

#include <benchmark/benchmark.h>

namespace benchmarks {
namespace {

using namespace corvel;

const std::string title = "The Long Way Home (Live at the Old Hall)";

Text::LabelProperties titleProperties() {
    return Text::LabelProperties(Text::Attributes(
        VTUFontDescriptor::fontDescriptorWithTextStyle(VTUFontTextStyle::body, VTUFontWeight::semibold)));
}

void TextCacheHit(benchmark::State& state) {
    const auto cache = make<Text::Drawing::Cache>();
    const Text::LabelProperties properties = titleProperties();
    cache->textDrawingContext(title, properties, {300, 0});
    for (auto _ : state)
        benchmark::DoNotOptimize(cache->textDrawingContext(title, properties, {300, 0}));
}
BENCHMARK(TextCacheHit);

void TextMeasureFresh(benchmark::State& state) {
    const Text::LabelProperties properties = titleProperties();
    const TextAttributes attributes =
        properties.textAttributor.uniformAttributes()->attributesDictionary(UIColor::systemBlue());
    for (auto _ : state)
        benchmark::DoNotOptimize(
            Text::Drawing::Context::measured(title, properties, {300, 0}, 2, &attributes));
}
BENCHMARK(TextMeasureFresh);

const Figure textCacheHit("text-cache-hit",
                          [] { return seconds("TextCacheHit") / seconds("TextMeasureFresh"); });

} // namespace
} // namespace benchmarks
