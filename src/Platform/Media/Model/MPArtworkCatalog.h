#pragma once

#include "Platform/Media/Model/ArtworkAnalysis.h"

namespace platform {

/// One piece of artwork, at whatever size it is wanted. A catalog serves one destination at a time, so each
/// place that shows the artwork needs a catalog of its own. Any thread may make one; it is then used on the
/// main thread, where it also delivers. Decoding and scaling happen elsewhere.
class MPArtworkCatalog : public Object {
public:
    static constexpr bool isReleasedOnMainThread = true;

    /// Fetches the picture as PNG or SVG. It is called off the main thread, and answers once, from any thread
    /// and at any time: with none if the picture cannot be had.
    using DataHandler = std::function<void(std::optional<std::string>)>;
    using Loader = std::function<void(DataHandler)>;

    /// The image is null when there is none to show.
    using ConfigurationBlock = std::function<void(Object& destination, Ref<UIImage> image)>;
    using ProgressiveConfigurationBlock =
        std::function<void(Object& destination, Ref<UIImage> image, bool isBestRepresentation)>;

    /// Has the radiosity image made along with the first image, so that asking for it needs no wait.
    static constexpr unsigned renderHintRadiosity = 1;

    /// Catalogs with the same `token` show the same artwork.
    MPArtworkCatalog(std::string token, Loader loader);
    explicit MPArtworkCatalog(Ref<UIImage> image);

    /// Delivers `image` as it is, at once.
    static Ref<MPArtworkCatalog> staticArtworkCatalogWithImage(Ref<UIImage> image);
    static Ref<MPArtworkCatalog> artworkCatalogWithFile(const std::filesystem::path& path);

    bool isArtworkVisuallyIdenticalToCatalog(const MPArtworkCatalog& other) const;

    /// The image is as large as fits, or has its own size while this is empty. When either of these changes,
    /// the destination is later given a new image.
    void setFittingSize(CGSize size);
    void setDestinationScale(CGFloat scale);

    unsigned renderHint() const { return renderHint_; }
    void setRenderHint(unsigned hint) { renderHint_ = hint; }

    /// Catalogs with the same identifier and context share their images, which go when the context does.
    void setCacheIdentifier(std::string identifier, const Ref<Object>& requestingContext);

    /// Has `block` called with the image: before returning if it is at hand, otherwise later. `destination`
    /// keeps the catalog alive, in place of any it had, and is not kept alive itself.
    void setDestination(Object& destination, ConfigurationBlock block);

    /// The same, but an image of another size that the catalog has already made is offered meanwhile.
    void setProgressiveDestination(Object& destination, ProgressiveConfigurationBlock block);

    /// Known once any catalog has decoded this artwork.
    std::optional<MPArtworkColorAnalysis> existingColorAnalysis() const;

    /// `completion` receives the artwork's glow, or null: before returning if it is at hand.
    void requestRadiosityImage(std::function<void(Ref<UIImage>)> completion);

private:
    friend void clearArtworkCatalogs(Object& destination);
    using Data = Ref<const std::string>;

    void detachFromDestination();
    void scheduleRefresh();
    void refresh();
    void render(const Data& data);
    void deliver(const Ref<UIImage>& image);
    void withData(std::function<void(MPArtworkCatalog&, const Data&)> use);
    void didLoad(const Data& data);
    std::string cacheKey() const;

    const std::string token_;
    const Loader loader_;
    const Ref<UIImage> staticImage_;

    CGSize fittingSize_;
    CGFloat destinationScale_ = 1;
    unsigned renderHint_ = 0;
    std::string cacheIdentifier_;
    WeakRef<Object> requestingContext_;

    WeakRef<Object> destination_;
    ProgressiveConfigurationBlock configurationBlock_;
    /// What the present destination was last given as the best there is.
    std::optional<Ref<UIImage>> delivered_;

    /// Present once the loader has answered; null if it had nothing.
    std::optional<Data> data_;
    std::vector<std::function<void(MPArtworkCatalog&, const Data&)>> awaitingData_;
    Ref<UIImage> latestImage_;
    std::string latestImageKey_;
    bool isRendering_ = false;
};

/// The catalog whose destination `destination` is.
Ref<MPArtworkCatalog> artworkCatalog(const Object& destination);

/// Detaches `destination` from its catalog. What was pending is never delivered.
void clearArtworkCatalogs(Object& destination);

} // namespace platform
