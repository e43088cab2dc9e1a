/*
 * Turns the description of a transport button into its image, in a large or a small style. The
 * style picks one of two visitors, and the kind held in the description picks the overload; a null
 * result means that the style has no image for it. Jump arrows get their seconds drawn in and are
 * cached by look and interval, while the other images are looked up by name.
 */
#include "CorvelUI/Corvel/Transport/TransportControlsController.h"

#include "CorvelUI/Utilities/Other/Theme/Theme.h"
#include "CorvelUI/Utilities/Views/Images.h"
#include "Platform/Media/Widgets/VTUTransportButton.h"
#include "Platform/UI/Application/UIScreen.h"

#include <charconv>

namespace corvel {

namespace {

using Description = TransportControlsController::ButtonConfiguration::Description;

/// How an arrow with the number of seconds written in it looks.
struct JumpLook {
    // Must differ between looks: two looks sharing a prefix would share a cached image for the
    // same interval. The number follows it directly, hence the space at its end.
    std::string_view cacheKeyPrefix;
    CGFloat fontSize;
};

constexpr JumpLook largeJumpForward{"SorvaneCorvelTransportSkipForward ", 10};
constexpr JumpLook largeJumpBack{"SorvaneCorvelTransportSkipBackward ", 10};
constexpr JumpLook smallJumpForward{"SorvaneMiniPlayerTransportSkipForward ", 8};

/// A triangle looks centred only when it sits a little to the right.
constexpr UIEdgeInsets playAlignmentInsets{.right = 4};

/// The shortest text that tells `number` from every other, always with a fraction: "15.0".
std::string decimalText(double number) {
    // The shortest form of a double takes at most 24 characters, so the buffer cannot run out and
    // the error code need not be read.
    char digits[32];
    const std::string text(digits, std::to_chars(std::begin(digits), std::end(digits), number).ptr);
    // 15 is written as "15" and becomes "15.0"; 7.5 stays as it is, and so does a text with an
    // exponent, such as "1e+30".
    return text.find_first_not_of("-0123456789") == std::string::npos ? text + ".0" : text;
}

Ref<UIImage> jumpImage(const Ref<UIImage>& arrow, const JumpLook& look, TimeInterval interval) {
    // The key is the prefix and the interval alone, as in "SorvaneCorvelTransportSkipForward
    // 15.0", so whatever else shapes the image must be the same for equal keys. The lambda
    // captures this function's parameters by reference, so it must run before the function
    // returns.
    return Theme::cachedObject(std::string(look.cacheKeyPrefix) + decimalText(interval), [&] {
        return VTUTransportButton::skipIntervalImageForInterval(
            interval, *arrow, UIFont::systemFont(look.fontSize, UIFontWeight::semibold),
            UIScreen::main().scale());
    });
}

struct LargeImage {
    Ref<UIImage> operator()(Description::Jump jump) const {
        // Zero points neither way, so there is no arrow to choose.
        if (jump.interval == 0)
            return nullptr;
        // The sign picks the arrow and stays in the interval: -15 gives the back arrow under a key
        // ending in "-15.0".
        return jump.interval > 0
                   ? jumpImage(requiredImage("Corvel-Transport-SkipForward"), largeJumpForward, jump.interval)
                   : jumpImage(requiredImage("Corvel-Transport-SkipBack"), largeJumpBack, jump.interval);
    }
    Ref<UIImage> operator()(Description::Star star) const {
        return requiredImage(star.filled ? "Corvel-Radio-Star-Filled" : "Corvel-Radio-Star");
    }
    Ref<UIImage> operator()(Description::Skip skip) const {
        if (skip.direction == HVNPlayerDirection::none)
            return nullptr;
        // With none ruled out above, whatever is not backwards gets the next image.
        return requiredImage(skip.direction == HVNPlayerDirection::backwards ? "Corvel-Transport-Previous"
                                                                             : "Corvel-Transport-Next");
    }
    Ref<UIImage> operator()(Description::Play) const {
        // Changes the rectangle used for alignment, not the picture: with 4 points taken off its
        // right, centring that rectangle puts the picture 2 points right of the centre.
        return requiredImage("Corvel-Transport-Play")->withAlignmentRectInsets(playAlignmentInsets);
    }
    Ref<UIImage> operator()(Description::Pause) const { return requiredImage("Corvel-Transport-Pause"); }
    Ref<UIImage> operator()(Description::Stop) const { return requiredImage("Corvel-Transport-Stop"); }
};

/// The mini player has no left button, so nothing here points back.
struct SmallImage {
    Ref<UIImage> operator()(Description::Jump jump) const {
        // Zero and negative intervals both give no image.
        return jump.interval > 0
                   ? jumpImage(requiredImage("CorvelMiniPlayerSkipForward"), smallJumpForward, jump.interval)
                   : nullptr;
    }
    Ref<UIImage> operator()(Description::Star) const { return nullptr; }
    Ref<UIImage> operator()(Description::Skip skip) const {
        return skip.direction == HVNPlayerDirection::forwards ? requiredImage("MiniPlayer-Transport-Next")
                                                              : nullptr;
    }
    Ref<UIImage> operator()(Description::Play) const { return requiredImage("MiniPlayer-Transport-Play"); }
    Ref<UIImage> operator()(Description::Pause) const { return requiredImage("MiniPlayer-Transport-Pause"); }
    Ref<UIImage> operator()(Description::Stop) const { return requiredImage("MiniPlayer-Transport-Stop"); }
};

} // namespace

// Any style other than `corvel` gets the small images. Both visitors need an overload for every
// kind, so a new kind does not compile until each has an answer for it.
Ref<UIImage> TransportControlsController::image(const Description& description, Description::Style style) {
    return style == Description::Style::corvel ? std::visit(LargeImage{}, description.kind)
                                               : std::visit(SmallImage{}, description.kind);
}

} // namespace corvel
