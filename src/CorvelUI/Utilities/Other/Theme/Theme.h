#pragma once

#include "CorvelUI/Utilities/Views/Colors.h"
#include "Platform/Graphics/UIImage.h"
#include "Platform/Media/Support/AVTimeFormatter.h"
#include "Platform/Media/Support/VTUTheme.h"

namespace platform {
struct UITraitCollection;
}

namespace corvel {

/// What gives the screens one look and one way of speaking. Everything is asked of the class itself.
class Theme : public VTUTheme {
public:
    static constexpr UIColor actionCellImageTintColor() { return decimalColor(140, 142, 148); }
    static constexpr UIColor artworkBorderColor() { return UIColor::withWhite(0, 0.1); }
    static constexpr UIColor hairlineColor() { return UIColor::withWhite(0, 0.2); }
    static constexpr UIColor tintColor() { return decimalColor(114, 36, 216); }
    static constexpr UIColor titleColor() { return UIColor::black(); }
    static constexpr UIColor subtitleColor() { return UIColor::systemGray(); }
    static constexpr UIColor corvelSecondaryBackgroundColor() { return decimalColor(248, 248, 252); }
    static constexpr UIColor searchGrayBackgroundColor() { return decimalColor(248, 248, 252); }
    static constexpr UIColor systemLightGrayColor() { return decimalColor(229, 229, 234); }
    static constexpr UIColor ultralightGrey() { return decimalColor(249, 249, 254); }
    static constexpr UIColor whiteNavigationBarTintColor() { return UIColor::withWhite(1, 0.82); }
    static constexpr UIColor grayNavigationBarTintColor() { return decimalColor(142, 142, 147, 0.72); }
    static constexpr UIColor corvelIndicatorBackgroundColor() { return UIColor::withWhite(0, 0.32); }
    static constexpr UIColor corvelChevronColor() { return decimalColor(209, 209, 214); }
    static constexpr UIColor relatedContentBackgroundColor() { return decimalColor(240, 240, 247); }
    static constexpr UIColor playabilityButtonBackgroundColor() { return decimalColor(248, 248, 252); }

    static constexpr CGFloat artworkListCornerRadius() { return 3; }
    static constexpr CGFloat artworkGridCornerRadius() { return 4; }
    static constexpr CGFloat defaultLibraryAddKeepLocalControlHeight() { return 28; }

    static std::string commonCacheIdentifier() { return "lockup"; }
    static std::string defaultCropStyle() { return "fc"; }

    /// Follows the title of explicit content: a space, and an E in a filled square.
    static std::string explicitString() { return " \U0001F174"; }

    // Grids, by the width of `bounds`. The first two have fewer columns at the accessibility text sizes.

    static long preferredNumberOfGridColumns(CGRect bounds);
    static long preferredNumberOfPersonGridColumns(CGRect bounds);
    static long preferredNumberOfCustomRoomGridColumns(CGRect bounds);
    static CGFloat stackedGridHorizontalSpacing(CGRect bounds);
    static CGFloat swipingGridHorizontalSpacing(CGRect bounds);

    // Images, each made once. It is a programmer error for the host to lack an asset that one is made from.

    static Ref<UIImage> playAccessoryImage();
    static Ref<UIImage> shuffleAccessoryImage();
    static Ref<UIImage> clearSinglePointImage();

    /// A cloud with an arrow, both in `tintColor`. `outlineColor` only tells cached images apart.
    static Ref<UIImage> cloudDownloadImage(UIColor tintColor, UIColor outlineColor,
                                           const UITraitCollection& traits);
    static CGSize cloudDownloadImageSize(const UITraitCollection& traits);

    // Formatters. Any thread may use them.

    /// For the length of a song or a chapter.
    static const AVTimeFormatter& timeFormatter();

    /// The time since `date` in its largest unit, such as "3d". Empty under an hour, and for the future.
    static std::string stringForTimeSince(Date date);

    /// Such as "1.2K".
    static std::string shortString(double number);

    /// Such as "12 songs, 48 minutes", leaving out what is absent.
    static std::string stringForSongCount(std::optional<long> count, std::optional<TimeInterval> duration);
};

} // namespace corvel
