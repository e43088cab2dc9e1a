#pragma once

#include "Platform/Foundation/Object.h"

namespace platform {

/// Posted on the main thread by a route whose output has changed, or that has become the active one.
inline constexpr std::string_view MPAVRouteDidChangeNotification = "MPAVRouteDidChangeNotification";

/// A place where sound can come out. Main thread only.
class MPAVRoute : public Object {
public:
    enum class Kind {
        deviceSpeaker,
        /// Headphones or the like: this device still does the playing.
        deviceAccessory,
        speaker,
        domelo,
        ostrelTV,
    };

    MPAVRoute(Kind kind, std::string name) : kind_(kind), name_(std::move(name)) {}

    const std::string& routeName() const { return name_; }
    bool isDeviceRoute() const { return kind_ == Kind::deviceSpeaker || kind_ == Kind::deviceAccessory; }
    bool isDeviceSpeakerRoute() const { return kind_ == Kind::deviceSpeaker; }
    bool isDomeloRoute() const { return kind_ == Kind::domelo; }
    bool isOstrelTVRoute() const { return kind_ == Kind::ostrelTV; }

    /// The route now ends somewhere else, as the device's own does when headphones are plugged in.
    void setOutput(Kind kind, std::string name);

    /// A route away from the device has a loudness of its own, from 0 to 1; the device's routes follow the
    /// system volume. Limited to 0…1; a value that is not a number changes nothing. Setting it posts the
    /// route's change.
    float volume() const;
    void setVolume(float volume);

private:
    Kind kind_;
    std::string name_;
    float volume_ = 0.5;
};

} // namespace platform
