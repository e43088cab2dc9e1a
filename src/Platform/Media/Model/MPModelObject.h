#pragma once

#include "Platform/Foundation/Clock.h"
#include "Platform/Foundation/Object.h"

#include <optional>

namespace platform {

class MPArtworkCatalog;

/// How a model object is known outside the process.
struct MPIdentifierSet {
    std::string contentItemID;

    bool operator==(const MPIdentifierSet&) const = default;
};

/// The base of the media model. Model objects are immutable, so any thread may read them.
class MPModelObject : public Object {
public:
    explicit MPModelObject(MPIdentifierSet identifiers = {}) : identifiers_(std::move(identifiers)) {}

    const MPIdentifierSet& identifiers() const { return identifiers_; }

    /// Runs code that reads more than its request asked for. Objects always come whole, so that is safe.
    static void performWithoutEnforcement(const Block& block) { block(); }

private:
    const MPIdentifierSet identifiers_;
};

/// A model object that can be played.
class MPModelContentItem : public MPModelObject {
public:
    /// What every kind of item has.
    struct Basics {
        MPIdentifierSet identifiers;
        std::optional<std::string> title;
        /// 0 when it is not known.
        TimeInterval duration = 0;
        /// Makes a catalog of the item's artwork. Called on any thread.
        std::function<Ref<MPArtworkCatalog>()> artwork;
    };

    const std::optional<std::string>& title() const { return basics_.title; }
    TimeInterval duration() const { return basics_.duration; }

    /// None for an item without artwork. May take a while.
    Ref<MPArtworkCatalog> artworkCatalog() const { return basics_.artwork ? basics_.artwork() : nullptr; }

protected:
    explicit MPModelContentItem(Basics basics)
        : MPModelObject(basics.identifiers), basics_(std::move(basics)) {}

private:
    const Basics basics_;
};

/// Someone who is credited with an item.
class MPModelPerson : public MPModelObject {
public:
    explicit MPModelPerson(std::optional<std::string> name) : name_(std::move(name)) {}

    const std::optional<std::string>& name() const { return name_; }

private:
    const std::optional<std::string> name_;
};

/// Something that items belong to or are played from.
class MPModelContainer : public MPModelObject {
public:
    explicit MPModelContainer(std::optional<std::string> title, MPIdentifierSet identifiers = {})
        : MPModelObject(std::move(identifiers)), title_(std::move(title)) {}

    const std::optional<std::string>& title() const { return title_; }

private:
    const std::optional<std::string> title_;
};

} // namespace platform
