/*
 * Turns a loader's bytes, or a ready image, into the picture one destination shows. `refresh` is
 * the hub: it delivers the static image, the latest one or a cached one, and otherwise has
 * `withData` fetch the bytes and `render` decode them in the background. The result returns to the
 * main thread and goes through `refresh` again, which delivers it or, if the wanted size has
 * changed meanwhile, starts over. A catalog's own state is changed on the main thread; background
 * work uses copies, and fills the process-wide colour and glow caches by token.
 */
#include "Platform/Media/Model/MPArtworkCatalog.h"

#include "Platform/Foundation/DispatchQueue.h"
#include "Platform/Foundation/Files.h"
#include "Platform/Foundation/Log.h"
#include "Platform/Graphics/ImageCache.h"

#include <fmt/format.h>

namespace platform {
namespace {

constexpr size_t fileSizeLimit = 64 << 20;
// Holds for each requesting context separately, as each has a cache of its own. The two limits
// below are for the whole process.
constexpr CacheLimits imageLimits{.count = 256, .totalCost = 24 << 20};
constexpr CacheLimits analysisLimits{.count = 1024};
constexpr CacheLimits glowLimits{.count = 64};

/// Plenty of pixels for something that is about to be blurred.
constexpr CGSize glowSourceSize{128, 128};

/// What a destination keeps.
struct AttachedCatalog {
    // Strong, while the catalog refers back weakly, so the two form no cycle.
    Ref<MPArtworkCatalog> catalog;
};

/// What a requesting context keeps.
struct ContextImages {
    Cache<std::string, Ref<UIImage>> images{imageLimits};
};

// Without a context, or once it has gone, images go to one cache shared by the whole process.
Cache<std::string, Ref<UIImage>>& imagesOf(const Ref<Object>& context) {
    static NeverDestroyed<ContextImages> withoutContext;
    return context ? context->slot<ContextImages>().images : withoutContext->images;
}

Cache<std::string, MPArtworkColorAnalysis>& analysesByToken() {
    static NeverDestroyed<Cache<std::string, MPArtworkColorAnalysis>> analyses(analysisLimits);
    return *analyses;
}

Cache<std::string, Ref<UIImage>>& glowsByToken() {
    static NeverDestroyed<Cache<std::string, Ref<UIImage>>> glows(glowLimits);
    return *glows;
}

/// Runs `work` off the main thread, and hands its result to `completion` on it.
void makeInBackground(std::function<Ref<UIImage>()> work, std::function<void(Ref<UIImage>)> completion) {
    // `work()` runs while the inner closure is being built, hence still on the background queue;
    // only `completion` waits for the main thread.
    DispatchQueue::global().async([work = std::move(work), completion = std::move(completion)]() mutable {
        DispatchQueue::main().async(
            [image = work(), completion = std::move(completion)] { completion(image); });
    });
}

Ref<UIImage> keepGlow(const std::string& token, const CGImage& artwork) {
    const Ref<UIImage> glow = makeRadiosityImage(artwork);
    glowsByToken().insert(token, glow);
    return glow;
}

} // namespace

MPArtworkCatalog::MPArtworkCatalog(std::string token, Loader loader)
    : token_(std::move(token)), loader_(std::move(loader)) {}

// Leaves `loader_` empty, which is how the other methods recognise a static catalog.
MPArtworkCatalog::MPArtworkCatalog(Ref<UIImage> image) : staticImage_(std::move(image)) {}

Ref<MPArtworkCatalog> MPArtworkCatalog::staticArtworkCatalogWithImage(Ref<UIImage> image) {
    return make<MPArtworkCatalog>(std::move(image));
}

// The path doubles as the token, so catalogs of one file share their colours and glow.
Ref<MPArtworkCatalog> MPArtworkCatalog::artworkCatalogWithFile(const std::filesystem::path& path) {
    return make<MPArtworkCatalog>(
        path.string(), [path](const DataHandler& answer) { answer(readFile(path, fileSizeLimit)); });
}

// Loaders cannot be compared with each other, so only their presence is; the token speaks for what
// they load.
bool MPArtworkCatalog::isArtworkVisuallyIdenticalToCatalog(const MPArtworkCatalog& other) const {
    return !loader_ == !other.loader_ && token_ == other.token_ && staticImage_ == other.staticImage_;
}

void MPArtworkCatalog::setFittingSize(CGSize size) {
    if (std::exchange(fittingSize_, size) != size)
        scheduleRefresh();
}

void MPArtworkCatalog::setDestinationScale(CGFloat scale) {
    // The test for a positive scale comes first, so that zero or less leaves the old scale in
    // place.
    if (scale > 0 && std::exchange(destinationScale_, scale) != scale)
        scheduleRefresh();
}

// Schedules no refresh, so call it before setting a destination if the first lookup is to use it.
void MPArtworkCatalog::setCacheIdentifier(std::string identifier, const Ref<Object>& requestingContext) {
    cacheIdentifier_ = std::move(identifier);
    requestingContext_ = requestingContext;
}

// The identifier's length keeps the spaces unambiguous: "a b" with token "c" ends in "3 a b c",
// but "a" with token "b c" in "1 a b c".
std::string MPArtworkCatalog::cacheKey() const {
    return fmt::format("{}x{}@{} {} {} {}", fittingSize_.width, fittingSize_.height, destinationScale_,
                       cacheIdentifier_.size(), cacheIdentifier_, token_);
}

// MARK: Delivering

void MPArtworkCatalog::setDestination(Object& destination, ConfigurationBlock block) {
    setProgressiveDestination(destination,
                              [block = std::move(block)](Object& target, Ref<UIImage> image, bool isBest) {
                                  if (isBest)
                                      block(target, std::move(image));
                              });
}

void MPArtworkCatalog::setProgressiveDestination(Object& destination, ProgressiveConfigurationBlock block) {
    // The destination may hold the last reference to this very catalog, and the next line drops
    // it. Both old ties are cut before the new one is made, since detaching wipes `destination_`
    // and the block.
    const auto self = retained(this);
    clearArtworkCatalogs(destination);
    if (const auto previous = destination_.lock())
        clearArtworkCatalogs(*previous);
    destination.slot<AttachedCatalog>().catalog = self;
    destination_ = weak(&destination);
    configurationBlock_ = block;
    delivered_.reset();

    // May call the block before returning, and the block may attach another catalog, hence the
    // check of `artworkCatalog` below. The interim image is not noted in `delivered_`, so the best
    // one still follows.
    refresh();
    if (!delivered_ && latestImage_ && artworkCatalog(destination) == self)
        block(destination, latestImage_, false);
}

void MPArtworkCatalog::detachFromDestination() {
    destination_.reset();
    configurationBlock_ = nullptr;
}

// Later rather than now: sizes change in the middle of layout, and often together with the scale.
void MPArtworkCatalog::scheduleRefresh() {
    if (!destination_.expired())
        DispatchQueue::main().async(weakly(this, &MPArtworkCatalog::refresh));
}

void MPArtworkCatalog::refresh() {
    if (destination_.expired())
        return;
    if (!loader_)
        return deliver(staticImage_);
    // A match with a null image means that decoding failed at this size; null is delivered instead
    // of trying again.
    if (latestImageKey_ == cacheKey())
        return deliver(latestImage_);
    if (const auto cached = imagesOf(requestingContext_.lock()).find(cacheKey())) {
        latestImage_ = *cached;
        latestImageKey_ = cacheKey();
        return deliver(*cached);
    }
    // One at a time, so that of the sizes that pass by meanwhile only the last is drawn.
    if (!std::exchange(isRendering_, true))
        withData(&MPArtworkCatalog::render);
}

void MPArtworkCatalog::render(const Data& data) {
    if (!data || destination_.expired()) {
        // Left set, the flag would keep every later `refresh` from rendering.
        isRendering_ = false;
        return deliver(nullptr);
    }
    // Captures values rather than the catalog, whose size and scale may change while this runs.
    const auto decode = [data, token = token_, size = fittingSize_, scale = destinationScale_,
                         wantsGlow = (renderHint_ & renderHintRadiosity) != 0]() -> Ref<UIImage> {
        // From points to pixels: 100 by 100 at scale 2 asks for 200 by 200. Giving the image the
        // same scale below turns it back.
        const auto pixels = CGImage::decodeFitting(*data, size * scale);
        if (!pixels) {
            logError(fmt::format("The artwork \"{}\" could not be decoded", token));
            return nullptr;
        }
        analysesByToken().insert(token, analyzeColors(*pixels));
        if (wantsGlow && !glowsByToken().find(token))
            keepGlow(token, *pixels);
        return make<UIImage>(pixels, scale);
    };
    // The key is taken now, for the size being drawn. If 50 is being drawn while 60 and then 70
    // are set, the key for 50 no longer matches at the end, and `refresh` goes straight on to 70.
    makeInBackground(decode, [self = retained(this), key = cacheKey()](const Ref<UIImage>& image) {
        if (image)
            imagesOf(self->requestingContext_.lock()).insert(key, image, memoryCost(*image));
        // Recorded even when null, unlike in the cache. All three fields must be set before
        // `refresh` reads them.
        self->latestImage_ = image;
        self->latestImageKey_ = key;
        self->isRendering_ = false;
        self->refresh();
    });
}

void MPArtworkCatalog::deliver(const Ref<UIImage>& image) {
    const auto destination = destination_.lock();
    // An empty `delivered_` differs from one that holds null, so a first null still reaches the
    // destination.
    if (!destination || delivered_ == image)
        return;
    delivered_ = image;
    // A copy, because the block may detach the catalog or give it a new destination, which
    // replaces the member during the call.
    const auto block = configurationBlock_;
    block(*destination, image, true);
}

// MARK: Loading

void MPArtworkCatalog::withData(std::function<void(MPArtworkCatalog&, const Data&)> use) {
    // Also true when the loader answered with nothing: `use` then gets null, and the loader is not
    // asked twice.
    if (data_)
        return use(*this, *data_);
    awaitingData_.push_back(std::move(use));
    // The first to wait starts the loader; the rest share its answer.
    if (awaitingData_.size() > 1)
        return;
    DispatchQueue::global().async([self = retained(this)] {
        self->loader_([self](std::optional<std::string> bytes) {
            const Data data = bytes ? std::make_shared<const std::string>(std::move(*bytes)) : nullptr;
            DispatchQueue::main().async([self, data] { self->didLoad(data); });
        });
    });
}

void MPArtworkCatalog::didLoad(const Data& data) {
    // Set before the callbacks run, so that one which calls `withData` is served at once. The list
    // is emptied first for the same reason: it may not change while it is walked.
    data_ = data;
    for (const auto& use : std::exchange(awaitingData_, {}))
        use(*this, data);
}

// MARK: What is derived from the picture

std::optional<MPArtworkColorAnalysis> MPArtworkCatalog::existingColorAnalysis() const {
    return loader_ ? analysesByToken().find(token_) : std::nullopt;
}

void MPArtworkCatalog::requestRadiosityImage(std::function<void(Ref<UIImage>)> completion) {
    // A static image's glow is not cached, but made anew for each request.
    if (!loader_) {
        return makeInBackground(
            [image = staticImage_] { return image ? makeRadiosityImage(*image->cgImage()) : nullptr; },
            std::move(completion));
    }
    if (const auto glow = glowsByToken().find(token_))
        return completion(*glow);
    withData([completion = std::move(completion)](MPArtworkCatalog& self, const Data& data) {
        const auto makeGlow = [data, token = self.token_] {
            const auto pixels = data ? CGImage::decodeFitting(*data, glowSourceSize) : nullptr;
            return pixels ? keepGlow(token, *pixels) : nullptr;
        };
        makeInBackground(makeGlow, completion);
    });
}

Ref<MPArtworkCatalog> artworkCatalog(const Object& destination) {
    const auto* attached = destination.findSlot<AttachedCatalog>();
    return attached ? attached->catalog : nullptr;
}

void clearArtworkCatalogs(Object& destination) {
    // The slot is emptied first, and the exchanged reference keeps the catalog alive until it has
    // detached.
    if (auto* attached = destination.findSlot<AttachedCatalog>(); attached && attached->catalog)
        std::exchange(attached->catalog, nullptr)->detachFromDestination();
}

} // namespace platform
