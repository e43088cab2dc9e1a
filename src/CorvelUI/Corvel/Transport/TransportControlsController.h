#pragma once

#include "CorvelUI/Utilities/Namespace.h"
#include "Platform/Media/Playback/HVNPlayerTypes.h"

#include <map>
#include <optional>
#include <variant>

namespace platform {
class HVNPlayerCommandRequest;
class HVNPlayerResponse;
class UIControl;
class UIImage;
} // namespace platform

namespace corvel {

/// Turns a player's response into what the three transport buttons show and do. Each button takes the first
/// of its candidates that the response can perform. A member of the screen that has the buttons. Main thread
/// only.
class TransportControlsController {
public:
    struct ButtonConfiguration {
        enum class Action { touchUpInside, holdBegin, holdEnd };

        /// Each is given the control that fired.
        using Handlers = std::map<Action, std::function<void(UIControl&)>>;

        /// What a button stands for.
        struct Description {
            enum class Style { miniPlayer, corvel };

            struct Jump {
                /// Negative to jump back.
                TimeInterval interval;
            };
            struct Star {
                bool filled;
            };
            struct Skip {
                HVNPlayerDirection direction;
            };
            struct Play {};
            struct Pause {};
            struct Stop {};

            static Description jump(TimeInterval interval) { return {Jump{interval}}; }
            static Description star(bool filled) { return {Star{filled}}; }
            static Description skip(HVNPlayerDirection direction) { return {Skip{direction}}; }
            static Description play() { return {Play{}}; }
            static Description pause() { return {Pause{}}; }
            static Description stop() { return {Stop{}}; }

            /// A handler for each action that `response` offers a request for. A star has none.
            Handlers handlers(const HVNPlayerResponse& response) const;

            /// What `action` asks of the player, if `response` offers it.
            Ref<HVNPlayerCommandRequest> commandRequest(const HVNPlayerResponse& response,
                                                        Action action) const;

            std::variant<Jump, Star, Skip, Play, Pause, Stop> kind;
        };

        ButtonConfiguration(Description meaning, const HVNPlayerResponse& response)
            : description(meaning), handlers(meaning.handlers(response)) {}

        bool isEnabled() const { return !handlers.empty(); }

        Description description;
        Handlers handlers;
    };

    /// None when the button has nothing to do.
    std::optional<ButtonConfiguration> leftButtonConfiguration;
    std::optional<ButtonConfiguration> middleButtonConfiguration;
    std::optional<ButtonConfiguration> rightButtonConfiguration;

    /// Runs at the end of every update, whether or not it changed anything.
    Block configurationsChangedHandler;

    /// `response` may be none.
    void update(const Ref<HVNPlayerResponse>& response);

    /// None for what `style` has no button for. The host must have the image assets of all the others.
    static Ref<UIImage> image(const ButtonConfiguration::Description& description,
                              ButtonConfiguration::Description::Style style);
};

} // namespace corvel
