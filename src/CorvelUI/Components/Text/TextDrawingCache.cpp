/*
 * Measures texts and remembers the results by text, label properties and allowed size, in a store
 * shared with the pre-heating operations. A lookup first takes a query, which is the scale, the
 * tint and the store's generation, then returns a remembered context or measures a new one.
 * Invalidation raises the generation and empties the store, so a measurement begun earlier still
 * reaches its caller but is not kept. Observers are told at once, or when the outermost coalescing
 * request ends.
 */
#include "CorvelUI/Components/Text/TextDrawingCache.h"

#include "CorvelUI/Corvel/Player/CorvelDataProvider.h"
#include "CorvelUI/Utilities/Geometry/Comparison.h"
#include "CorvelUI/Utilities/Geometry/Hashing.h"
#include "CorvelUI/Utilities/Observation/NotificationObserver.h"
#include "Platform/Foundation/Log.h"
#include "Platform/Foundation/Strings.h"
#include "Platform/UI/Application/UIScreen.h"
#include "Platform/UI/Controllers/UIViewController.h"

namespace corvel::Text::Drawing {

// The display scale and the tint are not part of the key, which is why a change of either has to
// empty the store.
bool Cache::Key::operator==(const Key& other) const {
    return this == &other ||
           (isCanonicallyEquivalent(text, other.text) && labelProperties == other.labelProperties &&
            isApproximatelyEqual(allowedSize, other.allowedSize));
}

size_t Cache::KeyHash::operator()(const Key& key) const {
    return canonicalHash(key.text) ^ static_cast<size_t>(key.labelProperties.hash()) ^
           static_cast<size_t>(hashValue(key.allowedSize));
}

Cache::Cache()
    : displayScale_(UIScreen::main().scale()), displayScaleInForce_(displayScale_),
      tintColorInForce_(resolvedTintColor(std::nullopt)) {
    tintColor_ = tintColorInForce_;
}

void Cache::init() {
    Object::init();
    // Fonts grow with the user's text size, and so do the measurements made with them.
    textSizeObserver_ = make<NotificationObserver>(
        VTUFontDescriptorPreferredContentSizeCategoryDidChangeNotification,
        VTUFontDescriptor::invalidationHandler(), weakly(this, &Cache::invalidate));
}

void Cache::setDisplayScale(CGFloat scale) {
    // The given scale is kept as it is, but only the corrected one decides: two scales that come
    // out the same after correction leave the measurements alone.
    displayScale_ = scale;
    const CGFloat safe = safeDisplayScale(scale);
    if (isNotApproximatelyEqual(safe, displayScaleInForce_)) {
        // Set before invalidating, because an observer may query during the notification; it would
        // otherwise measure at the old scale under the new generation, and that result would be
        // kept.
        displayScaleInForce_ = safe;
        invalidate();
    }
}

void Cache::setTintColor(std::optional<UIColor> color) {
    tintColor_ = color;
    const UIColor resolved = resolvedTintColor(color);
    if (resolved != tintColorInForce_) {
        tintColorInForce_ = resolved;
        invalidate();
    }
}

std::optional<UIColor> Cache::defaultTintColor() {
    const std::optional<CorvelDataProvider>& record = CorvelDataProvider::shared();
    if (!record || !record->hasRootViewController())
        return std::nullopt;
    UIViewController& root = *record->rootViewController();
    // Asking a controller for its view loads it, so a view that isn't loaded yet gives no tint
    // instead.
    return root.isViewLoaded() ? std::optional(root.view()->tintColor()) : std::nullopt;
}

UIColor Cache::resolvedTintColor(const std::optional<UIColor>& color) {
    if (color)
        return *color;
    return defaultTintColor().value_or(UIColor::systemBlue());
}

// The generation travels with the scale and tint it belongs to, so a measurement that finishes
// later can be recognised as outdated.
Cache::Query Cache::currentQuery() const {
    const std::lock_guard lock(store_->mutex);
    return {displayScaleInForce_, tintColorInForce_, store_->generation};
}

Context Cache::textDrawingContext(const std::string& text, const LabelProperties& labelProperties,
                                  CGSize allowedSize) {
    return lookUp(*store_, currentQuery(), text, labelProperties, allowedSize);
}

Context Cache::lookUp(Store& store, const Query& query, const std::string& text,
                      const LabelProperties& labelProperties, CGSize allowedSize) {
    // One key for each thread, written over by every query, so that a hit allocates nothing for the key.
    thread_local Key reusableKey{
        "",
        LabelProperties("placeholder", [](const std::string& text) { return NSAttributedString(text); }),
        {}};
    reusableKey.text.assign(text);
    reusableKey.labelProperties = labelProperties;
    reusableKey.allowedSize = allowedSize;
    if (const auto found = store.contexts.find(reusableKey))
        return **found;

    std::optional<TextAttributes> dictionary;
    if (const Attributes* attributes = labelProperties.textAttributor.uniformAttributes()) {
        dictionary = store.attributes.find(*attributes);
        if (!dictionary) {
            dictionary = attributes->attributesDictionary(query.tintColor);
            // The dictionary holds a resolved tint and font, so it is kept only within its
            // generation. If the query was taken at 4 and an invalidation has since made it 5,
            // this call still uses the dictionary but doesn't store it.
            const std::lock_guard lock(store.mutex);
            if (store.generation == query.generation)
                store.attributes.insert(*attributes, *dictionary);
        }
    }

    // Measured without holding the lock, so other threads aren't kept waiting; two of them may
    // miss the same text and both measure it. Complex styling has no dictionary and passes null.
    auto context = std::make_shared<const Context>(Context::measured(
        text, labelProperties, allowedSize, query.displayScale, dictionary ? &*dictionary : nullptr));
    const std::lock_guard lock(store.mutex);
    // A measurement asked for before the latest invalidation has the old scale, tint or text size.
    if (store.generation == query.generation)
        store.contexts.insert(Key{text, labelProperties, allowedSize}, context, characterCount(text));
    return *context;
}

// Requests nest. With two begun, three invalidations empty the store three times but post nothing;
// the first end goes from 2 to 1 in silence, and the second reaches 0 and posts once.
void Cache::beginCoalescingInvalidationNotifications() {
    ++numberOfInvalidationNotificationCoalescingRequests_;
}

void Cache::endCoalescingInvalidationNotifications() {
    if (numberOfInvalidationNotificationCoalescingRequests_ == 0)
        fatalError("Ended coalescing invalidation notifications that were not begun");
    if (--numberOfInvalidationNotificationCoalescingRequests_ == 0 &&
        wasInvalidatedWithoutNotifyingObservers_) {
        // Cleared before posting, so that an observer which begins and ends coalescing itself
        // doesn't set off a second notification.
        wasInvalidatedWithoutNotifyingObservers_ = false;
        NotificationCenter::defaultCenter().post(didInvalidateNotification, this);
    }
}

void Cache::invalidate() {
    {
        // Released before the notification is posted, since an observer that queries the cache
        // takes this same mutex.
        const std::lock_guard lock(store_->mutex);
        ++store_->generation;
        store_->contexts.removeAll();
        store_->attributes.removeAll();
    }
    if (numberOfInvalidationNotificationCoalescingRequests_ != 0) {
        wasInvalidatedWithoutNotifyingObservers_ = true;
        return;
    }
    NotificationCenter::defaultCenter().post(didInvalidateNotification, this);
}

void Cache::preHeat(std::vector<PreHeatRequest> requests, CGSize allowedSize) {
    // Taken once, before anything is queued, so all the requests share one generation. After an
    // invalidation the operations still waiting run, but what they measure is not stored.
    const Query query = currentQuery();
    if (!preHeatingOperationQueue_)
        preHeatingOperationQueue_ = make<OperationQueue>("Text pre-heating");
    for (PreHeatRequest& request : requests) {
        // The operations hold what they need, never the cache, which may go before they run.
        preHeatingOperationQueue_->addOperation(
            [store = store_, query, allowedSize, request = std::move(request)] {
                // The returned context is dropped; filling the store is the purpose, and a text
                // already there is merely found.
                lookUp(*store, query, request.text, request.labelProperties, allowedSize);
            });
    }
}

} // namespace corvel::Text::Drawing
