/*
 * Runs text measurement ahead of time on another thread while the main thread measures, draws and
 * changes the tint or text size, and checks that no outdated result stays in the cache. One test
 * forces a single exact interleaving with promises; the other repeats many uncontrolled ones. Both
 * finish by queuing a marker request and waiting for it, so the final checks start only after the
 * queue has drained.
 */
#include "CorvelUI/Components/Text/Stacking/TextStackView.h"

#include "support/Screen.h"

#include <future>

namespace corvel::Text {
namespace {

constexpr UIColor green{0, 1, 0, 1};

VTUFontDescriptor body() {
    return VTUFontDescriptor::fontDescriptorWithTextStyle(VTUFontTextStyle::body);
}

class TextPreHeatThreads : public support::ScreenTest {
protected:
    /// Returns once everything queued so far has run.
    void waitForPreHeating() {
        // Relies on requests running in the order they were queued: the marker goes last, and its
        // text provider fulfils the promise. The wait also keeps the promise, which the provider
        // holds by reference, alive until then. Each test calls this once on its own cache, so the
        // marker is not yet stored and its provider does run.
        std::promise<void> finished;
        const LabelProperties marker("marker", [&](const std::string& text) {
            finished.set_value();
            return NSAttributedString(text);
        });
        cache->preHeat({{"Last", marker}}, {200, 0});
        finished.get_future().wait();
    }

    const Ref<Drawing::Cache> cache = make<Drawing::Cache>();
};

TEST_F(TextPreHeatThreads, AMeasurementOvertakenByAnInvalidationIsDropped) {
    // The first promise tells the test that measuring has begun; the second lets the measurement
    // go on. Together they hold the worker in the middle of its work.
    std::promise<void> started, release;
    // A shared future can be copied, so the provider can keep its own by value and can itself be
    // copied.
    std::shared_future<void> released = release.get_future().share();
    std::atomic<int> measured = 0;
    const LabelProperties slow("slow", [&, released](const std::string& text) {
        // Only the first run takes part in the exchange. A later run would set the promise a
        // second time, which throws.
        if (++measured == 1) {
            started.set_value();
            released.wait();
        }
        return NSAttributedString(text, {.foregroundColor = green});
    });
    cache->preHeat({{"Queued early", slow}}, {200, 0});
    // From here on the measurement is surely under way, so the tint change falls between its start
    // and its end.
    started.get_future().wait();
    cache->setTintColor(UIColor::systemRed());
    release.set_value();
    waitForPreHeating();

    // Asks for the same text, properties and width. A kept result would be found and leave the
    // count at 1; a dropped one has to be measured again, which makes it 2.
    cache->textDrawingContext("Queued early", slow, {200, 0});
    EXPECT_EQ(measured, 2) << "the early measurement was not kept";
}

TEST_F(TextPreHeatThreads, MeasuringAheadWhileTheMainThreadMeasuresDrawsAndInvalidates) {
    const auto stack = make<StackView>(CGRect{20, 100, 300, 120});
    root->addSubview(stack);
    stack->setTextDrawingCache(cache);
    const auto title =
        make<StackView::Component>("title", LabelProperties(Attributes(body(), Color::followsTintColor())));
    Attributes trailing(body());
    trailing.textAlignment = Alignment::trailing;
    trailing.textCapitalization = Capitalization::uppercase;
    const auto subtitle = make<StackView::Component>("subtitle", LabelProperties(trailing));
    stack->add({title, subtitle});

    const std::vector<UIColor> tints = {UIColor::systemRed(), UIColor::systemBlue(), green};
    for (int round = 0; round < 24; ++round) {
        std::vector<Drawing::Cache::PreHeatRequest> requests;
        // Numbers run on across rounds, from 0 to 23 * 12 + 11 = 287, so every round queues texts
        // that were not measured before, each in two styles.
        for (int index = 0; index < 12; ++index) {
            const std::string text = "Song number " + std::to_string(round * 12 + index);
            requests.push_back({text, title->labelProperties()});
            requests.push_back({text, subtitle->labelProperties()});
        }
        cache->preHeat(std::move(requests), {300, 0});

        // This text is also in the batch just queued, at the same width, so both threads may want
        // the same entry at once.
        title->setTextValue("Song number " + std::to_string(round * 12 + 3));
        subtitle->setTextValue("Album " + std::to_string(round));
        device.step();
        cache->setTintColor(tints[round % tints.size()]);
        // Rounds 7, 15 and 23 change the text size: 7 and 23 to extra large, 15 back to large. The
        // run therefore ends with extra large text and, as 23 % 3 = 2, a green tint.
        if (round % 8 == 7) {
            DeviceProfile::update([&](DeviceProfile& profile) {
                profile.contentSizeCategory =
                    round % 16 == 7 ? UIContentSizeCategory::extraLarge : UIContentSizeCategory::large;
            });
        }
        device.step();
    }
    waitForPreHeating();

    // Nothing measured for an earlier tint or text size outlived the invalidation that replaced it.
    const UIColor tint = *cache->tintColor();
    // Asks for every title text of every round, so entries stored just before an invalidation are
    // looked at as well as the last ones.
    for (int index = 0; index < 24 * 12; ++index) {
        const Drawing::Context context = cache->textDrawingContext("Song number " + std::to_string(index),
                                                                   title->labelProperties(), {300, 0});
        const TextAttributes& attributes = context.attributedString.uniformString()->uniformTextAttributes;
        ASSERT_EQ(attributes.foregroundColor, tint) << index;
        ASSERT_EQ(attributes.font, body().preferredFont()) << index;
    }
    device.settle();
    EXPECT_EQ(title->textDrawingView->textDrawingContext()
                  ->attributedString.uniformString()
                  ->uniformTextAttributes.foregroundColor,
              tint);
}

} // namespace
} // namespace corvel::Text
