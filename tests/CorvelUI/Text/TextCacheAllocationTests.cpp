#include "CorvelUI/Components/Text/TextDrawingCache.h"

#include "support/Screen.h"

#include <cstdlib>
#include <new>

// This program counts what each thread asks of `operator new`. Every ordinary form of `new` and `delete` is
// replaced here, so that all of them meet: a sanitizer gives each form of its own, and memory from one of its
// forms must not come back through one of ours.
namespace {

thread_local long allocationCount = 0;

void* allocate(std::size_t size) noexcept {
    ++allocationCount;
    return std::malloc(size == 0 ? 1 : size);
}

void* allocateOrThrow(std::size_t size) {
    if (void* memory = allocate(size))
        return memory;
    throw std::bad_alloc();
}

} // namespace

void* operator new(std::size_t size) {
    return allocateOrThrow(size);
}

void* operator new[](std::size_t size) {
    return allocateOrThrow(size);
}

void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    return allocate(size);
}

void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    return allocate(size);
}

void operator delete(void* memory) noexcept {
    std::free(memory);
}

void operator delete[](void* memory) noexcept {
    std::free(memory);
}

void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}

void operator delete[](void* memory, std::size_t) noexcept {
    std::free(memory);
}

void operator delete(void* memory, const std::nothrow_t&) noexcept {
    std::free(memory);
}

void operator delete[](void* memory, const std::nothrow_t&) noexcept {
    std::free(memory);
}

namespace corvel::Text {
namespace {

using TextCacheAllocations = support::ScreenTest;

TEST_F(TextCacheAllocations, AHitAllocatesNothingWhateverTheText) {
    const auto cache = make<Drawing::Cache>();
    const LabelProperties properties(
        Attributes(VTUFontDescriptor::fontDescriptorWithTextStyle(VTUFontTextStyle::body)));
    // Finding the entry costs nothing, whatever the text: no composed copy to hash or compare, and the
    // measurement goes out as it was stored.
    const auto allocationsOfAHit = [&](const std::string& stored, const std::string& asked) {
        cache->textDrawingContext(stored, properties, {200, 0});
        const long before = allocationCount;
        const Drawing::Context context = cache->textDrawingContext(asked, properties, {200, 0});
        const long count = allocationCount - before;
        EXPECT_EQ(context.attributedString.string(), stored) << "found what was stored";
        return count;
    };
    const struct {
        std::string name, stored, asked;
    } cases[] = {
        {"plain", "The Long Way Home, Live at the Old Hall", "The Long Way Home, Live at the Old Hall"},
        {"composed", "Éloge de l’été à Montréal, première partie",
         "Éloge de l’été à Montréal, première partie"},
        {"right to left", "שיר השירים אשר לשלמה, פרק ראשון", "שיר השירים אשר לשלמה, פרק ראשון"},
        {"decomposed", "E\u0301loge de l’e\u0301te\u0301 a\u0300 Montre\u0301al",
         "E\u0301loge de l’e\u0301te\u0301 a\u0300 Montre\u0301al"},
        {"asked decomposed, stored composed", "Élan vital, à l’été de Montréal",
         "E\u0301lan vital, a\u0300 l’e\u0301te\u0301 de Montre\u0301al"},
    };
    for (const auto& text : cases) {
        SCOPED_TRACE(text.name);
        EXPECT_EQ(allocationsOfAHit(text.stored, text.asked), 0);
    }
}

} // namespace
} // namespace corvel::Text
