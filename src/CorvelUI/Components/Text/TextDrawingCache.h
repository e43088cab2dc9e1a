#pragma once

#include "CorvelUI/Components/Text/TextDrawingContext.h"
#include "Platform/Foundation/Cache.h"
#include "Platform/Foundation/OperationQueue.h"

namespace corvel {
class NotificationObserver;
}

namespace corvel::Text::Drawing {

/// Measures texts once for their owner, at its display scale and tint, and keeps the results, along with the
/// attribute dictionaries it built. It can measure ahead of use on a background queue. Whenever it throws
/// its contents away (new scale, tint or text size) it posts `didInvalidateNotification`, so that whoever
/// holds measured texts measures again. Main thread only, but for its own background work.
class Cache : public Object {
public:
    static constexpr char didInvalidateNotification[] =
        "SorvaneUI.Text.Drawing.Cache.didInvalidateNotification";

    struct PreHeatRequest {
        std::string text;
        LabelProperties labelProperties;
    };

    Cache();

    /// As last set; the scale in force is its safe form.
    CGFloat displayScale() const { return displayScale_; }
    void setDisplayScale(CGFloat scale);

    /// As last set; without one the texts take the tab container's tint, else the system blue.
    const std::optional<UIColor>& tintColor() const { return tintColor_; }
    void setTintColor(std::optional<UIColor> color);

    /// Of `text` within `allowedSize`, measured now or earlier.
    Context textDrawingContext(const std::string& text, const LabelProperties& labelProperties,
                               CGSize allowedSize);

    /// Between a begin and the end that matches it, invalidations empty the cache at once but post one
    /// notification, at that end. They nest.
    void beginCoalescingInvalidationNotifications();
    void endCoalescingInvalidationNotifications();

    void invalidate();

    /// Measures the texts on a background queue, one at a time and in order, so that asking later is cheap.
    /// A measurement that an invalidation overtook is dropped.
    void preHeat(std::vector<PreHeatRequest> requests, CGSize allowedSize);

    /// The tint of the tab container's view, once it has one.
    static std::optional<UIColor> defaultTintColor();

protected:
    void init() override;

private:
    struct Key {
        std::string text;
        LabelProperties labelProperties;
        CGSize allowedSize;

        bool operator==(const Key& other) const;
    };
    struct KeyHash {
        size_t operator()(const Key& key) const;
    };
    struct AttributesHash {
        size_t operator()(const Attributes& attributes) const {
            return static_cast<size_t>(attributes.hash());
        }
    };

    /// What the background work shares with the main thread. A result is stored only while the generation
    /// it was asked in lasts.
    struct Store {
        platform::Cache<Key, std::shared_ptr<const Context>, KeyHash> contexts{{.totalCost = 200000}};
        platform::Cache<Attributes, TextAttributes, AttributesHash> attributes{{.count = 50}};
        std::mutex mutex;
        uint64_t generation = 0;
    };

    struct Query {
        CGFloat displayScale;
        UIColor tintColor;
        uint64_t generation;
    };

    static Context lookUp(Store& store, const Query& query, const std::string& text,
                          const LabelProperties& labelProperties, CGSize allowedSize);
    static UIColor resolvedTintColor(const std::optional<UIColor>& color);
    Query currentQuery() const;

    CGFloat displayScale_;
    std::optional<UIColor> tintColor_;
    CGFloat displayScaleInForce_;
    UIColor tintColorInForce_;
    const std::shared_ptr<Store> store_ = std::make_shared<Store>();
    size_t numberOfInvalidationNotificationCoalescingRequests_ = 0;
    bool wasInvalidatedWithoutNotifyingObservers_ = false;
    Ref<OperationQueue> preHeatingOperationQueue_;
    Ref<NotificationObserver> textSizeObserver_;
};

} // namespace corvel::Text::Drawing
