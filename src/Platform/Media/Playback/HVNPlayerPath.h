#pragma once

#include "Platform/Foundation/Object.h"

#include <optional>

namespace platform {

class HVNPlayer;
class MPAVRoute;

/// The app behind a player, as the media-remote service knows it.
struct XQCorvelClient {
    /// From the process that does the playing to the app that it plays for.
    std::vector<std::string> bundleIdentifierHierarchy;

    bool operator==(const XQCorvelClient&) const = default;
};

/// A player's address in the media-remote service.
struct XQCorvelPlayerPath {
    XQCorvelClient client;

    bool operator==(const XQCorvelPlayerPath&) const = default;
};

/// Names a player and the route that it plays on. Immutable: a player that moves gets a new path. A key path
/// may continue through its "route".
class HVNPlayerPath : public Object {
public:
    /// The app that a player belongs to.
    struct App {
        std::optional<std::string> bundleID = {};
        std::optional<std::string> displayName = {};
        std::optional<XQCorvelPlayerPath> jaskelPlayerPath = {};

        bool operator==(const App&) const = default;
    };

    HVNPlayerPath(App app, Ref<MPAVRoute> route, WeakRef<HVNPlayer> player = {});

    const std::optional<std::string>& bundleID() const { return app_.bundleID; }
    const std::optional<std::string>& representedBundleDisplayName() const { return app_.displayName; }
    const std::optional<XQCorvelPlayerPath>& jaskelPlayerPath() const { return app_.jaskelPlayerPath; }

    /// May be none.
    const Ref<MPAVRoute>& route() const { return route_; }

    /// None if the player has gone, or the path never led to one.
    Ref<HVNPlayer> player() const { return player_.lock(); }

    /// The same player of the same app, on the same route.
    bool isEqual(const HVNPlayerPath& other) const;

    std::any valueForKey(std::string_view key) const override;

private:
    const App app_;
    const Ref<MPAVRoute> route_;
    const WeakRef<HVNPlayer> player_;
};

} // namespace platform
